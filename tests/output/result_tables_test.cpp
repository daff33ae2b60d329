// Result tables: marks and picture hints of result codes, the row kinds of a result script
// on the recording printer and on a result page, and the scripts of a calculated one-boiler
// project printed, written to the rich-text file beside the project and laid out on a page.
#include "tests/output/calculated_fixture.h"

#include "calc/calc_state.h"
#include "calc/result_kinds.h"
#include "calc/script_lines.h"
#include "common/text_cleaning.h"
#include "output/engine/result_tables.h"
#include "platform/rtf/reader.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/testing.h"
#include "ui/framework/base_form.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

rtl::TStringList Skript(std::initializer_list<const char*> zeilen) {
    rtl::TStringList s;
    for (const char* z : zeilen)
        s.Add(z);
    return s;
}

// Draw operations of pictograms: 7 mm at 300 dpi hold a 19-pixel picture four times.
int Piktogramme() {
    int n = 0;
    for (const std::string& z : vcl::testing::PrinterLog())
        if (z.rfind("Draw ", 0) == 0 && z.find(" 76x76") != std::string::npos) ++n;
    return n;
}

std::string DateiLesen(const std::string& name) {
    std::string s;
    EXPECT_TRUE(rtl::ReadFileBytes(name, s));
    return s;
}

