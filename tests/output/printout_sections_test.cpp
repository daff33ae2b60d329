// Sections of the calculation printout written by their registered writers for real one-
// and two-boiler projects: on the rich-text file target (read back with the RTF reader), on
// the recording printer and on the PDF printer; the letterhead, the recipient and the
// project remark on page 1; single sections in the cases their writers tell apart.
#include "tests/output/calculated_fixture.h"

#include "calc/calc_state.h"
#include "calc/result_detail.h"
#include "calc/result_kinds.h"
#include "calc/script_lines.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/text_assembly.h"
#include "components/calculation_variants.h"
#include "components/component_state.h"
#include "components/heat_generator_predicates.h"
#include "components/input_page_rules.h"
#include "components/operating_modes.h"
#include "components/standard_options.h"
#include "model/calc_data.h"
#include "model/caption_texts.h"
#include "model/category_texts.h"
#include "model/common_data.h"
#include "model/component_descriptions.h"
#include "model/designations.h"
#include "model/remarks.h"
#include "model/set_vars.h"
#include "model/value_texts.h"
#include "output/printout/check_sections.h"
#include "output/printout/outlet_sections.h"
#include "output/printout/printout_composer.h"
#include "output/printout/printout_writers.h"
#include "output/printout/result_sections.h"
#include "output/printout/section_frame.h"
#include "output/printout/section_writers.h"
#include "output/printout/text_blocks.h"
#include "platform/rtf/reader.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/bitmap.h"
#include "tests/calc/network_layouts.h"
#include "tests/support/foreign_rtf_text.h"
#include "ui/data/selection_lists.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <functional>

namespace ofenix::testing {
namespace {

constexpr const char* TAB = "\t";

std::vector<std::string> Zerlegt(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t von = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", von)) {
        zeilen.push_back(text.substr(von, p - von));
        von = p + 2;
    }
    if (von < text.size()) zeilen.push_back(text.substr(von));
    return zeilen;
}

std::string Mess(const TRealWert& w) {
    return f_MesswertMitEinheit(w);
}

class Sections : public CalculatedTest {
  protected:
    void SetUp() override {
        CalculatedTest::SetUp();
        P_AusdruckSchreiberStandard();
        P_AusdruckZustandZuruecksetzen();
        P_AbschnittSchreiberInstallieren();
        P_TextblockSchreiberInstallieren();
        P_ErgebnisSchreiberInstallieren();
        P_NachweisSchreiberInstallieren();
        // The calculation block alone unless a test asks for more.
        UserCfg.DruVBR.Wert = UserCfg.DruRUB.Wert = UserCfg.DruObT.Wert = 1;
        UserCfg.ProDateiBezIdProBez.Wert = 1;
        Pfade();
    }
    void TearDown() override {
        P_AusdruckSchreiberStandard();
        P_AusdruckZustandZuruecksetzen();
        AutomatikLaeuft = false;
        CalculatedTest::TearDown();
    }

    // A new project forgets its file.
    void Pfade() {
        ProjektDateiPfad = root + "/Kessel.ofp";
        ProjektDatei.Text = "Kessel";
    }

    void ZweiKessel() {
        calctest::P_Kesselanlage(2);
        ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
        ASSERT_EQ(ErgebnisseGueltig, 1);
        Pfade();
    }

    void Erstellen(int ziel) {
        bool abgebrochen = true;
        ASSERT_TRUE(f_AusdruckErstellen(ziel, "", abgebrochen));
        ASSERT_FALSE(abgebrochen);
    }

    // The paragraphs of the rich-text file beside the project, in the program's code page.
    std::vector<rtf::Paragraph> RtfAbsaetze() {
        std::string inhalt;
        EXPECT_TRUE(rtl::ReadFileBytes(root + "/Kessel.rtf", inhalt));
        const std::optional<rtf::Document> doc = rtf::ReadRtf(inhalt);
        EXPECT_TRUE(doc.has_value());
        std::vector<rtf::Paragraph> absaetze;
        if (doc)
            for (const rtf::Block& b : doc->body)
                if (const auto* p = std::get_if<rtf::Paragraph>(&b)) absaetze.push_back(*p);
        return absaetze;
    }
    static std::string Text(const rtf::Paragraph& p) {
        std::string utf8;
        for (const rtf::Inline& in : p.items)
            utf8 += in.text;
        return rtl::FromUtf8(utf8);
    }
    std::vector<std::string> InDatei(int art) {
        UserCfg.AusdruckArt.Nr = art;
        Erstellen(ZielDatei);
        std::vector<std::string> zeilen;
        for (const rtf::Paragraph& p : RtfAbsaetze())
            zeilen.push_back(Text(p));
        return zeilen;
    }

    // What one writer appends to the output text of the file target.
    std::vector<std::string> Geschrieben(const std::function<void(int&)>& schreiber) {
        int y = 0;
        EXPECT_TRUE(f_AusgabeBeginnen(ZielDatei, y, "", 0, false));
        schreiber(y);
        const std::string text = AusgabeRichEdit().Klartext();
        P_AusgabeBeenden();
        return Zerlegt(text);
    }

    // The recording printer's log while one writer draws.
    void Gedruckt(const std::function<void(int&)>& schreiber) {
        int y = 0;
        ASSERT_TRUE(f_AusgabeBeginnen(ZielDrucker, y, "", 0, false));
        vcl::testing::ClearPrinterLog();
        schreiber(y);
        P_AusgabeBeenden();
    }

    static std::size_t Index(const std::vector<std::string>& zeilen, const std::string& anfang,
                             std::size_t ab = 0) {
        for (std::size_t i = ab; i < zeilen.size(); ++i)
            if (zeilen[i].rfind(anfang, 0) == 0) return i;
        return std::string::npos;
    }
    static bool Enthalten(const std::vector<std::string>& zeilen, const std::string& zeile) {
        return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
    }
    static bool Steht(const std::vector<std::string>& zeilen, const std::string& text) {
        return std::any_of(zeilen.begin(), zeilen.end(),
                           [&](const std::string& z) { return z.find(text) != std::string::npos; });
    }
    // Each line begins after the one before it.
    static void InReihenfolge(const std::vector<std::string>& zeilen,
                              const std::vector<std::string>& anfaenge) {
        std::size_t ab = 0;
        for (const std::string& a : anfaenge) {
            const std::size_t i = Index(zeilen, a, ab);
            ASSERT_NE(i, std::string::npos) << rtl::ToUtf8(a, 1252);
            ab = i + 1;
        }
    }

    // x of tab stop i of the job.
    static int TabX(int i) { return DruCtrl.LinksX + f_MmZuPunkteX(2, DruCtrl.Tabs[i]); }
    // Standard tab stop i: 50, 95, 120, 145, 170 mm on the reference line.
    static int StandardTabX(double referenzMm) {
        return DruCtrl.LinksX + f_MmZuPunkteX(2, referenzMm * DruCtrl.DruckbreiteMm / 170);
    }

