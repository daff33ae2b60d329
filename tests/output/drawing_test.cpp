// Lines with markup, rules, boxes, titles and pictograms as the recording printer draws them.
#include "tests/output/output_fixture.h"

#include "output/engine/pictograms.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/bitmap.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

class Drawing : public OutputTest {
  protected:
    void SetUp() override {
        OutputTest::SetUp();
        ASSERT_TRUE(f_AusgabeBeginnen(ZielDrucker, y, "", 0, false));
        DruCtrl.Durchgang = 2; // written without blocks, drawn at once
        vcl::testing::ClearPrinterLog();
    }

    // Height of "X" in Arial of that size on the printer.
    static int HoeheX(int punkte) {
        vcl::TFont& f = DruCtrl.Canvas->Font();
        const vcl::TFont alt = f;
        f.SetName("Arial");
        f.SetStyle({});
        f.SetSize(punkte);
        const int h = DruCtrl.Canvas->TextHeight("X");
        f.Assign(alt);
        return h;
    }

    static std::string Bmp(int breite, int hoehe, vcl::TColor farbe) {
        vcl::TBitmap b;
        b.SetPixelFormat(vcl::pf24bit);
        b.SetSize(breite, hoehe);
        for (int j = 0; j < hoehe; ++j)
            for (int i = 0; i < breite; ++i)
                b.SetPixel(i, j, farbe);
        vcl::TMemoryStream m;
        b.SaveToStream(m);
        return m.Bytes();
    }

    // The bitmap archive of the program folder with pictures of the given sizes.
    void Archiv(const std::vector<std::tuple<std::string, int, int>>& bilder) {
        std::string daten;
        for (const auto& [name, breite, hoehe] : bilder) {
            std::string n = rtl::UpperCase(name);
            n.resize(16, ' ');
            daten += n + Bmp(breite, hoehe, vcl::clRed);
        }
        ASSERT_TRUE(rtl::SafeWriteFile(prog + "/" + std::string(BitmapArchivName), daten));
        ASSERT_TRUE(P_BitmapArchivLaden(prog));
    }

    int y = 0;
};

TEST_F(Drawing, EachTagSwitchesTheFontOfTheFollowingSegments) {
    const int oben = y;
    P_AusgabeZeile(y, "A[@F+]B[@F-]C[@K+]D[@U+]E[@N]F\tG[@SARIAL]H", false, false);
    EXPECT_EQ(y, oben + DruCtrl.ZeilenHoehe);
    const std::vector<TText> t = Texte();
    ASSERT_EQ(t.size(), 8u);
    const std::string standard = "font \"Arial\" 9pt #000000";
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"A", standard},
        {"B", "font \"Arial\" 9pt bold #000000"},
        {"C", standard},
        {"D", "font \"Arial\" 9pt italic #000000"},
        {"E", "font \"Arial\" 9pt italic underline #000000"},
        {"F", standard},
        {"G", standard},
        {"H", "font \"ARIAL\" 9pt #000000"},
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].text, erwartet[i].first);
        EXPECT_EQ(t[i].font, erwartet[i].second) << t[i].text;
        EXPECT_EQ(t[i].y, oben) << t[i].text;
        if (i > 0) {
            EXPECT_GT(t[i].x, t[i - 1].x) << t[i].text;
        }
    }
    EXPECT_EQ(t[0].x, DruCtrl.LinksX);
    // The tab moves to stop 1: 50 mm from the margin.
    EXPECT_EQ(t[6].x, DruCtrl.LinksX + 591);
    // Every line starts again in the standard font.
    P_AusgabeZeile(y, "neu", false, false);
    EXPECT_EQ(Texte().back().font, standard);
}

