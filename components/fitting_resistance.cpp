/*
 * Computes resistance coefficients of fittings and junctions and writes them into the fitting rows
 * of sections and ducts. f_ZetaFormstueck picks a constant, a sine law, a table or a formula by
 * kind code and refers the result to one of two areas. f_ZetaKnoten uses it when both mass flows
 * are equal and otherwise turns to the junction formulas. P_FormstueckZetaSetzen finds rows and
 * areas in the global project data and leaves the writing to P_FormstueckZetaAktualisieren. The
 * remaining functions are small tests on kind codes and records.
 */
#include "components/fitting_resistance.h"

#include "common/flag_words.h"
#include "common/interpolation.h"
#include "common/numbers.h"
#include "components/cross_sections.h"
#include "components/section_lengths.h"
#include "model/cross_section_geometry.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace ofenix {

namespace {

// The cosine of a junction's angle as f_CosGrad gives it: a plant has few angles, and the
// balance asks for every junction in every walk. Kept for the angle asked last, compared by its
// bits.
double KosinusGrad(double phi) {
    struct TLetzter {
        bool Gueltig = false;
        double Phi = 0, Kosinus = 0;
    };
    thread_local TLetzter letzter;
    // Gueltig is needed because the stored angle starts at 0: without it a first call with 0
    // degrees would match and return the initial 0 instead of the cosine.
    if (!letzter.Gueltig || std::bit_cast<std::uint64_t>(letzter.Phi) != std::bit_cast<std::uint64_t>(phi))
        letzter = {true, phi, f_CosGrad(phi)};
    return letzter.Kosinus;
}

// Tables over the area ratio E; a table of five points repeats its last one.
double Ta(double E) {
    return f_InterpolationTabelle(E, 0, 10, 0.2, 1, 0.4, 0.33, 0.6, 0.25, 0.8, 0.15, 1, 0);
}
// The table for ratios of 1 and more; the other five cover 0 to 1, so the caller picks the side by
// comparing E with 1.
double Tb(double E) {
    return f_InterpolationTabelle(E, 1, 0, 1.25, 0.156, 1.667, 0.556, 2.5, 2.5, 5, 17.5, 5, 17.5);
}
double Tc(double E) {
    return f_InterpolationTabelle(E, 0, 0.4, 0.2, 0.38, 0.4, 0.33, 0.6, 0.25, 0.8, 0.15, 1, 0);
}
double Td(double E) {
    return f_InterpolationTabelle(E, 0, 5, 0.1, 0.05, 0.25, 0.04, 0.45, 0.05, 1, 0, 1, 0);
}
double Te(double E) {
    return f_InterpolationTabelle(E, 0, 5, 0.1, 0.08, 0.25, 0.07, 0.45, 0.07, 1, 0, 1, 0);
}
double Tf(double E) {
    return f_InterpolationTabelle(E, 0, 5, 0.1, 0.19, 0.25, 0.17, 0.45, 0.14, 1, 0, 1, 0);
}

double Quadrat(double x) {
    return x * x;
}

bool Automatisch(std::int32_t status) {
    return f_FlagsGesetzt(status, 1);
}

// The fitting kind of junction 1's record; -1 when junction 1 has none.
int Knoten1WidArt() {
    // The -1 fails the three tests built on it: -1 / 10 and -1 % 100 / 10 both truncate to 0, and
    // the range 0 to 29 excludes it.
    const int satz = f_KnotenSatz(1);
    return EDaten->KnoE.InRange(satz) ? EDaten->KnoE[satz].Wid.Art.Nr : -1;
}

// Duct kinds: 'z' supply, 'a' exhaust, 'd' the third duct line.
int KanalLinie(char Kind) {
    switch (Kind) {
    case 'z': return 1;
    case 'a': return 2;
    case 'd': return 3;
    default: return 0;
    }
}

} // namespace

