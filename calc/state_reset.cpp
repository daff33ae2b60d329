/*
 * Puts the calculation layer back to its start state through the resets of its parts, zeroes four
 * global counters directly and resets the component models last.
 */
#include "calc/state_reset.h"

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "calc/heat_transfer.h"
#include "calc/mass_flow_balance.h"
#include "calc/network_iteration.h"
#include "calc/optimisation.h"
#include "components/state_reset.h"

namespace ofenix {

void P_RechnungZuruecksetzen() {
    P_CalcServicesStandard();
    P_OptimierungBerechnungStandard();
    P_RechenZustandZuruecksetzen();
    AbgleichGaenge = 0;
    NetzGaenge = 0;
    RueckstromRechnungen = 0;
    InnenWaermeRechnungen = 0;
    P_KomponentenZuruecksetzen();
}

} // namespace ofenix
