// The start-menu group and the desktop link of the price tool. A link is a desktop entry
// file ("name.desktop", executable) in the machine's programs or desktop folder.
#pragma once

#include <string>
#include <vector>

namespace montano {

inline constexpr const char* kStartmenuGruppe = "Varo";
inline constexpr const char* kPreistoolVerknuepfung = "Varo Kalkulation 3.8";

// The Exec value that starts exactly this program: the path quoted, with the characters
// the quoting and the file's string rules give a meaning escaped. Empty for a path that a
// desktop entry cannot hold (a line break or another control character).
std::string ExecWert(const std::string& programm);
// The text of a desktop entry that starts the program; empty when ExecWert is.
std::string DesktopEintrag(const std::string& name, const std::string& programm);
// Writes the link "name.desktop" into the folder; false when it could not be saved.
bool VerknuepfungSpeichern(const std::string& ordner, const std::string& name, const std::string& programm);

// Removes the group of earlier versions with their links from the user's and the
// common programs folder; a group that still holds other entries stays.
void StartmenuLoeschen();

struct TStartmenuErgebnis {
    bool EintragGemacht = false;
    // Links that could not be saved.
    std::vector<std::string> NichtGespeichert;
};
// Makes the group in the user's programs folder and, with the price tool installed, its
// link there and on the desktop. Raises EInstallation when the group cannot be made.
TStartmenuErgebnis StartmenuNeu(const std::string& ziel, bool preistool);

} // namespace montano
