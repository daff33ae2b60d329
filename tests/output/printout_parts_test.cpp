// The calculation printout with every writer registered as at start, for a calculated one-
// and two-boiler project: each print scope on the recording printer and on the PDF printer
// (every page of them checked for overprinted text), the schematic drawing in its area, and
// the writers of the flue sections, the outlet, the accessories, the breeches piece, the
// combustion-air proof and the printer test page in the cases they tell apart.
#include "tests/output/calculated_fixture.h"
#include "tests/calc/network_layouts.h"

#include "output/engine/result_tables.h"

#include "model/calc_data.h"
#include "calc/calc_state.h"
#include "model/category_texts.h"
#include "model/component_descriptions.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "model/value_texts.h"
#include "components/calculation_variants.h"
#include "components/combustion_air.h"
#include "components/component_state.h"
#include "components/cross_sections.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "model/room_air_texts.h"
#include "model/common_data.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "output/details/room_air_tables.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/graphic_services.h"
#include "output/graphic/schematic.h"
#include "output/printout/schematic_print.h"
#include "output/printout/accessory_sections.h"
#include "output/printout/air_proof_sections.h"
#include "output/printout/breeches_section.h"
#include "output/printout/check_sections.h"
#include "output/printout/flue_sections.h"
#include "output/printout/outlet_sections.h"
#include "output/printout/printer_test_page.h"
#include "output/printout/printout_composer.h"
#include "output/printout/printout_writers.h"
#include "output/printout/section_frame.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/design.h"
#include "ui/pages/outlet_questions.h"

#include <algorithm>
#include <array>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace ofenix::testing {
namespace {

constexpr const char* TAB = "\t";

class Teile : public CalculatedTest {
  protected:
    void SetUp() override {
        CalculatedTest::SetUp();
        P_AusdruckSchreiberStandard();
        P_AusdruckZustandZuruecksetzen();
        P_AusdruckSchreiberInstallieren();
        UserCfg.DruVBR.Wert = UserCfg.DruRUB.Wert = UserCfg.DruObT.Wert = 1;
        ProjektDateiPfad = root + "/Kessel.ofp";
        ProjektDatei.Text = "Kessel";
    }
    void TearDown() override {
        P_AusdruckSchreiberStandard();
        P_AusdruckZustandZuruecksetzen();
        P_GrafikDiensteStandard();
        GrafikDruckModus = 0;
        InteraktiverModus = false;
        CalculatedTest::TearDown();
    }

    void ZweiKessel() {
        calctest::P_Kesselanlage(2);
        ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
        ASSERT_EQ(ErgebnisseGueltig, 1);
        // A new project forgets its file.
        ProjektDateiPfad = root + "/Kessel.ofp";
        ProjektDatei.Text = "Kessel";
    }

    // The graphics window as the program has it, drawn for the project.
    void GrafikFenster() {
        // The window sizes its drawing area only in a program that runs with windows.
        InteraktiverModus = true;
        P_DesignSetzen();
        P_GrafikDiensteInstallieren();
        auto* f = new TGrafForm(vcl::Application);
        f->SetBounds(0, 0, 700, 700);
        P_GrafikNeuZeichnen();
    }

    void Erstellen(int ziel) {
        bool abgebrochen = true;
        ASSERT_TRUE(f_AusdruckErstellen(ziel, "", abgebrochen));
        ASSERT_FALSE(abgebrochen);
    }

    // The lines one writer appends to the text of the file target.
    static std::vector<std::string> Geschrieben(const std::function<void(int&)>& schreiber) {
        int y = 0;
        EXPECT_TRUE(f_AusgabeBeginnen(ZielDatei, y, "", 0, false));
        schreiber(y);
        const std::string text = AusgabeRichEdit().Klartext();
        P_AusgabeBeenden();
        std::vector<std::string> zeilen;
        std::size_t von = 0;
        for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", von)) {
            zeilen.push_back(text.substr(von, p - von));
            von = p + 2;
        }
        return zeilen;
    }
    // The recording printer's log while one writer draws; y after it.
    static int Gedruckt(const std::function<void(int&)>& schreiber) {
        int y = 0;
        EXPECT_TRUE(f_AusgabeBeginnen(ZielDrucker, y, "", 0, false));
        vcl::testing::ClearPrinterLog();
        const int start = y;
        schreiber(y);
        const int weg = y - start;
        P_AusgabeBeenden();
        return weg;
    }
    static std::vector<std::string> GedruckteTexte() {
        std::vector<std::string> out;
        for (const TText& t : Texte())
            out.push_back(t.text);
        return out;
    }
    static bool Enthalten(const std::vector<std::string>& zeilen, const std::string& zeile) {
        return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
    }
    static bool Steht(const std::vector<std::string>& zeilen, const std::string& text) {
        return std::any_of(zeilen.begin(), zeilen.end(),
                           [&](const std::string& z) { return z.find(text) != std::string::npos; });
    }
    static std::string Mess(const TRealWert& w) { return f_MesswertMitEinheit(w); }
    // Pictures drawn: "Draw x,y WxH".
    static std::vector<std::array<int, 4>> Bilder() {
        static const std::regex bild(R"(^Draw (-?\d+),(-?\d+) (\d+)x(\d+).*$)");
        std::vector<std::array<int, 4>> out;
        for (const std::string& s : Log()) {
            std::smatch m;
            if (std::regex_match(s, m, bild))
                out.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])});
        }
        return out;
    }
};

