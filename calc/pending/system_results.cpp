// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/system_results.h"

#include "components/pending/pending.h"

namespace ofenix {

// Reports the called result routine by name, with no result computed or stored for the system
// number passed in.
void P_ErgebnisKennwerte(int) {
    P_NochNichtGebaut("P_ErgebnisKennwerte");
}

void P_ErgebnisReserve(int) {
    P_NochNichtGebaut("P_ErgebnisReserve");
}

void P_ErgebnisWerte(int) {
    P_NochNichtGebaut("P_ErgebnisWerte");
}

void P_ErgebnisBewertung(int) {
    P_NochNichtGebaut("P_ErgebnisBewertung");
}

void P_StroemungsrauschenWerte(int) {
    P_NochNichtGebaut("P_StroemungsrauschenWerte");
}

std::int32_t f_ErgebnisCode(char, bool, double) {
    P_NochNichtGebaut("f_ErgebnisCode");
}

// The extents 5 and 6 belong to the parameter types, so an array of another length is rejected
// when compiling.
std::int32_t f_StufenCode(std::span<const double, 5>, std::span<const std::int32_t, 6>, double) {
    P_NochNichtGebaut("f_StufenCode");
}

} // namespace ofenix