TEST(ResultMarks, CodesGiveMarksPictureKeysAndHints) {
    const struct {
        const char* code;
        const char* zeichen;
        const char* fett;
        const char* schluessel;
        int hinweis;
    } faelle[] = {
        {"#-2", "--", "[@F+]--[@F-]", "Aw_ErgNOK2", 1811},
        {"3", "+++", "[@F+]+++[@F-]", "Aw_ErgOK3", 1867},
        {"#+1", "+", "[@F+]+[@F-]", "Aw_ErgOK1", 1544},
        {"-1", "-", "[@F+]-[@F-]", "Aw_ErgNOK1", 1439},
        {"#2", "++", "[@F+]++[@F-]", "Aw_ErgOK2", 906},
        {"-3", "---", "[@F+]---[@F-]", "Aw_ErgNOK3", 1868},
        {"#5", "+++", "[@F+]+++[@F-]", "Aw_ErgOK5", 0},
        {"0", "", "", "", 0},
        {"", "", "", "", 0},
        {"#", "", "", "", 0},
        {"ja", "", "", "", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        EXPECT_EQ(f_ErgebnisZeichen(f.code, false), f.zeichen);
        EXPECT_EQ(f_ErgebnisZeichen(f.code, true), f.fett);
        EXPECT_EQ(f_ErgebnisBildSchluessel(f.code), f.schluessel);
        EXPECT_EQ(f_ErgebnisKlassenHinweis(f_ErgebnisCodeWert(f.code)), f.hinweis);
    }
}

// ---- the printout -------------------------------------------------------------------------

class ResultTablePrintout : public OutputTest {
  protected:
    void SetUp() override {
        OutputTest::SetUp();
        ProgrammArchivLaden();
        UserCfg.Drucker[1].PictoInErgebnis.Wert = 2;
        ErgebnisSpalten.assign(31, 0.0);
        ErgebnisSpalten[1] = 40; // the pictogram ends 40 mm from the margin
        ErgebnisSpalten[2] = 60; // free texts start 60 mm from it
        ASSERT_TRUE(f_AusgabeBeginnen(ZielDrucker, y, "", 0, false));
        DruCtrl.Durchgang = 2;
        P_TabsSetzen({0, 45, 50, 74, 95, 110, 130, 145, 165});
        vcl::testing::ClearPrinterLog();
    }
    void TearDown() override {
        ErgebnisSpalten.clear();
        OutputTest::TearDown();
    }

    // The first rich text the printer laid out.
    static std::optional<TText> RichText() {
        static const std::regex zeile(R"re(^RichText (-?\d+),(-?\d+) "(.*)"$)re");
        for (const std::string& z : Log()) {
            std::smatch m;
            if (std::regex_match(z, m, zeile)) return TText{std::stoi(m[1]), std::stoi(m[2]), m[3], {}};
        }
        return std::nullopt;
    }

    // x of tab stop i on the page.
    static int Tab(int i) { return DruCtrl.LinksX + f_MmZuPunkteX(2, DruCtrl.Tabs[i]); }
    // Each case on a page of its own, from y 1000.
    void NeueSeite() {
        P_NeueSeite(y);
        y = 1000;
    }

    int y = 0;
};

TEST_F(ResultTablePrintout, RowKindsAndTheirPlaceOnThePage) {
    const int h = DruCtrl.ZeilenHoehe;
    // A "T" row starts at the row top without a code, half a line lower with one; caption
    // and free text share that line, the free text at column position 2 and up to the end
    // of the line, separators and all.
    for (const bool mitCode : {false, true}) {
        SCOPED_TRACE(mitCode);
        vcl::testing::ClearPrinterLog();
        NeueSeite();
        P_ErgebnisTabelleDrucken(
            Skript({mitCode ? "T;Titel;#1;Freier Text; mit Trenner" : "T;Titel;;Freier Text"}), y, 2);
        const auto titel = Finde("Titel");
        ASSERT_TRUE(titel);
        EXPECT_EQ(titel->y, mitCode ? 1000 + h / 2 : 1000);
        const auto text = RichText();
        ASSERT_TRUE(text) << ::testing::PrintToString(vcl::testing::PrinterLog());
        EXPECT_EQ(text->text, mitCode ? "Freier Text; mit Trenner" : "Freier Text");
        EXPECT_EQ(text->y, titel->y);
        EXPECT_EQ(text->x, DruCtrl.LinksX + f_MmZuPunkteX(2, 60));
        EXPECT_GT(y, titel->y);
        EXPECT_EQ(Piktogramme(), mitCode ? 1 : 0);
    }
    // A caption alone still takes its line.
    NeueSeite();
    P_ErgebnisTabelleDrucken(Skript({"T;Nur Titel;;"}), y, 2);
    EXPECT_EQ(y, 1000 + h);

    // "*D" rows are the printout's, "*B" rows the page's, others nobody's; "$" lines and
    // rows without a kind are skipped.
    vcl::testing::ClearPrinterLog();
    NeueSeite();
    P_ErgebnisTabelleDrucken(Skript({"$Druckbedingung;G;nicht;;;1", "*BN;Nur Seite;;#1", "*DN;Nur Druck;;x",
                                     "*XN;Keiner;;x", ";leer"}),
                             y, 2);
    EXPECT_FALSE(Finde("nicht"));
    EXPECT_FALSE(Finde("Nur Seite"));
    EXPECT_FALSE(Finde("Keiner"));
    EXPECT_FALSE(Finde("leer"));
    const auto druck = Finde("Nur Druck");
    ASSERT_TRUE(druck);
    EXPECT_EQ(druck->y, 1000);
    EXPECT_EQ(y, 1000 + h);

    // "Y" with 9 moves half a line, with 18 a whole one.
    NeueSeite();
    P_ErgebnisTabelleDrucken(Skript({"Y;9"}), y, 2);
    EXPECT_EQ(y, 1000 + static_cast<int>(rtl::Round(h / 2.0)));
    NeueSeite();
    P_ErgebnisTabelleDrucken(Skript({"Y;18", "Z;5"}), y, 2);
    EXPECT_EQ(y, 1000 + h);
}

TEST_F(ResultTablePrintout, PrintingStopsBetweenUAndVAndEndsAtX) {
    P_ErgebnisTabelleDrucken(
        Skript({"N;a;;1", "U", "N;b;;2", "T;b2;#1;c", "L0", "V", "N;c;;3", "U", "X", "V", "N;d;;4"}), y, 2);
    for (const char* t : {"a", "c"})
        EXPECT_TRUE(Finde(t)) << t;
    for (const char* t : {"b", "b2", "d"})
        EXPECT_FALSE(Finde(t)) << t;
    EXPECT_EQ(Anzahl("LineTo"), 0);
    EXPECT_EQ(Piktogramme(), 0);
}

TEST_F(ResultTablePrintout, ValuesStandAtTabStopsWithOrWithoutThePictogram) {
    Tst[1811] = "Nicht erf\xFCllt";
    for (const int bilder : {2, 1}) {
        SCOPED_TRACE(bilder);
        UserCfg.Drucker[1].PictoInErgebnis.Wert = bilder;
        // Pictures off altogether: the class in the words of the page's hint.
        UserCfg.Drucker[1].PictoGenerell.Wert = bilder;
        vcl::testing::ClearPrinterLog();
        NeueSeite();
        P_ErgebnisTabelleDrucken(Skript({"N;Zeile;#-2;Wert;#-2;|Mehrzahl"}), y, 2);
        const auto titel = Finde("Zeile");
        const auto wert = Finde("Wert");
        ASSERT_TRUE(titel && wert);
        EXPECT_EQ(titel->x, DruCtrl.LinksX);
        EXPECT_EQ(wert->x, Tab(2));
        EXPECT_EQ(wert->font.find("bold"), std::string::npos);
        EXPECT_FALSE(Finde("Mehrzahl")); // values in their singular form
        EXPECT_EQ(Piktogramme(), bilder == 2 ? 1 : 0);
        // Never the bare marks of old.
        EXPECT_FALSE(Finde("--"));
        const auto wort = Finde("Nicht erf\xFCllt");
        // With pictures the class is the page's picture, one line high, at its tab stop on
        // the row.
        int klassenBilder = 0;
        const int h = DruCtrl.ZeilenHoehe;
        static const std::regex draw(R"re(^Draw (-?\d+),(-?\d+) (\d+)x(\d+).*$)re");
        for (const std::string& z : Log()) {
            std::smatch m;
            if (!std::regex_match(z, m, draw) || z.find(" 76x76") != std::string::npos) continue;
            ++klassenBilder;
            EXPECT_GE(std::stoi(m[1]), Tab(3));
            EXPECT_LT(std::stoi(m[1]), Tab(3) + h);
            EXPECT_GE(std::stoi(m[2]), titel->y);
            EXPECT_LE(std::stoi(m[2]) + std::stoi(m[4]), titel->y + h);
        }
        if (bilder == 2) {
            EXPECT_EQ(klassenBilder, 1);
            EXPECT_FALSE(wort);
        } else {
            EXPECT_EQ(klassenBilder, 0);
            ASSERT_TRUE(wort);
            EXPECT_EQ(wort->x, Tab(3));
            EXPECT_NE(wort->font.find("bold"), std::string::npos);
        }
    }
}

TEST_F(ResultTablePrintout, ARowThatBreaksToTheNextPageTakesItsPictogramAlong) {
    int oben = DruCtrl.ObenY;
    P_AusgabeZeile(oben, "Seite eins", false, false);
    y = f_UntereGrenze() - DruCtrl.ZeilenHoehe / 2;
    P_ErgebnisTabelleDrucken(Skript({"N;Zeile;#1;x"}), y, 2);
    const std::vector<std::string>& log = Log();
    const auto neueSeite =
        std::find_if(log.begin(), log.end(), [](const std::string& z) { return z == "NewPage"; });
    const auto bild = std::find_if(log.begin(), log.end(), [](const std::string& z) {
        return z.rfind("Draw ", 0) == 0 && z.find(" 76x76") != std::string::npos;
    });
    ASSERT_NE(neueSeite, log.end());
    ASSERT_NE(bild, log.end());
    EXPECT_GT(bild, neueSeite);
    EXPECT_EQ(Finde("Zeile")->y, DruCtrl.ObenY);
    // At the row's new top, the picture centred in its 7 mm band.
    EXPECT_NE(bild->find("," + std::to_string(DruCtrl.ObenY + (83 - 76) / 2) + " "), std::string::npos)
        << *bild;
}

TEST_F(ResultTablePrintout, RulesOfKl0Kl1L0AndL1) {
    const int h = DruCtrl.ZeilenHoehe;
    const int ende = DruCtrl.LinksX + f_MmZuPunkteX(2, DruCtrl.DruckbreiteMm - 7);
    y = 1000;
    P_ErgebnisTabelleDrucken(Skript({"KL0;Kopf;;a", "KL1;Zwischen;;b", "L0", "L1"}), y, 2);
    const std::vector<std::string> linien = [] {
        std::vector<std::string> l;
        for (const std::string& z : vcl::testing::PrinterLog())
            if (z.rfind("LineTo", 0) == 0) l.push_back(z.substr(0, z.find(" pen")));
        return l;
    }();
    const auto linie = [](int x1, int yy, int x2) {
        return "LineTo " + std::to_string(x1) + "," + std::to_string(yy) + " " + std::to_string(x2) + "," +
               std::to_string(yy);
    };
    // A quarter line of space above each rule and below it.
    int erwartet = 1000 + h + h / 4;
    ASSERT_EQ(linien.size(), 4u);
    EXPECT_EQ(linien[0], linie(DruCtrl.LinksX, erwartet, ende));
    erwartet += h / 4 + h + h / 4;
    EXPECT_EQ(linien[1], linie(Tab(2), erwartet, ende));
    erwartet += 2 * (h / 4);
    EXPECT_EQ(linien[2], linie(DruCtrl.LinksX, erwartet, ende));
    erwartet += 2 * (h / 4);
    EXPECT_EQ(linien[3], linie(Tab(2), erwartet, ende));
}

// ---- a result page ------------------------------------------------------------------------

class ResultTablePage : public OutputTest {
  protected:
    void SetUp() override {
        OutputTest::SetUp();
        ProgrammArchivLaden();
        Tst[1544] = "OK|Bestanden";
        Tst[1439] = "nicht OK|Nicht bestanden";
        Tst[1811] = "Nicht erf\xFCllt|Klasse 2 nicht erf\xFCllt";
        form = new TzqForm(vcl::Application);
        form->PoolsAnlegen(0, 0, 20, 60, 20, 0, 0, 2);
        form->SetBounds(0, 0, 900, 700);
        form->NutzBreite = 880;
        form->SollBreite = 900;
        ErgebnisSpalten.assign(31, 0.0);
        for (int j = 0; j <= 30; ++j)
            ErgebnisSpalten[static_cast<std::size_t>(j)] = j < 3 ? 20 : 20 + 5 * (j - 2);
    }
    void TearDown() override {
        ErgebnisSpalten.clear();
        OutputTest::TearDown();
    }

    std::vector<const TTextLabel*> Labels() const {
        std::vector<const TTextLabel*> l;
        for (int i = 1; i <= form->Texte.Benutzt; ++i)
            l.push_back(form->Texte[i]);
        return l;
    }
    const TTextLabel* Label(const std::string& text) const {
        for (const TTextLabel* l : Labels())
            if (l->Caption() == text) return l;
        return nullptr;
    }

    TzqForm* form = nullptr;
};

TEST_F(ResultTablePage, RowsBecomeLabelsPicturesSeparatorsAndGridRows) {
    std::int32_t y = 36;
    P_SeiteErgebnisTabelle(
        form,
        Skript({"*DN;Nur Druck;;x", "*BN;Wand;#1;3,5 cm;#-2", "X", "U", "K;Kante;;k", "KL0;Kopf;;w", "Y;9",
                "G;Zeile;#-1;a;#2", "G;Zweite;;b", "L1", "Z;400", "N;Tief;;t"}),
        y, 1);
    EXPECT_EQ(Label("Nur Druck"), nullptr);
    // The caption ends 24 pixels before column 20; the verdict picture stands at 20 x 12 - 45.
    const TTextLabel* wand = Label("Wand");
    ASSERT_NE(wand, nullptr);
    EXPECT_EQ(wand->Top(), 36);
    EXPECT_EQ(wand->Left() + wand->Width(), 240 - 24);
    const TDatPanel* bild = form->Panels[1];
    ASSERT_GE(form->Panels.Benutzt, 2);
    EXPECT_EQ(bild->BoundsRect(), vcl::Bounds(240 - 45, 36, 19, 19));
    EXPECT_EQ(bild->Color(), vcl::clWhite);
    EXPECT_EQ(bild->Hint(), "Bestanden");
    EXPECT_EQ(bild->Bild->Picture().Width(), 19);
    // Value 1 at column position 2, the class picture of value 2 at position 3, 2 higher.
    const TTextLabel* wert = Label("3,5 cm");
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(wert->Left(), 240);
    const TDatPanel* klasse = form->Panels[2];
    EXPECT_EQ(klasse->BoundsRect(), vcl::Bounds(300, 34, 15, 15));
    EXPECT_EQ(klasse->Hint(), "Klasse 2 nicht erf\xFCllt");
    EXPECT_EQ(klasse->Bild->Picture().Width(), 16);

    // "X" and "U" mean nothing on a page; "K" and "KL0" give back 4 pixels, "KL0" draws a
    // separator across the page.
    const TTextLabel* kante = Label("Kante");
    const TTextLabel* kopf = Label("Kopf");
    ASSERT_TRUE(kante && kopf);
    EXPECT_EQ(kante->Top(), 36 + 18);
    EXPECT_EQ(kopf->Top(), 36 + 18 + 18 - 4);
    ASSERT_GE(form->Rahmen.Benutzt, 2);
    EXPECT_EQ(form->Rahmen[1]->Top(), kopf->Top() + 18 - 4 + 8);
    EXPECT_EQ(form->Rahmen[1]->Left(), 12 - 16);

    // The grid: "Y" 9 high, two rows of values, the "L1" row with its separator from
    // column position 1; it starts where its first row began, at column position 2.
    const int gitterOben = kopf->Top() + 18 - 4 + 18;
    TDGrid* g = form->Gitter[1];
    EXPECT_TRUE(g->Visible());
    EXPECT_EQ(g->Top(), gitterOben);
    EXPECT_EQ(g->Left(), 240);
    ASSERT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->RowHeights(0), 9);
    EXPECT_EQ(g->RowHeights(1), 18);
    EXPECT_EQ(g->Height(), 9 + 3 * 18);
    ASSERT_EQ(g->ColCount(), 2);
    EXPECT_EQ(g->ColWidths(0), 60);
    EXPECT_EQ(g->Width(), 120);
    EXPECT_EQ(g->Zellen[0][1].Inhalt, "a");
    EXPECT_EQ(g->Zellen[1][1].Inhalt, "#2");
    EXPECT_EQ(g->Zellen[0][2].Inhalt, "b");
    const TTextLabel* zeile = Label("Zeile");
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->Top(), gitterOben + 9);
    EXPECT_EQ(form->Panels[3]->Hint(), "Nicht bestanden");
    EXPECT_EQ(form->Rahmen[2]->Left(), 20 * 12 - 16);
    EXPECT_EQ(form->Rahmen[2]->Top(), gitterOben + 9 + 2 * 18 + 8);
    // "Z" sets the row.
    const TTextLabel* tief = Label("Tief");
    ASSERT_NE(tief, nullptr);
    EXPECT_EQ(tief->Top(), 400);
    EXPECT_EQ(y, 418);
}

