// The result scripts of a run with several heat generators (EN 13384-2, result kinds
// 0..14) and the column count of the result page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ofenix {

// Messages naming the heat generators a system runs ("%%" its code character), for the
// remark on systems without a pressure balance.
inline constexpr std::int64_t AlleinNennlastText = 92391;  // it alone, nominal output
inline constexpr std::int64_t AlleinKleinstText = 92392;   // it alone, smallest output
inline constexpr std::int64_t AusserNennlastText = 92393;  // all but it, nominal output
inline constexpr std::int64_t AusserKleinstText = 92397;   // all but it, smallest output

void P_ErgebnisTexteMehrfach();

// The load case of system V of a several-appliance run as the result page names it (result
// kind, which heat generators run, at which load); empty for a system no run calculates.
std::string f_SystemFallText(int V);
// Systems by number, each with its load case, as the remark on a missing balance lists them.
std::string f_SystemListeText(const std::vector<int>& systeme);

} // namespace ofenix
