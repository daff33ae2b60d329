// Small text, path and number routines of the companion programs. All texts are code
// page 1252 bytes; paths are joined the Windows way, with "\".
#pragma once

#include <string>
#include <string_view>

namespace mivo_ofenix_tools {

// The text before the first separator, which is removed from the source with the
// separator; without a separator the whole source, which is then empty.
std::string TeilAbtrennen(std::string& quelle, std::string_view trenner);
// Exactly n characters: cut, or filled up on the right with the fill character.
std::string AufBreite(std::string_view text, int n, char fuellZeichen);
// Upper case without punctuation, brackets and blanks, for searching names.
std::string SuchText(std::string_view text);
std::string OhneEndBackslash(std::string_view text);
// One trailing backslash unless the text is empty.
std::string MitEndBackslash(std::string_view text);
// 0 for an empty text, "?" and anything that is no integer.
int TextZuInt(std::string_view text);
// 0 for an empty text, "?" and anything that is no number (locale decimal separator).
double TextZuFloat(std::string_view text);
// A number a user typed: the locale's decimal separator, and the other of "," and "." as
// thousands separators in groups of three ("1.000,5"), or as the decimal separator where
// it cannot be a thousands separator ("2.5", "1020.5" on a German system). "1.000" alone
// could be either and is refused, as are empty and non-numeric texts.
bool EingabeZuFloat(std::string_view text, double& wert);
// The trimmed folder, one backslash, the name; an empty folder gives the bare name.
std::string PfadVerbinden(std::string_view ordner, std::string_view name);

// Comparisons with a tolerance of 1e-9.
bool KleinerGleich(double a, double b);
bool Groesser(double a, double b);
bool GroesserGleich(double a, double b);

} // namespace mivo_ofenix_tools
