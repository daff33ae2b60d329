// Hints of the printout page: project data that exists but is switched off for the printout.
#pragma once

#include <string>

namespace ofenix {

// Bit 1 a remark text, bits 2, 4 and 8 project addresses 2 to 4 with content, each only while
// its printout switch is off; 0 without windows.
int f_DruckAngabenFehlen();
// The list of those items for a mask, paragraphs apart; empty when none applies.
std::string f_DruckAngabenListe(int maske);
// Shows that list in the help window; nothing without windows or items.
void P_DruckAngabenHinweis(int maske);
// Puts both into the hooks of the printout page.
void P_DruckHinweiseInstallieren();

} // namespace ofenix
