// The leg-length table "DWSchenkel.Dat": records of 85 little-endian 32-bit integers
// (340 bytes), element 0 unused, element k + 14 x (r - 1) the leg in mm of row r (system
// and elbow angle) and column k (nominal width). Readers use the file's last record.
#pragma once

#include "platform/rtl/array.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace knickplan {

using TSchenkelTabelle = rtl::Array<std::int32_t, 0, 84>;

inline constexpr const char* SchenkelDateiName = "DWSchenkel.Dat";
constexpr std::size_t SchenkelSatzGroesse = 85 * 4;
constexpr int DNAnzahl = 14;
constexpr int ZeilenAnzahl = 6;

// The nominal widths of the columns, as the DN list shows them.
inline constexpr std::array<std::string_view, DNAnzahl> DNListe{
    "080", "100", "130", "150", "160", "180", "200", "225", "250", "300", "350", "400", "500", "600"};
// Row labels in code page 1252.
inline constexpr std::array<std::string_view, ZeilenAnzahl> ZeilenNamen{
    "DWF 15\xB0", "DWF 30\xB0", "DWF 45\xB0", "DWZN 15\xB0", "DWZN 30\xB0", "DWZN 45\xB0"};

enum class TSystem { FU, Zelon };

// zeile 1..6, spalte 1..14.
constexpr int SchenkelIndex(int zeile, int spalte) {
    return spalte + DNAnzahl * (zeile - 1);
}
// The row of a system and elbow angle; 0 for an angle other than 15, 30 or 45.
int SchenkelZeile(TSystem system, int winkel);
// The column (1..14) of a nominal width; 0 for a width the table has no column for.
int DNSpalte(int dn);

// A missing file, one without a whole record, or a failed write. German text, code page 1252.
class ETabellenFehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string SchenkelSatzKodieren(const TSchenkelTabelle& tabelle);
TSchenkelTabelle SchenkelSatzDekodieren(std::string_view satz);

// The last whole record of the file.
TSchenkelTabelle SchenkelTabelleLesen(const std::string& datei);
// The file is made anew with the one record, through the safe write.
void SchenkelTabelleSchreiben(const std::string& datei, const TSchenkelTabelle& tabelle);

// A cell of the table editor: "%6.2f" with the locale's decimal separator.
std::string ZellenText(std::int32_t wert);
// A cell's text as a leg: empty is 0, otherwise a number in the user's locale rounded to
// whole millimetres. rtl::EConvertError for a text that is no number or does not fit.
std::int32_t ZellenWert(const std::string& text);

} // namespace knickplan
