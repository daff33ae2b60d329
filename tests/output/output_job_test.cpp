// The output job: geometry from the printer slot, units and tab stops, the choice and check
// of the printer, the print dialog, one job at a time, and handing the output over by target.
#include "tests/output/output_fixture.h"

#include "common/messages.h"
#include "common/program_state.h"
#include "platform/rtf/reader.h"
#include "platform/rtl/files.h"
#include "platform/win/inifile.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/dialogs.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

using OutputJob = OutputTest;

// A counting job works out the same page geometry as a printing one, so margins and line height
// can be checked in pixels without paper. Millimetres become pixels as mm / 25.4 * dpi, rounded:
// the 25 mm margin gives 295.3, so 295.
TEST_F(OutputJob, PagedGeometryComesFromTheSlotAndThePrinter) {
    // Starts at a value no page position has, so the 177 expected below can only come from
    // f_AusgabeBeginnen.
    int y = -1;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielZaehlen, y, "", 0, true));
    const TDruCtrl& d = DruCtrl;
    // A4 at 300 dpi: 25 mm left margin, 170 mm print width, 20 mm top, 15 mm first page.
    EXPECT_EQ(d.PunkteProZollY, 300);
    // 297 mm at 300 dpi are 3507.9 pixels, rounded up.
    EXPECT_EQ(d.PapierHoehePx, 3508);
    EXPECT_EQ(d.LinksX, 295);
    EXPECT_EQ(d.RechtsX, 295 + 2008);
    EXPECT_EQ(d.ObenY, 236);
    EXPECT_EQ(d.ErsteSeiteY, 177);
    EXPECT_EQ(y, 177);
    // 9 points and 1 point of leading; one line of 9 points stays above the 10 mm margin.
    EXPECT_EQ(d.ZeilenHoehe, 42);
    // The 10 mm margin is 118 pixels and one line of 9 points is 37.5, rounded to 38. Both come
    // off the paper height, so a line that starts at UntenY still ends above the margin.
    EXPECT_EQ(d.UntenY, 3508 - 118 - 38);
    EXPECT_EQ(d.FussZeilen, 2);
    // The footer keeps two lines of 42 pixels free, so body text has to stop 84 pixels above
    // UntenY.
    EXPECT_EQ(f_UntereGrenze(), d.UntenY - 2 * 42);
    EXPECT_EQ(d.SeitenAnzahl, 1);
    EXPECT_EQ(d.Canvas->Font().Name(), "Arial");
    EXPECT_EQ(d.Canvas->Font().Size(), 9);
    // Tab stops 1 to 5 of the reference line, scaled to the print width.
    EXPECT_DOUBLE_EQ(d.Tabs[0], 0);
    EXPECT_DOUBLE_EQ(d.Tabs[1], 50);
    EXPECT_DOUBLE_EQ(d.Tabs[5], 170);
    // The first argument chooses the unit: 2 counts in the resolution of the target, here 300 per
    // inch, and 1 in points, 72 per inch.
    EXPECT_EQ(f_MmZuPunkteX(2, 25.4), 300);
    EXPECT_EQ(f_MmZuPunkteX(1, 25.4), 72);
    EXPECT_DOUBLE_EQ(f_PunkteZuMmY(300, 2), 25.4);
    EXPECT_TRUE(P_AusgabeBeenden());
    EXPECT_EQ(Anzahl("BeginDoc"), 0); // the counting pass prints nothing
}

