// The single entry of the flue-gas calculation: input check, preparation, every system
// that applies by the method for one heat generator or for several, the result scripts
// and the post-calculation check.
#pragma once

#include <string_view>

namespace ofenix {

// True when results exist afterwards (also when they were still valid, and after an
// abort, which leaves ErgebnisseGueltig at 0); false when the input check found errors.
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

} // namespace ofenix
