// The cladding hood and the sheet-metal covers priced as tables of head sizes, kinds and
// materials; every expected price is worked out by hand from the rates and steps.
#include <gtest/gtest.h>

#include "pricetool/config/cladding.h"
#include "pricetool/config/covers.h"

using namespace tarifo;

namespace {

TStuelpkopfEingabe Kopf(const char* b, const char* t, const char* h, int material = smSchiefer) {
    TStuelpkopfEingabe e;
    e.Breite = b;
    e.Tiefe = t;
    e.Hoehe = h;
    e.H2 = "0";
    e.Material = material;
    e.Rabatt = "0,00";
    return e;
}

} // namespace

TEST(Cladding, PricesByAreaMaterialMinimumAndOversize) {
    struct Fall {
        TStuelpkopfEingabe e;
        double flaeche, preis;
    };
    TStuelpkopfEingabe fertig = Kopf("600", "500", "800");
    fertig.Fertigmasse = true;
    TStuelpkopfEingabe gross = Kopf("1300", "500", "800");
    TStuelpkopfEingabe hoch = Kopf("600", "500", "1600");
    const Fall faelle[] = {
        // (0,6 + 0,5) x 2 x 0,8 = 1,76 m² x 260
        {Kopf("600", "500", "800"), 1.76, 457.60},
        {Kopf("600", "500", "800", smKlinker), 1.76, 457.60},
        // (0,52 + 0,42) x 1,6 = 1,504, shown and priced as 1,50 x 260
        {fertig, 1.50, 390.00},
        // (0,15 + 0,10) x 2 x 1,0 = 0,5 m² x 342 = 171 is below the minimum of copper
        {Kopf("150", "100", "1000", smKupfer), 0.50, 291.00},
        {Kopf("150", "100", "1000", smTitanzink), 0.50, 206.00},
        {Kopf("600", "500", "800", smTitanzink), 1.76, 441.76},
        // (1,3 + 0,5) x 1,6 = 2,88 x 260 = 748,80, oversize x 1,3
        {gross, 2.88, 973.44},
        // (0,6 + 0,5) x 3,2 = 3,52 x 260 = 915,20, taller than 1500 mm: x 1,3
        {hoch, 3.52, 1189.76},
        // (1,26 + 0,10) x 2 x 0,1 = 0,272, shown 0,27: 70,20 is raised to the minimum 210
        // before the oversize factor (wider than 1250 mm): 210 x 1,3
        {Kopf("1260", "100", "100"), 0.27, 273.00},
    };
    for (const Fall& f : faelle) {
        const TStuelpkopfErgebnis r = StuelpkopfRechnen(f.e);
        ASSERT_TRUE(r.Preis) << f.e.Breite << " " << f.e.Hoehe;
        EXPECT_DOUBLE_EQ(r.Flaeche, f.flaeche) << f.e.Breite << " " << f.e.Hoehe;
        EXPECT_NEAR(r.Endpreis, f.preis, 1e-9) << f.e.Breite << " " << f.e.Hoehe;
        EXPECT_FALSE(r.MitLZ);
    }
}

TEST(Cladding, ExtrasDiscountAndAlloySurcharge) {
    TStuelpkopfEingabe e = Kopf("600", "500", "800");
    e.Oeffnungen = 1;
    EXPECT_NEAR(StuelpkopfRechnen(e).Endpreis, 457.60, 1e-9) << "one opening adds nothing";
    e.Oeffnungen = 3;
    EXPECT_NEAR(StuelpkopfRechnen(e).OeffnungenBetrag, 84.00, 1e-9);
    // 457,60 + 2 x 42 + 1,76 x 50 + 2 x 116 + 31
    e.Anstrich = true;
    e.Revisionen = 2;
    e.Schraegschnitt = true;
    TStuelpkopfErgebnis r = StuelpkopfRechnen(e);
    EXPECT_NEAR(r.AnstrichBetrag, 88.00, 1e-9);
    EXPECT_NEAR(r.RevisionenBetrag, 232.00, 1e-9);
    EXPECT_NEAR(r.SchraegBetrag, 31.00, 1e-9);
    EXPECT_NEAR(r.Endpreis, 892.60, 1e-9);
    e.Rabatt = "10";
    EXPECT_NEAR(StuelpkopfRechnen(e).Endpreis, 803.34, 1e-9);

    // Stainless steel: 1,76 x 288 = 506,88, less 10 %; 1,76 x 8 = 14,08 kg at 3000 EUR/t,
    // the surcharge not discounted.
    TStuelpkopfEingabe edel = Kopf("600", "500", "800", smEdelstahl);
    edel.Rabatt = "10,00";
    r = StuelpkopfRechnen(edel);
    EXPECT_NEAR(r.Endpreis, 456.192, 1e-9);
    ASSERT_TRUE(r.MitLZ);
    EXPECT_NEAR(r.Gewicht, 14.08, 1e-9);
    EXPECT_NEAR(r.Zuschlag, 42.24, 1e-9);
    edel.LZKG = 2500;
    EXPECT_NEAR(StuelpkopfRechnen(edel).Zuschlag, 35.20, 1e-9);
}

