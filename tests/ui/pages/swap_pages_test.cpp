// Two appliances exchanging their data records: the pair, its text and list, and the
// exchange of the code characters in the assignment lists.
#include "ui/pages/swap_pages.h"

#include "model/project_record.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/data/selection_lists.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

class Tausch : public EingabeSeitenTest {
  protected:
    void TearDown() override {
        P_E2BZuordnungZuruecksetzen();
        EingabeSeitenTest::TearDown();
    }
    template <typename A> static std::vector<std::string> Texte(const A& liste, int n) {
        std::vector<std::string> t;
        for (int i = 1; i <= n; ++i)
            t.push_back(liste[i].Text);
        return t;
    }
    template <typename A> static std::span<TE2BVar> Spanne(A& a) {
        return {a.data(), static_cast<std::size_t>(a.Count)};
    }
};

TEST_F(Tausch, PaarUndText) {
    EXPECT_EQ(f_PaarSchluessel(3, 12), 312);
    EXPECT_EQ(f_TauschText(3, 12), "3 <-> C");
    TauschPaar.Nr = 203;
    P_TauschListeFuellen();
    ASSERT_GE(AuswahlListe.Count(), 1);
    EXPECT_EQ(AuswahlListe.Strings(0), "-1;;00;;;;$Keine");
}

// Every occurrence of the one code becomes the other; swapping back gives the same lists.
TEST_F(Tausch, ZweimalTauschenGibtDieGleichenZuordnungen) {
    TE2B& z = EDaten->E2B;
    z.WerzEN = 2;
    z.WerzES[1].Text = "13";
    z.WerzES[2].Text = "2";
    z.VManEN = 3;
    z.VManES[1].Text = "1";
    z.VManES[2].Text = "2";
    z.VManES[3].Text = "3";
    z.WerzES[3].Text = "3"; // beyond the count: untouched
    const auto werz = Texte(z.WerzES, 3), verb = Texte(z.VManES, 3);

    P_E2BElementeTauschen(f_PaarSchluessel(1, 2), z.WerzEN, Spanne(z.WerzES));
    P_E2BElementeTauschen(f_PaarSchluessel(2, 3), z.VManEN, Spanne(z.VManES));
    EXPECT_EQ(Texte(z.WerzES, 3), (std::vector<std::string>{"23", "1", "3"}));
    EXPECT_EQ(Texte(z.VManES, 3), (std::vector<std::string>{"1", "3", "2"}));

    P_E2BElementeTauschen(f_PaarSchluessel(2, 1), z.WerzEN, Spanne(z.WerzES));
    P_E2BElementeTauschen(f_PaarSchluessel(2, 3), z.VManEN, Spanne(z.VManES));
    EXPECT_EQ(Texte(z.WerzES, 3), werz);
    EXPECT_EQ(Texte(z.VManES, 3), verb);
}

// The swap button acts only beside the appliance list and only on two appliances.
TEST_F(Tausch, OhneGeraeteListeWirdNichtsGetauscht) {
    TE2B& z = EDaten->E2B;
    z.WerzEN = 2;
    z.WerzES[1].Text = "1";
    z.WerzES[2].Text = "2";
    TauschPaar.Nr = f_PaarSchluessel(1, 2);
    P_WerzTauschen();
    EXPECT_EQ(z.WerzES[1].Text, "1");
    EXPECT_EQ(z.WerzES[2].Text, "2");
}

} // namespace
} // namespace ofenix::testing