TEST_F(Drawing, SubscriptSuperscriptAndSizesMoveTheBaselineAsTheLineAllows) {
    const int h9 = HoeheX(9);
    const int h6 = HoeheX(6);
    const int h12 = HoeheX(12);
    P_AusgabeZeile(y, "CO[@T+]2[@T-]m[@H+]3[@H-]x", false, false);
    std::vector<TText> t = Texte();
    ASSERT_EQ(t.size(), 5u);
    const int oben = t[0].y;
    EXPECT_EQ(oben, 0 + DruCtrl.ErsteSeiteY);
    EXPECT_NE(t[1].font.find(" 6pt"), std::string::npos);
    // The index hangs below the line: its cell ends at least a tenth of a line lower than the
    // line's own.
    EXPECT_GE(t[1].y + h6 - (oben + h9), h9 / 10);
    EXPECT_EQ(t[2].y, oben);
    EXPECT_NE(t[2].font.find(" 9pt"), std::string::npos);
    EXPECT_EQ(t[3].y, oben); // raised: at the line top
    EXPECT_NE(t[3].font.find(" 6pt"), std::string::npos);
    EXPECT_EQ(t[4].y, oben);

    // A large size moves the whole line down; its own text keeps the baseline.
    vcl::testing::ClearPrinterLog();
    const int vorher = y;
    P_AusgabeZeile(y, "klein[@G12]gross", false, false);
    t = Texte();
    ASSERT_EQ(t.size(), 2u);
    const int zugabe = 12 * h9 / 9 - h9;
    EXPECT_EQ(t[0].y, vorher + zugabe);
    EXPECT_EQ(t[1].y, vorher + zugabe + h9 - h12 + (h12 - h9) * 18 / 100);
    EXPECT_EQ(y, vorher + zugabe + DruCtrl.ZeilenHoehe);
    // Eight points add nothing.
    const int davor = y;
    P_AusgabeZeile(y, "[@G8]klein", false, false);
    EXPECT_EQ(Texte().back().y, davor + h9 - HoeheX(8) + (HoeheX(8) - h9) * 18 / 100);
}

TEST_F(Drawing, LineBreaksInsideASegmentDrawTwoLinesAndTheRowContinuesBesideTheWiderPart) {
    P_AusgabeZeile(y, "erste Zeile\r\nzwei[@F+]weiter", false, false);
    const std::vector<TText> t = Texte();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].x, t[0].x);
    EXPECT_EQ(t[1].y, t[0].y + DruCtrl.ZeilenHoehe);
    EXPECT_EQ(t[2].y, t[0].y);
    P_NormalSchriftSetzen(DruCtrl.Canvas->Font());
    EXPECT_EQ(t[2].x, t[0].x + DruCtrl.Canvas->TextWidth("erste Zeile"));
}

// A caption longer than its column goes on below, every part of it inside the caption's
// column; the value stays on the first line.
TEST_F(Drawing, ALongCaptionWrapsWithinItsColumn) {
    DruCtrl.Tabs.fill(0);
    DruCtrl.Tabs[1] = 45;
    const std::string titel = "Verbrennungsluft (Verh\xE4ltnis Verbrennungsluft zu Abgasmassenstrom)";
    const int oben = y;
    P_AusgabeZeile(y, titel + "\t0,9", false, false);
    const std::vector<TText> t = Texte();
    ASSERT_GE(t.size(), 4u);
    const int spalte = DruCtrl.LinksX + f_MmZuPunkteX(2, 45);
    std::string zusammen;
    int wert = 0;
    P_NormalSchriftSetzen(DruCtrl.Canvas->Font());
    for (const TText& z : t) {
        if (z.text == "0,9") {
            ++wert;
            EXPECT_EQ(z.x, spalte);
            EXPECT_EQ(z.y, oben);
            continue;
        }
        EXPECT_EQ(z.x, DruCtrl.LinksX) << z.text;
        EXPECT_LE(z.x + DruCtrl.Canvas->TextWidth(z.text), spalte) << z.text;
        zusammen += (zusammen.empty() ? "" : " ") + z.text;
    }
    EXPECT_EQ(wert, 1);
    EXPECT_EQ(zusammen, titel);
    EXPECT_EQ(y, oben + static_cast<int>(t.size() - 1) * DruCtrl.ZeilenHoehe);
}