// A printer with physical offsets draws from the corner of its printable area, so the offsets are
// taken off the margins. At 600 dpi, 25 mm are 591 pixels less 50, and 20 mm are 472 less 60.
TEST_F(OutputJob, PhysicalOffsetsMoveTheMarginsAndAJobWithoutFooterUsesTheWholeArea) {
    UserCfg.Drucker[1].Typ.Text = Drucker600;
    // The job measures the printer that is currently selected, not the one named in the slot. This
    // call makes the slot's printer the current one; the fixture leaves the 300 dpi printer
    // selected.
    ASSERT_TRUE(f_DruckDialog());
    EXPECT_EQ(vcl::Printer()->PrinterName(), Drucker600);
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielZaehlen, y, "", 0, false));
    EXPECT_EQ(DruCtrl.LinksX, 591 - 50);
    EXPECT_EQ(DruCtrl.ObenY, 472 - 60);
    // With the last argument of f_AusgabeBeginnen false, no footer lines are reserved and the
    // limit is UntenY itself.
    EXPECT_EQ(f_UntereGrenze(), DruCtrl.UntenY);
    EXPECT_TRUE(P_AusgabeBeenden());
}

// Unpaged targets have no pages to measure, so positions stay at 0 and lengths count in points, 72
// per inch.
TEST_F(OutputJob, UnpagedTargetsCountInPointsAndWriteEachBlockOnce) {
    int y = 5;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielZwischenablage, y, "", 0, true));
    EXPECT_EQ(y, 0);
    EXPECT_EQ(DruCtrl.PunkteProZollX, 72);
    EXPECT_EQ(DruCtrl.ZeilenHoehe, 0);
    EXPECT_EQ(DruCtrl.LinksX, 0);
    EXPECT_EQ(f_MmZuPunkteX(2, 25.4), 72);
    EXPECT_EQ(f_ZeilenAnfangX(), 0);
    // An arbitrary value that lets the last check show that f_BlockDurchgang leaves the pass
    // counter alone for these targets.
    DruCtrl.Durchgang = 7;
    // Callers run each block in two passes. Refusing the first and accepting the second gets the
    // block written exactly once.
    EXPECT_FALSE(f_BlockDurchgang(1, y));
    EXPECT_TRUE(f_BlockDurchgang(2, y));
    EXPECT_EQ(DruCtrl.Durchgang, 7);
}

TEST_F(OutputJob, TabStopsOnlyClimbAndAreScaledToThePrintWidth) {
    int y = 0;
    UserCfg.Drucker[1].Druckbreite.Wert = 0.085; // half the reference width
    ASSERT_TRUE(f_AusgabeBeginnen(ZielZaehlen, y, "", 0, false));
    // Positions refer to a print width of 170 mm. At 85 mm each is halved, so 40 becomes 20 and
    // 100 becomes 50. The 30 after the 40 does not climb and is stored as 0, without stopping the
    // positions that follow.
    P_TabsSetzen({0, 40, 30, 100, 0, 120});
    EXPECT_DOUBLE_EQ(DruCtrl.Tabs[1], 20);
    EXPECT_DOUBLE_EQ(DruCtrl.Tabs[2], 0); // below its predecessor
    EXPECT_DOUBLE_EQ(DruCtrl.Tabs[3], 50);
    EXPECT_DOUBLE_EQ(DruCtrl.Tabs[4], 0);
    EXPECT_DOUBLE_EQ(DruCtrl.Tabs[5], 60);
    // More than 31 positions: the rest is ignored.
    std::vector<double> viele(40, 0);
    for (std::size_t i = 0; i < viele.size(); ++i)
        viele[i] = static_cast<double>(i);
    P_TabsSetzen(viele, 39);
    // The last position kept has index 30: 30 mm halved gives 15.
    EXPECT_DOUBLE_EQ(DruCtrl.Tabs[30], 15);
}

// Prozess.Art holds the one running operation, and 0 means none. A job can begin only when it is
// 0, and P_AusgabeBeenden ends nothing but an output job.
TEST_F(OutputJob, OnlyOneOperationRunsAndEndingDoesNotEndAnotherOne) {
    ASSERT_TRUE(f_ProzessStarten(6, 10, 0, false));
    int y = 0;
    EXPECT_FALSE(f_AusgabeBeginnen(ZielDatei, y, "", 0, false));
    // The caller still ends "its" job: the calculation keeps running.
    EXPECT_FALSE(P_AusgabeBeenden());
    EXPECT_EQ(Prozess.Art, 6);
    P_ProzessBeenden(false, true);
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDatei, y, "", 0, false));
    EXPECT_EQ(Prozess.Art, ZielDatei);
    EXPECT_EQ(f_AusgabeZiel(), ZielDatei);
    // A second output job is refused in the same way as one that meets a running calculation.
    EXPECT_FALSE(f_AusgabeBeginnen(ZielZaehlen, y, "", 0, false));
    P_AusgabeBeenden();
    EXPECT_EQ(Prozess.Art, 0);
    EXPECT_EQ(f_AusgabeZiel(), 0);
}