// ---- the whole printout ----------------------------------------------------------------------

TEST_F(Teile, EveryScopeOfBothProjectsPrintsItsSectionsWithTheirValues) {
    UserCfg.DruGrafik.Wert = 2;
    for (int kessel : {1, 2}) {
        if (kessel == 2) ZweiKessel();
        const TEDaten& d = *EDaten;
        const int schornstein = f_AKIndexScho(1);
        const TAKGeoE& g = d.AKGeoE[f_GeometrieSatz(schornstein)];
        const std::string querschnitt = f_AbschnittQuerschnittText(2, f_AbgasQuerschnittNr(schornstein), schornstein);
        for (int art : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::to_string(kessel) + " boilers, scope " + std::to_string(art));
            UserCfg.AusdruckArt.Nr = art;
            vcl::testing::ClearPrinterLog();
            Erstellen(ZielDrucker);
            const std::vector<std::string> t = GedruckteTexte();
            // The outlet and the schematic in every scope.
            EXPECT_TRUE(Enthalten(t, f_Eintrag(1371)));
            EXPECT_TRUE(Enthalten(t, d.KonzepE.MuendWid.Art.Text));
            EXPECT_TRUE(Enthalten(t, f_Eintrag(1803)));
            // The project sections from scope 2: cross-section, wall, heights, course, junction.
            const bool details = art >= 2;
            EXPECT_EQ(Enthalten(t, f_Eintrag(1664)), details);
            EXPECT_EQ(Enthalten(t, f_Eintrag(865)) && Enthalten(t, Mess(g.L)), details) << Mess(g.L);
            EXPECT_EQ(Enthalten(t, f_Eintrag(1672)), details);
            EXPECT_EQ(Steht(t, " - " + f_Eintrag(2135) + " ("), details);
            EXPECT_EQ(Enthalten(t, f_Eintrag(2253)), details);
            if (details) EXPECT_TRUE(Enthalten(t, querschnitt));
            // The pressure conditions in scope 3, where the calculation has them.
            EXPECT_EQ(Enthalten(t, f_Eintrag(377)), art == 3 && f_ErgebnisArt12VerfuegbarB());
        }
    }
}

// A chimney with an annular gap heads its flue's block with the flue's name; a name the
// language keeps in lower case for use inside sentences starts with a capital there.
TEST_F(Teile, TheFlueNameHeadingItsBlockStartsWithACapital) {
    const int schornstein = f_AKIndexScho(1);
    // Its elements carry an air space, as a shaft with a liner has.
    for (const char c : P_SManSatzElemente(schornstein)) EDaten->xLRVorhB[f_ZeichenZahl(c)] = 1;
    ASSERT_FALSE(P_SManElementeMitSpalt(schornstein).empty());
    const std::string alt[3] = {Tst[48], Tst[50], Tst[634]};
    Tst[48] = "flue pipe";
    Tst[50] = "inner pipe";
    Tst[634] = "chimney";
    const std::string name = f_ZweigText(schornstein, 1, true);
    ASSERT_FALSE(name.empty());
    const std::vector<std::string> zeilen = Geschrieben([&](int& y) { P_DruckAbschnitt(schornstein, y, true); });
    EXPECT_TRUE(Steht(zeilen, f_ErsterGross(name)));
    EXPECT_FALSE(Steht(zeilen, name)) << name;
    Tst[48] = alt[0];
    Tst[50] = alt[1];
    Tst[634] = alt[2];
}

