// The stock record of Roriz and the stock file "QLAGER.DAT": seven short strings of 80
// characters in code page 1252, 567 bytes a record, no header, in the order of the list.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace roriz {

struct TLagerSatz {
    std::string ArtID;       // article number
    std::string Soll;        // target stock, a number as text
    std::string Ist;         // actual stock, a number as text
    std::string System;      // product system (grouping key)
    std::string DN;          // nominal width (grouping key)
    std::string Bezeichnung; // description
    std::string Preis;       // price, a number as text

    bool operator==(const TLagerSatz&) const = default;
};

constexpr std::size_t LagerFeldLaenge = 80;
constexpr std::size_t LagerSatzGroesse = 7 * (LagerFeldLaenge + 1);

struct LagerFeld {
    std::string_view tabellenFeld; // the column of "QLAGER.DBF"
    std::size_t offset;
    std::string TLagerSatz::*member;
};

// The stored fields in file order, with the table columns they are exchanged with.
inline constexpr std::array<LagerFeld, 7> LagerFelder{{
    {"ARTID", 0, &TLagerSatz::ArtID},
    {"SOLL", 81, &TLagerSatz::Soll},
    {"IST", 162, &TLagerSatz::Ist},
    {"SYSTEM", 243, &TLagerSatz::System},
    {"DN", 324, &TLagerSatz::DN},
    {"BEZEICHNG", 405, &TLagerSatz::Bezeichnung},
    {"PREIS", 486, &TLagerSatz::Preis},
}};

inline constexpr std::string_view LagerDateiName = "QLAGER.DAT";

// A stock file that cannot be read or written, or a step of an action that fails.
class ELagerFehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Texts longer than 80 characters are cut; the bytes after a text are zero.
std::string SatzKodieren(const TLagerSatz& satz);
// record must hold LagerSatzGroesse bytes from offset.
TLagerSatz SatzDekodieren(std::string_view record, std::size_t offset = 0);

// The whole file; ELagerFehler when it is missing, unreadable or ends inside a record.
std::vector<TLagerSatz> LagerLesen(const std::string& path);
// Through the safe write: on failure (ELagerFehler) the old file stays as it was.
void LagerSchreiben(const std::string& path, const std::vector<TLagerSatz>& saetze);

// A stock value (target, actual, price, correction) as typed in the spreadsheet: "7,5",
// and "7.5" too; rtl::EConvertError when it is no number.
double LagerZahl(std::string_view text);
// A name of the stock folder as it lies on disk, whatever its letter case.
std::string DateiImOrdner(const std::string& ordner, std::string_view name);

} // namespace roriz
