// Pages: blocks written twice decide the page breaks, the counting pass counts what the
// printer then prints, footers carry page numbers, a page range leaves pages out, and the PDF
// printer needs no printer at all.
#include "tests/output/output_fixture.h"

#include "common/common_services.h"
#include "output/engine/rich_output.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace ofenix::testing {
namespace {

class Pages : public OutputTest {
  protected:
    // A printout of `bloecke` blocks of varied height, a long rich text among them, and the
    // footer of the last page.
    bool Schreiben(int ziel, int bloecke, bool mitRichText = true) {
        int y = 0;
        if (!f_AusgabeBeginnen(ziel, y, "Test", 0, true)) return false;
        for (int b = 0; b < bloecke; ++b) {
            for (int pass = 1; pass <= 2; ++pass) {
                if (!f_BlockDurchgang(pass, y)) continue;
                P_TeilTitel(y, "Abschnitt " + std::to_string(b));
                for (int i = 0; i < 3 + b % 7; ++i)
                    P_AusgabeZeile(y, "Zeile " + std::to_string(i) + "\t[@F+]Wert[@F-]\t12,5 m", false,
                                   false);
                P_DruckTrennLinie(y, 0, 0);
            }
            if (mitRichText && b == 3)
                for (int pass = 1; pass <= 2; ++pass)
                    if (f_BlockDurchgang(pass, y)) P_AusgabeRtfText(y, LangerText(), pass, 0);
        }
        P_SeitenFussDrucken();
        return P_AusgabeBeenden();
    }

    static std::string LangerText() {
        std::string text = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
        for (int i = 0; i < 150; ++i)
            text += "Absatz " + std::to_string(i) +
                    " mit etwas Text, der die Zeile f\\'fcllt und umbricht.\\par ";
        return text + "}";
    }

    // Counting pass, then the printer, as the print command runs them: the job `schreiben`
    // writes for a target; the pages counted.
    static int GezaehltUndGedruckt(const std::function<void(int)>& schreiben) {
        DruCtrl = TDruCtrl{};
        schreiben(ZielZaehlen);
        const int gezaehlt = DruCtrl.SeitenAnzahl;
        vcl::testing::ClearPrinterLog();
        schreiben(ZielDrucker);
        return gezaehlt;
    }

    int ZaehlenUndDrucken(int bloecke, bool mitRichText = true) {
        return GezaehltUndGedruckt([&](int ziel) { EXPECT_TRUE(Schreiben(ziel, bloecke, mitRichText)); });
    }