// The positive-pressure details put an explaining sentence between their rows of values: on
// the page it followed its row into the grid, which covered it, and every caption below it
// stood rows below its value. It now follows the table, and the captions keep their rows.
TEST_F(ResultTablePage, ATextLineAmongTheValueRowsFollowsTheTable) {
    std::int32_t y = 36;
    P_SeiteErgebnisTabelle(form,
                           Skript({"G;Erste;;a", "G;Zweite;;b", "T;;;Ein erkl\xE4render Satz zu den zwei Werten.",
                                   "Y;9", "G;Dritte;;c"}),
                           y, 1);
    TDGrid* g = form->Gitter[1];
    ASSERT_TRUE(g->Visible());
    ASSERT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->Zellen[0][3].Inhalt, "c");
    const TTextLabel* dritte = Label("Dritte");
    ASSERT_NE(dritte, nullptr);
    EXPECT_EQ(dritte->Top(), g->Top() + 2 * 18 + 9);
    const TTextLabel* satz = Label("Ein erkl\xE4render Satz zu den zwei Werten.");
    ASSERT_NE(satz, nullptr);
    EXPECT_GE(satz->Top(), g->Top() + g->Height());
    EXPECT_GE(y, satz->Top() + satz->Height());
}

// The overview of n heat generators steps 31 div n layout columns (at least 1) of 12 pixels:
// 3 columns (36 px) for 10, 2 (24 px) for 15, 1 (12 px) for 16 and 20. The archive's marks
// are 16 pixels wide: in a 12-pixel column each is drawn smaller, so the column's last pixel
// stays clear and every mark stands apart from the next; in wider columns it keeps its size.
TEST_F(ResultTablePage, TheOverviewMarksOfManyHeatGeneratorsStandApart) {
    const struct {
        int n;
        int schritt; // pixels from column to column
    } faelle[] = {{10, 36}, {15, 24}, {16, 12}, {20, 12}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        P_ErgebnisSpaltenMehrfach(10, 0, f.n);
        std::string zeile = "G;Alle mit Nennw\xE4rmeleistung (a);#-1";
        for (int k = 1; k <= f.n; ++k)
            zeile += ";#-1";
        std::int32_t y = 36;
        P_SeiteErgebnisTabelle(form, Skript({zeile.c_str()}), y, 1);
        TDGrid* g = form->Gitter[1];
        ASSERT_EQ(g->ColCount(), f.n);
        EXPECT_EQ(g->ColWidths(0), f.schritt);
        form->Show();
        vcl::TBitmap bild;
        vcl::testing::GrabBitmap(g, bild);
        const vcl::TColor grund = bild.Pixel(f.n * f.schritt + 2, 2); // beyond the last mark
        for (int k = 0; k < f.n; ++k) {
            SCOPED_TRACE(k);
            const int x = k * f.schritt;
            // The mark lies in the column's first pixels; the first pixel after the 16-pixel
            // picture, or the last of a narrower column, is clear.
            bool gezeichnet = false;
            for (int i = 0; i < std::min(f.schritt - 1, 16); ++i)
                gezeichnet = gezeichnet || bild.Pixel(x + i, 5) != grund;
            EXPECT_TRUE(gezeichnet);
            EXPECT_EQ(bild.Pixel(x + std::min(f.schritt - 1, 16), 5), grund);
        }
    }
}

