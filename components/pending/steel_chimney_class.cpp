// Placeholders until the module is written (see components/pending/pending.h).
#include "components/steel_chimney_class.h"

#include "components/pending/pending.h"

namespace ofenix {

void P_TBQKlassifizierung() {
    P_NochNichtGebaut("P_TBQKlassifizierung");
}

void P_TBQModellAufbauen(double, double) {
    P_NochNichtGebaut("P_TBQModellAufbauen");
}

bool f_TBQModellRechnen() {
    P_NochNichtGebaut("f_TBQModellRechnen");
}

std::string P_TBQTemperaturKlasse(double) {
    P_NochNichtGebaut("P_TBQTemperaturKlasse");
}

} // namespace ofenix
