// Printer selection and geometry, the recording printer's log, PDF output, window images.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sys/wait.h>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/testing.h"
#include "tests/platform/vcl/helper_process.h"

using namespace vcl;
namespace vt = vcl::testing;
namespace fs = std::filesystem;

namespace {
class Printers : public ::testing::Test {
protected:
    void SetUp() override {
        vt::UseRecordingPrinters({{"Tobit Fax", 300, 25, 30}, {"HP LaserJet", 600, 0, 0}}, "HP LaserJet");
        vt::ClearPrinterLog();
        p = Printer();
        p->SetOrientation(poPortrait);
        p->SetCopies(1);
        p->SetFileName("");
        p->Canvas().Font().SetName("Arial");
    }
    void TearDown() override {
        if (p->Printing()) p->Abort();
        vt::DestroyAllForms();
    }
    static std::string Root() { return std::getenv("MIVO_ROOT"); }
    static int PdfPages(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string s = ss.str();
        static const std::regex page(R"(/Type\s*/Page[^s])");
        return static_cast<int>(std::distance(std::sregex_iterator(s.begin(), s.end(), page), std::sregex_iterator()));
    }
    TPrinter* p = nullptr;
};
} // namespace

TEST_F(Printers, ChoosingByNameFallsBackToTheDefaultAndGeometryFollowsTheDevice) {
    EXPECT_EQ(p->Printers(), (std::vector<std::string>{"Tobit Fax", "HP LaserJet", "PDF"}));
    EXPECT_EQ(p->PrinterName(), "HP LaserJet");
    EXPECT_TRUE(p->SetPrinterByName("tobit fax"));
    EXPECT_EQ(p->PrinterIndex(), 0);
    // A4 at 300 dpi: 2480 x 3508 units of paper, printable area inside the offsets.
    EXPECT_EQ(p->DeviceCaps(LOGPIXELSY), 300);
    EXPECT_EQ(p->DeviceCaps(PHYSICALWIDTH), 2480);
    EXPECT_EQ(p->DeviceCaps(PHYSICALHEIGHT), 3508);
    EXPECT_EQ(p->DeviceCaps(PHYSICALOFFSETX), 25);
    EXPECT_EQ(p->DeviceCaps(PHYSICALOFFSETY), 30);
    EXPECT_EQ(p->PageWidth(), 2480 - 50);
    EXPECT_EQ(p->PageHeight(), 3508 - 60);
    EXPECT_EQ(p->DeviceCaps(HORZSIZE), 206);
    p->SetOrientation(poLandscape);
    EXPECT_EQ(p->DeviceCaps(PHYSICALWIDTH), 3508);
    p->SetOrientation(poPortrait);
    // The canvas font keeps its point size at the printer's resolution.
    p->Canvas().Font().SetSize(10);
    EXPECT_EQ(p->Canvas().Font().Height(), -42);
    EXPECT_FALSE(p->SetPrinterByName("Gone Printer"));
    EXPECT_EQ(p->PrinterName(), "HP LaserJet");
    EXPECT_EQ(p->Canvas().Font().Size(), 10);
    EXPECT_EQ(p->Canvas().Font().Height(), -83);
    EXPECT_THROW(p->SetPrinterIndex(3), EPrinter);
}

TEST_F(Printers, RecordingPrinterLogsAJobOperationByOperation) {
    p->SetPrinterByName("Tobit Fax");
    p->SetTitle("Ofenix - Test");
    p->SetCopies(2);
    p->BeginDoc();
    EXPECT_TRUE(p->Printing());
    EXPECT_EQ(p->PageNumber(), 1);
    TCanvas& c = p->Canvas();
    c.Font().SetSize(10);
    c.Font().SetStyle({fsBold});
    c.Brush().SetStyle(bsClear);
    c.TextOut(100, 200, "Schornstein \xC4" "u\xDF" "eres");
    c.Pen().SetWidth(3);
    c.Brush().SetColor(clSilver);
    c.Rectangle(10, 20, 110, 70);
    p->NewPage();
    EXPECT_EQ(p->PageNumber(), 2);
    c.Pen().SetWidth(1);
    c.MoveTo(0, 5);
    c.LineTo(300, 5);
    p->EndDoc();
    EXPECT_FALSE(p->Printing());
    const std::vector<std::string> expected = {
        "BeginDoc \"Ofenix - Test\" printer \"Tobit Fax\" copies 2",
        "TextOut 100,200 \"Schornstein \xC4u\xDF" "eres\" font \"Arial\" 10pt bold #000000 brush none",
        "Rectangle 10,20 110,70 pen #000000 w3 brush #C0C0C0",
        "NewPage",
        "LineTo 0,5 300,5 pen #000000 w1",
        "EndDoc",
    };
    EXPECT_EQ(vt::PrinterLog(), expected);
}

