// The description of a line diagram that the component models fill and the pages and
// the printout draw: size, margins, axis ranges, grid lines and up to two curves.
#pragma once

#include "platform/rtl/array.h"

#include <cstdint>
#include <string>

namespace ofenix {

// A curve: y at x for the given slot.
using TKurve = double (*)(int Slot, double x);

// The two markers of a slot: an empty slot, and a vertical line at XSenkrecht. Only their
// identity counts; both return 0.
double KurveKeine(int Slot, double x);
double KurveSenkrecht(int Slot, double x);

struct TDiagRec {
    std::int32_t KurvenAnzahl = 0; // slots in use, 0..2
    std::int32_t Breite = 0;       // device units
    std::int32_t Hoehe = 0;
    std::int32_t RandLinks = 0;
    std::int32_t RandUnten = 0;
    double XMin = 0;
    double XMax = 0;
    double YMin = 0;
    double YMax = 0;
    rtl::Array<double, 1, 2> XVon;
    rtl::Array<double, 1, 2> XBis;
    rtl::Array<TKurve, 1, 2> Kurve{{KurveKeine, KurveKeine}};
    rtl::Array<double, 1, 2> XSenkrecht;
    rtl::Array<std::int32_t, 1, 2> Farbe;
    rtl::Array<std::int32_t, 1, 2> LinienBreite;
    std::string XText;
    std::string YText;
    std::string XLinien; // grid-line lists: "L1 0;L1 500;..."
    std::string YLinien;
    std::string Titel;
};

} // namespace ofenix