    // Blocks that make a printout of exactly n pages.
    int BloeckeFuer(int n) {
        for (int b = 1; b < 500; ++b) {
            DruCtrl = TDruCtrl{};
            Schreiben(ZielZaehlen, b, false);
            if (DruCtrl.SeitenAnzahl == n) return b;
        }
        ADD_FAILURE() << "no printout of " << n << " pages";
        return 1;
    }
};

TEST_F(Pages, TheCountingPassCountsThePagesThePrinterPrints) {
    const int seiten = ZaehlenUndDrucken(40);
    ASSERT_GT(seiten, 3);
    EXPECT_EQ(GedrucktSeiten(), seiten);
    EXPECT_EQ(DruCtrl.SeiteNr, seiten);
    std::vector<std::string> erwartet;
    for (int s = 1; s <= seiten; ++s)
        erwartet.push_back("Seite " + std::to_string(s) + " von " + std::to_string(seiten));
    EXPECT_EQ(Fusszeilen(), erwartet);
    EXPECT_EQ(Log().back(), "EndDoc");
    EXPECT_EQ(Log().front(), "BeginDoc \"Test\" printer \"Rec 300\" copies 1");
    // Nothing is drawn into the footer's lines.
    int text = 0;
    for (const TText& t : Texte())
        if (t.text.rfind("Zeile ", 0) == 0) {
            ++text;
            EXPECT_LE(t.y + DruCtrl.ZeilenHoehe, DruCtrl.UntenY - 2 * DruCtrl.ZeilenHoehe) << t.text;
        }
    EXPECT_GT(text, 100);
}

TEST_F(Pages, TheFooterCarriesTheProgramAndTheProjectAndGivesWayToThePageNumber) {
    UserCfg.ProDateiBezIdProBez.Wert = 1; // the project file names the project
    ProjektDatei.Text = "Kurz";
    ZaehlenUndDrucken(1, false);
    const std::optional<TText> produkt = Finde("Ofenix");
    ASSERT_TRUE(produkt.has_value());
    EXPECT_NE(produkt->font.find("\"ARIAL\" 9pt bold italic"), std::string::npos) << produkt->font;
    EXPECT_TRUE(Finde(" 2.5.1 - Datei Kurz").has_value());

    // A long label loses its end until the line fits beside the page number.
    ProjektDatei.Text = std::string(300, 'M');
    ZaehlenUndDrucken(1, false);
    std::optional<TText> label;
    for (const TText& t : Texte())
        if (t.text.rfind(" 2.5.1 - Datei M", 0) == 0) label = t;
    ASSERT_TRUE(label.has_value());
    EXPECT_EQ(label->text.substr(label->text.size() - 3), "...");
    EXPECT_LT(label->text.size(), 300u);
    const std::optional<TText> seite = Finde("Seite 1 von 1");
    ASSERT_TRUE(seite.has_value());
    EXPECT_LT(label->x, seite->x);

    // A title that leaves no room at all: the label goes, and the footer still ends.
    CommonServices().ProgrammTitel = [] { return std::string(400, 'W'); };
    ZaehlenUndDrucken(1, false);
    for (const TText& t : Texte())
        EXPECT_EQ(t.text.find("Datei"), std::string::npos) << t.text;
    EXPECT_TRUE(Finde("Seite 1 von 1").has_value());
}

// With the designation option on, the footer names the project as the window caption does: a
// new project named on the project page before it was ever saved, and an opened project whose
// file stores an older designation, which the option replaces by the file name.
TEST_F(Pages, TheFooterNamesTheProjectAsTheCaptionShowsIt) {
    UserCfg.ProDateiBezIdProBez.Wert = 2; // the file name serves as designation
    const struct {
        const char* gespeichert; // the designation stored in the project record
        const char* bezeichnung; // the designation the window caption shows
    } faelle[] = {{"", "B\xE4" "ckerei M\xFC" "ller"}, {"MFH alt", "mfh3"}};
    for (const auto& f : faelle) {
        EDaten->AdrE.xxxProjektBez.Text = f.gespeichert;
        ProjektBez.Text = f.bezeichnung;
        ZaehlenUndDrucken(1, false);
        EXPECT_TRUE(Finde(std::string(" 2.5.1 - Projekt ") + f.bezeichnung).has_value()) << f.bezeichnung;
        for (const TText& t : Texte())
            if (*f.gespeichert) EXPECT_EQ(t.text.find(f.gespeichert), std::string::npos) << t.text;
    }
}

TEST_F(Pages, PrintoutKindEightAndJobsWithoutFooterHaveNoFooter) {
    UserCfg.AusdruckArt.Nr = 8;
    ZaehlenUndDrucken(12, false);
    EXPECT_TRUE(Fusszeilen().empty());
    EXPECT_GT(GedrucktSeiten(), 1);
}

TEST_F(Pages, ABlockEndingExactlyAtTheLimitGoesToTheNextPage) {
    for (const int abstand : {0, 1}) {
        DruCtrl = TDruCtrl{};
        int y = 0;
        ASSERT_TRUE(f_AusgabeBeginnen(ZielZaehlen, y, "", 0, true));
        y = f_UntereGrenze() - 3 * DruCtrl.ZeilenHoehe - abstand;
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockDurchgang(pass, y))
                for (int i = 0; i < 3; ++i)
                    P_AusgabeZeile(y, "Zeile", false, false);
        EXPECT_EQ(DruCtrl.SeitenAnzahl, abstand == 0 ? 2 : 1) << abstand;
        EXPECT_EQ(y, abstand == 0 ? DruCtrl.ObenY + 3 * DruCtrl.ZeilenHoehe : f_UntereGrenze() - abstand);
        P_AusgabeBeenden();
    }
}

