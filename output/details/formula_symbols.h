// Formula symbols of the calculated quantities in the notation of EN 13384: an integer
// quantity code gives the symbol with subscript markup ("[@T+]" ... "[@T-]") and, for German
// users, a short description from the text table.
#pragma once

#include <cstdint>
#include <string>

namespace ofenix {

// Output kinds.
enum : int {
    FormelMitBeschreibung = 0, // symbol, "|" and the description when there is one
    FormelNurSymbol = 1,
    FormelNurBeschreibung = 2, // the symbol when there is no description
};

// Empty for a code without a symbol. Users of any language but German get the symbol only.
std::string f_FormelZeichen(std::int32_t code, int art);

// Puts f_FormelZeichen into the hooks of the base layer and the component models.
void P_FormelZeichenInstallieren();

} // namespace ofenix