TEST_F(Teile, TheFullPrintoutOfBothProjectsOnThePdfPrinter) {
    UserCfg.DruGrafik.Wert = 2;
    UserCfg.AusdruckArt.Nr = 3;
    GrafikFenster();
    for (int kessel : {1, 2}) {
        SCOPED_TRACE(kessel);
        if (kessel == 2) {
            ZweiKessel();
            P_GrafikNeuZeichnen();
        }
        const std::string datei = root + "/Kessel" + std::to_string(kessel) + ".pdf";
        const int seiten = PdfAusdrucken(datei);
        EXPECT_GE(seiten, 2);
        EXPECT_EQ(seiten, DruCtrl.SeitenAnzahl);
    }
    // Without a file from the print dialog the PDF printer writes beside the project.
    vcl::Printer()->SetFileName("");
    rtl::DeleteFile(root + "/Kessel.pdf");
    Erstellen(ZielDrucker);
    EXPECT_TRUE(rtl::FileExists(root + "/Kessel.pdf"));
}

// The schematic of a tall plant (ten levels of three boilers) is made small enough that its
// two views with their legends stand on one page above the footer, so that the counting pass
// and the printer agree on the pages and every footer counts right.
TEST_F(Teile, TheSchematicOfATallPlantFitsItsPageAndThePagesCountRight) {
    calctest::TAnlage a;
    a.Ebenen = 10;
    a.JeEbene = 3;
    calctest::P_Anlage(a);
    ASSERT_EQ(f_AnzahlFeuerstaetten(), 30);
    f_BerechnungAusfuehren(false, "");
    UserCfg.DruGrafik.Wert = 2;
    UserCfg.AusdruckArt.Nr = 1;
    UserCfg.DispPrintSeiten.Wert = 1;
    GrafikFenster();
    vcl::testing::ClearPrinterLog();
    P_AusdruckStarten();

    const int seiten = DruCtrl.SeitenAnzahl;
    ASSERT_GT(seiten, 2);
    EXPECT_EQ(GedrucktSeiten(), seiten);
    const std::vector<std::string> fuss = Fusszeilen();
    ASSERT_EQ(fuss.size(), static_cast<std::size_t>(seiten));
    for (int i = 1; i <= seiten; ++i)
        EXPECT_EQ(fuss[i - 1], "Seite " + std::to_string(i) + " von " + std::to_string(seiten));

    // The two views: the large pictures, on one page, side by side, above the footer's rule.
    static const std::regex bild(R"(^Draw (-?\d+),(-?\d+) (\d+)x(\d+).*$)");
    const int grenze = DruCtrl.UntenY - DruCtrl.FussZeilen * DruCtrl.ZeilenHoehe;
    int seite = 1;
    std::vector<std::array<int, 5>> ansichten; // page, x, y, width, height
    for (const std::string& z : Log()) {
        if (z.rfind("NewPage", 0) == 0) ++seite;
        std::smatch m;
        if (std::regex_match(z, m, bild) && std::stoi(m[4]) > f_MmZuPunkteY(2, 40))
            ansichten.push_back({seite, std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])});
    }
    ASSERT_EQ(ansichten.size(), 2u);
    EXPECT_EQ(ansichten[0][0], ansichten[1][0]);
    EXPECT_EQ(ansichten[0][2], ansichten[1][2]);
    EXPECT_GT(ansichten[1][1], ansichten[0][1] + ansichten[0][3]);
    for (const auto& v : ansichten)
        EXPECT_LE(v[2] + v[4], grenze);
    // The legend of each view stands on the page of its picture, below it.
    const std::optional<TText> legende = Finde(f_Eintrag(89));
    ASSERT_TRUE(legende.has_value());
    EXPECT_GT(legende->y, ansichten[1][2] + ansichten[1][4] - 1);
    EXPECT_LT(legende->y, grenze);
}