TEST_F(Pages, ABlockTallerThanAPageBreaksBetweenItsLinesInBothPasses) {
    const auto schreiben = [](int ziel) {
        int y = 0;
        ASSERT_TRUE(f_AusgabeBeginnen(ziel, y, "", 0, true));
        P_AusgabeZeile(y, "davor", false, false);
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockDurchgang(pass, y))
                for (int i = 0; i < 200; ++i)
                    P_AusgabeZeile(y, "Tabellenzeile " + std::to_string(i), false, false);
        P_SeitenFussDrucken();
        P_AusgabeBeenden();
    };
    const int seiten = GezaehltUndGedruckt(schreiben);
    // The block starts above the top margin of later pages, so moving it would gain nothing:
    // 72 lines on each of the first two pages, the rest on the third.
    EXPECT_EQ(seiten, 3);
    EXPECT_EQ(GedrucktSeiten(), seiten);
    EXPECT_EQ(Fusszeilen().size(), static_cast<std::size_t>(seiten));
    for (int i = 0; i < 200; i += 37)
        EXPECT_TRUE(Finde("Tabellenzeile " + std::to_string(i)).has_value()) << i;
    for (const TText& t : Texte()) {
        if (t.text.rfind("Tabellenzeile", 0) == 0) {
            EXPECT_LE(t.y + DruCtrl.ZeilenHoehe, f_UntereGrenze()) << t.text;
        }
    }
}

// A long block filled to the last line above the footer and ending in lines that show
// nothing (an empty line, one kept as a blank, a paragraph of blanks): no page holding only its
// footer follows; when text follows after all, it starts at the top of the next page.
TEST_F(Pages, LinesThatShowNothingAtTheBottomStartNoPage) {
    for (const bool danach : {false, true}) {
        const auto schreiben = [danach](int ziel) {
            int y = 0;
            ASSERT_TRUE(f_AusgabeBeginnen(ziel, y, "", 0, true));
            for (int pass = 1; pass <= 2; ++pass)
                if (f_BlockDurchgang(pass, y)) {
                    while (y + DruCtrl.ZeilenHoehe <= f_UntereGrenze())
                        P_AusgabeZeile(y, "Zeile\t[@F+]Wert", false, false);
                    P_AusgabeZeile(y, "", false, false);
                    P_AusgabeZeile(y, "", false, true);
                    P_AusgabeZeile(y, "[@F+]  \t[@N]", false, false);
                    P_AusgabeRtfText(y, " \r\n ", pass, 0);
                    if (danach) P_AusgabeZeile(y, "danach", false, false);
                }
            P_SeitenFussDrucken();
            P_AusgabeBeenden();
        };
        const int seiten = GezaehltUndGedruckt(schreiben);
        const int erwartet = danach ? 2 : 1;
        EXPECT_EQ(seiten, erwartet) << danach;
        EXPECT_EQ(GedrucktSeiten(), erwartet) << danach;
        EXPECT_EQ(Fusszeilen().size(), static_cast<std::size_t>(erwartet)) << danach;
        if (danach) {
            const std::optional<TText> t = Finde("danach");
            ASSERT_TRUE(t.has_value());
            EXPECT_EQ(t->y, DruCtrl.ObenY);
        }
    }
}

TEST_F(Pages, APageRangePrintsOnlyItsPagesAndEndsTheDocumentAtItsLastPage) {
    const int drei = BloeckeFuer(3);
    DruckDialogVorgaben.Bereich = vcl::prPageNums;
    DruckDialogVorgaben.VonSeite = 2;
    DruckDialogVorgaben.BisSeite = 5;
    ZaehlenUndDrucken(drei, false);
    EXPECT_EQ(Fusszeilen(), (std::vector<std::string>{"Seite 2 von 3", "Seite 3 von 3"}));
    EXPECT_EQ(GedrucktSeiten(), 2); // page 1 starts no printer page

    const int fuenf = BloeckeFuer(5);
    DruckDialogVorgaben.VonSeite = 1;
    DruckDialogVorgaben.BisSeite = 2;
    ZaehlenUndDrucken(fuenf, false);
    EXPECT_EQ(Fusszeilen(), (std::vector<std::string>{"Seite 1 von 5", "Seite 2 von 5"}));
    EXPECT_EQ(GedrucktSeiten(), 2);
    EXPECT_EQ(Log().back(), "EndDoc");
    EXPECT_EQ(Anzahl("EndDoc"), 1);

    // A range without pages starts nothing.
    DruckDialogVorgaben.VonSeite = 3;
    DruckDialogVorgaben.BisSeite = 2;
    int y = 0;
    EXPECT_FALSE(f_AusgabeBeginnen(ZielDrucker, y, "", 0, true));
    EXPECT_EQ(Prozess.Art, 0);
}

