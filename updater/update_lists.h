// The lists of the update: the server's file list ("name;version;size" lines, optionally
// followed by the SHA-256 of the unpacked file), the local list of installed versions
// ("name;version" or "name;version;[DLOK]") and the names they carry. Names come from the
// server, so a name is only used when it stays inside the folder it is joined to.
#pragma once

#include "platform/rtl/stringlist.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fetchora {

inline constexpr const char* ServerListeName = "QLNFileList.txt";
inline constexpr const char* LokaleListeName = "QLNFileList0.txt";
inline constexpr const char* HandshakeName = "QLNHandshake.txt";
inline constexpr const char* DlokMarke = "[DLOK]";

// One line of the server list or of the due list.
struct TServerEintrag {
    std::string Name;
    int Version = 0;
    std::int64_t Groesse = 0; // bytes of the packed file
    std::string Pruefsumme;   // SHA-256 of the unpacked file, 64 lower-case hex digits; empty: none
};

enum class TZeilenFehler { Keiner, Name, Version, Groesse, Pruefsumme };

// Reads a trimmed, non-empty server or due line. Fields after the fourth are ignored.
TZeilenFehler ServerZeileLesen(std::string_view zeile, TServerEintrag& eintrag);
// The due-list line of an entry: name;version;size, and the checksum when there is one.
std::string FaelligZeile(const TServerEintrag& eintrag);

// A name that joined to a folder stays inside it: relative, no drive, no "." or "..", no
// empty part, no control character, no character that Windows forbids in names.
bool NameZulaessig(std::string_view name);
// The name with "/" for "\", to join to a native folder.
std::string NameAlsPfad(std::string_view name);
// The name in a server address: "/" for "\", every byte outside the plain URL characters
// percent-encoded (as UTF-8).
std::string NameInAdresse(std::string_view name);

// The folder, trimmed, with one "/" appended unless it is empty or ends with one, followed
// by the name with "/" for "\".
std::string DateiPfad(std::string_view ordner, std::string_view name);
// Where a listed file lives in the program folder: as DateiPfad, the name's last part
// mapped for the suite's programs ("ofenix.exe" is "ofenix"), and the existing file of that
// name in any letter case preferred.
std::string ProgrammDateiPfad(const std::string& programmOrdner, std::string_view name);

// Index of the first local line whose name equals name without regard to case; -1 if none.
int LokaleZeileSuchen(const rtl::TStringList& lokal, std::string_view name);

// The fields of a local line.
struct TLokalEintrag {
    std::string Name;
    std::string Version; // as written; see VersionLesen
    std::string Marke;   // the third field
    bool Geladen() const { return Marke == DlokMarke; }
};
TLokalEintrag LokaleZeileLesen(std::string_view zeile);

// A whole decimal number as the lists write it; false for anything else.
bool ZahlLesen(std::string_view text, std::int64_t& zahl);
bool VersionLesen(std::string_view text, int& version);

} // namespace fetchora