// A PDF reader finds every word of the text file in the PDF, umlauts, degree and square signs
// as they are: the fonts carry their characters, not only their glyphs.
TEST_F(Teile, APdfReaderFindsTheWordsOfTheTextFile) {
    std::string pdftotext;
    if (const char* pfad = std::getenv("PATH")) {
        std::stringstream ordner(pfad);
        for (std::string o; std::getline(ordner, o, ':') && pdftotext.empty();)
            if (rtl::FileExists(o + "/pdftotext")) pdftotext = o + "/pdftotext";
    }
    if (pdftotext.empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ZweiKessel();
    UserCfg.AusdruckArt.Nr = 2;
    Erstellen(ZielDatei);
    ASSERT_GE(PdfAusdrucken(root + "/Kessel2.pdf"), 2);
    const std::string befehl = "'" + pdftotext + "' -enc UTF-8 '" + root + "/Kessel2.pdf' '" + root + "/gelesen.txt'";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    std::string gelesen, txt;
    ASSERT_TRUE(rtl::ReadFileBytes(root + "/gelesen.txt", gelesen));
    ASSERT_TRUE(rtl::ReadFileBytes(root + "/Kessel.txt", txt));
    EXPECT_EQ(gelesen.find("\xEF\xBF\xBD"), std::string::npos) << "a replacement character";
    const auto woerter = [](const std::string& text) {
        std::set<std::string> w;
        std::stringstream s(text);
        for (std::string wort; s >> wort;) w.insert(wort);
        return w;
    };
    const std::set<std::string> imPdf = woerter(gelesen);
    // Result classes are words in the text file and the page's pictures on paper.
    std::set<std::string> klassen;
    for (const char* code : {"#1", "#2", "#3", "#-1", "#-2", "#-3"})
        for (const std::string& w : woerter(rtl::ToUtf8(f_ErgebnisWort(code, false), 1252)))
            klassen.insert(w);
    int besondere = 0;
    for (const std::string& wort : woerter(rtl::ToUtf8(txt, 1252))) {
        if (std::all_of(wort.begin(), wort.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }) ||
            klassen.count(wort))
            continue;
        ++besondere;
        EXPECT_TRUE(imPdf.count(wort)) << wort;
    }
    EXPECT_GT(besondere, 10);
}

TEST_F(Teile, TheSchematicStandsInItsAreaAsOneViewOrTwoSideBySide) {
    UserCfg.DruGrafik.Wert = 2;
    GrafikFenster();
    for (int kessel : {1, 2}) {
        SCOPED_TRACE(kessel);
        if (kessel == 2) {
            ZweiKessel();
            P_GrafikNeuZeichnen();
        }
        int oben = 0;
        const int hoehe = Gedruckt([&oben](int& y) {
            oben = y;
            P_AnlagenGrafikDrucken(y, 0);
        });
        const auto bilder = Bilder();
        ASSERT_EQ(bilder.size(), static_cast<std::size_t>(kessel));
        const TDruCtrl& c = DruCtrl;
        const int rechts = c.LinksX + f_MmZuPunkteX(2, c.DruckbreiteMm);
        for (const auto& b : bilder) {
            EXPECT_GE(b[0], c.LinksX);
            EXPECT_LE(b[0] + b[2], rechts);
            EXPECT_GT(b[1], oben);
            EXPECT_LE(b[1] + b[3], oben + hoehe);
            EXPECT_GT(b[2], f_MmZuPunkteX(2, 20));
        }
        if (kessel == 2) {
            // 5 mm apart, each with its two legend lines 2 mm right of its left edge.
            EXPECT_EQ(bilder[1][0], bilder[0][0] + bilder[0][2] + f_MmZuPunkteX(2, 5));
            EXPECT_TRUE(Finde(f_Eintrag(2176)));
            EXPECT_TRUE(Finde(f_Eintrag(89)));
        } else {
            EXPECT_FALSE(Finde(f_Eintrag(1469)));
        }
        // The window shows the screen picture again.
        EXPECT_EQ(GrafikDruckModus, 0);
    }
}

// ---- flue sections ------------------------------------------------------------------------------

