// The unit table: 40 unit groups of three display units each. Numbers are kept in the base
// unit (unit 1 of their group) and converted only for display.
#pragma once

#include "platform/rtl/array.h"

#include <string>

namespace ofenix {

struct TEinheitRec {
    // Base to display: display = base x Faktor; in the temperature group an offset instead.
    double Faktor = 0;
    std::string Zeichen; // code page 1252
};

inline constexpr int EinheitGruppen = 40;
inline constexpr int EinheitTemperatur = 12;

// Entry of group g and display unit u (1..3) at index g x 3 + u - 1. An entry with factor 0
// and no symbol is an empty slot.
extern const rtl::Array<TEinheitRec, 0, 3 * EinheitGruppen - 1> Einheitentabelle;

// Base unit to display unit g/u; the undefined value stays undefined. A group outside the
// table, a unit outside 1..3 or an empty slot converts as unit 1 (unchanged).
double f_InAnzeigeEinheit(int g, int u, double x);
// The inverse: display unit g/u back to the base unit.
double f_AusAnzeigeEinheit(int g, int u, double x);
// Symbol of the entry the conversions use for g/u; empty for a group outside the table.
const std::string& f_EinheitZeichen(int g, int u);

} // namespace ofenix