TEST_F(Printers, RecordingPrinterReportsTextRunsThatOverprintOnePage) {
    vt::ClearPrinterOverprints();
    p->BeginDoc();
    TCanvas& c = p->Canvas();
    c.Font().SetSize(10);
    const int zeile = c.TextHeight("X");
    const int breite = c.TextWidth("Korrekturfaktor");
    // Lines one under the other, a run after a run on one line, a trailing blank that
    // reaches the next run: no overprint.
    c.TextOut(100, 100, "Korrekturfaktor");
    c.TextOut(100, 100 + zeile, "gyp ÄÖÜ");
    c.TextOut(100 + breite + 5, 100, "0,5");
    c.TextOut(100, 300, "Wert ");
    c.TextOut(100 + c.TextWidth("Wert"), 300, "1");
    EXPECT_TRUE(vt::PrinterOverprints().empty());
    p->NewPage();
    // A value that starts inside a long label, and the same place on the next page.
    c.TextOut(100, 100, "Korrekturfaktor");
    c.TextOut(100 + breite / 2, 100 + zeile / 3, "0,5");
    p->NewPage();
    c.TextOut(100, 100, "Korrekturfaktor");
    p->EndDoc();
    ASSERT_EQ(vt::PrinterOverprints().size(), 1u);
    EXPECT_EQ(vt::PrinterOverprints()[0].rfind("page 2: \"Korrekturfaktor\"", 0), 0u) << vt::PrinterOverprints()[0];
    vt::ClearPrinterLog();
    EXPECT_EQ(vt::PrinterOverprints().size(), 1u);
    vt::ClearPrinterOverprints();
}

TEST_F(Printers, JobStateIsCheckedAndAbortEndsWithoutOutput) {
    EXPECT_THROW(p->EndDoc(), EPrinter);
    EXPECT_THROW(p->NewPage(), EPrinter);
    p->BeginDoc();
    EXPECT_THROW(p->BeginDoc(), EPrinter);
    EXPECT_THROW(p->SetPrinterIndex(0), EPrinter);
    p->Canvas().FillRect(Rect(0, 0, 10, 10));
    p->Abort();
    EXPECT_FALSE(p->Printing());
    EXPECT_TRUE(p->Aborted());
    EXPECT_EQ(vt::PrinterLog().back(), "Abort");
    p->BeginDoc();
    EXPECT_FALSE(p->Aborted());
    p->EndDoc();
    // Outside a job the canvas logs nothing.
    const size_t n = vt::PrinterLog().size();
    p->Canvas().FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(vt::PrinterLog().size(), n);
}

TEST_F(Printers, PdfPrinterWritesOnePagePerPageAndKeepsTheOldFileOnAbort) {
    ASSERT_TRUE(p->SetPrinterByName(PdfPrinterName));
    EXPECT_EQ(p->DeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(p->DeviceCaps(PHYSICALOFFSETX), 0);
    EXPECT_EQ(p->PageWidth(), p->DeviceCaps(PHYSICALWIDTH));
    EXPECT_THROW(p->Handle(), EPrinter); // no file name yet
    EXPECT_THROW(p->BeginDoc(), EPrinter);
    const std::string dir = Root() + "/pdf";
    fs::create_directories(dir);
    const std::string file = dir + "/ausdruck.pdf";
    p->SetFileName(file);
    EXPECT_NE(p->Handle(), 0u);
    p->BeginDoc();
    for (int page = 1; page <= 3; ++page) {
        if (page > 1) p->NewPage();
        p->Canvas().TextOut(500, 500, "Seite " + std::to_string(page));
    }
    EXPECT_FALSE(fs::exists(file)); // only complete documents replace the file
    p->EndDoc();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(PdfPages(file), 3);
    p->BeginDoc();
    p->Canvas().TextOut(500, 500, "verworfen");
    p->Abort();
    EXPECT_EQ(PdfPages(file), 3);
    // No half-written file is left behind.
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path(), fs::path(file));
}