TEST_F(Teile, WallLinesFittingsAndTheBreechesBlockOfAJunction) {
    const int a = f_AKIndexScho(1);
    TAKManE& m = EDaten->AKManE[a];
    const int g = std::max(1, f_AbgasQuerschnittNr(a));
    m.MArt[g].Nr = 1;
    m.Schicht[g][2].Mat.Nr = 510; // a ventilated gap: no conductivity
    m.Schicht[g][2].Dicke.Wert = 0.02;
    const std::vector<std::string> z = Geschrieben([&](int& y) {
        P_AbschnittSchreiben(y, [&](int) { P_DruckSchichten(y, a, g); });
    });
    const std::string spalt = TAB + f_AuswahlText(m.Schicht[g][2].Mat, {8512}) + TAB + Mess(m.Schicht[g][2].Dicke);
    EXPECT_TRUE(Enthalten(z, spalt)) << spalt;

    // Fittings: slot 9 only for a catalogue product unless it counts as regular; none at all
    // still names the caption.
    rtl::Array<TWidE, 1, 9> liste{};
    const auto zeilen = [&](bool neunter) {
        return Geschrieben([&](int& y) { P_DruckFormstuecke(y, liste, 8, neunter); });
    };
    EXPECT_EQ(zeilen(false), (std::vector<std::string>{f_Eintrag(2249) + TAB + f_TextKeinWert()}));
    liste[9].Anz.Nr = 1;
    liste[9].Art.Nr = 5;
    EXPECT_EQ(zeilen(false).size(), 1u);
    EXPECT_EQ(zeilen(false)[0], f_Eintrag(2249) + TAB + f_TextKeinWert());
    EXPECT_NE(zeilen(true)[0], f_Eintrag(2249) + TAB + f_TextKeinWert());
    liste[9].Art.Nr = 1000001;
    EXPECT_NE(zeilen(false)[0], f_Eintrag(2249) + TAB + f_TextKeinWert());

    // The junction shows the breeches block only when the flue counts differ.
    ASSERT_EQ(f_AnzahlEbenen(), 1);
    const auto knoten = [] { return Geschrieben([](int& y) { P_DruckKnoten(1, y); }); };
    EXPECT_FALSE(Enthalten(knoten(), f_Eintrag(958)));
    EDaten->AKManE[f_SManSatz(1)].QS[f_AbgasQuerschnittNr(f_SManSatz(1))].QZ.Nr = 2;
    EDaten->SHoStE.Lage.Nr = 1;
    const std::vector<std::string> hose = knoten();
    EXPECT_TRUE(Enthalten(hose, f_Eintrag(958)));
    EXPECT_TRUE(Steht(hose, rtl::StringReplace(f_MeldungsText(40380), "%%", f_Eintrag(1955), rtl::rfNone).substr(0, 20)));
}

// ---- outlet ---------------------------------------------------------------------------------------

TEST_F(Teile, TheOutletPictureOnlyForFittingsAbove90AndTheQuestionsInBothModes) {
    TWidE& w = EDaten->KonzepE.MuendWid;
    UserCfg.Drucker[1].PictoGenerell.Wert = 2;
    UserCfg.Drucker[1].PictoInTitel.Wert = 1; // only the fitting's picture
    w.Art.Nr = 90;
    const int ohne = Gedruckt([](int& y) { P_DruckMuendung(y); });
    EXPECT_TRUE(Bilder().empty());
    w.Art.Nr = 91;
    const int mit = Gedruckt([](int& y) { P_DruckMuendung(y); });
    ASSERT_EQ(Bilder().size(), 1u);
    EXPECT_EQ(mit - ohne, 6 * DruCtrl.ZeilenHoehe);

    // The sketch of the outlet above the roof: its wall drawn under its caption.
    EDaten->ObTE.TObf.Wert = 330;
    const int skizze = Gedruckt([](int& y) { P_DruckObtSkizzeBlock(y); });
    EXPECT_TRUE(Finde(f_Eintrag(1889)));
    EXPECT_GE(Anzahl("Polygon"), 1);
    EXPECT_GT(skizze, f_MmZuPunkteY(2, 30));

    // Criterion 1 in answer mode: the chain of questions as far as the answers lead.
    TMuendung& m = EDaten->KonzepE.MuendungE;
    AktComData0.StaubereichEingabe.Nr = 1;
    m.H_GE_40.Wert = 1;
    m.D_GE_230.Wert = 1;
    m.W_GT_40.Wert = 2;
    ASSERT_TRUE(f_MuendungFrage40Grad());
    ASSERT_FALSE(f_MuendungFrageNachbar());
    const auto lage = [] { return Geschrieben([](int& y) { P_DruckMuendungLage(y, true); }); };
    std::vector<std::string> z = lage();
    if (!f_NormOption2() || !f_MuendungKriterium1()) GTEST_SKIP() << "the project's standard option has no wind rule";
    const std::string d = f_ErsterGross(rtl::StringReplace(f_TextMitBegriffen(Tst[1312]), "%%", "2,30 m", rtl::rfNone));
    EXPECT_TRUE(Enthalten(z, f_Eintrag(2172) + " (d)" + TAB + d + " ? " + f_JaNeinText(1)));
    EXPECT_TRUE(Steht(z, "40\xB0 ? " + f_JaNeinText(2)));
    EXPECT_FALSE(Steht(z, f_Eintrag(95)));
    // Dimension mode: the measured values instead.
    AktComData0.StaubereichEingabe.Nr = 2;
    m.mueH.Wert = 0.3;
    m.mueD.Wert = 2;
    m.mueW.Wert = 45;
    z = lage();
    EXPECT_TRUE(Enthalten(z, f_Eintrag(2172) + " (d)" + TAB + Mess(m.mueD)));
    EXPECT_FALSE(Steht(z, " ? "));
}