TEST_F(OutputJob, APrinterThatCannotBeOpenedPreparesAMessageAndStartsNothing) {
    MeldungenAktiv = true;
    MeldungsListe.Add("20312;;Der Drucker %% ist nicht bereit.");
    // No file chosen, and the folder for the proposed one cannot be made: a file stands in
    // the way of the projects folder.
    ASSERT_TRUE(rtl::ForceDirectories(root + "/Daten"));
    // With a plain file named like the projects folder, that folder cannot be created, so the PDF
    // printer gets no usable path. The name has to match Tst[531] below, which supplies the folder
    // name.
    ASSERT_TRUE(rtl::SafeWriteFile(root + "/Daten/Projekte", "x"));
    ASSERT_TRUE(win::TIniFile(iniFile).WriteString(IniAbschnitt, "CommonData", root + "/Daten"));
    Tst[531] = "Projekte";
    vcl::Printer()->SetPrinterByName(vcl::PdfPrinterName);
    int y = 0;
    EXPECT_FALSE(f_AusgabeBeginnen(ZielDrucker, y, "", 0, true));
    EXPECT_TRUE(MeldRec.Vorbereitet);
    // The printer's name replaces the %% of the message text.
    EXPECT_EQ(MeldRec.Text, "Der Drucker PDF ist nicht bereit.");
    // The failed start must release the operation again, otherwise every later job would be
    // refused.
    EXPECT_EQ(Prozess.Art, 0);
    EXPECT_FALSE(P_AusgabeBeenden());
}

