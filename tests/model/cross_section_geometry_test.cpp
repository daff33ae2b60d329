/*
 * Compares cross-section areas, perimeters, hydraulic diameters and side lengths with closed
 * formulas. The first tests pass bare numbers to the geometry functions; the later ones fill a
 * TQuerschnittE and go through the record functions, which choose their inputs by the mode in
 * AlterXY.Nr. In mode 1 the sides lead and the area follows, in mode 2 the area and side ratio
 * lead and the sides follow. Each test builds its own values, so the order of the tests does not
 * matter.
 */
#include "model/cross_section_geometry.h"

#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ofenix;

namespace {

constexpr double Pi = 3.141592653589793;

// Area and perimeter of every shape (worked out by hand from the shape's geometry). Shapes
// with two dimensions take them in either order; round and square shapes read a alone.
TEST(Querschnitte, FlaecheUndUmfangJederForm) {
    // The expected perimeter of form 5 comes from the library's own ellipse function, so the table
    // shows only that form 5 uses it with full axes. The check after the loop ties the number
    // itself to an independent value.
    const double ellipse = f_EllipsenUmfang(0.2, 0.3);
    // The slot is the 0.2 by 0.3 rectangle less what a 0.2 circle leaves free in its square; its
    // edge is that circle plus two straight pieces of 0.1. Hollow shapes count the inner and outer
    // edge: the annulus has Pi * (0.3 + 0.2), the square in a square 4 * 0.3 + 4 * 0.2 = 2.0.
    // Forms 8 and 0 have no geometry and give 0.
    const struct {
        int form;
        double a, b;
        double flaeche;
        double umfang;
    } faelle[] = {
        {1, 0.2, 0.3, Pi / 4 * 0.04, Pi * 0.2},
        {1, 0.3, 0.2, Pi / 4 * 0.09, Pi * 0.3},
        {9, 0.2, 0, Pi / 4 * 0.04, Pi * 0.2},
        {3, 0.2, 0.3, 0.04, 0.8},
        {3, 0.3, 0.2, 0.09, 1.2},
        {2, 0.2, 0.3, 0.06 - (1 - Pi / 4) * 0.04, Pi * 0.2 + 0.2}, // slot 0.2 wide, 0.3 long
        {2, 0.3, 0.2, 0.06 - (1 - Pi / 4) * 0.04, Pi * 0.2 + 0.2},
        {4, 0.2, 0.3, 0.06, 1.0},
        {4, 0.3, 0.2, 0.06, 1.0},
        {5, 0.2, 0.3, Pi / 4 * 0.06, ellipse}, // axes 0.2 and 0.3
        {5, 0.3, 0.2, Pi / 4 * 0.06, ellipse},
        {111, 0.3, 0.2, Pi / 4 * (0.09 - 0.04), Pi * 0.5},     // annulus
        {113, 0.3, 0.2, 0.09 - Pi / 4 * 0.04, Pi * 0.2 + 1.2}, // square 0.3, round hole 0.2
        {133, 0.2, 0.3, 0.05, 2.0},                            // square 0.3, square hole 0.2
        {8, 0.2, 0.3, 0, 0},
        {0, 0.2, 0.3, 0, 0},
    };
    for (const auto& f : faelle) {
        // Radius 0 and factor 1 leave the plain shape; both have a test of their own below.
        EXPECT_NEAR(f_QuerschnittsFlaeche(f.form, f.a, f.b, 0, 1), f.flaeche, 1e-12) << f.form << " " << f.a;
        EXPECT_NEAR(f_QuerschnittsUmfang(f.form, f.a, f.b, 0), f.umfang, 1e-12) << f.form << " " << f.a;
    }
    // The ellipse perimeter of semi-axes 0.15 and 0.1 is 0.79327 m.
    EXPECT_NEAR(ellipse, 0.79327, 2e-4);
}

TEST(Querschnitte, FormenSechsUndSiebenNehmenDieReihenfolge) {
    // Here a is the width and b the whole height. Form 6 puts a half circle of diameter a on a
    // rectangle, so 0.2 by 0.3 leaves a height of 0.3 - 0.1 = 0.2, while 0.3 by 0.2 leaves 0.2 -
    // 0.15 = 0.05. Form 7 has a curved part half as large, which takes 0.05 of the height and
    // leaves 0.25.
    EXPECT_NEAR(f_QuerschnittsFlaeche(6, 0.2, 0.3, 0, 1), Pi / 8 * 0.04 + 0.2 * 0.2, 1e-12);
    EXPECT_NEAR(f_QuerschnittsFlaeche(6, 0.3, 0.2, 0, 1), Pi / 8 * 0.09 + 0.05 * 0.3, 1e-12);
    EXPECT_NEAR(f_QuerschnittsFlaeche(7, 0.2, 0.3, 0, 1), Pi / 16 * 0.04 + 0.25 * 0.2, 1e-12);
    // No perimeter, so no hydraulic diameter, though the area is positive.
    EXPECT_EQ(f_QuerschnittsUmfang(6, 0.2, 0.3, 0), 0);
    EXPECT_EQ(f_QuerschnittsUmfang(7, 0.2, 0.3, 0), 0);
    // A perimeter of 0 must give 0 instead of a division by zero.
    EXPECT_EQ(f_HydraulischerDurchmesser(f_QuerschnittsFlaeche(6, 0.2, 0.3, 0, 1), 0), 0);
}

TEST(Querschnitte, FaktorEckenradiusUndGrenzen) {
    EXPECT_NEAR(f_QuerschnittsFlaeche(4, 0.3, 0.2, 0, 2), 0.12, 1e-12);
    // Four rounded corners take r * r * (4 - Pi) from the area, here 0.0025 * 0.8584, and r * (8 -
    // 2 * Pi) from the perimeter, here 0.05 * 1.7168.
    EXPECT_NEAR(f_QuerschnittsFlaeche(4, 0.2, 0.3, 0.05, 1), 0.06 - 0.0025 * 0.8584073464102068, 1e-12);
    EXPECT_NEAR(f_QuerschnittsUmfang(4, 0.2, 0.3, 0.05), 1.0 - 0.05 * 1.7168146928204135, 1e-12);
    // The radius is limited to half the side: a square of 0.2 with r 0.5 is a circle of 0.2.
    EXPECT_NEAR(f_QuerschnittsFlaeche(3, 0.2, 0, 0.5, 1), Pi / 4 * 0.04, 1e-12);
    EXPECT_NEAR(f_QuerschnittsUmfang(3, 0.2, 0, 0.5), Pi * 0.2, 1e-12);
    // Round shapes ignore a radius.
    EXPECT_NEAR(f_QuerschnittsFlaeche(1, 0.2, 0, 0.05, 1), Pi / 4 * 0.04, 1e-12);
    // Never a negative area.
    EXPECT_EQ(f_QuerschnittsFlaeche(4, 0.2, 0.3, 0, -1), 0);
    EXPECT_EQ(f_QuerschnittsFlaeche(4, -0.2, 0.3, 0, 1), 0);
    // An undefined side makes the area undefined, not 0, so callers can tell a missing entry from
    // an empty area.
    EXPECT_TRUE(f_Undefiniert(f_QuerschnittsFlaeche(4, Undefiniert, 0.3, 0, 1)));
}

TEST(Querschnitte, SeitenAusFlaeche) {
    // Index 1 asks for the shorter side and index 2 for the longer, whichever way round the ratio
    // is given: sqrt(0.06 / 1.5) = 0.2 and 0.2 * 1.5 = 0.3, the same with 2/3.
    EXPECT_NEAR(f_SeiteAusFlaeche(4, 1, 0.06, 1.5, 1), 0.2, 1e-12);
    EXPECT_NEAR(f_SeiteAusFlaeche(4, 2, 0.06, 1.5, 1), 0.3, 1e-12);
    EXPECT_NEAR(f_SeiteAusFlaeche(4, 1, 0.06, 2.0 / 3, 1), 0.2, 1e-12);
    EXPECT_NEAR(f_SeiteAusFlaeche(4, 2, 0.06, 2.0 / 3, 1), 0.3, 1e-12);
    // An undefined or zero ratio counts as 1, which gives a square.
    EXPECT_NEAR(f_SeiteAusFlaeche(4, 1, 0.06, Undefiniert, 1), std::sqrt(0.06), 1e-12);
    EXPECT_NEAR(f_SeiteAusFlaeche(4, 2, 0.06, 0, 1), std::sqrt(0.06), 1e-12);
    EXPECT_NEAR(f_SeiteAusFlaeche(1, 1, Pi / 4 * 0.04, 1, 1), 0.2, 1e-12);
    EXPECT_NEAR(f_SeiteAusFlaeche(1, 1, Pi / 4 * 0.08, 1, 2), 0.2, 1e-12); // two flues
    EXPECT_EQ(f_SeiteAusFlaeche(5, 1, 0.06, 1, 1), 0);
    // The exact 0 shows that a tiny area is treated as none; its root would be 1e-6.
    EXPECT_EQ(f_SeiteAusFlaeche(4, 1, 1e-12, 1, 1), 0);
    EXPECT_EQ(f_SeiteAusFlaeche(4, 1, -0.06, 1, 1), 0);
}

TEST(Querschnitte, SeitenverhaeltnisUndBeiwerte) {
    EXPECT_NEAR(f_SeitenVerhaeltnis(0.2, 0.3), 1.5, 1e-12);
    EXPECT_NEAR(f_SeitenVerhaeltnis(0.3, 0.2), 1.5, 1e-12);
    // A missing or zero side cannot give a ratio, so the neutral 1 is returned.
    EXPECT_EQ(f_SeitenVerhaeltnis(0, 0.3), 1);
    EXPECT_EQ(f_SeitenVerhaeltnis(0.3, Undefiniert), 1);
    EXPECT_EQ(f_FormBeiwert(2), 1.0);
    EXPECT_EQ(f_FormBeiwert(4), 1.1);
    EXPECT_EQ(f_AnzahlMasse(131), 2);
    EXPECT_EQ(f_AnzahlMasse(3), 1);
    EXPECT_NEAR(f_HydraulischerDurchmesser(0.06, 1.0), 0.24, 1e-12);
    EXPECT_EQ(f_HydraulischerDurchmesser(0.06, -1), 0);
}

// Builds a record of any form, not just a rectangle. QZ.Nr is 2, so the area and perimeter
// functions return twice the single value when their last argument is true.
TQuerschnittE Rechteck(int modus, int form, double x, double y) {
    TQuerschnittE q;
    q.AlterXY.Nr = modus;
    q.QForm.Nr = form;
    q.QX.Wert = x;
    q.QY.Wert = y;
    q.QZ.Nr = 2;
    return q;
}

TEST(Querschnitte, SatzAusMassenUndAusFlaeche) {
    TQuerschnittE q = Rechteck(1, 4, 0.3, 0.2);
    q.EckenRadius.Wert = 0.01; // entered, not set by the program: kept
    q.QA.Status = 7;
    EXPECT_NEAR(f_QuerschnittFlaeche(q, false), 0.06 - 0.0001 * 0.8584073464102068, 1e-12);
    EXPECT_NEAR(f_QuerschnittFlaeche(q, true), 2 * (0.06 - 0.0001 * 0.8584073464102068), 1e-12);
    P_QuerschnittAbgleichen(q);
    // The stored area is rounded to 5 decimals, from 0.059914 to 0.05991, while
    // f_QuerschnittFlaeche above returns it unrounded.
    EXPECT_DOUBLE_EQ(q.QA.Wert, 0.05991);
    EXPECT_DOUBLE_EQ(q.QSV.Wert, 1.5);
    EXPECT_EQ(q.QA.Status, 7); // only numbers change

    TQuerschnittE f = Rechteck(2, 4, 0, 0);
    f.QA.Wert = 0.06;
    f.QSV.Wert = 1.5;
    // QX and QY are still 0 here: in mode 2 the function works the sides out itself, without
    // P_QuerschnittAbgleichen having run.
    EXPECT_NEAR(f_QuerschnittUmfang(f, false), 1.0, 1e-12);
    EXPECT_NEAR(f_QuerschnittUmfang(f, true), 2.0, 1e-12);
    EXPECT_NEAR(f_QuerschnittFlaeche(f, true), 0.12, 1e-12);
    P_QuerschnittAbgleichen(f);
    // The shorter side goes to QX and the longer to QY.
    EXPECT_DOUBLE_EQ(f.QX.Wert, 0.2);
    EXPECT_DOUBLE_EQ(f.QY.Wert, 0.3);

    // Mode 0 yields no area although both sides are filled in.
    TQuerschnittE leer = Rechteck(0, 4, 0.3, 0.2);
    EXPECT_EQ(f_QuerschnittFlaeche(leer, true), 0);
    P_QuerschnittAbgleichen(leer);
    EXPECT_EQ(leer.QA.Wert, 0);
}

TEST(Querschnitte, EckenradiusNormieren) {
    TQuerschnittE rund = Rechteck(1, 1, 0.2, 0);
    rund.EckenRadius.Wert = 0.03;
    P_QuerschnittNormieren(rund);
    EXPECT_EQ(rund.EckenRadius.Wert, 0);

    TQuerschnittE quadrat = Rechteck(1, 3, 0.25, 0);
    quadrat.EckenRadius.Status = 3; // set by the program
    quadrat.EckenRadius.Wert = 0.2;
    P_QuerschnittNormieren(quadrat);
    // The 0.2 is replaced by 0.05. Half the side would be 0.125, so this is more than the limit
    // that the area functions put on a radius.
    EXPECT_DOUBLE_EQ(quadrat.EckenRadius.Wert, 0.05);

    quadrat.EckenRadius.Status = 1;
    quadrat.EckenRadius.Wert = 0.02;
    P_QuerschnittNormieren(quadrat);
    EXPECT_EQ(quadrat.EckenRadius.Wert, 0.02);
}

TEST(Querschnitte, DhAufEinerKopie) {
    TQuerschnittE q = Rechteck(1, 3, 0.25, 0);
    q.EckenRadius.Status = 3;
    q.EckenRadius.Wert = 0.2;
    // The radius that normalising gives this square, used here because f_QuerschnittDh normalises
    // before it calculates. With 4 * A / U the result is about 0.264.
    const double r = 0.05;
    const double A = 0.0625 - r * r * 0.8584073464102068;
    const double U = 1.0 - r * 1.7168146928204135;
    EXPECT_NEAR(f_QuerschnittDh(q), 4 * A / U, 1e-12);
    EXPECT_EQ(q.EckenRadius.Wert, 0.2); // the caller's record is untouched

    TQuerschnittE halb = Rechteck(1, 6, 0.2, 0.3);
    // Form 6 has an area but no perimeter, so the diameter is 0 for a whole record too.
    EXPECT_EQ(f_QuerschnittDh(halb), 0);
}

} // namespace
