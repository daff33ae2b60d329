/*
 * Gives the properties of flue gas and air from fuel code, CO2 content, temperature and humidity:
 * gas constants, water content, dew point, density, friction, and conversions between mass and
 * volume flow. Fuel tables feed small formula functions, on which the combined routines for moist
 * gas build. Standard options, calculation part and generators come from global data, so results
 * can change with them. Codes 101 and 102 count as air and take paths of their own in the moisture
 * formulas. f_SaeuretaupunktErhoehung also sets a global flag, and two friction functions keep
 * their last result per thread.
 */
#include "components/flue_gas_properties.h"

#include "common/numbers.h"
#include "components/calculation_variants.h"
#include "components/generator_access.h"
#include "components/load_stages.h"
#include "components/operating_modes.h"
#include "components/standard_options.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ofenix {

namespace {

constexpr double U = Undefiniert;

// Composition constants of a fuel.
struct TZusammensetzung {
    // CO2max is a fraction, 0.154 for 15.4 %. fw enters the water-vapour share, fm1 and fm2 the
    // mass flow; U marks a value the table does not give.
    double Hu, CO2max, fw, fm1, fm2;
};

TZusammensetzung Zusammensetzung(int Bst) {
    switch (Bst) {
    case 10:
    case 11: return {11.86, 0.154, 1.11, 0.0494, 0.046};
    case 12: return {9.43, 0.1617, 1.42, 0.0614, 0.052};
    case 13: return {9.61, 0.1615, 1.37, 0.0611, 0.052};
    case 14: return {9.74, 0.1609, 1.34, 0.0607, 0.052};
    case 15: return {U, 0.156, 1.16, 0.0499, 0.046};
    case 19: return {12.09, 0.12, 1, 0, 0};
    case 20: return {10.03, 0.12, 0.57, 0.0375, 0.053};
    case 21: return {9.03, 0.118, 0.56, 0.0372, 0.054};
    case 25: return {U, 0.118, 1, 0.0372, 0.054};
    case 30: return {4.31, 0.118, 0.41, 0.0351, 0.065};
    case 31: return {4.21, 0.121, 0.53, 0.0383, 0.057};
    case 40: return {26.67, 0.138, 0.77, 0.042, 0.049};
    case 50: return {8.06, 0.206, 12.37, 0.0706, 0.033};
    case 60: return {9.24, 0.191, 3.7, 0.0623, 0.036};
    case 70: return {5.42, 0.195, 1.49, 0.0661, 0.055};
    case 80: return {3.7, 0.205, 0.9, 0.0689, 0.076};
    case 81: return {3.12, 0.205, 0.72, 0.0708, 0.09};
    case 85:
    case 86: return {5.27, 0.203, 1.27, 0.0666, 0.06};
    case 101: return {0, 0, U, U, U};
    case 102: return {10.03, 0.03, 0.57, U, U};
    default: return {U, 0.12, 1, 0, 0};
    }
}

// Gas-constant coefficients: the first value under the first standard option, the second
// otherwise.
struct TGasBeiwerte {
    double fR1Option1, fR1, fR2Option1, fR2;
};

TGasBeiwerte GasBeiwerte(int Bst) {
    switch (Bst) {
    case 10:
    case 11: return {-0.01, -0.02, -0.18, -0.18};
    case 12: return {-0.12, -0.12, -0.25, -0.24};
    case 13: return {-0.10, -0.10, -0.23, -0.23};
    case 14: return {-0.09, -0.09, -0.22, -0.22};
    case 15: return {-0.04, -0.04, -0.19, -0.19};
    case 20: return {0.33, 0.32, 0.02, 0.02};
    case 21: return {0.34, 0.33, 0.02, 0.03};
    case 25: return {0.34, 0.34, 0.02, 0.02};
    case 30: return {0.55, 0.55, 0.13, 0.13};
    case 31: return {0.36, 0.36, 0.04, 0.04};
    case 40: return {0.14, 0.13, -0.10, -0.09};
    case 50: return {-0.34, -0.36, -0.34, -0.38};
    case 60: return {-0.28, -0.28, -0.28, -0.33};
    case 70: return {-0.13, -0.14, -0.13, -0.26};
    case 80: return {0.01, 0.01, 0.01, -0.18};
    case 81: return {0.10, 0.10, 0.13, 0.13};
    case 85:
    case 86: return {-0.10, -0.10, -0.10, -0.24};
    case 101: return {U, U, U, U};
    case 102: return {0.33, 0.33, 0.02, 0.02};
    default: return {0, 0, 0, 0};
    }
}

bool IstLuft(int Bst) {
    return Bst == 101 || Bst == 102;
}

// 288/462: gas constant of air over that of water vapour.
constexpr double LuftZuDampf = 0.6233766233766;

// Returns the vapour mass per mass of dry air and hands back the vapour pressure in p_D. phi is a
// fraction: at 273 K and 0.6 the pressure is 611 * 0.6 = 366.6 Pa. p_D must stay below the air
// pressure, since the divisor is the pressure left for the dry air.
double Feuchte(double T, double phi, double& p_D) {
    p_D = f_SaettigungsDampfdruck(T) * phi;
    return LuftZuDampf * p_D / (f_LuftdruckHoehe288(T) - p_D);
}

} // namespace

