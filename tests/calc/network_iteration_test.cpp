// The steps of the network iteration that work on the calculation data alone: the
// mass-flow secant of several heat generators, taking over and mixing flows, the
// convergence test, the secondary-air device's setting pressure and the positive-pressure
// correction.
#include "calc/network_iteration.h"

#include "calc/calc_state.h"
#include "common/undefined.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/project_record.h"
#include "tests/calc/calc_fixture.h"
#include "tests/model/flue_concept.h"

#include <gtest/gtest.h>

using namespace ofenix;
using namespace calctest;
using modeltest::E;
using modeltest::P_Konzept;

namespace {

constexpr int V = 5;

TBSystem& Block() {
    return BDaten->Block[V];
}

// One heat generator calculated by the single-appliance method.
void EinFeuer() {
    P_Konzept({{1, 1}}, 1);
    AktComData3.BerEfbAlsEfb.Nr = 2;
}

class Massenstrom : public Rechnung {
  protected:
    void SetUp() override {
        Rechnung::SetUp();
        P_Konzept({{2, 1}}, 1);
        Block().Werz[1].Massenstrom[2] = 0.02;
    }
    // The state after the previous step: its iterate and residual, and this step's values.
    static TBIteration& Stand(double xAlt, double resAlt, double x, double res) {
        TBIteration& I = Block().Iter[1];
        I.X = xAlt;
        I.Res = resAlt;
        I.Massenstrom = x;
        I.PZVorh = res;
        I.PW = 0;
        I.PL = 0;
        return I;
    }
};

TEST_F(Massenstrom, ErsterSchrittNennwertOderZehnProzent) {
    Iterationsschritt = 1;
    EXPECT_DOUBLE_EQ(f_MassenstromNeu(V, 1, 2, true), 0.02);
    const TBIteration& I = Block().Iter[1];
    EXPECT_DOUBLE_EQ(I.X, 0.02);
    EXPECT_EQ(I.XAlt, 0);
    EXPECT_EQ(I.Res, 0);
    // Not taking part in the variant: 10 % of the stage's flow.
    EXPECT_DOUBLE_EQ(f_MassenstromNeu(V, 1, 2, false), 0.002);
}

TEST_F(Massenstrom, ZweiterSchrittZehnProzentNachVorzeichen) {
    Iterationsschritt = 2;
    struct {
        double Residuum;
        double Soll;
    } faelle[] = {{5, 0.022}, {0, 0.018}, {-3, 0.018}, {1e-10, 0.018}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Residuum);
        TBIteration& I = Stand(0.02, 7, 0.02, f.Residuum);
        I.PW = 2; // the residual is available - (required + air supply)
        I.PZVorh = f.Residuum + 2;
        EXPECT_NEAR(f_MassenstromNeu(V, 1, 2, true), f.Soll, 1e-12);
        EXPECT_DOUBLE_EQ(I.XAlt, 0.02);
        EXPECT_DOUBLE_EQ(I.ResAlt, 7);
        EXPECT_NEAR(I.Res, f.Residuum, 1e-12);
    }
}

TEST_F(Massenstrom, SekanteMitBegrenzung) {
    Iterationsschritt = 3;
    struct {
        const char* Fall;
        double XAlt, ResAlt, X, Res;
        double Soll;
    } faelle[] = {
        {"plain secant", 0.02, 10, 0.022, 4, (0.022 * 10 - 0.02 * 4) / 6},
        // The secant gives 0.03, a step of 9 g/s against 1 before: halved to 4.5, then 2.25.
        {"halved to three times the previous step", 0.02, 10, 0.021, 9, 0.02325},
        // The secant gives -0.00667: halved towards the previous iterate until positive.
        {"non-positive result", 0.02, 4, 0.01, 2.5, 0.01 + (-0.02 / 3 - 0.01) / 2},
        // Equal residuals give no slope: the 10 % rule, as in step 2.
        {"equal residuals", 0.02, 4, 0.021, 4, 0.021 * 1.1},
        {"equal residuals below zero", 0.02, -4, 0.021, -4, 0.021 * 0.9},
        // Residuals less than 1 Pa apart still take the secant (0.029, bounded to 0.023).
        {"close residuals", 0.02, 4.5, 0.021, 4, 0.023},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Fall);
        Stand(f.XAlt, f.ResAlt, f.X, f.Res);
        EXPECT_NEAR(f_MassenstromNeu(V, 1, 2, true), f.Soll, 1e-12);
    }
}

