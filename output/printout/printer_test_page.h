// The printer test and information page: samples of letterhead, logo, recipient address,
// pictogram strip and test text where the selected printer slot puts them, and the settings
// of the slot and of the program in force.
#pragma once

#include <string>

namespace ofenix {

// The operating system as the page names it.
std::string f_BetriebssystemName();
// Prints the page to an output target (the print button passes the printer).
void P_DruckerTestseite(int ziel);

// Puts the page into its slot of the printout's writer registration.
void P_TestseiteSchreiberInstallieren();

} // namespace ofenix