// The PDF path comes from three sources in turn: a file chosen in the dialog, the path of the
// saved project, or the projects folder with the project's designation as the file name.
TEST_F(OutputJob, ThePdfPrinterWritesWhereTheProjectIsOrWouldBeSaved) {
    // The data folder as the setup places it, in the user's documents.
    const std::string projekte = root + "/documents/Mivo-Ofenix/Projekte";
    ASSERT_TRUE(rtl::ForceDirectories(root + "/documents/Mivo-Ofenix"));
    ASSERT_TRUE(win::TIniFile(iniFile).WriteString(IniAbschnitt, "CommonData", root + "/documents/Mivo-Ofenix"));
    Tst[531] = "Projekte";
    Tst[1429] = "Neues Projekt";
    // True only if the job both began and was handed over, so a failure at either end shows up in
    // the checks.
    const auto drucken = [] {
        int y = 0;
        if (!f_AusgabeBeginnen(ZielDrucker, y, "", 0, false)) return false;
        P_AusgabeZeile(y, "Test", false, false);
        return P_AusgabeBeenden();
    };
    vcl::Printer()->SetPrinterByName(vcl::PdfPrinterName); // no file chosen

    // A new project that has no name yet; then one with a designation.
    ProjektBez.Text = "Neues Projekt";
    EXPECT_TRUE(drucken());
    // Only the data folder was created above; the projects folder below it is made when the first
    // PDF is printed.
    EXPECT_TRUE(rtl::FileExists(projekte + "/Neues Projekt.pdf"));
    ProjektBez.Text = "Anlage Meier";
    EXPECT_TRUE(drucken());
    EXPECT_TRUE(rtl::FileExists(projekte + "/Anlage Meier.pdf"));
    ProjektBez.Text.clear();
    // An empty designation falls back to the name in Tst[1429].
    EXPECT_EQ(f_PdfDateiVorschlag(), projekte + "/Neues Projekt.pdf");
    // An umlaut of the designation (cp1252 inside) reaches the file system as the umlaut.
    ProjektBez.Text = "B\xE4" "ckerei M\xFC" "ller";
    EXPECT_TRUE(drucken());
    EXPECT_TRUE(rtl::FileExists(projekte + "/B\xE4" "ckerei M\xFC" "ller.pdf"));

    // A saved project prints beside its file.
    ASSERT_TRUE(rtl::ForceDirectories(root + "/Kunden"));
    // Once the project has a path, the designation no longer counts: Meier.ofp gives Meier.pdf in
    // the same folder.
    ProjektDateiPfad = root + "/Kunden/Meier.ofp";
    EXPECT_TRUE(drucken());
    EXPECT_TRUE(rtl::FileExists(root + "/Kunden/Meier.pdf"));

    // The print dialog proposes the project's file; a file chosen there stays for the project
    // and gives way to the proposal of the next project.
    UserCfg.Drucker[1].Typ.Text = vcl::PdfPrinterName;
    // 2 shows the print dialog; with 1, as the fixture sets it, f_DruckDialog runs without it.
    UserCfg.DispPrintDialog.Wert = 2;
    std::string vorgeschlagen;
    vcl::testing::SetDialogResponder([&](vcl::TCommonDialog& d) {
        auto& dialog = static_cast<vcl::TPrintDialog&>(d);
        // Read before the name is replaced, so this holds the proposal and not the choice.
        vorgeschlagen = dialog.FileName();
        if (ProjektDateiPfad == root + "/Kunden/Meier.ofp") dialog.SetFileName(root + "/Gewaehlt.pdf");
        return true;
    });
    ASSERT_TRUE(f_DruckDialog());
    EXPECT_EQ(vorgeschlagen, root + "/Kunden/Meier.pdf");
    EXPECT_TRUE(drucken());
    EXPECT_TRUE(rtl::FileExists(root + "/Gewaehlt.pdf"));
    // Clearing the path and changing the designation makes this another project, for which the
    // earlier choice of Gewaehlt.pdf must no longer apply.
    ProjektDateiPfad.clear();
    ProjektBez.Text = "Anlage Huber";
    ASSERT_TRUE(f_DruckDialog());
    EXPECT_EQ(vorgeschlagen, projekte + "/Anlage Huber.pdf");
    EXPECT_TRUE(drucken());
    EXPECT_TRUE(rtl::FileExists(projekte + "/Anlage Huber.pdf"));
}

// The same where the user's documents lie under a folder of their own naming: the PDF is
// written there, and no second folder with a garbled name appears beside it.
TEST_F(OutputJob, ThePdfOfANewProjectGoesIntoAFolderWithUmlauts) {
    const std::string daten = root + "/B\xFCro M\xFCller & S\xF6hne (2026)/Mivo-Ofenix"; // cp1252
    ASSERT_TRUE(rtl::ForceDirectories(daten));
    ASSERT_TRUE(win::TIniFile(iniFile).WriteString(IniAbschnitt, "CommonData", daten));
    Tst[531] = "Projekte";
    Tst[1429] = "Neues Projekt";
    vcl::Printer()->SetPrinterByName(vcl::PdfPrinterName);
    ProjektDateiPfad.clear();
    // The literal is split because a hex escape takes in every hex digit that follows, and the d
    // would otherwise become part of it.
    ProjektBez.Text = "Anlage S\xFC" "d";
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDrucker, y, "", 0, false));
    P_AusgabeZeile(y, "Test", false, false);
    EXPECT_TRUE(P_AusgabeBeenden());
    EXPECT_TRUE(rtl::FileExists(daten + "/Projekte/Anlage S\xFC" "d.pdf"));
    std::vector<std::string> ordner;
    // A folder made from wrongly converted bytes would differ only from the first umlaut on, so it
    // would also begin with B and add a second entry to the list.
    for (const auto& e : std::filesystem::directory_iterator(rtl::OsName(root)))
        if (e.path().filename().string().starts_with("B")) ordner.push_back(e.path().filename().string());
    EXPECT_EQ(ordner, std::vector<std::string>{"B\u00fcro M\u00fcller & S\u00f6hne (2026)"});
}

