// The single entry of the flue-gas calculation: input check, preparation, every system
// that applies by the method for one heat generator or for several, the result scripts
// and the post-calculation check.
#pragma once

#include <string_view>
#include <vector>

namespace ofenix {

// True when results exist afterwards (also when they were still valid, and after an
// abort, which leaves ErgebnisseGueltig at 0); false when the input check found errors or
// the progress window could not be opened, as nothing was calculated then, and when the
// run reached a state beyond physical bounds (message 21087; its results are not valid).
// Meldung allows the message after the post-calculation check; Titel is the progress
// text of a run with several heat generators.
bool f_BerechnungAusfuehren(bool Meldung, std::string_view Titel);
// Calculation data, flow paths, segment table, network, air values, wind pressure and
// detail lists, ready for the systems.
void P_EinzelBerechnungVorbereiten();
void P_MehrfachBerechnungVorbereiten();
void P_EinzelSystemBerechnen(int V); // one heat generator; V above 15 is ignored
void P_SystemBerechnen(int V);       // several heat generators
void P_WerzZusammenfassung();
// For the bench and tests: system V of the run just ended, set up again as its solve sets it
// up and walked Gaenge times at the balance kept for it; the largest pressure residual of each
// walk, empty where no balance is kept. The set-up and the last walk stay in force.
std::vector<double> f_GleichgewichtNachgehen(int V, int Gaenge, double Abweichung = 0);

// The steps of a run between its input check and its result scripts, once the progress
// window is open: the run flags, the preparation and every system, each after a step of
// the progress window; with one heat generator also the secondary-air pairing, with
// several the per-appliance summary. False when the user aborted.
bool f_EinzelSystemeRechnen();
bool f_MehrfachSystemeRechnen();
// One heat generator with a secondary-air device: a variant with the device takes the
// results of the variant without it where that one already fails the pressure condition,
// and where its own iteration stopped early, each with its remark.
void P_NebenluftVariantenAbgleichen();
// After the result scripts: the current result kind of the result page, the end of the
// progress window and the validity of the results unless the user aborted, and the test
// log when it is switched on.
void P_BerechnungAbschliessen();

} // namespace ofenix
