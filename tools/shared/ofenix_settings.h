// Ofenix's folder settings as the companion programs read them: the shared ini file named
// by the registry value "MivoIni" first, then the registry key of Ofenix. A value found
// only in the registry (or the default) is copied into the shared ini file.
#pragma once

#include "platform/win/registry.h"

#include <string>

namespace mivo_ofenix_tools {

using win::HKEY;

inline constexpr const char* MivoSchluessel = "SOFTWARE\\Mivo";
inline constexpr const char* OfenixSchluessel = "SOFTWARE\\Mivo\\ofenix";
inline constexpr const char* StuecklistenSchluessel = "SOFTWARE\\Mivo\\Stueckliste";
inline constexpr const char* OfenixAbschnitt = "ofenix";

// Empty for root 0, an empty key or name, a key that cannot be opened for reading and a
// value that is missing or no text; never an error.
std::string RegistryWertLesen(HKEY root, const std::string& schluessel, const std::string& name);
// The keys whose values the shared ini file holds (exact comparison).
bool IstSuiteSchluessel(HKEY root, const std::string& schluessel);
// Path of the shared ini file, created (key "Create" in section "ofenix") when the registry
// names one that does not exist; empty when none is named. A file that cannot be created
// raises win::EIniFileException.
std::string GemeinsameIni();
std::string GemeinsameIniLesen(const std::string& abschnitt, const std::string& name);
// False when there is no shared ini file.
bool GemeinsameIniSchreiben(const std::string& abschnitt, const std::string& name, const std::string& wert);
// The settings rule.
std::string OfenixEinstellung(HKEY root, const std::string& schluessel, const std::string& name,
                              const std::string& standard);

std::string OfenixProgDir();
std::string OfenixProgExe();
std::string OfenixCommonUser();

} // namespace mivo_ofenix_tools