TEST_F(ResultTablePage, TheResultPicturesShowTheirBackgroundColourAroundTheSign) {
    // The pooled panels come from a page that showed opaque pictures in them.
    for (int i = 1; i <= 3; ++i)
        form->Panels[i]->Bild->SetTransparent(false);
    std::int32_t y = 36;
    P_SeiteErgebnisTabelle(form, Skript({"N;Raumluftverbund;#-1;x;#2"}), y, 1);
    ASSERT_GE(form->Panels.Benutzt, 2);
    form->Show();
    vcl::TBitmap verdikt, klasse;
    vcl::testing::GrabBitmap(form->Panels[1], verdikt);
    vcl::testing::GrabBitmap(form->Panels[2], klasse);
    // The corners lie outside the round signs: white behind the verdict, the page's colour
    // behind the class picture, never the archive's see-through key colour.
    EXPECT_EQ(verdikt.Pixel(0, 0), vcl::clWhite);
    EXPECT_EQ(verdikt.Pixel(18, 18), vcl::clWhite);
    EXPECT_EQ(klasse.Pixel(0, 0), vcl::ColorToRGB(form->Color()));
}

TEST_F(ResultTablePage, GridRowsAndColumnsBeyondTheGridReuseTheLastOne) {
    rtl::TStringList s;
    for (int i = 0; i < 25; ++i) {
        std::string zeile = "G;Zeile " + std::to_string(i) + ";";
        for (int k = 0; k < 24; ++k)
            zeile += ";" + std::to_string(i) + "/" + std::to_string(k);
        s.Add(zeile);
    }
    std::int32_t y = 0;
    P_SeiteErgebnisTabelle(form, s, y, 2);
    const TDGrid* g = form->Gitter[2];
    EXPECT_EQ(form->Gitter.Benutzt, 2);
    EXPECT_EQ(g->RowCount(), TDGrid::Groesse);
    EXPECT_EQ(g->ColCount(), TDGrid::Groesse);
    EXPECT_EQ(g->Height(), TDGrid::Groesse * 18);
    EXPECT_EQ(g->Zellen[20][20].Inhalt, "24/23");
    EXPECT_EQ(g->Zellen[0][20].Inhalt, "24/0");
    EXPECT_EQ(g->Zellen[19][0].Inhalt, "0/19");
    EXPECT_EQ(y, 25 * 18);
    // A second build starts the grid afresh.
    form->Gitter.Benutzt = 0;
    y = 0;
    P_SeiteErgebnisTabelle(form, Skript({"G;Neu;;x"}), y, 2);
    EXPECT_EQ(g->RowCount(), 1);
    EXPECT_EQ(g->Zellen[0][0].Inhalt, "x");
    EXPECT_EQ(g->Zellen[0][1].Inhalt, "");
}

