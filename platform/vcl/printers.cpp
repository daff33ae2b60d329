/*
 * Prints through one shared TPrinter whose canvas is bound to a QPainter on the chosen device: a
 * desktop queue, a PDF file or a recorder. The printer list is read on first use; BeginDoc copies
 * the settings into a job and binds the canvas, NewPage moves on, and EndDoc or Abort unbinds it
 * before the device closes. Between jobs Handle may bind the canvas to a measuring surface
 * instead, which goes again when a job starts or the printer or orientation changes. The dialogs
 * edit their own fields and pass them on only when accepted and while no job runs.
 */
#include "platform/vcl/printers.h"

#include <QtCore/QFile>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPaintEngine>
#include <QtGui/QPdfWriter>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>
#include <unistd.h>

#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/print_system.h"
#include "platform/vcl/qt_private.h"
#include "platform/vcl/testing.h"
#include "platform/win/machine.h"

namespace vcl {

const char* const PdfPrinterName = "PDF";

namespace {

// Device geometry in device units.
struct Metrics {
    int dpiX = 600;
    int dpiY = 600;
    int paperW = 0;
    int paperH = 0;
    // Distance from the paper's corner to the printable area's corner, where the canvas has its
    // zero point.
    int offX = 0;
    int offY = 0;
    int pageW = 0;
    int pageH = 0;
};

// A4 at a resolution, without margins.
Metrics A4(int dpi, int offX, int offY, bool landscape) {
    Metrics m;
    m.dpiX = m.dpiY = dpi;
    // At 600 dpi the sheet is 210 / 25.4 * 600 = 4961 units wide and 7016 high.
    m.paperW = static_cast<int>(std::lround(210.0 / 25.4 * dpi));
    m.paperH = static_cast<int>(std::lround(297.0 / 25.4 * dpi));
    // Only the sheet is turned, and before the page size is derived from it; offX stays horizontal
    // and offY vertical in landscape.
    if (landscape) std::swap(m.paperW, m.paperH);
    m.offX = offX;
    m.offY = offY;
    // The offset counts on both sides: a sheet 4961 wide with offX 100 leaves 4761.
    m.pageW = m.paperW - 2 * offX;
    m.pageH = m.paperH - 2 * offY;
    return m;
}

// The device reads these copies, so settings changed on the printer during a document do not reach
// it.
struct Job {
    std::string title;
    std::string fileName;
    int copies = 1;
    bool landscape = false;
};

// One way to print. TPrinter asks Ready first, then Begin, paints on the surface it gets, calls
// NewPage between pages and finishes with End or Abort. Abort also follows when the painter cannot
// start on the surface. The surface belongs to the device and must outlive the painter.
class Device {
public:
    virtual ~Device() = default;
    virtual Metrics Geometry(bool landscape) = 0;
    // Whether a job could start now; the reason when not.
    virtual bool Ready(const Job& job, std::string& why) = 0;
    // The surface of a new document, nullptr when it cannot start.
    virtual QPaintDevice* Begin(const Job& job) = 0;
    virtual bool NewPage() = 0;
    // After the painter has ended.
    virtual bool End() = 0;
    virtual void Abort() = 0;
};

// ---- a printer of the print system ----------------------------------------------

class SystemPrinter : public Device {
public:
    explicit SystemPrinter(std::string name) : name_(std::move(name)) {}
    Metrics Geometry(bool landscape) override {
        print::PrintSystem* system = priv::ThePrintSystem();
        // Without the print system the measures still answer, as A4 at 600 dpi without margins, so
        // code that divides by the resolution keeps working. Ready is what refuses the job then.
        if (!system) return A4(600, 0, 0, landscape);
        const print::PrinterGeometry g = system->Geometry(QString::fromStdString(name_), landscape);
        Metrics m;
        m.dpiX = m.dpiY = g.dpi;
        m.paperW = g.paper.width();
        m.paperH = g.paper.height();
        m.offX = g.printable.x();
        m.offY = g.printable.y();
        m.pageW = g.printable.width();
        m.pageH = g.printable.height();
        return m;
    }
    bool Ready(const Job&, std::string& why) override {
        print::PrintSystem* system = priv::ThePrintSystem(&why);
        if (!system) return false;
        // The printer list was read earlier and the queue may have gone since, so the name is
        // checked again.
        if (!system->HasPrinter(QString::fromStdString(name_))) {
            why = "The printer \"" + name_ + "\" is not available";
            return false;
        }
        return true;
    }
    QPaintDevice* Begin(const Job& job) override {
        print::PrintSystem* system = priv::ThePrintSystem();
        if (!system) return nullptr;
        job_ = system->Open(QString::fromStdString(name_), job.landscape, priv::ToQ(job.title), job.copies);
        return job_->Surface();
    }
    bool NewPage() override { return job_ && job_->NewPage(); }
    bool End() override {
        // Asked before the job is released, since the job holds the answer. Without a job the
        // document counts as not completed.
        const bool ok = job_ && !job_->Failed();
        job_.reset();
        return ok;
    }
    void Abort() override {
        if (job_) job_->Abort();
        job_.reset();
    }

private:
    std::string name_;
    std::unique_ptr<print::PrinterJob> job_;
};

// ---- PDF files --------------------------------------------------------------------

class PdfDevice : public Device {
public:
    static constexpr int kDpi = 600;
    Metrics Geometry(bool landscape) override { return A4(kDpi, 0, 0, landscape); }
    bool Ready(const Job& job, std::string& why) override {
        if (job.fileName.empty()) {
            why = "No file name for the PDF output";
            return false;
        }
        return true;
    }
    QPaintDevice* Begin(const Job& job) override {
        // With the target "a.pdf" in process 4711 the writer fills "a.pdf.tmp4711". The process id
        // keeps two programs from writing the same temporary file, and an earlier "a.pdf" stays
        // whole until the rename.
        target_ = job.fileName;
        // Written beside the target and renamed over it when complete.
        temp_ = target_ + ".tmp" + std::to_string(::getpid());
        writer_ = std::make_unique<QPdfWriter>(QString::fromStdString(temp_));
        // Resolution, A4 and zero margins repeat what Geometry reports, so canvas coordinates
        // agree with DeviceCaps; a change here needs the same change there. The job's copies are
        // not used: the file holds the document once.
        writer_->setResolution(kDpi);
        writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                           job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                           QMarginsF(0, 0, 0, 0)));
        writer_->setTitle(priv::ToQ(job.title));
        writer_->setCreator(QStringLiteral("mivo"));
        return writer_.get();
    }
    bool NewPage() override { return writer_ && writer_->newPage(); }
    bool End() override {
        // The writer must let go of the file before it is moved.
        writer_.reset();
        std::error_code ec;
        // No temporary file means nothing was written, so the document failed and the target is
        // left as it was.
        if (!std::filesystem::exists(temp_, ec)) return false;
        std::filesystem::rename(temp_, target_, ec);
        if (ec) std::filesystem::remove(temp_, ec);
        return !ec;
    }
    void Abort() override {
        // Released before the removal, as in End. Only the temporary file goes, so an older target
        // survives an aborted job.
        writer_.reset();
        std::error_code ec;
        std::filesystem::remove(temp_, ec);
    }

private:
    std::unique_ptr<QPdfWriter> writer_;
    std::string target_;
    std::string temp_;
};

