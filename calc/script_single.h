// The result scripts of a one-appliance run (EN 13384-1, result kinds 0..3), the export
// summary of the first result kind, the dew-point and frost flags and the remarks.
#pragma once

namespace ofenix {

void P_ErgebnisTexteEinzel();

} // namespace ofenix
