// What the main window uses of the documents and exports. Each service is installed by
// the part that provides it; an empty service means it is not part of the program yet:
// its menu entries stay disabled.
#pragma once

#include <functional>
#include <string>

namespace tarifo {

// The entries of the submenus "Drucken" (create) and "Anzeigen" (show).
enum class TDokumentBefehl {
    AsciiAngebot,         // plain-text offer into the print file
    Einkaufspreise,       // plain-text purchase prices into the print file
    KomplettAngebot,      // document kind 11
    KurzAngebot,          // 12
    Leistungsverzeichnis, // 3
    Auftrag,              // 4
    Lieferschein,         // 5
    Rechnung,             // 6
    Gutschrift,           // 61
    Brief,                // 7
    Bestellung,           // 8
    Skizze,
    Querschnitt, // document kind 10, the stored cross-section calculation
    Bescheinigung, // the certificate for the district chimney sweep
    ExportGaeb,   // the tender export dialog
    Bestelldaten, // the order dialog with the project's order data
    BCDatei,      // the offer's article list of the order dialog
};

// TForm16, the price-generation dialog: what it hands back to the main window.
struct TPreisdialog {
    std::string Prozent;    // the mark-up on the list price, a number text
    std::string SystemCode; // the chosen system's code, "all" for every system
};

struct TDokumentDienste {
    // Runs a document command: erzeugen for the entries of "Drucken", else the showing
    // entry of "Anzeigen".
    std::function<void(TDokumentBefehl befehl, bool erzeugen)> Befehl;
    // Whether Befehl runs this command (producing or showing) yet; empty: every command
    // once Befehl is there.
    std::function<bool(TDokumentBefehl befehl, bool erzeugen)> Vorhanden;
    // TForm16 shown modally; true when started with its start button (the percentage is
    // a number then), false when cancelled.
    std::function<bool(TPreisdialog& dialog)> PreisdialogZeigen;
    // TForm12, the price lists of the systems, shown modally.
    std::function<void()> PreislistenZeigen;
    // The articles of the current section appended to the stock file ("In Roriz").
    std::function<void()> InLagerUebernehmen;
    // TFormLager, the stock window, shown modally.
    std::function<void()> LagerZeigen;
    // The photo report of the current section's articles, shown until its preview closes.
    std::function<void()> FotoberichtZeigen;
};

TDokumentDienste& DokumentDienste();
void DokumentDiensteLeeren();

} // namespace tarifo