// ---- the tables of a real calculation -------------------------------------------------------

class CalculatedTables : public CalculatedTest {
  protected:
    const rtl::TStringList& Hauptskript() const { return ErgebnisListen[0].Zusammenfassung; }

    // The rows of a script the printout uses: "G" rows outside "U".."V", with their fields.
    std::vector<std::vector<std::string>> GedruckteZeilen() const {
        std::vector<std::vector<std::string>> zeilen;
        bool drucken = true;
        for (int i = 0; i < Hauptskript().Count(); ++i) {
            const std::string& z = Hauptskript().Strings(i);
            if (z == "U" || z == "V") drucken = z == "V";
            if (!drucken || z.rfind("G;", 0) != 0) continue;
            std::vector<std::string> felder;
            std::size_t von = 0;
            for (std::size_t bis; (bis = z.find(';', von)) != std::string::npos; von = bis + 1)
                felder.push_back(z.substr(von, bis - von));
            felder.push_back(z.substr(von));
            zeilen.push_back(std::move(felder));
        }
        return zeilen;
    }
};

TEST_F(CalculatedTables, TheMainTableOnTheRecordingPrinter) {
    UserCfg.Drucker[1].PictoInErgebnis.Wert = 2;
    ErgebnisSpalten.assign(31, 0.0);
    ErgebnisSpalten[1] = 40;
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDrucker, y, "", 0, false));
    DruCtrl.Durchgang = 2;
    // The tab stops of the main table in the printout.
    P_TabsSetzen({0, 48, 50, 74, 95, 110, 130, 145, 165});
    vcl::testing::ClearPrinterLog();
    P_ErgebnisTabelleDrucken(Hauptskript(), y, 2);
    EXPECT_TRUE(P_AusgabeBeenden());

    // Every "G" row of a condition prints its caption (the part that fits its column on the
    // row, the rest below), value and bold mark; what the script hides between "U" and "V"
    // does not print.
    int marken = 0;
    const std::vector<TText> texte = Texte();
    const std::vector<std::string> log = Log();
    static const std::regex draw(R"re(^Draw (-?\d+),(-?\d+) (\d+)x(\d+).*$)re");
    const auto kopf = [&texte](const std::string& titel) -> std::optional<TText> {
        for (const TText& t : texte)
            if (!t.text.empty() && t.x == DruCtrl.LinksX && titel.rfind(t.text, 0) == 0) return t;
        return std::nullopt;
    };
    for (const auto& felder : GedruckteZeilen()) {
        const std::string titel = f_OhneMarkup(f_TextEinzahl(felder[1]));
        ASSERT_TRUE(kopf(titel)) << titel;
        for (std::size_t k = 3; k < felder.size(); ++k) {
            if (felder[k].empty() || felder[k][0] != '#') continue;
            ++marken;
            // The class picture of the page, on the row of its caption.
            const int zeile = kopf(titel)->y;
            const auto it = std::find_if(log.begin(), log.end(), [&](const std::string& z) {
                std::smatch m;
                return std::regex_match(z, m, draw) && z.find(" 76x76") == std::string::npos &&
                       std::stoi(m[2]) >= zeile && std::stoi(m[2]) < zeile + DruCtrl.ZeilenHoehe;
            });
            EXPECT_NE(it, log.end()) << titel << " " << felder[k];
        }
    }
    EXPECT_GE(marken, 4); // pressure and temperature condition, each for two loads
    for (const TText& t : texte)
        EXPECT_FALSE(std::regex_match(t.text, std::regex(R"([-+]{1,3})"))) << t.text;
    EXPECT_TRUE(Finde("Druckbedingung"));
    EXPECT_FALSE(Finde("Zugbedarf"));
    for (const TText& t : Texte())
        EXPECT_NE(t.text.front(), '$') << t.text;
    // The closing verdict of the expert line carries the pass pictogram.
    EXPECT_EQ(Piktogramme(), 1);
}