// Without a file of the program's, the print dialog proposes one after the job's title in
// the user's documents folder of the machine root, never in the home or current folder.
TEST_F(Printers, PrintDialogProposesAPdfFileAfterTheJobsTitleInTheDocumentsFolder) {
    ASSERT_TRUE(p->SetPrinterByName(PdfPrinterName));
    const std::string docs = Root() + "/documents/";
    std::string vorgeschlagen;
    std::string gewaehlt; // what the user types, empty: the proposal is taken
    vt::SetDialogResponder([&](TCommonDialog& d) {
        auto& dialog = dynamic_cast<TPrintDialog&>(d);
        vorgeschlagen = dialog.FileName();
        if (!gewaehlt.empty()) dialog.SetFileName(gewaehlt);
        return true;
    });
    const auto drucken = [&](const std::string& titel) {
        p->SetTitle(titel);
        TPrintDialog dialog(nullptr);
        EXPECT_TRUE(dialog.Execute()) << titel;
        p->BeginDoc();
        p->Canvas().TextOut(500, 500, titel);
        p->EndDoc();
    };
    // Each job had the last proposal unchanged, so each gets its own file.
    const struct {
        std::string titel;
        std::string datei; // UTF-8
    } faelle[] = {
        {"Bauteile - Liste", "Bauteile - Liste.pdf"},
        // Code page 1252 in the title, characters no file name may hold become blanks.
        {"Preis\xFC" "bersicht: 3/4 \"Kunde\"", "Preis\xC3\xBC" "bersicht  3 4  Kunde.pdf"},
        {"Stand 1.2.", "Stand 1.2.pdf"},
        {"<?>", "Druck.pdf"},
    };
    for (const auto& f : faelle) {
        drucken(f.titel);
        EXPECT_EQ(vorgeschlagen, docs + f.datei) << f.titel;
        EXPECT_EQ(p->FileName(), docs + f.datei);
        EXPECT_EQ(PdfPages(docs + f.datei), 1) << f.titel;
    }
    // A file the user chose is proposed again, as is one the program names.
    gewaehlt = Root() + "/Kunden Meier.pdf";
    drucken("Angebot");
    EXPECT_EQ(vorgeschlagen, docs + "Angebot.pdf");
    gewaehlt.clear();
    drucken("Lieferschein");
    EXPECT_EQ(vorgeschlagen, Root() + "/Kunden Meier.pdf");
    p->SetFileName(Root() + "/projekt.pdf");
    drucken("Berechnung");
    EXPECT_EQ(vorgeschlagen, Root() + "/projekt.pdf");
    EXPECT_EQ(PdfPages(Root() + "/projekt.pdf"), 1);
    EXPECT_FALSE(fs::exists(docs + "Lieferschein.pdf"));
    EXPECT_FALSE(fs::exists(docs + "Berechnung.pdf"));
}

// The PDF queue that a PDF driver of the print system sets up does not hide the PDF printer:
// the chosen file is written, nothing goes to the queue.
TEST_F(Printers, AQueueNamedLikeThePdfPrinterDoesNotHideIt) {
    vt::UseRecordingPrinters({{"PDF", 300, 0, 0}, {"HP LaserJet", 600, 0, 0}}, "PDF");
    EXPECT_EQ(p->Printers(), (std::vector<std::string>{"HP LaserJet", "PDF"}));
    // The queue was the system's default: the PDF printer stands in for it.
    EXPECT_EQ(p->DefaultPrinterName(), PdfPrinterName);
    ASSERT_TRUE(p->SetPrinterByName(PdfPrinterName));
    const std::string file = Root() + "/eigen.pdf";
    p->SetFileName(file);
    vt::ClearPrinterLog();
    p->BeginDoc();
    p->Canvas().TextOut(500, 500, "Seite 1");
    p->EndDoc();
    EXPECT_EQ(PdfPages(file), 1);
    EXPECT_TRUE(vt::PrinterLog().empty());
    fs::remove(file);
}

TEST_F(Printers, OutsideAJobTheOpenedPrinterMeasuresAsItPrints) {
    ASSERT_TRUE(p->SetPrinterByName("Tobit Fax"));
    rtf::Document doc;
    std::string text;
    for (int i = 0; i < 400; ++i) text += "Wort" + std::to_string(i) + " ";
    rtf::InsertText(doc.body, 0, text, rtf::CharFormat{});
    const TRect rect = Rect(0, 0, 1500, 600);
    p->Canvas().Font().SetSize(10);
    p->Handle();
    const int breite = p->Canvas().TextWidth("Schornstein");
    const TFormatRange vorher = FormatRange(p->Canvas(), doc, rect, 0, -1, true);
    EXPECT_TRUE(vt::PrinterLog().empty()); // measured and drawn nowhere
    p->BeginDoc();
    EXPECT_EQ(p->Canvas().TextWidth("Schornstein"), breite);
    const TFormatRange gedruckt = FormatRange(p->Canvas(), doc, rect, 0, -1, false);
    p->EndDoc();
    EXPECT_EQ(vorher.NextChar, gedruckt.NextChar);
    EXPECT_EQ(vorher.Bottom, gedruckt.Bottom);
    EXPECT_GT(gedruckt.NextChar, 0);
    // A printer of twice the resolution fits less into as many of its units.
    ASSERT_TRUE(p->SetPrinterByName("HP LaserJet"));
    p->Handle();
    EXPECT_LT(FormatRange(p->Canvas(), doc, rect, 0, -1, false).NextChar, gedruckt.NextChar);
}

