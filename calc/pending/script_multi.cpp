// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/script_multi.h"

#include "components/pending/pending.h"

namespace ofenix {

void P_ErgebnisTexteMehrfach() {
    P_NochNichtGebaut("P_ErgebnisTexteMehrfach");
}

} // namespace ofenix
