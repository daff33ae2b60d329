/*
 * Computes area, perimeter and hydraulic diameter of flue cross-sections, first from bare numbers
 * and then from TQuerschnittE records. For a record, AlterXY.Nr decides whether the dimensions or
 * the area with its side ratio are the given values, and the record functions pass these on to the
 * numeric ones. P_QuerschnittAbgleichen then brings the derived half of the record into line with
 * the given half. Reading the area or perimeter of a record can change its corner radius, which is
 * why those functions take a non-const reference.
 */
#include "model/cross_section_geometry.h"

#include "common/numbers.h"

#include <cmath>
#include <utility>

namespace ofenix {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Pi4 = 0.7853981633974483;
constexpr double EinsMinusPi4 = 0.2146018366025517;
constexpr double Pi8 = 0.39269908169872414;
constexpr double Pi16 = 0.19634954084936207;
constexpr double EckenFlaeche = 0.8584073464102068; // (4 - pi) r^2 for four rounded corners
// Four rounded corners replace 8 r of straight edge by one full circle of 2 pi r; for r = 1 that
// is 8 - 6.283 = 1.717 less.
constexpr double EckenUmfang = 1.7168146928204135;  // (8 - 2 pi) r

bool IstRund(std::int32_t form) {
    return form == 1 || form == 3 || form == 9;
}

// The corner radius can be at most half of either side.
double Eckenradius(double r, double a, double b) {
    // Both cuts are needed to end at half the smaller side: r = 5 with a = 6 and b = 4 becomes 3,
    // then 2.
    if (f_Groesser(r, a / 2)) r = a / 2;
    if (f_Groesser(r, b / 2)) r = b / 2;
    return r;
}

} // namespace

double f_QuerschnittsFlaeche(std::int32_t form, double a, double b, double r, double faktor) {
    if (IstRund(form)) b = a;
    // The formulas below need a as the smaller side, for example as the width of a slot or the
    // opening inside a ring. In kinds 6 and 7 a is the side that carries the rounded end, so
    // swapping would change the shape.
    if (form != 6 && form != 7 && f_Kleiner(b, a)) std::swap(a, b);
    double A = 0;
    switch (form) {
    case 1:
    case 9:
        A = Pi4 * a * a;
        break;
    case 2:
        // The rectangle less the corners outside the two round ends: a = 2 and b = 5 give 10 -
        // 0.858 = 9.142.
        A = a * b - EinsMinusPi4 * a * a;
        break;
    case 3:
        A = a * a;
        break;
    case 4:
        A = a * b;
        break;
    case 5:
        A = Pi4 * a * b;
        break;
    case 6:
        // A half circle over side a plus the rectangle left below it: a = 2 and b = 5 give 1.571 +
        // 4 * 2 = 9.571.
        A = Pi8 * a * a + (b - a / 2) * a;
        break;
    case 7:
        // Like kind 6, but the end is a half ellipse only a / 4 high, hence pi / 16.
        A = Pi16 * a * a + (b - a / 4) * a;
        break;
    case 111:
        A = Pi4 * (b * b - a * a);
        break;
    case 113:
        A = b * b - Pi4 * a * a;
        break;
    case 133:
        A = b * b - a * a;
        break;
    default:
        break;
    }
    if ((form == 3 || form == 4) && f_Groesser(r, 0)) {
        r = Eckenradius(r, a, b);
        A -= r * r * EckenFlaeche;
    }
    A *= faktor;
    // Kind 6 goes negative when b is much shorter than the rounded end: a = 4 and b = 0 give 6.28
    // - 8.
    if (f_Kleiner(A, 0)) A = 0;
    return A;
}

double f_QuerschnittsUmfang(std::int32_t form, double a, double b, double r) {
    if (IstRund(form)) b = a;
    if (f_Kleiner(b, a)) std::swap(a, b);
    double U = 0;
    switch (form) {
    case 1:
    case 9:
        U = Pi * a;
        break;
    case 2:
        U = Pi * a + 2 * (b - a);
        break;
    case 3:
        U = 4 * a;
        break;
    case 4:
        U = 2 * (a + b);
        break;
    case 5:
        U = f_EllipsenUmfang(a, b);
        break;
    case 111:
        // In the ring kinds the gas touches both walls, so the outer and inner perimeters are
        // added.
        U = Pi * (a + b);
        break;
    case 113:
        U = Pi * a + 4 * b;
        break;
    case 133:
        U = 4 * (a + b);
        break;
    default:
        break; // kinds 6 and 7 have no perimeter of their own
    }
    if ((form == 3 || form == 4) && f_Groesser(r, 0)) {
        r = Eckenradius(r, a, b);
        U -= r * EckenUmfang;
    }
    if (f_KleinerGleich(U, 0)) U = 0;
    return U;
}

double f_SeiteAusFlaeche(std::int32_t form, int seite, double flaeche, double verhaeltnis, double anzahl) {
    // After this the ratio is positive, so the divisions by it below cannot hit 0.
    if (f_Undefiniert(verhaeltnis) || f_KleinerGleich(verhaeltnis, 0)) verhaeltnis = 1;
    if (f_Gleich(flaeche, 0)) return 0;
    double v;
    if (seite == 1)
        v = f_Kleiner(verhaeltnis, 1) ? verhaeltnis : 1 / verhaeltnis;
    else if (seite == 2)
        v = f_Groesser(verhaeltnis, 1) ? verhaeltnis : 1 / verhaeltnis;
    else
        v = 1 / verhaeltnis;
    // Area 0.5 with ratio 2 gives a rectangle d = 0.25 and side 0.5 for seite 1, and d = 1 and
    // side 1 for seite 2; their product is 0.5 again.
    const double d = flaeche / anzahl * v;
    // A negative area has no side; an undefined one stays undefined through the root.
    if (d < 0) return 0;
    double s;
    switch (form) {
    case 1:
    case 2:
    case 9:
        s = std::sqrt(4 * d / Pi);
        break;
    case 3:
    case 4:
        s = std::sqrt(d);
        break;
    default:
        s = 0;
        break;
    }
    if (f_KleinerGleich(s, 0)) return 0;
    return s;
}