TEST_F(Massenstrom, UndefinierterIteratBleibtUnbegrenzt) {
    Iterationsschritt = 3;
    Stand(Undefiniert, 10, 0.02, 4);
    EXPECT_TRUE(f_Undefiniert(f_MassenstromNeu(V, 1, 2, true)));
}

// Segments b (computed this step) and c (not yet): flows meeting at a node.
class Mischung : public Rechnung {
  protected:
    static constexpr int b = 3;
    static constexpr int c = 8;

    void SetUp() override {
        Rechnung::SetUp();
        TBSegment& sb = Block().Seg[b];
        sb.Massenstrom = 0.02;
        sb.R = 300;
        sb.H2O = 0.1;
        sb.CO2 = 0.08;
        sb.Koeff = {1000, 0.1, 0.0001, 2};
        sb.Brennstoffwerte = {100, 10};
        sb.Cp = {1100, 1090};
        sb.TA = {400, 390};
        TBSegment& sc = Block().Seg[c];
        sc.Massenstrom = 0.03;
        sc.R = 290;
        sc.H2O = 0.05;
        sc.CO2 = 0.06;
        sc.Koeff = {900, 0.2, 0.0002, 3};
        sc.Brennstoffwerte = {80, 20};
        sc.Cp = {1050, 1040};
        sc.TE = {350, 345};
        Knotentabellen.Abgas[b].Berechnet = 1;
    }
};

TEST_F(Mischung, ZweiZufluesse) {
    P_MischungFolge(V, b, c, "MischFolge");
    const TBSegment& s = Block().Seg[c];
    EXPECT_DOUBLE_EQ(s.Massenstrom, 0.05);
    // Weighted with m R: 6 and 8.7; CO2 with the dry part of them.
    EXPECT_NEAR(s.R, 294, 1e-9);
    EXPECT_NEAR(s.H2O, 1.035 / 14.7, 1e-12);
    EXPECT_NEAR(s.CO2, (0.08 * 5.4 + 0.06 * 8.265) / 13.665, 1e-12);
    // Heat-capacity coefficients weighted by m / (CO2 A3 + 1) and by CO2.
    const double zb = 0.02 / 1.16, zc = 0.03 / 1.18;
    EXPECT_NEAR(s.Koeff[1], (0.06 * zc * 900 + 0.08 * zb * 1000) / (zc + zb) / s.CO2, 1e-9);
    EXPECT_NEAR(s.Koeff[4], (0.06 * zc * 3 + 0.08 * zb * 2) / (zc + zb) / s.CO2, 1e-12);
    EXPECT_NEAR(s.Brennstoffwerte[1], 88, 1e-12);
    EXPECT_NEAR(s.Brennstoffwerte[2], 16, 1e-12);
    EXPECT_NEAR(s.TE[0], 19825 / 53.5, 1e-9);
    EXPECT_NEAR(s.TE[1], (0.03 * 1040 * 345 + 0.02 * 1090 * 390) / (0.03 * 1040 + 0.02 * 1090), 1e-9);
    EXPECT_EQ(Knotentabellen.Abgas[c].Gemischt, 1);

    // Mixed once per step: a second inflow changes nothing.
    P_MischungFolge(V, b, c, "MischFolge");
    EXPECT_DOUBLE_EQ(Block().Seg[c].Massenstrom, 0.05);
}

TEST_F(Mischung, GleicherCO2GehaltGewichtetNurMitDemStrom) {
    Block().Seg[c].CO2 = 0.08;
    P_MischungFolge(V, b, c, "MischFolge");
    const double zb = 0.02 / 1.16, zc = 0.03 / 1.24;
    EXPECT_NEAR(Block().Seg[c].Koeff[2], (zc * 0.2 + zb * 0.1) / (zc + zb), 1e-12);
}

