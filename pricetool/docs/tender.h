// A bill of quantities for a tender, as the tender export gathers it from the project's
// sections, and its two file forms: GAEB 90 (OEM code page, fixed records) and GAEB 2000
// (keyword text). Texts are code page 1252; line breaks are CR LF.
#pragma once

#include <string>
#include <vector>

namespace tarifo {

struct TLVPosition {
    std::string OZ; // section and position number, "0103"
    double Menge = 0;
    std::string Einheit;  // "Stck"
    std::string Kurztext; // one line
    std::string Langtext; // may hold line breaks
};

struct TLVBereich {
    std::string OZ;          // "01"
    std::string Bezeichnung; // one line
    // The two text blocks before the positions: the system description, then the heading
    // (with the delivery terms in the first section).
    std::string Text1;
    std::string Text2;
    std::vector<TLVPosition> Positionen;
};

struct TLeistungsverzeichnis {
    std::string Name;        // one line
    std::string Bezeichnung; // one line
    std::string Datum;
    // The description of the whole bill; GAEB 90 has no place for it.
    std::string Beschreibung;
    std::vector<TLVBereich> Bereiche;
};

// The quantity texts of the two forms, from "%8.3f": GAEB 90 trimmed and padded with "0"
// to 8 characters ("0012,500"), where a longer one is made too long for the writer;
// GAEB 2000 as formatted, leading blanks kept.
std::string Gaeb90Menge(double menge);
std::string Gaeb2000Menge(double menge);

// The file texts (without the final line end that saving adds).
std::string Gaeb90Text(const TLeistungsverzeichnis& lv);
std::string Gaeb2000Text(const TLeistungsverzeichnis& lv);

// The project's name with the extension tender programs expect: ".d81" for GAEB 90,
// ".p81" for GAEB 2000, so that one form never replaces the other.
std::string GaebDateiName(const std::string& projektDatei, bool gaeb90);
// Writes the text and one CR LF behind it through the safe write; false when nothing
// was written.
bool GaebDateiSchreiben(const std::string& pfad, const std::string& text);

} // namespace tarifo
