// The inner heat transfer and cooling of one straight segment against values worked out by
// hand from the norm's equations.
#include "calc/heat_transfer.h"

#include "calc/pressure_terms.h"

#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "model/calc_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "tests/calc/run_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ofenix;
using namespace calctest;

namespace {

class InnenWaerme : public Lauf {
  protected:
    // A project of one boiler calculated by the several-appliance method: its system 1, the
    // chimney section's index and that section's first segment.
    void EinKesselSystem(int& f, int& seg) {
        P_Kesselanlage(1);
        AktComData3.BerEfbAlsEfb.Nr = 1;
        ASSERT_TRUE(f_BerechnungAusfuehren(false, "segment"));
        ASSERT_TRUE(BDaten->Block.Belegt(1));
        f = f_AKIndexScho(1);
        ASSERT_GE(Abschnitttabelle[f].AnzahlSeg, 1);
        seg = Abschnitttabelle[f].Segment[1];
    }
};

// A round flue of Dh = 0.15 m (A = 0.017671 m², U = 0.471239 m), roughness 1 mm, a segment
// of L = 2 m; flue gas of m = 0.012 kg/s, R = 290 J/(kg K), 9 % CO2, heat-capacity
// coefficients 5 / 0.002 / 0 / 0.01, entering at TE = 453.15 K; surroundings 273.15 K, air
// pressure 97000 Pa, outer resistance (wall and outer transfer, with SH) 0.25 m² K/W.
//
// At the mean temperature TM (t = TM - 273.15 °C), iterated until it settles:
//   cp = (1011 + 0.05 t + 0.0003 t² + (5 + 0.002 t) 9) / (1 + 0.01·9)  = 986.83 J/(kg K)
//   rho = pL / (R TM) = 0.76074 kg/m³,  w = m / (A rho) = 0.89263 m/s
//   eta = 15e-6 + 47e-9 t - 20e-12 t² = 2.22723e-5 Pa s,  lambda = 0.0223 + 0.000065 t
//       = 0.03312 W/(m K)
//   Re = w Dh rho / eta = 4573.4,  Pr = eta cp / lambda = 0.6635
//   Colebrook 1/sqrt(psi) = -2 log10(2.51 / (Re sqrt(psi)) + r / (3.71 Dh)):
//       psi = 0.04496, smooth (r = 0) 0.03837
//   Nu = (psi / psi_smooth)^0.67 · 0.0214 (Re^0.8 - 100) Pr^0.4 (1 + (Dh / L)^0.67) = 17.762
//   alpha_i = lambda Nu / Dh = 3.9223 W/(m² K),  k = 1 / (1/alpha_i + 0.25) = 1.9804 W/(m² K)
//   NTU = U k L / (m cp) = 0.15762
//   TA = Tu + (TE - Tu) e^-NTU = 426.90 K
//   TM = Tu + (TE - Tu) (1 - e^-NTU) / NTU = 439.68 K
// The program takes t = T - 273, solves the smooth-wall equation by four fixed steps from
// 1/sqrt(psi) = 0.02 (0.03864 here, 0.7 % above the settled 0.03837) and stops refining once
// alpha_i changes by less than 1 %: the tolerances below allow for these and no more.
TEST_F(InnenWaerme, GeraderAbschnittNachHandrechnung) {
    // The values are set on the chimney segment of a one-boiler system.
    int f = 0, seg = 0;
    ASSERT_NO_FATAL_FAILURE(EinKesselSystem(f, seg));
    const int V = 1;
    TBSystem& blk = BDaten->Block[V];

    const double Dh = 0.15;
    TBGeometrie& geo = blk.Geo[f];
    geo.Dh = Dh;
    geo.A = M_PI * Dh * Dh / 4;
    geo.U = M_PI * Dh;
    geo.Rauhigkeit = 0.001;
    blk.Lage[seg].L = 2;
    blk.PL[0] = blk.PL[1] = 97000;
    blk.TuD = 273.15;
    TBSegment& s = blk.Seg[seg];
    s.Tu = 273.15;
    s.Massenstrom = 0.012;
    s.R = 290;
    s.CO2 = 0.09;
    s.Koeff[1] = 5;
    s.Koeff[2] = 0.002;
    s.Koeff[3] = 0;
    s.Koeff[4] = 0.01;
    for (int j = 0; j <= 1; ++j) {
        s.TE[j] = 453.15;
        s.RGesamt[j] = 0.25;
    }
    ASSERT_TRUE(f_InnenWaermeBerechnen(V, seg));

    EXPECT_NEAR(s.Psi, 0.04496, 0.0005);
    EXPECT_NEAR(s.PsiGlatt, 0.03837, 0.0003);
    EXPECT_NEAR(s.AlphaI, 3.9223, 0.04);
    for (int j = 0; j <= 1; ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(s.K[j], 1.9804, 0.01);
        EXPECT_NEAR(s.TA[j], 426.90, 0.15);
        EXPECT_NEAR(s.TM[j], 439.68, 0.15);
        EXPECT_NEAR(s.WM[j], 0.89263, 0.002);
        EXPECT_NEAR(s.RhoM[j], 0.76074, 0.0015);
    }
    // The inlet state is the gas as it enters: rho = 97000 / (290 · 453.15) = 0.73813 kg/m³.
    EXPECT_NEAR(s.RhoE[0], 0.73813, 0.0001);
    EXPECT_NEAR(s.WE[0], 0.012 / (0.0176715 * 0.73813), 0.001);

    // The pressure terms of the same segment, rising 2 m without fittings, in air of
    // rho_L = 97000 / (288 · 273.15) = 1.23304 kg/m³:
    //   buoyancy (rho_L - rho_M) g H = (1.23304 - 0.76074) · 9.81 · 2 = 9.2666 Pa
    //   friction psi L / Dh · rho_M w² / 2 = 0.04496 · 2 / 0.15 · 0.30307 = 0.18168 Pa,
    //   of the velocity head rho_M w² / 2 = 0.76074 · 0.89263² / 2 = 0.30307 Pa.
    blk.Lage[seg].H = 2;
    blk.Lage[seg].Zeta = 0;
    blk.RhoL[0] = 97000 / (288 * 273.15);
    P_AbgasDruckTerme(V);
    EXPECT_NEAR(s.PAuftrieb, 9.2666, 0.005);
    EXPECT_NEAR(s.PReibung, 0.18168, 0.0015);
}

// While a system is solved a segment's geometry is kept for its heat transfer; the next
// system's solve takes its own: a segment twice as long, set up for the next system, cools
// the gas as the same segment computed with nothing kept.
TEST_F(InnenWaerme, GeometrieJeSystemNeuGelesen) {
    int f = 0, seg = 0;
    ASSERT_NO_FATAL_FAILURE(EinKesselSystem(f, seg));
    const int V = 1;
    TBSystem& blk = BDaten->Block[V];
    TBSegment& s = blk.Seg[seg];
    s.Massenstrom = 0.012;
    for (int j = 0; j <= 1; ++j)
        s.TE[j] = 453.15;
    const TBSegment eingang = s;
    const auto rechnen = [&](bool merken) {
        s = eingang;
        if (merken) P_InnenWaermeMerkenBeginnen(V);
        EXPECT_TRUE(f_InnenWaermeBerechnen(V, seg));
        if (merken) P_InnenWaermeMerkenBeenden();
        return s.TA[0];
    };
    blk.Lage[seg].L = 2;
    const double kurz = rechnen(true);
    blk.Lage[seg].L = 4;
    const double lang = rechnen(true);
    EXPECT_LT(lang, kurz);
    EXPECT_EQ(lang, rechnen(false));
}

// The wall data of a section are kept while a run goes on: a construction changed between
// two runs must reach the second one. Connecting pieces whose wall is given by its thermal
// resistance (no layers, one cross-section) carry that resistance as their wall's.
TEST_F(InnenWaerme, WandwiderstandFolgtDerBauartVonLaufZuLauf) {
    P_Kesselanlage(2);
    std::vector<int> abschnitte;
    const auto wandSetzen = [&](double R) {
        for (char z : P_AnschlussVerbDerEbene(1)) {
            const int v = f_ZeichenZahl(z);
            TAKManE& m = EDaten->AKManE[f_VManSatz(v)];
            m.MArt[1].Nr = 2;
            m.Mantel[1].Wdw.Wert = R;
            abschnitte.push_back(f_AKIndexVerb(v));
        }
    };
    for (const double R : {0.3, 0.5}) {
        abschnitte.clear();
        wandSetzen(R);
        ErgebnisseGueltig = 0;
        ASSERT_TRUE(f_BerechnungAusfuehren(false, "wall"));
        ASSERT_FALSE(abschnitte.empty());
        for (int V = 0; V <= 2; ++V) {
            ASSERT_TRUE(BDaten->Block.Belegt(V));
            const TBSystem& blk = BDaten->Block[V];
            for (int b : abschnitte)
                EXPECT_DOUBLE_EQ(blk.Seg[Abschnitttabelle[b].Segment[1]].RWand, R) << "system " << V << ", section " << b;
        }
    }
}

} // namespace
