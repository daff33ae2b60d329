// The input rules of the article grid's editable columns and the totals of a section over
// its working table.
#pragma once

#include <string>

namespace db {
class TTable;
}

namespace tarifo {

// A typed quantity. Empty, or a number equal to 0: chosen is false and the text empty.
// Another number: "%6.2f" of it. No number, or one whose text would not fit the
// 8 characters of the field: valid is false and the text empty.
struct TAnzahlEingabe {
    std::string Text;
    bool Gueltig = true;
};
TAnzahlEingabe AnzahlPruefen(const std::string& eingabe);

// A typed position text (at most 30 characters) with "," made ".". Valid when empty or
// made of digits, points and blanks only; otherwise false and the text is emptied.
bool PositionPruefen(std::string& position);

// The one rule for every printed amount: whole cents, halves away from zero, taken on the
// decimal value (1963,65 x 0,9 = 1767,285 gives 1767,29 whatever the binary error). Totals
// go on from the rounded amounts, so that printed totals are the sums of printed lines.
double BetragGerundet(double betrag);

// A setting that feeds the totals (the tax rate, the project's object discount) read as a
// number. One that is none, an emptied field too, raises rtl::EConvertError whose text names
// the setting and shows what it holds, so that the user knows what to correct.
double EinstellungsZahl(const std::string& text, const std::string& name);
// The tax rate's name for such a message: its label and the window where it is set.
std::string MwstEinstellung();

struct TSummenVorgaben {
    double ObjektFaktor = 1;   // (100 - object discount of the section) / 100
    double Gruppe26Faktor = 1; // (100 - project object discount) / 100 while the conditions are shown
    bool GewichtZaehlt = true; // not in the special-parts, mounting and accessories lists
    double LZKG = 0;           // alloy surcharge in EUR per tonne
    double TvTz = 0;           // price surcharge in percent on group "129"
    double TqTz = 0;           // price surcharge in percent on groups "93" and "94"
};

struct TAbschnittSummen {
    double Liste = 0;   // L
    double Summe = 0;   // S, after the article discounts
    double Netto = 0;   // S x object factor
    double LZ = 0;      // alloy surcharge from the weight
    double TZ = 0;      // price surcharge
    double Gewicht = 0; // kg
    double Laenge = 0;  // m
};

// Every row with a quantity, from the first row of the open table; the table is left
// after its last row. A blank number field counts 0; a text that is no number raises
// rtl::EConvertError.
TAbschnittSummen SummenBerechnen(db::TTable& tabelle, const TSummenVorgaben& v);

} // namespace tarifo
