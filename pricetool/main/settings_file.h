// The settings file "varokalk.ini" in the program folder: its sections and keys, the
// read and write routines behind the main window's ini routines, the user data of [USER]
// and the access codes of [ADMIN]. Names compare without regard to letter case, a
// missing file or key reads empty, and every call reads or writes the file on disk.
#pragma once

#include <string>

namespace tarifo {

inline constexpr const char* kEinstellungsDatei = "varokalk.ini";

// Sections (the program spells them in several letter cases; they are one section each).
inline constexpr const char* kSektionUser = "USER";
inline constexpr const char* kSektionAdmin = "ADMIN";
inline constexpr const char* kSektionGeneral = "GENERAL";
inline constexpr const char* kSektionPath = "PATH";
inline constexpr const char* kSektionWG = "WG";

// The value of a key; empty when the key or the file is missing.
std::string IniDateiLesen(const std::string& datei, const std::string& sektion,
                          const std::string& schluessel);
// Creates the file and the section when missing. Raises win::EIniFileException when the
// file cannot be written; a value the file cannot hold (a line break) is not written.
void IniDateiSchreiben(const std::string& datei, const std::string& sektion, const std::string& schluessel,
                       const std::string& wert);
void IniDateiLoeschen(const std::string& datei, const std::string& sektion, const std::string& schluessel);

// A switch is on only when its value is exactly "1".
inline bool SchalterAn(const std::string& wert) {
    return wert == "1";
}

// The user's data and switches of [USER], as the user-settings dialog holds them after
// the start read them.
struct TAnwenderdaten {
    std::string Mwst;
    std::string Name1;
    std::string Name2;
    std::string Strasse;
    std::string Ort;
    std::string Telefon;
    std::string Telefax;
    std::string Mobil;
    std::string Kundennr;
    std::string Adm;
    std::string Fibu;
    bool Briefkopf = false;
    bool LvText = false;
    bool Editor = false;
    // "Varo intern": adm is anything but "0", an empty value included.
    bool VaroIntern = false;
    bool Onlinebestellung = false;
    bool Wiedervorlage = false;
    bool Skizzendruck = false;
    // Entry of the logo list (0 to 3) and of the ordering sites (0 or 1); -1 when the
    // value is missing, no number or out of range, so no entry is selected.
    int Logo = -1;
    int Bestellung = -1;
};

TAnwenderdaten AnwenderdatenLesen(const std::string& datei);

// Access codes of [ADMIN]. They are settings: a key left empty takes the code the
// program has always had. Never log or show them.
enum class TZugangscode { Preise, Konditionen, Einkauf, Einstellungen };
std::string Zugangscode(const std::string& datei, TZugangscode code);

} // namespace tarifo
