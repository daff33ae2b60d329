// What the calculation gives the layers below it: the discarding of results and the
// combustion-air networks the room texts name, together with everything the component
// models install. The program calls this once at start-up, before the first text or file is
// read; tests put the defaults back with the layers' `P_*ServicesStandard`.
#pragma once

namespace ofenix {

void P_BerechnungsDiensteInstallieren();

} // namespace ofenix
