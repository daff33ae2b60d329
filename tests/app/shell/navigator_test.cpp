// The where-to-find navigator: the lines of an entry, their pictures and their order.
#include "app/shell/navigator.h"

#include "common/text_table.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/collation.h"
#include "app/shell/state_reset.h"
#include "model/common_data.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"
#include "tests/app/app_fixture.h"
#include "tests/app/shell/start_fixture.h"
#include "ui/data/selection_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace ofenix;

class NavigatorTest : public apptest::ShellTest {
  protected:
    void TearDown() override {
        P_OfenixZuruecksetzen();
        ShellTest::TearDown();
    }
    static std::vector<std::string> Spalte(int n) {
        std::vector<std::string> werte;
        for (int i = 0; i < WoFiListe.Count(); ++i) {
            std::string rest = WoFiListe.Strings(i), f;
            for (int k = 1; k <= n; ++k) {
                const std::size_t p = rest.find(';');
                f = rest.substr(0, p);
                rest = p == std::string::npos ? std::string() : rest.substr(p + 1);
            }
            werte.push_back(f);
        }
        return werte;
    }
};

TEST_F(NavigatorTest, AnEntryGivesOneLinePerCombinationOfNames) {
    P_WoFiEintraegeAnlegen("Feuerst\xE4tte;_", "Leistung;Abgas", "", "", 58, 0, true, 72010, 2, -1, -1);
    P_WoFiEintraegeAnlegen("Hinweis", "", "", "MELD", 0, 0, true, 72080, -1, -1, -1);
    P_WoFiEintraegeAnlegen("Folien", "", "", "/p/folien.pdf", 0, 0, true, 0, -1, -1, -1);
    P_WoFiEintraegeAnlegen("Film", "", "", "/p/film.exe", 0, 0, true, 0, -1, -1, -1);
    P_WoFiEintraegeAnlegen("Unsichtbar", "", "", "", 40, 0, false, 70030, -1, -1, -1);
    EXPECT_EQ(Spalte(7), (std::vector<std::string>{"Feuerst\xE4tte - Leistung", "Feuerst\xE4tte - Abgas", "Leistung",
                                                   "Abgas", "Hinweis", "Folien", "Film"}));
    EXPECT_EQ(Spalte(4), (std::vector<std::string>{"Aw_WoFiGoto", "Aw_WoFiGoto", "Aw_WoFiGoto", "Aw_WoFiGoto",
                                                   "Aw_WoFiInfo", "Aw_WoFiPDF", "Aw_WoFiFilm"}));
    EXPECT_EQ(Spalte(12), (std::vector<std::string>{"58", "58", "58", "58", "0", "0", "0"}));
    EXPECT_EQ(Spalte(15), (std::vector<std::string>{"2", "2", "2", "2", "-1", "-1", "-1"}));
}

TEST_F(NavigatorTest, JumpTargetsAreListedByNameWithoutDemos) {
    for (int i = 0; i <= TextTabelleLetzter; ++i) Tst[i] = "T" + std::to_string(i);
    Tst[2133] = "adresse";
    Tst[1367] = "Zentral";
    UserCfg.WoFiDispGotos.Wert = 2;
    UserCfg.Sprache.Nr = 1;
    EXPECT_FALSE(f_DemosVorhanden());
    P_WoFiListeFuellen();
    const std::vector<std::string> namen = Spalte(7);
    ASSERT_GT(namen.size(), 20u);
    for (std::size_t i = 1; i < namen.size(); ++i)
        EXPECT_LE(rtl::AnsiCompareText(namen[i - 1], namen[i]), 0) << namen[i - 1] << " / " << namen[i];
    // Letter case does not count: the lower-case name sorts among the others.
    EXPECT_NE(std::find(namen.begin(), namen.end(), "adresse"), namen.end());
    // "Zentral" or none before both names of row 70020.
    EXPECT_NE(std::find(namen.begin(), namen.end(), "Zentral - T245"), namen.end());
    EXPECT_NE(std::find(namen.begin(), namen.end(), "T245"), namen.end());
    EXPECT_EQ(AuswahlListe.Count(), WoFiListe.Count());

    // A jump names the field it focuses; a message entry none.
    auto zeileVon = [](const std::string& name) {
        for (int i = 0; i < WoFiListe.Count(); ++i)
            if (Spalte(7)[static_cast<std::size_t>(i)] == name) return WoFiListe.Strings(i);
        return std::string();
    };
    EXPECT_EQ(f_WoFiFeld(zeileVon("adresse")), static_cast<void*>(&EDaten->KonzepE.Verlaengerung));
    EXPECT_EQ(f_WoFiFeld(zeileVon("T1413")), static_cast<void*>(&EDaten->KonzepE.NLVVorh));
    EXPECT_EQ(f_WoFiFeld(zeileVon("T2243 - T1986")), nullptr);
}

