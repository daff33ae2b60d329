// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/room_air_check.h"

#include "components/pending/pending.h"

namespace ofenix {

int f_VerbrennungsluftPruefen(int) {
    P_NochNichtGebaut("f_VerbrennungsluftPruefen");
}

} // namespace ofenix
