// The tiled-stove pages (71 to 76) and the stove's rows on page 58 for a new project whose
// heat generator is made a tiled stove on page 58: the firebox rows, the grate and glass rows
// that come and go with their switches, the automatic mark shared by width and depth, and
// the derived values.
#include "ui/pages/tiled_stove_pages.h"

#include "model/calc_data.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/tiled_stove.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/pages/heat_generator_pages.h"

#include <gtest/gtest.h>

namespace ofenix::testing {
namespace {

class GrundofenSeiten : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_WaermeerzeugerSeitenRegistrieren();
        P_GrundofenSeitenRegistrieren();
        Tabelle();
        daten3 = new TDat3Form(vcl::Application);
        // The user makes the heat generator a tiled stove burning wood on page 58.
        Zeigen(58);
        ASSERT_TRUE(Waehlen(daten0, &W().KategorieVorwahl, 91));
        W().Brennstoff.Nr = 80;
    }
    static TWerzE& W() { return EDaten->WerzE[1]; }
    static TGO& G() { return W().GO; }
    TDat3Form* daten3 = nullptr;
};

TEST_F(GrundofenSeiten, TheHeatGeneratorPageCarriesTheStovesRows) {
    Zeigen(58);
    ASSERT_EQ(W().Kategorie.Nr, 91);
    for (const TWertRef& r : {TWertRef(&W().QN[2]), TWertRef(&W().Eta[2]), TWertRef(&G().Bauart)})
        EXPECT_NE(FeldZu(daten0, r), nullptr);
    // The firebox row leads to page 71.
    const TMV* zeile = FeldZu(daten0, TWertRef(&G().xFR));
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->Seite, 71);
}

TEST_F(GrundofenSeiten, GrateAndGlassRowsFollowTheirSwitches) {
    G().zFR.Wert = 0.45;
    G().zFR.Status = 0;
    for (const int rost : {1, 2})
        for (const int glas : {1, 2}) {
            G().Rost.Wert = rost;
            G().Glastuer.Wert = glas;
            Zeigen(71);
            TzqForm* form = AktDatenForm;
            EXPECT_EQ(FeldZu(form, TWertRef(&G().ARo)) != nullptr, rost == 2) << rost;
            EXPECT_EQ(FeldZu(form, TWertRef(&G().xGlas)) != nullptr, glas == 2) << glas;
            EXPECT_EQ(FeldZu(form, TWertRef(&G().yGlas)) != nullptr, glas == 2) << glas;
            std::string satz;
            P_GrundofenRostText(1, satz);
            // The grate row's check picture carries the grate's own sentence.
            EXPECT_EQ(Bild(form, satz) != nullptr, rost == 2) << satz;
            P_GrundofenBrennflaecheText(1, satz);
            EXPECT_NE(Bild(form, satz), nullptr) << satz;
            if (glas == 2) {
                // The glass width offers the firebox width as its usual upper limit.
                const TMV* breite = FeldZu(form, TWertRef(&G().xGlas));
                EXPECT_DOUBLE_EQ(breite->EmpfMax, G().xFR.Wert);
                const TMV* hoehe = FeldZu(form, TWertRef(&G().yGlas));
                EXPECT_DOUBLE_EQ(hoehe->EmpfMax, G().zFR.Wert);
            }
        }
}

TEST_F(GrundofenSeiten, WidthAndDepthShareTheirAutomaticMark) {
    G().xFR.Status = 1;
    G().yFR.Status = 0;
    P_GrundofenBreiteGeaendert();
    EXPECT_EQ(G().yFR.Status & 1, 1);
    G().yFR.Status = 0;
    P_GrundofenTiefeGeaendert();
    EXPECT_EQ(G().xFR.Status & 1, 0) << "an entered depth makes the width an entered value too";

    // A changed dimension discards the flue-gas and the combustion-air results.
    Berechnet();
    P_GrundofenBreiteGeaendert();
    EXPECT_TRUE(AlleVerworfen());
}

// An 8 kW stove of the middle construction type burning log wood: 8 kW x 8 h / (3.7 kWh/kg x
// 0.75) = 23.1 kg per burn, 23.1 kg / 1.4 h = 16.5 kg/h, a burning area of 0.014 x 16.5 =
// 0.231 m2 and a band of 0.2079 to 0.2541 m2. The page showed the band as 2100 and 2500 cm2,
// so a firebox of 2090 cm2 read as below its minimum while its tick said it passed.
TEST_F(GrundofenSeiten, TheBurningAreaBandIsShownAsTheCheckUsesIt) {
    G().Bauart.Nr = 20;
    W().QN[2].Wert = 8;
    W().QN[2].Status = 0;
    Zeigen(71);
    TzqForm* form = AktDatenForm;
    const TGOBerechnung& b = BDaten->GO[1];
    ASSERT_NEAR(b.AFRMin, 0.2079, 1e-9);
    ASSERT_NEAR(b.AFRMax, 0.2541, 1e-9);
    EXPECT_EQ(Texte(form, "2079 cm\xB2"), 1);
    EXPECT_EQ(Texte(form, "2541 cm\xB2"), 1);
    EXPECT_EQ(Texte(form, "2100 cm\xB2"), 0);
}

