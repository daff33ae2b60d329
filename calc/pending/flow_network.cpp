// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/flow_network.h"

#include "components/pending/pending.h"

namespace ofenix {

// Answers calls for flow paths, section table and networks by reporting the called routine's name.
// No path, table or network is changed on the way, so nothing may be read from them on the
// strength of these calls.
void P_StroemungswegeAufbauen() {
    P_NochNichtGebaut("P_StroemungswegeAufbauen");
}

void P_AbschnittTabelleAufbauen() {
    P_NochNichtGebaut("P_AbschnittTabelleAufbauen");
}

void P_RechenNetzAufbauen() {
    P_NochNichtGebaut("P_RechenNetzAufbauen");
}

void P_AbgaswegeAufbauen() {
    P_NochNichtGebaut("P_AbgaswegeAufbauen");
}

void P_LuftwegeAufbauen() {
    P_NochNichtGebaut("P_LuftwegeAufbauen");
}

void P_AbgasNetzAufbauen() {
    P_NochNichtGebaut("P_AbgasNetzAufbauen");
}

void P_LuftNetzAufbauen() {
    P_NochNichtGebaut("P_LuftNetzAufbauen");
}

// The string reference is left as the caller had it, since nothing is assigned before the report.
void P_VerbImWerzWeg(int, std::string&) {
    P_NochNichtGebaut("P_VerbImWerzWeg");
}

int f_NetzVorgaenger(int, int) {
    P_NochNichtGebaut("f_NetzVorgaenger");
}

int f_LetztesLuftwegElement(int) {
    P_NochNichtGebaut("f_LetztesLuftwegElement");
}

} // namespace ofenix
