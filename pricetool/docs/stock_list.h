// The stock list of the price tool, "LAGER_neu.DAT": fixed records of stocked articles with
// a target and a counted quantity, list price and discount; sorted by system, width and
// article number; valued; and printed as counting, order and stock lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarifo {

inline constexpr std::size_t kLagerSatzGroesse = 1036;
inline constexpr const char* kLagerDatei = "LAGER_neu.DAT";

struct TLagerNeuSatz {
    std::string ArtID;       // string[254]
    std::string System;      // string[254]
    std::string DN;          // string[254]
    std::string Bezeichnung; // string[254]
    float Soll = 0;
    float Ist = 0;
    float Preis = 0;
    float Rabatt = 0;

    bool operator==(const TLagerNeuSatz&) const = default;
};

std::string LagerSatzSchreiben(const TLagerNeuSatz& satz);
TLagerNeuSatz LagerSatzLesen(std::string_view record);

// Every record of the file. False, with the reason in fehler, when the file cannot be read
// or is damaged (a length that is no whole number of records, a quantity or price that is
// no number); the records are then left empty.
bool LagerLesen(const std::string& datei, std::vector<TLagerNeuSatz>& saetze, std::string& fehler);
// The records through the safe write: on failure the old file stays as it was.
bool LagerSchreiben(const std::string& datei, const std::vector<TLagerNeuSatz>& saetze);
// Appends the records to the file (made when missing), through the safe write.
bool LagerAnhaengen(const std::string& datei, const std::vector<TLagerNeuSatz>& neue, std::string& fehler);

// System + DN + ArtID, compared byte by byte.
std::string LagerSchluessel(const TLagerNeuSatz& satz);
// By that key; records of one key keep their order.
void LagerSortieren(std::vector<TLagerNeuSatz>& saetze);

// The value of a line: price x quantity x (100 - discount) / 100, with the counted quantity
// (ist) or the target quantity.
float Zeilenwert(const TLagerNeuSatz& satz, bool ist);
// The total of all lines in single precision: net, or at list price.
float LagerSumme(const std::vector<TLagerNeuSatz>& saetze, bool ist, bool netto);

enum class TLagerDruck { Zaehlliste, Bestellliste, Bestand };

struct TLagerKopf {
    std::string Name1, Name2, Strasse, Ort, Telefon, Telefax, Mobil;
    std::string Datum; // the project date
    // The sales office the lists go to.
    std::string Firma, Vertrieb = "Vertrieb", FirmaStrasse, FirmaOrt;
};

// The text of a printout, lines ending CR LF, in the program's code page.
std::string LagerDruckText(TLagerDruck art, const TLagerKopf& kopf, const std::vector<TLagerNeuSatz>& saetze);

} // namespace tarifo