double f_ZetaFormstueck(int Art, int Bezug, double A1, double A2, double phi) {
    // A divisor of 0 or less makes the ratio 1. With both areas 0, as for section rows, E and A
    // are 1, so Z1 and Z2 vanish and the conversion at the end changes nothing.
    const double E = f_KleinerGleich(A2, 0) ? 1 : A1 / A2;
    const double A = f_KleinerGleich(A1, 0) ? 1 : A2 / A1;
    const double F = E + 1;
    const double Z1 = 1.12 * Quadrat(1 - A);
    const double Z2 = 0.81 * Quadrat(1 - A);
    const bool grossE = f_GroesserGleich(E, 1);
    int d = 0;
    double zeta = 0;

    switch (Art) {
    case 0: zeta = Undefiniert; break;
    case 1: zeta = 0.5 * f_SinGrad(phi); break;
    case 2: case 22: case 23: zeta = 0.3 * f_SinGrad(phi); break;
    case 3: case 8: zeta = 0.2 * f_SinGrad(phi); break;
    case 6: case 21: zeta = 0.4 * f_SinGrad(phi); break;
    case 7: case 24: zeta = 0.25 * f_SinGrad(phi); break;
    case 11: zeta = f_InterpolationTabelle(phi, 0, 0, 10, 0.1, 30, 0.3, 45, 0.4, 60, 0.7, 90, 1.6); break;
    case 12: zeta = f_InterpolationTabelle(phi, 0, 0, 10, 0.1, 30, 0.2, 45, 0.3, 60, 0.5, 90, 1.2); break;
    case 25: zeta = 0.18 * f_SinGrad(phi); break;
    case 26: case 27: zeta = 0.17 * f_SinGrad(phi); break;
    case 28: zeta = 0.13 * f_SinGrad(phi); break;
    case 29: zeta = 0.12 * f_SinGrad(phi); break;
    case 41: case 42: case 43: case 44: case 45: case 46: case 47: case 48: case 49: {
        const double c = f_CosGrad(phi);
        // Both branches meet at E = 1, since Ta(1) is 0: 90 degrees gives 1.2 either way, or 0.6
        // for kinds 41 to 44. With E = 2 the first branch gives 1.2 + 0.8 * 3 = 3.6.
        if (grossE)
            zeta = 1.2 * (1 - E * c) + 0.8 * (Quadrat(E) - 1) + c * (E - 1);
        else
            zeta = 1.2 * (1 - c) + Ta(E);
        if (Art <= 44) zeta /= 2;
        d = 2;
        break;
    }
    case 50:
        zeta = grossE ? Tb(E) : Tc(E);
        d = 2;
        break;
    case 53:
        // For E = 2, Z2 is 0.81 * 0.25 = 0.2025 on the mean. Bezug 2 makes it 0.2025 * 9 / 4 =
        // 0.456 and Bezug 1 makes it 0.2025 * 2.25 / 4 = 0.114, before rounding.
        zeta = grossE ? Z2 : Td(E);
        d = grossE ? 12 : 2;
        break;
    case 56:
        zeta = grossE ? Z1 : Te(E);
        d = grossE ? 12 : 2;
        break;
    case 59:
        zeta = grossE ? Z1 : Tf(E);
        d = grossE ? 12 : 2;
        break;
    case 60: zeta = 1.2; break;
    case 62: zeta = 0.15; break;
    case 63: zeta = 0.28; break;
    case 64: zeta = 0.51; break;
    case 66: zeta = 0.79; break;
    case 68: case 111: case 112: case 113: case 114: case 115: case 120: zeta = 0.5; break;
    case 69: zeta = 2.6; break;
    case 70: zeta = 0.6; break;
    case 71: zeta = 1.1; break;
    case 72: zeta = 1.6; break;
    case 73: zeta = 2.1; break;
    case 80: zeta = 1; break;
    case 81: case 121: zeta = 1.5; break;
    case 82: zeta = 2; break;
    case 83: zeta = 2.5; break;
    case 122: zeta = 4.5; break;
    case 123: zeta = 20; break;
    case 140: case 141: case 142: case 143: case 144: case 145: case 146: case 147: case 148: case 149: {
        const double bogen = 1.2 * (1 - f_CosGrad(phi));
        // For E of 1 and more the factor Quadrat(F) / 4 is applied here already, so the sum refers
        // to area 2 and d is 2, not 12.
        if (grossE)
            zeta = bogen + (Art <= 146 ? Z1 : Z2) * Quadrat(F) / 4;
        else
            zeta = bogen + (Art <= 143 ? Tf(E) : Art <= 146 ? Te(E) : Td(E));
        d = 2;
        break;
    }
    case 200:
        zeta = f_KleinerGleich(E, 1) ? f_InterpolationTabelle(phi, 0, 0, 30, Td(E), 60, Te(E), 90, Tf(E), 180, Tc(E), 180, Tc(E))
                                     : 0;
        d = 2;
        break;
    case 1001: case 1098001: case 1098002: zeta = 0.7; break;
    default: break;
    }

    // The coefficient refers to area 2; Bezug 1 refers it to area 1, mode 12 to the mean.
    if (d == 2 && Bezug == 1)
        zeta *= Quadrat(A);
    else if (d == 12 && Bezug == 1)
        zeta *= Quadrat(A + 1) / 4;
    else if (d == 12 && Bezug == 2)
        zeta *= Quadrat(F) / 4;

    // Limited after the conversion, whose factor grows without bound when one area is very small.
    if (zeta > 999) zeta = 999;
    if (zeta < -999) zeta = -999;
    return f_Gerundet(2, zeta);
}

