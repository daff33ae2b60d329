// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/calculation_run.h"

#include "components/pending/pending.h"

namespace ofenix {

// Hands the routine's own name to P_NochNichtGebaut and does nothing else, so the arguments stay
// unnamed and unused. f_BerechnungAusfuehren has no return statement and therefore depends on that
// call not coming back.
bool f_BerechnungAusfuehren(bool, std::string_view) {
    P_NochNichtGebaut("f_BerechnungAusfuehren");
}

void P_EinzelBerechnungVorbereiten() {
    P_NochNichtGebaut("P_EinzelBerechnungVorbereiten");
}

void P_MehrfachBerechnungVorbereiten() {
    P_NochNichtGebaut("P_MehrfachBerechnungVorbereiten");
}

void P_EinzelSystemBerechnen(int) {
    P_NochNichtGebaut("P_EinzelSystemBerechnen");
}

void P_SystemBerechnen(int) {
    P_NochNichtGebaut("P_SystemBerechnen");
}

void P_WerzZusammenfassung() {
    P_NochNichtGebaut("P_WerzZusammenfassung");
}

} // namespace ofenix