double f_SeitenVerhaeltnis(double a, double b) {
    if (f_Undefiniert(a) || f_Undefiniert(b) || f_Gleich(a, 0) || f_Gleich(b, 0)) return 1;
    const double v = a / b;
    // The small tolerance keeps nearly equal sides from being inverted by rounding noise. Sides 2
    // and 4 give 0.5, which turns into 4 / 2 = 2.
    return v >= 1 - 1e-9 ? v : b / a;
}

double f_HydraulischerDurchmesser(double flaeche, double umfang) {
    // Kinds 6 and 7 arrive here with perimeter 0 and get 0 instead of a division by zero.
    if (f_KleinerGleich(umfang, 0)) return 0;
    return 4 * flaeche / umfang;
}

double f_FormBeiwert(std::int32_t form) {
    return form == 1 || form == 2 || form == 9 ? 1.0 : 1.1;
}

int f_AnzahlMasse(std::int32_t form) {
    switch (form) {
    case 2:
    case 4:
    case 111:
    case 113:
    case 131:
    case 133:
        return 2;
    default:
        return 1;
    }
}

double f_ErsteSeite(const TQuerschnittE& q) {
    return f_SeiteAusFlaeche(q.QForm.Nr, 1, q.QA.Wert, q.QSV.Wert, 1);
}

double f_ZweiteSeite(const TQuerschnittE& q) {
    return f_SeiteAusFlaeche(q.QForm.Nr, 2, q.QA.Wert, q.QSV.Wert, 1);
}

double f_QuerschnittFlaeche(TQuerschnittE& q, bool mitAnzahl) {
    P_QuerschnittNormieren(q);
    double A = 0;
    switch (q.AlterXY.Nr) {
    case 1:
        A = f_QuerschnittsFlaeche(q.QForm.Nr, q.QX.Wert, q.QY.Wert, q.EckenRadius.Wert, 1);
        break;
    case 2:
        A = q.QA.Wert;
        break;
    default:
        break;
    }
    if (mitAnzahl) A *= q.QZ.Nr;
    return A;
}

double f_QuerschnittUmfang(TQuerschnittE& q, bool mitAnzahl) {
    P_QuerschnittNormieren(q);
    double U = 0;
    switch (q.AlterXY.Nr) {
    case 1:
        U = f_QuerschnittsUmfang(q.QForm.Nr, q.QX.Wert, q.QY.Wert, q.EckenRadius.Wert);
        break;
    case 2:
        // QX and QY may be out of date when the area is the given value, so the sides are worked
        // out afresh from QA and QSV.
        U = f_QuerschnittsUmfang(q.QForm.Nr, f_ErsteSeite(q), f_ZweiteSeite(q), q.EckenRadius.Wert);
        break;
    default:
        break;
    }
    if (mitAnzahl) U *= q.QZ.Nr;
    return U;
}

double f_QuerschnittDh(TQuerschnittE q) {
    const double A = f_QuerschnittFlaeche(q, false);
    return f_HydraulischerDurchmesser(A, f_QuerschnittUmfang(q, false));
}

void P_QuerschnittNormieren(TQuerschnittE& q) {
    const std::int32_t form = q.QForm.Nr;
    // Shapes other than square and rectangle lose their radius. A radius set by the program
    // follows QX, with its double rounded to 2 decimals: QX = 0.18 gives 0.072, then 0.07 and a
    // radius of 0.035.
    if (form != 3 && form != 4)
        q.EckenRadius.Wert = 0;
    else if ((q.EckenRadius.Status & 3) == 3) // set by the program: a fifth of the side
        q.EckenRadius.Wert = f_Gerundet(2, 2 * q.QX.Wert / 5) / 2;
}

// Needs AlterXY.Nr 1; with 2 the area function would only hand back the stored QA. The area is
// that of one flue.
void P_QuerschnittAusMassen(TQuerschnittE& q) {
    q.QA.Wert = f_Gerundet(5, f_QuerschnittFlaeche(q, false));
    q.QSV.Wert = f_Gerundet(3, f_SeitenVerhaeltnis(q.QX.Wert, q.QY.Wert));
}

void P_QuerschnittAusFlaeche(TQuerschnittE& q) {
    // Both sides are computed from QForm, QA and QSV alone, so writing QX first does not affect
    // QY.
    q.QX.Wert = f_Gerundet(5, f_ErsteSeite(q));
    q.QY.Wert = f_Gerundet(5, f_ZweiteSeite(q));
}

void P_QuerschnittAbgleichen(TQuerschnittE& q) {
    switch (q.AlterXY.Nr) {
    case 1:
        P_QuerschnittAusMassen(q);
        break;
    case 2:
        P_QuerschnittAusFlaeche(q);
        break;
    default:
        break;
    }
}

} // namespace ofenix