    std::string Titel() const {
        return rtl::StringReplace(f_Eintrag(737), "%%", f_SonderModusText(), rtl::rfReplaceAll);
    }
    static std::string Werz1Titel() {
        return f_TextMehrzahl(f_WaermeerzeugerBezeichnung(EDaten->E2B.WerzES[1].Text, 2, ""));
    }
};

// ---- whole printouts ------------------------------------------------------------------------

TEST_F(Sections, TheOneBoilerProjectInTheRichTextFile) {
    const TWerzE& w = EDaten->WerzE[1];
    ASSERT_TRUE(f_RechneNachTeil1());
    const std::vector<std::string> z = InDatei(2);
    InReihenfolge(z, {Titel(), f_Eintrag(482) + TAB, f_Eintrag(1122) + " - " + f_Eintrag(618),
                      f_Eintrag(354) + TAB + f_SonderModusText(), f_Eintrag(2058),
                      f_Eintrag(850) + TAB + Mess(AktComData0.HGeo), Werz1Titel(),
                      f_Eintrag(1417) + TAB + Mess(w.QN[2]) + TAB + Mess(w.QN[1]),
                      f_WaermeerzeugerWort2(1) + TAB + f_AbgasstutzenText(1),
                      f_TextMehrzahl(f_AufstellraumBezeichnung(EDaten->E2B.WARaumES[1].Text, 2, "")),
                      f_Eintrag(668) + " - " + f_ZusatzTexte(0)});
    // The column heading of the two load stages, the flue-gas values in both columns.
    EXPECT_TRUE(Enthalten(z, TAB + f_TextEinzahl(f_WaermeerzeugerZusatzText(1)) + TAB + f_Eintrag(1992)));
    EXPECT_TRUE(Enthalten(z, f_Eintrag(61) + TAB + Mess(w.TW[2]) + TAB + Mess(w.TW[1])));
    // The operating mode stands above the main table, whose rows follow.
    const std::size_t betrieb = Index(z, f_Eintrag(390) + TAB);
    ASSERT_NE(betrieb, std::string::npos);
    EXPECT_EQ(z[betrieb], f_Eintrag(390) + TAB + f_AuswahlText(EDaten->KonzepE.Betriebsweise, {4030}) + ", " +
                              f_Eintrag(f_IstFeuchtBetrieb(-1) ? 729 : 2024));
    EXPECT_EQ(z[betrieb - 1], f_Eintrag(668) + " - " + f_ZusatzTexte(0));
    EXPECT_NE(Index(z, f_Eintrag(555) + TAB, betrieb), std::string::npos);
    // The detail table of the same kind has no operating-mode line.
    const std::vector<std::string> detail =
        Geschrieben([](int& y) { P_DruckErgebnisTabelle(y, 0, 1, true); });
    EXPECT_EQ(Index(detail, f_Eintrag(390)), std::string::npos);
    EXPECT_FALSE(detail.empty());
    // One appliance: no levels. The project file names the project.
    EXPECT_EQ(Index(z, f_Eintrag(216)), std::string::npos);
    EXPECT_TRUE(Enthalten(z, f_Eintrag(1616) + TAB + "Kessel"));
    // Section titles are bold in the rich text.
    for (const rtf::Paragraph& p : RtfAbsaetze())
        if (Text(p) == f_Eintrag(2058)) EXPECT_TRUE(p.items.front().format.bold);
    // The calculation posted no remark: no remark title.
    ASSERT_FALSE(f_BemerkungenVorhanden());
    EXPECT_EQ(Index(z, f_Eintrag(942)), std::string::npos);
}

TEST_F(Sections, TheTwoBoilerProjectInTheRichTextFile) {
    ZweiKessel();
    ASSERT_FALSE(f_RechneNachTeil1());
    UserCfg.ProDateiBezIdProBez.Wert = 2;
    const std::vector<std::string> z = InDatei(2);
    const TKonzepE& k = EDaten->KonzepE;
    InReihenfolge(z, {Titel(), f_Eintrag(1122) + " - " + f_Eintrag(1298), f_Eintrag(216) + TAB + k.xAnzE.Text,
                      "Ebene 1" + std::string(TAB) + f_AuswahlText(k.AnzWiE[1], {4020}), f_Eintrag(2058),
                      Werz1Titel(), f_Eintrag(1417) + TAB, f_VariantenName(0), f_Eintrag(390) + TAB,
                      f_Eintrag(492) + " - " + f_Eintrag(556) + " (" + f_Eintrag(1269) + ")"});
    // Both boilers share their record: one section titled with both numbers.
    EXPECT_EQ(EDaten->E2B.WerzES[1].Text, "12");
    EXPECT_EQ(std::count(z.begin(), z.end(), Werz1Titel()), 1);
    EXPECT_EQ(Index(z, f_Eintrag(354) + TAB), std::string::npos);

    // The main table of several appliances: the picture column at 48 mm, then one stop per
    // column from 50 mm on, 120/11 mm apart for two columns.
    const int n = ErgebnisSpaltenAnzahl;
    ASSERT_EQ(n, 2);
    const std::vector<rtf::Paragraph> absaetze = RtfAbsaetze();
    // The heading row of the overview numbers the appliances.
    const auto zeile = std::find_if(absaetze.begin(), absaetze.end(), [](const rtf::Paragraph& p) {
        return Text(p).find("\t\t1\t2") != std::string::npos;
    });
    ASSERT_NE(zeile, absaetze.end());
    const auto& tabs = zeile->format.tabs;
    ASSERT_EQ(tabs.size(), static_cast<std::size_t>(n + 2));
    const double twipsJeMm = 1440 / 25.4 * 170 / DruCtrl.DruckbreiteMm;
    EXPECT_NEAR(tabs[0].position, 48 * twipsJeMm, 25);
    EXPECT_NEAR(tabs[1].position, 50 * twipsJeMm, 25);
    EXPECT_NEAR(tabs[2].position - tabs[1].position, 120.0 / 11 * twipsJeMm, 25);
    // The project is named by its designation: no project name line.
    EXPECT_EQ(Index(z, f_Eintrag(1616)), std::string::npos);
}

// The number of levels reads as the list says it for that number, in the user's language,
// whatever text the project stored beside the number.
TEST_F(Sections, TheLevelCountIsTheListsTextForItsNumber) {
    struct Fall {
        int ebenen;
        const char* gespeichert;
        const char* gedruckt;
    } faelle[] = {
        {2, "2 levels", "2 Ebenen"}, // saved while the user worked in English
        {5, "1 Ebene", "5 Ebenen"},  // the number set alone, as an exchange file does
        {2, "", "2 Ebenen"},
    };
    for (const Fall& f : faelle) {
        calctest::TAnlage a;
        a.Ebenen = f.ebenen;
        calctest::P_Anlage(a);
        ASSERT_EQ(EDaten->KonzepE.xAnzE.Nr, f.ebenen);
        EDaten->KonzepE.xAnzE.Text = f.gespeichert;
        Pfade();
        const std::vector<std::string> z = InDatei(2);
        EXPECT_TRUE(Enthalten(z, f_Eintrag(216) + TAB + f.gedruckt)) << f.ebenen << " " << f.gespeichert;
    }
}

TEST_F(Sections, TheRichTextFileReadsInAWordProcessorAsTheTextFile) {
    // A word processor knows only the RTF file: its fonts' charsets must decode the umlauts,
    // degree and square signs to what the plain-text file holds.
    UserCfg.AusdruckArt.Nr = 2;
    for (bool zwei : {false, true}) {
        SCOPED_TRACE(zwei);
        if (zwei) ZweiKessel();
        Erstellen(ZielDatei);
        std::string rtf, txt;
        ASSERT_TRUE(rtl::ReadFileBytes(root + "/Kessel.rtf", rtf));
        ASSERT_TRUE(rtl::ReadFileBytes(root + "/Kessel.txt", txt));
        std::vector<std::string> erwartet = Zerlegt(rtl::ToUtf8(txt, 1252));
        std::vector<std::string> gelesen;
        const std::string fremd = mivo::testing::ForeignRtfText(rtf);
        for (std::size_t von = 0, p; (p = fremd.find('\n', von)) != std::string::npos; von = p + 1)
            gelesen.push_back(fremd.substr(von, p - von));
        for (auto* z : {&gelesen, &erwartet})
            while (!z->empty() && rtl::Trim(z->back()).empty()) z->pop_back();
        EXPECT_EQ(gelesen, erwartet);
        EXPECT_EQ(fremd.find("\xEF\xBF\xBD"), std::string::npos);
        EXPECT_NE(txt.find_first_of("\xE4\xF6\xFC\xC4\xD6\xDC\xDF\xB0\xB2"), std::string::npos) << txt;
        // A4 with the margins of the print settings; the text width holds the print width.
        const TDrucker& d = f_DruckerDaten();
        const auto twips = [](double m) { return std::to_string(rtf::CmToTwips(m * 100)); };
        EXPECT_NE(rtf.find("\\paperw11906\\paperh16838\\margl" + twips(d.LiRand.Wert) + "\\margr" +
                           twips(0.21 - d.LiRand.Wert - d.Druckbreite.Wert) + "\\margt" + twips(d.ObRand.Wert) +
                           "\\margb" + twips(d.UnRand.Wert)),
                  std::string::npos)
            << rtf.substr(0, 600);
    }
}

TEST_F(Sections, LibreOfficeReadsTheRichTextFileWithItsUmlauts) {
    std::string soffice;
    if (const char* pfad = std::getenv("PATH")) {
        std::stringstream ordner(pfad);
        for (std::string o; std::getline(ordner, o, ':') && soffice.empty();)
            if (rtl::FileExists(o + "/soffice")) soffice = o + "/soffice";
    }
    if (soffice.empty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed; the file is read by its own rules only";
    UserCfg.AusdruckArt.Nr = 2;
    Erstellen(ZielDatei);
    const std::string befehl = "'" + soffice + "' -env:UserInstallation=file://" + root +
                               "/lo --headless --convert-to 'txt:Text (encoded):UTF8' --outdir '" + root + "/lo' '" +
                               root + "/Kessel.rtf' > /dev/null 2>&1";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    std::string gelesen, txt;
    ASSERT_TRUE(rtl::ReadFileBytes(root + "/lo/Kessel.txt", gelesen));
    ASSERT_TRUE(rtl::ReadFileBytes(root + "/Kessel.txt", txt));
    EXPECT_EQ(gelesen.find("\xEF\xBF\xBD"), std::string::npos) << "a replacement character";
    // Every line with a letter beyond ASCII reads as the plain-text file has it.
    int umlaute = 0;
    for (const std::string& zeile : Zerlegt(txt)) {
        if (std::all_of(zeile.begin(), zeile.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            continue;
        ++umlaute;
        EXPECT_NE(gelesen.find(rtl::ToUtf8(zeile, 1252)), std::string::npos) << rtl::ToUtf8(zeile, 1252);
    }
    EXPECT_GT(umlaute, 5);
}

TEST_F(Sections, TheProjectsOnTheRecordingPrinter) {
    const TWerzE& w = EDaten->WerzE[1];
    UserCfg.AusdruckArt.Nr = 2;
    Erstellen(ZielDrucker);
    std::vector<std::string> texte;
    for (const TText& t : Texte())
        texte.push_back(t.text);
    InReihenfolge(texte, {f_Eintrag(1122) + " - " + f_Eintrag(618), f_Eintrag(2058), Werz1Titel(),
                          f_Eintrag(668) + " - " + f_ZusatzTexte(0)});
    // A value stands at the standard tab stop 1, the smallest output at tab stop 2.
    const auto nenn = Finde(Mess(w.QN[2]));
    const auto klein = Finde(Mess(w.QN[1]));
    ASSERT_TRUE(nenn && klein);
    EXPECT_EQ(nenn->x, StandardTabX(50));
    EXPECT_EQ(klein->x, StandardTabX(95));
    EXPECT_EQ(nenn->y, klein->y);
    EXPECT_EQ(Finde(f_Eintrag(1417))->x, DruCtrl.LinksX);
    EXPECT_EQ(Fusszeilen().size(), static_cast<std::size_t>(GedrucktSeiten()));

    // Two boilers: the kinds 2 to 4 of the several-appliance method print a rule in place of
    // a title, 7 mm short of the print width.
    ZweiKessel();
    Gedruckt([](int& y) { P_DruckErgebnisTabelle(y, 2, 0, true); });
    const std::string ende = std::to_string(DruCtrl.LinksX + f_MmZuPunkteX(2, DruCtrl.DruckbreiteMm - 7));
    EXPECT_TRUE(std::any_of(Log().begin(), Log().end(), [&](const std::string& s) {
        return s.rfind("LineTo ", 0) == 0 && s.find(" " + ende + ",") != std::string::npos;
    }));
    Gedruckt([](int& y) { P_DruckErgebnisTabelle(y, 0, 0, true); });
    EXPECT_TRUE(Finde(f_VariantenName(0)));
}

TEST_F(Sections, TheFullPrintoutOnThePdfPrinter) {
    UserCfg.Drucker[1].PictoInErgebnis.Wert = 2;
    UserCfg.AusdruckArt.Nr = 3;
    UserCfg.DruObT.Wert = 2;
    const int seiten = PdfAusdrucken(root + "/Kessel.pdf");
    // The calculation block and the block of the outlet above the roof, each from a page of
    // its own; the counting pass counted what the printer printed.
    EXPECT_GE(seiten, 2);
    EXPECT_EQ(seiten, DruCtrl.SeitenAnzahl);
}

// ---- letterhead, recipient and remarks on the first page --------------------------------------

TEST_F(Sections, LetterheadLogoAndRecipientOnTheFirstPage) {
    // The 600 dpi printer has physical offsets: the logo is placed from the paper's edge.
    for (TDrucker& d : UserCfg.Drucker)
        d.Typ.Text = Drucker600;
    TDrucker& d = UserCfg.Drucker[1];
    vcl::TBitmap logo;
    logo.SetSize(60, 30);
    logo.SaveToFile(root + "/logo.bmp");
    ASSERT_TRUE(rtl::SafeWriteFile(root + "/kopf.rtf", "{\\rtf1\\ansi Ofenbau Muster GmbH\\par}"));
    d.DruLogo.Wert = d.DruFirKo.Wert = d.PictoGenerell.Wert = 2;
    d.LogoPfad.Text = root + "/logo.bmp";
    d.FirKoPfad.Text = root + "/kopf.rtf";
    d.LogoX.Wert = 0.02;
    d.LogoY.Wert = 0.01;
    d.LogoB.Wert = 0.03;
    d.LogoH.Wert = 0.015;
    d.LiRandAdr.Wert = 0.02;
    d.AdrTelX.Wert = 0.1;
    d.AdrTelDrucken.Wert = 2;
    TAdresse& a = EDaten->AdrE.SubAdresse[1];
    a.Item[1].Text = "Ofenbau Kunde";
    a.Item[2].Text = " ";
    a.Item[4].Text = "Hauptstrasse 1";
    a.Item[11].Text = " 0761 1234 ";
    UserCfg.AusdruckEmpfaenger.Nr = 1;
    UserCfg.AusdruckArt.Nr = 0;
    ASSERT_TRUE(f_DruckDialog());
    ASSERT_EQ(vcl::Printer()->PrinterName(), Drucker600);

    const struct {
        int seite; // 1 from the left edge, 2 from the right
        int vordergrund;
    } faelle[] = {{1, 2}, {2, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.seite);
        d.LogoLiReRand.Nr = f.seite;
        d.LogoImVordergrund.Wert = f.vordergrund;
        vcl::testing::ClearPrinterLog();
        Erstellen(ZielDrucker);
        const TDruCtrl& c = DruCtrl;
        const double papierMm = f_PunkteZuMmX(c.PapierBreitePx, 2);
        ASSERT_NEAR(papierMm, 210, 0.1);
        const double linksMm = f.seite == 1 ? 20 : papierMm - 20 - 30;
        const std::string bild = "Draw " + std::to_string(f_MmZuPunkteX(2, linksMm) - c.VersatzX) + "," +
                                 std::to_string(f_MmZuPunkteY(2, 10) - c.VersatzY) + " ";
        const auto logoOp = std::find_if(Log().begin(), Log().end(),
                                         [&](const std::string& s) { return s.rfind(bild, 0) == 0; });
        ASSERT_NE(logoOp, Log().end());
        const int hoehe = f_MmZuPunkteY(2, 15);
        EXPECT_NE(logoOp->find(" " + std::to_string(2 * hoehe) + "x" + std::to_string(hoehe)),
                  std::string::npos);
        const auto kopfOp = std::find_if(Log().begin(), Log().end(), [](const std::string& s) {
            return s.rfind("RichText ", 0) == 0 && s.find("Ofenbau Muster GmbH") != std::string::npos;
        });
        ASSERT_NE(kopfOp, Log().end());
        // The one printed last stands in front.
        EXPECT_EQ(kopfOp < logoOp, f.vordergrund == 2);
        // The recipient in the address window at its left margin, the contact column at the
        // address's phone position; the title below the address window.
        const auto empfaenger = Finde("Ofenbau Kunde");
        ASSERT_TRUE(empfaenger);
        EXPECT_EQ(empfaenger->y, c.AdresseY);
        EXPECT_EQ(empfaenger->x, StandardTabX(20));
        EXPECT_EQ(Finde("Hauptstrasse 1")->y, c.AdresseY + c.ZeilenHoehe);
        const auto telefon = Finde("0761 1234");
        ASSERT_TRUE(telefon);
        EXPECT_EQ(telefon->y, c.AdresseY);
        EXPECT_EQ(telefon->x, StandardTabX(120));
        EXPECT_EQ(Finde(f_AdressFeldText(11, 1))->x, StandardTabX(100));
        const auto titel = Finde(Titel());
        ASSERT_TRUE(titel);
        EXPECT_GE(titel->y, c.Oben1Y);
        EXPECT_LT(titel->y, c.Oben1Y + f_MmZuPunkteY(2, 8));
    }

    // A recipient beyond the four project addresses prints none.
    UserCfg.AusdruckEmpfaenger.Nr = 7;
    vcl::testing::ClearPrinterLog();
    Erstellen(ZielDrucker);
    EXPECT_FALSE(Finde("Ofenbau Kunde"));
    EXPECT_TRUE(Finde(Titel()));

    // Without letterhead and without its space the address window is not reserved.
    d.DruFirKo.Wert = d.DruSpaceFirKo.Wert = 1;
    Gedruckt([](int& y) {
        P_DruckBriefkopf(y);
        EXPECT_EQ(y, DruCtrl.ErsteSeiteY);
    });
    d.DruSpaceFirKo.Wert = 2;
    Gedruckt([](int& y) {
        P_DruckBriefkopf(y);
        EXPECT_EQ(y, DruCtrl.AdresseY);
    });
}

// A recipient's name longer than the print width breaks at blanks into lines of its own in
// the address window, each ending before the paper's edge, or before the contact column when
// the contacts are printed beside it; no word is lost.
TEST_F(Sections, ALongRecipientLineBreaksAtBlanksInsideItsRoom) {
    TDrucker& d = UserCfg.Drucker[1];
    d.LiRandAdr.Wert = 0.02;
    d.AdrTelX.Wert = 0.1;
    TAdresse& a = EDaten->AdrE.SubAdresse[1];
    const std::string name = "Wohnungsbaugenossenschaft Gr\xFCnwald eingetragene Genossenschaft mit "
                             "beschr\xE4nkter Haftpflicht und Sitz in der Gemeinde Seeheim am Bodensee";
    a.Item[1].Text = name;
    a.Item[4].Text = "Hauptstrasse 1";
    a.Item[11].Text = "0761 1234";
    for (const bool kontakte : {false, true}) {
        SCOPED_TRACE(kontakte);
        d.AdrTelDrucken.Wert = kontakte ? 2 : 1;
        std::vector<TText> zeilen;
        int rechts = 0;
        Gedruckt([&](int& y) {
            P_DruckEmpfaengerAdresse(y, 1);
            const TDruCtrl& c = DruCtrl;
            // The contact column stands at the address's phone position, 100 reference mm.
            rechts = kontakte ? StandardTabX(100) : c.RechtsX;
            P_StandardSchriftSetzen(true);
            for (const TText& t : Texte())
                if (name.find(t.text) != std::string::npos) {
                    zeilen.push_back(t);
                    EXPECT_LE(t.x + c.Canvas->TextWidth(t.text), rechts) << t.text;
                }
        });
        ASSERT_GE(zeilen.size(), 2u);
        std::string zusammen;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            zusammen += (i ? " " : "") + zeilen[i].text;
            EXPECT_EQ(zeilen[i].x, zeilen[0].x);
            if (i) EXPECT_EQ(zeilen[i].y, zeilen[i - 1].y + DruCtrl.ZeilenHoehe);
        }
        EXPECT_EQ(zusammen, name);
        // The street follows the name's last line.
        const auto strasse = Finde("Hauptstrasse 1");
        ASSERT_TRUE(strasse);
        EXPECT_EQ(strasse->y, zeilen.back().y + DruCtrl.ZeilenHoehe);
    }
}

TEST_F(Sections, TheProjectRemarkOnPageOneOrAfterTheTitleWithItsReference) {
    EDaten->AdrE.Bemerkung.Text = "{\\rtf1\\ansi Bitte Revisionsoeffnung beachten.\\par}";
    UserCfg.DruBem.Wert = 2;
    UserCfg.DruBemSeite1.Wert = 2;
    UserCfg.AusdruckArt.Nr = 0;
    Erstellen(ZielDrucker);
    // The remark ends page 1, below the title: its footer follows at once, the title starts
    // page 2 again and the concept follows it there.
    int seite = 1;
    int bemerkungSeite = 0, konzeptSeite = 0, fussSeite = 0;
    std::vector<int> titelSeiten;
    for (const std::string& s : Log()) {
        if (s.rfind("NewPage", 0) == 0) ++seite;
        if (s.find("Bitte Revisionsoeffnung beachten.") != std::string::npos) bemerkungSeite = seite;
        if (s.find("\"" + Titel() + "\"") != std::string::npos) titelSeiten.push_back(seite);
        if (s.find("\"" + f_Eintrag(1122)) != std::string::npos && konzeptSeite == 0) konzeptSeite = seite;
        if (s.find("\"Seite 1 von") != std::string::npos) fussSeite = seite;
    }
    EXPECT_EQ(bemerkungSeite, 1);
    EXPECT_EQ(fussSeite, 1);
    EXPECT_EQ(titelSeiten, (std::vector<int>{1, 2}));
    EXPECT_EQ(konzeptSeite, 2);
    EXPECT_TRUE(BemerkungenGedruckt);

    // After the title instead, with a line on page 1 that names the remark's page as the
    // counting run found it.
    UserCfg.DruBemSeite1.Wert = 1;
    UserCfg.DruBemVerweisSeite1.Wert = 2;
    // One point above the largest size there is: the line keeps the largest.
    UserCfg.Drucker[1].SchriftGrad.Wert = 18;
    UserCfg.DispPrintSeiten.Wert = 1;
    vcl::testing::ClearPrinterLog();
    P_AusdruckStarten();
    seite = 1;
    bemerkungSeite = 0;
    std::string verweis;
    int verweisSeite = 0;
    const std::string vorsatz = rtl::StringReplace(f_Eintrag(416), "%%", "", rtl::rfReplaceAll);
    for (const std::string& s : Log()) {
        if (s.rfind("NewPage", 0) == 0) ++seite;
        if (s.find("Bitte Revisionsoeffnung beachten.") != std::string::npos) bemerkungSeite = seite;
        if (s.rfind("TextOut", 0) == 0 && s.find("\"" + vorsatz) != std::string::npos) {
            verweis = s;
            verweisSeite = seite;
        }
    }
    ASSERT_GT(bemerkungSeite, 0);
    EXPECT_EQ(verweisSeite, 1);
    EXPECT_NE(verweis.find("\"" + vorsatz + std::to_string(bemerkungSeite) + "\""), std::string::npos)
        << verweis;
    EXPECT_NE(verweis.find(" 18pt"), std::string::npos) << verweis;
}

TEST_F(Sections, TheRemarksOfTheCalculation) {
    // Without a smallest-output stage the calculation says that it calculated nominal load
    // only.
    calctest::Ankreuzen(EDaten->WerzE[1].QNminAngegeben, false);
    P_ErgebnisVerwerfen();
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    ASSERT_TRUE(f_BemerkungenVorhanden());
    std::vector<std::string> z = InDatei(2);
    const std::size_t titel = Index(z, f_Eintrag(942));
    ASSERT_NE(titel, std::string::npos);
    const std::string bemerkungen = P_BemerkungenAlleText(true, 0);
    EXPECT_NE(bemerkungen.find(f_MeldungsText(92306).substr(0, 20)), std::string::npos);
    // Its message ends in a slot that no value fills: printed without the marker.
    std::string gedruckt = Zerlegt(bemerkungen).front();
    ASSERT_EQ(gedruckt.substr(gedruckt.size() - 2), "%%");
    gedruckt.resize(gedruckt.size() - 2);
    EXPECT_EQ(z[titel + 1].rfind(gedruckt, 0), 0u);
    EXPECT_FALSE(Steht(z, "%%"));
    EXPECT_GT(titel, Index(z, f_Eintrag(668)));

    // The remark on the existing state is left out while those results are not printed.
    const std::string vorhanden = f_MeldungsText(92360).substr(0, 25);
    P_ErgebnisBemerkung(92360, {0}, {""}, false);
    for (const int auchVorhanden : {1, 2}) {
        UserCfg.DruErgAuchVorhS.Wert = auchVorhanden;
        z = InDatei(2);
        EXPECT_EQ(Steht(z, vorhanden), auchVorhanden == 2) << auchVorhanden;
    }
    // Nothing left to show: no title standing alone.
    P_BemerkungenLoeschen();
    P_ErgebnisBemerkung(92360, {0}, {""}, false);
    UserCfg.DruErgAuchVorhS.Wert = 1;
    EXPECT_TRUE(Geschrieben([](int& y) { P_DruckBemerkungen(y); }).empty());
}

// ---- address blocks and templates -----------------------------------------------------------

TEST_F(Sections, FurtherAddressBlocksOncePerPrintout) {
    TAdrE& adr = EDaten->AdrE;
    adr.SubAdresse[2].Item[1].Text = "Bauherr Meier";
    adr.SubAdresse[2].Item[15].Text = "meier@example.org";
    adr.SubAdresse[3].Item[1].Text = "  ";
    adr.SubAdresse[4].Item[4].Text = "Firmenweg 2";
    UserCfg.DruBV.Wert = 1;
    UserCfg.DruBSM.Wert = 2; // switched on, but every line blank
    UserCfg.DruFirma.Wert = 2;
    EXPECT_FALSE(f_AdressblockDrucken(2));
    EXPECT_FALSE(f_AdressblockDrucken(3));
    EXPECT_TRUE(f_AdressblockDrucken(4));
    EXPECT_FALSE(f_AdressblockDrucken(5));
    // The Varo edition prints block 2 without its switch.
    CommonServices().IstVaroVersion = [] { return true; };
    EXPECT_TRUE(f_AdressblockDrucken(2));

    const std::vector<std::string> z = Geschrieben([](int& y) {
        P_DruckAdressbloecke(y);
        P_DruckAdressbloecke(y);
    });
    EXPECT_EQ(z, (std::vector<std::string>{f_AdressArtText(1), "Bauherr Meier",
                                           std::string(TAB) + TAB + f_AdressFeldText(15, 1) + TAB +
                                               "meier@example.org",
                                           f_Eintrag(259), "Firmenweg 2", " "}));
    EXPECT_TRUE(AdressenGedruckt);
}

TEST_F(Sections, TextTemplatesInTheUsersLanguage) {
    for (const char* name : {"ofe_tgut_DEU.txt", "ofe_tgut_ENG.txt", "ofe_tfeu_DEU.txt"})
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false));
    UserCfg.DruHinweisGut.Wert = 2;
    AktComData1.GutachterModus.Wert = 2;
    UserCfg.DruHinweisFeu.Wert = 2;
    BDaten->ErgFlagTaupunkt = 1;
    std::vector<std::string> z = Geschrieben([](int& y) { P_DruckTextvorlagen(y); });
    ASSERT_GE(z.size(), 4u);
    EXPECT_EQ(z[0], f_Eintrag(907));
    EXPECT_EQ(z[1], " ");
    EXPECT_NE(z[2].find("Gutachtermodus"), std::string::npos);
    EXPECT_TRUE(Steht(z, "Die Ergebnisse f\xFCr die Abgasanlage gelten"));
    // Terms resolved, the standard option filled in.
    const std::size_t feucht = Index(z, f_Eintrag(944));
    ASSERT_NE(feucht, std::string::npos);
    EXPECT_EQ(
        z[feucht + 2].rfind("Nach " + f_SonderModusText() +
                                " ist die Temperaturbedingung f\xFCr trockenen Betrieb nicht erf\xFCllt: an den "
                                "Innenfl\xE4" "chen der Abgasanlage",
                            0),
        0u)
        << z[feucht + 2];

    // English: the English file where there is one, else the German one.
    UserCfg.Sprache.Nr = 2;
    z = Geschrieben([](int& y) { P_DruckTextvorlagen(y); });
    EXPECT_NE(Index(z, "This calculation was made in expert mode."), std::string::npos);
    EXPECT_NE(Index(z, "Nach "), std::string::npos);
}

// ---- single sections ------------------------------------------------------------------------

// A project made in German keeps the German wording of its outlet fitting in its record; the
// printout names the fitting from the list in the user's language, as the pages do (only the
// list is switched here, the captions stay German).
TEST_F(Sections, TheOutletFittingIsNamedInTheUsersLanguage) {
    TWidE& w = EDaten->KonzepE.MuendWid;
    w.Art.Nr = 90;
    w.Art.Text = "Offene M\xFCndung ohne Aufsatz";
    UserCfg.Sprache.Nr = 2;
    ASSERT_TRUE(f_KatalogLaden());
    const std::vector<std::string> z = Geschrieben([](int& y) { P_DruckMuendung(y); });
    UserCfg.Sprache.Nr = 1;
    ASSERT_TRUE(f_KatalogLaden());
    EXPECT_TRUE(Steht(z, "Open outlet without fitting"));
    EXPECT_FALSE(Steht(z, "Offene"));
}

TEST_F(Sections, HeatGeneratorSectionByKindOfAppliance) {
    TWerzE& w = EDaten->WerzE[1];
    const auto zeilen = [this] { return Geschrieben([](int& y) { P_DruckWaermeerzeuger(1, y, true); }); };

    // An open fireplace: nominal values in one column, its opening by the open sides.
    const TWerzE gas = w;
    w.Kategorie.Nr = 80;
    const struct {
        int seiten;
        bool oeffnung, boden, tiefe;
    } kamine[] = {{1, true, false, false}, {2, false, true, true}, {4, false, true, true}};
    for (const auto& k : kamine) {
        SCOPED_TRACE(k.seiten);
        w.OKSeiten.Nr = k.seiten;
        const std::vector<std::string> z = zeilen();
        EXPECT_EQ(Index(z, f_Eintrag(1550) + TAB) != std::string::npos, k.oeffnung);
        EXPECT_EQ(Index(z, f_Eintrag(1546) + TAB) != std::string::npos, k.boden);
        EXPECT_EQ(Index(z, f_Eintrag(1552) + TAB) != std::string::npos, k.tiefe);
        EXPECT_TRUE(Enthalten(z, f_Eintrag(61) + TAB + Mess(w.TW[2])));
        EXPECT_EQ(Index(z, f_Eintrag(1417)), std::string::npos);
    }

    // Category 100: no column heading, no output lines; the flue-gas lines stay.
    w = gas;
    w.Kategorie.Nr = 100;
    std::vector<std::string> z = zeilen();
    EXPECT_EQ(Index(z, f_Eintrag(1417)), std::string::npos);
    EXPECT_EQ(Index(z, f_Eintrag(739)), std::string::npos);
    EXPECT_EQ(Index(z, TAB), std::string::npos);
    EXPECT_TRUE(Enthalten(z, f_Eintrag(49) + TAB + Mess(w.mW[2]) + TAB + Mess(w.mW[1])));

    // The automat enters no heat input: "n/a" in both columns.
    w = gas;
    AutomatikLaeuft = true;
    z = zeilen();
    AutomatikLaeuft = false;
    EXPECT_TRUE(Enthalten(z, f_Eintrag(739) + TAB + f_Eintrag(1060) + TAB + f_Eintrag(1060)));

    // Without a smallest-output stage every stage table has one column.
    calctest::Ankreuzen(w.QNminAngegeben, false);
    ASSERT_FALSE(f_WerzMitKleinsterLeistung(1));
    z = zeilen();
    EXPECT_TRUE(Enthalten(z, TAB + f_TextEinzahl(f_WaermeerzeugerZusatzText(1))));
    EXPECT_TRUE(Enthalten(z, f_Eintrag(1417) + TAB + Mess(w.QN[2])));
    w = gas;

    // A transition fitting with an angle, where the connecting piece differs from the outlet.
    EXPECT_EQ(Index(zeilen(), f_Eintrag(230)), std::string::npos);
    TBWerz& b = BDaten->Block[0].Werz[1];
    b.AVerb = b.AAustritt * 2;
    w.QSAuto.Wert = 1;
    calctest::Waehlen(w.UeWid.Art, {8634}, 1);
    P_SetzeR(w.UeWid.Win, 17, 1, 45, 0);
    EXPECT_TRUE(
        Enthalten(zeilen(), f_Eintrag(230) + TAB + f_AuswahlText(w.UeWid.Art, {8634}) + Mess(w.UeWid.Win)));
    w.QSAuto.Wert = 2;
    EXPECT_EQ(Index(zeilen(), f_Eintrag(230)), std::string::npos);

    // A back-flow preventer built into a fan appliance is one line.
    w = gas;
    w.Kategorie.Nr = 10;
    w.MitGeblaese.Wert = 2;
    ASSERT_TRUE(f_WerzMechanischerZugE(1));
    TRSS& r = EDaten->RSSE[1];
    r.Vorh.Wert = 2;
    r.ImWErz.Wert = 2;
    r.Hersteller.Text = "Klappenbau";
    z = zeilen();
    EXPECT_TRUE(Enthalten(z, f_Eintrag(1764) + TAB + f_Eintrag(984)));
    EXPECT_EQ(Index(z, f_Eintrag(929)), std::string::npos);
    r.ImWErz.Wert = 1;
    calctest::Waehlen(r.AlterZetaDP, {}, 3);
    z = zeilen();
    EXPECT_TRUE(Enthalten(z, f_Eintrag(1764)));
    EXPECT_TRUE(Enthalten(z, f_Eintrag(929) + ", " + f_Eintrag(2042) + TAB + "Klappenbau"));
    EXPECT_TRUE(Enthalten(z, f_Eintrag(2298) + TAB + f_Eintrag(599)));
}

TEST_F(Sections, TheTransitionFittingOfAnyApplianceOfTheRecord) {
    ZweiKessel();
    TWerzE& w = EDaten->WerzE[1];
    w.QSAuto.Wert = 1;
    calctest::Waehlen(w.UeWid.Art, {8634}, 50);
    const auto uebergang = [this] {
        return Index(Geschrieben([](int& y) { P_DruckWaermeerzeuger(1, y, true); }), f_Eintrag(230) + TAB);
    };
    EXPECT_EQ(uebergang(), std::string::npos);
    // Appliance 2 shares record 1; its connecting piece is wider than its outlet.
    TBWerz& b = BDaten->Block[0].Werz[2];
    b.AVerb = b.AAustritt * 2;
    EXPECT_NE(uebergang(), std::string::npos);
}

// The appliance's page shows the draught requirement and, while the results are current,
// the pressure at the flue spigot; the printout lists both among the appliance's values.
TEST_F(Sections, HeatGeneratorSectionShowsDraughtAndSpigotPressureAsThePage) {
    TWerzE& w = EDaten->WerzE[1];
    ASSERT_FALSE(f_WerzMechanischerZugE(1));
    ASSERT_TRUE(f_EinzelWerzOhneUeberdruck());
    ASSERT_TRUE(f_WerzMitKleinsterLeistung(1));
    const auto zeilen = [this] { return Geschrieben([](int& y) { P_DruckWaermeerzeuger(1, y, true); }); };
    const auto pa = [](double wert) { return f_AnzeigeWertMitEinheit(14, 1, wert); };
    const std::string zugbedarf = f_Text1287Oder1463(1, 0);

    // A gas boiler without a fan: both rows, both load stages.
    std::vector<std::string> z = zeilen();
    EXPECT_TRUE(Enthalten(z, zugbedarf + TAB + Mess(w.PWX[2]) + TAB + Mess(w.PWX[1])));
    const std::string stutzen = f_Eintrag(1981) + TAB + pa(f_ErgebnisWertB(0, true)) + TAB +
                                pa(f_ErgebnisWertB(1, true));
    EXPECT_TRUE(Enthalten(z, stutzen)) << rtl::ToUtf8(stutzen, 1252);
    EXPECT_FALSE(f_Undefiniert(f_ErgebnisWertB(0, true)));

    // A sign left behind by a typed pressure does not make it a fan's delivery pressure.
    w.PWXFak.Nr = -1;
    EXPECT_NE(Index(zeilen(), zugbedarf + TAB), std::string::npos);
    w.PWXFak.Nr = 1;

    // Results of the variant with the secondary-air device carry its note.
    const std::int32_t auswahl = ErgebnisAuswahl.Nr;
    ErgebnisAuswahl.Nr = 1001;
    z = zeilen();
    ErgebnisAuswahl.Nr = auswahl;
    EXPECT_TRUE(Enthalten(z, f_Eintrag(1981) + " (" + f_Eintrag(1342) + ")" + TAB + pa(f_ErgebnisWertB(2, true)) +
                                 TAB + pa(f_ErgebnisWertB(3, true))));

    // Results no longer current show no pressure, as on the page.
    ErgebnisseGueltig = 0;
    z = zeilen();
    ErgebnisseGueltig = 1;
    EXPECT_EQ(Index(z, f_Eintrag(1981)), std::string::npos);
    EXPECT_NE(Index(z, zugbedarf + TAB), std::string::npos);
}

TEST_F(Sections, ConceptExchangerWakAndRoomSections) {
    // A concept without accessories prints no accessory line; with two, the second follows
    // under an empty caption.
    std::vector<std::string> z = Geschrieben([](int& y) { P_DruckKonzept(y); });
    EXPECT_EQ(Index(z, f_Eintrag(2372)), std::string::npos);
    EDaten->KonzepE.Verlaengerung.Wert = 2;
    EDaten->KonzepE.DueseVorh.Wert = 2;
    z = Geschrieben([](int& y) { P_DruckKonzept(y); });
    const std::size_t zubehoer = Index(z, f_Eintrag(2372) + TAB);
    ASSERT_NE(zubehoer, std::string::npos);
    EXPECT_EQ(z[zubehoer], f_Eintrag(2372) + TAB + f_Eintrag(2133));
    if (f_DueseVorhanden()) EXPECT_EQ(z[zubehoer + 1], TAB + f_Eintrag(589));
    EDaten->KonzepE.Verlaengerung.Wert = 1;
    EDaten->KonzepE.DueseVorh.Wert = 1;

    // The compact concept: mode and course on one line, each appliance described.
    z = Geschrieben([](int& y) { P_DruckKonzeptKurz(y); });
    EXPECT_TRUE(Enthalten(z, f_Eintrag(33) + TAB + f_ModusText916() + ", " +
                                 f_ErsterKlein(f_AuswahlText(EDaten->KonzepE.LageVerlauf, {4050}))));
    EXPECT_NE(Index(z, f_TextEinzahl(f_WaermeerzeugerBezeichnung(EDaten->E2B.WerzES[1].Text, 1, "")) + TAB),
              std::string::npos);
    // The air routing follows the supply after a comma: its German noun keeps its capital,
    // the English words go to lower case within the line.
    TKonzepE& k = EDaten->KonzepE;
    const TAuswahl fuehrung = k.Luftfuehrung;
    k.Luftfuehrung.Nr = 11;
    k.Luftfuehrung.Status = 0;
    const auto luftZeile = [this] {
        const std::vector<std::string> zeilen = Geschrieben([](int& y) { P_DruckKonzeptKurz(y); });
        const std::size_t i = Index(zeilen, f_Eintrag(1254) + TAB);
        if (i == std::string::npos) return std::string();
        // What follows the last comma: the routing.
        const std::size_t komma = zeilen[i].rfind(", ");
        return komma == std::string::npos ? zeilen[i] : zeilen[i].substr(komma + 2);
    };
    std::string zeile = luftZeile();
    EXPECT_EQ(zeile, "Luft aus dem Aufstellraum");
    UserCfg.Sprache.Nr = 2;
    ASSERT_TRUE(f_KatalogLaden());
    zeile = luftZeile();
    UserCfg.Sprache.Nr = 1;
    ASSERT_TRUE(f_KatalogLaden());
    EXPECT_EQ(zeile, "air from the installation room");
    k.Luftfuehrung = fuehrung;

    // The heat exchanger that compensates its pressure loss ends with that message once.
    TWT& t = EDaten->WTE[1];
    t.Vorh.Wert = 2;
    t.Hersteller.Nr = 88;
    t.Hersteller.Text = "eigener Name";
    t.ZugBedarfKompensieren.Wert = 2;
    z = Geschrieben([](int& y) { P_DruckWaermetauscher(1, y, true); });
    EXPECT_TRUE(Enthalten(z, f_Eintrag(929) + ", " + f_Eintrag(2042) + TAB + "Kovabeton / RM-Beton "));
    const std::string meldung = f_MeldungsText(40336);
    EXPECT_EQ(std::count(z.begin(), z.end(), meldung), 1);
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(z[z.size() - 2], meldung);
    t.ZugBedarfKompensieren.Wert = 1;
    z = Geschrieben([](int& y) { P_DruckWaermetauscher(1, y, true); });
    EXPECT_EQ(Index(z, meldung), std::string::npos);
    EXPECT_EQ(z[z.size() - 2].rfind(f_Eintrag(2298) + TAB, 0), 0u);

    // The WAK: its two coefficients.
    TWAKE& a = EDaten->WAKE[1];
    P_SetzeR(a.Zeta[1], 0, 1, 1.5, 0);
    P_SetzeR(a.Zeta[2], 0, 1, 0.5, 0);
    z = Geschrieben([](int& y) { P_DruckWak(1, y, true); });
    EXPECT_TRUE(Enthalten(z, f_Eintrag(2293) + TAB + Mess(a.Zeta[1])));
    EXPECT_TRUE(Enthalten(z, f_Eintrag(2294) + TAB + Mess(a.Zeta[2])));

    // An installation room without a usage unit prints three lines.
    TLvbE& l = EDaten->LvbE[1];
    z = Geschrieben([](int& y) { P_DruckAufstellraum(1, y, false); });
    EXPECT_EQ(z, (std::vector<std::string>{f_Eintrag(1040) + TAB + f_AuswahlText(l.LvbKategorie, {11010}),
                                           f_Eintrag(2345) + TAB + f_RaumLuftText(1),
                                           f_Eintrag(69) + TAB + f_RaumLuftText2(1), " "}));
    l.NutzEinhAngegeben.Wert = 2;
    calctest::Waehlen(l.Nutzungseinheit, {11020}, 3);
    l.Nutzer.Text = " Meier ";
    z = Geschrieben([](int& y) { P_DruckAufstellraum(1, y, false); });
    EXPECT_TRUE(Enthalten(z, f_Eintrag(1490) + TAB + f_AuswahlText(l.Nutzungseinheit, {11020})));
    EXPECT_TRUE(Enthalten(z, f_Eintrag(1489) + TAB + "Meier"));
    EXPECT_EQ(Index(z, f_Eintrag(1680) + TAB), 5u);
}

TEST_F(Sections, PressureConditionsPerLoadStage) {
    // Three boilers: two stay connected when the third is not.
    calctest::P_Kesselanlage(3);
    Pfade();
    // Nothing without result kind 12.
    EXPECT_TRUE(Geschrieben([](int& y) { P_DruckDruckbedingungen(y, true); }).empty());
    EDaten->WerzE[1].PW[2].Wert = -20;
    EDaten->KonzepE.Luftfuehrung.Nr = 21;
    AktComData1.GutachterMaxBetriebsdruckAuswahl.Nr = 0;
    ASSERT_TRUE(f_ErgebnisArt12VerfuegbarB());
    const auto zeilen = [this](bool art) {
        return Geschrieben([art](int& y) { P_DruckDruckbedingungen(y, art); });
    };
    std::vector<std::string> z = zeilen(true);
    // The nominal output first, then the smallest output.
    InReihenfolge(z, {f_Eintrag(377), f_MeldungsText(40832), f_Eintrag(163), f_Eintrag(166)});
    std::string titel, wert, bemerkung;
    f_ErgebnisDruckZeile(2, 2, true, titel, wert, bemerkung);
    const std::size_t klein = Index(z, f_Eintrag(166));
    EXPECT_TRUE(Enthalten(z, titel + TAB + wert + TAB + bemerkung));
    EXPECT_GT(Index(z, titel + TAB), Index(z, f_Eintrag(163)));
    EXPECT_NE(Index(z, titel + TAB, klein), std::string::npos);
    EXPECT_EQ(Index(zeilen(false), f_MeldungsText(40830)), 1u);

    // An appliance not connected shows its caption only; without a smallest-output stage
    // there is one stage.
    EDaten->WerzIstAngeschlossen[3].Wert = 1;
    ASSERT_TRUE(f_ErgebnisArt12VerfuegbarB());
    f_ErgebnisDruckZeile(1, 3, true, titel, wert, bemerkung);
    calctest::Ankreuzen(EDaten->WerzE[1].QNminAngegeben, false);
    z = zeilen(true);
    EXPECT_TRUE(Enthalten(z, titel));
    EXPECT_EQ(Index(z, titel + TAB), std::string::npos);
    EXPECT_EQ(Index(z, f_Eintrag(166)), std::string::npos);
}

TEST_F(Sections, OutletBuildUpAndSurfaceTemperature) {
    TObTE& o = EDaten->ObTE;
    o.AKE.VonDINE.Wert = 1;
    o.AKE.MArt.Nr = 1;
    calctest::Waehlen(o.AKE.Schicht[1].Mat, {8512}, 100);
    P_SetzeR(o.AKE.Schicht[1].Dicke, 1, 3, 0.005, 0);
    for (int i = 2; i <= 6; ++i)
        o.AKE.Schicht[i].Mat.Nr = -1;
    o.DaemmE.Vorhanden.Wert = 1;
    o.WandE.MArt.Nr = 2;
    calctest::Waehlen(o.WandE.Mantel.Bez, {8511}, 105);
    P_SetzeR(o.WandE.Mantel.Dicke, 1, 3, 0.12, 0);
    // Values in their base unit, kelvin.
    P_SetzeR(o.Te, 12, 2, 1273, 0);
    P_SetzeR(o.TObf, 12, 2, 344.3, 0);
    std::vector<std::string> z = Geschrieben([](int& y) { P_DruckObtAufbau(y); });
    // The flue's layers without the empty one, no insulation, the wall's casing.
    InReihenfolge(z, {f_Eintrag(33), f_Eintrag(645) + TAB + f_Eintrag(1277),
                      TAB + f_AuswahlText(o.AKE.Schicht[1].Mat, {8512}) + TAB + Mess(o.AKE.Schicht[1].Dicke),
                      f_AuswahlText(o.WandE.InnenAussen, {16605}), f_Eintrag(2208) + TAB,
                      f_Eintrag(515) + TAB + Mess(o.WandE.Mantel.Dicke), f_Eintrag(2174) + TAB});
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& s) { return s.rfind(TAB, 0) == 0; }),
              1);
    EXPECT_EQ(Index(z, f_Eintrag(463)), std::string::npos);
    // A flue-gas temperature of 1000 degrees C is a soot fire's.
    EXPECT_TRUE(Enthalten(z, f_Eintrag(1499) + TAB + Mess(o.TObf) + " (" + f_Eintrag(1773) + ")"));
    P_SetzeR(o.Te, 12, 2, 1272, 0);
    z = Geschrieben([](int& y) { P_DruckObtAufbau(y); });
    EXPECT_TRUE(Enthalten(z, f_Eintrag(1499) + TAB + Mess(o.TObf)));
}

