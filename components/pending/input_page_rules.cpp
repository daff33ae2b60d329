// Placeholders until the module is written (see components/pending/pending.h).
#include "components/input_page_rules.h"

#include "components/pending/pending.h"

namespace ofenix {

bool f_AbsQuerschnitteErgaenzen(int) {
    P_NochNichtGebaut("f_AbsQuerschnitteErgaenzen");
}

} // namespace ofenix
