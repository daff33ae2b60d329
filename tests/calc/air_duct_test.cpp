// Combustion air through a supply duct of its own per appliance (air routing 23): the duct's
// losses are the appliance's air-supply pressure in both methods, and in the calculation of
// several appliances they take part in the pressure balance, so a long thin duct throttles
// its appliance.
#include "calc/calculation_run.h"

#include "calc/calc_state.h"
#include "calc/flow_network.h"
#include "calc/script_lines.h"
#include "common/numbers.h"
#include "common/text_assembly.h"
#include "components/air_routing.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "tests/calc/network_layouts.h"
#include "tests/calc/run_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace ofenix;
using namespace calctest;

namespace {

class Zuluftkanal : public Lauf {
  protected:
    // Concept page: separate air supply, routing 23; the appliance pages: each appliance
    // has its combustion-air connection and, unless they share one, an installation room
    // of its own.
    static void EigeneKanaele(bool einRaum = false) {
        TKonzepE& k = EDaten->KonzepE;
        k.Luftversorgung.Nr = 2;
        P_LuftversorgungGeaendert();
        k.Luftfuehrung.Nr = 23;
        P_LuftfuehrungGeaendert();
        const int feuer = f_AnzahlFeuerstaetten();
        TE2B& e2b = EDaten->E2B;
        e2b.WARaumEN = einRaum ? 1 : feuer;
        if (einRaum) e2b.WARaumES[1].Text.clear();
        for (int n = 1; n <= feuer; ++n) {
            if (einRaum)
                e2b.WARaumES[1].Text += f_ZahlZeichen(n);
            else
                e2b.WARaumES[n].Text = std::string(1, f_ZahlZeichen(n));
            EDaten->WerzE[f_WerzSatz(n)].WLAVorh.Wert = 2;
        }
    }
    // The segment of appliance n's (first) duct.
    static int KanalSegment(int n) { return Rechennetz[n].Luft.Segment[1]; }

    void Rechnen() {
        ErgebnisseGueltig = 0;
        ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
        ASSERT_EQ(ErgebnisseGueltig, 1);
    }
};

// One 24 kW gas boiler (flue-gas mass flow 19.78 g/s, the new project's site at 200 m and
// the second standard option) with a level duct of 50 mm. By hand:
//   air pressure 97000 exp(-9.81 x 200 / (273 x 288)) = 94609 -> 94600 Pa (whole hPa),
//   air density at 288 K: 94600 / (288 x 288) = 1.14053 kg/m³,
//   air mass flow 0.9 x 19.78 = 17.802 g/s, A = pi/4 x 0.05² = 1.9635e-3 m²,
//   w = 0.017802 / (1.14053 x 1.9635e-3) = 7.9494 m/s, rho w²/2 = 36.036 Pa,
//   viscosity at 15 °C 1.5e-5 + 4.7e-8 x 15 - 2e-11 x 15² = 1.57005e-5 Pa s,
//   Re = 7.9494 x 0.05 x 1.14053 / 1.57005e-5 = 28873,
//   Colebrook with k/D = 0.02: psi = 0.049910,
//   coefficients: entry from open air 0.7, grille 1.7, velocity head lost at the appliance 1,
//   PB = 1.2 x (0.7 + 1.7 + 1 + psi L / 0.05) x 36.036 Pa:
//   L = 0.3 m: 159.98 Pa; 3 m: 276.53 Pa; 10 m: 578.69 Pa.
// (Counting the velocity head a second time, as a change of velocity from rest, would add
// 1.2 x 36.036 = 43.24 Pa to each.)
TEST_F(Zuluftkanal, LuftdruckDesKanalsInBeidenVerfahren) {
    struct {
        double L, PB;
    } faelle[] = {{0.3, 159.98}, {3, 276.53}, {10, 578.69}};
    double vorher = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.L);
        P_Anlage({1, 1, false, 1, "gas boiler"});
        EigeneKanaele();
        P_ZuluftKanal(1, 0.05, f.L);
        // Both methods at the boiler's own flow (the expert option of a constant flow).
        AktComData1.GutachterWerzKonstMass.Wert = 2;
        double pb[2] = {};
        for (const bool mehrere : {false, true}) {
            AktComData3.BerEfbAlsEfb.Nr = mehrere ? 1 : 2;
            Rechnen();
            ASSERT_EQ(f_RechneNachTeil1(), !mehrere);
            // Nominal load at the pressure condition: system 0 of the one, 1 of the other.
            const TBSystem& b = Block(mehrere ? 1 : 0);
            EXPECT_EQ(b.Konvergiert, 1);
            ASSERT_NEAR(b.Werz[1].Massenstrom[2], 0.01978, 1e-8);
            EXPECT_NEAR(b.Iter[1].Massenstrom, 0.01978, 1e-8);
            EXPECT_NEAR(b.LuftSeg[KanalSegment(1)].Massenstrom, 0.9 * 0.01978, 1e-8);
            pb[mehrere] = b.Iter[1].PL;
            EXPECT_NEAR(pb[mehrere], f.PB, 0.01);
            if (!mehrere) {
                // The single script's detail row of the air-supply pressure shows it.
                EXPECT_NEAR(b.PLZuluft, f.PB, 0.01);
                const rtl::TStringList& d = ErgebnisListen[0].Detail;
                std::string zeile;
                for (int i = 0; i < d.Count(); ++i)
                    if (d.Strings(i).rfind("$NotwendigerFoerderdruckZuluftAbk;", 0) == 0) zeile = d.Strings(i);
                EXPECT_NE(zeile.find(";Pa;" + f_ZahlText(f_Gerundet(1, f.PB)) + ";"), std::string::npos) << zeile;
            }
        }
        EXPECT_NEAR(pb[1], pb[0], 1e-9);
        EXPECT_GT(pb[1], vorher);
        vorher = pb[1];
    }
}