// On paper the surface-temperature line keeps its caption on one line, with the value beside
// it: the caption is longer than the standard caption column and broke after "brennbaren".
TEST_F(Sections, TheSurfaceTemperatureCaptionStaysOnOneLine) {
    TObTE& o = EDaten->ObTE;
    o.AKE.VonDINE.Wert = 2;
    o.DaemmE.Vorhanden.Wert = 1;
    o.WandE.MArt.Nr = 0;
    P_SetzeR(o.Te, 12, 2, 473, 0);
    P_SetzeR(o.TObf, 12, 2, 344.3, 0);
    Gedruckt([](int& y) { P_DruckObtAufbau(y); });
    const auto titel = Finde(f_Eintrag(1499));
    const auto wert = Finde(Mess(o.TObf));
    ASSERT_TRUE(titel) << "the caption is drawn whole";
    ASSERT_TRUE(wert);
    EXPECT_EQ(titel->y, wert->y);
    EXPECT_EQ(titel->x, DruCtrl.LinksX);
    EXPECT_GT(wert->x, StandardTabX(50));
    // The blocks after it find the standard tab stops.
    EXPECT_EQ(TabX(1), StandardTabX(50));
}

TEST_F(Sections, TheSootFireHeadingNamesTheStandardAndNoUnexplainedSection) {
    const std::vector<std::string> z = Geschrieben([](int& y) { P_DruckRubTitel(y, false); });
    ASSERT_FALSE(z.empty());
    EXPECT_TRUE(Steht(z, "EN 13084-7"));
    // "Abschnitt 106" named a section the user had nowhere to look up.
    EXPECT_FALSE(Steht(z, "106"));
    EXPECT_FALSE(Steht(z, "%%"));
}

