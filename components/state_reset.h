// The component models back to a fresh start, with the model below them: their module state
// and hooks back to their start values (program end, and between tests).
#pragma once

namespace ofenix {

void P_KomponentenZuruecksetzen();

} // namespace ofenix
