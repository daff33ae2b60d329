// The result scripts of a run with several heat generators (EN 13384-2, result kinds
// 0..14) and the column count of the result page.
#pragma once

namespace ofenix {

void P_ErgebnisTexteMehrfach();

} // namespace ofenix