TEST(Cladding, IncompleteOrSmallDimensionsGiveNoPrice) {
    const struct {
        const char *b, *t, *h, *h2;
        bool aus;
    } faelle[] = {
        {"", "500", "800", "0", false},   {"600", "500", "800", "", false}, {"6x0", "500", "800", "0", false},
        {"600", "50,5", "800", "0", false}, {"99", "500", "800", "0", true}, {"600", "500", "0", "0", true},
    };
    for (const auto& f : faelle) {
        TStuelpkopfEingabe e = Kopf(f.b, f.t, f.h);
        e.H2 = f.h2;
        const TStuelpkopfErgebnis r = StuelpkopfRechnen(e);
        EXPECT_FALSE(r.Preis) << f.b << "/" << f.t << "/" << f.h << "/" << f.h2;
        EXPECT_EQ(r.SchraegschnittAus, f.aus) << f.b << "/" << f.t << "/" << f.h;
    }
}

TEST(Cladding, SlantedCutFromHeightOrAngle) {
    // arctan(200 / 500) = 21,80°
    TSchraege s = SchraegeAusH2(800, 500, 600);
    ASSERT_TRUE(s.WinkelNeu);
    EXPECT_NEAR(s.Winkel, 21.8014, 1e-4);
    EXPECT_FALSE(s.H2Neu);
    // tan 30° x 500 = 288,68, whole part 288
    s = SchraegeAusWinkel(800, 500, 30);
    ASSERT_TRUE(s.H2Neu);
    EXPECT_EQ(s.H2, 512);
    // out of range: corrected fields
    s = SchraegeAusWinkel(800, 500, 95);
    EXPECT_TRUE(s.WinkelNeu);
    EXPECT_EQ(s.Winkel, 0);
    EXPECT_FALSE(s.H2Neu);
    s = SchraegeAusH2(800, 500, 900);
    EXPECT_TRUE(s.H2Neu);
    EXPECT_EQ(s.H2, 800);
    EXPECT_FALSE(s.WinkelNeu);
    EXPECT_EQ(SchraegeAusH2(800, 500, -1).H2, 800);
    // a steep cut never goes below 0
    EXPECT_EQ(SchraegeAusWinkel(800, 500, 89).H2, 0);
    EXPECT_EQ(SchraegeAusWinkel(800, 500, 90).H2, 0);
}

TEST(Covers, TablePriceByKindMaterialAndAreaStep) {
    const struct {
        int art, material;
        const char *b, *t;
        double flaeche;
        int stuetzen;
        double preis;
    } faelle[] = {
        // 1,0 x 0,8 = 0,80: the 0,8 step, 4 supports
        {akWelle, 0, "1000", "800", 0.80, 4, 487.29},
        // 0,81 is above 0,8: the 1,26 step, 6 supports
        {akWelle, 0, "900", "900", 0.81, 6, 549.63},
        {akWelle, 0, "1200", "1050", 1.26, 6, 549.63},
        {akWelle, 0, "1100", "1200", 1.32, 6, 669.12},
        {akWelle, 0, "1100", "1800", 1.98, 6, 809.38},
        {akWelle, 0, "1000", "1990", 1.99, 8, 995.36},
        {akWelle, 0, "1600", "1500", 2.40, 8, 995.36},
        // width 0 as after opening: the smallest step
        {akWelle, 0, "0", "0", 0.00, 4, 241.05},
        {akWelle, 0, "500", "600", 0.30, 4, 241.05},
        {akWelle, 0, "500", "620", 0.31, 4, 261.83},
        {akWelle, 0, "700", "700", 0.49, 4, 296.12},
        {akWelle, 0, "600", "1000", 0.60, 4, 348.07},
        // 1,5 mm V2A keeps the 0,8 price below it
        {akWelle, 1, "500", "500", 0.25, 4, 587.04},
        {akKaminkopfabdeckung, 1, "1000", "700", 0.70, 4, 587.04},
        {akKaminkopfabdeckung, 1, "1000", "1000", 1.00, 6, 660.80},
        {akWelle, 2, "1000", "800", 0.80, 4, 710.68},
        {akKaminkopfabdeckung, 2, "600", "600", 0.36, 4, 388.59},
        // the disc cap has its own rows; its second material is copper
        {akMeidinger, 0, "1000", "800", 0.80, 4, 439.50},
        {akMeidinger, 1, "1000", "800", 0.80, 4, 603.66},
        {akMeidinger, 1, "1500", "1200", 1.80, 6, 1221.86},
    };
    for (const auto& f : faelle) {
        TAbdeckungEingabe e;
        e.Art = f.art;
        e.Material = f.material;
        e.Breite = f.b;
        e.Tiefe = f.t;
        e.Rabatt = "0,00";
        const TAbdeckungErgebnis r = AbdeckungRechnen(e);
        ASSERT_TRUE(r.Preis) << f.b << "x" << f.t;
        EXPECT_NEAR(r.Flaeche, f.flaeche, 1e-12) << f.b << "x" << f.t;
        EXPECT_EQ(r.Stuetzen, f.stuetzen) << f.b << "x" << f.t;
        EXPECT_NEAR(r.Endpreis, f.preis, 1e-9) << f.art << "/" << f.material << " " << f.b << "x" << f.t;
    }
    EXPECT_EQ(AbdeckungTabellenpreis(akMeidinger, 2, 0.5), -1) << "the disc cap has two materials";
}