TEST_F(Pages, AnAbortedPrinterJobEndsWithoutPrintingAndSaysSo) {
    Tst[561] = "Abgebrochen";
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDrucker, y, "", 0, true));
    DruCtrl.Durchgang = 2;
    P_AusgabeZeile(y, "Seite eins", false, false);
    P_ProzessAbbrechen(false);
    EXPECT_EQ(Log().back(), "Abort");
    for (int i = 0; i < 200; ++i)
        P_AusgabeZeile(y, "weiter", false, false);
    P_SeitenFussDrucken();
    EXPECT_FALSE(P_AusgabeBeenden());
    EXPECT_EQ(Log().back(), "Abort");
    EXPECT_EQ(Anzahl("NewPage"), 0);
}

TEST_F(Pages, RichTextBreaksItsOwnPagesOnlyInTheDrawingPass) {
    const auto richText = [](int ziel, int pass) {
        int y = 0;
        EXPECT_TRUE(f_AusgabeBeginnen(ziel, y, "", 0, true));
        DruCtrl.Durchgang = pass;
        P_AusgabeRtfText(y, LangerText(), pass, 0);
        const int ende = y;
        P_SeitenFussDrucken();
        P_AusgabeBeenden();
        return ende;
    };
    DruCtrl = TDruCtrl{};
    const int gemessen = richText(ZielZaehlen, 1);
    EXPECT_EQ(DruCtrl.SeitenAnzahl, 1);
    EXPECT_LE(gemessen, f_UntereGrenze());
    DruCtrl = TDruCtrl{};
    richText(ZielZaehlen, 2);
    const int seiten = DruCtrl.SeitenAnzahl;
    EXPECT_EQ(seiten, 3);
    vcl::testing::ClearPrinterLog();
    richText(ZielDrucker, 2);
    EXPECT_EQ(GedrucktSeiten(), seiten);
    EXPECT_EQ(Fusszeilen(), (std::vector<std::string>{"Seite 1 von 3", "Seite 2 von 3", "Seite 3 von 3"}));
    // Every paragraph is drawn once.
    int absaetze = 0;
    for (const std::string& s : Log())
        if (s.find("\"Absatz ") != std::string::npos) ++absaetze;
    EXPECT_EQ(absaetze, 150);
}

TEST_F(Pages, AnAreaThatHoldsNoLineEndsTheLayoutInsteadOfLooping) {
    // Margins that leave no text area: every page would be full before its first line.
    UserCfg.Drucker[1].ObRand.Wert = 0.29;
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielZaehlen, y, "", 0, true));
    y = DruCtrl.ObenY + 1;
    DruCtrl.Durchgang = 2;
    P_AusgabeRtfText(y, LangerText(), 2, 0);
    EXPECT_LE(DruCtrl.SeitenAnzahl, 3);
    P_AusgabeBeenden();
}

TEST_F(Pages, PrintingToAPdfFileNeedsNoPrinter) {
    UserCfg.Drucker[1].Typ.Text = vcl::PdfPrinterName;
    const std::string datei = root + "/Ausdruck.pdf";
    ASSERT_TRUE(f_DruckerPruefen(false));
    ASSERT_TRUE(f_DruckDialog());
    vcl::Printer()->SetFileName(datei);
    const int seiten = ZaehlenUndDrucken(30);
    ASSERT_GT(seiten, 2);
    std::ifstream in(datei, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string pdf = ss.str();
    static const std::regex seite(R"(/Type\s*/Page[^s])");
    EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), seite), std::sregex_iterator()),
              seiten);
}

} // namespace
} // namespace ofenix::testing
