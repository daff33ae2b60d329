// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/pressure_terms.h"

#include "components/pending/pending.h"

namespace ofenix {

void P_AbgasDruckTerme(int) {
    P_NochNichtGebaut("P_AbgasDruckTerme");
}

void P_LuftDruckTerme(int) {
    P_NochNichtGebaut("P_LuftDruckTerme");
}

void P_ZuluftDruckSetzen(int, int) {
    P_NochNichtGebaut("P_ZuluftDruckSetzen");
}

double f_SicherheitFuerVerlust(double, double) {
    P_NochNichtGebaut("f_SicherheitFuerVerlust");
}

} // namespace ofenix