double f_Heizwert(int Bst) {
    return Zusammensetzung(Bst).Hu;
}

double f_CO2Max(int Bst) {
    return Zusammensetzung(Bst).CO2max;
}

double f_GaskonstantenBeiwert(int Bst) {
    const TGasBeiwerte b = GasBeiwerte(Bst);
    return f_NormOption1Gewaehlt() ? b.fR1Option1 : b.fR1;
}

double f_GaskonstantenBeiwertKondens(int Bst) {
    const TGasBeiwerte b = GasBeiwerte(Bst);
    return f_NormOption1Gewaehlt() ? b.fR2Option1 : b.fR2;
}

double f_WasserdampfBeiwert(int Bst) {
    return Zusammensetzung(Bst).fw;
}

namespace {

// The formulas of the gas constant and the water-vapour share with the fuel's coefficients.
double Gaskonstante(double fR, double CO2) {
    // CO2 is a fraction: fR 0.32 and CO2 0.1 give 288 * 1.032 = 297.2. With fR 0 the value is that
    // of air.
    return 288 * (1 + fR * CO2);
}

double DampfAnteil(double fw, double CO2) {
    // For fw above 0 the formula tends to 0.011 as CO2 goes to 0, so the test avoids the division
    // without a jump. For fw 0.57 and CO2 0.1 the share is 1 / 6.7 + 0.011 = 0.160.
    if (f_KleinerGleich(CO2, 0)) return 0.011;
    const double a = 1 / (fw / CO2 + 1) + 0.011;
    return f_Groesser(a, 1) ? 1.0 : a;
}

} // namespace

double f_AbgasGaskonstante(int Bst, double CO2) {
    return Gaskonstante(f_GaskonstantenBeiwert(Bst), CO2);
}

double f_AbgasGaskonstanteKondens(int Bst, double CO2) {
    return Gaskonstante(f_GaskonstantenBeiwertKondens(Bst), CO2);
}

double f_WasserdampfAnteil(int Bst, double CO2) {
    // Air has no combustion water; the caller gets the undefined value instead of an end
    // of the program.
    if (IstLuft(Bst)) return Undefiniert;
    return DampfAnteil(f_WasserdampfBeiwert(Bst), CO2);
}

double f_SaettigungsDampfdruck(double T) {
    double t = T - 273;
    // Below 273 K the pressure stays at 611 Pa, the value at t = 0. The two fits below meet at t =
    // 100 with about 101300 Pa each.
    if (f_Kleiner(t, 0)) t = 0;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    if (f_Kleiner(t, 100)) return 611 * std::exp(0.07257 * t - 2.937e-4 * t2 + 9.81e-7 * t3 - 1.901e-9 * t4);
    return 611 * std::exp(0.07142753 * t - 2.600931e-4 * t2 + 6.432223e-7 * t3 - 7.410232e-10 * t4);
}

double f_Wassergehalt(int Bst, double CO2, double T, double phi) {
    if (!IstLuft(Bst)) return f_AbgasGaskonstante(Bst, CO2) / 462 * f_WasserdampfAnteil(Bst, CO2);
    double p_D;
    return Feuchte(T, phi, p_D);
}

double f_WerzWassergehalt(int Werz, int Stufe) {
    const TWerzE& w = werz::E(Werz);
    return f_Wassergehalt(w.Brennstoff.Nr, w.Co2W[Stufe].Wert, w.TW[Stufe].Wert, w.RelFeu[Stufe].Wert);
}

