// The installation run: from the medium (the folder the setup runs from, or one named on
// its command line) into the price tool's program folder, with the backups of a previous
// version, the settings file, the main program's own setup, the program and data files,
// the clean-up of older versions, the registry values and the start-menu entries.
#pragma once

#include <string>
#include <vector>

namespace montano {

// The medium, its names looked up without regard to letter case. The price tool's files
// lie in its "VAROKALK" folder, or, in a program folder of the suite, in the medium's
// root itself.
struct TMedium {
    std::string Wurzel;    // with its trailing "/"
    std::string Preistool; // with its trailing "/"
    // The main program's own setup program; empty when the medium holds none.
    std::string HauptprogrammSetup;
    bool Tessara = false;  // "_Tessara": the second manufacturer's edition
    bool Schweden = false; // "Sweden": the Swedish edition
    bool VaroAdm = false;  // "_VaroADM"

    // The suite's program folder as the medium: the price tool's files, with those a CD
    // keeps in "WORD", "MBF" and "LAGER", lie in its root beside the programs. The price
    // tool's programs are copied with them; Ofenix and its companions stay there.
    bool Programmordner = false;

    std::string Pfad(const std::string& relativ) const;
    std::string PreistoolPfad(const std::string& relativ) const;
    // A folder of the price tool's files that a program folder holds in its root.
    std::string Ablage(const std::string& ordner) const;
    // A medium holding both editions was put together wrongly.
    bool Widerspruechlich() const { return Tessara && VaroAdm; }
};

TMedium MediumOeffnen(const std::string& quelle);

struct TInstallationsAuftrag {
    std::string Ziel;           // the target folder as typed
    std::string Desktop;        // the desktop folder of the window
    std::string Quelle;         // the medium
    bool Hauptprogramm = false; // "Querschnittsberechnung EN 13384"
    bool Preistool = true;      // "Varo Kalkulation"
    bool WindowsNT = true;
    std::string Windowsordner;
    std::string Tabellenprogramm;
    std::string Malprogramm;
    std::string PdfLeser;
    std::string FibuOrdner; // with its trailing "/"
};

enum class TLaufEnde {
    Fertig,
    VorversionAbgelehnt, // No to the question about the previous version
    FalscheDisk,         // the target's file system cannot be asked
    ZuWenigPlatz,
    DesktopFehlt,
    ZielUngueltig, // the target folder is missing and may not be created
    ZielIstQuelle, // the target is the medium or the suite's program folder
};

struct TLaufErgebnis {
    TLaufEnde Ende = TLaufEnde::Fertig;
    // The folders with their trailing "/", as the window shows them after the checks.
    std::string Ziel, Desktop, Quelle;
    bool Vorversion = false;
    bool NeueEinstellungsdatei = false;
    bool EintragGemacht = false;
    // Every error shown on the way; a run with none has installed everything.
    std::vector<std::string> Fehler;
};

inline constexpr const char* kDesktopFehltText = "  does not exist ----  please change !!";

// What the installation window starts with for the medium quelle: the target in the
// machine root, the user's desktop, the main program's setup when the medium holds one,
// the price tool, and the outside programs as their settings name them.
TInstallationsAuftrag StandardAuftrag(const std::string& quelle);

// The run after the agreement. A step with an error text shows it and the run goes on;
// any other error raises (EInstallation or another std::exception) and ends the run
// there, leaving what was done.
TLaufErgebnis Installieren(const TInstallationsAuftrag& auftrag);

// The run without windows ("/S"), for a first start on a machine where the suite is not
// installed: the administrator probe, the defaults of StandardAuftrag, the agreement taken as given, a previous
// version completed, every message written to the error output. 0 when the run installed
// everything, else 1.
int UnbeaufsichtigtInstallieren(const std::string& quelle);

} // namespace montano
