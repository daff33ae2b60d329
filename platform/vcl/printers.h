// Printing: TPrinter and the global Printer(). Behind it one of three devices: a printer
// of the desktop's print system, the pseudo printer "PDF" that writes a PDF file
// (FileName), or, in tests, recording printers that log every drawing operation. The
// printer list never needs a print server: without one it holds just "PDF".
// Device units follow the platform's printer device context: the canvas origin is the
// top-left corner of the printable area, which lies the physical offset away from the
// paper's corner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/canvas.h"
#include "platform/vcl/classes.h"

namespace vcl {

class TBitmap;
class TGraphic;
class TWinControl;

class EPrinter : public Exception {
    using Exception::Exception;
};

enum TPrinterOrientation { poPortrait, poLandscape };

// Indexes of DeviceCaps, with the platform's numbers.
constexpr int HORZSIZE = 4;          // printable width in mm
constexpr int VERTSIZE = 6;          // printable height in mm
constexpr int HORZRES = 8;           // printable width in device units
constexpr int VERTRES = 10;          // printable height in device units
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;   // paper width in device units
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112; // left edge of the printable area on the paper
constexpr int PHYSICALOFFSETY = 113;

// The name of the pseudo printer that writes PDF files.
extern const char* const PdfPrinterName;

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Printer names, the PDF pseudo printer last. Read once; Refresh reads them again.
    const std::vector<std::string>& Printers();
    void Refresh();
    // The current printer; -1 selects the default printer.
    int PrinterIndex();
    void SetPrinterIndex(int index);
    std::string PrinterName();
    std::string DefaultPrinterName();
    // Selects the printer of that name (case ignored); a name not in the list selects
    // the default printer and returns false.
    bool SetPrinterByName(const std::string& name);

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& t) { title_ = t; }
    int Copies() const { return copies_; }
    void SetCopies(int n) { copies_ = n < 1 ? 1 : n; }
    TPrinterOrientation Orientation() const { return orientation_; }
    void SetOrientation(TPrinterOrientation o);
    // The file the PDF printer writes (a native path in UTF-8).
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& f) { fileName_ = f; }

    // Raises EPrinter when the current printer cannot be opened (a PDF printer without
    // a file name, a printer the print system no longer has). Outside a job the canvas then
    // measures at the printer's resolution (it draws nothing and logs nothing) until the
    // printer, its orientation or the job changes.
    uintptr_t Handle();
    // Starts a document; EPrinter when already printing or when the device fails.
    void BeginDoc();
    // EPrinter when not printing. A PDF file replaces its old version only here.
    void EndDoc();
    void NewPage();
    // Ends the document without output (a PDF keeps its old version).
    void Abort();
    bool Printing() const { return printing_; }
    // Set by Abort, cleared by the next BeginDoc.
    bool Aborted() const { return aborted_; }
    int PageNumber() const { return pageNumber_; }

    // The fonts the current printer offers: the print system names none of its own, so
    // they are the screen's (Screen->Fonts()).
    const std::vector<std::string>& Fonts() const;

    // Bound to the device while printing; its font counts points at the printer's
    // resolution.
    TCanvas& Canvas() { return *canvas_; }
    int PageWidth();  // printable width in device units
    int PageHeight();
    int DeviceCaps(int index);

    struct Impl;

private:
    void CheckPrinting(bool wanted) const;
    void DropInfo();
    std::unique_ptr<Impl> d_;
    std::unique_ptr<TCanvas> canvas_;
    std::string title_;
    std::string fileName_;
    int copies_ = 1;
    TPrinterOrientation orientation_ = poPortrait;
    bool printing_ = false;
    bool aborted_ = false;
    int pageNumber_ = 0;
};

TPrinter* Printer();

// The image of a windowed control as the screen shows its client area.
void GetControlImage(TWinControl* control, TBitmap& into);
// Prints a picture as one job on Printer(): as large as the page allows inside margins of
// ImageMarginMm, keeping its proportions, at the top, centred across. EPrinter when the job
// fails.
constexpr int ImageMarginMm = 15;
void PrintImageFitted(TGraphic& image, const std::string& title);

} // namespace vcl