double f_TrockenGaskonstante(int Bst, double CO2) {
    if (IstLuft(Bst)) return 288;
    const double R = f_AbgasGaskonstante(Bst, CO2);
    const double w = R / 462 * f_WasserdampfAnteil(Bst, CO2);
    // Solves the mixing rule R = (R_tr + 462 w) / (1 + w) for the dry part; w is the vapour mass
    // per dry mass.
    return R * (1 + w) - 462 * w;
}

double f_FeuchtGaskonstante(int Bst, bool Kondens, double CO2, double phi, double Rest) {
    if (IstLuft(Bst)) {
        double p_D;
        const double X = Feuchte(293, phi, p_D);
        return (288 + 462 * X) / (1 + X);
    }
    const double R = Kondens ? f_AbgasGaskonstanteKondens(Bst, CO2) : f_AbgasGaskonstante(Bst, CO2);
    const double w = R / 462 * f_WasserdampfAnteil(Bst, CO2);
    const double R_tr = R * (1 + w) - 462 * w;
    // Rest is the fraction of the vapour still in the gas: 1 gives back R, 0 gives the dry
    // constant.
    return (462 * w * Rest + R_tr) / (w * Rest + 1);
}

void P_AbgasKoeffizienten(int Bst, TAbgasKoeffizienten& Koeff) {
    switch (Bst) {
    case 10:
    case 11: Koeff = {13.0, 0.014, -1.1e-5, 0.0093}; break;
    case 12: Koeff = {10.7, 0.014, -1.2e-5, 0.0082}; break;
    case 13: Koeff = {11.0, 0.014, -1.1e-5, 0.0083}; break;
    case 14: Koeff = {11.2, 0.014, -1.1e-5, 0.0084}; break;
    case 15: Koeff = {12.5, 0.014, -1.1e-5, 0.0091}; break;
    case 20:
    case 102: Koeff = {23.1, 0.015, -7e-6, 0.0142}; break;
    case 21: Koeff = {23.5, 0.015, -7e-6, 0.0144}; break;
    case 30: Koeff = {31.1, 0.017, -5e-6, 0.0185}; break;
    case 31: Koeff = {24.4, 0.015, -7e-6, 0.015}; break;
    case 40: Koeff = {17.6, 0.015, -9e-6, 0.0115}; break;
    case 50: Koeff = {3.3, 0.014, -1.4e-5, 0.0046}; break;
    case 60: Koeff = {5.6, 0.013, -1.4e-5, 0.0057}; break;
    case 70: Koeff = {10.3, 0.014, -1.2e-5, 0.0083}; break;
    case 80: Koeff = {15.4, 0.016, -1.1e-5, 0.0111}; break;
    case 81: Koeff = {18.5, 0.016, -1.0e-5, 0.0128}; break;
    case 85:
    case 86: Koeff = {11.6, 0.015, -1.2e-5, 0.0091}; break;
    case 101: Koeff = {0, 0, 0, 0}; break;
    default: break; // 19, 25 and unlisted fuels keep the caller's record
    }
}

double f_AbgasWaermekapazitaetBst(int Bst, double T, double CO2) {
    TAbgasKoeffizienten K;
    P_AbgasKoeffizienten(Bst, K);
    return f_AbgasWaermekapazitaet(K, T, CO2);
}

double f_BrennstoffStandardWert(int Bst, int Teil) {
    TSaeuretaupunktBeiwerte b;
    P_BrennstoffStandardWerte(Bst, b);
    switch (Teil) {
    case 1: return b.A;
    case 2: return b.B;
    default: return 0;
    }
}

void P_BrennstoffStandardWerte(int Bst, TSaeuretaupunktBeiwerte& Beiwerte) {
    switch (Bst) {
    case 12: Beiwerte = {94, 7}; break;
    case 13: Beiwerte = {89, 7}; break;
    case 14: Beiwerte = {85, 7}; break;
    case 50: Beiwerte = {99, 7}; break;
    case 60: Beiwerte = {93, 7}; break;
    case 70: Beiwerte = {80, 7}; break;
    case 80:
    case 81:
    case 85:
    case 86: Beiwerte = {15, 0}; break;
    default: Beiwerte = {0, 0}; break;
    }
}

double f_SaeuretaupunktErhoehung(TSaeuretaupunktBeiwerte Beiwerte) {
    // The factor is ln 2: code 50 gives 99 + 7 * 0.693 = 103.9.
    const double e = f_Gleich(Beiwerte.B, 0) ? Beiwerte.A : Beiwerte.A + Beiwerte.B * 0.6931471805599453;
    // A raise above 0 sets the global flag, and a later call without a raise does not clear it.
    if (f_Groesser(e, 0)) BDaten->SaeuretaupunktErhoeht = 1;
    return e;
}

