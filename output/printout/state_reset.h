// The output back to a fresh start, with the window framework below it: print control,
// detailed protocol, schematic and printout state at their start values, the hooks back to
// their defaults (program end, and between tests).
#pragma once

namespace ofenix {

void P_AusgabeZuruecksetzen();

} // namespace ofenix
