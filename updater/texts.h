// The updater's texts in German (language 1) and English (any other language), in code
// page 1252: the window's captions and the reports of the check and of the installation.
#pragma once

#include <array>
#include <string>

namespace fetchora {

struct TFensterTexte {
    std::string Titel;
    std::array<std::string, 5> Schritte;
    std::string Start, Weiter, Abbruch, Ende;
};
TFensterTexte FensterTexte(int sprache);

// What the window reports: the text of the message field and, when Titel is not empty, a
// message window with that caption and text.
struct TMeldung {
    std::string Feld;
    std::string Titel;
    std::string Text;
};

// Facts a report may name.
struct TMeldungsDetails {
    std::string Host;       // the update server's host
    std::string Adresse;    // the update server's address as set (code 15)
    std::string Ordner;     // the folder that could not be made (codes 21, 22)
    int Anzahl = 0;         // due files (code 0)
    double Gesamt = 0;      // their packed bytes (code 0)
    int Zeile = 0;          // the list line that cannot be read (codes 13, 14)
    std::string FehlerName; // the file whose download failed
};

// The report of a check result code.
TMeldung PruefMeldung(int code, int sprache, const TMeldungsDetails& details);
// The report of a download and installation result.
TMeldung LadeMeldung(int ergebnis, int sprache, const TMeldungsDetails& details);

// "1,5 kByte": the value with at most one decimal and the user's decimal separator.
std::string GroesseText(double bytes);
// The due summary of code 0.
std::string FaelligText(int anzahl, double gesamt, int sprache);
// Why a program named on the command line is not started again.
std::string NeustartVerweigertText(const std::string& datei, int sprache);
// The word appended to an installed file's line.
std::string InstalliertText(int sprache);

} // namespace fetchora
