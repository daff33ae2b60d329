// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/script_single.h"

#include "components/pending/pending.h"

namespace ofenix {

void P_ErgebnisTexteEinzel() {
    P_NochNichtGebaut("P_ErgebnisTexteEinzel");
}

} // namespace ofenix
