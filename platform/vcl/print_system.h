// The desktop's print system (its printers, the print and page set-up dialogs) as a part
// of its own, "libmivo_print.so" in the program folder, loaded when printing first needs it:
// the programs do not link Qt's print support, which their start would otherwise pay for.
// PDF output and the recording printers need none of it.
// Only this header is shared with the part: both sides are built together, so the
// interface is plain C++; PrintSystemVersion guards against a part of another build.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <string>

class QPaintDevice;
class QWidget;

namespace vcl::print {

constexpr int PrintSystemVersion = 1;
// The file of the part and the function it exports.
constexpr const char* PrintSystemFile = "libmivo_print.so";
constexpr const char* PrintSystemEntry = "mivo_print_system";

// A printer's paper and printable area in device units.
struct PrinterGeometry {
    int dpi = 0;
    QRect paper;
    QRect printable;
};

// One document on a printer of the print system.
class PrinterJob {
public:
    virtual ~PrinterJob() = default;
    // nullptr when the printer cannot take the job.
    virtual QPaintDevice* Surface() = 0;
    virtual bool NewPage() = 0;
    virtual bool Failed() = 0;
    virtual void Abort() = 0;
};

// What the print dialog shows and what the user chose in it.
struct PrintDialogFields {
    bool toPdf = false;
    QString printerName;
    QString fileName;
    QString docName;
    QString title; // empty: the dialog keeps its own
    int copies = 1;
    bool collate = false;
    bool pageRange = false;     // offered
    bool selection = false;     // offered
    bool printToFile = true;    // offered
    int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
    int range = 0; // 0 all pages, 1 page range, 2 selection
};

// The window layer's services a dialog of the part needs.
struct DialogServices {
    void (*raise)(QWidget* dialog) = nullptr;
    // True when a test probe took the dialog instead of the user.
    bool (*probe)(QWidget* dialog) = nullptr;
};

class PrintSystem {
public:
    virtual QStringList PrinterNames() = 0;
    virtual QString DefaultPrinterName() = 0;
    virtual bool HasPrinter(const QString& name) = 0;
    virtual PrinterGeometry Geometry(const QString& name, bool landscape) = 0;
    virtual std::unique_ptr<PrinterJob> Open(const QString& name, bool landscape, const QString& docName,
                                             int copies) = 0;
    // False when cancelled.
    virtual bool PrintDialog(PrintDialogFields& fields, const DialogServices& services) = 0;
    virtual bool PageSetupDialog(bool toPdf, const QString& printerName, bool& landscape,
                                 const DialogServices& services) = 0;

protected:
    ~PrintSystem() = default;
};

// The part's export: the print system, or nullptr for another version.
using PrintSystemFunction = PrintSystem* (*)(int version);

} // namespace vcl::print

namespace vcl::priv {
// The print system, loaded on first use from the program folder (the running executable's
// folder, never a path from the environment or a file); nullptr when the part is missing or
// does not fit, with the reason in why.
print::PrintSystem* ThePrintSystem(std::string* why = nullptr);
} // namespace vcl::priv
