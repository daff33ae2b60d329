// The where-to-find navigator: the lines of an entry, their pictures and their order.
#include "app/shell/navigator.h"

#include "common/text_table.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "tests/app/app_fixture.h"
#include "ui/data/selection_lists.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace ofenix;

class NavigatorTest : public apptest::ShellTest {
  protected:
    void TearDown() override {
        WoFiListe.Clear();
        AuswahlListe.Clear();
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
}

} // namespace
