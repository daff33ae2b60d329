// The identification plate of a calculated flue system: what the plate shows, read from the
// result sections that the flue-gas calculation wrote into the interface file, and the
// remembered builder in "namen.txt".
#pragma once

#include <string>

namespace tarifo {

struct TSchildWerte {
    std::string Typzeile;         // "Typ " + system name + two blanks + certificate
    std::string Produkt;          // EN 1856-1 marking
    std::string Anlage;           // DIN V 18160 marking
    std::string Dh;               // inner diameter in metres as written
    std::string Waermewiderstand; // as written
    std::string Abstand;          // as written
};
// Every value empty when the file is missing or empty; sections and keys without regard
// to case.
TSchildWerte SchildWerteLesen(const std::string& schnittstelle);

// The nominal width in mm: Dh in metres times 1000 in the shortest general form ("0,2" and
// "0,20000" give "200"); rtl::EConvertError when Dh is empty or no number.
std::string SchildNennweite(const std::string& dh);

// The first line of "namen.txt" in the folder; empty when there is none.
std::string ErbauerLesen(const std::string& ordner);
// "namen.txt" anew with the builder and the date; false when it cannot be written.
bool ErbauerSchreiben(const std::string& ordner, const std::string& erbauer, const std::string& datum);

} // namespace tarifo
