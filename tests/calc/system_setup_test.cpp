// Set-up steps of a system that work on the calculation data and the project alone: the
// first ambient zone, the stand-in for missing connecting pieces, the air ducts of an
// installation room; and the weighting of pressure terms.
#include "calc/system_setup.h"

#include "calc/calc_state.h"
#include "calc/heat_transfer.h"
#include "calc/pressure_terms.h"
#include "model/calc_data.h"
#include "model/project_record.h"
#include "tests/calc/calc_fixture.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace ofenix;
using namespace calctest;

namespace {

// The tests that work on a block fill it under this index and pass the same index to the set-up
// calls. Segment 7 in the duct test is a separate number that merely happens to match.
constexpr int V = 7;

// Returns a reference, so what a test writes here lands in the calculation data that the set-up
// steps read and change.
TBSystem& Block() {
    return BDaten->Block[V];
}

// Segments are stored from index 1, since k is raised before each write: {2, 3} gives AnzahlSeg 2,
// Segment[1] = 2 and Segment[2] = 3. Other fields of the entry stay as they are.
void Segmente(int index, char art, std::initializer_list<int> segmente) {
    TAbschnittEintrag& e = Abschnitttabelle[index];
    e.Art = art;
    e.AnzahlSeg = static_cast<int>(segmente.size());
    int k = 0;
    for (int s : segmente)
        e.Segment[++k] = s;
}

TEST(ErsteZone, ErsteMitAnteil) {
    struct {
        double a1, a2, a3;
        // The result is the first zone whose share is above 0 by more than the tolerance, and 4 if
        // there is none. So 1e-10 is passed over and the third zone is found, while a negative
        // share counts as none.
        int Soll;
    } faelle[] = {{1, 0, 0, 1}, {0, 0.3, 0.7, 2}, {0, 0, 1, 3},
                  {0, 0, 0, 4}, {1e-10, 0, 1, 3}, {-0.1, 0, 0, 4}};
    for (const auto& f : faelle) {
        TBGeometrie g;
        g.Anteil = {f.a1, f.a2, f.a3};
        EXPECT_EQ(f_ErsteZone(g), f.Soll) << f.a1 << " " << f.a2 << " " << f.a3;
    }
}

class Einrichtung : public Rechnung {};

TEST_F(Einrichtung, OhneVerbindungsstueckDerQuerschnittDesSchornsteins) {
    Segmente(1, 'S', {1});
    Segmente(34, 'V', {2, 3});
    TBSystem& b = Block();
    TBGeometrie& s1 = b.Geo[1];
    s1.ZugZahl = 1;
    s1.A = 0.0201;
    s1.U = 0.503;
    s1.Dh = 0.16;
    s1.Formbeiwert = 1;
    s1.Rauhigkeit = 0.001;
    s1.H = 8;
    s1.L = 8;
    b.LuftGeo[1].A = 0.05;
    b.LuftGeo[1].Dh = 0.04;
    TBGeometrie& v = b.Geo[34];
    // These values differ from the chimney's, so the checks can tell a replaced value from one
    // left standing.
    v.A = 0.01;
    v.H = 1.5;
    v.L = 2;
    v.Zeta = 1.3;
    v.Anteil = {0.2, 0.3, 0.5};
    // The two segments add up to the totals of entry 34: length 1 + 1 = 2, height 0.75 + 0.75 =
    // 1.5, coefficient 0.65 + 0.65 = 1.3.
    for (int s : {2, 3}) {
        b.Lage[s].L = 1;
        b.Lage[s].H = 0.75;
        b.Lage[s].Zeta = 0.65;
        b.LuftLage[s].L = 1;
    }

    P_VerbGeometrieErsetzen(V);
    EXPECT_EQ(v.ZugZahl, 1);
    EXPECT_DOUBLE_EQ(v.A, 0.0201);
    EXPECT_DOUBLE_EQ(v.U, 0.503);
    EXPECT_DOUBLE_EQ(v.Dh, 0.16);
    EXPECT_DOUBLE_EQ(v.Rauhigkeit, 0.001);
    EXPECT_EQ(v.H, 0);
    EXPECT_EQ(v.L, 0);
    EXPECT_EQ(v.Zeta, 0);
    // The mixed shares 0.2, 0.3 and 0.5 give way to a single full share in the third zone.
    EXPECT_EQ(v.Anteil[1], 0);
    EXPECT_EQ(v.Anteil[3], 1);
    EXPECT_EQ(v.Tu, 273);
    EXPECT_DOUBLE_EQ(b.LuftGeo[34].A, 0.05);
    EXPECT_DOUBLE_EQ(b.LuftGeo[34].Dh, 0.04);
    // Its segments are of no length: the gas passes them without cooling or losses.
    for (int s : {2, 3}) {
        EXPECT_EQ(b.Lage[s].L, 0);
        EXPECT_EQ(b.Lage[s].H, 0);
        EXPECT_EQ(b.Lage[s].Zeta, 0);
        EXPECT_EQ(b.LuftLage[s].L, 0);
        EXPECT_EQ(b.Lage[s].Anteil[3], 1);
    }
    // The chimney keeps its own values.
    EXPECT_DOUBLE_EQ(b.Geo[1].L, 8);
}

TEST_F(Einrichtung, LuftkanalDesAufstellraums) {
    // Room 1's ducts follow element 40; duct 2 is segment-table entry 42.
    LuftElementBasis[1] = 40;
    Segmente(42, 'L', {7});
    TLKanE& kanal = EDaten->LvbE[1].LKanE[3][2];
    kanal.QS.AlterXY.Nr = 1;
    // The expected values are those of a circle of diameter 0.15: area pi/4 * 0.15² = pi/4 *
    // 0.0225, perimeter pi * 0.15.
    kanal.QS.QForm.Nr = 1;
    kanal.QS.QX.Wert = 0.15;
    kanal.QS.QZ.Nr = 1;
    kanal.IWRauh.Wert = 0.002;
    kanal.H.Wert = 3;
    kanal.L.Wert = 4;
    // Entered coefficients count per piece: 2 pieces of 3 add 6.
    kanal.Wid[1].Anz.Nr = 2;
    kanal.Wid[1].Zeta.Wert = 3;
    kanal.Wid[2].Anz.Nr = 0;
    kanal.Wid[2].Zeta.Wert = 4;
    // A negative count adds nothing; if it were multiplied in, the sum would drop from 6 to 1.
    kanal.Wid[3].Anz.Nr = -1;
    kanal.Wid[3].Zeta.Wert = 5;
    kanal.Wid[9].Anz.Nr = 1; // the ninth row does not count
    kanal.Wid[9].Zeta.Wert = 7;

    P_LuftkanalGeometrieSetzen(V, 42, 1);
    P_LuftkanalLaengenSetzen(V, 42, 1);
    const TBGeometrie& g = Block().LuftGeo[42];
    EXPECT_EQ(g.ZugZahl, 1);
    EXPECT_NEAR(g.A, std::numbers::pi / 4 * 0.0225, 1e-12);
    EXPECT_NEAR(g.U, std::numbers::pi * 0.15, 1e-12);
    EXPECT_NEAR(g.Dh, 0.15, 1e-12);
    EXPECT_DOUBLE_EQ(g.Formbeiwert, 1.0);
    EXPECT_DOUBLE_EQ(g.Rauhigkeit, 0.002);
    EXPECT_DOUBLE_EQ(g.H, 3);
    EXPECT_DOUBLE_EQ(g.L, 4);
    EXPECT_DOUBLE_EQ(g.Zeta, 6);
    EXPECT_EQ(g.Anteil[3], 1);
    EXPECT_EQ(g.Tu, 273);
    // Segment 7 is the duct's only one, so it carries the full height, length and coefficient.
    const TBLage& l = Block().LuftLage[7];
    EXPECT_DOUBLE_EQ(l.H, 3);
    EXPECT_DOUBLE_EQ(l.L, 4);
    EXPECT_DOUBLE_EQ(l.Zeta, 6);
    EXPECT_EQ(l.Anteil[3], 1);
    // The flue side of that number is untouched.
    EXPECT_EQ(Block().Lage[7].Zeta, 0);
}

// The sign of the first argument decides: from 0 upwards the given factor applies, below 0 it is
// 1.
TEST(Sicherheitsbeiwert, NurVerlusteGewichtet) {
    EXPECT_EQ(f_SicherheitFuerVerlust(-5, 1.5), 1) << "a gain is weighted with 1";
    EXPECT_EQ(f_SicherheitFuerVerlust(5, 1.5), 1.5);
    EXPECT_EQ(f_SicherheitFuerVerlust(0, 1.5), 1.5);
    EXPECT_EQ(f_SicherheitFuerVerlust(-1e-10, 1.2), 1.2) << "within the tolerance of 0";
}

TEST_F(Einrichtung, LuftspaltNurImRingspalt) {
    struct {
        int Luftraumart, Spaltart;
        bool KeinSpalt;
    } faelle[] = {{1, 1, false}, {1, 2, false}, {1, -1, true}, {2, 2, true}, {-1, 2, true}};
    // Each case sets both fields again, so nothing carries over in entry 5. A gap exists only for
    // Luftraumart 1 with Spaltart 1 or 2; the function returns the opposite, true for no gap.
    for (const auto& f : faelle) {
        Abschnitttabelle[5].Luftraumart = f.Luftraumart;
        Abschnitttabelle[5].Spaltart = f.Spaltart;
        EXPECT_EQ(f_KeinLuftspalt(5), f.KeinSpalt) << f.Luftraumart << " " << f.Spaltart;
    }
}

} // namespace
