// The price tool's folder: the place the setup installed the price tool into, which holds
// the price tool's settings file, tables and projects and the data of the companion programs
// installed with it. The suite's programs themselves stay in the program folder, which may
// be read-only.
#pragma once

#include <string>

namespace mivo_ofenix_tools {

inline constexpr const char* PreistoolSchluessel = "SOFTWARE\\VaroKalk";

// Without trailing "/"; the program's own folder when no installed folder exists.
std::string PreistoolOrdner();

// Without trailing "/": the program's own folder when the setup installed the price tool
// there (a copy started from its installed folder keeps to it), else the one the setup
// registered last (the value "Ort" of the registry key); empty when there is none or it is
// gone. The companion tools keep their files only there, never in the suite's program folder.
std::string InstallierterPreistoolOrdner();

// What a companion tool says when it finds no installed folder: the setup comes first.
// The text is cp1252, lines split by "\n".
std::string NichtEingerichtetText(const std::string& programm, const std::string& voraussetzung);

} // namespace mivo_ofenix_tools
