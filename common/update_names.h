// The one rule for the file names of the update server's list: Ofenix's check at start
// counts only lines the updater Fetchora will install, so it never announces an update
// that the updater refuses.
#pragma once

#include <string_view>

namespace ofenix {

// A name that joined to the program folder stays inside it: relative, no drive, no empty
// part or part of only dots and blanks (".", ".."), no control character and none that
// Windows forbids in names (<>:"|?*). "/" and "\" both separate folders.
bool f_UpdateNameZulaessig(std::string_view name);

} // namespace ofenix