// ---- accessories ------------------------------------------------------------------------------

TEST_F(Teile, SilencerFanAndSecondaryAirDeviceLinesByTheirSettings) {
    TKonzepE& k = EDaten->KonzepE;
    TASD& s = k.ASD[1];
    s.Zeta.Wert = 1.5;
    s.dP.Wert = 12;
    s.Erweiterung[1].Typ.Text = "E1";
    s.Erweiterung[1].Zeta.Wert = 0.4;
    s.Erweiterung[1].dP.Wert = 3;
    s.Erweiterung[2].Typ.Text = "E2"; // no coefficient: left out
    for (int alt : {1, 2}) {
        s.AlterZetaDP.Nr = alt;
        const std::vector<std::string> z = Geschrieben([](int& y) { P_DruckASD(y); });
        const int eintrag = alt == 1 ? 2292 : 2298;
        EXPECT_TRUE(Enthalten(z, f_Eintrag(eintrag) + TAB + Mess(alt == 1 ? s.Zeta : s.dP))) << alt;
        const std::string erweiterung =
            "   " + f_Eintrag(683) + TAB + "E1, " + f_Eintrag(alt == 1 ? 2292 : 580) + " = " +
            Mess(alt == 1 ? s.Erweiterung[1].Zeta : s.Erweiterung[1].dP);
        EXPECT_TRUE(Enthalten(z, erweiterung)) << erweiterung;
        EXPECT_FALSE(Steht(z, "E2"));
    }
    // A fan that is not speed-controlled has no speed line; one fireplace reads entry 167.
    k.SKV.Regelbar.Wert = 1;
    std::vector<std::string> z = Geschrieben([](int& y) { P_DruckSKV(y); });
    EXPECT_FALSE(Steht(z, f_Eintrag(542)));
    EXPECT_TRUE(Steht(z, "(" + f_Eintrag(f_AnzahlFeuerstaetten() == 1 ? 167 : 169) + ")"));
    k.SKV.Regelbar.Wert = 2;
    z = Geschrieben([](int& y) { P_DruckSKV(y); });
    EXPECT_TRUE(Steht(z, f_Eintrag(542) + TAB));
    // A secondary-air device in place 12 never names its section.
    k.NLV.EinbauOrt.Nr = 12;
    z = Geschrieben([](int& y) { P_DruckNLV(y); });
    EXPECT_TRUE(Steht(z, f_Eintrag(900) + TAB));
    EXPECT_FALSE(Steht(z, f_Eintrag(91) + TAB));
}

// The fan diagram's caption is entry 1077 over entry 1125: the "//" between them is a line
// break and must not reach the paper as two slashes.
TEST_F(Teile, TheFanDiagramCaptionStandsOnTwoLines) {
    UserCfg.DruGrafik.Wert = 2;
    TSKV& f = EDaten->KonzepE.SKV;
    f.Vmin0.Wert = 100;
    f.Vmax0.Wert = 850;
    f.a[0].Wert = 120;
    Gedruckt([](int& y) { P_DruckSKVDiagramm(y); });
    const std::vector<std::string> texte = GedruckteTexte();
    EXPECT_TRUE(Enthalten(texte, f_Eintrag(1077)));
    EXPECT_TRUE(Enthalten(texte, f_Eintrag(1125)));
    EXPECT_FALSE(Steht(texte, "//"));
}

// ---- breeches piece ---------------------------------------------------------------------------