double f_Taupunkt(TSaeuretaupunktBeiwerte Beiwerte, double x1, double x2) {
    double p_w = x1 * x2;
    if (f_Groesser(p_w, 100000)) p_w = 100000;
    // Below 612.9 the dew point is held at 273 K, which also keeps 0 and negative values out of
    // the logarithm. A p_w of 10000 gives 4077.9 / 14.434 - 236.67 + 273 = 318.8 K.
    double T_p = f_Kleiner(p_w, 612.9) ? 273.0 : 4077.9 / (23.6448 - std::log(p_w)) - 236.67 + 273;
    if (f_NormOption2Gewaehlt()) T_p += f_SaeuretaupunktErhoehung(Beiwerte);
    return T_p;
}

namespace {

bool GleicheBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

double f_ReibungsbeiwertGlatt(double Re) {
    if (f_Kleiner(Re, 2300)) Re = 2300;
    // The calculation asks this for every segment in every pass; near rest the Reynolds
    // number stays at its lower limit.
    thread_local double letztesRe = 0, letztes = 0;
    if (letztesRe != 0 && GleicheBits(Re, letztesRe)) return letztes;
    double c = 0.02;
    // c is 1 over the root of the coefficient, found by four fixed-point steps from a fixed start.
    // Re = 2300 runs through 9.32, 3.99, 4.72 and 4.58, which gives about 0.048.
    for (int i = 0; i < 4; ++i)
        c = -0.8686 * std::log(2.51 / Re * c);
    letztesRe = Re;
    letztes = 1 / (c * c);
    return letztes;
}

double f_Reibungsbeiwert(double Dh, double k, double Re) {
    // A roughness of 0 or less yields 0, not the smooth value; for that the caller needs
    // f_ReibungsbeiwertGlatt.
    if (f_KleinerGleich(k, 0)) return 0;
    if (f_KleinerGleich(Dh, 0) || f_KleinerGleich(Re, 0)) return 0.118;
    if (f_Kleiner(Re, 2300)) Re = 2300;
    // As the smooth value; the rough start depends on the wall alone.
    struct TLetzter {
        double Dh = 0, k = 0, c0 = 0, Re = 0, Psi = 0;
    };
    thread_local TLetzter letzter;
    const bool gleicheWand = letzter.Dh != 0 && GleicheBits(Dh, letzter.Dh) && GleicheBits(k, letzter.k);
    if (gleicheWand && GleicheBits(Re, letzter.Re)) return letzter.Psi;
    const double r = k / Dh;
    // k = 0.001 and Dh = 0.2 give r = 0.005 and c = 5.74. The loop below then runs for Re under
    // 200 * 5.74 / 0.005, about 230000; from there on the result is 1 / (5.74 * 5.74) = 0.030.
    double c = gleicheWand ? letzter.c0 : 1.14 - 0.86859 * std::log(r);
    // Re is stored as 0 until the result is ready. Re is at least 2300 here, so 0 matches no call,
    // and after the early return below just the wall's start value is reused, not Psi.
    letzter = {Dh, k, c, 0, 0};
    if (f_KleinerGleich(c, 0)) return 0;
    // Below the fully rough range the wall is not rough enough to dominate.
    if (f_Kleiner(Re, 200 * c / r))
        for (int i = 0; i < 4; ++i)
            c = -0.86859 * std::log(2.51 / Re * c + 0.26954 * r);
    letzter.Re = Re;
    letzter.Psi = 1 / (c * c);
    return letzter.Psi;
}

double f_ReibungsbeiwertNaeherung(double k, double Dh) {
    if (f_KleinerGleich(k, 0) || f_KleinerGleich(Dh, 0)) return 0;
    return 0.118 * std::pow(k, 0.25) / std::pow(Dh, 0.4);
}

double f_LuftTemperaturNachFall(int Fall) {
    switch (Fall) {
    case 2:
    case 3:
    case 9:
    case 10:
    case 11: return 273;
    case 6:
    case 7:
    case 13:
    case 14:
    case 15: return 258;
    default: return 288;
    }
}

double f_AussenluftTemperatur(int V, int Bedingung) {
    const int art = f_VarianteArt(V);
    // The case number packs four inputs: 8 when not part 1, 4 for wet operation or no Hausanlage,
    // 2 per art and 1 per Bedingung. Outside part 1, wet, with art 0 and Bedingung 1 it is 13, so
    // f_LuftTemperaturNachFall gives 258 K. Changing a weight means renumbering the cases there.
    const int fall = 8 * (f_RechneNachTeil1() ? 0 : 1) + 4 * ((f_IstFeuchtBetrieb(V) || !f_IstHausanlage()) ? 1 : 0) +
                     2 * art + Bedingung;
    const TRealWert& TuD = EDaten->UmgE.TuD;
    // A temperature that is not automatic wins only for art 0; with another art the table value
    // holds.
    if (!werz::Automatisch(TuD) && art == 0) return TuD.Wert;
    return f_LuftTemperaturNachFall(fall);
}

double f_LuftdruckHoehe(double z, double T, double R) {
    const double e = std::exp(-9.81 * z / (T * R));
    // Both forms give 97000 Pa at z = 0. At z = 200 with T and R both 288 the factor is 0.9766, so
    // option 2 gives 94732 and the other form 94632, rounded to 94700 and 94600.
    const double p = f_NormOption2Gewaehlt() ? 97000 * e : 101300 * e - 4300;
    return f_Gerundet(0, p / 100) * 100;
}

double f_LuftdruckHoehe288(double T) {
    return f_LuftdruckHoehe(AktComData0.HGeo.Wert, T, 288);
}

double f_LuftDichte288(double p, double T) {
    if (f_KleinerGleich(288 * T, 0)) return 1.2;
    return p / (288 * T);
}

double f_AbgasMassenstrom(int Kat, int Bst, double QF, double CO2) {
    // Tested before the category, so category 91 without CO2 returns the undefined value, not 0.
    if (f_KleinerGleich(CO2, 0)) return Undefiniert;
    if (Kat == 91) return 0;
    const TZusammensetzung z = Zusammensetzung(Bst);
    return (z.fm1 / CO2 + z.fm2) * 0.001 * QF;
}

double f_O2AusCO2(int Bst, double CO2) {
    const double cmax = f_CO2Max(Bst);
    if (f_Gleich(cmax, 0)) return Undefiniert;
    double a = 1 - CO2 / cmax;
    // Caps O2 at 21 % when CO2 is negative. For fuel 20, CO2 0.1 gives 0.21 * (1 - 0.1 / 0.12) =
    // 0.035, and f_CO2AusO2 turns that back into 0.1.
    if (f_Groesser(a, 1)) a = 1;
    return f_Gerundet(4, 0.21 * a);
}

double f_CO2AusO2(int Bst, double O2) {
    double a = 1 - O2 / 0.21;
    if (f_Groesser(a, 1)) a = 1;
    return f_Gerundet(4, f_CO2Max(Bst) * a);
}

bool f_KondensierenderBetrieb() {
    if (!f_RechneNachTeil1()) return f_IstFeuchtBetrieb(-1);
    const int anzahl = werz::Anzahl();
    // One hit is enough: category 60 or 70, or a condensation degree above 0 at one of the load
    // stages. The degree in the WT record counts only when Vorh is 2, as in
    // P_WerzFeuchteAbgasWerte.
    for (int r = 1; r <= anzahl; ++r) {
        const TWerzE& w = EDaten->WerzE[r];
        const TWT& wt = EDaten->WTE[r];
        for (int s = 2; s >= f_ErsteLaststufe(r); --s) {
            if (w.Kategorie.Nr == 60 || w.Kategorie.Nr == 70) return true;
            if (f_Groesser(w.KondensGrad[s].Wert, 0)) return true;
            if (wt.Vorh.Wert == 2 && f_Groesser(wt.KondensGrad[s].Wert, 0)) return true;
        }
    }
    return false;
}

double f_AbgasNormDichte(int Bst, double CO2, double phi) {
    const double R = f_FeuchtGaskonstante(Bst, f_KondensierenderBetrieb(), CO2, phi, 1);
    if (!f_Groesser(R, 0)) return Undefiniert;
    return 371.06227106227 / R; // 101300 Pa / 273 K
}

double f_VolumenstromAusMassenstrom(int Bst, double m, double CO2, double phi) {
    const double rho = f_AbgasNormDichte(Bst, CO2, phi);
    if (f_Undefiniert(rho) || f_Gleich(rho, 0)) return Undefiniert;
    return f_Gerundet(1, m * 3600 / rho);
}

double f_MassenstromAusVolumenstrom(int Bst, double V, double CO2, double phi) {
    return f_Gerundet(5, V * f_AbgasNormDichte(Bst, CO2, phi) / 3600);
}

void P_WerzFeuchteAbgasWerte(int Werz, int Stufe, int Schritt, double& R_tr, double& R, double& m_tr, double& m_D,
                             double& m, double& x, double& x_D) {
    const TWerzE& w = werz::E(Werz);
    const TWT& wt = werz::WT(Werz);
    // Step 2 needs a WT record with Vorh 2; without it the values are those of step 1. Step 0
    // applies no condensation.
    if (Schritt == 2 && wt.Vorh.Wert != 2) Schritt = 1;
    R_tr = f_TrockenGaskonstante(w.Brennstoff.Nr, w.Co2W[Stufe].Wert);
    x = f_WerzWassergehalt(Werz, Stufe);
    m = w.mW[Stufe].Wert;
    m_tr = m / (1 + x);
    m_D = m - m_tr;
    if (Schritt >= 1) {
        // The first condensation leaves m as given and only splits it anew into vapour and dry
        // gas.
        x = (1 - w.KondensGrad[Stufe].Wert) * x;
        m_D = x / (x + 1) * m;
        m_tr = m - m_D;
    }
    if (Schritt == 2) {
        // Here the dry flow stays and m shrinks. With x 0.1, m 0.011 and a degree of 0.5, m_tr is
        // 0.01, x falls to 0.05 and m to 0.0105.
        x = (1 - wt.KondensGrad[Stufe].Wert) * x;
        m_D = x * m_tr;
        m = m_tr + m_D;
    }
    R = (462 * x + R_tr) / (x + 1);
    x_D = 462 / R * x;
}

// Gathers what depends on the fuel and the global state alone, so that repeated calls can share
// it. It has to be built again when the options or the generator data change.
TFeuchteBeiwerte f_FeuchteBeiwerte(int Bst) {
    TFeuchteBeiwerte b;
    b.Bst = Bst;
    b.Luft = IstLuft(Bst);
    b.fR1 = f_GaskonstantenBeiwert(Bst);
    b.fR2 = f_GaskonstantenBeiwertKondens(Bst);
    b.fw = f_WasserdampfBeiwert(Bst);
    b.Kondensierend = f_KondensierenderBetrieb();
    return b;
}

void P_FeuchteAbgasWerte(const TFeuchteBeiwerte& b, double& R, double& m, double CO2, double T, double phi,
                         double KondensGrad1, double KondensGrad2, double& x_D) {
    // As f_TrockenGaskonstante and f_Wassergehalt, whose water content of a flue gas is the w
    // of its dry gas constant.
    double R_tr = 288, x = 0;
    if (b.Luft) {
        double p_D;
        x = Feuchte(T, phi, p_D);
    } else {
        const double Rg = Gaskonstante(b.fR1, CO2);
        const double w = Rg / 462 * DampfAnteil(b.fw, CO2);
        R_tr = Rg * (1 + w) - 462 * w;
        x = w;
    }
    const double x1 = (1 - KondensGrad1) * x;
    // m is input and output. The first degree leaves it unchanged and the second takes the
    // condensed vapour out of it, as in steps 1 and 2 of P_WerzFeuchteAbgasWerte.
    const double m_D = x1 / (1 + x1) * m;
    const double m_tr = m - m_D;
    const double x2 = (1 - KondensGrad2) * x1;
    m = m_tr + x2 * m_tr;
    R = (462 * x2 + R_tr) / (1 + x2);
    x_D = 462 / R * x2;
    if (b.Kondensierend) {
        // Scales R by the ratio of the condensing to the normal gas constant, but keeps the old R
        // when the result would drop below the dry constant. x_D is set before this and rests on
        // the unscaled R.
        const double F = Gaskonstante(b.fR2, CO2) / Gaskonstante(b.fR1, CO2) * R;
        if (f_GroesserGleich(F, R_tr)) R = F;
    }
}

void P_FeuchteAbgasWerte(int Bst, double& R, double& m, double CO2, double T, double phi, double KondensGrad1,
                         double KondensGrad2, double& x_D) {
    P_FeuchteAbgasWerte(f_FeuchteBeiwerte(Bst), R, m, CO2, T, phi, KondensGrad1, KondensGrad2, x_D);
}

} // namespace ofenix
