// The check of an upper cleaning opening: the outer cleaning door and the inner cleaning
// opening, each a size standing for its hydraulic diameter, against the cheek thickness
// D1, the spigot length D2 and the distance L (all in mm).
#pragma once

#include "platform/rtl/array.h"

#include <string>

namespace tarifo {

// The sizes of the lists by position: 1 to 3 rectangular (the outer door offers these),
// 4 to 13 round (the inner opening offers all).
inline constexpr int kTuerGroessen = 3;
inline constexpr int kOeffnungsGroessen = 13;
// List texts, code page 1252.
extern const rtl::Array<const char*, 1, kOeffnungsGroessen> kReinigungsGroessen;
// Hydraulic diameter in mm of a size: 2ab / (a + b) for a rectangle, the diameter itself
// for a round opening.
double HydraulischerDurchmesser(int position);

enum class TReinigungsBefund {
    D1Verringern,    // a > 180 and D1 > 360
    D1VerringernDRA, // a <= 180 and D1 > 2a
    D2VerringernDRI, // D2 > 2b
    LVerringern,     // L > (a - b) / 3
    AlleWerteOk,
};

// The first rule that fails, for the outer door's Dh a and the inner opening's Dh b.
TReinigungsBefund ReinigungPruefen(double a, double b, double D1, double D2, double L);
// The advice shown for a finding (code page 1252).
std::string BefundText(TReinigungsBefund befund);

// The coupling of the two lists: the inner opening follows a new outer door while it is
// rectangular, and the outer door follows an inner opening that becomes rectangular.
// Positions are 1-based; the result is the other list's new position.
int InnenNachAussen(int aussen, int innen);
int AussenNachInnen(int aussen, int innen);

} // namespace tarifo