// A 2.4 kW stove of the heavy construction type burning log wood: 2.4 kW x 12 h / (3.7 kWh/kg
// x 0.75) = 10.4 kg per burn, 10.4 kg / 1.4 h = 7.4286 kg/h. A firebox of 46 x 23 cm needs a
// height of (0.126 x 7.4286 - 2 x 0.46 x 0.23) / (2 x 0.69) = 0.52 m, a band of 0.95 x 0.52 =
// 0.49 m to 1.07 x 0.52 = 0.56 m. The page showed it as 50 and 60 cm, so a firebox of 58 cm
// read as inside a band its cross said it missed.
TEST_F(GrundofenSeiten, TheHeightBandIsShownAsTheCheckUsesIt) {
    G().Bauart.Nr = 30;
    W().QN[2].Wert = 2.4;
    W().QN[2].Status = 0;
    G().xFR.Wert = 0.46;
    G().xFR.Status = 0;
    G().yFR.Wert = 0.23;
    G().yFR.Status = 0;
    Zeigen(71);
    TzqForm* form = AktDatenForm;
    const TGOBerechnung& b = BDaten->GO[1];
    ASSERT_NEAR(b.zFRSoll, 0.52, 1e-9);
    ASSERT_NEAR(b.zFRMin, 0.49, 1e-9);
    ASSERT_NEAR(b.zFRMax, 0.56, 1e-9);
    EXPECT_EQ(Texte(form, "49 cm"), 1);
    EXPECT_EQ(Texte(form, "56 cm"), 1);
    EXPECT_EQ(Texte(form, "50 cm"), 0);
    EXPECT_EQ(Texte(form, "60 cm"), 0);
}

// A 20 kW stove of the light construction type burning log wood: 20 kW x 5 h / (3.7 kWh/kg x
// 0.75) = 36.0 kg per burn, 36.0 kg / 1.4 h = 25.714 kg/h, a grate of 0.007 x 25.714 = 0.18 m2
// and a band of 0.162 to 0.198 m2. With the grate field switched to m2 its band stayed in the
// burning area's cm2, beside a field that read 0.18 m2.
TEST_F(GrundofenSeiten, TheGrateBandFollowsTheGrateFieldsUnit) {
    G().Bauart.Nr = 10;
    W().QN[2].Wert = 20;
    W().QN[2].Status = 0;
    G().Rost.Wert = 2;
    G().AFR.Einheit = 2; // cm2
    G().ARo.Einheit = 1; // m2
    Zeigen(71);
    TzqForm* form = AktDatenForm;
    const TGOBerechnung& b = BDaten->GO[1];
    ASSERT_NEAR(b.ARoMin, 0.162, 1e-9);
    ASSERT_NEAR(b.ARoMax, 0.198, 1e-9);
    EXPECT_EQ(Texte(form, f_ZahlText(0.16) + " m\xB2"), 1);
    EXPECT_EQ(Texte(form, f_ZahlText(0.2) + " m\xB2"), 1);
    EXPECT_EQ(Texte(form, "1620 cm\xB2"), 0);
    // The burning area's band stays in its own field's cm2: 0.9 and 1.1 x 0.014 x 25.714 m2.
    EXPECT_EQ(Texte(form, "3240 cm\xB2"), 1);
    EXPECT_EQ(Texte(form, "3960 cm\xB2"), 1);
}

TEST_F(GrundofenSeiten, TheValuesPageShowsTheDerivedFirebox) {
    G().Bauart.Nr = 20;
    Zeigen(71);
    Zeigen(72);
    TzqForm* form = AktDatenForm;
    const TGOBerechnung& b = BDaten->GO[1];
    ASSERT_GT(b.KFaktor, 0);
    EXPECT_GT(Texte(form, f_TextEinzahl(Tst[1911])), 0);
    std::string bereich;
    P_GrundofenBereichText(20, 1, bereich);
    EXPECT_EQ(Texte(form, bereich), 1) << bereich;
    for (int seite : {73, 74, 75, 76}) {
        Zeigen(seite);
        EXPECT_NE(AktForm->Caption().find(f_TextEinzahl(Tst[seite == 73   ? 924
                                                            : seite == 76 ? 921
                                                                          : 920])),
                  std::string::npos)
            << seite << AktForm->Caption();
    }
}

} // namespace
} // namespace ofenix::testing
