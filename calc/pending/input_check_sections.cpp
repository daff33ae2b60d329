// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/input_check_sections.h"

#include "components/pending/pending.h"

namespace ofenix {

void P_EingabenPruefenAbschnitte() {
    P_NochNichtGebaut("P_EingabenPruefenAbschnitte");
}

} // namespace ofenix
