// The catalogue searches for heat generators and chimney products over their search files.
#include "ui/pages/catalogue_search.h"

#include "common/data_file_format.h"
#include "common/data_files.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "tests/support/ofenix_fixture.h"
#include "ui/pages/state_reset.h"
#include "ui/data/selection_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace ofenix;

// Each test changes the global UserCfg, runs a search that fills the global AuswahlListe, and
// reads the hits back from there. SetUp writes small search files with known rows, so the expected
// hits can be worked out by hand from their columns.
class CatalogueSearchTest : public ofenix::testing::OfenixTest {
  protected:
    void SetUp() override {
        OfenixTest::SetUp();
        P_UserCfgVorgaben();
        // A search without hits puts this text into the result list as a line of its own.
        // Treffer() therefore returns it as a single entry, and the cases can expect it like a
        // product name.
        Tst[1437] = "Nichts gefunden";
        // The manufacturer names come from the sample catalogues the build made.
        for (const char* name : {"ofe_WRZ.TX$", "ofe_WRZ.IDX", "ofe_SCH.TX$", "ofe_SCH.IDX"})
            ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false)) << name;
        // The catalogue files must already be in the program folder when they are opened. Number 3
        // is ofe_SCH.
        ASSERT_TRUE(f_DatenDateiOeffnen(3));
        ASSERT_TRUE(f_DatenDateiOeffnen(4));
        f_WerzHerstellerName(-1);
        f_SchoHerstellerName(-1);
        // The columns the cases rely on are manufacturer, category, type number, name, fuel
        // (sixth), output in kW with a decimal comma (seventh), outlet in mm (eleventh), year and
        // technical data. The blank line must not become a hit. The last row has a category that
        // is not a number; its 10 kW would match the 10 kW case, which expects only the pellet
        // stove, so the row has to be dropped.
        ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_WSRC.txt",
                                       "2001;20;3;Gas-Gebl\xE4sekessel GGK 40;x;20;40;;;;150;2010;TECHNIK\r\n"
                                       "\r\n"
                                       "2001;70;1;Gas-Brennwertkessel GBK 15;x;20;15,4;;;;80;2015;\r\n"
                                       "2001;70;2;Gas-Brennwertkessel GBK 24;x;20;24;;;;80;2018;\r\n"
                                       "2002;55;4;Kaminofen K 8;x;41;8;;;;150;2012;\r\n"
                                       "2002;51;5;Pelletofen P 10;x;45;10;;;;100;2020;\r\n"
                                       "2003;kaputt;6;Defekt;x;45;10;;;;100;2020;\r\n"));
        // Manufacturer, category and type number come first, then three name parts, then the
        // temperature, pressure, moisture, corrosion and soot-fire classes. The fourth row has no
        // class but its temperature, so a pressure, moisture or soot-fire criterion must pass it
        // over, while category or temperature can still find it.
        ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_SSRC.txt",
                                       "1001;1001;1;Edelstahl;doppelwandig;DN 80;T400;N;W;2;G;Z-7.1-3001;Rohr;;\r\n"
                                       "1001;1001;2;Edelstahl;doppelwandig;DN 130;T600;P;D;1;O;Z-7.1-3002;Rohr;;CE-77\r\n"
                                       "1001;6001;3;Keramik;System;DN 160;T200;H;W;2;S;Z-7.4-1001;Kamin;;\r\n"
                                       "1001;6001;4;Keramik;ohne;Klasse;T200;;;;;xy;Kamin;;\r\n"));
    }
    void TearDown() override {
        P_EingabeSeitenZuruecksetzen();
        OfenixTest::TearDown();
    }

    // The first texts of the result lines, sorted.
    static std::vector<std::string> Treffer() {
        std::vector<std::string> t;
        for (int i = 0; i < AuswahlListe.Count(); ++i) {
            TAuswRec r;
            P_KatalogZeileLesen(AuswahlListe.Strings(i), 0, false, r);
            t.push_back(r.Text1);
        }
        // Sorting makes the comparison independent of the list's order. Expected lists must be
        // written in text order, where "DN 130" comes before "DN 80" because '1' sorts before '8'.
        std::sort(t.begin(), t.end());
        return t;
    }
};

