// The detailed protocol of a calculation: with the detail level of the user configuration
// at 10 or more, every calculated case leaves its input and intermediate values in a text
// list of its own. A line is the level character ("0" main values .. "9" internal values)
// followed by cells, each ended by ";" (trailing ones removed): description, formula
// symbol, unit, value. The listing shows a line when its level is at most the detail level
// minus 10.
#pragma once

#include "platform/rtl/array.h"
#include "platform/rtl/stringlist.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace ofenix {

inline constexpr int DetailListenMax = 123; // one list per calculation case 0..123

extern rtl::Array<rtl::TStringList, 0, DetailListenMax> DetailListen;
// The list that receives lines; outside 0..123 every line is dropped.
extern int DetailFall;
// Headings kept while a protocol is written; subheadings start with the table heading.
extern std::string DetailFallTitel;
extern std::string DetailTabellenTitel;
extern std::string DetailUnterTitel;

// Units of the protocol (code page 1252).
inline constexpr std::string_view EinheitGradC = "\xB0"
                                                 "C";
inline constexpr std::string_view EinheitCm2 = "cm\xB2";
inline constexpr std::string_view EinheitKgM3 = "kg/m\xB3";
inline constexpr std::string_view EinheitWM2K = "W/m\xB2K";
inline constexpr std::string_view EinheitM2KW = "m\xB2K/W";

// Tab positions of the following lines: description, then symbol, unit and value.
inline constexpr std::string_view DetailTabs = "TAB80;105;130;155";

// A cell value. Floating point numbers are rounded to the row's decimals; booleans are
// written "F" or "T".
using TDetailWert = std::variant<std::int32_t, bool, char, double, std::string>;

void P_DetailListenLeeren();
bool f_DetailwerteAktiv();
// Writes the whole protocol of case V into its list.
void P_DetailwerteAusgeben(int V);

// maske: code characters of the values to write (empty: all); ebene: the line level.
void P_DetailZeile(std::initializer_list<TDetailWert> werte, int nachkomma, std::string_view maske,
                   int ebene);
// A row of the tables: text-table entry (its singular part; -1 an empty cell), the formula
// symbol of the code (0 an empty cell), the unit and the value.
void P_DetailWertZeile(int eintrag, std::int32_t code, std::string_view einheit, double wert, int nachkomma,
                       int ebene);
// The same with a literal description.
void P_DetailWertZeile(std::string_view beschreibung, std::int32_t code, std::string_view einheit,
                       double wert, int nachkomma, int ebene);
// The same with a unit that is a single character cell ("m", "%").
void P_DetailZeichenZeile(int eintrag, std::int32_t code, char einheit, double wert, int nachkomma,
                          int ebene);
void P_DetailStrich(int ebene);
void P_DetailTitel(std::string_view text, int ebene);
void P_DetailUeberschrift(std::string_view text, int ebene);
void P_DetailZwischentitel(std::string_view text, int ebene);

// "7" for 7, "A (10)" for 10.
std::string f_ElementNrText(int n);
std::string f_FallTitel(int V);

// Test mode only: a failed step of the calculation, " A." and the section number, into list 1.
void P_DetailZeileMitAbschnitt(const std::string& text, int n);
// Test mode only: the texts joined by ";" into list 1 as they stand.
void P_TestZeile(std::initializer_list<std::string_view> texte);

// Singular part of a text-table entry, empty outside the table; the formula symbol of a code
// (output kind 1), empty for 0.
std::string f_DetailText(int eintrag);
std::string f_DetailSymbol(std::int32_t code);

// Value conversions of the protocol's units; the undefined value stays undefined.
double f_DetailCelsius(double kelvin);
double f_DetailMal(double wert, double faktor);
double f_DetailProdukt(double a, double b);

// Puts the detail lists behind the calculation's hooks.
void P_DetailwerteInstallieren();

} // namespace ofenix
