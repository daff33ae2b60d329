// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/input_check_generators.h"

#include "components/pending/pending.h"

namespace ofenix {

int f_EingabenPruefen(bool) {
    P_NochNichtGebaut("f_EingabenPruefen");
}

bool f_UeberdruckOhneUeberdruckWerz() {
    P_NochNichtGebaut("f_UeberdruckOhneUeberdruckWerz");
}

} // namespace ofenix
