// The undefined number, tolerant comparisons, decimal rounding and the only conversions
// between numbers and texts. Called hundreds of times per calculation: the comparisons and
// small helpers are inline and never allocate.
#pragma once

#include "common/undefined.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ofenix {

// One absolute tolerance for every comparison. Kept as a double: two doubles whose
// difference is exactly this value are neither equal nor unequal.
inline constexpr double Toleranz = 1e-9;

inline bool f_Gleich(double x, double y) {
    const bool ux = f_Undefiniert(x), uy = f_Undefiniert(y);
    if (ux || uy) return ux && uy;
    return std::fabs(x - y) < Toleranz;
}

inline bool f_Ungleich(double x, double y) {
    const bool ux = f_Undefiniert(x), uy = f_Undefiniert(y);
    if (ux || uy) return ux != uy;
    return std::fabs(x - y) > Toleranz;
}

// The ordering comparisons are false for an undefined argument; a NaN already compares
// false, so no extra test is needed.
inline bool f_KleinerGleich(double x, double y) { return x < y + Toleranz; }
inline bool f_Kleiner(double x, double y) { return x < y - Toleranz; }
inline bool f_Groesser(double x, double y) { return x > y + Toleranz; }
inline bool f_GroesserGleich(double x, double y) { return x > y - Toleranz; }

inline double f_Vorzeichen(double x) {
    if (f_Undefiniert(x) || f_Gleich(x, 0.0)) return 0.0;
    return f_Groesser(x, 0.0) ? 1.0 : -1.0;
}

inline double f_Begrenzt(double x, double lo, double hi) {
    if (f_Undefiniert(x)) return Undefiniert;
    if (f_KleinerGleich(x, lo)) return lo;
    if (f_GroesserGleich(x, hi)) return hi;
    return x;
}

inline double f_GanzzahlAnteil(double x) { return f_Undefiniert(x) ? Undefiniert : std::trunc(x); }
inline double f_Betrag(double x) { return f_Undefiniert(x) ? Undefiniert : std::fabs(x); }

inline double f_Minimum(double x, double y) {
    if (f_Undefiniert(x) || f_Undefiniert(y)) return Undefiniert;
    return x < y ? x : y;
}

inline double f_Maximum(double x, double y) {
    if (f_Undefiniert(x) || f_Undefiniert(y)) return Undefiniert;
    return x > y ? x : y;
}

inline int f_MinimumInt(int a, int b) { return a < b ? a : b; }
inline int f_MaximumInt(int a, int b) { return a > b ? a : b; }

// Saturates on the truncated value, so 2147483646.5 still gives 2147483646.
inline std::int32_t f_ZuGanzzahl(double x) {
    if (std::isnan(x)) return 0; // any NaN: a float-to-int cast of it is undefined behaviour
    const double t = std::trunc(x);
    if (t > 2147483646.0) return 2147483647;
    if (t < -2147483646.0) return -2147483647;
    return static_cast<std::int32_t>(t);
}

// T in kelvin rounded to whole steps counted from 273 K, toward 273 K. A step of 0
// leaves T as it is.
double f_KelvinAbgerundet(double T, double step);

// Decimal rounding on the 18-digit expansion, halves away from zero.
double f_Gerundet(int n, double x);             // n decimals, at most 8 significant digits
double f_GerundetSignifikant(int n, double x);  // n significant digits, at most 8 decimals

double f_Exp(double x);
double f_Ln(double x);
double f_Log10(double x);
double f_Potenz(double base, double exponent);
double f_SinGrad(double angle);
double f_CosGrad(double angle);
double f_ArcSinGrad(double a, double b);
double f_EllipsenUmfang(double a, double b);
double f_Polynom(std::span<const double> c, double x);
inline double f_Polynom(std::initializer_list<double> c, double x) {
    return f_Polynom(std::span<const double>(c.begin(), c.size()), x);
}
double f_PotenzAnsatz(std::span<const double> c, double x, double max);
inline double f_PotenzAnsatz(std::initializer_list<double> c, double x, double max) {
    return f_PotenzAnsatz(std::span<const double>(c.begin(), c.size()), x, max);
}

std::string f_ZahlText(double x);
double f_TextZahl(std::string_view text);
std::int32_t f_LiesGanzzahl(std::string_view text);
std::int32_t f_GanzzahlOderNull(std::string_view text);
std::string f_ZahlOderText(int n, std::string_view ersatz);
bool f_IstGanzzahl(std::string_view text);
bool f_IstZahl(std::string_view text);

// The 101-character code alphabet (stored data: element strings and option strings).
char f_ZahlZeichen(int n);   // '?' outside 0..100
int f_ZeichenZahl(char c);   // -1 when c is not in the alphabet

std::string f_EndZiffern(std::string_view text);
std::int64_t f_ZiffernInt64(std::string_view text); // saturates beyond the int64 range

} // namespace ofenix
