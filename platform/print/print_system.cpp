// The print system over Qt's print support: the one place that uses it, built as a part of
// its own that the window layer loads when printing first needs it.
#include "platform/vcl/print_system.h"

#include <QtGui/QPageLayout>
#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QLineEdit>

namespace {

using namespace vcl::print;

QPageLayout::Orientation Ausrichtung(bool landscape) {
    return landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

class Auftrag : public PrinterJob {
public:
    // Orientation, title and copies are set while no painter is active on the printer; Qt does not
    // let the page layout change once painting has begun.
    Auftrag(const QString& name, bool landscape, const QString& docName, int copies)
        : printer_(QPrinterInfo::printerInfo(name), QPrinter::HighResolution) {
        printer_.setPageOrientation(Ausrichtung(landscape));
        printer_.setDocName(docName);
        printer_.setCopyCount(copies);
    }
    // Open hands out a job even for an unknown printer name, so a null surface is how the caller
    // learns that nothing can be painted.
    QPaintDevice* Surface() override { return printer_.isValid() ? &printer_ : nullptr; }
    bool NewPage() override { return printer_.newPage(); }
    bool Failed() override { return printer_.printerState() == QPrinter::Error; }
    void Abort() override { printer_.abort(); }

private:
    QPrinter printer_;
};

class QtPrintSystem final : public PrintSystem {
public:
    QStringList PrinterNames() override { return QPrinterInfo::availablePrinterNames(); }
    QString DefaultPrinterName() override { return QPrinterInfo::defaultPrinterName(); }
    bool HasPrinter(const QString& name) override { return !QPrinterInfo::printerInfo(name).isNull(); }
    PrinterGeometry Geometry(const QString& name, bool landscape) override {
        // The throwaway printer uses the same resolution mode and orientation as a print job, so
        // these pixel figures match the job's surface. On A4 at 600 dpi, portrait paper is about
        // 4960 pixels wide; landscape swaps width and height.
        QPrinter p(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
        p.setPageOrientation(Ausrichtung(landscape));
        PrinterGeometry g;
        g.dpi = p.resolution();
        g.paper = p.pageLayout().fullRectPixels(g.dpi);
        g.printable = p.pageLayout().paintRectPixels(g.dpi);
        return g;
    }
    std::unique_ptr<PrinterJob> Open(const QString& name, bool landscape, const QString& docName,
                                     int copies) override {
        return std::make_unique<Auftrag>(name, landscape, docName, copies);
    }

    // f carries the settings in and the user's choices out. It is written only after the dialog
    // was accepted, so a cancelled dialog leaves the caller's values as they were.
    bool PrintDialog(PrintDialogFields& f, const DialogServices& dienste) override {
        QPrinter qp(QPrinter::HighResolution);
        if (f.toPdf) {
            qp.setOutputFormat(QPrinter::PdfFormat);
            qp.setOutputFileName(f.fileName);
        } else {
            qp.setPrinterName(f.printerName);
        }
        qp.setCopyCount(f.copies);
        qp.setCollateCopies(f.collate);
        qp.setDocName(f.docName);
        QPrintDialog d(&qp);
        // With a printer of the print system chosen, Qt fills the file field (kept when the
        // user switches to a file) with a name in the home folder; ours goes there instead.
        if (auto* datei = d.findChild<QLineEdit*>(QStringLiteral("filename")); datei && !f.fileName.isEmpty())
            datei->setText(f.fileName);
        // Has to come before exec, which does not return until the dialog is closed.
        if (dienste.raise) dienste.raise(&d);
        // Without a title of the program's own the dialog keeps Qt's ("Drucken").
        if (!f.title.isEmpty()) d.setWindowTitle(f.title);
        QAbstractPrintDialog::PrintDialogOptions o = QAbstractPrintDialog::PrintShowPageSize;
        if (f.pageRange) o |= QAbstractPrintDialog::PrintPageRange;
        if (f.selection) o |= QAbstractPrintDialog::PrintSelection;
        if (f.printToFile) o |= QAbstractPrintDialog::PrintToFile;
        o |= QAbstractPrintDialog::PrintCollateCopies;
        // setOptions replaces the whole set, so the flags are collected in o first and handed over
        // in one call.
        d.setOptions(o);
        if (f.maxPage >= f.minPage && f.maxPage > 0) d.setMinMax(f.minPage, f.maxPage);
        // Unset or reversed ranges are skipped: 0 to 0 or 5 to 3 leaves the printer's own range
        // alone, 2 to 4 is passed on.
        if (f.fromPage > 0 && f.toPage >= f.fromPage) qp.setFromTo(f.fromPage, f.toPage);
        d.setPrintRange(f.range == 1   ? QAbstractPrintDialog::PageRange
                        : f.range == 2 ? QAbstractPrintDialog::Selection
                                       : QAbstractPrintDialog::AllPages);
        // A probe that returns true ends the call before the dialog is run; the caller sees the
        // same result as for a cancel.
        if (dienste.probe && dienste.probe(&d)) return false;
        if (d.exec() != QDialog::Accepted) return false;
        // The user may have switched between printer and file, so the format is read back first.
        // Only the name belonging to it is stored; the other keeps its old value.
        f.toPdf = qp.outputFormat() == QPrinter::PdfFormat;
        if (f.toPdf) f.fileName = qp.outputFileName();
        else f.printerName = qp.printerName();
        f.copies = qp.copyCount();
        f.collate = qp.collateCopies();
        f.fromPage = qp.fromPage();
        f.toPage = qp.toPage();
        f.range = d.printRange() == QAbstractPrintDialog::PageRange   ? 1
                  : d.printRange() == QAbstractPrintDialog::Selection ? 2
                                                                      : 0;
        return true;
    }

    // Only the orientation comes back to the caller. Paper size or margins changed in the dialog
    // end with the local printer object.
    bool PageSetupDialog(bool toPdf, const QString& printerName, bool& landscape,
                         const DialogServices& dienste) override {
        QPrinter qp(QPrinter::HighResolution);
        if (toPdf) qp.setOutputFormat(QPrinter::PdfFormat);
        else qp.setPrinterName(printerName);
        qp.setPageOrientation(Ausrichtung(landscape));
        QPageSetupDialog d(&qp);
        if (dienste.raise) dienste.raise(&d);
        if (d.exec() != QDialog::Accepted) return false;
        landscape = qp.pageLayout().orientation() == QPageLayout::Landscape;
        return true;
    }
};

} // namespace

// C linkage keeps the exported name unmangled so that it can be looked up by name, and the
// visibility attribute exports it even in a build that hides symbols by default. Callers share one
// static object and must not delete it.
extern "C" __attribute__((visibility("default"))) PrintSystem* mivo_print_system(int version) {
    static QtPrintSystem system;
    return version == PrintSystemVersion ? &system : nullptr;
}
