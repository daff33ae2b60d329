/*
 * Checks the default values offered for a heat generator: efficiency, CO2 content, mass flow,
 * temperature, pressure, fan pressure, combustion air share and the values of an open fireplace.
 * The first tests run tables of category, fuel and output through lookup functions; the later ones
 * fill the record from W(1) and the global EDaten, then call functions that read them. Pressures
 * also depend on the number of appliances, so Anlage has to run before those calls. A missing
 * default shows up in two ways: as 0, for example the efficiency of gas in category 55, or as
 * Undefiniert, for example at an output of 0.
 */
#include "components/heat_generator_defaults.h"

#include "component_fixture.h"

#include <cmath>

using namespace ofenix;

namespace {

class Vorgabewerte : public komponententest::ModellTest {};

// The defaults are lines over log10 of the output, with the output first held within the range of
// its group. Category 52 with fuel 86 at 100 kW gives 0.516 + 0.084 * 2 = 0.684; fuel 50 at 5000
// kW is calculated with 2000.
TEST_F(Vorgabewerte, Wirkungsgrad) {
    struct Fall {
        int kat, bst;
        double Q, eta;
    };
    const Fall faelle[] = {
        {50, 80, 0.5, 0.516},                           // raised to 1 kW
        {60, 20, 5000, 0.99},                           // lowered to 1000 kW
        {50, 50, 5000, 0.6865 + 0.0435 * std::log10(2000.0)},
        {52, 86, 100, 0.516 + 0.084 * 2},
        {55, 20, 100, 0},                               // solid-fuel group with gas
        {70, 20, 10, 0.99},
        {30, 20, 100, 0.87},
        {100, 101, 100, 0},
        {91, 80, 0, 0.75},                              // tiled stove whatever the output
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(f_WerzWirkungsgradStandard(f.kat, f.bst, f.Q), f.eta, 1e-12) << f.kat << " " << f.bst;
    // The logarithm has no value at 0, so the result is undefined here, while the tiled stove in
    // the table gets its 0.75 even at output 0.
    EXPECT_TRUE(f_Undefiniert(f_WerzWirkungsgradStandard(30, 20, 0)));
    EXPECT_TRUE(f_Undefiniert(f_WerzWirkungsgradStandard(30, 20, Undefiniert)));
}

// Gas and oil follow a / (1 - b * log10 Q), coal and wood a + b * log10 Q. Fuel 10 in category 10
// at 100 kW gives 0.112 / 0.848 = 0.132. The range is held at the top as well: category 70 with
// fuel 40 at 1000 kW is calculated with log10 = 2, that is 100 kW.
TEST_F(Vorgabewerte, KohlendioxidGehalt) {
    struct Fall {
        int kat, bst;
        double Q, co2;
    };
    const Fall faelle[] = {
        {30, 20, 5, 0.07},   {35, 30, 5000, 0.07},                       // 30s: fixed for any output
        {10, 10, 100, 0.112 / (1 - 0.076 * 2)}, {60, 12, 5, 0.112 / (1 - 0.076 * 1)}, // clamped to 10 kW
        {20, 31, 100, 0.089 / (1 - 0.076 * 2)}, {70, 40, 1000, 0.1 / (1 - 0.08 * 2)},
        {40, 25, 50, 0.051 / (1 - 0.075 * std::log10(50.0))},
        {50, 30, 10, 0.049 / (1 - 0.078 * 1)},                           // gas in the solid-fuel group
        {50, 60, 50, 0.041 + 0.027 * 2},                                 // coal: at least 100 kW
        {50, 81, 500, 0.06 + 0.02 * std::log10(500.0)},
        {20, 10, 100, 0}, {80, 80, 100, 0}, {100, 102, 0, 0.025}, {100, 20, 50, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(f_WerzCO2Standard(f.kat, f.bst, f.Q), f.co2, 1e-12) << f.kat << " " << f.bst << " " << f.Q;
    EXPECT_TRUE(f_Undefiniert(f_WerzCO2Standard(30, 20, 0)));
    EXPECT_EQ(f_WerzCO2Fest(91), 0.08);
    EXPECT_EQ(f_WerzCO2Fest(34), 0.07);
    EXPECT_EQ(f_WerzCO2Fest(51), 0.081);
    // Category 30 has no entry among the fixed values, although f_WerzCO2Standard gives 0.07 for
    // it above.
    EXPECT_TRUE(f_Undefiniert(f_WerzCO2Fest(30)));
    EXPECT_EQ(f_CO2TeillastBeiwert(20), 0);
}

TEST_F(Vorgabewerte, MassenstromUndTemperatur) {
    EXPECT_EQ(f_WerzMassenstromSpezifisch(91, 20), 0);
    EXPECT_DOUBLE_EQ(f_WerzMassenstromSpezifisch(32, 20), 0.017);
    EXPECT_DOUBLE_EQ(f_WerzMassenstromSpezifisch(54, 10), 0.012);
    EXPECT_TRUE(f_Undefiniert(f_WerzMassenstromSpezifisch(30, 20)));
    // Set before the loop so that a default derived from the ambient value finds 293 K.
    EDaten->UmgE.TuV[0].Wert = 293;
    struct Fall {
        int kat;
        double T;
    };
    const Fall faelle[] = {{91, 923}, {31, 523}, {50, 523}, {54, 523}, {80, 353}, {100, 353}, {41, 383}, {40, 383}};
    for (const Fall& f : faelle)
        EXPECT_EQ(f_WerzTemperaturStandard(f.kat), f.T) << f.kat;
    for (int kat : {30, 55, 10, 0})
        EXPECT_TRUE(f_Undefiniert(f_WerzTemperaturStandard(kat))) << kat;
}

// The same category can give different pressures for one appliance and for several: category 20 at
// 20 kW gives 30 alone and 50 in a group. Anlage switches the method, so each table has to follow
// its own Anlage call.
TEST_F(Vorgabewerte, DruckNachMethode) {
    Anlage(1);
    struct Fall {
        int kat;
        double Q, QNenn, hgv;
    };
    // In the row for category 31 the stage runs at half the nominal output: 9 * (10 / 20)^2 =
    // 2.25, rounded to 2.3. The table for several appliances expects the unscaled 9 for the same
    // input.
    const Fall einzeln[] = {
        {16, 20, 20, 50}, {100, 20, 20, 0}, {91, 20, 20, 1}, {80, 20, 20, 1},
        {20, 20, 20, 30},                        // -47 + 38.5 log10(100)
        {60, 10000, 10000, -47 + 38.5 * 4},      //
        {31, 10, 20, 2.3},                        // 9 Pa scaled to the stage
        {40, 20, 20, 3.1}, {52, 20, 20, 9},
    };
    for (const Fall& f : einzeln)
        EXPECT_NEAR(f_WerzStandardDruck(f.kat, 20, false, f.Q, f.QNenn), f.hgv, 1e-9) << f.kat;
    EXPECT_TRUE(f_Undefiniert(f_WerzStandardDruck(20, 20, true, 0, 20)));
    EXPECT_TRUE(f_Undefiniert(f_WerzStandardDruck(0, 20, true, 20, 20)));
    Anlage(2);
    const Fall mehrere[] = {{16, 20, 20, 50}, {20, 20, 20, 50}, {70, 1, 20, 50}, {31, 10, 20, 9},
                            {40, 10, 20, 3.1}, {52, 10, 20, 9}, {100, 5, 20, 0}};
    for (const Fall& f : mehrere)
        EXPECT_NEAR(f_WerzStandardDruck(f.kat, 20, false, f.Q, f.QNenn), f.hgv, 1e-9) << f.kat;
    EXPECT_TRUE(f_Undefiniert(f_WerzStandardDruck(0, 20, false, 20, 20)));
}

TEST_F(Vorgabewerte, GeblaeseDruck) {
    Anlage(1);
    TWerzE& w = W(1);
    // A value that no default produces, so a result of 42 shows that the entered pressure was
    // passed through.
    w.HGV[2].Wert = 42;
    struct Fall {
        int kat, mitGeblaese;
        double einzeln, mehrere;
    };
    const Fall faelle[] = {
        {26, 1, 1050, 1050}, {80, 2, 0, 0}, {91, 2, 0, 0}, {20, 1, 42, 50},
        {30, 1, 0, 0},       {30, 2, 42, 0}, {50, 2, 42, 9}, {50, 1, 0, 0},
    };
    for (const Fall& f : faelle) {
        // Has to be repeated in each pass, because the previous one ended with Anlage(2). Category
        // and fan flag are set after it and must survive the second Anlage call, as must the 42
        // from above.
        Anlage(1);
        w.Kategorie.Nr = f.kat;
        w.MitGeblaese.Wert = f.mitGeblaese;
        EXPECT_EQ(f_WerzGeblaeseDruckStandard(1, 2), f.einzeln) << f.kat;
        Anlage(2);
        EXPECT_EQ(f_WerzGeblaeseDruckStandard(1, 2), f.mehrere) << f.kat;
    }
}

// An entered value wins; an automatic one is worked out from fuel, category and mode of operation.
// The steps build on each other, since the record is changed and not reset between the checks.
TEST_F(Vorgabewerte, Beta) {
    TWerzE& w = W(1);
    Eingabe(w.Beta, 0.7);
    EXPECT_EQ(f_WerzBeta(1), 0.7);
    Automatisch(w.Beta);
    w.Brennstoff.Nr = 20;
    EXPECT_EQ(f_WerzBeta(1), 0.9);
    // A wood stove operated open takes 0.864 whatever its mass flow.
    w.Brennstoff.Nr = 80;
    w.Kategorie.Nr = 52;
    w.BetriebOffen.Wert = 2;
    EXPECT_EQ(f_WerzBeta(1), 0.864);
    w.Kategorie.Nr = 80;
    w.BetriebOffen.Wert = 1;
    EXPECT_EQ(f_WerzBeta(1), 0.864);
    w.Kategorie.Nr = 53;
    w.QF[2].Wert = 10;
    w.mW[2].Wert = 0.01;
    // Combustion air mass flow over flue gas mass flow: 10 / 3.7 * 12.5 = 33.78 m³/h of air, or
    // 0.01126 kg/s at 1.2 kg/m³, divided by 0.01 gives 1.126.
    EXPECT_NEAR(f_WerzBeta(1), (10 / 3.7 * 12.5 / 3600 * 1.2) / 0.01, 1e-12);
    // Turns the share back into a volume flow, so the 33.78 m³/h return, rounded to 33.8.
    EXPECT_NEAR(f_WerzVerbrennungsluftStrom(1, 2), f_Gerundet(1, f_WerzBeta(1) * 0.01 / 1.2 * 3600), 1e-12);
    // The mass flow is the divisor, so 0 has to end as undefined.
    w.mW[2].Wert = 0;
    EXPECT_TRUE(f_Undefiniert(f_WerzBeta(1)));
}

TEST_F(Vorgabewerte, OffenerKamin) {
    TWerzE& w = W(1);
    w.Kategorie.Nr = 80;
    w.OKSeiten.Nr = 1;
    w.OKBoForm.Nr = 2; // round hearth open on one side: the width is A
    w.OKBoA.Wert = 0.8;
    // Deliberately large: if the depth counted for a hearth open on one side, the area would be
    // far from 0.8 * 0.6 = 0.48.
    w.OKBoB.Wert = 3;
    w.OKOeForm.Nr = 4;
    w.OKOeH.Wert = 0.6;
    EXPECT_DOUBLE_EQ(f_QuerschnittFlaecheAusMassen(1, 2, 4, 0.8, 3, 0.6), 0.48);
    EXPECT_DOUBLE_EQ(f_OffenerKaminMassenstrom(1), f_Gerundet(5, 0.48 * 500 / 3600));
    // Without the tolerance the factor 1.2 for openings higher than wide would already apply and
    // lift the result from 0.08889 to 0.10667.
    w.OKOeH.Wert = 0.8 + 1e-10; // as high as wide within the tolerance
    EXPECT_DOUBLE_EQ(f_OffenerKaminMassenstrom(1), f_Gerundet(5, 0.64 * 500 / 3600));
    w.OKOeH.Wert = 0.9; // higher than wide
    EXPECT_DOUBLE_EQ(f_OffenerKaminMassenstrom(1), f_Gerundet(5, 0.72 * 500 / 3600 * 1.2));
    // Rectangular hearth open on three sides: A + 2B.
    EXPECT_DOUBLE_EQ(f_QuerschnittFlaecheAusMassen(3, 4, 4, 0.8, 0.4, 0.5), 0.8);
}

TEST_F(Vorgabewerte, OffenerKaminWerte) {
    Anlage(1);
    TWerzE& w = W(1);
    w.Kategorie.Nr = 80;
    w.Brennstoff.Nr = 80;
    w.OKSeiten.Nr = 1;
    w.OKBoForm.Nr = 4;
    w.OKBoA.Wert = 0.8;
    w.OKOeForm.Nr = 4;
    w.OKOeH.Wert = 0.6;
    // Marks the four result fields as automatic and presets 7, so that a field left alone can be
    // told from one that was filled.
    for (TRealWert* f : {&w.Co2W[2], &w.mW[2], &w.TW[2], &w.PW[2]})
        Automatisch(*f, 7);
    w.QS[1].AlterXY.Nr = 1;
    w.QS[1].QForm.Nr = 1;
    w.QS[1].QX.Wert = 0.2;
    w.QS[1].QY.Wert = 0.2;
    w.QS[1].QZ.Nr = 1;
    EDaten->UmgE.SE.Wert = 1.5;

    // With true only the opening area is expected to be written; the 7 has to remain in the CO2
    // field.
    P_OffenerKaminWerteSetzen(1, true);
    EXPECT_EQ(w.OKOeAF.Wert, 0.48);
    EXPECT_EQ(w.Co2W[2].Wert, 7); // catalogue data are kept

    P_OffenerKaminWerteSetzen(1, false);
    EXPECT_EQ(w.Co2W[2].Wert, 0.01);
    EXPECT_EQ(w.TW[2].Wert, 353);
    const double m = f_Gerundet(5, 0.48 * 500 / 3600);
    EXPECT_EQ(w.mW[2].Wert, m);
    const double rho = 97000 / (288 * (1 + 0.01 * 0.01)) / 353;
    const double A = M_PI / 4 * 0.04;
    // Pressure loss at the outlet, where 0.75 is half of the SE value 1.5. With m = 0.06667, rho =
    // 0.954 and A = 0.0314 it comes to 3.54, which is rounded to 3.5.
    EXPECT_NEAR(w.PW[2].Wert, f_Gerundet(1, m * m * 0.75 / rho / (A * A)), 1e-9);
    EXPECT_NEAR(w.PW[2].Wert, 3.5, 1e-9);

    // Only fields with both automatic bits are filled.
    w.TW[2].Status = 1;
    w.TW[2].Wert = 400;
    // A width of 0 makes the outlet area 0, and the pressure formula divides by its square; the
    // field must then become undefined rather than keep the old 3.5.
    w.QS[1].QX.Wert = 0;
    P_OffenerKaminWerteSetzen(1, false);
    EXPECT_EQ(w.TW[2].Wert, 400);
    EXPECT_TRUE(f_Undefiniert(w.PW[2].Wert)); // no outlet area
}

} // namespace
