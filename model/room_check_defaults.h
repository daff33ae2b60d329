// Defaults of the combustion-air network of every installation room, of the soot-fire check
// and of the temperature check at adjacent combustible building parts.
#pragma once

namespace ofenix {

// The installation rooms `LvbE` [1..30] with their rooms, openings, fans and ducts.
void P_LvbVorgaben();
void P_RuBEVorgaben();
void P_ObTEVorgaben();

} // namespace ofenix