// ---- recording printers -----------------------------------------------------------

// Draws nowhere; the canvas logs what is drawn.
class NullEngine : public QPaintEngine {
public:
    // Claiming all features makes QPainter hand its operations straight to the engine instead of
    // emulating some of them through other calls.
    NullEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // QPainter::begin fails when this returns false, and BeginDoc would then refuse the document.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return QPaintEngine::User; }
};

// A paint device with a size and a resolution but no pixels. The recording printer draws on it,
// and TPrinter measures on it between jobs. Set m before a painter begins, because Qt takes its
// coordinates and font scaling from these metrics.
class Surface : public QPaintDevice {
public:
    Metrics m;
    int metric(PaintDeviceMetric which) const override {
        switch (which) {
        case PdmWidth: return m.pageW;
        case PdmHeight: return m.pageH;
        // Qt wants whole millimetres: 4961 units at 600 dpi are 210.02 mm, so 210.
        case PdmWidthMM: return static_cast<int>(std::lround(m.pageW * 25.4 / m.dpiX));
        case PdmHeightMM: return static_cast<int>(std::lround(m.pageH * 25.4 / m.dpiY));
        case PdmDpiX:
        case PdmPhysicalDpiX: return m.dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY: return m.dpiY;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }
    QPaintEngine* paintEngine() const override { return &engine_; }

private:
    // Mutable because Qt asks for a non-const engine through a const method.
    mutable NullEngine engine_;
};

// Both lists grow across jobs and are emptied only by the testing functions at the end, not by
// BeginDoc.
std::vector<std::string> g_log;
std::vector<std::string> g_overlaps;

// Two runs of a page overprint when their ink overlaps from left to right while their
// capital bands overlap from top to bottom; runs on lines one under the other never do. An
// italic letter that leans a little over the next run's first letter is no overprint: the
// overlap must exceed a quarter of the smaller capitals' height.
void UeberdruckPruefen(const std::vector<priv::InkText>& texte, int seite) {
    // Each pair is compared once, with j starting after i, so one overlap gives one entry.
    for (std::size_t i = 0; i < texte.size(); ++i)
        for (std::size_t j = i + 1; j < texte.size(); ++j) {
            const priv::InkText& a = texte[i];
            const priv::InkText& b = texte[j];
            // Capitals from 60 down to a baseline of 100 are 40 high, which allows 10 units: runs
            // at 0..110 and 100..200 overlap by 10 and pass, while 0..111 goes on to the vertical
            // test.
            const int toleranz = std::min(a.baseline - a.capTop, b.baseline - b.capTop) / 4;
            // A gap between the runs gives a negative overlap and drops out here as well.
            if (std::min(a.right, b.right) - std::max(a.left, b.left) <= toleranz) continue;
            // Bands that only touch, one ending where the other begins, count as separate lines.
            if (a.capTop >= b.baseline || b.capTop >= a.baseline) continue;
            g_overlaps.push_back("page " + std::to_string(seite) + ": \"" + a.text + "\" " + std::to_string(a.left) +
                                 ".." + std::to_string(a.right) + "," + std::to_string(a.baseline) + " overlaps \"" +
                                 b.text + "\" " + std::to_string(b.left) + ".." + std::to_string(b.right) + "," +
                                 std::to_string(b.baseline));
        }
}

// A printer that writes its job steps to g_log instead of printing. BeginDoc gives the canvas the
// address of texte_, which gathers the texts of the current page; at a page's end they are checked
// for overprints and emptied.
class RecordingDevice : public Device {
public:
    explicit RecordingDevice(testing::RecordingPrinter setup) : setup_(std::move(setup)) {}
    Metrics Geometry(bool landscape) override { return A4(setup_.dpi, setup_.offsetX, setup_.offsetY, landscape); }
    bool Ready(const Job&, std::string&) override { return true; }
    QPaintDevice* Begin(const Job& job) override {
        surface_ = std::make_unique<Surface>();
        surface_->m = Geometry(job.landscape);
        g_log.push_back("BeginDoc \"" + job.title + "\" printer \"" + setup_.name + "\" copies " +
                        std::to_string(job.copies) + (job.landscape ? " landscape" : ""));
        texte_.clear();
        seite_ = 1;
        return surface_.get();
    }
    bool NewPage() override {
        g_log.push_back("NewPage");
        // Checks the finished page before the number rises, so overlaps are reported under the
        // page they are on.
        SeiteEnde();
        ++seite_;
        return true;
    }
    bool End() override {
        g_log.push_back("EndDoc");
        // No NewPage follows the last page, so it is checked here.
        SeiteEnde();
        surface_.reset();
        return true;
    }
    void Abort() override {
        g_log.push_back("Abort");
        // The unfinished page is dropped unchecked; overlaps found on earlier pages stay recorded.
        texte_.clear();
        surface_.reset();
    }
    std::vector<priv::InkText>& Texte() { return texte_; }

private:
    void SeiteEnde() {
        UeberdruckPruefen(texte_, seite_);
        // Cleared in place, because the canvas holds the address of this vector during the job.
        texte_.clear();
    }
    testing::RecordingPrinter setup_;
    std::unique_ptr<Surface> surface_;
    std::vector<priv::InkText> texte_; // of the page being drawn
    int seite_ = 1;
};

struct Entry {
    std::string name;
    std::unique_ptr<Device> device;
};

// Set by UseRecordingPrinters and not set back, so the recording list replaces the desktop's from
// then on. The PDF printer stays available beside it.
bool g_useRecording = false;
std::vector<testing::RecordingPrinter> g_recording;
std::string g_recordingDefault;

} // namespace