TEST_F(CalculatedTables, TheMainTableInTheRichTextFile) {
    ProjektDateiPfad = root + "/Kessel.ofp";
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDatei, y, "", 0, false));
    P_TabsSetzen({0, 48, 50, 74, 95, 110, 130, 145, 165});
    P_ErgebnisTabelleDrucken(Hauptskript(), y, 2);
    ASSERT_TRUE(P_AusgabeBeenden());

    const std::string text = DateiLesen(root + "/Kessel.txt");
    const std::optional<rtf::Document> doc = rtf::ReadRtf(DateiLesen(root + "/Kessel.rtf"));
    ASSERT_TRUE(doc.has_value());
    // Each printed row is one line: caption, the picture column, then the values with their
    // marks at the tab stops; the rich text has the marks in bold.
    for (const auto& felder : GedruckteZeilen()) {
        std::string zeile = f_OhneMarkup(f_TextEinzahl(felder[1])) + "\t";
        for (std::size_t k = 3; k < felder.size(); ++k)
            zeile += "\t" + (felder[k].rfind('#', 0) == 0 ? f_ErgebnisWort(felder[k], false) : f_OhneMarkup(felder[k]));
        EXPECT_NE(text.find(zeile + "\r\n"), std::string::npos) << zeile;
    }
    EXPECT_EQ(text.find("Zugbedarf"), std::string::npos);
    std::vector<std::string> fett;
    for (const rtf::Block& b : doc->body)
        if (const auto* p = std::get_if<rtf::Paragraph>(&b))
            for (const rtf::Inline& in : p->items)
                if (in.format.bold) fett.push_back(rtl::FromUtf8(in.text));
    // The classes in the words of the page's hints, bold; never bare marks.
    const auto druck = GedruckteZeilen().front();
    ASSERT_EQ(f_TextEinzahl(druck[1]), "Druckbedingung");
    for (const int k : {6, 8}) {
        const std::string wort = f_ErgebnisWort(druck[k], false);
        EXPECT_EQ(wort, f_TextMehrzahl(Tst[f_ErgebnisKlassenHinweis(f_ErgebnisCodeWert(druck[k]))]));
        EXPECT_FALSE(std::regex_match(wort, std::regex(R"([-+]{1,3})"))) << wort;
        EXPECT_NE(std::find(fett.begin(), fett.end(), wort), fett.end()) << wort;
    }
    // The values stand at the job's tab stops 1 to 8.
    const auto& absatz = std::get<rtf::Paragraph>(doc->body.front());
    EXPECT_EQ(absatz.format.tabs.size(), 8u);
}