// A maker and type longer than the rest of the print width break at blanks: every part stands
// in the value column and ends before the print width does, the caption stays on the first
// line. A value that has no blank to break at, or whose first word does not fit, stays whole.
TEST_F(Drawing, ALongLastValueWrapsWithinThePrintWidth) {
    DruCtrl.Tabs.fill(0);
    DruCtrl.Tabs[1] = 45;
    const std::string wert = "Gaskessel-Werk Vaillant-Viessmann-Buderus Vereinigte Heiztechnik GmbH "
                             "Atmosph\xE4rischer Gas-Spezialheizkessel GSK 24/28 Komfort Plus Edition 2026";
    const int oben = y;
    P_AusgabeSpalten1(y, "Hersteller, Typ", wert, 1, false);
    const std::vector<TText> t = Texte();
    ASSERT_GE(t.size(), 3u);
    const int spalte = DruCtrl.LinksX + f_MmZuPunkteX(2, 45);
    P_NormalSchriftSetzen(DruCtrl.Canvas->Font());
    EXPECT_EQ(t[0].text, "Hersteller, Typ");
    EXPECT_EQ(t[0].y, oben);
    std::string zusammen;
    int zeile = oben;
    for (std::size_t i = 1; i < t.size(); ++i) {
        EXPECT_EQ(t[i].x, spalte) << t[i].text;
        EXPECT_EQ(t[i].y, zeile) << t[i].text;
        EXPECT_LE(t[i].x + DruCtrl.Canvas->TextWidth(t[i].text), DruCtrl.RechtsX) << t[i].text;
        zusammen += (zusammen.empty() ? "" : " ") + t[i].text;
        zeile += DruCtrl.ZeilenHoehe;
    }
    EXPECT_EQ(zusammen, wert);
    EXPECT_EQ(y, zeile);

    // A value at the very end of the print width and a word too long for its column.
    const std::string wort(120, 'W');
    for (const std::string& ganz : {std::string("12,3 Pa"), wort + " x"}) {
        vcl::testing::ClearPrinterLog();
        DruCtrl.Tabs[1] = ganz.size() < 10 ? DruCtrl.DruckbreiteMm : 45;
        const int vor = y;
        P_AusgabeSpalten1(y, "Zeile", ganz, 1, false);
        const std::vector<TText> u = Texte();
        ASSERT_EQ(u.size(), 2u) << ganz;
        EXPECT_EQ(u[1].text, ganz);
        EXPECT_EQ(y, vor + DruCtrl.ZeilenHoehe);
    }
}

// The overview of thirty appliances heads its narrow columns (120 of 170 reference mm shared
// by 31) with bold codes 1 to 9 and A to T: a capital as wide as G, M, O or Q leaves less than
// the usual 1.5 mm to the next column but does not reach it, so every code stays on the
// row's line above its column.
TEST_F(Drawing, BoldCodesOverNarrowColumnsStayOnTheirLine) {
    std::vector<double> stopps{0, 48};
    std::string zeile = "[@F+]Feuerst\xE4tte:\t";
    const std::string codes = "123456789ABCDEFGHIJKLMNOPQRST";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        stopps.push_back(50 + static_cast<double>(i) * 120 / 31);
        zeile += "\t" + codes.substr(i, 1);
    }
    P_TabsSetzen(stopps, 30);
    const int oben = y;
    P_AusgabeZeile(y, zeile, false, false);
    EXPECT_EQ(y, oben + DruCtrl.ZeilenHoehe);
    int gefunden = 0;
    for (const TText& t : Texte()) {
        const std::size_t i = codes.find(t.text);
        if (t.text.size() != 1 || i == std::string::npos) continue;
        ++gefunden;
        EXPECT_EQ(t.y, oben) << t.text;
        EXPECT_EQ(t.x, DruCtrl.LinksX + f_MmZuPunkteX(2, DruCtrl.Tabs[static_cast<int>(i) + 2])) << t.text;
    }
    EXPECT_EQ(gefunden, static_cast<int>(codes.size()));
}

TEST_F(Drawing, OnlyThirtyTabsMoveALineAndEmptyLinesDrawNothing) {
    std::string zeile;
    for (int i = 0; i < 31; ++i)
        zeile += "\t" + std::to_string(i);
    DruCtrl.Tabs.fill(0);
    for (int i = 1; i <= 30; ++i)
        DruCtrl.Tabs[i] = i;
    P_AusgabeZeile(y, zeile, false, false);
    const std::vector<TText> t = Texte();
    ASSERT_EQ(t.size(), 31u);
    EXPECT_EQ(t[29].x, DruCtrl.LinksX + f_MmZuPunkteX(2, 30));
    EXPECT_GT(t[30].x, t[29].x); // the 31st tab does not move x
    EXPECT_LT(t[30].x, t[29].x + 100);
    vcl::testing::ClearPrinterLog();
    const int vorher = y;
    P_AusgabeZeile(y, "", false, false);
    P_AusgabeZeile(y, "", false, true);
    EXPECT_TRUE(Texte().size() <= 1u);
    EXPECT_EQ(y, vorher + 2 * DruCtrl.ZeilenHoehe);
}

