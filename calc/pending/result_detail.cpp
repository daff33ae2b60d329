// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/result_detail.h"

#include "components/pending/pending.h"

namespace ofenix {

int f_ErgebnisDruckZeile(int, int, bool, std::string&, std::string&, std::string&) {
    P_NochNichtGebaut("f_ErgebnisDruckZeile");
}

} // namespace ofenix
