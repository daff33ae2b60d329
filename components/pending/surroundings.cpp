// Placeholders until the module is written (see components/pending/pending.h).
#include "components/surroundings.h"

#include "components/pending/pending.h"

namespace ofenix {

double f_StroemungsSicherheitStandard() {
    P_NochNichtGebaut("f_StroemungsSicherheitStandard");
}

void P_UmgebungsTempSperren() {
    P_NochNichtGebaut("P_UmgebungsTempSperren");
}

// Five doubles in a row: the compiler cannot detect a wrong order, so match the call against the
// header's declaration.
void P_UmgebungsTempSetzen(double, double, double, double, double) {
    P_NochNichtGebaut("P_UmgebungsTempSetzen");
}

void P_StandardUmgebungsTempSetzen(int) {
    P_NochNichtGebaut("P_StandardUmgebungsTempSetzen");
}

void P_UmgebungswerteSetzen(int) {
    P_NochNichtGebaut("P_UmgebungswerteSetzen");
}

// Reads no state and needs none, so it behaves the same at program start as later. Code placed
// after it in a start-up sequence does not run.
void P_LuftwerteInitialisieren() {
    P_NochNichtGebaut("P_LuftwerteInitialisieren");
}

} // namespace ofenix
