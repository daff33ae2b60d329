// Placeholders until the module is written (see components/pending/pending.h).
#include "components/soot_fire_inputs.h"

#include "components/pending/pending.h"

namespace ofenix {

void P_TBQStandardwerte() {
    P_NochNichtGebaut("P_TBQStandardwerte");
}

bool f_RussbrandSchichtTabelle() {
    P_NochNichtGebaut("f_RussbrandSchichtTabelle");
}

double f_RubWaermeleitfaehigkeit(int, double, double) {
    P_NochNichtGebaut("f_RubWaermeleitfaehigkeit");
}

// The span already knows its length, and the separate int is not compared with it here. A body
// that loops by the int has to stay within the span's size, since operator[] on a span does not
// promise a bounds check.
void P_RubStoffwerte(std::span<TRubLayer>, int) {
    P_NochNichtGebaut("P_RubStoffwerte");
}

} // namespace ofenix
