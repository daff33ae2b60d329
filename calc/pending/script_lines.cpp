// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/script_lines.h"

#include "components/pending/pending.h"

namespace ofenix {

// Reports the called line or text routine by name and composes no text. The routines returning
// std::string deliver no empty string either, as they have no return statement and end in the
// report.
std::int32_t f_ErgebnisKombinieren(std::int32_t, std::int32_t) {
    P_NochNichtGebaut("f_ErgebnisKombinieren");
}

std::string P_ErgebnisZeileKopf(std::string_view, std::string_view, std::string_view) {
    P_NochNichtGebaut("P_ErgebnisZeileKopf");
}

// The parameter types must stay those of the header. A differing list would define a separate
// overload, and callers of the declared function would fail at link time.
std::string P_BedingungsZeile(std::string_view, std::string_view, std::string_view, const TWertPaar&,
                              const TCodePaar&, bool, std::int32_t&) {
    P_NochNichtGebaut("P_BedingungsZeile");
}

std::string P_WerteZeile(std::string_view, std::string_view, std::string_view, const TWertPaar&, bool) {
    P_NochNichtGebaut("P_WerteZeile");
}

// The std::int32_t reference is an in-out place for the caller's result code, and it keeps its
// earlier value here.
std::string P_ElementCodeZeile(std::string_view, std::span<const std::int32_t>, std::string_view,
                               std::int32_t&, std::string_view, int) {
    P_NochNichtGebaut("P_ElementCodeZeile");
}

std::string P_ElementWerteZeile(std::string_view, bool, std::span<const double>, std::int32_t&,
                                std::int32_t) {
    P_NochNichtGebaut("P_ElementWerteZeile");
}

std::string P_ElementTexteZeile(std::string_view, bool, std::span<const std::string>, std::int32_t&,
                                std::int32_t) {
    P_NochNichtGebaut("P_ElementTexteZeile");
}

void P_GutachtenZeilen(int, bool) {
    P_NochNichtGebaut("P_GutachtenZeilen");
}

void P_SKVHinweisMelden() {
    P_NochNichtGebaut("P_SKVHinweisMelden");
}

std::string P_TextFallAlle(int) {
    P_NochNichtGebaut("P_TextFallAlle");
}

std::string P_TextFallA(int) {
    P_NochNichtGebaut("P_TextFallA");
}

std::string P_TextFallB(int) {
    P_NochNichtGebaut("P_TextFallB");
}

} // namespace ofenix
