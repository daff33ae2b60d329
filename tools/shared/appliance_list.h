// Ofenix's appliance list ("ofe_wsrc.txt" or a list of the same columns): one appliance a
// line, ";"-separated; the record of one line, a filter and the search through the list.
#pragma once

#include "platform/rtl/stringlist.h"

#include <string>
#include <string_view>

namespace mivo_ofenix_tools {

class TFeuStringList : public rtl::TStringList {};

class TFeu {
  public:
    TFeu();

    // Index of the next line to test.
    int Position = 0;

    // The record (columns of the line).
    int Spalte1 = 0;
    int Spalte2 = 0;
    std::string Schluessel; // column 3, the appliance key (TGASchluessel)
    std::string Name;       // column 4, without "^"
    std::string Spalte5;
    int Spalte6 = 0;
    double Spalte7 = 0;
    int Spalte8 = 0;   // -1: the appliance works with positive pressure
    int Anschluss = 0; // column 11, flue connection diameter in mm
    std::string Spalte12;
    std::string Details; // the columns after column 12 with their separators

    // The filter; criteria of 0 or empty texts do not filter, except the key criterion,
    // which after FilterLeeren asks for "0".
    bool FilterAktiv = false; // FeuListeLaden takes only lines that pass
    int FilterSpalte1 = 0;
    std::string FilterSchluessel;
    int FilterSpalte2 = 0;
    std::string FilterName; // searched inside column 4 (SuchText of both)
    int FilterSpalte6 = 0;
    double FilterVon = 0; // bounds of column 7
    double FilterBis = 0;
    std::string FilterSpalte12;

    TFeuStringList Liste;

    void SatzLeeren();
    void FilterLeeren();
    void ZeileZerlegen(std::string zeile);
    // Clears the record; parses the line when the index is inside the list.
    void SatzLaden(int index);
    bool Passt() const;
    // From Position on to the first line that passes; without one the record and the
    // filter are cleared.
    bool Weitersuchen();
    bool ErsterTreffer();
    bool NaechsterTreffer();
};

// Fills the list from `WsrcDatei`: lines that are not empty, with a prefix only those that
// begin with it and ";", with the filter of `Feu` set only those that pass. A missing file
// leaves the list empty.
void FeuListeLaden(TFeuStringList& liste, std::string_view praefix);

// The appliance key: index, firing kind, construction type, fuel, air supply and rated
// output joined by "|". rtl::EConvertError for an index or output that is no number.
std::string TGASchluessel(std::string_view tga700Index, std::string_view feuerungsart,
                          std::string_view bauart, std::string_view brennstoff, std::string_view luftzufuhr,
                          std::string_view nennleistung);

} // namespace mivo_ofenix_tools