TEST_F(Teile, TheBreechesPieceSectionForTwoParallelFlues) {
    ASSERT_FALSE(f_HosenstueckVorhanden());
    const int p = f_HosenstueckPosition();
    EXPECT_EQ(p, -1);
    // Two flues in the chimney: the breeches piece at its first section.
    const int a = f_AKIndexScho(1);
    TAKManE& m = EDaten->AKManE[a];
    m.QS[f_AbgasQuerschnittNr(a)].QZ.Nr = 2;
    // A shaft wide enough for two flues.
    m.QS[2].QX.Wert = m.QS[2].QY.Wert = 0.4;
    P_ErgebnisVerwerfen();
    const bool ok = f_BerechnungAusfuehren(false, "");
    std::string meldungen;
    for (int i = 0; i < PruefMeldungen.Count(); ++i) meldungen += PruefMeldungen.Strings(i) + "\n";
    ASSERT_TRUE(ok) << meldungen;
    ASSERT_GE(f_HosenstueckPosition(), 2);
    EXPECT_TRUE(f_HosenstueckVorhanden());
    const std::vector<std::string> z = Geschrieben([](int& y) { P_DruckHosenstueck(y); });
    EXPECT_TRUE(Enthalten(z, f_Eintrag(1303)));
    EXPECT_TRUE(Enthalten(z, f_Eintrag(1733)));
    EXPECT_TRUE(Enthalten(z, f_Eintrag(1734)));
    EXPECT_TRUE(Enthalten(z, f_Eintrag(2383)));
    // The remarks come from the text table, so they follow the language.
    EXPECT_TRUE(Steht(z, "(" + f_Eintrag(2288) + ")"));
    EXPECT_TRUE(Steht(z, "(" + f_Eintrag(2297) + ")"));
    Tst[2288] = "Directly behind the breeches piece";
    Tst[2297] = "Connecting piece up to the breeches piece";
    const std::vector<std::string> englisch = Geschrieben([](int& y) { P_DruckHosenstueck(y); });
    EXPECT_TRUE(Steht(englisch, "(Directly behind the breeches piece)"));
    EXPECT_TRUE(Steht(englisch, "(Connecting piece up to the breeches piece)"));
    Tst[2288].clear();
    Tst[2297].clear();
    // Kind 2 halves the mass flow: the row shows the element's flow over the two flues.
    EXPECT_TRUE(Steht(z, f_Eintrag(49) + TAB));
    // Three flues anywhere: no breeches piece section.
    EDaten->AKManE[a].QS[f_AbgasQuerschnittNr(a)].QZ.Nr = 3;
    P_ErgebnisVerwerfen();
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    EXPECT_FALSE(f_HosenstueckVorhanden());
}

// ---- combustion air ----------------------------------------------------------------------------

TEST_F(Teile, VerdictMessagesAndBalanceTablesOfARoom) {
    // Check 2 of a room with one appliance, category 1, passed: message 90413.
    EXPECT_EQ(f_LvbUrteilText2(1, 1, 1), f_MeldungsText(90413));
    EXPECT_EQ(f_LvbUrteilText1(2, 3, -1), f_MeldungsText(90300 + 30 + 30 + 1));
    EXPECT_EQ(f_LvbUrteilText1(1, 1, 0), "");
    // A table without result is one line.
    BDaten->LvbB[1].Ergebnis[1][1] = 0;
    P_LvbBilanzTabelle(1, 1, 1);
    ASSERT_EQ(f_LvbErgebnisListe(1, 1, 1).Count(), 1);
    EXPECT_EQ(f_LvbErgebnisListe(1, 1, 1).Strings(0), "T;;;" + f_TextNachRaumArt(f_MeldungsText(90001), 1));

    // The room's own check fills the lists and records its result; a recorded result stands.
    EDaten->LvbE[1].Vbrluftnachweis.Wert = 2;
    EDaten->LvbE[1].RaumE[1].RVolE.Wert = 30;
    LvbErgebnisStatus[1] = 0;
    const bool ok = f_VerbrennungsluftBerechnen(1);
    std::string meldungen;
    for (int i = 0; i < PruefMeldungen.Count(); ++i) meldungen += PruefMeldungen.Strings(i) + "\n";
    ASSERT_TRUE(ok) << meldungen;
    EXPECT_NE(LvbErgebnisStatus[1], 0);
    ASSERT_GE(f_LvbErgebnisListe(1, 0, 1).Count(), 4);
    EXPECT_EQ(f_LvbErgebnisListe(1, 0, 1).Strings(2), "Y;18");
    const int r = BDaten->LvbB[1].Ergebnis[1][1];
    ASSERT_NE(r, 0);
    const rtl::TStringList& bilanz = f_LvbErgebnisListe(1, 1, 1);
    EXPECT_EQ(bilanz.Strings(0).rfind("KL0;[@F+]" + f_Eintrag(141), 0), 0u);
    bool summe = false;
    for (int i = 0; i < bilanz.Count(); ++i)
        summe = summe || bilanz.Strings(i).rfind("N;;;" + f_Eintrag(857), 0) == 0;
    EXPECT_TRUE(summe);
    f_LvbErgebnisListe(1, 1, 1).Clear();
    ASSERT_TRUE(f_VerbrennungsluftBerechnen(1));
    EXPECT_EQ(f_LvbErgebnisListe(1, 1, 1).Count(), 0);

    // The proof block of the printout shows the room's tables.
    UserCfg.DruVBR.Wert = 2;
    UserCfg.AusdruckArt.Nr = 2;
    vcl::testing::ClearPrinterLog();
    Erstellen(ZielDrucker);
    const std::vector<std::string> t = GedruckteTexte();
    const std::string raumTitel = f_Eintrag(2108);
    EXPECT_TRUE(Steht(t, raumTitel.substr(0, raumTitel.find("%%"))));
    EXPECT_TRUE(Enthalten(t, f_Eintrag(141)));
    EXPECT_TRUE(Steht(t, f_Eintrag(1722)));
}