TEST_F(CatalogueSearchTest, HeatGeneratorCriteria) {
    struct Fall {
        const char* was;
        std::function<void(TUserCfg&)> setzen;
        std::vector<std::string> treffer;
    } faelle[] = {
        {"one letter alone does not search", [](TUserCfg& u) { u.WerzSuchFabrikat.Text = "g"; }, {"Nichts gefunden"}},
        {"a search text with a category", [](TUserCfg& u) {
             // The lower-case text has to match inside "GBK 24", so upper and lower case count as
             // equal and the match may start anywhere in the name.
             u.WerzSuchFabrikat.Text = "k 2";
             u.WerzSuchKategorie.Nr = 70;
         }, {"Gas-Brennwertkessel GBK 24"}},
        {"category 50 takes 50 to 59", [](TUserCfg& u) { u.WerzSuchKategorie.Nr = 50; },
         {"Kaminofen K 8", "Pelletofen P 10"}},
        {"output 10 kW finds 9 to 11", [](TUserCfg& u) { u.WerzSuchQNUG.Wert = u.WerzSuchQNOG.Wert = 10; },
         {"Pelletofen P 10"}},
        {"output 14 to 15 finds 15.4", [](TUserCfg& u) {
             // The limits are widened before comparing: 15.4 kW lies above the upper limit of 15
             // and is still a hit.
             u.WerzSuchQNUG.Wert = 14;
             u.WerzSuchQNOG.Wert = 15;
         }, {"Gas-Brennwertkessel GBK 15"}},
        {"diameter 0.2 m finds 195 to 205 mm", [](TUserCfg& u) { u.WerzSuchDUG.Wert = u.WerzSuchDOG.Wert = 0.2; },
         {"Nichts gefunden"}},
        {"diameter 0.15 m", [](TUserCfg& u) { u.WerzSuchDUG.Wert = u.WerzSuchDOG.Wert = 0.15; },
         {"Gas-Gebl\xE4sekessel GGK 40", "Kaminofen K 8"}},
        {"year and manufacturer", [](TUserCfg& u) {
             // The year is a lower bound: the boilers of 2015 and 2018 are found, the one of 2010
             // is not.
             u.WerzSuchJahr.Nr = 2015;
             u.WerzSuchHersteller.Nr = 1;
         }, {"Gas-Brennwertkessel GBK 15", "Gas-Brennwertkessel GBK 24"}},
        {"fuel", [](TUserCfg& u) { u.WerzSuchBrennstoff.Nr = 41; }, {"Kaminofen K 8"}},
    };
    for (const Fall& f : faelle) {
        // Without the defaults the criteria of the previous case would stay in UserCfg and narrow
        // this search too.
        P_UserCfgVorgaben();
        f.setzen(UserCfg);
        P_WerzSuche();
        EXPECT_EQ(Treffer(), f.treffer) << f.was;
    }
    // The line carries the answer keys, output and manufacturer, then category,
    // manufacturer number, type number and the technical data.
    P_UserCfgVorgaben();
    UserCfg.WerzSuchKategorie.Nr = 20;
    ASSERT_EQ(P_WerzSuche(), 1);
    TAuswRec r;
    P_KatalogZeileLesen(AuswahlListe.Strings(0), 0, false, r);
    EXPECT_EQ(r.Text2, "40 kW");
    EXPECT_EQ(r.Text3, "Musterwerk Heiztechnik");
    // The file's manufacturer 2001 comes back as 1, the same number the manufacturer criterion
    // takes.
    EXPECT_EQ(r.Rest, "20;1;3;TECHNIK");
}

TEST_F(CatalogueSearchTest, TheShippedApplianceFileCarriesScrambledTechnicalData) {
    // This replaces the small file SetUp wrote under the same name.
    ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/ofe_WSRC.txt", prog + "/ofe_WSRC.txt", false));
    UserCfg.WerzSuchFabrikat.Text = "GBK 15";
    ASSERT_EQ(P_WerzSuche(), 1);
    TAuswRec r;
    P_KatalogZeileLesen(AuswahlListe.Strings(0), 0, false, r);
    // The info window reads the rest behind category, manufacturer and type, unscrambled.
    std::string rest = r.Rest, f;
    // Only the part behind the first three fields is scrambled, so they are cut off before
    // unscrambling.
    for (int i = 0; i < 3; ++i) P_SchneideFeldAb(rest, ";", f);
    P_Entschleiern(rest);
    std::vector<std::string> felder;
    while (!rest.empty()) {
        P_SchneideFeldAb(rest, ";", f);
        felder.push_back(f);
    }
    // The checks below index up to 21, so a wrong count has to end the test here.
    ASSERT_EQ(felder.size(), 22u);
    // Two stages, 15 kW at 55 \xB0C, 4 kW at the small load, an 80 mm outlet.
    EXPECT_EQ(felder[2], "2");
    EXPECT_EQ(felder[3], "15");
    EXPECT_EQ(felder[7], "55");
    EXPECT_EQ(felder[10], "4");
    EXPECT_EQ(felder[21], "80");
}