TEST_F(Mischung, OhneStromOderOhneAnlass) {
    // Nothing flows in: only the (unchanged) mass flow is written.
    Block().Seg[b].Massenstrom = 0;
    P_MischungFolge(V, b, c, "MischFolge");
    EXPECT_DOUBLE_EQ(Block().Seg[c].Massenstrom, 0.03);
    EXPECT_DOUBLE_EQ(Block().Seg[c].R, 290);
    EXPECT_DOUBLE_EQ(Block().Seg[c].TE[0], 350);

    // The segment itself carries nothing: it takes the inflow's state.
    Knotentabellen = {};
    Knotentabellen.Abgas[b].Berechnet = 1;
    Block().Seg[b].Massenstrom = 0.02;
    Block().Seg[c].Massenstrom = 0;
    P_MischungFolge(V, b, c, "MischFolge");
    EXPECT_DOUBLE_EQ(Block().Seg[c].Massenstrom, 0.02);
    EXPECT_DOUBLE_EQ(Block().Seg[c].R, 300);
    EXPECT_DOUBLE_EQ(Block().Seg[c].TE[1], 390);
    EXPECT_DOUBLE_EQ(Block().Seg[c].Brennstoffwerte[1], 80) << "fuel values are not part of it";

    // Not mixed: the inflow is not computed yet, is the segment's own source, or the
    // segment is final.
    for (int fall = 0; fall < 3; ++fall) {
        SCOPED_TRACE(fall);
        Knotentabellen = {};
        Knotentabellen.Abgas[b].Berechnet = fall != 0;
        if (fall == 1) Knotentabellen.Abgas[c].Quelle = b;
        if (fall == 2) Knotentabellen.Abgas[c].Berechnet = 1;
        Block().Seg[c].Massenstrom = 0.03;
        P_MischungFolge(V, b, c, "MischFolge");
        EXPECT_DOUBLE_EQ(Block().Seg[c].Massenstrom, 0.03);
        EXPECT_EQ(Knotentabellen.Abgas[c].Gemischt, 0);
    }
}

TEST_F(Mischung, UebernahmeDesVorgaengers) {
    P_UebernahmeAbschnitt(V, b, c, "UebernaAbs");
    const TBSegment& s = Block().Seg[c];
    EXPECT_DOUBLE_EQ(s.Massenstrom, 0.02);
    EXPECT_DOUBLE_EQ(s.Koeff[4], 2);
    EXPECT_DOUBLE_EQ(s.Brennstoffwerte[2], 10);
    EXPECT_DOUBLE_EQ(s.Cp[1], 1090);
    // The predecessor's outlet is this segment's inlet.
    EXPECT_DOUBLE_EQ(s.TE[0], 400);
    EXPECT_DOUBLE_EQ(s.TE[1], 390);
    EXPECT_EQ(Knotentabellen.Abgas[c].Quelle, b);

    // A final segment is not overwritten.
    Knotentabellen.Abgas[c].Berechnet = 1;
    Block().Seg[b].Massenstrom = 0.5;
    P_UebernahmeAbschnitt(V, b, c, "UebernaAbs");
    EXPECT_DOUBLE_EQ(Block().Seg[c].Massenstrom, 0.02);
}

class Konvergenz : public Rechnung {};

TEST_F(Konvergenz, EinFeuerNurDieNebenluftbilanz) {
    EinFeuer();
    TBSystem& b = Block();
    b.NLVPZVorh = 3;
    b.NLVPZErf = 9;
    EXPECT_TRUE(f_Konvergiert(V)) << "without the secondary-air iteration nothing is iterated";
    // Their difference is the pressure condition at the chimney foot: it stays.
    EXPECT_DOUBLE_EQ(b.NLVPZVorh, 3);
    EXPECT_DOUBLE_EQ(b.NLVPZErf, 9);

    b.VarArt1 = 1;
    b.NLVPZVorh = 10.06;
    b.NLVPZErf = 10;
    EXPECT_FALSE(f_Konvergiert(V));
    EXPECT_NEAR(b.MaxResiduum, 0.06, 1e-12);
    // Within 0.05 Pa: converged, and the available pressure is taken as the required one.
    b.NLVPZVorh = 10.04;
    EXPECT_TRUE(f_Konvergiert(V));
    EXPECT_DOUBLE_EQ(b.NLVPZVorh, 10);
    EXPECT_NEAR(b.MaxResiduum, 0.06, 1e-12) << "the largest residual is kept";
}