struct TPrinter::Impl {
    // Entry i and name i belong together. The PDF printer comes last, so neither list is empty
    // once read.
    std::vector<Entry> entries;
    std::vector<std::string> names;
    bool read = false;
    int index = -1; // -1: not chosen yet, the default
    int defaultIndex = 0;
    std::unique_ptr<QPainter> painter;
    // Points into entries without owning the device. It is set from BeginDoc until EndDoc or
    // Abort, which is why the list must not be rebuilt during a job.
    Device* active = nullptr;
    // Outside a job the canvas measures on an information surface of the current printer,
    // so text and rich text measure as they will print.
    std::unique_ptr<Surface> info;
    // Declared after info, so it is destroyed first and does not outlive the surface it paints on.
    std::unique_ptr<QPainter> infoPainter;

    void Read() {
        // Frees the old devices, so a reference taken from Dev before this is no longer valid.
        entries.clear();
        names.clear();
        std::string def;
        // A queue of the print system under the PDF printer's name (the PDF queue that a
        // PDF driver sets up) would hide the PDF printer and swallow the chosen file.
        const auto eigenerName = [](const std::string& n) { return rtl::AnsiSameText(n, PdfPrinterName); };
        if (g_useRecording) {
            for (const auto& r : g_recording)
                if (!eigenerName(r.name)) entries.push_back({r.name, std::make_unique<RecordingDevice>(r)});
            def = g_recordingDefault;
        } else {
            // Without a print server this is an empty list, quickly; without the print
            // system's part too, leaving the PDF printer.
            if (print::PrintSystem* system = priv::ThePrintSystem()) {
                for (const QString& n : system->PrinterNames())
                    if (!eigenerName(n.toStdString()))
                        entries.push_back({n.toStdString(), std::make_unique<SystemPrinter>(n.toStdString())});
                def = system->DefaultPrinterName().toStdString();
            }
        }
        entries.push_back({PdfPrinterName, std::make_unique<PdfDevice>()});
        for (const Entry& e : entries) names.push_back(e.name);
        // Stays at the first printer when no default is named or its name is not in the list.
        // Unlike in SetPrinterByName, the case of the letters must match.
        defaultIndex = 0;
        for (size_t i = 0; i < names.size(); ++i)
            if (!def.empty() && names[i] == def) defaultIndex = static_cast<int>(i);
        // Old positions mean nothing in a new list, so the choice falls back to the default.
        index = -1;
        read = true;
    }
    void Ensure() {
        if (!read) Read();
    }
    int Current() {
        Ensure();
        // Resolves the stored -1, so PrinterIndex gives a real position even when nothing was
        // chosen.
        return index < 0 ? defaultIndex : index;
    }
    // Current reads the list when needed, so the entries exist before they are indexed.
    Device& Dev() { return *entries[static_cast<size_t>(Current())].device; }
};

