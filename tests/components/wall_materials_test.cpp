#include "components/wall_materials.h"

#include "common/numbers.h"
#include "flue_section_fixture.h"

#include <cmath>

using namespace ofenix;
namespace {

class Wandmaterial : public flue::FlueTest {};

TEST(Waermeleitfaehigkeit, NachCodeTemperaturUndDicke) {
    struct Fall {
        int code;
        double T, s, lambda;
    };
    const Fall faelle[] = {
        {100, 573, 0.1, 1.54},     // 1.03 + 0.17 t, t = 3
        {100, 579, 0.1, 1.54},     // whole 10 K steps downward
        {100, 250, 0.1, 1.03},     // never below 273 K
        {200, 373, 0.1, 16},       // 15 + t
        {310, 473, 0.1, 1.1},      // 1 + 0.05 t to one decimal
        {402, 373, 0.1, 0.044},    // the quadratic of 402 and 403
        {400, 573, 0.1, 0.091},    // 0.034 + 0.011 t^1.49
        {410, 573, 0.1, 0.06},     // 0.034 + 0.005 t^1.49
        {14000123, 373, 0.1, 16},  // a code above 9999 of the 14000 family counts as 200
        {12000, 373, 0.1, 58},     // any other as 210
        {501, 373, 0.05, 999},     // a closed gap without resistance
        {500, 273, 0.02, 0.106},   // s / R of the air layer
        {510, 373, 0.03, 0.717},   // ventilated air layer
        {1501, 373, 0.1, 0.21},    // constants of the table
        {213, 900, 0.1, 30},
        {981, 273, 0.1, 0.13},
        {999, 373, 0.1, 0},        // no entry
        {-1, 373, 0.1, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(f_Waermeleitfaehigkeit(f.code, f.T, f.s), f.lambda, 1e-9) << f.code << " at " << f.T;
    EXPECT_TRUE(f_Undefiniert(f_Waermeleitfaehigkeit(100, Undefiniert, 0.1)));
    EXPECT_EQ(f_Waermeleitfaehigkeit(1501, Undefiniert, 0.1), 0.21); // a constant needs no temperature
}

TEST(Waermeleitfaehigkeit, Luftschichtwiderstand) {
    // 1.227 e^(-0.0065 T) (1 - 1.25 s - e^(-l s)), l = 0.375 T + 32.6 for code 500.
    EXPECT_NEAR(f_LuftschichtWiderstand(500, 273, 0.02), 0.188869, 1e-6);
    EXPECT_NEAR(f_LuftschichtWiderstand(500, 278, 0.02), 0.188869, 1e-6); // same 10 K step
    // Ventilated layers: l = 1.125 T + 32.6 and 40 % of the factor.
    EXPECT_NEAR(f_LuftschichtWiderstand(530, 373, 0.03), 0.0418175, 1e-6);
    EXPECT_EQ(f_LuftschichtWiderstand(501, 373, 0.03), 0);
    EXPECT_EQ(f_LuftschichtWiderstand(500, 373, -0.01), 0); // a negative thickness counts as 0
    EXPECT_TRUE(f_Undefiniert(f_LuftschichtWiderstand(509, 373, 0.02)));
    EXPECT_EQ(f_LeitfaehigkeitAusWiderstand(0.02, 0.0005), 999);
    EXPECT_DOUBLE_EQ(f_LeitfaehigkeitAusWiderstand(0.02, 0.1), 0.2);
}

TEST(Rauhigkeit, StandardUndBereiche) {
    const std::pair<int, double> standard[] = {
        {111, 0.005}, {232, 0.005}, {700, 0.005}, {799, 0.005}, {211, 0.002}, {670, 0.002}, {949, 0.002},
        {975, 0.002}, {300, 0.0015}, {311, 0.0015}, {400, 0.003}, {669, 0.003}, {671, 0.003}, {809, 0.003},
        {960, 0.003}, {500, 0},       {549, 0},     {560, 0},     {555, 0.003}, {100, 0.001},
        {980, 0.001}, {810, 0.001},
    };
    for (auto [code, rau] : standard)
        EXPECT_EQ(f_RauhigkeitStandard(code), rau) << code;

    struct Bereich {
        int code;
        double min, max;
    };
    const Bereich bereiche[] = {
        {150, 0.0005, 0.01}, {350, 0.005, 0.05}, {1100, 0.005, 0.05}, {415, 0.0005, 0.01}, {440, 0.01, 0.1},
        {550, 0.01, 0.2},    {660, 0.01, 0.5},   {661, 0.03, 0.5},    {750, 0.05, 0.5},   {1550, 0.01, 0.05},
        {985, 0.02, 0.5},    {995, 0.005, 0.1},  {950, 0.05, 0.5},    {1250, 0.05, 0.1},  {1350, 0.01, 0.1},
        {50, 0.005, 0.1},
    };
    for (const Bereich& b : bereiche) {
        double min = -1, max = -1;
        P_RauhigkeitBereich(b.code, min, max);
        EXPECT_EQ(min, b.min) << b.code;
        EXPECT_EQ(max, b.max) << b.code;
    }
}

TEST(Wertebereich, NachKennzifferUndGruppe) {
    const std::pair<int, std::pair<double, double>> faelle[] = {
        {111, {0, 0.01}}, {112, {0.01, 0.1}}, {121, {0.01, 0.1}}, {122, {0.1, 0.24}}, {139, {0.1, 0.24}},
        {140, {0.1, 0.5}},
    };
    for (auto [code, bereich] : faelle) {
        double min = -1, max = -1;
        P_WertebereichNachCode(code, min, max);
        EXPECT_EQ(min, bereich.first) << code;
        EXPECT_EQ(max, bereich.second) << code;
    }
    EXPECT_EQ(f_CodeGruppeZuKennung(115), 12);
    EXPECT_EQ(f_CodeGruppeZuKennung(199), 12);
    EXPECT_EQ(f_CodeGruppeZuKennung(200), 10);
    EXPECT_EQ(f_CodeGruppeZuKennung(399), 11);
    EXPECT_EQ(f_CodeGruppeZuKennung(109), 0);
    EXPECT_EQ(f_CodeGruppeZuKennung(400), 0);
}

TEST(Materialgruppen, NachCode) {
    EXPECT_TRUE(f_IstLuftschichtMat50(500) && f_IstLuftschichtMat50(509) && !f_IstLuftschichtMat50(510));
    EXPECT_TRUE(f_RingspaltMatGruppe51bis53(510) && f_RingspaltMatGruppe51bis53(539));
    EXPECT_FALSE(f_RingspaltMatGruppe51bis53(540) || f_RingspaltMatGruppe51bis53B(509));
    for (int code : {400, 419, 450, 469, 495})
        EXPECT_TRUE(f_IstDaemmMaterialA(code)) << code;
    for (int code : {420, 430, 470, 540})
        EXPECT_FALSE(f_IstDaemmMaterialA(code)) << code;
    for (int code : {430, 449, 540, 569})
        EXPECT_TRUE(f_IstDaemmMaterialB(code)) << code;
    for (int code : {400, 450, 530, 570})
        EXPECT_FALSE(f_IstDaemmMaterialB(code)) << code;
    EXPECT_TRUE(f_RingspaltMat501(501));
    EXPECT_FALSE(f_RingspaltMat501(500));
}

TEST_F(Wandmaterial, SchichtTemperaturenEinUndZweischalig) {
    TAKManE& m = EDaten->AKManE[34];
    m.Kategorie.Nr = 30001;
    m.Tmax.Wert = 473;
    // Single-walled, three layers: 273 + e x 200 K with e = 4/6, 3/6, 2/6.
    EXPECT_NEAR(f_SchichtTemperatur(34, 1, 1, 3), 273 + 200.0 * 4 / 6, 1e-9);
    EXPECT_NEAR(f_SchichtTemperatur(34, 1, 2, 3), 373, 1e-9);
    EXPECT_NEAR(f_SchichtTemperatur(34, 1, 3, 3), 273 + 200.0 * 2 / 6, 1e-9);
    m.Tmax.Wert = 600; // at most 473 K
    EXPECT_NEAR(f_SchichtTemperatur(34, 1, 2, 3), 373, 1e-9);
    m.Tmax.Wert = 200; // at least 273 K
    EXPECT_NEAR(f_SchichtTemperatur(34, 1, 2, 3), 273, 1e-9);

    // Double-walled: the inner wall between the mean h of 0.8 Tmax and 273 K and 0.8 Tmax,
    // the outer wall between 273 K and h.
    m.Kategorie.Nr = 31001;
    m.Tmax.Wert = 473;
    const double Tm = 0.8 * 473, h = (Tm + 273) / 2;
    EXPECT_NEAR(f_SchichtTemperatur(34, 1, 1, 1), h + 0.5 * (Tm - h), 1e-9);
    EXPECT_NEAR(f_SchichtTemperatur(34, 2, 1, 1), 273 + 0.5 * (h - 273), 1e-9);
    EXPECT_NEAR(f_AbsMittlereTemperatur(34), 373, 1e-9);
}

TEST_F(Wandmaterial, AutomatischeLeitfaehigkeitenNurMitBeidenFlags) {
    TAKManE& m = EDaten->AKManE[34];
    m.Kategorie.Nr = 30001;
    m.Tmax.Wert = 473;
    flue::Schichten(m, 1, {{100, 0.1, 0.5}, {-1, 0.2, 0.5}, {100, 0.1, 0.5}, {100, 0.1, 0.5}});
    m.Schicht[1][1].Wlz.Status = 3;
    m.Schicht[1][3].Wlz.Status = 3;
    m.Schicht[1][4].Wlz.Status = 1; // entered: only flag 1 is not enough
    ASSERT_EQ(f_AnzahlSchichten(34, 1), 3);
    P_AbsWaermeleitSetzen(34, 1);
    // Layers counted without the empty one: 1 and 2 of 3, at 273 + 4/6 x 200 K (taken as
    // 403 K) and at 373 K.
    EXPECT_NEAR(m.Schicht[1][1].Wlz.Wert, 1.25, 1e-9);
    EXPECT_NEAR(m.Schicht[1][3].Wlz.Wert, 1.2, 1e-9);
    EXPECT_EQ(m.Schicht[1][4].Wlz.Wert, 0.5);

    // A shell takes the resistance of its code.
    m.MArt[2].Nr = 2;
    m.Mantel[2].Bez.Nr = 112;
    m.Mantel[2].Wdw.Status = 3;
    P_AbsWaermeleitSetzen(34, 2);
    EXPECT_NEAR(m.Mantel[2].Wdw.Wert, 0.12, 1e-12);

    // The additional outer layers at 273 K, to two decimals.
    EDaten->SZusSchicht[1][1].Mat.Nr = 410;
    EDaten->SZusSchicht[1][1].Wlz.Status = 3;
    EDaten->SZusSchicht[1][2].Mat.Nr = 100;
    EDaten->SZusSchicht[1][2].Wlz.Wert = 7;
    P_ZusatzSchichtWaermeleitSetzen(1);
    EXPECT_NEAR(EDaten->SZusSchicht[1][1].Wlz.Wert, 0.03, 1e-12);
    EXPECT_EQ(EDaten->SZusSchicht[1][2].Wlz.Wert, 7);
}

TEST_F(Wandmaterial, RauhigkeitAusErsterSchicht) {
    TAKManE& m = EDaten->AKManE[3];
    flue::Schichten(m, 1, {{700, 0.01, 1}, {400, 0.05, 0.04}});
    m.IWRauh[1].Wert = 0.0001;
    P_AbsRauhigkeitSetzen(3, 1);
    EXPECT_EQ(m.IWRauh[1].Wert, 0.0001); // entered
    m.IWRauh[1].Status = 3;
    P_AbsRauhigkeitSetzen(3, 1);
    EXPECT_EQ(m.IWRauh[1].Wert, 0.005);
}

} // namespace
