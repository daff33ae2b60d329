// The nominal-width change of a section: its chosen articles written into "DIM.DAT" of the
// program folder (records of seven texts of at most 80 characters) and found again in the
// new width by their article number, whose characters 3 to 5 are the width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarifo {

inline constexpr std::size_t kDimSatzGroesse = 567;
inline constexpr const char* kDimDatei = "DIM.DAT";

struct TDimSatz {
    std::string ArtId;       // the article of the old width
    std::string Anzahl;      // the section's stored quantity
    std::string Null = "0";  // always "0"
    std::string System;      // the name of the section's system
    std::string AlteWeite;   // the old width text
    std::string Bezeichnung; // BEZEICH_1
    std::string Preis;       // "%8.2f" of one unit

    bool operator==(const TDimSatz&) const = default;
};

std::string DimSatzSchreiben(const TDimSatz& satz);
TDimSatz DimSatzLesen(std::string_view record);
std::vector<TDimSatz> DimLesen(const std::string& datei);
void DimSchreiben(const std::string& datei, const std::vector<TDimSatz>& saetze);

// The article number of the same article in the width: characters 1 and 2, the width in
// three digits ("80" becomes "080"), characters 6 to 8. A number beginning "99" carries no
// width and stays as it is.
std::string ArtikelInWeite(const std::string& artId, const std::string& weite);

} // namespace tarifo
