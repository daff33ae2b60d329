// The second half of the input check: connecting pieces, chimney sections, extension
// piece, accessories and the combustion-air ducts, in their order. Some steps complete
// inputs through the pages (skipped in the automatic modes).
#pragma once

namespace ofenix {

// Groups 3 to 14, run by f_EingabenPruefen after its own groups.
void P_EingabenPruefenAbschnitte();

} // namespace ofenix
