/*
 * Builds table file names from two numbers and converts article texts byte by byte between two
 * code pages. Both directions run through Umsetzen and share one table, so a pair added there
 * works both ways.
 */
#include "pricetool/main/working_tables.h"

#include "platform/rtl/sysutils.h"

#include <array>
#include <utility>

namespace tarifo {

namespace {

constexpr std::size_t kTextLaenge = 80;

// DOS code, Windows code.
constexpr std::array<std::pair<unsigned char, unsigned char>, 9> kZeichen = {{
    {248, 176}, // degree sign
    {142, 196}, // A umlaut
    {154, 220}, // U umlaut
    {153, 214}, // O umlaut
    {132, 228}, // a umlaut
    {129, 252}, // u umlaut
    {148, 246}, // o umlaut
    {225, 223}, // sharp s
    {253, 178}, // superscript two
}};

// The text is cut before it is converted, and one byte becomes one byte, so the length stays. With
// nachAnsi, byte 132 becomes 228; without it, 228 becomes 132.
std::string Umsetzen(std::string_view text, bool nachAnsi) {
    std::string s(text.substr(0, kTextLaenge));
    for (char& c : s)
        for (const auto& [oem, ansi] : kZeichen) {
            const unsigned char von = nachAnsi ? oem : ansi;
            // Plain char may be signed, and 132 would then compare as -124 and match nothing.
            if (static_cast<unsigned char>(c) == von) {
                c = static_cast<char>(nachAnsi ? ansi : oem);
                break;
            }
        }
    return s;
}

} // namespace

// System 3 and width 12 give "read_3_12.DBF".
std::string PreisTabelle(int system, int nennweite) {
    return "read_" + rtl::IntToStr(system) + "_" + rtl::IntToStr(nennweite) + ".DBF";
}

std::string ArbeitsTabelle(int system, int nennweite) {
    return "write_" + rtl::IntToStr(system) + "_" + rtl::IntToStr(nennweite) + ".dbf";
}

std::string OemNachAnsi(std::string_view text) {
    return Umsetzen(text, true);
}

std::string AnsiNachOem(std::string_view text) {
    return Umsetzen(text, false);
}

} // namespace tarifo
