// Small text routines of the pages and printouts: removal of the output markup, masking of
// ";" and line breaks in list fields, file-name cleaning, character sets, and the tests for
// empty texts, web and e-mail addresses.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ofenix {

// The output markup tags in the order they are removed. What they mean on screen and on
// paper belongs to the print engine.
extern const std::array<std::string_view, 30> AusgabeMarkup;

std::string f_OhneMarkup(std::string_view text);
void P_MarkupEntfernen(std::string& text);

// One field of a ";"-list and back.
std::string f_CsvMaskiert(std::string_view text);
std::string f_CsvDemaskiert(std::string_view text);

// The file-name part (after the last "\" or ":") with the characters Windows forbids in
// names replaced by "_"; mitSemikolon replaces ";" too.
std::string f_DateinameBereinigt(std::string_view pfad, bool mitSemikolon);
// A native path whose name part (after the last "/") gets the same cleaning; "\" and ":" in
// the name become "_" as well, as they separate nothing on this system.
std::string f_PfadNameBereinigt(std::string_view pfad);

// reihenfolge > 0 ascending by code, < 0 descending, 0 unchanged.
void P_ZeichenSortieren(std::string& text, int reihenfolge);
// Normalises a set of characters in place (no blanks, no repeats, sorted, only characters
// of `erlaubt`, ignoring case) and returns it.
std::string f_ZeichenMenge(std::string& menge, std::string_view erlaubt, int reihenfolge);
// Deletes, for each character of the set in order, its first occurrence in the text
// (ignoring case); returns the text.
std::string f_ZeichenEntfernt(std::string_view menge, std::string& text);
// Non-overlapping occurrences, ignoring case; 0 for an empty part.
int f_AnzahlVorkommen(std::string_view teil, std::string_view text);

bool f_IstWebAdresse(std::string_view text);
bool f_IstMailAdresse(std::string_view text);
// A character above the blank.
bool f_TextNichtLeer(std::string_view text);

} // namespace ofenix
