// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/heat_transfer.h"

#include "components/pending/pending.h"

namespace ofenix {

void P_AussenWaermeAlle(int) {
    P_NochNichtGebaut("P_AussenWaermeAlle");
}

void P_AussenWaermeSetzen(int, int, int, int) {
    P_NochNichtGebaut("P_AussenWaermeSetzen");
}

bool f_InnenWaermeBerechnen(int, int) {
    P_NochNichtGebaut("f_InnenWaermeBerechnen");
}

void P_WandTemperaturen(int) {
    P_NochNichtGebaut("P_WandTemperaturen");
}

} // namespace ofenix