TEST_F(CalculatedTables, TheMainTableOnAResultPage) {
    P_ErgebnisSpaltenEinzel(20);
    auto* form = new TzqForm(vcl::Application);
    form->PoolsAnlegen(0, 0, 20, 100, 40, 0, 0, 1);
    form->SetBounds(0, 0, 900, 700);
    form->NutzBreite = 880;
    std::int32_t y = 36;
    P_SeiteErgebnisTabelle(form, Hauptskript(), y, 1);

    // Every "G" and "Y" row is a grid row, the page ignoring "U" and "V"; "*D" rows stay
    // out. The condition rows show their values and codes in the cells.
    int gRows = 0, hoehe = 0;
    for (int i = 0; i < Hauptskript().Count(); ++i) {
        const std::string& z = Hauptskript().Strings(i);
        if (z.rfind("G;", 0) == 0) {
            ++gRows;
            hoehe += 18;
        } else if (z.rfind("Y;", 0) == 0) {
            ++gRows;
            hoehe += std::stoi(z.substr(2));
        }
    }
    const TDGrid* g = form->Gitter[1];
    EXPECT_EQ(g->RowCount(), gRows);
    EXPECT_EQ(g->Height(), hoehe);
    const auto felder = GedruckteZeilen().front();
    int zeile = -1;
    for (int r = 0; r < g->RowCount() && zeile < 0; ++r)
        if (g->Zellen[2][static_cast<std::size_t>(r)].Inhalt == felder[5]) zeile = r;
    ASSERT_GE(zeile, 0);
    for (std::size_t k = 3; k < felder.size(); ++k)
        EXPECT_EQ(g->Zellen[k - 3][static_cast<std::size_t>(zeile)].Inhalt, felder[k]) << k;
    // The heading row's texts are labels, bold.
    bool kopf = false;
    for (int i = 1; i <= form->Texte.Benutzt; ++i)
        kopf = kopf || (form->Texte[i]->Caption() == "Bedingung" &&
                        form->Texte[i]->Font().Style().Contains(vcl::fsBold));
    EXPECT_TRUE(kopf);
    EXPECT_GT(y, 36 + hoehe);
}

} // namespace
} // namespace ofenix::testing
