// The result scripts of a one-appliance run (EN 13384-1, result kinds 0..3), the export
// summary of the first result kind, the dew-point and frost flags and the remarks.
#pragma once

#include <cstdint>

namespace ofenix {

// Detail line beside the positive pressures: the balance makes the permitted one equal the
// existing one while the appliance's fan suffices.
inline constexpr std::int64_t UeberdruckGleichMeldung = 40624;

void P_ErgebnisTexteEinzel();

} // namespace ofenix