TEST_F(Teile, ADuctBySubsectionsAndATiltedWindowOnlyWhenCalculatedAsOne) {
    TLvbE& l = EDaten->LvbE[1];
    l.RaumE[1].RZulArtE.Nr = 3;
    l.LKSubAbs[1].Nr = 3;
    std::vector<std::string> z = Geschrieben([](int& y) { P_DruckLuftkanal(y, 1, 1, "", 0); });
    // Three sub-sections under their numbers; the start opening after the first, the end
    // opening after the last.
    const auto index = [&z](const std::string& anfang) {
        for (std::size_t i = 0; i < z.size(); ++i)
            if (z[i].rfind(anfang, 0) == 0) return static_cast<int>(i);
        return -1;
    };
    const int eins = index(f_Eintrag(91) + " 1"), zwei = index(f_Eintrag(91) + " 2"), drei = index(f_Eintrag(91) + " 3");
    ASSERT_TRUE(eins >= 0 && zwei > eins && drei > zwei);
    const int start = index(f_Eintrag(1238) + TAB), ende = index(f_Eintrag(1230) + TAB);
    EXPECT_TRUE(start > eins && start < zwei) << start;
    EXPECT_GT(ende, drei);
    l.LKSubAbs[1].Nr = 1;
    z = Geschrieben([](int& y) { P_DruckLuftkanal(y, 1, 1, "", 0); });
    EXPECT_EQ(index(f_Eintrag(91) + " "), -1);

    // A supply opening calculated as a tilted window shows its dimensions; otherwise nothing.
    TOeffBerE& b = l.RaumE[1].RLOeffBerE[1];
    b.OeffBerAuswahl.Nr = 2;
    EXPECT_TRUE(Geschrieben([](int& y) { P_DruckKippfenster(y, 2, 1, false, 1); }).empty());
    b.OeffBerAuswahl.Nr = 1;
    b.KippFenBreite.Wert = 0.8;
    z = Geschrieben([](int& y) { P_DruckKippfenster(y, 2, 1, false, 1); });
    EXPECT_TRUE(Steht(z, "(b) " + Mess(b.KippFenBreite)));
    EXPECT_TRUE(Steht(z, "(s) "));
}

// ---- printer test page -----------------------------------------------------------------------

TEST_F(Teile, ThePrinterTestPageNamesTheSettingsAndStacksLogoAndLetterhead) {
    for (const char* datei : {"ofe_xFirKo.rtf", "ofe_xLogo.bmp", "ofe_xtDEU.rtf"})
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + datei, prog + "/" + datei, false));
    TDrucker& d = UserCfg.Drucker[1];
    d.PictoGenerell.Wert = 2;
    d.DruFirKo.Wert = 2;
    d.FirKoPfad.Text = root + "/fehlt/kopf.rtf";
    d.DruLogo.Wert = 1;
    for (int vordergrund : {2, 1}) {
        SCOPED_TRACE(vordergrund);
        d.LogoImVordergrund.Wert = vordergrund;
        vcl::testing::ClearPrinterLog();
        P_DruckerTestseite(ZielDrucker);
        const auto kopf = std::find_if(Log().begin(), Log().end(), [](const std::string& s) {
            return s.rfind("RichText", 0) == 0 && s.find("Ofenbau Muster GmbH") != std::string::npos;
        });
        const auto logo = std::find_if(Log().begin(), Log().end(),
                                       [](const std::string& s) { return s.rfind("Draw ", 0) == 0; });
        ASSERT_NE(kopf, Log().end());
        ASSERT_NE(logo, Log().end());
        EXPECT_EQ(kopf < logo, vordergrund == 2);
        EXPECT_TRUE(Finde("Firma"));
        EXPECT_TRUE(Finde(d.Typ.Text));
        // A missing letterhead file is named with the note, its folder and position follow;
        // the logo switched off shows only the no text.
        EXPECT_TRUE(Finde("kopf.rtf (" + f_Eintrag(475) + ")"));
        EXPECT_TRUE(Finde(root + "/fehlt"));
        EXPECT_TRUE(Finde(f_TextNein()));
    }
}

} // namespace
} // namespace ofenix::testing
