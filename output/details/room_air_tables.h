// The combustion-air results of the installation rooms as result tables: per installation
// room an overview of its two checks and, for each check and each room group judged, a
// balance of the heat output the air supply allows against the output its appliances
// need. The tables are lines of the result-table script, kept in text lists that the
// room's result page lays out and the printout prints. Also the check of one room, or of
// every room with a chosen proof before a printout, that writes them.
#pragma once

#include "components/component_state.h" // f_LvbErgebnisListe, P_LvbErgebnisListenLeeren
#include "platform/rtl/stringlist.h"

#include <string>

namespace ofenix {

// The room result lists live with the component models, whose result page shows them.

// Verdict texts of check 1 (by the room's result kind 1 to 3) and of check 2 (by the number
// of appliances belonging to the room); empty for sign 0.
std::string f_LvbUrteilText1(int kategorie, int ergebnisArt, int vorzeichen);
std::string f_LvbUrteilText2(int kategorie, int anzahlWerz, int vorzeichen);

// Rewrites list (a, 0, 1) and list (a, b, k) from the calculated room-air results.
void P_LvbErgebnisUebersicht(int a);
void P_LvbBilanzTabelle(int a, int b, int k);

// The combustion-air check of installation room a: inputs checked, the room calculated, its
// tables written and its result state set; false when its inputs have errors. A room whose
// result state is not 0 keeps its last result.
bool f_VerbrennungsluftBerechnen(int a);
// The same for every room whose proof is chosen, before a printout; false at the first
// room with input errors, which becomes the selected room.
bool f_VerbrennungsluftAlleBerechnen();

} // namespace ofenix