TEST_F(Sections, SootFireResultWithItsPictogram) {
    TRuBE& r = EDaten->RuBE;
    r.SHersteller.Text = "Stahlbau";
    calctest::Waehlen(r.LayerE[1].Mat, {8514}, 420);
    P_SetzeR(r.LayerE[1].Dicke, 1, 3, 0.001, 0);
    for (int i = 2; i <= 6; ++i)
        r.LayerE[i].Mat.Nr = -1;
    std::vector<std::string> z = Geschrieben([](int& y) { P_DruckRubErgebnis(y); });
    InReihenfolge(
        z, {f_Eintrag(929) + TAB + "Stahlbau", f_Eintrag(645) + TAB + f_Eintrag(1277) + TAB + f_Eintrag(517),
            TAB + f_AuswahlText(r.LayerE[1].Mat, {8514}) + TAB + Mess(r.LayerE[1].Dicke), f_Eintrag(676)});
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& s) { return s.rfind(TAB, 0) == 0; }),
              1);

    // The result pictogram ("ErgOK" is 19 pixels, drawn 7 mm high) only with a result.
    UserCfg.Drucker[1].PictoGenerell.Wert = 2;
    const auto piktogramme = [] {
        return std::count_if(Log().begin(), Log().end(), [](const std::string& s) {
            return s.rfind("Draw ", 0) == 0 && s.find(" 76x76") != std::string::npos;
        });
    };
    for (const int ergebnis : {0, 1, -1}) {
        SCOPED_TRACE(ergebnis);
        RubErgebnis[1] = ergebnis;
        Gedruckt([](int& y) { P_DruckRubErgebnis(y); });
        EXPECT_EQ(piktogramme(), ergebnis == 0 ? 0 : 1);
    }
    RubErgebnis[1] = 0;
}

