// Cross-section optimisation: the chimney's flue cross-section stepped through up to 20
// catalogue sizes, each calculated, and the project's sizes restored.
#pragma once

#include <functional>
#include <string_view>

namespace ofenix {

bool f_QuerschnittOptimieren();
// Next catalogue size of chimney section s from Ab on, recorded as candidate n; Mass (m)
// receives it. Returns its index in the current selection list, negative when none.
int f_NaechsterQuerschnittSetzen(int n, int s, double& Mass, double Ab);
// Choose callback of the candidate list: writes the chosen candidate (OptimierungAuswahl)
// into the chimney and asks for a calculation with the result page; number 0 clears the
// list.
void P_OptimierungGewaehlt();
// Drops the list of a search when another project has been opened or made since: its sizes
// belong to the project searched. The list of the open project stays until the next search.
void P_OptimierungFremdeListeVerwerfen();

// The calculation each tried size runs, here and in the dimensioning search:
// f_BerechnungAusfuehren unless replaced (a stand-in lets the stepping be driven without the
// engine). P_OptimierungBerechnungStandard puts f_BerechnungAusfuehren back.
extern std::function<bool(bool Meldung, std::string_view Titel)> OptimierungBerechnung;
void P_OptimierungBerechnungStandard();

} // namespace ofenix
