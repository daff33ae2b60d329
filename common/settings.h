// Settings of Ofenix: the shared ini file that every program of the suite reads, the
// registry, one rule for reading and one for writing a setting, and the start-up errors.
#pragma once

#include "platform/win/registry.h"

#include <string>

namespace ofenix {

using win::HKEY;

inline constexpr const char* MivoSchluessel = "SOFTWARE\\Mivo";
inline constexpr const char* OfenixSchluessel = "SOFTWARE\\Mivo\\ofenix";
inline constexpr const char* StuecklistenSchluessel = "SOFTWARE\\Mivo\\Stueckliste";
inline constexpr const char* IniAbschnitt = "ofenix";

// Shared ini file first for Ofenix's own keys, then the registry, then the default; a
// non-empty result is copied into section "ofenix" of the shared ini file.
std::string f_EinstellungLesen(HKEY root, const std::string& key, const std::string& name,
                               const std::string& standard);
bool f_EinstellungSchreiben(HKEY root, const std::string& key, const std::string& name,
                            const std::string& text);

std::string f_IniLesen(const std::string& abschnitt, const std::string& name, const std::string& standard);
// False when there is no shared ini file.
bool f_IniSchreiben(const std::string& abschnitt, const std::string& name, const std::string& text);
// Path of the shared ini file, created when the registry names one that is missing;
// empty when there is none. Without a path on Vista or later the process ends (error 40).
std::string f_GemeinsameIniDatei();
bool f_IniStattRegistry(HKEY root, const std::string& key);

std::string f_RegistryLesen(HKEY root, const std::string& key, const std::string& name);
// Writes and reads back; true when the read-back text equals the written one.
bool f_RegistrySchreiben(HKEY root, const std::string& key, const std::string& name, const std::string& text);
bool f_RegistrySchreibbar(HKEY root);
bool f_BenutzerRegistrySchreibbar();
bool f_AbWindowsVista();
std::string f_WindowsOrdner();

// The text of a start-up error as it is shown: line breaks, parameter and margins in place.
std::string f_FehlerMeldungText(int nr, const std::string& parameter);
// Only while `MeldungenAktiv`; only kind 4 is shown, in the system's message box.
void P_FehlerMelden(int art, int nr, const std::string& parameter);

bool f_AdressplatzErlaubt(int adressplatz);

} // namespace ofenix