// A natural-draught boiler calculated as several appliances draws the air its duct lets
// through: the longer the duct, the less flue gas; through 10 m of 50 mm it falls short of
// its nominal flow.
TEST_F(Zuluftkanal, LangerKanalDrosseltDenKessel) {
    double vorher = 1;
    for (const double L : {0.3, 3.0, 10.0}) {
        SCOPED_TRACE(L);
        P_Anlage({1, 1, false, 1, "gas boiler"});
        EigeneKanaele();
        P_ZuluftKanal(1, 0.05, L);
        AktComData3.BerEfbAlsEfb.Nr = 1;
        Rechnen();
        const TBSystem& b = Block(1);
        EXPECT_EQ(b.Konvergiert, 1);
        const double m = b.Iter[1].Massenstrom;
        EXPECT_LT(m, vorher);
        vorher = m;
        EXPECT_GT(b.Iter[1].PL, 4);
        EXPECT_NEAR(b.LuftSeg[KanalSegment(1)].Massenstrom, 0.9 * m, 1e-12);
        if (L == 10) {
            EXPECT_LT(m, 0.01978);
            EXPECT_LT(b.WerzKennwertCode[1], 0);
        }
    }
}

// Two gas boilers on one level on a chimney wide enough for both, each room with its own
// duct. With short ducts of 150 mm both meet their flow; when boiler 1's duct becomes 0.3 m
// of 50 mm, boiler 1 falls far short and fails, its air-supply pressure is that duct's,
// while boiler 2 keeps meeting its flow with the small pressure of its own short duct.
TEST_F(Zuluftkanal, NurDerKesselMitDuennemKanalLeidet) {
    const auto anlage = [&](double d1, double l1) {
        TAnlage a{1, 2, false, 1, "two gas boilers"};
        a.Weite = 15;
        P_Anlage(a);
        EigeneKanaele();
        P_ZuluftKanal(1, d1, l1);
        P_ZuluftKanal(2, 0.15, 0.3);
        Rechnen();
        return std::make_unique<TBSystem>(Block(1)); // a block is too large for the stack
    };
    const auto weitBlock = anlage(0.15, 0.3);
    const auto duennBlock = anlage(0.05, 0.3);
    const TBSystem& weit = *weitBlock;
    const TBSystem& duenn = *duennBlock;
    for (const TBSystem* b : {&weit, &duenn}) {
        EXPECT_EQ(b->Konvergiert, 1);
        for (int n : {1, 2})
            EXPECT_NEAR(b->LuftSeg[KanalSegment(n)].Massenstrom, 0.9 * b->Iter[n].Massenstrom, 1e-12) << n;
    }
    EXPECT_GT(weit.WerzKennwertCode[1], 0);
    EXPECT_GT(weit.WerzKennwertCode[2], 0);

    EXPECT_LT(duenn.Iter[1].Massenstrom, 0.5 * weit.Iter[1].Massenstrom);
    EXPECT_LT(duenn.WerzKennwertCode[1], 0);
    EXPECT_GT(duenn.Iter[1].PL, 3 * weit.Iter[1].PL);
    EXPECT_GT(duenn.WerzKennwertCode[2], 0);
    EXPECT_LT(duenn.Iter[2].PL, 10);
}

// Two boilers in one room share its duct: it carries the air of both, and both take its
// pressure.
TEST_F(Zuluftkanal, GemeinsamerKanalTraegtBeideStroeme) {
    TAnlage a{1, 2, false, 1, "two gas boilers"};
    a.Weite = 15;
    P_Anlage(a);
    EigeneKanaele(true);
    P_ZuluftKanal(1, 0.1, 2);
    Rechnen();
    const TBSystem& b = Block(1);
    EXPECT_EQ(b.Konvergiert, 1);
    ASSERT_EQ(KanalSegment(1), KanalSegment(2));
    EXPECT_NEAR(b.LuftSeg[KanalSegment(1)].Massenstrom, 0.9 * (b.Iter[1].Massenstrom + b.Iter[2].Massenstrom),
                1e-12);
    EXPECT_GT(b.Iter[1].PL, 1);
    EXPECT_DOUBLE_EQ(b.Iter[2].PL, b.Iter[1].PL);
}

} // namespace
