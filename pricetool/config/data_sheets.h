// The product data sheets of four product lines: their EN 1856-1 designations, the
// DIN V 18160 system designation derived from a chosen one by character positions, the
// thermal resistance, and the plate sheet's lines, legend and document. Texts are code
// page 1252.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace office {
class TWordApplication;
}

namespace tarifo {

enum class TDatenblatt { Einwandig, EinwandigZelon, Doppelwandig, DoppelwandigZelon };

bool IstEinwandig(TDatenblatt blatt);
const std::vector<std::string>& DatenblattBezeichnungen(TDatenblatt blatt);
// The wall choice of the single-wall sheets: brick without, with insulating shell, and
// an empty third entry.
const std::array<std::string, 3>& Wandwahlen();

// The parts of the system designation row.
struct TBezeichnungsZeile {
    std::string TempDruck; // 8 characters from position 11, "T120 P1 "
    std::string Kondensat; // "W 2" or "D 3"
    std::string Russbrand; // the letter at position 33
    std::string Abstand;   // mm
};

// From the chosen designation (1-based position in the sheet's list).
TBezeichnungsZeile BezeichnungsZeileAbleiten(TDatenblatt blatt, const std::string& bezeichnung);
// The wall choice a designation selects on a single-wall sheet (0 the first, 1 the second
// for the V3 designations); -1 on the double-wall sheets.
int WandwahlFuer(TDatenblatt blatt, int position);
// "DIN V-18160 T120 P1 W 2 O10 L00".
std::string Systembezeichnung(TDatenblatt blatt, const TBezeichnungsZeile& zeile);
// The thermal resistance of the plate: fixed on the double-wall sheets, by the wall
// choice on the single-wall ones; the empty choice keeps bisher.
std::string Waermedurchlass(TDatenblatt blatt, int wandwahl, const std::string& bisher);

struct TSchildDaten {
    std::string Produktlinie; // "EW" ... the classification window's product-line entry
    std::string Zertifikat;   // "CE-0000-BPR-000001"
    std::string Produkt;      // the chosen designation
    std::string Systembezeichnung;
    std::string Nennweite; // mm, as listed
    std::string Abstand;
    std::string Waermedurchlass; // with its unit
};

// The plate sheet's six lines.
std::array<std::string, 6> Schildzeilen(const TSchildDaten& d);
// The legend of the classes, as the plate sheet lists it.
std::vector<std::string> Legende();
// The plate sheet typed into a new document and saved as ordner + "schild.doc".
std::string SchildblattDrucken(office::TWordApplication& word, const std::array<std::string, 6>& zeilen,
                               const std::string& ordner);

} // namespace tarifo