TPrinter::TPrinter() : d_(std::make_unique<Impl>()), canvas_(std::make_unique<TCanvas>()) {}
TPrinter::~TPrinter() {
    DropInfo();
    // A job still open is abandoned. The canvas lets go first, then the painter ends, then the
    // device drops its surface; another order would leave a painter on a freed surface.
    if (printing_) {
        priv::BindCanvas(*canvas_, nullptr);
        d_->painter.reset();
        if (d_->active) d_->active->Abort();
    }
}

TPrinter* Printer() {
    // Created at the first call and shared by program code, dialogs and tests, so a printer chosen
    // in one place holds in the others.
    static TPrinter printer;
    return &printer;
}

const std::vector<std::string>& TPrinter::Fonts() const {
    return Screen->Fonts();
}

void TPrinter::DropInfo() {
    // No measuring surface exists during a job, so a call then returns here and the job's own
    // binding is not touched.
    if (!d_->infoPainter) return;
    priv::BindCanvas(*canvas_, nullptr);
    // Canvas, painter, surface, in this order, since each one uses the next.
    d_->infoPainter->end();
    d_->infoPainter.reset();
    d_->info.reset();
}

void TPrinter::CheckPrinting(bool wanted) const {
    // With wanted true it raises outside a job, with false inside one: NewPage and EndDoc pass
    // true, BeginDoc and Refresh false.
    if (printing_ != wanted) throw EPrinter(wanted ? "Printer is not currently printing" : "Printing in progress");
}

