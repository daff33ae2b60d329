#include "components/outlet_position.h"

#include "components/section_lengths.h"
#include "flue_section_fixture.h"

#include <cmath>
#include <numbers>
#include <vector>

using namespace ofenix;

namespace {

constexpr int Ja = 2, Nein = 1;

class Muendungslage : public flue::FlueTest {
  protected:
    static TMuendung& M() { return EDaten->KonzepE.MuendungE; }
    static void Fragen() { AktComData0.StaubereichEingabe.Nr = 1; }
    static void Masse() { AktComData0.StaubereichEingabe.Nr = 2; }
};

// Roof situations given as measured dimensions: the answers derived from them, the questions
// that follow, and the first outlet-position criterion (wind pressure at the outlet).
TEST_F(Muendungslage, DachsituationenAusMassen) {
    struct Fall {
        const char* name;
        double h, d, w;
        int vbr;
        double s;
        int hJa, dJa, w40Ja, w25Ja, sJa;
        bool frageD, frage40, frage25, frageNachbar, frageS;
        bool kriterium1;
    };
    const Fall faelle[] = {
        // 40 cm above the ridge: nothing more is asked, no wind pressure.
        {"hoch ueber First", 0.5, 1, 45, 1, 2, Ja, Nein, Ja, Ja, Ja, false, false, false, false, false, false},
        {"h genau 40 cm", 0.4, 1, 45, 1, 2, Ja, Nein, Ja, Ja, Ja, false, false, false, false, false, false},
        {"weit vom First", 0.3, 2.3, 45, 1, 2, Nein, Ja, Ja, Ja, Ja, true, false, false, false, false, false},
        {"steiles Dach", 0.3, 1, 45, 2, 0.5, Nein, Nein, Ja, Ja, Nein, true, true, false, false, false, true},
        // 40 degrees is not above 40: the 25-degree question still follows.
        {"40 Grad", 0.3, 1, 40, 1, 1.5, Nein, Nein, Nein, Ja, Ja, true, true, true, true, true, true},
        {"40,1 Grad", 0.3, 1, 40.1, 1, 1.5, Nein, Nein, Ja, Ja, Ja, true, true, false, false, false, true},
        {"Nachbar, s 1 m", 0.3, 1, 30, 1, 1, Nein, Nein, Nein, Ja, Nein, true, true, true, true, true, false},
        {"Nachbar fremd", 0.3, 1, 30, 2, 1.5, Nein, Nein, Nein, Ja, Ja, true, true, true, true, false, false},
        {"flaches Dach", 0.3, 1, 20, 1, 1.5, Nein, Nein, Nein, Nein, Ja, true, true, true, false, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        flue::P_AllesLeeren();
        Masse();
        TMuendung& m = M();
        m.mueH.Wert = f.h;
        m.mueD.Wert = f.d;
        m.mueW.Wert = f.w;
        m.mueVbr.Nr = f.vbr;
        m.mueDFi.Wert = f.s;
        P_MuendungAbgleichen();
        EXPECT_EQ(m.H_GE_40.Wert, f.hJa);
        EXPECT_EQ(m.D_GE_230.Wert, f.dJa);
        EXPECT_EQ(m.W_GT_40.Wert, f.w40Ja);
        EXPECT_EQ(m.W_GT_25.Wert, f.w25Ja);
        EXPECT_EQ(m.M_First_VBR.Wert, f.vbr == 1 ? Ja : Nein);
        EXPECT_EQ(m.S_GT_100.Wert, f.sJa);
        EXPECT_TRUE(f_MuendungFrageH());
        EXPECT_EQ(f_MuendungFrageD(), f.frageD);
        EXPECT_EQ(f_MuendungFrage40Grad(), f.frage40);
        EXPECT_EQ(f_MuendungFrage25Grad(), f.frage25);
        EXPECT_EQ(f_MuendungFrageNachbar(), f.frageNachbar);
        EXPECT_EQ(f_MuendungFrageS(), f.frageS);
        EXPECT_EQ(f_MuendungKriterium1(), f.kriterium1);
    }
}

// Answer mode: a yes to (h) hides every further question of the first block; the chain
// follows the answers given, never the dimensions.
TEST_F(Muendungslage, FragenketteImAntwortModus) {
    Fragen();
    TMuendung& m = M();
    m.H_GE_40.Wert = Ja;
    m.mueH.Wert = 0.1; // contradicts the answer and does not count
    EXPECT_FALSE(f_MuendungFrageD());
    EXPECT_FALSE(f_MuendungKriterium1());
    m.H_GE_40.Wert = Nein;
    m.D_GE_230.Wert = Nein;
    m.W_GT_40.Wert = Nein;
    m.W_GT_25.Wert = Ja;
    EXPECT_TRUE(f_MuendungFrageNachbar());
    EXPECT_FALSE(f_MuendungFrageS());
    m.M_First_VBR.Wert = Ja;
    EXPECT_TRUE(f_MuendungFrageS());
    // An answer never given (0) continues the chain like a no.
    m.H_GE_40.Wert = 0;
    EXPECT_TRUE(f_MuendungFrageD());
}

// An undefined dimension never stops the page: it reads as "not reached".
TEST_F(Muendungslage, UndefinierteMasse) {
    Masse();
    TMuendung& m = M();
    m.mueH.Wert = Undefiniert;
    m.mueL.Wert = Undefiniert;
    m.mueS0.Wert = Undefiniert;
    P_MuendungAbgleichen();
    EXPECT_EQ(m.H_GE_40.Wert, Nein);
    EXPECT_TRUE(f_MuendungFrageD());
    EXPECT_EQ(m.HW_GT_10.Wert, Nein);
    EXPECT_EQ(m.BW_GT_30.Wert, Nein);
    EXPECT_TRUE(f_MuendungFrageWinkel());
}

// The neighbouring structure: L, beta from s0 and alfa from s1 and s2 (degrees by hand:
// arccos(10/20) = 60, arccos(10 / (10 / cos 20)) = 20 twice).
TEST_F(Muendungslage, WinkelAusSchraegabstaenden) {
    Masse();
    TMuendung& m = M();
    m.mueL.Wert = 10;
    m.mueS0.Wert = 20;
    m.mueS1.Wert = m.mueS2.Wert = 10 / std::cos(20 * std::numbers::pi / 180);
    P_MuendungAbgleichen();
    EXPECT_NEAR(MuendungBeta, 60, 1e-9);
    EXPECT_NEAR(MuendungAlfa, 40, 1e-9);
    EXPECT_EQ(m.L_GT_15.Wert, Nein);
    EXPECT_EQ(m.HW_GT_10.Wert, Ja);
    EXPECT_EQ(m.BW_GT_30.Wert, Ja);
    EXPECT_TRUE(f_MuendungKriterium2());

    // A slant distance below L is raised to L: the structure lies level, beta 0.
    m.mueS0.Wert = 8;
    P_MuendungAbgleichen();
    EXPECT_EQ(m.mueS0.Wert, 10);
    EXPECT_NEAR(MuendungBeta, 0, 1e-9);
    EXPECT_EQ(m.HW_GT_10.Wert, Nein);
    EXPECT_FALSE(f_MuendungKriterium2());

    // Beyond 15 m the angles are not asked.
    m.mueL.Wert = 15.5;
    P_MuendungAbgleichen();
    EXPECT_EQ(m.L_GT_15.Wert, Ja);
    EXPECT_FALSE(f_MuendungFrageWinkel());
}

// Answer mode moves each contradicting dimension to one that fits its answer; switching to
// dimension mode then derives the same answers again.
TEST_F(Muendungslage, MasseFolgenDenAntworten) {
    Fragen();
    TMuendung& m = M();
    m.H_GE_40.Wert = Ja;
    m.mueH.Wert = 0.3;
    m.D_GE_230.Wert = Nein;
    m.mueD.Wert = 3;
    m.W_GT_40.Wert = Nein;
    m.W_GT_25.Wert = Ja;
    m.mueW.Wert = 50;
    m.M_First_VBR.Wert = Ja;
    m.mueVbr.Nr = 2;
    m.S_GT_100.Wert = Ja;
    m.mueDFi.Wert = 0.5;
    m.L_GT_15.Wert = Nein;
    m.mueL.Wert = 10;
    m.mueS0.Wert = m.mueS1.Wert = m.mueS2.Wert = 12;
    m.HW_GT_10.Wert = Nein;
    m.BW_GT_30.Wert = Ja;
    MuendungBeta = 20;
    MuendungAlfa = 20;
    P_MuendungAbgleichen();
    EXPECT_EQ(m.mueH.Wert, 0.4);
    EXPECT_EQ(m.mueD.Wert, 2.2);
    EXPECT_EQ(m.mueW.Wert, 40); // not above 40, and above 25: both answers hold
    EXPECT_EQ(m.mueVbr.Nr, 1);
    EXPECT_GT(m.mueDFi.Wert, 1);
    EXPECT_EQ(m.mueL.Wert, 10);
    // No to beta with beta 20: beta 10, s0 = 10 / cos 10 degrees = 10.154 -> 10.15.
    EXPECT_EQ(MuendungBeta, 10);
    EXPECT_NEAR(m.mueS0.Wert, 10.15, 1e-12);
    // Yes to alfa with alfa 20: an alfa above 30, s1 = s2 from half of it.
    EXPECT_GT(MuendungAlfa, 30);
    EXPECT_NEAR(m.mueS1.Wert, std::round(1000 / std::cos(MuendungAlfa / 2 * std::numbers::pi / 180)) / 100, 1e-12);
    EXPECT_EQ(m.mueS2.Wert, m.mueS1.Wert);

    Masse();
    P_MuendungAbgleichen();
    EXPECT_EQ(m.H_GE_40.Wert, Ja);
    EXPECT_EQ(m.D_GE_230.Wert, Nein);
    EXPECT_EQ(m.W_GT_40.Wert, Nein);
    EXPECT_EQ(m.W_GT_25.Wert, Ja);
    EXPECT_EQ(m.M_First_VBR.Wert, Ja);
    EXPECT_EQ(m.S_GT_100.Wert, Ja);
    EXPECT_EQ(m.HW_GT_10.Wert, Nein);
    EXPECT_EQ(m.BW_GT_30.Wert, Ja);
}

// The proposals of the slant distances: fine steps up to L + 0.2, then tenths up to L + 5.
TEST_F(Muendungslage, Abstandsvorschlaege) {
    const std::vector<double> s0 = f_MuendungAbstaende0(2);
    ASSERT_EQ(s0.size(), 21u + 48u);
    EXPECT_DOUBLE_EQ(s0[0], 2);
    EXPECT_DOUBLE_EQ(s0[1], 2.01);
    EXPECT_DOUBLE_EQ(s0[20], 2.2);
    EXPECT_DOUBLE_EQ(s0[21], 2.3);
    EXPECT_DOUBLE_EQ(s0.back(), 7);
    const std::vector<double> s12 = f_MuendungAbstaende12(2);
    ASSERT_EQ(s12.size(), 51u);
    EXPECT_DOUBLE_EQ(s12[1], 2.1);
    EXPECT_DOUBLE_EQ(s12.back(), 7);
    EXPECT_TRUE(f_MuendungAbstaende0(Undefiniert).empty());
}

} // namespace
