/*
 * Checks the sizing of a tiled stove's firebox, from table values and single formulas up to the
 * full derivation. P_WerzAbgasWerteAbleiten(1) fills the automatic fields of the heat generator
 * and writes targets and limits to BDaten->GO[1]. The verdict functions then compare the stove's
 * current dimensions with those limits, so a derivation has to run before them.
 * P_GrundofenVorschlagen starts from the same targets and overwrites the dimensions. Sentences
 * come from the global table Tst, which the fixture fills and clears.
 */
#include "components/tiled_stove.h"

#include "component_fixture.h"
#include "common/text_table.h"
#include "components/load_stages.h"

#include <cmath>
#include <utility>

using namespace ofenix;

namespace {

class Grundofen : public komponententest::ModellTest {
  protected:
    // The verdict sentences come from the text table; these are its German entries.
    void SetUp() override {
        ModellTest::SetUp();
        // The literals are split after \xE4 because a hex escape takes in every hex digit that
        // follows: "\xE4che" would read the c as part of the character.
        const std::pair<int, const char*> saetze[] = {
            {2272, "Die Brennfl\xE4" "che ist zu klein"},
            {2273, "Die Brennfl\xE4" "che ist zu gro\xDF"},
            {2275, "Die Brennfl\xE4" "che ist richtig ausgelegt."},
            {2276, "Die Feuerraumh\xF6he ist zu klein ausgelegt."},
            {2277, "Die Feuerraumh\xF6he ist zu gro\xDF ausgelegt."},
            {2279, "Die Feuerraumh\xF6he ist richtig ausgelegt."},
            {2280, "Die Rostfl\xE4" "che ist zu klein ausgelegt."},
            {2281, "Die Rostfl\xE4" "che ist zu gro\xDF ausgelegt."},
            {2282, "Die Rostfl\xE4" "che ist richtig ausgelegt."},
            {2286, "Der Feuerraum des Grundofens ist richtig ausgelegt."},
            {2287, "Der Feuerraum des Grundofens ist nicht richtig ausgelegt."},
        };
        for (const auto& [nr, satz] : saetze)
            Tst[nr] = satz;
    }
    // Clears the same numbers that SetUp fills, so a sentence added there needs its number here
    // too. Otherwise it would stay in the global table for later tests.
    void TearDown() override {
        for (int nr : {2272, 2273, 2275, 2276, 2277, 2279, 2280, 2281, 2282, 2286, 2287})
            Tst[nr].clear();
        ModellTest::TearDown();
    }