TEST_F(Konvergenz, MehrereFeuerDruckUndZuluft) {
    P_Konzept({{2, 1}}, 1);
    EDaten->KonzepE.Luftversorgung.Nr = 1;
    EDaten->E2B.WARaumEN = 1;
    EDaten->E2B.WARaumES[1].Text = E({1, 2});
    Abschnitttabelle[1].Art = 'S';
    Abschnitttabelle[34].Art = 'V';
    Abschnitttabelle[120].Art = 'L';
    AnzahlSegmente = 3;
    TBSystem& b = Block();
    const int abschnitt[] = {0, 1, 34, 120};
    const double vorh[] = {0, 12, 7.03, 50};
    for (int s = 1; s <= 3; ++s) {
        b.Lage[s].Abschnitt = abschnitt[s];
        b.Seg[s].PZVorh = vorh[s];
        b.Seg[s].PZErf = 7;
    }
    b.Seg[1].PZErf = 11.96;
    b.Iter[1].PL = 2;
    b.Iter[2].PL = 2.04;
    // Flue segments only: the air duct's residual does not count.
    EXPECT_NEAR(f_DruckResiduum(V), 0.04, 1e-12);
    EXPECT_NEAR(f_ZuluftResiduum(V), 0.04, 1e-12);
    EXPECT_TRUE(f_Konvergiert(V));

    b.Iter[2].PL = 2.5;
    EXPECT_FALSE(f_Konvergiert(V));
    EXPECT_NEAR(b.MaxZuluftResiduum, 0.5, 1e-12);
    // With a separate air supply the rooms' air pressures are not compared.
    EDaten->KonzepE.Luftversorgung.Nr = 2;
    EXPECT_TRUE(f_Konvergiert(V));

    b.Seg[2].PZVorh = 7.3;
    EXPECT_FALSE(f_Konvergiert(V));
    EXPECT_NEAR(b.MaxResiduum, 0.3, 1e-12);
}

TEST_F(Konvergenz, FruehAbbruchMitGeschlossenerNebenluft) {
    TBSystem& b = Block();
    b.NLV.Massenstrom = 0;
    EXPECT_FALSE(f_FruehAbbruch(V, 11)) << "only with the secondary-air iteration";
    b.VarArt1 = 1;
    EXPECT_FALSE(f_FruehAbbruch(V, 10));
    EXPECT_TRUE(f_FruehAbbruch(V, 11));
    b.NLV.Massenstrom = 0.001;
    EXPECT_FALSE(f_FruehAbbruch(V, 50));
}

// The secondary-air device sits in connecting piece 1, between segments 1 and 2.
class Nebenluft : public Rechnung {
  protected:
    void SetUp() override {
        Rechnung::SetUp();
        EinFeuer();
        TNetzFolge& kette = Rechennetz[1].Abgas;
        const int seg[] = {1, 2, 3};
        const char folge[] = {'N', 'T', 'F'};
        for (int k = 1; k <= 3; ++k) {
            kette.Segment[k] = seg[k - 1];
            kette.FolgeKnotenArt[k] = folge[k - 1];
        }
        TBSystem& b = Block();
        b.VarLaststufe = 2;
        b.VarArt1 = 1;
        b.SE = 1.5;
        b.Werz[1].Zugbedarf[2] = 5;
        b.Seg[1].PNetto = 3;
        b.Seg[2].PNetto = 100;
        b.Seg[1].Massenstrom = 0.01;
        b.Seg[1].TA = {500, 490};
        b.Seg[1].R = 295;
        b.Seg[2].PZVorh = 20;
        b.Seg[2].PZErf = 21;
        Knotentabellen.Abgas[1].Berechnet = 1;
        TNLV& nlv = EDaten->KonzepE.NLV;
        nlv.PNL0.Wert = 10;
        nlv.PNL.Status = 1;
        nlv.PNLmin.Wert = 5;
        nlv.PNLmax.Wert = 20;
        nlv.a1.Wert = 7;
        nlv.a2.Wert = 11;
        Iterationsschritt = 1;
    }
};

TEST_F(Nebenluft, VerlustBisZurVorrichtung) {
    EXPECT_DOUBLE_EQ(f_VerlustBisNLV(V), 3);
    Rechennetz[1].Abgas.FolgeKnotenArt[1] = 'U';
    Rechennetz[1].Abgas.FolgeKnotenArt[2] = 'X';
    EXPECT_DOUBLE_EQ(f_VerlustBisNLV(V), 103);
}