TEST_F(Drawing, RulesBoxesAndTitleBandsFollowTheSlotsDesign) {
    const int links = DruCtrl.LinksX;
    P_DruckLinie(500, 20, 100);
    P_DruckLinie(600, 0, 0);
    EXPECT_EQ(Log().at(0), "LineTo " + std::to_string(links + 236) + ",500 " + std::to_string(links + 1181) +
                               ",500 pen #000000 w1");
    EXPECT_EQ(Log().at(1), "LineTo " + std::to_string(links) + ",600 " + std::to_string(links + 2008) +
                               ",600 pen #000000 w1");
    vcl::testing::ClearPrinterLog();

    // Design 22: a light grey box, 1 mm wider on the left and 0.5 mm on the right.
    y = 1000;
    P_HauptTitel(y, "Abgasanlage|Abgasanlagen");
    EXPECT_EQ(Log().at(0), "Rectangle " + std::to_string(links - 12) + ",1000 " +
                               std::to_string(links + 2008 + 6) + ",1094 pen #000000 w1 brush #E0E0E0");
    std::vector<TText> t = Texte();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Abgasanlagen");
    // Main titles are one point larger than the standard size.
    EXPECT_EQ(t[0].font, "font \"Arial\" 10pt bold #000000");
    EXPECT_EQ(y, 1094 + DruCtrl.ZeilenHoehe / 2);

    // Other designs draw two rules; a title size beyond 18 points stays a size.
    UserCfg.Drucker[1].TitelDesign.Nr = 1;
    UserCfg.Drucker[1].SchriftGrad.Wert = 18;
    vcl::testing::ClearPrinterLog();
    y = 1300;
    P_HauptTitel(y, "Gross");
    EXPECT_EQ(Anzahl("LineTo"), 2);
    EXPECT_EQ(Anzahl("Rectangle"), 0);
    t = Texte();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Gross");
    EXPECT_NE(t[0].font.find("18pt bold"), std::string::npos);

    // Sub and intermediate titles: bold lines with a little space.
    UserCfg.Drucker[1].SchriftGrad.Wert = 9;
    P_StandardSchriftSetzen(false);
    vcl::testing::ClearPrinterLog();
    y = 1600;
    P_UnterTitel(y, "Unter");
    EXPECT_EQ(Texte().at(0).y, 1600 + 42 / 6);
    EXPECT_EQ(y, 1600 + 7 + 42 + 21);
    P_ZwischenTitel(y, "Zwischen");
    EXPECT_EQ(y, 1670 + 7 + 42 + 7);
}

TEST_F(Drawing, PictogramsAreScaledByWholeNumbersAndCentredInTheirBand) {
    Archiv({{"SB_Test", 30, 40}, {"SB_Hoch", 50, 100}, {"SB_Leer", 0, 0}});
    // 7 mm at 300 dpi are 83 units: a picture 40 high is drawn twice its size, 1 unit in.
    const int X = DruCtrl.LinksX + f_MmZuPunkteX(2, 100);
    double x = 100;
    ASSERT_TRUE(f_PiktogrammDrucken(1000, x, "sb_test", 0, true, true, 7));
    EXPECT_EQ(Log().at(0), "Draw " + std::to_string(X - 62 + 1) + ",1001 60x80");
    EXPECT_EQ(Log().at(1), "FrameRect " + std::to_string(X - 62) + ",1000 " + std::to_string(X - 1) +
                               ",1082 brush #000000");
    EXPECT_NEAR(x, 100 - 62 * 25.4 / 300, 1e-9);
    vcl::testing::ClearPrinterLog();
    x = 100;
    ASSERT_TRUE(f_PiktogrammDrucken(1000, x, "SB_Test", 1, false, false, 7));
    EXPECT_EQ(Log(), std::vector<std::string>{"Draw " + std::to_string(X + 1) + ",1001 60x80"});

    // A picture taller than the band is fitted into it.
    vcl::testing::ClearPrinterLog();
    x = 100;
    ASSERT_TRUE(f_PiktogrammDrucken(1000, x, "SB_Hoch", 0, false, false, 7));
    EXPECT_EQ(Log(), std::vector<std::string>{"Draw " + std::to_string(X - 41) + ",1000 41x83"});

    // Missing pictures, a slot without pictures and pages outside the range draw nothing.
    vcl::testing::ClearPrinterLog();
    x = 100;
    EXPECT_FALSE(f_PiktogrammDrucken(1000, x, "SB_Fehlt", 0, true, true, 7));
    EXPECT_FALSE(f_PiktogrammDrucken(1000, x, "SB_Leer", 0, true, true, 7));
    UserCfg.Drucker[1].PictoGenerell.Wert = 1;
    EXPECT_FALSE(f_PiktogrammDrucken(1000, x, "SB_Test", 0, true, true, 7));
    UserCfg.Drucker[1].PictoGenerell.Wert = 2;
    DruckDialogVorgaben.Bereich = vcl::prPageNums;
    DruckDialogVorgaben.VonSeite = DruckDialogVorgaben.BisSeite = 2;
    EXPECT_FALSE(f_PiktogrammDrucken(1000, x, "SB_Test", 0, true, true, 7));
    EXPECT_DOUBLE_EQ(x, 100);
    EXPECT_TRUE(Log().empty());
}

