// Placeholders until the module is written (see components/pending/pending.h).
#include "components/air_balance.h"

#include "components/pending/pending.h"

namespace ofenix {

void P_LvbRaumBilanz(int, bool, bool) {
    P_NochNichtGebaut("P_LvbRaumBilanz");
}

void P_LvbVerbundBilanz(int, bool) {
    P_NochNichtGebaut("P_LvbVerbundBilanz");
}

double f_RaumLuftFaktor(int, int, int, double, int) {
    P_NochNichtGebaut("f_RaumLuftFaktor");
}

} // namespace ofenix
