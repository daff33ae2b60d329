// Classification by DIN V 18160-1: the manufacturer's chimney systems with their EN 1856-1
// product designations and installation choices, the system designation, thermal
// resistance and distance to combustible materials derived from a choice, the plate
// preview's rows, and the plate document "schild.doc". Texts are code page 1252.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace office {
class TWordApplication;
class TWordDocument;
} // namespace office

namespace tarifo {

// The manufacturer at the head of the plates.
inline constexpr const char* kHerstellerName = "Varo Schornsteintechnik GmbH";
inline constexpr const char* kHerstellerAnschrift = "Am Werkhof 5, D-00000 Talbruck";

// The two installations; the lists name them in a row's own order.
extern const std::string kOhneSchacht; // "ohne Schacht"
extern const std::string kImSchacht;   // "im L 90 Schacht > 0,12 m²K/W"

struct TKlassifizierung {
    std::string Klasse;          // "T120 P1 W 2 L90 O00"
    std::string Waermedurchlass; // m²K/W with a decimal comma
    std::string Abstand;         // mm
    bool operator==(const TKlassifizierung&) const = default;
};

struct TProduktbezeichnung {
    std::string Text;
    TKlassifizierung OhneSchacht;
    TKlassifizierung ImSchacht;
};

struct TAbgasSystem {
    std::string Listentext;
    std::string Zertifikat;
    // Rows 7 and 8 carry their approval in the designation and have no certificate row.
    bool MitZertifikat = true;
    std::vector<TProduktbezeichnung> Bezeichnungen;
    std::vector<std::string> Einbau;
};

// The ten rows of the system list: nine systems and an empty last entry without data.
inline constexpr int kAbgasSystemZeilen = 10;
const std::array<TAbgasSystem, kAbgasSystemZeilen>& AbgasSysteme();

// The derived values of a system row (0-based), a designation (1-based) and an
// installation text; false when the row has no such designation.
bool Klassifizieren(int system, int bezeichnung, const std::string& einbau, TKlassifizierung& ergebnis);

struct TSchildZeile {
    std::string Links;
    std::string Rechts;
};
using TSchildVorschau = std::array<TSchildZeile, 8>;

// The preview's rows for a choice; nennweite is the list text ("80").
TSchildVorschau SchildVorschau(int system, int bezeichnung, const std::string& nennweite,
                               const TKlassifizierung& k);

// A new blank document of the visible word processor, prepared for a plate: Arial 10 pt,
// top margin 1 cm, left 2 cm, right 1 cm, footer distance 2 cm. Raises
// std::runtime_error when the word processor gives no document.
office::TWordDocument& SchildDokumentAnlegen(office::TWordApplication& word);
// Saves the document as ordner + "schild.doc" (the folder as given, its delimiter
// included); raises std::runtime_error naming the file when it cannot be written.
// Returns the file written.
std::string SchildDokumentSpeichern(office::TWordDocument& dokument, const std::string& ordner);

// The plate of the classification window typed into a new document and saved.
std::string SchildDrucken(office::TWordApplication& word, const TSchildVorschau& vorschau,
                          const std::string& ordner);

} // namespace tarifo
