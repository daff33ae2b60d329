// Names of the price and working tables of a system and width, and the code-page
// conversion of the article texts of the master table (DOS code page) to the Windows code
// page the price tables hold.
#pragma once

#include <string>
#include <string_view>

namespace tarifo {

// "read_<s>_<w>.DBF", the price table of system number s and width index w.
std::string PreisTabelle(int system, int nennweite);
// "write_<s>_<w>.dbf", the working table the grid edits.
std::string ArbeitsTabelle(int system, int nennweite);

// A text of at most 80 characters (a longer one is cut) with the nine characters of the
// German texts (umlauts, sharp s, degree sign, superscript two) converted; every other
// byte stays as it is.
std::string OemNachAnsi(std::string_view text);
std::string AnsiNachOem(std::string_view text);

} // namespace tarifo