const std::vector<std::string>& TPrinter::Printers() {
    d_->Ensure();
    return d_->names;
}

void TPrinter::Refresh() {
    CheckPrinting(false);
    DropInfo();
    d_->Read();
}

int TPrinter::PrinterIndex() { return d_->Current(); }

void TPrinter::SetPrinterIndex(int index) {
    CheckPrinting(false);
    d_->Ensure();
    // -1 is allowed and means the default printer; with three names the range is -1 to 2.
    if (index < -1 || index >= static_cast<int>(d_->names.size())) throw EPrinter("Printer selected is not valid");
    // The measuring surface has the old printer's geometry. It goes only after the check, so a
    // refused index leaves it in place.
    DropInfo();
    d_->index = index;
    // The canvas font keeps its point size at the new resolution.
    const int size = canvas_->Font().Size();
    canvas_->Font().SetPixelsPerInch(DeviceCaps(LOGPIXELSY));
    canvas_->Font().SetSize(size);
}

std::string TPrinter::PrinterName() { return d_->names[static_cast<size_t>(d_->Current())]; }

std::string TPrinter::DefaultPrinterName() {
    d_->Ensure();
    return d_->names[static_cast<size_t>(d_->defaultIndex)];
}

bool TPrinter::SetPrinterByName(const std::string& name) {
    d_->Ensure();
    for (size_t i = 0; i < d_->names.size(); ++i)
        if (rtl::AnsiSameText(d_->names[i], name)) {
            SetPrinterIndex(static_cast<int>(i));
            return true;
        }
    // An unknown name selects the default printer instead of keeping the last choice, and false
    // tells the caller so.
    SetPrinterIndex(-1);
    return false;
}

void TPrinter::SetOrientation(TPrinterOrientation o) {
    CheckPrinting(false);
    // The measuring surface was made for the other orientation; the next Handle builds one that
    // fits.
    if (o != orientation_) DropInfo();
    orientation_ = o;
}

uintptr_t TPrinter::Handle() {
    std::string why;
    Job job{title_, fileName_, copies_, orientation_ == poLandscape};
    // Raises when a job could not start now, so the PDF printer needs its file name before its
    // handle is asked for.
    if (!d_->Dev().Ready(job, why)) throw EPrinter(why);
    if (!printing_ && !d_->infoPainter) {
        auto info = std::make_unique<Surface>();
        info->m = d_->Dev().Geometry(orientation_ == poLandscape);
        auto painter = std::make_unique<QPainter>();
        // Only a painter that has started is kept; otherwise both locals are freed and the canvas
        // stays unbound.
        if (painter->begin(info.get())) {
            d_->info = std::move(info);
            d_->infoPainter = std::move(painter);
            priv::BindCanvas(*canvas_, d_->infoPainter.get());
            const int size = canvas_->Font().Size();
            canvas_->Font().SetPixelsPerInch(DeviceCaps(LOGPIXELSY));
            canvas_->Font().SetSize(size);
        }
    }
    // One above the index, so the first printer does not give 0, which would read as no handle.
    return static_cast<uintptr_t>(d_->Current()) + 1;
}

void TPrinter::BeginDoc() {
    CheckPrinting(false);
    Device& dev = d_->Dev();
    const Job job{title_, fileName_, copies_, orientation_ == poLandscape};
    std::string why;
    if (!dev.Ready(job, why)) throw EPrinter(why);
    // Follows Ready, so a refusal leaves the canvas able to measure, and precedes the job's
    // painter, which takes the canvas over.
    DropInfo();
    QPaintDevice* surface = dev.Begin(job);
    if (!surface) throw EPrinter("The printer \"" + PrinterName() + "\" cannot start a document");
    d_->painter = std::make_unique<QPainter>();
    if (!d_->painter->begin(surface)) {
        // The painter goes before Abort frees the surface under it.
        d_->painter.reset();
        dev.Abort();
        throw EPrinter("The printer \"" + PrinterName() + "\" cannot start a document");
    }
    d_->active = &dev;
    // Only recording printers collect a log and texts. Both are set before the canvas is bound, so
    // nothing drawn in the job is missed.
    if (auto* aufnahme = dynamic_cast<RecordingDevice*>(&dev)) {
        priv::SetCanvasLog(*canvas_, &g_log);
        priv::SetCanvasTexts(*canvas_, &aufnahme->Texte());
    }
    priv::BindCanvas(*canvas_, d_->painter.get());
    const int size = canvas_->Font().Size();
    canvas_->Font().SetPixelsPerInch(DeviceCaps(LOGPIXELSY));
    canvas_->Font().SetSize(size);
    // Set near the end, so the failures raised above leave the printer outside a job.
    printing_ = true;
    aborted_ = false;
    pageNumber_ = 1;
}