TEST_F(Drawing, TitlesAndTheStripCarryTheirPictograms) {
    std::vector<std::tuple<std::string, int, int>> bilder;
    for (std::string_view k : PiktogrammLeisteSchluessel)
        bilder.emplace_back(std::string(k), 19, 19);
    Archiv(bilder);
    y = 1000;
    P_PiktogrammLeiste(y);
    EXPECT_EQ(Anzahl("Draw "), 22);
    EXPECT_EQ(Anzahl("Rectangle"), 1);
    EXPECT_EQ(y, 1000 + 94 + 21);
    vcl::testing::ClearPrinterLog();
    y = 1000;
    P_TeilTitel(y, "Teil", {"SB_Ab_Pro", "", "SB_Ab_Kon"});
    EXPECT_EQ(Anzahl("Draw "), 2);
    UserCfg.Drucker[1].PictoInTitel.Wert = 1;
    vcl::testing::ClearPrinterLog();
    P_TeilTitel(y, "Teil", {"SB_Ab_Pro"});
    EXPECT_EQ(Anzahl("Draw "), 0);
}

TEST_F(Drawing, PictureFilesArePlacedFromThePapersEdge) {
    P_AusgabeBeenden();
    vcl::Printer()->SetPrinterByName(Drucker600);
    UserCfg.Drucker[1].Typ.Text = Drucker600;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDrucker, y, "", 0, false));
    DruCtrl.Durchgang = 2;
    vcl::testing::ClearPrinterLog();
    const std::string datei = root + "/logo.bmp";
    ASSERT_TRUE(rtl::SafeWriteFile(datei, Bmp(40, 20, vcl::clBlue)));
    P_BilddateiDrucken(datei, true, 20, 10, 10);
    // 10 mm at 600 dpi are 236 units; the width keeps the proportion.
    EXPECT_EQ(Log(), std::vector<std::string>{"Draw 186,412 472x236"});
    P_BilddateiDrucken(root + "/fehlt.bmp", true, 20, 10, 10);
    EXPECT_EQ(Log().size(), 1u);
    // A logo in a folder of the user's own naming (cp1252 inside the program) prints too.
    const std::string eigener = root + "/B\xFCro M\xFCller & S\xF6hne/Logo S\xFC" "d.bmp";
    ASSERT_TRUE(rtl::ForceDirectories(rtl::ExtractFileDir(eigener)));
    ASSERT_TRUE(rtl::SafeWriteFile(eigener, Bmp(40, 20, vcl::clBlue)));
    P_BilddateiDrucken(eigener, true, 20, 10, 10);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Draw 186,412 472x236", "Draw 186,412 472x236"}));
}

TEST(Pictures, BoxFilterRepeatsPixelsWhenEnlargingAndAveragesWhenReducing) {
    vcl::TBitmap b;
    b.SetPixelFormat(vcl::pf24bit);
    b.SetSize(2, 1);
    b.SetPixel(0, 0, vcl::RGB(0, 0, 0));
    b.SetPixel(1, 0, vcl::RGB(200, 100, 50));
    vcl::TBitmap gross;
    P_BildSkalieren(b, 4, 2, gross);
    EXPECT_EQ(gross.Pixel(1, 1), vcl::RGB(0, 0, 0));
    EXPECT_EQ(gross.Pixel(2, 0), vcl::RGB(200, 100, 50));
    vcl::TBitmap klein;
    P_BildSkalieren(b, 1, 1, klein);
    EXPECT_EQ(klein.Pixel(0, 0), vcl::RGB(100, 50, 25));

    // The top-left colour becomes white; a white corner changes nothing.
    b.SetPixel(0, 0, vcl::clRed);
    b.SetPixel(1, 0, vcl::clRed);
    P_HintergrundWeiss(b);
    EXPECT_EQ(b.Pixel(1, 0), vcl::clWhite);
}

} // namespace
} // namespace ofenix::testing
