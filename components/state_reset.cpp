/*
 * Returns the component models to their start values by resetting services, module state and model
 * in turn.
 */
#include "components/state_reset.h"

#include "components/component_services.h"
#include "components/component_state.h"
#include "model/state_reset.h"

namespace ofenix {

void P_KomponentenZuruecksetzen() {
    P_ComponentServicesStandard();
    P_KomponentenZustandZuruecksetzen();
    P_ModellZuruecksetzen();
}

} // namespace ofenix
