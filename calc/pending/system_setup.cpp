// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/system_setup.h"

#include "components/pending/pending.h"

namespace ofenix {

// Reports the called setup routine by name and writes no geometry, length or environment data.
// Apart from f_ErsteZone the routines return nothing, so whatever they are to deliver can reach
// the calculation only through shared state.
void P_SystemArtSetzen(int) {
    P_NochNichtGebaut("P_SystemArtSetzen");
}

void P_AbschnittDatenSetzen(int) {
    P_NochNichtGebaut("P_AbschnittDatenSetzen");
}

void P_WerzDatenSetzen(int) {
    P_NochNichtGebaut("P_WerzDatenSetzen");
}

void P_UmgebungSetzen(int) {
    P_NochNichtGebaut("P_UmgebungSetzen");
}

void P_AbschnittGeometrieSetzen(int, int, int) {
    P_NochNichtGebaut("P_AbschnittGeometrieSetzen");
}

void P_AbschnittLaengenSetzen(int, int, int) {
    P_NochNichtGebaut("P_AbschnittLaengenSetzen");
}

void P_VerbGeometrieErsetzen(int) {
    P_NochNichtGebaut("P_VerbGeometrieErsetzen");
}

void P_LuftkanalGeometrieSetzen(int, int, int) {
    P_NochNichtGebaut("P_LuftkanalGeometrieSetzen");
}

void P_LuftkanalLaengenSetzen(int, int, int) {
    P_NochNichtGebaut("P_LuftkanalLaengenSetzen");
}

// The geometry comes as a const reference: it is neither copied nor open to change here.
int f_ErsteZone(const TBGeometrie&) {
    P_NochNichtGebaut("f_ErsteZone");
}

} // namespace ofenix
