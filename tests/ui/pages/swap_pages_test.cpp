// Two appliances exchanging their data records: the pair, its text and list, and the
// exchange of the code characters in the assignment lists.
#include "ui/pages/swap_pages.h"

#include "calc/flow_network.h"
#include "common/numbers.h"
#include "components/system_concept.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/data/selection_lists.h"
#include "ui/pages/connector_geometry_pages.h"
#include "ui/pages/connector_pages.h"
#include "ui/pages/heat_generator_pages.h"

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

// Two boilers on one level, each with a record of its own and every connecting piece with
// records of its own, swapped on page 159 as the context menu opens it.
class TauschSeite : public Tausch {
  protected:
    void SetUp() override {
        Tausch::SetUp();
        P_WaermeerzeugerSeitenRegistrieren();
        P_VerbindungsstueckSeitenRegistrieren();
        P_VerbindungsGeometrieSeitenRegistrieren();
        P_TauschSeiteRegistrieren();
        Tabelle();
        ASSERT_TRUE(P_BelegungElementeAendern(1, 201, 202));
        EDaten->KonzepE.AnzWiE[1].Nr = 202;
        TE2B& z = EDaten->E2B;
        z.WerzEN = 2;
        z.WerzES[1].Text = "2";
        z.WerzES[2].Text = "1";
        z.VManEN = z.VGeoEN = 3;
        for (int r = 1; r <= 3; ++r) {
            z.VManES[r].Text = z.VGeoES[r].Text = std::string(1, f_ZahlZeichen(4 - r));
            EDaten->AKManE[f_AKIndexVerb(r)].Hersteller.Text = "Bauart " + std::to_string(4 - r);
            EDaten->AKGeoE[f_AKIndexVerb(r)].L.Wert = 4 - r;
        }
        EDaten->WerzE[1].Typ.Text = "Kessel 2";
        EDaten->WerzE[2].Typ.Text = "Kessel 1";
        P_AlleE2BZuordnungenAufraeumen();
    }

    // The connecting piece of appliance n's own path.
    static int Verb(int n) {
        P_StroemungswegeAufbauen();
        std::string verb;
        P_VerbImWerzWeg(n, verb);
        return verb.size() == 1 ? f_ZeichenZahl(verb[0]) : -1;
    }

    // What appliance n uses: its data, the construction and the geometry of its piece.
    static std::vector<std::string> Daten(int n) {
        const int verb = Verb(n);
        return {EDaten->WerzE[f_WerzSatz(n)].Typ.Text, EDaten->AKManE[f_VManSatz(verb)].Hersteller.Text,
                std::to_string(EDaten->AKGeoE[f_VGeoSatz(verb)].L.Wert)};
    }

    TMV* Feld(char art) const {
        for (TMV* feld : Felder(daten4))
            if (feld->Feldart() == art) return feld;
        return nullptr;
    }

    void Tauschen() {
        Zeigen(57);
        P_WerzTauschVorbereiten(1);
        ASSERT_EQ(AblaTab[159].Form, daten4);
        ASSERT_TRUE(daten4->Visible());
        TMV* knopf = Feld('B');
        ASSERT_NE(knopf, nullptr);
        knopf->BeiAusloesen();
    }
};

TEST_F(TauschSeite, SwappingAndSwappingBackGivesTheSameProjectBytes) {
    const std::string vorher = f_ProjektDaten(*EDaten);
    const auto eins = Daten(1), zwei = Daten(2);
    for (std::size_t i = 0; i < eins.size(); ++i) ASSERT_NE(eins[i], zwei[i]) << i;

    Zeigen(57);
    P_WerzTauschVorbereiten(1);
    EXPECT_EQ(TauschPaar.Nr, 102);
    EXPECT_EQ(TauschPaar.Text, "1 <-> 2");
    // Each boiler has one piece of its own: both switches free, construction on.
    ASSERT_GT(Verb(1), 0);
    ASSERT_GT(Verb(2), 0);
    EXPECT_EQ(TauschVerbPaar.Nr, f_PaarSchluessel(Verb(1), Verb(2)));
    EXPECT_EQ(TauschBauart.Status, 0);
    EXPECT_EQ(TauschGeometrie.Status, 0);
    TMV* geometrie = FeldZu(daten4, &TauschGeometrie);
    ASSERT_NE(geometrie, nullptr);
    // Both switches keep their text whether on or off; the button shows its picture.
    for (TMV* feld : {FeldZu(daten4, &TauschBauart), geometrie}) {
        ASSERT_NE(feld, nullptr);
        EXPECT_NE(feld->Text().find(" ("), std::string::npos) << feld->Text();
    }
    ASSERT_NE(Feld('B'), nullptr);
    EXPECT_EQ(Feld('B')->Bild, "Tausch");
    geometrie->Betreten();
    geometrie->CheckBox()->SetChecked(true);
    ASSERT_EQ(TauschGeometrie.Wert, 2);

    Tauschen();
    EXPECT_EQ(Daten(1), zwei);
    EXPECT_EQ(Daten(2), eins);
    EXPECT_NE(f_ProjektDaten(*EDaten), vorher);
    Tauschen();
    EXPECT_EQ(Daten(1), eins);
    EXPECT_TRUE(f_ProjektDaten(*EDaten) == vorher) << "swapped back, the project is as it was";
}

// Without the geometry switch only the boilers and the construction of their pieces change
// places.
TEST_F(TauschSeite, TheGeometryStaysWithoutItsSwitch) {
    const auto eins = Daten(1), zwei = Daten(2);
    Tauschen();
    EXPECT_EQ(Daten(1), (std::vector<std::string>{zwei[0], zwei[1], eins[2]}));
    EXPECT_EQ(Daten(2), (std::vector<std::string>{eins[0], eins[1], zwei[2]}));
}

} // namespace
} // namespace ofenix::testing
