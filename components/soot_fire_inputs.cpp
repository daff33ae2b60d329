#include "components/soot_fire_inputs.h"

#include "components/component_state.h"

namespace ofenix {

void P_RussbrandErgebnisVerwerfen() {
    RubErgebnis = {};
}

} // namespace ofenix