// With q = 0 only 0.03 remains; with q = 1, h = 1 and 90 degrees the result is 1.62 - 1 = 0.62.
double f_ZetaVereinigungDurchgang(double phi, double A1, double A2, double m1, double m2) {
    if (f_KleinerGleich(m1, 0) || f_KleinerGleich(A2, 0)) return 0;
    const double h = A1 / A2;
    const double q = m2 / m1;
    return 0.03 * Quadrat(1 - q) - Quadrat(q) * (1.62 * (h * KosinusGrad(phi) - 1) + 1 - 0.38 * (1 - 1 / h)) +
           (1 - q) * q * (2 - 1 / h);
}

double f_ZetaVereinigung(double phi, double A1, double A2, double m1, double m2) {
    if (f_KleinerGleich(m1, 0) || f_KleinerGleich(A2, 0) || f_KleinerGleich(A1, 0)) return 0;
    const double h = A1 / A2;
    const double c = KosinusGrad(phi);
    // Under part 1 the mass flows play no role beyond the guard above. The formula further down
    // turns into the same expression as the case h >= 1 when q is 1.
    if (f_RechneNachTeil1()) {
        if (f_GroesserGleich(h, 1)) return 0.8 * (Quadrat(h) - 1) + 1.2 * (1 - h * c) + c * (h - 1);
        return Ta(h) + 1.2 * (1 - c);
    }
    const double q = m2 / m1;
    return -0.92 * Quadrat(1 - q) - Quadrat(q) * (0.8 * (1 - Quadrat(h)) + 1.2 * (h * c - 1) - c * (h - 1)) +
           (1 - q) * q * (2 - A2 / A1);
}

double f_ZetaKnoten(int Art, double phi, double A1, double A2, double m1, double m2) {
    if (f_Gleich(m1, m2)) return f_ZetaFormstueck(Art, 2, A1, A2, phi);
    if (Art / 10 == 4) return f_ZetaVereinigung(phi, A1, A2, m1, m2);
    const double r = A1 / A2;
    double g = 0;
    if (f_Kleiner(r, 1)) {
        if (Art >= 140 && Art <= 143)
            g = Tf(r);
        else if (Art >= 144 && Art <= 146)
            g = Te(r);
        else if (Art >= 147 && Art <= 149)
            g = Td(r);
    }
    // For the other kinds the junction is reckoned as if both areas were A1, and the change of
    // area is added as g, which stays 0 when A1 is not smaller than A2.
    return f_ZetaVereinigung(phi, A1, A1, m1, m2) + g;
}

double f_ZetaKnotenAbzweig(double phi, double A1, double A2, double m1, double m2) {
    if (f_KleinerGleich(A2, 0) || f_KleinerGleich(A1, 0) || f_KleinerGleich(m2, 0) || f_KleinerGleich(m1, 0))
        return Undefiniert;
    // Both ratios are the inverse of those in f_ZetaVereinigung: a is A2 / A1 and q is m1 / m2.
    // With a = q = 1 and 90 degrees the result is 0.7 * 2 = 1.4.
    const double a = A2 / A1;
    const double q = m1 / m2;
    return (1 - 0.3 * std::pow(a, 0.27) * std::pow(q, 0.11)) * (Quadrat(a * q) + 1 - 2 * a * q * f_CosGrad(phi));
}