    // A wood-fired tiled stove of 10 kW, construction type 20, everything automatic.
    static TWerzE& Ofen() {
        Anlage(1);
        TWerzE& w = W(1);
        w.Kategorie.Nr = 91;
        w.Brennstoff.Nr = 80;
        Eingabe(w.QN[2], 10);
        Automatisch(w.Eta[2]);
        TGO& go = w.GO;
        go.Bauart.Nr = 20;
        go.Luftzufuhr.Nr = 21;
        // Automatic fields are the ones the derivation may fill. The glass measures are not among
        // them; tests that need a glass pane enter its size themselves.
        for (TRealWert* f : {&go.mB, &go.tF, &go.xFR, &go.yFR, &go.AFR, &go.ARo, &go.zFR})
            Automatisch(*f);
        return w;
    }
};

TEST_F(Grundofen, Tabellen) {
    struct Fall {
        int bauart;
        double dauer, faktor, dT;
    };
    const Fall faelle[] = {{10, 5, 0.9, 65}, {20, 8, 0.75, 55}, {30, 12, 0.5, 40}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(f_GrundofenSpeicherdauer(f.bauart), f.dauer);
        EXPECT_EQ(f_GrundofenTypFaktor(f.bauart, 0), f.faktor);
        EXPECT_EQ(f_GrundofenTemperaturDifferenz(f.bauart), f.dT);
    }
    // Codes between or beyond 10, 20 and 30 give Undefiniert; nothing is interpolated or taken
    // from a neighbour.
    for (int bauart : {0, 15, 40}) {
        EXPECT_TRUE(f_Undefiniert(f_GrundofenSpeicherdauer(bauart)));
        EXPECT_TRUE(f_Undefiniert(f_GrundofenTypFaktor(bauart, 0)));
        EXPECT_TRUE(f_Undefiniert(f_GrundofenTemperaturDifferenz(bauart)));
    }
    // 10 cm to the cladding take 15 % off.
    EXPECT_DOUBLE_EQ(f_GrundofenTypFaktor(20, 0.1), 0.64); // 0.6375
    // The reduction is 1.5 % per cm: 4 cm take off 6 %, and 0.9 x 0.94 = 0.846 is rounded to two
    // decimals.
    EXPECT_DOUBLE_EQ(f_GrundofenTypFaktor(10, 0.04), 0.85); // 0.846
    EXPECT_EQ(f_GrundofenAbbranddauer(60), 1.5);
    EXPECT_EQ(f_GrundofenAbbranddauer(85), 1.4);
    EXPECT_TRUE(f_Undefiniert(f_GrundofenAbbranddauer(86)));
    EXPECT_EQ(f_GrundofenLuftfaktor(70, 29), 2.3);
    EXPECT_EQ(f_GrundofenLuftfaktor(81, 10), 2.4);
    // The air factor needs a known pair: fuel 81 has a value for air supply 10 but none for 22,
    // and fuel 86 has none even for 21.
    EXPECT_TRUE(f_Undefiniert(f_GrundofenLuftfaktor(81, 22)));
    EXPECT_TRUE(f_Undefiniert(f_GrundofenLuftfaktor(86, 21)));
    // The unrounded value is 0.07165, right on the edge between two fourth decimals. Sending the
    // expectation through f_Gerundet makes both sides round alike.
    EXPECT_DOUBLE_EQ(f_GrundofenMassenstrom(50, 1.5, 20), f_Gerundet(4, 0.001 * (2.055 * 1.5 + 0.5) * 20));
    EXPECT_TRUE(f_Undefiniert(f_GrundofenMassenstrom(86, 2, 20)));
    EXPECT_EQ(f_GrundofenHeizwert(80), 3.7);
}

TEST_F(Grundofen, EmpfohleneBereiche) {
    std::string text;
    // The text uses a decimal comma and drops empty decimals, hence "9,5" but "12".
    P_GrundofenBereichText(20, 1, text);
    EXPECT_EQ(text, "9,5 - 11,5 cm");
    P_GrundofenBereichText(30, 0, text);
    EXPECT_EQ(text, "12 - 14 cm");
    EXPECT_EQ(f_GrundofenBereichUnten(10, 2), 5);
    EXPECT_EQ(f_GrundofenBereichOben(10, 2), 6);
    EXPECT_TRUE(f_Undefiniert(f_GrundofenBereichOben(10, 3)));
    EXPECT_TRUE(f_Undefiniert(f_GrundofenBereichUnten(25, 0)));
}

TEST_F(Grundofen, HoeheMitUndOhneGlastuer) {
    // Surface 0.126 x 20 = 2.52, less floor and ceiling, divided by the perimeter 2 x (0.5 + 0.6)
    // = 2.2. The 0.3 in the expectation is the floor area 0.5 x 0.6, not the glass area that is
    // passed last. Without a glass door that last argument has no effect, as the next line shows.
    EXPECT_DOUBLE_EQ(f_GrundofenHoehe(false, 20, 0.5, 0.6, 0.3), (0.126 * 20 - 2 * 0.3) / 2.2);
    EXPECT_DOUBLE_EQ(f_GrundofenHoehe(false, 20, 0.5, 0.6, 0), f_GrundofenHoehe(false, 20, 0.5, 0.6, 0.3));
    // With a glass door 0.7 x 0.3 = 0.21 is added, so the height grows from 0.873 to 0.968, while
    // the surface below shrinks by the same 0.21.
    EXPECT_DOUBLE_EQ(f_GrundofenHoehe(true, 20, 0.5, 0.6, 0.3), (0.126 * 20 - 2 * 0.3 + 0.21) / 2.2);
    // Both sides 0 make the perimeter 0; the result is Undefiniert instead of a division by zero.
    EXPECT_TRUE(f_Undefiniert(f_GrundofenHoehe(false, 20, 0, 0, 0)));
    EXPECT_DOUBLE_EQ(f_GrundofenSFlaeche(false, 20, 0.3), 2.52);
    EXPECT_DOUBLE_EQ(f_GrundofenSFlaeche(true, 20, 0.3), 2.52 - 0.21);
    EXPECT_DOUBLE_EQ(f_GrundofenBrennflaeche(20), 0.28);
    EXPECT_DOUBLE_EQ(f_GrundofenRostflaeche(20), 0.14);
    EXPECT_DOUBLE_EQ(f_GrundofenOberflaeche(20), 2.52);
    // 80 / 2.775 = 28.83 comes back with one decimal. The firebox values below build on this
    // rounded mass.
    EXPECT_DOUBLE_EQ(f_GrundofenBrennstoffmasse(10, 8, 3.7, 0.75), 28.8);
}

TEST_F(Grundofen, AbleitungDesFeuerraums) {
    TWerzE& w = Ofen();
    P_WerzAbgasWerteAbleiten(1);
    const TGO& go = w.GO;
    const TGOBerechnung& b = BDaten->GO[1];
    EXPECT_EQ(w.QNminAngegeben.Wert, 1);
    EXPECT_EQ(w.Eta[2].Wert, 0.75);
    EXPECT_DOUBLE_EQ(w.QF[2].Wert, 13.3);
    EXPECT_DOUBLE_EQ(b.mBSoll, 28.8); // 10 kW x 8 h / (3.7 kWh/kg x 0.75)
    EXPECT_DOUBLE_EQ(go.mB.Wert, 28.8);
    EXPECT_EQ(b.tFSoll, 1.4);
    EXPECT_DOUBLE_EQ(b.Abbrandrate, 28.8 / 1.4);
    EXPECT_EQ(b.KFaktor, 0.75);
    EXPECT_EQ(b.dTOberflaeche, 55);
    EXPECT_DOUBLE_EQ(b.QFBezogen, 17.73);
    // 0.014 x 28.8 / 1.4 = 0.288. The square root 0.5367 is rounded to sides of 0.54, and the area
    // is the product of the rounded sides, 0.2916, so it differs from the target. The limits lie
    // 10 % around the target 0.288, not around 0.2916.
    EXPECT_DOUBLE_EQ(b.AFRSoll, 0.288);
    EXPECT_DOUBLE_EQ(go.xFR.Wert, 0.54);
    EXPECT_DOUBLE_EQ(go.yFR.Wert, 0.54);
    EXPECT_DOUBLE_EQ(go.AFR.Wert, 0.2916);
    EXPECT_DOUBLE_EQ(b.AFRMin, 0.2592);
    EXPECT_DOUBLE_EQ(b.AFRMax, 0.3168);
    // The grate target is half the firebox area target, again with limits 10 % to either side.
    EXPECT_DOUBLE_EQ(b.ARoSoll, 0.144);
    EXPECT_DOUBLE_EQ(go.ARo.Wert, 0.144);
    EXPECT_DOUBLE_EQ(b.ARoMin, 0.1296);
    EXPECT_DOUBLE_EQ(b.ARoMax, 0.1584);
    EXPECT_DOUBLE_EQ(b.zFRSoll, 0.93); // (2.592 - 2 x 0.54²) / 2.16
    EXPECT_DOUBLE_EQ(go.zFR.Wert, 0.93);
    // These limits are not symmetric: 0.05 below the target and 0.07 above it.
    EXPECT_DOUBLE_EQ(b.zFRMin, 0.88);
    EXPECT_DOUBLE_EQ(b.zFRMax, 1.0);
    EXPECT_DOUBLE_EQ(b.SFlaeche, 2.592);
    EXPECT_DOUBLE_EQ(w.mW[2].Wert, 0.0861); // (1.475 x 2.5 + 0.5) g/s per kg/h
    EXPECT_TRUE(f_GrundofenFeuerraumRichtig(1));
    std::string text;
    P_GrundofenFeuerraumText(1, text);
    EXPECT_EQ(text, "Der Feuerraum des Grundofens ist richtig ausgelegt.");
}

// The stove was a gas boiler before: its automatic CO2 was undefined, its temperature a
// boiler's 115 °C. The stove's own defaults take their place: CO2 8 %, 923 K, 1 Pa of
// draught requirement without a fan share.
TEST_F(Grundofen, AutomatischeAbgaswerteFolgenDemKachelofen) {
    TWerzE& w = Ofen();
    for (TRealWert* f : {&w.Co2W[2], &w.O2W[2], &w.TW[2], &w.PW[2], &w.VW[2]})
        Automatisch(*f);
    // Leftovers of the earlier kind go into fields already marked automatic. A derivation that
    // filled in undefined values alone would repair the CO2 but keep the 388 K.
    w.Co2W[2].Wert = Undefiniert;
    w.TW[2].Wert = 388;
    w.PWX[2].Wert = 0; // the shown magnitude of the kind before
    P_WerzAbgasWerteAbleiten(1);
    EXPECT_DOUBLE_EQ(w.Co2W[2].Wert, 0.08);
    EXPECT_FALSE(f_Undefiniert(w.O2W[2].Wert));
    EXPECT_DOUBLE_EQ(w.TW[2].Wert, 923);
    EXPECT_DOUBLE_EQ(w.HGV[2].Wert, 1);
    EXPECT_DOUBLE_EQ(w.PWG[2].Wert, 0);
    EXPECT_DOUBLE_EQ(w.PW[2].Wert, 1);
    // The page, the result and the printout show the magnitude: the 1 Pa the calculation takes.
    EXPECT_DOUBLE_EQ(w.PWX[2].Wert, 1);
    EXPECT_GT(w.VW[2].Wert, 0);
    EXPECT_DOUBLE_EQ(w.mW[2].Wert, 0.0861); // the firebox's, not a default of the kind
}

TEST_F(Grundofen, UnbekannteBauartUndBrennstoff) {
    TWerzE& w = Ofen();
    w.GO.Bauart.Nr = 40;
    P_WerzAbgasWerteAbleiten(1);
    const TGOBerechnung& b = BDaten->GO[1];
    EXPECT_TRUE(f_Undefiniert(b.mBSoll));
    EXPECT_TRUE(f_Undefiniert(b.KFaktor));
    EXPECT_TRUE(f_Undefiniert(b.dTOberflaeche));
    // The type is valid again, so the undefined values that follow come from fuel 86 alone:
    // without a burning time there is no burn rate and no mass flow.
    w.GO.Bauart.Nr = 20;
    w.Brennstoff.Nr = 86;
    P_WerzAbgasWerteAbleiten(1);
    EXPECT_TRUE(f_Undefiniert(b.tFSoll));
    EXPECT_TRUE(f_Undefiniert(w.mW[2].Wert));
}

TEST_F(Grundofen, GlastuerVerkleinertDieHoehe) {
    TWerzE& w = Ofen();
    w.GO.xGlas.Wert = 0.4;
    w.GO.yGlas.Wert = 0.5;
    P_WerzAbgasWerteAbleiten(1);
    // The glass area is calculated even without a glass door, but enters height and surface only
    // once Glastuer is 2. Then 0.7 x 0.2 = 0.14 raises the height from 0.93 to 0.99 and lowers the
    // surface to 2.452.
    EXPECT_DOUBLE_EQ(BDaten->GO[1].AGlasBer, 0.2);
    EXPECT_DOUBLE_EQ(BDaten->GO[1].zFRSoll, 0.93); // no glass door: no glass term
    w.GO.Glastuer.Wert = 2;
    P_WerzAbgasWerteAbleiten(1);
    EXPECT_DOUBLE_EQ(BDaten->GO[1].zFRSoll, f_Gerundet(2, (2.592 - 2 * 0.54 * 0.54 + 0.14) / 2.16));
    EXPECT_DOUBLE_EQ(BDaten->GO[1].SFlaeche, 2.592 - 0.14);
}

TEST_F(Grundofen, PruefungenAnDenGrenzen) {
    TWerzE& w = Ofen();
    P_WerzAbgasWerteAbleiten(1);
    TGO& go = w.GO;
    const TGOBerechnung& b = BDaten->GO[1];
    std::string text;
    struct Fall {
        double afr;
        bool richtig;
        const char* satz;
    };
    // Both limits belong to the permitted range, and 1e-8 beyond them already fails, so any
    // tolerance in the comparison has to stay below that.
    const Fall faelle[] = {
        {b.AFRMin, true, "Die Brennfl\xE4"
                         "che ist richtig ausgelegt."},
        {b.AFRMin - 1e-8, false, "Die Brennfl\xE4"
                                 "che ist zu klein"},
        {b.AFRMax, true, "Die Brennfl\xE4"
                         "che ist richtig ausgelegt."},
        {b.AFRMax + 1e-8, false, "Die Brennfl\xE4"
                                 "che ist zu gro\xDF"},
    };
    for (const Fall& f : faelle) {
        // The area is overwritten without deriving again, because a new derivation would replace
        // this automatic field. Height and grate still fit, so the overall verdict follows the
        // area.
        go.AFR.Wert = f.afr;
        EXPECT_EQ(f_GrundofenBrennflaecheRichtig(1), f.richtig) << f.afr;
        EXPECT_EQ(f_GrundofenFeuerraumRichtig(1), f.richtig) << f.afr;
        P_GrundofenBrennflaecheText(1, text);
        EXPECT_EQ(text, f.satz);
    }
    // Puts the area back in range, so that the next failures come from the height: 1.01 is above
    // the limit 1.0, 0.87 below 0.88.
    go.AFR.Wert = b.AFRMin;
    go.zFR.Wert = 1.01;
    EXPECT_FALSE(f_GrundofenHoeheRichtig(1));
    P_GrundofenHoeheText(1, text);
    EXPECT_EQ(text, "Die Feuerraumh\xF6he ist zu gro\xDF ausgelegt.");
    go.zFR.Wert = 0.87;
    P_GrundofenHoeheText(1, text);
    EXPECT_EQ(text, "Die Feuerraumh\xF6he ist zu klein ausgelegt.");
    P_GrundofenFeuerraumText(1, text);
    EXPECT_EQ(text, "Der Feuerraum des Grundofens ist nicht richtig ausgelegt.");
    go.zFR.Wert = 0.9;
    P_GrundofenHoeheText(1, text);
    EXPECT_EQ(text, "Die Feuerraumh\xF6he ist richtig ausgelegt.");
    // 0.16 is just above the upper limit 0.1584 and 0.13 just above the lower limit 0.1296. With
    // the height back at 0.9 all three checks pass again at the end.
    go.ARo.Wert = 0.16;
    EXPECT_FALSE(f_GrundofenRostRichtig(1));
    go.ARo.Wert = 0.13;
    EXPECT_TRUE(f_GrundofenRostRichtig(1));
    EXPECT_TRUE(f_GrundofenFeuerraumRichtig(1));
}

TEST_F(Grundofen, VorschlagHaeltDasSeitenverhaeltnis) {
    TWerzE& w = Ofen();
    P_WerzAbgasWerteAbleiten(1);
    TGO& go = w.GO;
    struct Fall {
        double x, y, s; // the ratio the proposal keeps
    };
    // The ratio is y / x. 1.5 and 0.5 are kept; 0.7 / 0.3 = 2.33 and 0.3 / 0.7 = 0.43 are too
    // slender and give a square, as does a missing side, where no ratio can be formed.
    const Fall faelle[] = {{0.4, 0.6, 1.5}, {0.6, 0.3, 0.5}, {0.3, 0.7, 1}, {0.7, 0.3, 1}, {0, 0.5, 1}};
    for (const Fall& f : faelle) {
        go.xFR.Wert = f.x;
        go.yFR.Wert = f.y;
        P_GrundofenVorschlagen(1);
        const double A = 0.014 * 28.8 / 1.4;
        // For ratio 1.5 and A = 0.288, y = sqrt(0.432) = 0.657 and x = 0.288 / 0.657 = 0.438,
        // which become 0.66 and 0.44. x is taken from the unrounded y; the area is then 0.44 x
        // 0.66 = 0.2904.
        EXPECT_DOUBLE_EQ(go.xFR.Wert, f_Gerundet(2, A / std::sqrt(A * f.s))) << f.x << "/" << f.y;
        EXPECT_DOUBLE_EQ(go.yFR.Wert, f_Gerundet(2, std::sqrt(A * f.s))) << f.x << "/" << f.y;
        EXPECT_DOUBLE_EQ(go.AFR.Wert, f_Gerundet(4, go.xFR.Wert * go.yFR.Wert));
    }
    EXPECT_EQ(go.tF.Wert, 1.4);
    EXPECT_DOUBLE_EQ(go.zFR.Wert, BDaten->GO[1].zFRSoll);
    EXPECT_DOUBLE_EQ(go.ARo.Wert, 0.144);
    // The glass is cut to the firebox.
    go.Glastuer.Wert = 2;
    // Wider than the firebox, so the width is cut to xFR, here 0.54. The 0.3 fits and stays, and
    // the glass area must follow the cut width: 0.54 x 0.3 = 0.162.
    go.xGlas.Wert = 2;
    go.yGlas.Wert = 0.3;
    P_GrundofenVorschlagen(1);
    EXPECT_EQ(go.xGlas.Wert, go.xFR.Wert);
    EXPECT_EQ(go.yGlas.Wert, 0.3);
    EXPECT_DOUBLE_EQ(BDaten->GO[1].AGlasBer, f_Gerundet(4, go.xFR.Wert * 0.3));
}

} // namespace
