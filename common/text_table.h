// The fixed texts of the program in the user's language, loaded from the language file of
// the program folder, with their keys, the dialect terms and three fixed selection lines.
#pragma once

#include "platform/rtl/array.h"
#include "platform/rtl/first_use.h"
#include "platform/rtl/stringlist.h"

#include <string>

namespace ofenix {

inline constexpr int TextTabelleLetzter = 2385;

// Entry i is text i after display preparation; entry 2385 reads "ZZZ" once loaded. A load
// overwrites the entries it reaches and leaves the others. Made at its first use: the start
// window shows before the texts are loaded.
using TTextTabelle = rtl::Array<std::string, 0, TextTabelleLetzter>;
inline constexpr rtl::FirstUse<TTextTabelle> Tst{};
// Key of text i, trimmed and in upper case.
extern rtl::TStringList TstSchluessel;

struct TDialektBegriff {
    std::string Schluessel;
    std::string Begriff; // in the user's dialect
};
inline constexpr int DialektBegriffeMax = 100;
extern rtl::Array<TDialektBegriff, 1, DialektBegriffeMax> DialektBegriffe;
extern int DialektBegriffAnzahl;

// Fixed lines of every selection list, rebuilt after each load.
extern std::string ListenzeileLoeschen;
extern std::string ListenzeileAndere;
extern std::string ListenzeileTrenner;

// Loads "ofe_DLK.TX$" and "ofe_LNG.TX$" of the program folder for the user's language and
// dialect; true when entry 2385 reads "ZZZ".
bool f_TextTabelleLaden();

// Singular forms of fixed entries, terms resolved.
std::string f_TextJa();
std::string f_TextNein();
std::string f_TstText1055();
std::string f_TextKeinWert();
std::string f_TstText150();
std::string f_TstText805();
std::string f_TstText797();
std::string f_TstText2163();
std::string f_TstText411Klein();
std::string f_TstText1379Klein();

} // namespace ofenix
