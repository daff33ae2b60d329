// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/post_check.h"

#include "components/pending/pending.h"

namespace ofenix {

int f_ErgebnisPruefen(bool) {
    P_NochNichtGebaut("f_ErgebnisPruefen");
}

} // namespace ofenix
