// What the setup leaves for the price tool and the main program: the price tool's
// settings file in the target folder, completed key by key or written whole, and the
// registry values that name the installation; the administrator probe at start.
#pragma once

#include <string>

namespace montano {

// The price tool's settings file: an existing one in any letter case, else this name.
inline constexpr const char* kEinstellungsDatei = "varokalk.ini";
inline constexpr const char* kPreistoolSchluessel = "\\SOFTWARE\\VaroKalk";

struct TEinstellungsWerte {
    std::string Ziel;             // target folder, with its trailing "/"
    std::string Windowsordner;    // without trailing "/"
    std::string Tabellenprogramm; // the spreadsheet program
    std::string Malprogramm;      // the paint program
    std::string PdfLeser;         // the PDF reader
    std::string FibuOrdner;       // the accounting program's folder, with its trailing "/"
    bool WindowsNT = true;
    bool Hauptprogramm = false; // "Querschnittsberechnung EN 13384" ticked
    bool Tessara = false;       // the medium holds "_Tessara"
};

std::string EinstellungsdateiPfad(const std::string& ziel);

// The whole text of a new settings file (CR LF lines).
std::string NeueEinstellungsdatei(const TEinstellungsWerte& w);
// Completes an existing file: keys that must always hold the setup's value are
// written, the others only where they read empty.
void EinstellungsdateiErgaenzen(const std::string& datei, const TEinstellungsWerte& w);
// Completes the file when it exists, else writes it new through the safe write; true for
// a new file. Raises EInstallation or win::EIniFileException when it cannot be written.
bool EinstellungsdateiSchreiben(const TEinstellungsWerte& w);
// The keys the run writes after the price tool's files are in place; an alloy surcharge
// the file holds already stays.
void PreistoolEinstellungenSchreiben(const std::string& datei);
void SchwedenEinstellungenSchreiben(const std::string& datei);

// Writes "MyApp" into the price tool's key of the machine and reads it back; false, after
// the messages, when that write did not succeed: the setup then ends at once.
bool AdminRechtePruefen();

// The installation place "Ort" and the interface file "VaroMivo" of the price tool; the
// path of the suite's shared ini file when none is registered yet; and, when the target
// holds the main program, its folder and executable. Raises EInstallation when a value
// cannot be written.
void RegistryWerteSchreiben(const std::string& ziel);

} // namespace montano
