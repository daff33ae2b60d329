#include "components/thermal_resistance.h"

#include "calc/calc_state.h"
#include "flue_section_fixture.h"

#include <cmath>

using namespace ofenix;

namespace {

class Waermewiderstand : public flue::FlueTest {
  protected:
    // Class values replace the resistances of section kind art.
    static void Gruppenwert(int art) {
        AktComData2.UseAnlagenNorm[1].Wert = 2;
        AktComData3.WdwGruppenWert[art].Wert = 2;
        EDaten->KonzepE.HausIndustrie.Nr = 1;
    }

    // Chimney record 1: a thin steel pipe of 0.2 m in a round outer pipe of 0.3 m with a
    // layer of 0.05 m (λ 0.5); the gap is 0.049 m; mean temperature 373 K.
    static TAKManE& Doppelwandig(int spaltMaterial) {
        TAKManE& s = EDaten->AKManE[1];
        s.Kategorie.Nr = 34001;
        s.Tmax.Wert = 473;
        flue::Rund(s.QS[1], 0.2);
        flue::Rund(s.QS[2], 0.3);
        flue::Schichten(s, 1, {{210, 0.001, 58}});
        flue::Schichten(s, 2, {{100, 0.05, 0.5}});
        s.RiSpaMatE.Nr = spaltMaterial;
        return s;
    }
};

TEST_F(Waermewiderstand, KlassenwertOhneAnlagennorm) {
    // Without the plant standard: R - 0.005 to two decimals.
    EXPECT_EQ(f_WdwKlassenwert(2, 0.126), 0.12);
    EXPECT_EQ(f_WdwKlassenwert(2, 0.004), 0);
    EXPECT_EQ(f_WdwKlassenwert(2, 0.407), 0.4);
    EXPECT_TRUE(f_Undefiniert(f_WdwKlassenwert(2, Undefiniert)));

    const double tabelle[] = {0, 0, 0.12, 0.22, 0.4, 0.65, 0.65}; // indexes -1..5, clamped
    for (int i = -1; i <= 5; ++i)
        EXPECT_EQ(f_WdwKlassenTabelle(i), tabelle[i + 1]);
    EXPECT_EQ(f_WdwKlassenIndex(0.1), 0);
    EXPECT_EQ(f_WdwKlassenIndex(0.12 - 5e-10), 1);
    EXPECT_EQ(f_WdwKlassenIndex(0.39), 2);
    EXPECT_EQ(f_WdwKlassenIndex(0.7), 4);

    EXPECT_EQ(f_KennzifferAusWdw(0.126), 112);
    EXPECT_EQ(f_WdwKennziffer(2, 0.126), 113);
    EXPECT_EQ(f_WdwAusKennziffer(140), 0.4);
}

TEST_F(Waermewiderstand, KlassenwertMitAnlagennorm) {
    Gruppenwert(2);
    EXPECT_EQ(f_WdwKlassenwert(2, 0.5), 0.4);
    EXPECT_EQ(f_WdwKlassenwert(2, 0.1), 0);
    EXPECT_EQ(f_WdwKlassenwert(2, 0.65), 0.65);
    EXPECT_EQ(f_WdwKennziffer(2, 0.5), 140);
    EXPECT_EQ(f_WdwKlassenwert(1, 0.126), 0.12); // connecting pieces keep the plain value
}

TEST(Klassenwerte, Zweischalig) {
    struct Fall {
        double spalt, daemm, aussen, innen, klasse;
    };
    const Fall faelle[] = {
        {0.05, 0, 0.13, 0, 0.4},    // index 0 + 1 + 1, +1 for the gap
        {0.03, 0.03, 0, 0, 0.4},    // 1 + 1 + 2 for the insulation - 1 for a gap below 0.04
        {0.01, 0, 0, 0, 0},         // 1 - 1
        {0.05, 0.03, 0.7, 0.3, 0.7}, // above 0.4: the outer value when that is above 0.4
        {0.05, 0.03, 0.3, 0.3, 0.4},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f_WdwKlasseZweischalig(f.spalt, f.daemm, f.aussen, f.innen), f.klasse)
            << f.spalt << " " << f.daemm << " " << f.aussen << " " << f.innen;
}

TEST_F(Waermewiderstand, ZylindrischerWandwiderstand) {
    TQuerschnittE q;
    flue::Rund(q, 0.2);
    TMantelE mantel;
    mantel.Wdw.Wert = 0.3;
    TAKManE m;
    flue::Schichten(m, 1, {{100, 0.05, 0.5}, {400, 0.05, 0.04}});
    const double zwei = 0.1 * (std::log(1.5) / 0.5 + std::log(4.0 / 3) / 0.04);
    EXPECT_NEAR(f_WandWiderstandQuerschnitt(q, 1, mantel, 5, m.Schicht[1]), zwei, 1e-12);
    EXPECT_NEAR(f_WandWiderstandQuerschnitt(q, 1, mantel, 0, m.Schicht[1]), 0.1 * std::log(1.5) / 0.5, 1e-12);

    // A ventilated layer ends the wall.
    flue::Schichten(m, 1, {{100, 0.05, 0.5}, {520, 0.02, 0}, {400, 0.05, 0.04}});
    EXPECT_NEAR(f_WandWiderstandQuerschnitt(q, 1, mantel, 5, m.Schicht[1]), 0.1 * std::log(1.5) / 0.5, 1e-12);

    // Angular shapes carry the shape factor 1.1, and their corners round off by the layer.
    q.QForm.Nr = 3;
    const double Pi = 3.141592653589793;
    const double Dh1 = 4 * (0.09 - 0.0025 * (4 - Pi)) / (1.2 - 0.05 * (8 - 2 * Pi));
    EXPECT_NEAR(f_WandWiderstandQuerschnitt(q, 1, mantel, 5, m.Schicht[1]), 1.1 * 0.1 * std::log(Dh1 / 0.2) / 0.5, 1e-12);

    flue::Schichten(m, 1, {{100, 0.05, 0.5}, {400, 0.05, 0}});
    EXPECT_TRUE(f_Undefiniert(f_WandWiderstandQuerschnitt(q, 1, mantel, 5, m.Schicht[1])));
    EXPECT_TRUE(f_Undefiniert(f_WandWiderstandEben(1, mantel, m.Schicht[1])));
    EXPECT_FALSE(f_WandAufbauVollstaendig(0, mantel, m.Schicht[1]));
    EXPECT_TRUE(f_WandAufbauVollstaendig(1, mantel, m.Schicht[1])); // the first layer is complete
    q.QX.Wert = 0;
    EXPECT_TRUE(f_Undefiniert(f_WandWiderstandQuerschnitt(q, 1, mantel, 5, m.Schicht[1])));

    EXPECT_EQ(f_WandWiderstandQuerschnitt(q, 2, mantel, 5, m.Schicht[1]), 0.3);
    EXPECT_EQ(f_WandWiderstandQuerschnitt(q, 0, mantel, 5, m.Schicht[1]), 0);
    EXPECT_EQ(f_WandWiderstandEben(2, mantel, m.Schicht[1]), 0.3);
    EXPECT_FALSE(f_WandAufbauVollstaendig(2, mantel, m.Schicht[1])); // a shell needs its code and thickness
    mantel.Bez.Nr = 130;
    mantel.Dicke.Wert = 0.1;
    EXPECT_TRUE(f_WandAufbauVollstaendig(2, mantel, m.Schicht[1]));
    flue::Schichten(m, 1, {{100, 0.05, 0.5}, {400, 0.1, 0.04}});
    EXPECT_NEAR(f_WandWiderstandEben(1, mantel, m.Schicht[1]), 0.1 + 2.5, 1e-12);
}

TEST_F(Waermewiderstand, WandwiderstandDesAbschnitts) {
    TAKManE& m = EDaten->AKManE[34];
    m.Kategorie.Nr = 1;
    flue::Rund(m.QS[1], 0.2);
    flue::Schichten(m, 1, {{100, 0.05, 0.5}, {400, 0.05, 0.04}});
    EXPECT_EQ(f_WandWiderstandAbs(34, 1, false), 0.8);  // 0.800 - 0.005 to two decimals
    EXPECT_EQ(f_WandWiderstandAbs(34, 1, true), 0.08);  // the first layer alone
    flue::Schichten(m, 1, {{210, 0.001, 58}});
    EXPECT_EQ(f_WandWiderstandAbs(34, 1, false), 0);    // below 0.001
    m.MArt[1].Nr = 2;
    m.Mantel[1].Wdw.Wert = 0.3;
    EXPECT_EQ(f_WandWiderstandAbs(34, 1, false), 0.3);  // a shell keeps its value
    m.Mantel[1].Wdw.Wert = 0.0005;
    EXPECT_EQ(f_WandWiderstandAbs(34, 1, false), 0);
}

TEST_F(Waermewiderstand, RingspaltNachMaterial) {
    Doppelwandig(501);
    EXPECT_EQ(f_RingspaltWiderstand(1), 0);

    // Air gap: 0.125 Di/Do + R(air, 373 K, 0.049 m) + 0.125 Di/Dg.
    Doppelwandig(500);
    EXPECT_NEAR(f_RingspaltWiderstand(1), 0.125 * 0.2 / 0.202 + 0.10194096 + 0.125 * 0.2 / 0.3, 1e-8);
    // Insulation: (Di/2) ln(Dg/Do) / λ, with λ of 402 at 373 K = 0.044.
    Doppelwandig(402);
    EXPECT_NEAR(f_RingspaltWiderstand(1), 0.1 * std::log(0.3 / 0.202) / 0.044, 1e-12);
    EXPECT_NEAR(f_RingspaltDaemmDicke(1), 0.049, 1e-12);
    EXPECT_NEAR(f_DaemmDickeInnen(1, 1), 0, 1e-12);

    // Class values take no air gap into account.
    Gruppenwert(2);
    EXPECT_NEAR(f_RingspaltWiderstand(1), 0.1 * std::log(0.3 / 0.202) / 0.044, 1e-12);
    Doppelwandig(500);
    EXPECT_EQ(f_RingspaltWiderstand(1), 0);
    EXPECT_EQ(f_RingspaltDaemmDicke(1), 0);

    EDaten->AKManE[1].Kategorie.Nr = 1;
    EXPECT_EQ(f_RingspaltWiderstand(1), 0);
}

TEST_F(Waermewiderstand, ZusatzschichtenDesSchornsteins) {
    EDaten->KonzepE.LageVerlauf.Nr = 2;
    for (int teil : {1, 2, 3})
        EDaten->xSZusSchichtVorh[teil].Wert = 2;
    EXPECT_TRUE(f_ZusatzSchichtTeilAktiv(1));
    EXPECT_FALSE(f_ZusatzSchichtTeilAktiv(2)); // only for course kind 1
    EXPECT_FALSE(f_ZusatzSchichtTeilAktiv(3));
    EXPECT_EQ(EDaten->xSZusSchichtVorh[1].Wert, 2);
    EXPECT_EQ(EDaten->xSZusSchichtVorh[2].Wert, 1); // an inactive part is switched off
    EXPECT_EQ(EDaten->xSZusSchichtVorh[3].Wert, 1);
    EDaten->KonzepE.LageVerlauf.Nr = 1;
    EXPECT_TRUE(f_ZusatzSchichtTeilAktiv(2));

    auto& teil1 = EDaten->SZusSchicht[1];
    for (auto& s : teil1)
        s.Mat.Nr = -1;
    EDaten->SZusSchichtImFreienBekannt.Wert = 1;
    EXPECT_TRUE(f_ZusatzSchichtVorhanden(1)); // outdoors without layer data
    EDaten->SZusSchichtImFreienBekannt.Wert = 2;
    EXPECT_FALSE(f_ZusatzSchichtVorhanden(1));
    EDaten->SZusSchichtImFreienWDW01.Wert = 2;
    EXPECT_TRUE(f_ZusatzSchichtVorhanden(1));
    EDaten->SZusSchichtImFreienWDW01.Wert = 1;
    teil1[2] = flue::Schicht(400, 0.03, Undefiniert);
    EXPECT_FALSE(f_ZusatzSchichtVorhanden(1));
    teil1[2].Wlz.Wert = 0.04;
    EXPECT_TRUE(f_ZusatzSchichtVorhanden(1));

    // Around the 0.3 m outer pipe of chimney record 1: a thin air layer only widens the
    // section, the ventilated layer ends the sum.
    Doppelwandig(500);
    teil1[1] = flue::Schicht(500, 0.005, 0.03);
    teil1[3] = flue::Schicht(530, 0.05, 0);
    teil1[4] = flue::Schicht(100, 0.1, 1);
    EXPECT_NEAR(f_ZusatzSchichtWiderstand(1, 1), 0.15 * std::log(0.37 / 0.31) / 0.04, 1e-12);
    EXPECT_NEAR(f_WandDickeMitZusatz(1, 2, 1), 0.05 + 0.035, 1e-12);
    EXPECT_NEAR(f_WandDickeMitZusatz(1, 1, 1), 0.001, 1e-12); // only the outer cross-section
    EXPECT_EQ(f_ZusatzSchichtWiderstand(34, 1), 0);           // only chimney sections
    EDaten->AKManE[1].Kategorie.Nr = 1;                        // without cross-section 2
    EXPECT_EQ(f_ZusatzSchichtWiderstand(1, 1), 0);
}

TEST_F(Waermewiderstand, WaermedatenEinesAbschnitts) {
    // A single-walled connecting piece: its wall alone, without gap or outer wall.
    TAKManE& v = EDaten->AKManE[34];
    v.Kategorie.Nr = 1;
    flue::Rund(v.QS[1], 0.2);
    flue::Schichten(v, 1, {{100, 0.05, 0.5}});
    double R = -1, DhAussen = -1, DhAussenInnen = -1, DhInnen = -1;
    P_AbsWaermeDaten(34, true, R, DhAussen, DhAussenInnen, DhInnen, false);
    EXPECT_EQ(R, 0.08);
    EXPECT_NEAR(DhInnen, 0.2, 1e-12);
    EXPECT_NEAR(DhAussenInnen, 0.2, 1e-12);
    EXPECT_NEAR(DhAussen, 0.3, 1e-12);

    // A double-walled chimney section: inner wall (0), gap and outer wall (0.08) in series.
    Doppelwandig(500);
    const double spalt = f_RingspaltWiderstand(1);
    P_AbsWaermeDaten(1, true, R, DhAussen, DhAussenInnen, DhInnen, false);
    EXPECT_NEAR(R, spalt + 0.08, 1e-12);
    EXPECT_NEAR(DhInnen, 0.2, 1e-12);
    EXPECT_NEAR(DhAussenInnen, 0.3, 1e-12);
    EXPECT_NEAR(DhAussen, 0.4, 1e-12);
    P_AbsWaermeDaten(1, false, R, DhAussen, DhAussenInnen, DhInnen, false);
    EXPECT_EQ(R, 0);
    EXPECT_NEAR(DhAussen, 0.202, 1e-12);

    // The outer pipe alone: gap and inner wall drop out.
    P_AbsWaermeDaten(1, true, R, DhAussen, DhAussenInnen, DhInnen, true);
    EXPECT_EQ(R, 0.08);
    EXPECT_NEAR(DhInnen, 0.3, 1e-12);
    EXPECT_NEAR(DhAussen, 0.4, 1e-12);
}

TEST_F(Waermewiderstand, WaermedatenMitKlassenwerten) {
    // An insulated gap of 0.049 m and an outer wall of class 0.22: classed together the two
    // shells reach index 0 + 2 + 1 + 1 (gap of at least 0.02 m), 0.65, which is capped at 0.4.
    TAKManE& s = Doppelwandig(402);
    s.Schicht[2][1].Wlz.Wert = 0.15;
    Gruppenwert(2);
    ASSERT_EQ(f_WandWiderstandAbs(1, 2, false), 0.22);
    double R = -1, DhAussen = -1, DhAussenInnen = -1, DhInnen = -1;
    P_AbsWaermeDaten(1, true, R, DhAussen, DhAussenInnen, DhInnen, false);
    EXPECT_EQ(R, 0.4);
    P_AbsWaermeDaten(1, false, R, DhAussen, DhAussenInnen, DhInnen, false);
    EXPECT_EQ(R, 0.22); // the outer wall taken as 0: index 0 + 0 + 1 + 1
    P_AbsWaermeDaten(1, true, R, DhAussen, DhAussenInnen, DhInnen, true);
    EXPECT_EQ(R, 0.4);
    // While a calculation runs the outer pipe alone keeps its own value.
    BerechnungLaeuft = true;
    P_AbsWaermeDaten(1, true, R, DhAussen, DhAussenInnen, DhInnen, true);
    EXPECT_EQ(R, 0.22);
}

TEST(Spaltwiderstand, AddierenNurMitDurchmesser) {
    EXPECT_EQ(f_RingspaltWiderstandAddieren(false, 0, 0.2, 0.1), 0.1);
    EXPECT_NEAR(f_RingspaltWiderstandAddieren(true, 0.3, 0.2, 0.1), 0.3, 1e-12);
    EXPECT_TRUE(f_Undefiniert(f_RingspaltWiderstandAddieren(true, 0, 0.2, 0.1)));
}

} // namespace
