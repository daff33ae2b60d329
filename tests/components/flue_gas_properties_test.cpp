#include "components/flue_gas_properties.h"

#include "component_fixture.h"

#include <cmath>

using namespace ofenix;

namespace {

class Rauchgas : public komponententest::ModellTest {};

TEST_F(Rauchgas, SaettigungsdruckUnterNullUndBeiHundertGrad) {
    EXPECT_DOUBLE_EQ(f_SaettigungsDampfdruck(273), 611);
    EXPECT_DOUBLE_EQ(f_SaettigungsDampfdruck(263), 611); // below 0 °C counts as 0 °C
    // Both formulas meet the boiling point at 100 °C.
    EXPECT_NEAR(f_SaettigungsDampfdruck(373), 101300, 20);
    EXPECT_NEAR(f_SaettigungsDampfdruck(373 - 1e-6), 101300, 20);
    EXPECT_NEAR(f_SaettigungsDampfdruck(333), 19900, 150); // 60 °C
    EXPECT_TRUE(f_Undefiniert(f_SaettigungsDampfdruck(Undefiniert)));
}

TEST_F(Rauchgas, TaupunktGrenzenUndFormel) {
    const TSaeuretaupunktBeiwerte ohne{};
    EXPECT_DOUBLE_EQ(f_Taupunkt(ohne, 612.8, 1), 273);
    EXPECT_DOUBLE_EQ(f_Taupunkt(ohne, 1, 612.8), 273); // the partial pressure is the product
    // 10 kPa of water vapour condenses at 45.8 °C.
    EXPECT_NEAR(f_Taupunkt(ohne, 0.1, 100000), 4077.9 / (23.6448 - std::log(10000.0)) - 236.67 + 273, 1e-9);
    EXPECT_NEAR(f_Taupunkt(ohne, 0.1, 100000), 318.84, 0.01);
    EXPECT_DOUBLE_EQ(f_Taupunkt(ohne, 200000, 1), f_Taupunkt(ohne, 100000, 1));
    EXPECT_TRUE(f_Undefiniert(f_Taupunkt(ohne, Undefiniert, 1)));
}

TEST_F(Rauchgas, SaeuretaupunktNurMitZweiterNormoption) {
    Anlage(1);
    TSaeuretaupunktBeiwerte heizoel;
    P_BrennstoffStandardWerte(12, heizoel);
    EXPECT_DOUBLE_EQ(heizoel.A, 94);
    EXPECT_DOUBLE_EQ(heizoel.B, 7);
    const double ohne = f_Taupunkt(heizoel, 10000, 1);
    EXPECT_EQ(BDaten->SaeuretaupunktErhoeht, 0);
    Normoptionen(211, 212, 221, 222);
    EXPECT_NEAR(f_Taupunkt(heizoel, 10000, 1) - ohne, 94 + 7 * std::log(2.0), 1e-9);
    EXPECT_EQ(BDaten->SaeuretaupunktErhoeht, 1);
    // Wood: B = 0 adds A alone.
    EXPECT_DOUBLE_EQ(f_SaeuretaupunktErhoehung({15, 0}), 15);
    EXPECT_DOUBLE_EQ(f_BrennstoffStandardWert(80, 1), 15);
    EXPECT_DOUBLE_EQ(f_BrennstoffStandardWert(13, 2), 7);
    EXPECT_DOUBLE_EQ(f_BrennstoffStandardWert(20, 1), 0);
}

TEST_F(Rauchgas, ReibungsbeiwertSonderfaelle) {
    EXPECT_EQ(f_Reibungsbeiwert(0.2, 0, 1e5), 0);       // no roughness given
    EXPECT_EQ(f_Reibungsbeiwert(0, 0.001, 1e5), 0.118); // no diameter
    EXPECT_EQ(f_Reibungsbeiwert(0.2, 0.001, 0), 0.118);
    EXPECT_DOUBLE_EQ(f_Reibungsbeiwert(0.2, 0.001, 1000), f_Reibungsbeiwert(0.2, 0.001, 2300));
    EXPECT_DOUBLE_EQ(f_ReibungsbeiwertGlatt(100), f_ReibungsbeiwertGlatt(2300));
    // Fully rough: the start value is the answer.
    const double c = 1.14 - 0.86859 * std::log(0.001 / 0.2);
    EXPECT_DOUBLE_EQ(f_Reibungsbeiwert(0.2, 0.001, 1e6), 1 / (c * c));
    // In the transition range the four passes land near the converged Colebrook value
    // (0.01851 for k/D = 1e-4 at Re = 1e5; smooth 0.01799).
    EXPECT_NEAR(f_Reibungsbeiwert(0.2, 0.00002, 1e5), 0.01851, 1e-5);
    EXPECT_NEAR(f_ReibungsbeiwertGlatt(1e5), 0.0180, 2e-4);
    EXPECT_DOUBLE_EQ(f_ReibungsbeiwertNaeherung(0.001, 0.2), 0.118 * std::pow(0.001, 0.25) / std::pow(0.2, 0.4));
    EXPECT_EQ(f_ReibungsbeiwertNaeherung(0, 0.2), 0);
}

TEST_F(Rauchgas, WasserdampfAnteil) {
    EXPECT_DOUBLE_EQ(f_WasserdampfAnteil(20, 0), 0.011);
    EXPECT_DOUBLE_EQ(f_WasserdampfAnteil(20, 0.1), 1 / (0.57 / 0.1 + 1) + 0.011);
    EXPECT_DOUBLE_EQ(f_WasserdampfAnteil(19, 1000), 1); // capped
    // Air has no combustion water: undefined, and the program carries on.
    EXPECT_TRUE(f_Undefiniert(f_WasserdampfAnteil(101, 0.1)));
    EXPECT_TRUE(f_Undefiniert(f_WasserdampfAnteil(102, 0)));
}

TEST_F(Rauchgas, SauerstoffUndKohlendioxid) {
    EXPECT_DOUBLE_EQ(f_O2AusCO2(10, 0), 0.21);
    EXPECT_DOUBLE_EQ(f_O2AusCO2(20, 0.06), 0.105);
    EXPECT_DOUBLE_EQ(f_O2AusCO2(20, 0.18), -0.105); // above CO2max: negative, as stated
    EXPECT_DOUBLE_EQ(f_O2AusCO2(20, -1), 0.21);     // capped at 0.21
    EXPECT_TRUE(f_Undefiniert(f_O2AusCO2(101, 0.01)));
    EXPECT_DOUBLE_EQ(f_CO2AusO2(20, 0.105), 0.06);
    EXPECT_DOUBLE_EQ(f_CO2AusO2(10, 0.07), 0.1027); // 4 decimals
}

TEST_F(Rauchgas, BrennstoffTabelle) {
    struct Fall {
        int bst;
        double hu, co2max, fw;
    };
    const Fall faelle[] = {
        {10, 11.86, 0.154, 1.11}, {13, 9.61, 0.1615, 1.37}, {21, 9.03, 0.118, 0.56},  {40, 26.67, 0.138, 0.77},
        {50, 8.06, 0.206, 12.37}, {86, 5.27, 0.203, 1.27},  {102, 10.03, 0.03, 0.57},
    };
    for (const Fall& f : faelle) {
        EXPECT_DOUBLE_EQ(f_Heizwert(f.bst), f.hu) << f.bst;
        EXPECT_DOUBLE_EQ(f_CO2Max(f.bst), f.co2max) << f.bst;
        EXPECT_DOUBLE_EQ(f_WasserdampfBeiwert(f.bst), f.fw) << f.bst;
    }
    for (int bst : {15, 25, 90, 0})
        EXPECT_TRUE(f_Undefiniert(f_Heizwert(bst))) << bst;
    EXPECT_DOUBLE_EQ(f_CO2Max(90), 0.12);
    EXPECT_EQ(f_Heizwert(101), 0);
    EXPECT_TRUE(f_Undefiniert(f_WasserdampfBeiwert(101)));
}

TEST_F(Rauchgas, GaskonstanteNachNormoption) {
    Anlage(1);
    // No first option chosen: the second value of the table.
    EXPECT_DOUBLE_EQ(f_AbgasGaskonstante(20, 0.1), 288 * (1 + 0.32 * 0.1));
    EXPECT_DOUBLE_EQ(f_AbgasGaskonstanteKondens(21, 0.1), 288 * (1 + 0.03 * 0.1));
    Normoptionen(111, 112, 121, 122);
    EXPECT_DOUBLE_EQ(f_AbgasGaskonstante(20, 0.1), 288 * (1 + 0.33 * 0.1));
    EXPECT_DOUBLE_EQ(f_AbgasGaskonstanteKondens(21, 0.1), 288 * (1 + 0.02 * 0.1));
    EXPECT_DOUBLE_EQ(f_GaskonstantenBeiwert(19), 0);
    EXPECT_TRUE(f_Undefiniert(f_GaskonstantenBeiwert(101)));
}

TEST_F(Rauchgas, FeuchteUndTrockeneGaskonstante) {
    Anlage(1);
    const double R = f_AbgasGaskonstante(20, 0.1);
    const double w = R / 462 * f_WasserdampfAnteil(20, 0.1);
    const double Rtr = R * (1 + w) - 462 * w;
    EXPECT_DOUBLE_EQ(f_TrockenGaskonstante(20, 0.1), Rtr);
    // All water still in the gas gives the flue gas's own constant, none the dry one.
    EXPECT_NEAR(f_FeuchtGaskonstante(20, false, 0.1, 0, 1), R, 1e-9);
    EXPECT_NEAR(f_FeuchtGaskonstante(20, false, 0.1, 0, 0), Rtr, 1e-9);
    EXPECT_NEAR(f_FeuchtGaskonstante(20, true, 0.1, 0, 1), f_AbgasGaskonstanteKondens(20, 0.1), 1e-9);
    EXPECT_EQ(f_TrockenGaskonstante(101, 0.5), 288);
    // Moist air at 20 °C and 60 % at sea level.
    const double pD = f_SaettigungsDampfdruck(293) * 0.6;
    const double X = 0.6233766233766 * pD / (97000 - pD);
    EXPECT_NEAR(f_FeuchtGaskonstante(102, false, 0, 0.6, 1), (288 + 462 * X) / (1 + X), 1e-9);
    EXPECT_NEAR(f_Wassergehalt(101, 0, 293, 0.6), X, 1e-12);
    EXPECT_NEAR(f_Wassergehalt(20, 0.1, 500, 0.3), w, 1e-12); // T and phi do not count for fuels
}

TEST_F(Rauchgas, WaermekapazitaetUndStoffwerte) {
    TAbgasKoeffizienten k{1, 2, 3, 4};
    P_AbgasKoeffizienten(25, k);
    EXPECT_EQ(k.A0, 1);
    EXPECT_EQ(k.A3, 4);
    P_AbgasKoeffizienten(19, k);
    EXPECT_EQ(k.A1, 2);
    P_AbgasKoeffizienten(30, k);
    EXPECT_EQ(k.A0, 31.1);
    EXPECT_EQ(k.A3, 0.0185);
    P_AbgasKoeffizienten(101, k);
    EXPECT_EQ(k.A0, 0);
    // Air at 100 °C.
    EXPECT_DOUBLE_EQ(f_AbgasWaermekapazitaet(k, 373, 0.1), 1011 + 5 + 3);
    const double t = 200, s = 10;
    EXPECT_DOUBLE_EQ(f_AbgasWaermekapazitaetBst(20, 473, 0.1),
                     (1011 + 0.05 * t + 0.0003 * t * t + (23.1 + 0.015 * t - 7e-6 * t * t) * s) / (1 + 0.0142 * s));
    EXPECT_DOUBLE_EQ(f_AbgasWaermeleitfaehigkeit(373), 0.0223 + 6.5e-3);
    EXPECT_DOUBLE_EQ(f_AbgasViskositaet(373), 1.5e-5 + 4.7e-6 - 2e-7);
    // The formula peaks at 1175 degrees C (4.7e-8 / 4e-11) and is held there: it would fall
    // below zero at 2630 degrees C.
    const double peak = 1.5e-5 + 4.7e-8 * 1175 - 2e-11 * 1175 * 1175;
    EXPECT_DOUBLE_EQ(f_AbgasViskositaet(1175 + 273), peak);
    EXPECT_DOUBLE_EQ(f_AbgasViskositaet(2630 + 273), peak);
    EXPECT_DOUBLE_EQ(f_AbgasViskositaet(5855), peak);
    EXPECT_LT(f_AbgasViskositaet(1100 + 273), peak);
}

TEST_F(Rauchgas, LuftdruckNachHoeheUndNormoption) {
    Anlage(1);
    EXPECT_EQ(f_LuftdruckHoehe288(288), 97000);
    AktComData0.HGeo.Wert = 500;
    EXPECT_EQ(f_LuftdruckHoehe288(288), 91200); // 101300 e - 4300, whole hPa
    Normoptionen(211, 212, 221, 222);
    EXPECT_EQ(f_LuftdruckHoehe288(288), 91400); // 97000 e
    AktComData0.HGeo.Wert = 0;
    EXPECT_EQ(f_LuftdruckHoehe288(288), 97000);
    EXPECT_DOUBLE_EQ(f_LuftDichte288(97000, 288), 97000.0 / (288 * 288));
    EXPECT_EQ(f_LuftDichte288(97000, 0), 1.2);
}

TEST_F(Rauchgas, AussentemperaturNachFall) {
    const int f273[] = {2, 3, 9, 10, 11};
    const int f258[] = {6, 7, 13, 14, 15};
    for (int n : f273)
        EXPECT_EQ(f_LuftTemperaturNachFall(n), 273) << n;
    for (int n : f258)
        EXPECT_EQ(f_LuftTemperaturNachFall(n), 258) << n;
    for (int n : {0, 1, 4, 5, 8, 12})
        EXPECT_EQ(f_LuftTemperaturNachFall(n), 288) << n;
}

TEST_F(Rauchgas, Massenstrom) {
    EXPECT_DOUBLE_EQ(f_AbgasMassenstrom(30, 20, 20, 0.1), (0.0375 / 0.1 + 0.053) * 0.001 * 20);
    EXPECT_EQ(f_AbgasMassenstrom(91, 80, 20, 0.1), 0); // tiled stove
    EXPECT_TRUE(f_Undefiniert(f_AbgasMassenstrom(91, 80, 20, 0)));
    EXPECT_TRUE(f_Undefiniert(f_AbgasMassenstrom(30, 20, 20, -0.1)));
}

TEST_F(Rauchgas, NormdichteUndVolumenstrom) {
    Anlage(1);
    W(1).Kategorie.Nr = 30;
    Normoptionen(111, 112, 121, 122);
    // Natural gas at 10 % CO2: R = 288 (1 + 0.033).
    const double rho = 101300.0 / 273 / (288 * 1.033);
    EXPECT_NEAR(f_AbgasNormDichte(20, 0.1, 0), rho, 1e-9);
    EXPECT_DOUBLE_EQ(f_VolumenstromAusMassenstrom(20, 0.01, 0.1, 0), f_Gerundet(1, 36 / rho));
    EXPECT_DOUBLE_EQ(f_MassenstromAusVolumenstrom(20, 100, 0.1, 0), f_Gerundet(5, 100 * rho / 3600));
    // A condensing appliance makes the whole system condense.
    W(1).Kategorie.Nr = 60;
    EXPECT_NEAR(f_AbgasNormDichte(20, 0.1, 0), 101300.0 / 273 / (288 * 1.002), 1e-9);
    EXPECT_TRUE(f_Undefiniert(f_VolumenstromAusMassenstrom(15, Undefiniert, 0.1, 0)));
}

TEST_F(Rauchgas, KondensierenderBetrieb) {
    Anlage(1);
    W(1).Kategorie.Nr = 30;
    EXPECT_FALSE(f_KondensierenderBetrieb());
    W(1).KondensGrad[1].Wert = 0.2; // the smallest output is not calculated
    EXPECT_FALSE(f_KondensierenderBetrieb());
    W(1).QNminAngegeben.Wert = 2;
    EXPECT_TRUE(f_KondensierenderBetrieb());
    W(1).KondensGrad[1].Wert = 0;
    EDaten->WTE[1].KondensGrad[2].Wert = 0.3;
    EXPECT_FALSE(f_KondensierenderBetrieb()); // no heat exchanger fitted
    EDaten->WTE[1].Vorh.Wert = 2;
    EXPECT_TRUE(f_KondensierenderBetrieb());
    // Several appliances: the wet operation decides.
    Anlage(2);
    EDaten->KonzepE.BetriebsweiseW.Nr = 1;
    EXPECT_FALSE(f_KondensierenderBetrieb());
    EDaten->KonzepE.BetriebsweiseW.Nr = 2;
    EXPECT_TRUE(f_KondensierenderBetrieb());
}

TEST_F(Rauchgas, FeuchtzustandEinesWaermeerzeugers) {
    Anlage(1);
    TWerzE& w = W(1);
    w.Kategorie.Nr = 30;
    w.Brennstoff.Nr = 20;
    w.Co2W[2].Wert = 0.09;
    w.mW[2].Wert = 0.02;
    w.KondensGrad[2].Wert = 0.25;
    EDaten->WTE[1].KondensGrad[2].Wert = 0.5;
    double Rtr, R, mtr, mD, m, x, xD;
    P_WerzFeuchteAbgasWerte(1, 2, 0, Rtr, R, mtr, mD, m, x, xD);
    const double x0 = f_WerzWassergehalt(1, 2);
    EXPECT_NEAR(R, f_AbgasGaskonstante(20, 0.09), 1e-9);
    EXPECT_NEAR(mtr + mD, 0.02, 1e-15);
    EXPECT_NEAR(mD / mtr, x0, 1e-12);
    EXPECT_NEAR(xD, 462 / R * x0, 1e-12);
    const double mD0 = mD;
    P_WerzFeuchteAbgasWerte(1, 2, 1, Rtr, R, mtr, mD, m, x, xD);
    EXPECT_NEAR(x, 0.75 * x0, 1e-12);
    EXPECT_NEAR(m, 0.02, 1e-15);
    EXPECT_LT(mD, mD0);
    // Without a heat exchanger step 2 is step 1.
    double Rtr2, R2, mtr2, mD2, m2, x2, xD2;
    P_WerzFeuchteAbgasWerte(1, 2, 2, Rtr2, R2, mtr2, mD2, m2, x2, xD2);
    EXPECT_EQ(x2, x);
    EXPECT_EQ(m2, m);
    EDaten->WTE[1].Vorh.Wert = 2;
    P_WerzFeuchteAbgasWerte(1, 2, 2, Rtr2, R2, mtr2, mD2, m2, x2, xD2);
    EXPECT_NEAR(x2, 0.375 * x0, 1e-12);
    EXPECT_NEAR(mtr2, mtr, 1e-15); // the dry gas stays
    EXPECT_NEAR(m2, mtr + x2 * mtr, 1e-15);
}

TEST_F(Rauchgas, FeuchtzustandFuerDenLoeser) {
    Anlage(1);
    W(1).Kategorie.Nr = 30;
    double R = 0, m = 0.05, xD = 0;
    P_FeuchteAbgasWerte(20, R, m, 0.1, 400, 0, 0, 0, xD);
    EXPECT_NEAR(R, f_AbgasGaskonstante(20, 0.1), 1e-9);
    EXPECT_NEAR(m, 0.05, 1e-15);
    // Half the water condensed behind the appliance: less mass, a constant nearer the dry
    // gas. Condensed inside the appliance it is already out of the entered mass flow.
    double R2 = 0, m2 = 0.05, xD2 = 0;
    P_FeuchteAbgasWerte(20, R2, m2, 0.1, 400, 0, 0, 0.5, xD2);
    EXPECT_LT(m2, 0.05);
    EXPECT_LT(R2, R);
    EXPECT_NEAR(xD2, xD / 2 * R / R2, 1e-12);
    double R1 = 0, m1 = 0.05, xD1 = 0;
    P_FeuchteAbgasWerte(20, R1, m1, 0.1, 400, 0, 0.5, 0, xD1);
    EXPECT_NEAR(m1, 0.05, 1e-15);
    EXPECT_NEAR(R1, R2, 1e-12);
    // Condensing operation takes the condensing constant's share of R.
    W(1).Kategorie.Nr = 60;
    double R3 = 0, m3 = 0.05, xD3 = 0;
    P_FeuchteAbgasWerte(20, R3, m3, 0.1, 400, 0, 0, 0, xD3);
    EXPECT_NEAR(R3, f_AbgasGaskonstanteKondens(20, 0.1) / f_AbgasGaskonstante(20, 0.1) * R, 1e-9);
}

} // namespace