// The input values of the soot-fire check and of the outlet above the roof: each heat-transfer
// label stays on its one line and ends clear of its value at the text column (2 mm at least).
TEST_F(Sections, TheHeatTransferLabelsOfTheInputValuesStandClearOfTheirValues) {
    P_SetzeR(EDaten->RuBE.alfiE, 25, 1, 17, 0);
    P_SetzeR(EDaten->RuBE.alfaE, 25, 1, 23, 0);
    P_SetzeR(EDaten->ObTE.alfi, 25, 1, 17, 0);
    P_SetzeR(EDaten->ObTE.alfa, 25, 1, 23, 0);
    const struct {
        const char* name;
        void (*schreiber)(int&);
    } bloecke[] = {{"soot fire", P_DruckRubKennwerte}, {"outlet", P_DruckObtKennwerte}};
    for (const auto& b : bloecke) {
        SCOPED_TRACE(b.name);
        Gedruckt([&](int& y) {
            b.schreiber(y);
            const TDruCtrl& c = DruCtrl;
            P_StandardSchriftSetzen(false);
            for (const int eintrag : {2189, 2188}) {
                SCOPED_TRACE(eintrag);
                const std::optional<TText> titel = Finde(f_Eintrag(eintrag));
                ASSERT_TRUE(titel.has_value());
                const std::vector<TText> texte = Texte();
                const auto wert = std::find_if(texte.begin(), texte.end(), [&](const TText& t) {
                    return t.y == titel->y && t.x > titel->x;
                });
                ASSERT_NE(wert, texte.end());
                EXPECT_EQ(wert->x, TabX(1));
                EXPECT_LE(titel->x + c.Canvas->TextWidth(titel->text) + f_MmZuPunkteX(2, 2), wert->x)
                    << titel->text;
            }
        });
    }
}