TEST(Covers, OpeningsDiscountWeightAndNoPriceAboveTheLargestStep) {
    TAbdeckungEingabe e;
    e.Art = akKaminkopfabdeckung;
    e.Material = 0;
    e.Breite = "1000";
    e.Tiefe = "800";
    e.Rabatt = "0,00";
    e.Oeffnungen = 1;
    EXPECT_NEAR(AbdeckungRechnen(e).Endpreis, 487.29, 1e-9);
    // openings "3": 2 x 47,79 = 95,58
    e.Oeffnungen = 3;
    EXPECT_NEAR(AbdeckungRechnen(e).Endpreis, 582.87, 1e-9);
    e.Art = akWelle;
    EXPECT_NEAR(AbdeckungRechnen(e).Endpreis, 487.29, 1e-9) << "only the cover plate has openings";
    e.Rabatt = "10";
    TAbdeckungErgebnis r = AbdeckungRechnen(e);
    EXPECT_NEAR(r.Endpreis, 438.561, 1e-9);
    // 0,8 m² x 8 kg x 1,0 at 3000 EUR/t, not discounted
    ASSERT_TRUE(r.MitLZ);
    EXPECT_NEAR(r.Gewicht, 6.40, 1e-9);
    EXPECT_NEAR(r.Zuschlag, 19.20, 1e-9);
    e.Material = 2; // copper, the third entry: x 2,0
    EXPECT_NEAR(AbdeckungRechnen(e).Gewicht, 12.80, 1e-9);
    e.Art = akMeidinger;
    e.Material = 1; // copper, the disc cap's second entry: x 1,5
    EXPECT_NEAR(AbdeckungRechnen(e).Zuschlag, 28.80, 1e-9);
    e.Material = -1;
    r = AbdeckungRechnen(e);
    EXPECT_TRUE(r.Preis);
    EXPECT_EQ(r.Endpreis, 0) << "no material, no table price";
    EXPECT_FALSE(r.MitLZ);

    e.Material = 0;
    e.Breite = "2410";
    e.Tiefe = "1000";
    EXPECT_FALSE(AbdeckungRechnen(e).Preis) << "2,41 m² has no price";
    e.Breite = "1x";
    EXPECT_FALSE(AbdeckungRechnen(e).Preis);
}

TEST(Covers, NegativeSizeGivesNoPriceAndNoSupports) {
    TAbdeckungEingabe e;
    e.Art = akWelle;
    e.Material = 0;
    e.Rabatt = "0,00";
    // 1400 x 900: 1,26 m², the 1.26 step 549,63, 6 supports, 10,08 kg
    e.Breite = "1400";
    e.Tiefe = "900";
    TAbdeckungErgebnis r = AbdeckungRechnen(e);
    ASSERT_TRUE(r.Preis);
    EXPECT_NEAR(r.Endpreis, 549.63, 1e-9);
    EXPECT_EQ(r.Stuetzen, 6);
    EXPECT_NEAR(r.Gewicht, 10.08, 1e-9);
    const struct {
        const char *b, *t;
    } faelle[] = {{"-1400", "900"}, {"1400", "-900"}, {"-1400", "-900"}, {"-1", "0"}};
    for (const auto& f : faelle) {
        e.Breite = f.b;
        e.Tiefe = f.t;
        r = AbdeckungRechnen(e);
        EXPECT_FALSE(r.Preis) << f.b << " x " << f.t;
        EXPECT_EQ(r.Stuetzen, 0) << f.b << " x " << f.t << ": the support label keeps its bare caption";
        EXPECT_FALSE(r.MitLZ) << f.b << " x " << f.t;
    }
    // Width or depth 0 stays priced at the smallest step, as after opening the window.
    e.Breite = "0";
    e.Tiefe = "900";
    r = AbdeckungRechnen(e);
    ASSERT_TRUE(r.Preis);
    EXPECT_NEAR(r.Endpreis, 241.05, 1e-9);
    EXPECT_EQ(r.Stuetzen, 4);
}