TEST_F(NavigatorTest, NamesWithUmlautsStandBesideTheirBaseLetters) {
    for (int i = 0; i <= TextTabelleLetzter; ++i) Tst[i] = "T" + std::to_string(i);
    Tst[2133] = "\xDC" "berstand";
    Tst[1367] = "Zentral";
    UserCfg.WoFiDispGotos.Wert = 2;
    UserCfg.Sprache.Nr = 1;
    P_WoFiListeFuellen();
    const std::vector<std::string> namen = Spalte(7);
    const auto ueber = std::find(namen.begin(), namen.end(), "\xDC" "berstand");
    const auto zentral = std::find(namen.begin(), namen.end(), "Zentral - T245");
    ASSERT_NE(ueber, namen.end());
    ASSERT_NE(zentral, namen.end());
    // Ü with the U: after the names with T, before Zentral (its code point sorts it behind Z).
    EXPECT_LT(ueber, zentral);
    EXPECT_EQ((ueber - 1)->substr(0, 1), "T");
    for (std::size_t i = 1; i < namen.size(); ++i)
        EXPECT_LE(vcl::AnsiCompareTextLocale(namen[i - 1], namen[i]), 0) << namen[i - 1] << " / " << namen[i];
}

// Every jump of the navigator lands on the field it names: the jump is made as a chosen line
// makes it, on the pages of a started program with its new project.
using NavigatorJumps = apptest::StartTest;

TEST_F(NavigatorJumps, EachFocusesTheFieldItsRowNames) {
    ASSERT_TRUE(Starten());
    struct Fall {
        std::int32_t meldung;
        int seite;
        std::function<void()> vorbereiten;
        const void* feld;
    };
    TWerzE& w = EDaten->WerzE[1];
    TAKManE& s1 = EDaten->AKManE[1];
    auto art = [&w](std::int32_t k) {
        return [&w, k] {
            w.Hersteller.Nr = w.Typ.Nr = 0;
            w.Kategorie.Nr = w.KategorieVorwahl.Nr = k;
        };
    };
    const Fall faelle[] = {
        // The second standard option of a house system after the one-appliance method.
        {70050, 110, [] { AktComData2.NormEFB[1].Nr = 211; }, &EDaten->KonzepE.MuendungE.PL},
        // The new project's chimney (category 36001) has the breeches piece's course row.
        {70101, 97, {}, &s1.QS[1].QFormX},
        {75010, 97, {}, &s1.Kategorie},
        {75012, 97, {}, &s1.QS[1].QX},
        // A boiler (10) switches its output display, a stove (30) does not.
        // On page 58 the output is the summary row that leads to page 60.
        {72012, 58, art(30), &w.QN[2]},
        {72020, 60, art(10), &w.QN[2]},
        {72030, 65, {}, &w.QSAuto},
        // With a catalogue product the output follows from it: the jump lands on the product.
        {72010, 58, [&w] { w.Hersteller.Nr = w.Typ.Nr = 1; }, &w.Typ},
        {72060, 77, {}, &UserCfg.WerzSuchKategorie},
        {72060, 104, {}, &UserCfg.SchoSuchKategorie},
        {79100, 3, {}, &UserCfg.MeldungSprachausgabe},
    };
    for (const Fall& fall : faelle) {
        if (fall.vorbereiten) fall.vorbereiten();
        UserCfg.WoFiDispGotos.Wert = 2;
        P_WoFiListeFuellen();
        std::string zeile;
        for (int i = 0; i < WoFiListe.Count(); ++i) {
            std::vector<std::string> spalten;
            std::string rest = WoFiListe.Strings(i);
            for (std::size_t p; (p = rest.find(';')) != std::string::npos; rest.erase(0, p + 1))
                spalten.push_back(rest.substr(0, p));
            if (spalten.size() >= 15 && spalten[11] == std::to_string(fall.seite) &&
                spalten[13] == std::to_string(fall.meldung)) {
                zeile = WoFiListe.Strings(i);
                const std::int32_t arg = static_cast<std::int32_t>(rtl::StrToInt64Def(spalten[14], -1));
                P_ZeigeSeite(fall.seite, false, true, f_WoFiFeld(zeile), 0, arg, -1, -1);
                break;
            }
        }
        ASSERT_FALSE(zeile.empty()) << fall.meldung << " on page " << fall.seite;
        const TMV* fokus = AblaTab[fall.seite].FokusFeld;
        ASSERT_NE(fokus, nullptr) << fall.meldung;
        // A summary row edits nothing itself: it names the record of the page it leads to.
        const TWertRef& daten = fokus->Daten ? fokus->Daten : fokus->SeitenDaten;
        EXPECT_EQ(daten.Adresse(), fall.feld) << fall.meldung << " on page " << fall.seite;
    }
}

} // namespace

// Each kind of navigator line shows its picture: the program's archive holds all four.
TEST_F(NavigatorJumps, TheArchiveHoldsThePictureOfEveryKindOfLine) {
    ASSERT_TRUE(Starten());
    for (const char* name : {"Aw_WoFiGoto", "Aw_WoFiInfo", "Aw_WoFiPDF", "Aw_WoFiFilm"}) {
        TzqBitmap* bild = f_ArchivBitmap(name);
        EXPECT_NE(bild, nullptr) << name;
        if (bild) P_BitmapFreigeben(bild);
    }
}