TEST(ResultTabSets, StepOfTheColumnsOfSeveralAppliances) {
    const struct {
        int n;
        double schritt;
    } faelle[] = {{2, 120.0 / 11}, {10, 120.0 / 11}, {11, 10}, {20, 120.0 / 21}};
    DruCtrl.DruckbreiteMm = 170;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        P_TabsErgebnisMehrfach(0, f.n);
        EXPECT_DOUBLE_EQ(DruCtrl.Tabs[1], 48);
        EXPECT_DOUBLE_EQ(DruCtrl.Tabs[2], 50);
        EXPECT_NEAR(DruCtrl.Tabs[f.n + 2] - DruCtrl.Tabs[f.n + 1], f.schritt, 1e-9);
        EXPECT_DOUBLE_EQ(DruCtrl.Tabs[f.n + 3], 0);
    }
    // The tab list ends at stop 30: 28 columns fit.
    P_TabsErgebnisMehrfach(0, 40);
    EXPECT_NEAR(DruCtrl.Tabs[30], 50 + 28 * 120.0 / 41, 1e-9);
    P_TabsErgebnisMehrfach(3, 5);
    EXPECT_DOUBLE_EQ(DruCtrl.Tabs[5], 146);
    EXPECT_DOUBLE_EQ(DruCtrl.Tabs[7], 0);
    P_TabsErgebnisEinzel();
    EXPECT_DOUBLE_EQ(DruCtrl.Tabs[8], 165);
    DruCtrl = TDruCtrl{};
}

} // namespace
} // namespace ofenix::testing