double f_ZetaKnotenWrapper(double phi, double A1, double A2, double m1, double m2) {
    return f_ZetaKnotenAbzweig(phi, A1, A2, m1, m2);
}

void P_FormstueckZetaSetzen(char Kind, int n, int k, int kmax) {
    if (Kind == 'S' || Kind == 'V') {
        if (!EDaten->AKGeoE.InRange(n)) return;
        for (TWidE& row : EDaten->AKGeoE[n].Wid)
            P_FormstueckZetaAktualisieren(row, 1, 0, 0);
        return;
    }
    const int linie = KanalLinie(Kind);
    if (linie == 0 || !EDaten->LvbE.InRange(n)) return;
    auto& kanaele = EDaten->LvbE[n].LKanE[linie];
    if (!kanaele.InRange(k)) return;
    double A1 = 0, A2 = 0;
    // A1 is the next duct and A2 this one. The last duct has no successor and keeps 0 for both,
    // which f_ZetaFormstueck takes as equal areas.
    if (k < kmax && kanaele.InRange(k + 1)) {
        A2 = f_QuerschnittFlaeche(kanaele[k].QS, true);
        A1 = f_QuerschnittFlaeche(kanaele[k + 1].QS, true);
    }
    for (TWidE& row : kanaele[k].Wid)
        P_FormstueckZetaAktualisieren(row, 1, A1, A2);
}

void P_FormstueckZetaAktualisieren(TWidE& Row, int Bezug, double A1, double A2) {
    // A value without flag 1 stays as it is, as does a row with a negative count. Otherwise the
    // rounded coefficient is multiplied by the count: two pieces of 0.46 give 0.92, and a count of
    // 0 writes 0.
    if (Row.Anz.Nr < 0 || !Automatisch(Row.Zeta.Status)) return;
    Row.Zeta.Wert = f_ZetaFormstueck(Row.Art.Nr, Bezug, A1, A2, Row.Win.Wert) * Row.Anz.Nr;
}

bool f_FormstueckeVorhanden(const rtl::Array<TWidE, 1, 9>& Rows) {
    for (int i = 1; i <= 8; ++i)
        if (Rows[i].Anz.Nr > 0 && Rows[i].Art.Nr >= 0) return true;
    return false;
}

int f_AbsAnzahlFormstuecke(int Abs) {
    if (!EDaten->AKGeoE.InRange(Abs)) return 0;
    int n = 0;
    for (int i = 1; i <= 4; ++i) {
        const TWidE& w = EDaten->AKGeoE[Abs].Wid[i];
        if (w.Anz.Nr >= 0 && w.Art.Nr >= 0) n += w.Anz.Nr;
    }
    return n;
}

bool f_FormstueckMitWinkel(int Art) {
    return Art < 50 || Art / 10 == 14 || Art > 999999;
}

bool f_IstVereinigungsArt(int Art) {
    // The tens digit decides, so 41 to 49 and 140 to 149 both pass: 145 % 100 / 10 is 4.
    return (Art % 100) / 10 == 4;
}

bool f_Knoten1WidArtTest() {
    return f_IstVereinigungsArt(Knoten1WidArt());
}

bool f_Knoten1WidArtGesetzt() {
    return Knoten1WidArt() / 10 == 5;
}

bool f_Knoten1WidArtGesetztB() {
    return f_Knoten1WidArtGesetzt();
}

bool f_Knoten1WidArtZerlegt() {
    return f_RaumVerbArtZerlegen(Knoten1WidArt()).Passt;
}

TArtZerlegung f_KnotenArtZerlegen5(int Art) {
    // Einer is filled even when Passt is false, so callers must test Passt first: 53 gives true
    // and 3, 63 gives false and 3.
    return {Art / 10 == 5, Art % 10};
}

TArtZerlegung f_RaumVerbArtZerlegen(int Art) {
    return {Art >= 0 && Art <= 29, Art % 10};
}

bool f_ObersterAbsMitLuftspalt() {
    const int satz = f_SManSatz(f_SchornsteinAbsBis());
    if (!f_ZweiQuerschnitte(satz)) return false;
    const int material = EDaten->AKManE[satz].RiSpaMatE.Nr;
    return material == 520 || material == 530;
}

} // namespace ofenix