TEST_F(OutputJob, PrinterSlotCheckAndFaxQueries) {
    MeldungenAktiv = true;
    MeldungsListe.Add("40070;;Drucker fehlt.");
    std::string titel;
    // Records the title in place of showing the message, so an empty title proves that the check
    // stayed silent.
    CommonServices().MeldungZeigen = [&titel](const TMeldLayout&) {
        titel = MeldRec.Titel;
        return true;
    };
    UserCfg.Drucker[0].Typ.Text = "Gibt es nicht";
    UserCfg.Drucker[1].Typ.Text = "Gibt es nicht";
    UserCfg.xAktDrucker.Nr = 100;
    EXPECT_TRUE(f_DruckerPruefen(true)); // slot 0 is never tested
    UserCfg.xAktDrucker.Nr = 101;
    EXPECT_FALSE(f_DruckerPruefen(false));
    EXPECT_TRUE(titel.empty());
    EXPECT_FALSE(f_DruckerPruefen(true));
    EXPECT_EQ(titel, "Drucker Gibt es nicht");
    // Printer names match regardless of case.
    UserCfg.Drucker[1].Typ.Text = "rec 300";
    EXPECT_TRUE(f_DruckerPruefen(true));
    // A choice beyond the four slots is the default slot, not a fifth record.
    UserCfg.xAktDrucker.Nr = 107;
    EXPECT_EQ(f_DruckerSlot(), 0);
    // The hundreds do not count: 203 means slot 3. The fax checks below rely on this choice, since
    // they change the printer of slot 3.
    UserCfg.xAktDrucker.Nr = 203;
    EXPECT_EQ(f_DruckerSlot(), 3);

    struct Fall {
        const char* name;
        bool tobit;
        bool active;
    };
    // The last case shows that the word Tobit alone does not make a fax printer.
    for (const Fall& f : {Fall{"TOBIT FaxWare", true, false}, Fall{"ActiveFax", false, true},
                          Fall{"Fax", false, false}, Fall{"Tobit Drucker", false, false}}) {
        UserCfg.Drucker[3].Typ.Text = f.name;
        EXPECT_EQ(f_FaxDruckerTobit(), f.tobit) << f.name;
        EXPECT_EQ(f_FaxDruckerActive(), f.active) << f.name;
    }
}

// A confirmed dialog stores its settings in DruckDialogVorgaben, and later calls without the
// dialog apply them again.
TEST_F(OutputJob, PrintDialogChoosesTheSlotsPrinterAndRemembersItsSettings) {
    UserCfg.Drucker[1].Typ.Text = Drucker600;
    UserCfg.DispPrintDialog.Wert = 2;
    vcl::testing::SetDialogResponder([](vcl::TCommonDialog& d) {
        auto& p = dynamic_cast<vcl::TPrintDialog&>(d);
        EXPECT_EQ(p.MaxPage(), 999);
        p.SetCopies(3);
        p.SetPrintRange(vcl::prPageNums);
        p.SetFromPage(2);
        p.SetToPage(4);
        return true;
    });
    ASSERT_TRUE(f_DruckDialog());
    EXPECT_EQ(vcl::Printer()->PrinterName(), Drucker600);
    EXPECT_EQ(vcl::Printer()->Copies(), 3);
    EXPECT_TRUE(f_Seitenbereich());
    EXPECT_EQ(DruckDialogVorgaben.VonSeite, 2);
    EXPECT_EQ(DruckDialogVorgaben.BisSeite, 4);
    // Cancelled: false, and the remembered settings stay.
    vcl::testing::SetDialogResponder([](vcl::TCommonDialog& d) {
        dynamic_cast<vcl::TPrintDialog&>(d).SetCopies(9);
        return false;
    });
    EXPECT_FALSE(f_DruckDialog());
    // The 9 copies entered before cancelling are dropped; only a confirmed dialog is remembered.
    EXPECT_EQ(DruckDialogVorgaben.Kopien, 3);
    vcl::testing::SetDialogResponder(nullptr);
    // Without the dialog the remembered settings hold.
    UserCfg.DispPrintDialog.Wert = 1;
    ASSERT_TRUE(f_DruckDialog());
    EXPECT_EQ(vcl::Printer()->Copies(), 3);
    EXPECT_EQ(DruckDialogVorgaben.BisSeite, 4);
}