void TPrinter::NewPage() {
    CheckPrinting(true);
    // The page number rises only once the device has agreed. After a failure the job is still
    // open, and the caller has to end it with Abort or EndDoc.
    if (!d_->active->NewPage()) throw EPrinter("The printer cannot start a new page");
    ++pageNumber_;
}

void TPrinter::EndDoc() {
    CheckPrinting(true);
    priv::BindCanvas(*canvas_, nullptr);
    priv::SetCanvasLog(*canvas_, nullptr);
    priv::SetCanvasTexts(*canvas_, nullptr);
    // The painter has to finish before the device's End, which gives up the surface.
    const bool painted = d_->painter->end();
    d_->painter.reset();
    Device* dev = d_->active;
    // The state is cleared before End runs, so an error raised below still leaves the printer free
    // for a new job.
    d_->active = nullptr;
    printing_ = false;
    pageNumber_ = 0;
    const bool ended = dev->End();
    if (!painted || !ended) throw EPrinter("The document could not be completed");
}

void TPrinter::Abort() {
    CheckPrinting(true);
    priv::BindCanvas(*canvas_, nullptr);
    priv::SetCanvasLog(*canvas_, nullptr);
    priv::SetCanvasTexts(*canvas_, nullptr);
    d_->painter->end();
    d_->painter.reset();
    d_->active->Abort();
    d_->active = nullptr;
    printing_ = false;
    // Stays true until the next BeginDoc; EndDoc leaves it false.
    aborted_ = true;
    pageNumber_ = 0;
}

int TPrinter::PageWidth() { return DeviceCaps(HORZRES); }
int TPrinter::PageHeight() { return DeviceCaps(VERTRES); }

int TPrinter::DeviceCaps(int index) {
    // Asks the device on each call, so it answers with or without a job. The SIZE and RES values
    // describe the printable area, the PHYSICAL ones the whole sheet. For the PDF printer in
    // portrait HORZRES is 4961 and HORZSIZE 210; an unknown index gives 0.
    const Metrics m = d_->Dev().Geometry(orientation_ == poLandscape);
    switch (index) {
    case HORZSIZE: return static_cast<int>(std::lround(m.pageW * 25.4 / m.dpiX));
    case VERTSIZE: return static_cast<int>(std::lround(m.pageH * 25.4 / m.dpiY));
    case HORZRES: return m.pageW;
    case VERTRES: return m.pageH;
    case LOGPIXELSX: return m.dpiX;
    case LOGPIXELSY: return m.dpiY;
    case PHYSICALWIDTH: return m.paperW;
    case PHYSICALHEIGHT: return m.paperH;
    case PHYSICALOFFSETX: return m.offX;
    case PHYSICALOFFSETY: return m.offY;
    default: return 0;
    }
}

// ---- window images ----------------------------------------------------------------------

void GetControlImage(TWinControl* control, TBitmap& into) {
    QWidget* w = priv::PeerOf(control);
    const int top = priv::ClientOffsetY(control);
    // Starts below the rows above the client area, so those are left out of the image.
    const QRect client(0, top, control->ClientWidth(), control->ClientHeight());
    priv::ImageOf(into) = w->grab(client).toImage().convertToFormat(QImage::Format_RGB32);
}