TEST_F(Nebenluft, EinstelldruckImErstenSchritt) {
    struct {
        const char* Fall;
        double Zugbedarf;
        int PNLStatus;
        double PNL;
        double Soll;
    } faelle[] = {
        {"losses and draught need, raised to the opening pressure", 5, 1, 0, 10},
        {"above the opening pressure", 9, 1, 0, 12},
        {"a negative draught need adds nothing", -4, 1, 0, 10},
        {"entered setting, rounded to 0.1 Pa", 5, 0, 15.44, 15.4},
        {"entered setting above the range", 5, 0, 25, 20},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Fall);
        Knotentabellen = {};
        Knotentabellen.Abgas[1].Berechnet = 1;
        Block().Werz[1].Zugbedarf[2] = f.Zugbedarf;
        EDaten->KonzepE.NLV.PNL.Status = f.PNLStatus;
        EDaten->KonzepE.NLV.PNL.Wert = f.PNL;
        P_NebenluftMischen(V, 1, 2, "NL-Mischen");
        const TBNebenluft& nlv = Block().NLV;
        EXPECT_NEAR(nlv.PNL, f.Soll, 1e-12);
        // Closed in the first step: the flue gas passes unchanged.
        EXPECT_EQ(nlv.Massenstrom, 0);
        EXPECT_NEAR(nlv.PErf, f.Soll, 1e-12);
        EXPECT_EQ(nlv.Zeta, 0);
        EXPECT_DOUBLE_EQ(nlv.PVor, 3);
        EXPECT_DOUBLE_EQ(nlv.MassenstromAbgas, 0.01);
        EXPECT_EQ(nlv.Segment, 2);
        EXPECT_DOUBLE_EQ(nlv.PZVorh, 20);
        EXPECT_DOUBLE_EQ(nlv.PZErf, 21);
        EXPECT_DOUBLE_EQ(nlv.a1, 7);
        EXPECT_DOUBLE_EQ(nlv.SE, 1.5);
        EXPECT_DOUBLE_EQ(Block().Seg[2].Massenstrom, 0.01);
        EXPECT_DOUBLE_EQ(Block().Seg[2].TE[1], 490);
    }
}

TEST_F(Nebenluft, BleibtZuBeiZuWenigZugOderFlacherBilanz) {
    // Step 2 would open the device, but the draught at it is below the room's air-supply
    // pressure.
    Iterationsschritt = 2;
    Verlauf[1] = {0, -4};
    BDaten->LvbB[1].PLSystem[V] = 25;
    P_NebenluftMischen(V, 1, 2, "NL-Mischen");
    EXPECT_EQ(Block().NLV.Massenstrom, 0);
    EXPECT_DOUBLE_EQ(Block().NLV.PL, 25);
    EXPECT_DOUBLE_EQ(NLVLetzterPunkt.DruckDifferenz, -4);

    // Step 3 with an unchanged pressure balance: the secant has no slope.
    Knotentabellen = {};
    Knotentabellen.Abgas[1].Berechnet = 1;
    BDaten->LvbB[1].PLSystem[V] = 0;
    Iterationsschritt = 3;
    Verlauf[2] = {0.004, -4};
    P_NebenluftMischen(V, 1, 2, "NL-Mischen");
    EXPECT_EQ(Block().NLV.Massenstrom, 0);
    EXPECT_DOUBLE_EQ(NLVLetzterPunkt.Massenstrom, 0);

    // No flue gas arriving: nothing happens at all.
    Knotentabellen = {};
    Knotentabellen.Abgas[1].Berechnet = 1;
    Block().NLV = {};
    Block().Seg[1].Massenstrom = 0;
    P_NebenluftMischen(V, 1, 2, "NL-Mischen");
    EXPECT_EQ(Block().NLV.Segment, 0);
}

TEST(NebenluftZeta, AusDemMischungsanteil) {
    EXPECT_NEAR(f_ZetaNebenluft(0.01, 0.05), 0.2 * (2.84 - 0.144) - 0.92, 1e-12);
    // No flow at all: the share is taken as 0.1.
    EXPECT_NEAR(f_ZetaNebenluft(0, 0), 0.1 * (2.84 - 0.072) - 0.92, 1e-12);
}

TEST_F(Konvergenz, UeberdruckKorrekturGerundet) {
    TBSystem& b = Block();
    b.VarArt1 = 1; // the correction of the required pressure is not asked for
    struct {
        double PW, Vorh, Erf;
        double Korr, Diff;
    } faelle[] = {
        {-12.34, 5, 8, -12.3, -15.3},
        {3.26, 5, 8, 0, 0.3},
        {-2.04, 8, 5, -0, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.PW);
        b.Iter[1].PW = f.PW;
        b.NLVPZVorh = f.Vorh;
        b.NLVPZErf = f.Erf;
        P_UeberdruckKorrektur(V, b.NLVPZErf, b.NLVPZVorh);
        EXPECT_NEAR(b.Iter[1].PWKorr, f.Korr, 1e-12);
        EXPECT_NEAR(b.Iter[1].PDiffKorr, f.Diff, 1e-12);
        EXPECT_DOUBLE_EQ(b.NLVPZErf, f.Erf);
    }
}

} // namespace