TEST_F(OutputJob, FileTargetWritesRichAndPlainTextBesideTheProject) {
    const std::string ordner = root + "/projekte";
    ASSERT_TRUE(rtl::ForceDirectories(ordner));
    ProjektDateiPfad = ordner + "/Anlage.ofp";
    // An older file of the same name has to be overwritten, not kept or appended to.
    ASSERT_TRUE(rtl::SafeWriteFile(ordner + "/Anlage.txt", "alt"));
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDatei, y, "", 0, false));
    P_AusgabeZeile(y,
                   "Schornstein [@F+]Au\xDF"
                   "enwand[@F-]",
                   false, false);
    P_DruckLeerzeile(y);
    P_AusgabeZeile(y, "Wert\t12,5", false, false);
    ASSERT_TRUE(P_AusgabeBeenden());

    // The plain text loses its markup, keeps cp1252 and the tab, and ends each line with CR LF,
    // the last one included. The blank line is written as a single space.
    EXPECT_EQ(Read(ordner + "/Anlage.txt"), "Schornstein Au\xDF"
                                            "enwand\r\n \r\nWert\t12,5\r\n");
    const std::optional<rtf::Document> doc = rtf::ReadRtf(Read(ordner + "/Anlage.rtf"));
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->body.size(), 3u);
    const auto& runs = std::get<rtf::Paragraph>(doc->body[0]).items;
    // The closing tag leaves a segment without text, which produces no run of its own.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Schornstein ");
    EXPECT_FALSE(runs[0].format.bold);
    // The reader returns UTF-8, so the single cp1252 byte DF comes back as the two bytes C3 9F.
    EXPECT_EQ(runs[1].text, "Au\xC3\x9F"
                            "enwand");
    EXPECT_TRUE(runs[1].format.bold);
    EXPECT_EQ(runs[1].format.fontName, "Arial");
    // RTF counts font sizes in half points: 9 points are 18.
    EXPECT_EQ(runs[1].format.halfPoints, 18);
    EXPECT_EQ(std::get<rtf::Paragraph>(doc->body[2]).format.tabs.size(), 5u);
}

TEST_F(OutputJob, FileTargetWithoutAProjectFolderReportsThatNothingWasSaved) {
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDatei, y, "", 0, false));
    P_AusgabeZeile(y, "Text", false, false);
    EXPECT_FALSE(P_AusgabeBeenden());
    ProjektDateiPfad = root + "/fehlt/Anlage.ofp";
    // Beginning again works only because the failed hand-over before it still ended its job.
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDatei, y, "", 0, false));
    P_AusgabeZeile(y, "Text", false, false);
    EXPECT_FALSE(P_AusgabeBeenden());
    EXPECT_FALSE(rtl::FileExists(root + "/fehlt/Anlage.rtf"));
}

TEST_F(OutputJob, ClipboardTargetCopiesTextAndRichTextWithoutTheTrailingEmptyLines) {
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielZwischenablage, y, "", 0, false));
    P_AusgabeZeile(y, "[@F+]Kopf", false, false);
    P_AusgabeZeile(y, "Zeile 2", false, false);
    // An empty line and one holding only a space both count as empty at the end of the text. The
    // clipboard text also ends without a line break, unlike the file.
    P_AusgabeZeile(y, "", false, false);
    P_AusgabeZeile(y, " ", false, false);
    ASSERT_TRUE(P_AusgabeBeenden());
    EXPECT_EQ(vcl::Clipboard()->AsText(), "Kopf\r\nZeile 2");
    const std::optional<rtf::Document> doc = rtf::ReadRtf(vcl::Clipboard()->AsRtf());
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->body.size(), 2u);
    EXPECT_TRUE(std::get<rtf::Paragraph>(doc->body[0]).items.at(0).format.bold);
}