void PrintImageFitted(TGraphic& image, const std::string& title) {
    // Returns before a document starts, and keeps a zero size out of the divisions below.
    if (image.Empty()) return;
    TPrinter* p = Printer();
    p->SetTitle(title);
    // Outside the try: when BeginDoc raises there is no job, and Abort would raise in turn.
    p->BeginDoc();
    try {
        // A margin of 15 mm from the paper's edges, where the printable area leaves room
        // for it; the canvas counts from the printable area's corner.
        const auto rand = [p](int dpiIndex) {
            return static_cast<int>(std::lround(ImageMarginMm * p->DeviceCaps(dpiIndex) / 25.4));
        };
        const int randX = rand(LOGPIXELSX), randY = rand(LOGPIXELSY);
        const int offX = p->DeviceCaps(PHYSICALOFFSETX), offY = p->DeviceCaps(PHYSICALOFFSETY);
        // Taking off the offset turns paper coordinates into canvas coordinates. At 600 dpi the
        // margin is 354 units: with offX 100 the image area starts at 254, with offX 400 at 0, the
        // printable edge.
        const int links = std::max(0, randX - offX);
        const int oben = std::max(0, randY - offY);
        // On a sheet 4961 wide with offX 100 this is min(4761, 4961 - 354 - 100) = 4507.
        const int rechts = std::min(p->PageWidth(), p->DeviceCaps(PHYSICALWIDTH) - randX - offX);
        const int unten = std::min(p->PageHeight(), p->DeviceCaps(PHYSICALHEIGHT) - randY - offY);
        // At least 1, so a sheet smaller than its margins gives no negative size. The wide type
        // keeps the products below from overflowing.
        const long long breite = std::max(1, rechts - links), hoehe = std::max(1, unten - oben);
        // In whole numbers, so the side that decides fills its room exactly.
        const long long bw = image.Width(), bh = image.Height();
        // Compares breite / bw with hoehe / bh without fractions. For a room of 4253 by 6308 and
        // an image of 800 by 600, 4253 * 600 is less than 6308 * 800, so the width decides and the
        // height becomes 2551800 / 800 = 3189.
        const bool breiteEntscheidet = breite * bh <= hoehe * bw;
        const int w = static_cast<int>(breiteEntscheidet ? breite : hoehe * bw / bh);
        const int h = static_cast<int>(breiteEntscheidet ? breite * bh / bw : hoehe);
        // Centred from left to right only; at the top the image stays on the margin.
        const int x = links + static_cast<int>((breite - w) / 2);
        p->Canvas().StretchDraw(Rect(x, oben, x + w, oben + h), &image);
    } catch (...) {
        p->Abort();
        throw;
    }
    // Also outside the try, since the job is already closed when EndDoc reports an incomplete
    // document.
    p->EndDoc();
}

// ---- print dialogs --------------------------------------------------------------------

namespace {

// The file the print dialog last proposed on its own; while the printer still holds it,
// the next job gets a proposal after its own title instead of overwriting the last one.
std::string g_eigenerVorschlag;

// A PDF file for a job whose program names none: after the job's title (else the
// program's) in the user's documents folder of the machine root. Qt would propose one in
// the home or current folder, outside the machine root.
print::DialogServices Dienste() {
    print::DialogServices d;
    d.raise = &priv::RaiseAboveStayOnTop;
    d.probe = &priv::ProbeNativeDialog;
    return d;
}

std::string PdfVorschlag(const std::string& titel) {
    std::string name;
    for (const char c : titel.empty() ? Application->Title() : titel) {
        // Unsigned, since bytes above 127 can be negative as char and would then count as control
        // characters.
        const auto u = static_cast<unsigned char>(c);
        // What a file name on the desktop or on Windows cannot hold.
        name += u < 32 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos ? ' ' : c;
    }
    // Trimmed again after the dots, which can bare another blank: "Plan ..." becomes "Plan " and
    // then "Plan".
    name = rtl::Trim(name);
    while (!name.empty() && name.back() == '.') name.pop_back();
    name = rtl::Trim(name);
    if (name.empty()) name = "Druck";
    return rtl::OsName(win::DocumentsFolder() + "/" + name + ".pdf");
}

} // namespace

