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
// The trimmed folder, one backslash, the name; an empty folder gives the bare name.
std::string PfadVerbinden(std::string_view ordner, std::string_view name);

// Comparisons with a tolerance of 1e-9.
bool KleinerGleich(double a, double b);
bool Groesser(double a, double b);
bool GroesserGleich(double a, double b);

} // namespace mivo_ofenix_tools