TEST_F(Printers, WindowImageIsTheClientAreaAndPrintsFittedToThePage) {
    auto* form = new TForm(Application);
    form->SetBounds(0, 0, 200, 150);
    form->SetColor(clYellow);
    new TMainMenu(form);
    form->Show();
    TBitmap shot;
    GetControlImage(form, shot);
    EXPECT_EQ(shot.Width(), form->ClientWidth());
    EXPECT_EQ(shot.Height(), form->ClientHeight());
    EXPECT_EQ(shot.Pixel(0, 0), clYellow); // no menu bar in the picture
    p->SetPrinterByName("Tobit Fax");
    TBitmap wide;
    wide.SetSize(200, 100);
    PrintImageFitted(wide, "Bild");
    const auto& log = vt::PrinterLog();
    ASSERT_EQ(log.size(), 3u);
    // A4 at 300 dpi is 2480 wide; 15 mm are 177 dots, less the printer's offsets 25 and 30.
    // The width inside the margins, 2480 - 2 x 177 = 2126, decides.
    EXPECT_EQ(log[1], "StretchDraw 152,147 2278,1210 200x100");
    // A tall picture: the height inside the margins (3508 - 354 = 3154) decides, centred.
    TBitmap tall;
    tall.SetSize(100, 200);
    vt::ClearPrinterLog();
    PrintImageFitted(tall, "Bild");
    ASSERT_EQ(log.size(), 3u);
    // 1577 wide, (2126 - 1577) / 2 = 274 from the left margin.
    EXPECT_EQ(log[1], "StretchDraw 426,147 2003,3301 100x200");
}

// Qt's print support comes in with the print system's part, when printing first needs it,
// and only from beside the executable: neither the current folder nor the library path
// brings it in. Without the part the PDF printer is still there and the print dialog says
// what is missing.
TEST_F(Printers, ThePrintSystemIsLoadedOnFirstUseFromBesideTheProgramOnly) {
    const std::string eigenerOrdner = Root() + "/ohne-teil";
    fs::create_directories(eigenerOrdner);
    const std::string kopie = eigenerOrdner + "/vcl_test_helper";
    fs::copy_file(VCL_TEST_HELPER, kopie);
    const struct {
        const char* fall;
        std::string programm;
        std::vector<std::string> erwartet; // the lines of print.log; "*" ends the line's check
    } faelle[] = {
        {"beside the part", VCL_TEST_HELPER, {"not loaded", "PDF;", "loaded", "Probe"}},
        {"part in the current folder and on the library path", kopie,
         {"not loaded", "PDF;", "not loaded", "EPrinter: The printing support cannot be loaded: *"}},
    };
    for (const auto& f : faelle) {
        fs::remove(Root() + "/print.log");
        // Started from the program folder of the build, which holds the part, with that
        // folder on the library path.
        std::vector<std::string> umgebung;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("LD_LIBRARY_PATH=", 0) != 0) umgebung.emplace_back(*e);
        umgebung.push_back(std::string("LD_LIBRARY_PATH=") + MIVO_SUITE_DIR);
        std::vector<char*> env;
        for (auto& e : umgebung) env.push_back(e.data());
        env.push_back(nullptr);
        std::string programm = f.programm, modus = "print-first-use";
        char* argv[] = {programm.data(), modus.data(), nullptr};
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addchdir_np(&aktionen, MIVO_SUITE_DIR);
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argv, env.data()), 0) << f.fall;
        posix_spawn_file_actions_destroy(&aktionen);
        ASSERT_EQ(helper::Wait(pid), 0) << f.fall;
        std::ifstream log(Root() + "/print.log");
        std::vector<std::string> zeilen;
        for (std::string z; std::getline(log, z);) zeilen.push_back(z);
        ASSERT_EQ(zeilen.size(), f.erwartet.size()) << f.fall;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const std::string& e = f.erwartet[i];
            if (i == 1) {
                // The print system's own queues, if it has any, come before the PDF printer.
                EXPECT_TRUE(zeilen[i].size() >= e.size() && zeilen[i].compare(zeilen[i].size() - e.size(), e.size(), e) == 0)
                    << f.fall << ": " << zeilen[i];
            } else if (!e.empty() && e.back() == '*') {
                EXPECT_EQ(zeilen[i].substr(0, e.size() - 1), e.substr(0, e.size() - 1)) << f.fall;
                EXPECT_GT(zeilen[i].size(), e.size()) << f.fall << ": the reason is named";
            } else {
                EXPECT_EQ(zeilen[i], e) << f.fall;
            }
        }
    }
}
