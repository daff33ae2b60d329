// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/optimisation.h"

#include "components/pending/pending.h"

namespace ofenix {

bool f_QuerschnittOptimieren() {
    P_NochNichtGebaut("f_QuerschnittOptimieren");
}

int f_NaechsterQuerschnittSetzen(int, int, double&, double) {
    P_NochNichtGebaut("f_NaechsterQuerschnittSetzen");
}

} // namespace ofenix