// A text field that does nothing but keep the content loaded into it, so the test can read back
// what the job handed over.
class Editor : public TTextFeld {
  public:
    int Zeilenanzahl() const override { return 0; }
    std::string Zeile(int) const override { return {}; }
    std::string Inhalt() const override { return inhalt; }
    void InhaltLaden(std::string_view i) override { inhalt = i; }
    void Leeren() override { inhalt.clear(); }
    void ZeichensatzSetzen(int) override {}
    std::string inhalt;
};

TEST_F(OutputJob, EditorTargetHandsTheTextToTheTextEditorWindow) {
    std::vector<int> aktionen;
    ShellServices().AktionAktivieren = [&aktionen](int a) { aktionen.push_back(a); };
    int y = 0;
    // Without the window the text stays where it is.
    ASSERT_TRUE(f_AusgabeBeginnen(ZielEditor, y, "", 0, false));
    P_AusgabeZeile(y, "Ausgabe", false, false);
    EXPECT_FALSE(P_AusgabeBeenden());
    EXPECT_TRUE(aktionen.empty());

    Editor editor;
    // The service returns the address of a local object, so the job has to end within this test:
    // TearDown calls P_AusgabeBeenden before it resets the services.
    AusgabeDienste().AusgabeEditor = [&editor] { return &editor; };
    ASSERT_TRUE(f_AusgabeBeginnen(ZielEditor, y, "", 0, false));
    P_AusgabeZeile(y, "[@K+]Ausgabe", false, false);
    ASSERT_TRUE(P_AusgabeBeenden());
    // One activation in total: the first job, which found no editor window, must not add another.
    EXPECT_EQ(aktionen, std::vector<int>{122});
    // After a successful hand-over the text belongs to the editor and the output buffer is
    // emptied.
    EXPECT_TRUE(AusgabeRichEdit().Leer());
    const std::optional<rtf::Document> doc = rtf::ReadRtf(editor.inhalt);
    ASSERT_TRUE(doc.has_value());
    EXPECT_TRUE(std::get<rtf::Paragraph>(doc->body.at(0)).items.at(0).format.italic);
}

TEST_F(OutputJob, OptionQueriesReadTheUserConfiguration) {
    // For these options 1 means off and 2 means on. All four are off here, and switching on any
    // one, as DruObT shows next, can activate the main parts.
    UserCfg.DruDIN.Wert = UserCfg.DruVBR.Wert = UserCfg.DruRUB.Wert = UserCfg.DruObT.Wert = 1;
    EXPECT_FALSE(f_AusdruckHauptteileAktiv());
    UserCfg.DruObT.Wert = 2;
    EXPECT_TRUE(f_AusdruckHauptteileAktiv());
    // This kind of printout has no main parts, whatever the options say.
    UserCfg.AusdruckArt.Nr = 8;
    EXPECT_FALSE(f_AusdruckHauptteileAktiv());
    UserCfg.AusdruckArt.Nr = 1;
    UserCfg.DruBem.Wert = 2;
    // Spaces and line breaks alone do not count as a remark, even with the option on.
    EDaten->AdrE.Bemerkung.Text = "  \r\n ";
    EXPECT_FALSE(f_AusdruckBemerkungAktiv());
    EDaten->AdrE.Bemerkung.Text = "{\\rtf1\\ansi Bitte beachten.\\par}";
    EXPECT_TRUE(f_AusdruckBemerkungAktiv());
    EXPECT_FALSE(f_AnhangErsterAktiv());
    EXPECT_FALSE(f_AnhangWeitereAktiv());
    // A single appendix switched on, here index 9, is enough for the query about further
    // appendices.
    UserCfg.DruAnhang[9].Wert = 2;
    EXPECT_TRUE(f_AnhangWeitereAktiv());
}

} // namespace
} // namespace ofenix::testing