bool TPrintDialog::Execute() {
    TPrinter* pr = Printer();
    // Opens on the printer chosen now, which code may have changed since the last time.
    printerName_ = pr->PrinterName();
    const auto eigener = [this] { return fileName_.empty() || fileName_ == g_eigenerVorschlag; };
    // A name set by the program wins over a proposal. If the printer still holds the last
    // proposal, say for "Report", the next line replaces it by one for the present title.
    if (eigener()) fileName_ = pr->FileName();
    if (eigener()) fileName_ = g_eigenerVorschlag = PdfVorschlag(pr->Title());
    const auto fields = [this] {
        return std::make_tuple(collate_, copies_, printToFile_, fromPage_, toPage_, printRange_, printerName_,
                               fileName_);
    };
    // Taken after the proposals, so cancelling keeps the current printer and the proposed file and
    // drops only later changes.
    const auto before = fields();
    const bool ok = Run([this, pr] {
        std::string why;
        print::PrintSystem* system = priv::ThePrintSystem(&why);
        if (!system) throw EPrinter(why);
        print::PrintDialogFields f;
        f.toPdf = printerName_ == PdfPrinterName || pr->PrinterName() == PdfPrinterName;
        f.printerName = QString::fromStdString(printerName_);
        f.fileName = QString::fromStdString(fileName_);
        f.docName = priv::ToQ(pr->Title());
        f.title = priv::ToQ(Title());
        f.copies = copies_;
        f.collate = collate_;
        f.pageRange = Options().Contains(poPageNums);
        f.selection = Options().Contains(poSelection);
        f.printToFile = !Options().Contains(poDisablePrintToFile);
        f.minPage = minPage_;
        f.maxPage = maxPage_;
        f.fromPage = fromPage_;
        f.toPage = toPage_;
        f.range = printRange_ == prPageNums ? 1 : printRange_ == prSelection ? 2 : 0;
        if (!system->PrintDialog(f, Dienste())) return false;
        // For PDF the printer's name is fixed and the chosen file taken over; for a queue
        // fileName_ keeps its value.
        if (f.toPdf) {
            printerName_ = PdfPrinterName;
            fileName_ = f.fileName.toStdString();
            printToFile_ = true;
        } else {
            printerName_ = f.printerName.toStdString();
            printToFile_ = false;
        }
        copies_ = f.copies;
        collate_ = f.collate;
        fromPage_ = f.fromPage;
        toPage_ = f.toPage;
        printRange_ = f.range == 1 ? prPageNums : f.range == 2 ? prSelection : prAllPages;
        return true;
    });
    if (!ok) {
        // Whatever a cancelled answer wrote goes.
        std::tie(collate_, copies_, printToFile_, fromPage_, toPage_, printRange_, printerName_, fileName_) =
            before;
        return false;
    }
    // Changing the printer raises during a job, so the answer then stays in the dialog's fields.
    if (!pr->Printing()) {
        pr->SetPrinterByName(printerName_);
        pr->SetCopies(copies_);
        // Asks the printer and not printerName_, because SetPrinterByName may have fallen back to
        // the default.
        if (pr->PrinterName() == PdfPrinterName && !fileName_.empty()) pr->SetFileName(fileName_);
    }
    return true;
}

bool TPrinterSetupDialog::Execute() {
    TPrinter* pr = Printer();
    printerName_ = pr->PrinterName();
    landscape_ = pr->Orientation() == poLandscape;
    // Kept for a cancelled dialog, since landscape_ is passed by reference and may have been
    // written.
    const std::string name = printerName_;
    const bool landscape = landscape_;
    const bool ok = Run([this] {
        std::string why;
        print::PrintSystem* system = priv::ThePrintSystem(&why);
        if (!system) throw EPrinter(why);
        return system->PageSetupDialog(printerName_ == PdfPrinterName, QString::fromStdString(printerName_),
                                       landscape_, Dienste());
    });
    if (!ok) {
        printerName_ = name;
        landscape_ = landscape;
        return false;
    }
    if (pr->Printing()) return true;
    pr->SetPrinterByName(printerName_);
    pr->SetOrientation(landscape_ ? poLandscape : poPortrait);
    return true;
}

namespace testing {
void UseRecordingPrinters(std::vector<RecordingPrinter> printers, const std::string& defaultName) {
    g_useRecording = true;
    g_recording = std::move(printers);
    g_recordingDefault = defaultName;
    // Rereads the list at once. Refresh raises during a job, so no document may be open here.
    Printer()->Refresh();
}
const std::vector<std::string>& PrinterLog() { return g_log; }
void ClearPrinterLog() { g_log.clear(); }
const std::vector<std::string>& PrinterOverprints() { return g_overlaps; }
void ClearPrinterOverprints() { g_overlaps.clear(); }
} // namespace testing

} // namespace vcl
