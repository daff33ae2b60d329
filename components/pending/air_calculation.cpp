// Placeholders until the module is written (see components/pending/pending.h).
#include "components/air_calculation.h"

#include "components/pending/pending.h"

namespace ofenix {

void P_LvbBerechnen(int) {
    P_NochNichtGebaut("P_LvbBerechnen");
}

void P_LvbBezugsWerzSetzen(int) {
    P_NochNichtGebaut("P_LvbBezugsWerzSetzen");
}

void P_LvbGruppenBemerkung(int) {
    P_NochNichtGebaut("P_LvbGruppenBemerkung");
}

void P_LvbOeffnungenAuslegen(int) {
    P_NochNichtGebaut("P_LvbOeffnungenAuslegen");
}

} // namespace ofenix
