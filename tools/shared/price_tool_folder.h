// The price tool's folder: the place the setup installed the price tool into (the value
// "Ort" of its registry key), which holds the price tool's settings file, tables and
// projects and the data of the companion programs installed with it. The suite's programs
// themselves stay in the program folder, which may be read-only.
#pragma once

#include <string>

namespace mivo_ofenix_tools {

inline constexpr const char* PreistoolSchluessel = "SOFTWARE\\VaroKalk";

// Without trailing "/"; the program's own folder when no installed folder exists.
std::string PreistoolOrdner();

} // namespace mivo_ofenix_tools
