// The files between the main window and the product-line configurators, Pascal typed files
// in the program folder: "GpackSys.dat", the parts rows of one system and width taken from
// "Gpack.dbf" (records of 33 texts), and "GP_wahl.dat" / "GP_wahl2.dat", the chosen parts
// (records of 4 texts: quantity, article, width, text). Every text is a short string of at
// most 50 characters in code page 1252.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/array.h"

namespace tarifo {

inline constexpr std::size_t kGpackSatzGroesse = 1683;
inline constexpr int kGpackFelder = 33;
inline constexpr std::size_t kTeilWahlSatzGroesse = 204;
inline constexpr std::size_t kTeilTextLaenge = 50;

inline constexpr const char* kGpackTabelle = "Gpack.dbf";
inline constexpr const char* kGpackSysDatei = "GpackSys.dat";
inline constexpr const char* kWahlDatei = "GP_wahl.dat";
inline constexpr const char* kWahl2Datei = "GP_wahl2.dat";

// One row of "Gpack.dbf": field 1 the system code, 2 the article, 3 the width, 4 the
// text; the configurators read the rest.
struct TGpackSatz {
    rtl::Array<std::string, 1, kGpackFelder> Feld;
};

// One chosen part.
struct TTeilWahlSatz {
    std::string Anzahl;    // decimal text
    std::string ArtId;     // field 2 of the parts row
    std::string Nennweite; // field 3 of the parts row
    std::string Text;      // field 4 of the parts row

    bool operator==(const TTeilWahlSatz&) const = default;
};

std::string GpackSatzSchreiben(const TGpackSatz& satz);
TGpackSatz GpackSatzLesen(std::string_view record);
std::string TeilWahlSatzSchreiben(const TTeilWahlSatz& satz);
TTeilWahlSatz TeilWahlSatzLesen(std::string_view record);

// Every record of the file; a missing file raises EInOutError, bytes behind the last whole
// record are not read.
std::vector<TGpackSatz> GpackSysLesen(const std::string& datei);
std::vector<TTeilWahlSatz> TeilWahlLesen(const std::string& datei);
// The file anew through the safe write; EInOutError when it cannot be written.
void GpackSysSchreiben(const std::string& datei, const std::vector<TGpackSatz>& saetze);
void TeilWahlSchreiben(const std::string& datei, const std::vector<TTeilWahlSatz>& saetze);

// The rows of "Gpack.dbf" in the folder whose first field is the system code and whose
// third is the width text (both compared exactly), in table order, each field cut to 50
// characters, written as "GpackSys.dat" of the folder. A missing table raises the table's
// error and leaves the file as it was.
void TeileAuswaehlen(const std::string& ordner, const std::string& code, const std::string& weite);

// The chosen parts with one record per article: the first record of an article keeps its
// place and gets the sum of the quantities of all its records (written in the general
// number format); the others follow in the order they first appear. A quantity that is no
// number raises rtl::EConvertError.
std::vector<TTeilWahlSatz> WahlSaetzeZusammenfassen(const std::vector<TTeilWahlSatz>& wahl);

} // namespace tarifo
