/*
 * Looks up language codes and scrambles or restores single lines. P_Verschleiern draws a random
 * salt, lets P_XorSchluessel mix the line with a key whose starting point depends on it, and
 * stores the salt in front; P_Entschleiern takes it off first and runs the same XOR again. Equal
 * lines can therefore look different from one build to the next.
 */
#include "common/data_file_format.h"

#include "platform/rtl/strings.h"

#include <random>

namespace ofenix {

namespace {

// Every character lies below 32, so a scrambled character never falls below 32 and
// never passes for a control character when read back. Changing it makes every built
// data file unreadable.
constexpr unsigned char Schluessel[11] = {0x13, 0x05, 0x1C, 0x0A, 0x17, 0x02, 0x1E, 0x09, 0x11, 0x0C, 0x1A};
constexpr unsigned SchluesselLaenge = sizeof Schluessel;

unsigned char ZufallsSalz() {
    thread_local std::mt19937 zufall{std::random_device{}()};
    return static_cast<unsigned char>(133 + std::uniform_int_distribution<int>(0, 122)(zufall));
}

} // namespace

std::string_view f_SprachCode(int sprache) {
    return SprachCodes[decltype(SprachCodes)::InRange(sprache) ? sprache : 1];
}

int f_SprachIndex(std::string_view zeile) {
    const std::string_view feld = zeile.substr(0, zeile.find(';'));
    for (int i = 1; i <= SprachAnzahl; ++i)
        if (rtl::AnsiSameText(feld, SprachCodes[i])) return i;
    return 0;
}

void P_XorSchluessel(unsigned char salz, std::string& zeile) {
    // Salt 133 gives k = 1, and since k moves on before use, the first character is mixed with
    // Schluessel[2].
    unsigned k = salz % SchluesselLaenge;
    for (char& c : zeile) {
        const auto u = static_cast<unsigned char>(c);
        // The way back must skip the same positions, so a control character that is passed over
        // does not advance k either.
        if (u < 32) continue;
        k = (k + 1) % SchluesselLaenge;
        c = static_cast<char>(u ^ Schluessel[k]);
    }
}

void P_Verschleiern(std::string& zeile) {
    const unsigned char salz = ZufallsSalz();
    P_XorSchluessel(salz, zeile);
    zeile.insert(zeile.begin(), static_cast<char>(salz));
}

std::string f_Verschleiert(std::string_view zeile) {
    std::string s(zeile);
    P_Verschleiern(s);
    return s;
}

void P_Entschleiern(std::string& zeile) {
    if (zeile.empty()) return;
    const auto salz = static_cast<unsigned char>(zeile.front());
    zeile.erase(zeile.begin());
    P_XorSchluessel(salz, zeile);
}

std::string f_Entschleiert(std::string_view zeile) {
    std::string s(zeile);
    P_Entschleiern(s);
    return s;
}

} // namespace ofenix
