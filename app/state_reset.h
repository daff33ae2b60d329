// The shell without windows back to a fresh start, with the selection lists below it: start
// parameters, automatic modes, exchange, users and mail state at their start values, the hooks
// back to their defaults (program end, and between tests).
#pragma once

namespace ofenix {

void P_AppZuruecksetzen();
// Its own part, the levels below left as they are.
void P_AppZustandZuruecksetzen();

} // namespace ofenix
