/*
 * Checks the flow resistance of the chimney outlet and the pressure curve of a fan. The outlet
 * tests look up coefficients by kind of fitting, ratio and diameter, then let
 * P_MuendungWiderstandSetzen write kind, text and coefficient into the project. The fan tests
 * evaluate a fourth-degree polynomial, scale it with speed and density, and compare the diagram
 * curves with it. Both fixtures fill the shared project data behind EDaten, while densities and
 * stored operating points come from the result blocks in BDaten.
 */
#include "components/outlet_and_fan.h"

#include "common/interpolation.h"
#include "flue_section_fixture.h"

#include <cmath>

using namespace ofenix;
using flue::E;

namespace {

class Muendung : public flue::FlueTest {
  protected:
    // One appliance, one chimney section of 0.2 m on record 1 with an automatic outlet
    // coefficient.
    void SetUp() override {
        flue::FlueTest::SetUp();
        flue::Anlage(1, 1);
        EDaten->E2B.SManEN = 1;
        EDaten->E2B.SManES[1].Text = E({1});
        flue::Rund(EDaten->AKManE[1].QS[1], 0.2);
        // Status 3 marks the coefficient as automatic; with an entered one
        // P_MuendungWiderstandSetzen would leave the value alone.
        EDaten->KonzepE.MuendWid.Zeta.Status = 3;
    }
};

class Geblaese : public flue::FlueTest {
  protected:
    // A fan curve 100 - 20 x + 5 x² + 2 x³ + x⁴ Pa over x in thousands of m³/h, for 500 to
    // 3000 m³/h at the reference speed 1000.
    void SetUp() override {
        flue::FlueTest::SetUp();
        TSKV& skv = EDaten->KonzepE.SKV;
        // Entry i is the factor of x to the power i, with x in thousands of m³/h.
        const double a[5] = {100, -20, 5, 2, 1};
        for (int i = 0; i <= 4; ++i)
            skv.a[i].Wert = a[i];
        skv.DrehzahlBezug.Wert = 1000;
        skv.Drehzahl.Wert = 1000;
        skv.Vmin0.Wert = 500;
        skv.Vmax0.Wert = 3000;
    }
    // Bound when the fixture object is constructed, before SetUp runs, so it relies on EDaten
    // still pointing to the same object afterwards. SetUp works through a local reference of the
    // same name.
    TSKV& skv = EDaten->KonzepE.SKV;
};

TEST(MuendungZeta, NachArtVerhaeltnisUndDurchmesser) {
    struct Fall {
        int art;
        double r, D, zeta;
    };
    const Fall faelle[] = {
        {91, 0.5, 0.2, 1.5},  {91, 0.2, 0.2, 3},   {91, 0.1, 0.2, 5},    {92, 0.05, 0.2, 5},   {90, 0, 0.2, 0},
        {13793301, 0, 0, 0},  {99, 0, 0.2, 1.6},   {999901, 0, 0, 1.6},  {103601, 0, 0, 1.0},  {134301, 0, 0, 0.2},
        {106304, 0, 0, 0.1},  {999902, 0, 0, 2.0}, {1297021, 0, 0, 2.0}, {13791402, 0, 0, 1.4}, {13792302, 0, 0, 0.3},
        {1297001, 0, 0.09, 1.6}, // between 1.78 at 80 mm and 1.42 at 100 mm
        {1297001, 0, 0.05, 1.78}, {1297001, 0, 0.7, 0.8}, {1297014, 0, 0.155, 1.18},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(f_MuendungZeta(f.art, f.r, f.D), f.zeta, 1e-12) << f.art << " " << f.r << " " << f.D;
    // Without a diameter the product tables give nothing; the fixed kinds do not need one.
    EXPECT_TRUE(f_Undefiniert(f_MuendungZeta(1297001, 0, Undefiniert)));
    // Kind 999902 has a fixed coefficient, so the undefined diameter does not matter. The next two
    // kinds have no coefficient at all and give undefined even with a diameter.
    EXPECT_EQ(f_MuendungZeta(999902, 0, Undefiniert), 2.0);
    EXPECT_TRUE(f_Undefiniert(f_MuendungZeta(1297022, 0, 0.2)));
    EXPECT_TRUE(f_Undefiniert(f_MuendungZeta(93, 0, 0.2)));
}

// The product tables as the maker's data sheets give them.
TEST(MuendungZeta, ProdukttabellenWieKennlinien) {
    // Each string alternates diameter in mm and coefficient.
    const std::pair<int, const char*> tabellen[] = {
        {1297001, "80, 1.78, 100, 1.42, 130, 1.05, 150, 1.07, 180, 0.99, 200, 0.97, 250, 0.94, 300, 0.91, 350, "
                  "0.90, 400, 0.93, 450, 0.88, 500, 0.85, 600, 0.80"},
        {1297004, "80, 1.96, 100, 1.57, 130, 1.44, 140, 1.34, 150, 1.25, 180, 1.21, 200, 1.09, 250, 0.87, 300, "
                  "0.72, 350, 0.62, 400, 0.62, 450, 0.55, 500, 0.49, 600, 0.41"},
        {1297005, "80, 0.68, 100, 0.74, 130, 0.80, 140, 0.81, 150, 0.83, 180, 0.86, 200, 0.87, 250, 0.90, 300, "
                  "0.91, 350, 0.94, 400, 0.95, 450, 0.95, 500, 0.96, 600, 0.97"},
        {1297007, "80, 1.01, 100, 0.81, 130, 0.62, 150, 0.54"},
        {1297008, "155, 1.17, 180, 1.01, 200, 0.91, 230, 0.79, 280, 0.65"},
        {1297011, "155, 1.14, 180, 0.98, 200, 0.89, 230, 0.77, 280, 0.63"},
        {1297013, "150, 1.18, 180, 0.98, 200, 0.89, 250, 0.71, 300, 0.59"},
        {1297014, "130, 1.37, 180, 0.99, 230, 0.77"},
        {1297017, "80, 1.96, 100, 1.57, 130, 1.44, 150, 1.25, 180, 1.21, 200, 1.09, 250, 0.87, 300, 0.72"},
        {1297018, "80, 0.68, 100, 0.74, 130, 0.80, 150, 0.83, 180, 0.86, 200, 0.87, 250, 0.90, 300, 0.91"},
        {1297019, "80, 1.78, 100, 1.42, 130, 1.05, 150, 1.07, 180, 0.99, 200, 0.97, 250, 0.94, 300, 0.91"},
    };
    // The range from 50 to 700 mm reaches past both ends of the tables, so the constant end values
    // are compared as well as the interpolation. The comparison is exact, and the diameter is
    // passed in metres to one function and in mm to the other.
    for (auto [art, kennlinie] : tabellen)
        for (int mm = 50; mm <= 700; ++mm)
            ASSERT_EQ(f_MuendungZeta(art, 0, mm / 1000.0), f_KennlinienWert(kennlinie, mm)) << art << " at " << mm;
}

TEST(MuendungZeta, WinddruckabzugUndKennwert) {
    EXPECT_EQ(f_MuendungAbzug(999902, 40), 0);
    EXPECT_EQ(f_MuendungAbzug(101101, 25), 0);
    // Kind 90 passes a positive wind pressure on in full and cuts a negative one to 0, while the
    // two kinds above deduct nothing.
    EXPECT_EQ(f_MuendungAbzug(90, 40), 40);
    EXPECT_EQ(f_MuendungAbzug(90, -5), 0);
    EXPECT_EQ(f_MuendungKennwert(103601), 4.2);
    EXPECT_EQ(f_MuendungKennwert(999901), 0);
    EXPECT_EQ(f_MuendungKennwert(999902), 3.0);
    EXPECT_EQ(f_MuendungKennwert(91), 2.3);
}

TEST_F(Muendung, ListenBasisNachHersteller) {
    EXPECT_EQ(f_HerstellerTextBasis(47), 34380);
    EXPECT_EQ(f_HerstellerTextBasis(63), 64380);
    EXPECT_EQ(f_HerstellerTextBasis(297), 44380);
    EXPECT_EQ(f_HerstellerTextBasis(379), 54380);
    EXPECT_EQ(f_HerstellerTextBasis(1), 4380);
    // Kundenversion 90 gives manufacturer 1 the base that otherwise belongs to manufacturer 47.
    ShellServices().Kundenversion = [] { return 90; };
    EXPECT_EQ(f_HerstellerTextBasis(1), 34380);
}

TEST_F(Muendung, StandardmuendungFolgtDemLuftaufsatz) {
    MeldungsListe.Add("1438999901;;Standard outlet");
    MeldungsListe.Add("1438999902;;Standard outlet with air-flue top");
    TWidE& wid = EDaten->KonzepE.MuendWid;
    TAKManE& oben = EDaten->AKManE[1];
    wid.Art.Nr = 999901;
    // Category 34001 with 530 selects the variant with air-flue top; with 500 the next step has to
    // switch back. The text is taken from the message list, whose keys end in the number of the
    // kind.
    oben.Kategorie.Nr = 34001;
    oben.RiSpaMatE.Nr = 530;
    P_MuendungWiderstandSetzen();
    EXPECT_EQ(wid.Art.Nr, 999902);
    EXPECT_EQ(wid.Art.Text, "Standard outlet with air-flue top");
    EXPECT_EQ(wid.Zeta.Wert, 2.0);

    oben.RiSpaMatE.Nr = 500;
    P_MuendungWiderstandSetzen();
    EXPECT_EQ(wid.Art.Nr, 999901);
    EXPECT_EQ(wid.Art.Text, "Standard outlet");
    EXPECT_EQ(wid.Zeta.Wert, 1.6);

    // A product table at the top section's diameter.
    wid.Art.Nr = 1297001;
    P_MuendungWiderstandSetzen();
    // The top section of 0.2 m is looked up at 200 mm.
    EXPECT_EQ(wid.Zeta.Wert, 0.97);

    // An entered coefficient stays; no fitting makes the coefficient an entry.
    wid.Zeta.Status = 1;
    wid.Art.Nr = 91;
    P_MuendungWiderstandSetzen();
    EXPECT_EQ(wid.Zeta.Wert, 0.97);
    wid.Zeta.Status = 3;
    // Kind 0 offers nothing to calculate from, so the status drops to 0 and the last coefficient
    // stays.
    wid.Art.Nr = 0;
    P_MuendungWiderstandSetzen();
    EXPECT_EQ(wid.Zeta.Status, 0);
    EXPECT_EQ(wid.Zeta.Wert, 0.97);
}

TEST_F(Geblaese, DruckMitDrehzahlUndDichte) {
    // At x = 2 the terms are 100 - 40 + 20 + 16 + 16 = 112, the reference figure for the checks
    // below.
    EXPECT_NEAR(f_SKVDruck(-1, 2000, 1000), 100 - 40 + 20 + 16 + 16, 1e-9);
    // Twice the speed: four times the curve at half the flow.
    EXPECT_NEAR(f_SKVDruck(-1, 0, 2000), 400, 1e-9);
    // The flow is first brought to the reference speed, 2000 * 1000 / 2000, so x = 1 and the curve
    // gives 88; the squared speed ratio makes that 4 * 88 = 352.
    EXPECT_NEAR(f_SKVDruck(-1, 2000, 2000), 4 * (100 - 20 + 5 + 2 + 1), 1e-9);
    // Without a usable speed the reference curve.
    EXPECT_NEAR(f_SKVDruck(-1, 2000, 0), 112, 1e-9);
    EXPECT_NEAR(f_SKVDruck(-1, 2000, Undefiniert), 112, 1e-9);
    skv.DrehzahlBezug.Wert = 0;
    EXPECT_NEAR(f_SKVDruck(-1, 2000, 2000), 112, 1e-9);
    // Without a reference speed the flow is returned unscaled; with 1000 it is 300 * 2000 / 1000 =
    // 600.
    EXPECT_EQ(f_SKVDrehzahlSkaliert(300, 2000), 300);
    skv.DrehzahlBezug.Wert = 1000;
    EXPECT_EQ(f_SKVDrehzahlSkaliert(300, 2000), 600);

    // Scaled with the density the calculation stored for the system.
    BDaten->Block[1].SKVDichte = 0.9;
    EXPECT_NEAR(f_SKVDruck(1, 2000, 1000), 112, 1e-9);
    skv.DichteAbhaengig.Wert = 2;
    // 0.75 is 0.9 / 1.2, so the curve is taken to hold at a density of 1.2. Index -1 names no
    // system and therefore stays at 112.
    EXPECT_NEAR(f_SKVDruck(1, 2000, 1000), 112 * 0.75, 1e-9);
    EXPECT_NEAR(f_SKVDruck(-1, 2000, 1000), 112, 1e-9);

    // A single undefined coefficient makes the whole pressure undefined.
    skv.a[3].Wert = Undefiniert;
    EXPECT_TRUE(f_Undefiniert(f_SKVDruck(-1, 2000, 1000)));
}

TEST_F(Geblaese, KennlinienImBereich) {
    skv.Drehzahl.Wert = 2000; // the operating range becomes 1000..6000 m³/h
    // Both limits belong to the range, and one step outside gives 0. The reference curve keeps its
    // own range up to 3000 whatever the operating speed.
    EXPECT_EQ(f_SKVKurveBetrieb(999), 0);
    EXPECT_NEAR(f_SKVKurveBetrieb(1000), f_SKVDruck(-1, 1000, 2000), 1e-12);
    EXPECT_NEAR(f_SKVKurveBetrieb(6000), f_SKVDruck(-1, 6000, 2000), 1e-12);
    EXPECT_EQ(f_SKVKurveBetrieb(6001), 0);
    EXPECT_EQ(f_SKVKurveBezug(3001), 0);
    EXPECT_NEAR(f_SKVKurveBezug(2000), 112, 1e-9);

    // The curves scale with the density of the system the diagram shows.
    skv.DichteAbhaengig.Wert = 2;
    BDaten->Block[3].SKVDichte = 0.6;
    KennlinienSystem = 3;
    // 112 * 0.6 / 1.2 = 56.
    EXPECT_NEAR(f_SKVKurveBezug(2000), 56, 1e-9);
}

TEST_F(Geblaese, AnlagenkennlinieAusDemErgebnis) {
    flue::Anlage(1);
    BDaten->Block[0].SKVVolumenstrom = 2000;
    BDaten->Block[0].SKVDruck = 40;
    BDaten->Block[1].SKVVolumenstrom = 1000;
    BDaten->Block[1].SKVDruck = 30;
    EXPECT_EQ(f_AnlagenKennlinie(1000), 0); // no valid results
    ErgebnisseGueltig = 1;
    // The system curve is a parabola through the stored point: 40 * (1000 / 2000)^2 = 10.
    EXPECT_NEAR(f_AnlagenKennlinie(1000), 10, 1e-12); // one appliance: block 0
    flue::Anlage(3);
    // 30 * (2000 / 1000)^2 = 120.
    EXPECT_NEAR(f_AnlagenKennlinie(2000), 120, 1e-12); // several: block 1
    // A stored flow of 0 would be the divisor, so the curve gives 0 instead.
    BDaten->Block[1].SKVVolumenstrom = 0;
    EXPECT_EQ(f_AnlagenKennlinie(2000), 0);
}

} // namespace
