// Defaults of the heat-generator part of a new project: heat generator 1 with its load
// stages, cross-sections, connection, curves and firebox, and the first record of each
// accessory, each copied to all 30 appliance slots.
#pragma once

namespace ofenix {

void P_WerzVorgaben();

} // namespace ofenix
