#include "calc/state_reset.h"

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "calc/mass_flow_balance.h"
#include "calc/optimisation.h"
#include "components/state_reset.h"

namespace ofenix {

void P_RechnungZuruecksetzen() {
    P_CalcServicesStandard();
    P_OptimierungBerechnungStandard();
    P_RechenZustandZuruecksetzen();
    AbgleichGaenge = 0;
    P_KomponentenZuruecksetzen();
}

} // namespace ofenix
