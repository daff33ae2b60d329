#include "components/wall_layer_table.h"

#include "common/text_table.h"
#include "flue_section_fixture.h"
#include "model/model_services.h"

#include <span>

using namespace ofenix;
using flue::E;

namespace {

class Schichttabelle : public flue::FlueTest {
  protected:
    // Calculated results of system V: flue-gas temperatures of both conditions and the
    // inner coefficient at the segment of section abs.
    static void Ergebnis(int V, int abs, double T0, double T1, double alphaI) {
        ErgebnisseGueltig = 1;
        Abschnitttabelle[abs].AnzahlSeg = 1;
        Abschnitttabelle[abs].Segment[1] = 5;
        TBSegment& seg = BDaten->Block[V].Seg[5];
        seg.TM[0] = T0;
        seg.TM[1] = T1;
        seg.AlphaI = alphaI;
    }

    void SetUp() override {
        flue::FlueTest::SetUp();
        flue::Anlage(1, 1);
        AktComData0.SchichtTUmg.Wert = 293;
        // List texts name list and entry.
        ModelServices().AuswahlText = [](const TAuswahl& wert, std::span<const std::int32_t> listen) {
            if (listen[0] == 8540) return std::string("Luftspalt (belüftet)");
            return "L" + std::to_string(listen[0]) + "/" + std::to_string(wert.Nr);
        };
    }
};

TEST(Schichttemperaturen, ProfilDurchDieSchichten) {
    TQuerschnittE q;
    flue::Rund(q, 0.2);
    rtl::Array<std::int32_t, 1, 13> arten{};
    rtl::Array<double, 1, 13> dicken{}, werte{};
    rtl::Array<double, 0, 14> T{};
    // One layer of 0.05 m with λ 0.5: R = 1/20, + ln(0.3/0.2) 0.1/0.5, + (0.2/0.3)/8.
    arten[1] = 1;
    dicken[1] = 0.05;
    werte[1] = 0.5;
    ASSERT_TRUE(f_SchichtTemperaturen(q, 1, arten, T, dicken, werte, 293, 473, 8, 20));
    EXPECT_EQ(T[0], 431);
    EXPECT_EQ(T[1], 363);
    EXPECT_EQ(T[2], 293); // the ambient

    // The same layer given by its resistance 0.1, referred to the bare cross-section.
    arten[1] = 2;
    werte[1] = 0.1;
    ASSERT_TRUE(f_SchichtTemperaturen(q, 1, arten, T, dicken, werte, 293, 473, 8, 20));
    EXPECT_EQ(T[0], 434);
    EXPECT_EQ(T[1], 357);

    // A layer without conductivity, or no cross-section, gives no profile.
    arten[1] = 1;
    werte[1] = 0;
    EXPECT_FALSE(f_SchichtTemperaturen(q, 1, arten, T, dicken, werte, 293, 473, 8, 20));
    werte[1] = 0.5;
    q.QX.Wert = 0;
    EXPECT_FALSE(f_SchichtTemperaturen(q, 1, arten, T, dicken, werte, 293, 473, 8, 20));
}

TEST_F(Schichttabelle, EinwandigesVerbindungsstueck) {
    EDaten->E2B.VManEN = 1;
    EDaten->E2B.VManES[1].Text = E({1});
    TAKManE& v = EDaten->AKManE[34];
    v.Kategorie.Nr = 1;
    flue::Rund(v.QS[1], 0.2);
    flue::Schichten(v, 1, {{100, 0.05, 0.5}});
    Ergebnis(2, 34, 473.4, 400, 19.96);
    Ergebnis(10, 34, 473.4, 400.4, 2.5);

    ASSERT_TRUE(f_WandSchichtenNachweis(2, 'V', 1));
    const TSchichtT& t = SchichtTabelle;
    EXPECT_EQ(t.V, 2);
    EXPECT_EQ(t.Bedingung, 0);
    EXPECT_EQ(t.Anzahl, 1);
    EXPECT_EQ(t.TGas, 473);
    EXPECT_EQ(t.TUmg, 293);
    EXPECT_EQ(t.AlphaI, 20);
    EXPECT_EQ(t.AlphaA, 8);
    EXPECT_EQ(t.Name[1], "L8512/100");
    EXPECT_EQ(t.Art[1], 1);
    EXPECT_EQ(t.Dicke[1], 0.05);
    EXPECT_EQ(t.Wert[1], 0.5);
    EXPECT_EQ(t.T[0], 431);
    EXPECT_EQ(t.T[1], 363);
    EXPECT_EQ(t.T[2], 293);

    // The second condition of system 10, with the inner coefficient at least 4.
    ASSERT_TRUE(f_WandSchichtenNachweis(10, 'V', 1));
    EXPECT_EQ(t.Bedingung, 1);
    EXPECT_EQ(t.TGas, 400);
    EXPECT_EQ(t.AlphaI, 4);
}

TEST_F(Schichttabelle, DoppelwandigMitLuftspalt) {
    Tst[2201] = "Schale|Schalen";
    EDaten->E2B.SManEN = 1;
    EDaten->E2B.SManES[1].Text = E({1});
    TAKManE& s = EDaten->AKManE[1];
    s.Kategorie.Nr = 34001;
    s.Tmax.Wert = 473;
    s.RiSpaMatE.Nr = 510;
    flue::Rund(s.QS[1], 0.2);
    flue::Rund(s.QS[2], 0.3);
    flue::Schichten(s, 1, {{210, 0.001, 58}});
    flue::Schichten(s, 2, {{100, 0.05, 0.5}});
    Ergebnis(0, 1, 473, 473, 20);

    ASSERT_TRUE(f_WandSchichtenNachweis(0, 'S', 1));
    const TSchichtT& t = SchichtTabelle;
    ASSERT_EQ(t.Anzahl, 3);
    EXPECT_EQ(t.Name[1], "L8512/210");
    // The gap lies between inner and outer wall, by its resistance: 0.125 Di/Do + R(510,
    // 373 K, 0.049 m) + 0.125 Di/Dg.
    EXPECT_EQ(t.Name[2], "Luftspalt");
    EXPECT_EQ(t.Art[2], 2);
    EXPECT_NEAR(t.Dicke[2], 0.049, 1e-12);
    EXPECT_EQ(t.Wert[2], 0.248);
    EXPECT_EQ(t.Name[3], "L8512/100");
    EXPECT_EQ(t.Art[3], 1);
    const double T[] = {451, 451, 345, 320, 293};
    for (int p = 0; p <= 4; ++p)
        EXPECT_EQ(t.T[p], T[p]) << p;

    // An outer shell is named by its resistance code.
    s.MArt[2].Nr = 2;
    s.Mantel[2].Bez.Nr = 130;
    s.Mantel[2].Dicke.Wert = 0.0404;
    s.Mantel[2].Wdw.Wert = 0.30049;
    ASSERT_TRUE(f_WandSchichtenNachweis(0, 'S', 1));
    EXPECT_EQ(t.Name[3], "Schale (L8511/130)");
    EXPECT_EQ(t.Art[3], 2);
    EXPECT_EQ(t.Dicke[3], 0.04);
    EXPECT_EQ(t.Wert[3], 0.3);
    Tst[2201].clear();
}

TEST_F(Schichttabelle, OhneErgebnisOderDatensatzLeer) {
    EDaten->E2B.VManEN = 1;
    EDaten->E2B.VManES[1].Text = E({1});
    TAKManE& v = EDaten->AKManE[34];
    v.Kategorie.Nr = 1;
    flue::Rund(v.QS[1], 0.2);
    flue::Schichten(v, 1, {{100, 0.05, 0.5}});

    EXPECT_FALSE(f_WandSchichtenNachweis(2, 'V', 1)); // no valid results
    Ergebnis(2, 34, 473, 473, 20);
    EXPECT_FALSE(f_WandSchichtenNachweis(2, 'X', 1));
    EXPECT_EQ(SchichtTabelle.Anzahl, 0);
    EXPECT_EQ(SchichtTabelle.TUmg, 293); // the cleared table keeps kelvin
    EXPECT_EQ(SchichtTabelle.Name[1], "");
    EXPECT_FALSE(f_WandSchichtenNachweis(2, 'V', 2)); // no record
    v.Schicht[1][1].Wlz.Wert = 0;
    EXPECT_FALSE(f_WandSchichtenNachweis(2, 'V', 1));
    v.Schicht[1][1].Wlz.Wert = 0.5;
    EXPECT_TRUE(f_WandSchichtenNachweis(2, 'V', 1));
    Abschnitttabelle[34].Segment[1] = 0; // the section has no segment
    EXPECT_FALSE(f_WandSchichtenNachweis(2, 'V', 1));
}

} // namespace