TEST_F(CatalogueSearchTest, ChimneyClassesFindThemselvesAndStrongerOnes) {
    // The criterion's text may carry a digit, as in "P1", while the file's column holds only "P";
    // the letter decides the match.
    auto buchstabe = [](TAuswahl& w, const char* text) { w = {'A', 0, 1, text}; };
    struct Fall {
        const char* was;
        std::function<void(TUserCfg&)> setzen;
        std::vector<std::string> treffer;
    } faelle[] = {
        {"pressure P finds P and H", [&](TUserCfg& u) { buchstabe(u.SchoSuchNPH, "P1"); },
         {"Edelstahl - doppelwandig - DN 130", "Keramik - System - DN 160"}},
        {"pressure N finds all three", [&](TUserCfg& u) { buchstabe(u.SchoSuchNPH, "N1"); },
         {"Edelstahl - doppelwandig - DN 130", "Edelstahl - doppelwandig - DN 80", "Keramik - System - DN 160"}},
        {"moisture W only W", [&](TUserCfg& u) { buchstabe(u.SchoSuchDW, "W"); },
         {"Edelstahl - doppelwandig - DN 80", "Keramik - System - DN 160"}},
        {"soot fire G finds S and G", [&](TUserCfg& u) { buchstabe(u.SchoSuchSO, "G"); },
         {"Edelstahl - doppelwandig - DN 80", "Keramik - System - DN 160"}},
        {"temperature 450 °C", [](TUserCfg& u) { u.SchoSuchT.Wert = 723; }, {"Edelstahl - doppelwandig - DN 130"}},
        {"category", [](TUserCfg& u) { u.SchoSuchKategorie.Nr = 36001; },
         {"Keramik - System - DN 160", "Keramik - ohne - Klasse"}},
        {"approval in the fourth approval column", [](TUserCfg& u) { u.SchoSuchZulassung.Text = "ce-77"; },
         {"Edelstahl - doppelwandig - DN 130"}},
    };
    for (const Fall& f : faelle) {
        P_UserCfgVorgaben();
        f.setzen(UserCfg);
        P_SchoSuche();
        EXPECT_EQ(Treffer(), f.treffer) << f.was;
    }
    P_UserCfgVorgaben();
    // 473 K is 200 °C, so the T200 rows just meet the criterion and all four rows are hits.
    UserCfg.SchoSuchT.Wert = 473;
    ASSERT_EQ(P_SchoSuche(), 4);
    TAuswRec r;
    // All four rows have manufacturer 1001, so whichever comes first shows the same maker.
    P_KatalogZeileLesen(AuswahlListe.Strings(0), 0, false, r);
    // Name and maker whole, longer than the 46 and 20 characters of fixed columns.
    EXPECT_EQ(r.Text3, "Musterrohr Abgastechnik");
    UserCfg.SchoSuchT.Wert = 273;
    // "mit" occurs only in the third name part of the row written below, so the search has to
    // cover the whole joined name.
    UserCfg.SchoSuchFabrikat.Text = "mit";
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_SSRC.txt",
                                   "1001;1002;2;DW-Rohr;Edelstahl;doppelwandig mit Mineralwolle, ged\xE4mmt;T600;P;W;2;G;"
                                   "Z-7.2-1235;Rohr;;\r\n"));
    // The earlier search in this test gave four hits; one hit now shows that the rewritten file is
    // read again.
    ASSERT_EQ(P_SchoSuche(), 1);
    P_KatalogZeileLesen(AuswahlListe.Strings(0), 0, false, r);
    EXPECT_EQ(r.Text1, "DW-Rohr - Edelstahl - doppelwandig mit Mineralwolle, ged\xE4mmt");
    EXPECT_EQ(r.Text2, "T600 P W 2 G");
    // The rest still begins with category, manufacturer and type, as the take-over reads it.
    EXPECT_EQ(r.Rest.substr(0, r.Rest.find(';', r.Rest.find(';', r.Rest.find(';') + 1) + 1)), "1002;1;2");
}

} // namespace
