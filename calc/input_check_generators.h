// The input check before a calculation: its frame and the groups of the heat generators
// and installation rooms. It writes derived values into the project as it goes.
#pragma once

namespace ofenix {

// Returns the number of errors; with Pruefen false only the counts are reset.
int f_EingabenPruefen(bool Pruefen);
bool f_UeberdruckOhneUeberdruckWerz();

} // namespace ofenix
