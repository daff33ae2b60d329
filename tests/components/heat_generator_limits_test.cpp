/*
 * Checks the lower and upper limits for the inputs of a heat generator: output, CO2 and the
 * matching O2, efficiency, mass and volume flow, temperature, pressure and the opening height of a
 * fireplace. The functions take the appliance number and the stage, where 1 is the smallest and 2
 * the nominal output, and read the records themselves, so a test first fills W(1). Once
 * manufacturer and type are both set, the catalogue record EDaten->WerzH[1] supplies limits too.
 * Some expected values are worked out with functions of the flue gas and defaults modules, so a
 * change there can show up here.
 */
#include "components/heat_generator_limits.h"

#include "component_fixture.h"
#include "components/flue_gas_properties.h"
#include "components/heat_generator_defaults.h"

using namespace ofenix;

namespace {

class Grenzen : public komponententest::ModellTest {};

// With neither manufacturer nor type set, the range depends on the category, 3 to 30 for category
// 31, and the catalogue value is 0. The limit for typed input is much wider, at 5000000.
TEST_F(Grenzen, LeistungOhneProdukt) {
    W(1).Kategorie.Nr = 31;
    EXPECT_EQ(f_WerzQNUntergrenze(1, 2), 3);
    EXPECT_EQ(f_WerzQNObergrenze(1, 2), 30);
    EXPECT_EQ(f_WerzQNKatalog(1, 2), 0);
    EXPECT_EQ(f_WerzQNObergrenzeEingabe(1, 2), 5000000);
    W(1).Kategorie.Nr = 16; // an engine
    EXPECT_EQ(f_WerzQNObergrenze(1, 2), 10000);
    W(1).QN[2].Wert = 24;
    EXPECT_EQ(f_WerzQNObergrenze(1, 1), 24); // the smallest output stays below the nominal one
}

// The catalogue output bounds the input from both sides. Without a stated smallest output the
// lower limit equals the nominal 24 and f_WerzQNKatalog gives a tenth of it, 2.4; with
// QNminAngegeben at 2 both move to the catalogue's 6.
TEST_F(Grenzen, LeistungMitProdukt) {
    TWerzE& w = W(1);
    w.Kategorie.Nr = 20;
    w.Hersteller.Nr = 1;
    w.Typ.Nr = 1;
    TWerzE& h = EDaten->WerzH[1];
    h.QN[1].Wert = 6;
    h.QN[2].Wert = 24;
    EXPECT_EQ(f_WerzQNUntergrenze(1, 2), 24);
    EXPECT_DOUBLE_EQ(f_WerzQNKatalog(1, 2), 2.4);
    w.QNminAngegeben.Wert = 2;
    EXPECT_EQ(f_WerzQNUntergrenze(1, 2), 6);
    EXPECT_EQ(f_WerzQNUntergrenze(1, 1), 24);
    EXPECT_EQ(f_WerzQNKatalog(1, 2), 6);
    EXPECT_EQ(f_WerzQNObergrenze(1, 2), 24);
    EXPECT_EQ(f_WerzQNObergrenzeEingabe(1, 2), 24);
}

TEST_F(Grenzen, KohlendioxidUndSauerstoff) {
    struct Fall {
        int kat, bst;
        double unten, oben;
    };
    // Most bounds are shares of the fuel's maximum CO2. Category 20 with fuel 20 takes 0.5 and 0.9
    // of 0.12, giving 0.06 and 0.108; category 30 takes 0.3 and 0.6 of it. The open fireplace has
    // fixed bounds for both fuels, and in the rows for 91 and 100 the two bounds coincide.
    const Fall faelle[] = {
        {20, 20, 0.06, 0.108}, {60, 10, 0.077, 0.1386}, {30, 20, 0.036, 0.072}, {52, 80, 0.082, 0.164},
        {80, 80, 0.003, 0.01}, {80, 20, 0.003, 0.01},   {91, 80, 0.205, 0.205}, {100, 102, 0.03, 0.03},
    };
    for (const Fall& f : faelle) {
        W(1).Kategorie.Nr = f.kat;
        W(1).Brennstoff.Nr = f.bst;
        EXPECT_DOUBLE_EQ(f_CO2Untergrenze(1, 2), f.unten) << f.kat << " " << f.bst;
        EXPECT_DOUBLE_EQ(f_CO2Obergrenze(1, 2), f.oben) << f.kat << " " << f.bst;
        // O2 falls as CO2 rises: the usual O2 range swaps the CO2 bounds.
        EXPECT_DOUBLE_EQ(f_O2ZuCO2Untergrenze(1, 2), f_O2AusCO2(f.bst, f.unten));
        EXPECT_DOUBLE_EQ(f_O2ZuCO2Obergrenze(1, 2), f_O2AusCO2(f.bst, f.oben));
    }
    W(1).Kategorie.Nr = 20;
    W(1).Brennstoff.Nr = 12;
    EXPECT_EQ(f_CO2Maximum(1, 2), 0.1617);
    // The names follow the CO2 bound, not the size of the O2 value: no CO2 means 0.21 O2, and the
    // highest CO2 means 0.
    EXPECT_EQ(f_O2ZuCO2Minimum(1, 2), 0.21);
    EXPECT_EQ(f_O2ZuCO2Maximum(1, 2), 0);
    // Air code 101 has no CO2: every CO2 limit 0, no O2 limit.
    W(1).Kategorie.Nr = 100;
    W(1).Brennstoff.Nr = 101;
    EXPECT_EQ(f_CO2Untergrenze(1, 2), 0);
    EXPECT_EQ(f_CO2Obergrenze(1, 2), 0);
    EXPECT_EQ(f_CO2Maximum(1, 2), 0);
    EXPECT_TRUE(f_Undefiniert(f_O2ZuCO2Untergrenze(1, 2)));
    EXPECT_TRUE(f_Undefiniert(f_O2ZuCO2Minimum(1, 2)));
}

// Kategorie stays unset here, so the factor 1.12 has to come from KategorieVorwahl alone.
TEST_F(Grenzen, Wirkungsgrad) {
    EXPECT_EQ(f_BrennwertFaktor(1, 2), 1);
    W(1).KategorieVorwahl.Nr = 70;
    EXPECT_EQ(f_BrennwertFaktor(1, 2), 1.12);
    W(1).KategorieVorwahl.Nr = 65;
    EXPECT_EQ(f_BrennwertFaktor(1, 2), 1.12);
    EXPECT_EQ(f_GrenzeEins(1, 2), 1);
}

TEST_F(Grenzen, Massenstrom) {
    Anlage(1);
    TWerzE& w = W(1);
    w.Kategorie.Nr = 20;
    w.Brennstoff.Nr = 20;
    w.xDispQN.Wert = 2;
    // The CO2 content behind both limits is 0.8 of the 0.12 of natural gas, that is 0.096. The
    // bracket gives 0.4436, so an output of 3 leads to 0.00133 kg/s and 10000 to 4.43625 kg/s.
    const double c = 0.8 * 0.12;
    EXPECT_DOUBLE_EQ(f_MassenstromUntergrenze(1, 2), f_Gerundet(5, (0.0375 / c + 0.053) * 0.001 * 3));
    EXPECT_DOUBLE_EQ(f_MassenstromObergrenze(1, 2), f_Gerundet(5, (0.0375 / c + 0.053) * 0.001 * 10000));
    // For stage 1 the upper limit is the mass flow entered for stage 2, rounded to five decimals,
    // so the smallest output cannot exceed the nominal one.
    w.mW[2].Wert = 0.0123456;
    EXPECT_DOUBLE_EQ(f_MassenstromObergrenze(1, 1), 0.01235);
    // With this flag at 1 the limit no longer follows from the output and is the flat 100.
    w.xDispQN.Wert = 1;
    EXPECT_EQ(f_MassenstromObergrenze(1, 2), 100);
    // With a product: its mass flows.
    w.xDispQN.Wert = 2;
    w.Hersteller.Nr = 2;
    w.Typ.Nr = 3;
    TWerzE& h = EDaten->WerzH[1];
    h.QN[2].Wert = 20;
    h.mW[1].Wert = 0.004;
    h.mW[2].Wert = 0.01;
    // Without a stated smallest output the lower limit is 0.3 of the catalogue's 0.01; with it,
    // the catalogue's stage 1 value 0.004 is used.
    EXPECT_DOUBLE_EQ(f_MassenstromUntergrenze(1, 2), 0.003);
    EXPECT_DOUBLE_EQ(f_MassenstromObergrenze(1, 2), 0.01);
    w.QNminAngegeben.Wert = 2;
    EXPECT_DOUBLE_EQ(f_MassenstromUntergrenze(1, 2), 0.004);
    // Special category and open fireplace.
    w.Kategorie.Nr = 100;
    EXPECT_EQ(f_MassenstromUntergrenze(1, 2), 0);
    EXPECT_EQ(f_MassenstromObergrenze(1, 2), 500000);
    w.Kategorie.Nr = 80;
    w.OKSeiten.Nr = 1;
    w.OKBoForm.Nr = 4;
    w.OKBoA.Wert = 0.8;
    w.OKOeForm.Nr = 4;
    w.OKOeH.Wert = 0.6;
    // The limits of an open fireplace lie around the flow calculated from its opening, from half
    // of it to double. Form and dimensions therefore have to be set before any limit is read.
    const double m = f_OffenerKaminMassenstrom(1);
    EXPECT_DOUBLE_EQ(f_MassenstromUntergrenze(1, 2), f_Gerundet(5, m / 2));
    EXPECT_DOUBLE_EQ(f_MassenstromObergrenze(1, 2), 2 * m);
    // The volume flows are those of the mass-flow limits.
    EXPECT_DOUBLE_EQ(f_VolumenstromObergrenze(1, 2), f_VolumenstromAusMassenstrom(80, 2 * m, 0, 0));
    EXPECT_EQ(f_VolumenstromMinimum(1, 2), 0);
}

// Limits in kelvin by category group; 353 to 573 is 80 to 300 °C. Category 0, nothing chosen yet,
// gets the same range as category 91.
TEST_F(Grenzen, TemperaturUndDruck) {
    struct Fall {
        int kat;
        double unten, oben;
    };
    const Fall faelle[] = {{10, 353, 573}, {26, 353, 573}, {31, 333, 473}, {45, 333, 473}, {52, 433, 623},
                           {60, 303, 373}, {79, 303, 373}, {80, 313, 373}, {100, 273, 473}, {91, 353, 673},
                           {0, 353, 673}};
    for (const Fall& f : faelle) {
        W(1).Kategorie.Nr = f.kat;
        EXPECT_EQ(f_TemperaturUntergrenze(1, 2), f.unten) << f.kat;
        EXPECT_EQ(f_TemperaturObergrenze(1, 2), f.oben) << f.kat;
    }
    // An engine may have twice the pressure of other appliances, 2000 against 1000. The absolute
    // maximum of 10000 is a separate and wider bound.
    W(1).Kategorie.Nr = 26;
    EXPECT_EQ(f_DruckObergrenze(1, 2), 2000);
    W(1).Kategorie.Nr = 20;
    EXPECT_EQ(f_DruckObergrenze(1, 2), 1000);
    EXPECT_EQ(f_DruckMaximum(1, 2), 10000);
}

// For a hearth open on two sides the width is A + B = 1.2. Form 6 allows half of that as height,
// 0.6, and form 7 a quarter, 0.3.
TEST_F(Grenzen, OeffnungshoeheDesOffenenKamins) {
    TWerzE& w = W(1);
    w.OKSeiten.Nr = 2;
    w.OKBoForm.Nr = 4;
    w.OKBoA.Wert = 0.8;
    w.OKBoB.Wert = 0.4; // width 1.2
    w.OKOeForm.Nr = 6;
    EXPECT_DOUBLE_EQ(f_OKOeffnungGrenze(1, 2), 0.6);
    w.OKOeForm.Nr = 7;
    EXPECT_DOUBLE_EQ(f_OKOeffnungGrenze(1, 2), 0.3);
    w.OKOeForm.Nr = 4;
    EXPECT_DOUBLE_EQ(f_OKOeffnungGrenze(1, 2), 0.2);
}

} // namespace
