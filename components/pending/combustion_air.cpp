// Placeholders until the module is written (see components/pending/pending.h).
#include "components/combustion_air.h"

#include "components/pending/pending.h"

namespace ofenix {

int f_AktuellerAufstellraum() {
    // No index is returned, so there is no fallback such as 0 that a caller could use to address
    // an array.
    P_NochNichtGebaut("f_AktuellerAufstellraum");
}

int f_AktuellerRaum() {
    P_NochNichtGebaut("f_AktuellerRaum");
}

bool f_LvbKategorie1(int) {
    P_NochNichtGebaut("f_LvbKategorie1");
}

bool f_LvbKategorie2(int) {
    P_NochNichtGebaut("f_LvbKategorie2");
}

bool f_LvbKategorie3(int) {
    P_NochNichtGebaut("f_LvbKategorie3");
}

int f_AnzahlLvbRaeume(int) {
    P_NochNichtGebaut("f_AnzahlLvbRaeume");
}

// The second argument is a bool, so an int passed there collapses to true or false: 2 and 1 become
// the same request.
bool f_VbrLuftnachweisGewaehlt(int, bool) {
    P_NochNichtGebaut("f_VbrLuftnachweisGewaehlt");
}

bool f_NutzungseinheitAngegeben(int) {
    P_NochNichtGebaut("f_NutzungseinheitAngegeben");
}

bool f_ZuluftArtGesetzt() {
    P_NochNichtGebaut("f_ZuluftArtGesetzt");
}

void P_MuendungVbrErsteWahl(int, int) {
    P_NochNichtGebaut("P_MuendungVbrErsteWahl");
}

bool f_LvbRaumMitLueftungArt2(int) {
    P_NochNichtGebaut("f_LvbRaumMitLueftungArt2");
}

bool f_LvbZusatzAbluftVorhanden(int) {
    P_NochNichtGebaut("f_LvbZusatzAbluftVorhanden");
}

int f_AnzahlOffeneTueren(int) {
    P_NochNichtGebaut("f_AnzahlOffeneTueren");
}

bool f_RaumMitKippfenster(int, int) {
    P_NochNichtGebaut("f_RaumMitKippfenster");
}

// The array type carries its bounds 1 and 2 as template arguments, so only an array with exactly
// this element type and these bounds fits. It is passed by const reference and cannot be changed
// through this parameter.
bool f_OeffnungMitGitter(const rtl::Array<TOeffE, 1, 2>&) {
    P_NochNichtGebaut("f_OeffnungMitGitter");
}

bool f_GrenzenAus() {
    P_NochNichtGebaut("f_GrenzenAus");
}

bool f_WerzKat100Luft(int) {
    P_NochNichtGebaut("f_WerzKat100Luft");
}

bool f_RaumVerbIstTuer(int) {
    P_NochNichtGebaut("f_RaumVerbIstTuer");
}

bool f_RaumVerbTuerGeschlossen(int) {
    P_NochNichtGebaut("f_RaumVerbTuerGeschlossen");
}

bool f_RaumVerbTuerOffen(int) {
    P_NochNichtGebaut("f_RaumVerbTuerOffen");
}

// Returns a std::string in spite of the P_ prefix, which elsewhere in this file marks void
// functions. The prefix alone does not show whether there is a result to use.
std::string P_RaumVerbArtText(int) {
    P_NochNichtGebaut("P_RaumVerbArtText");
}

std::string P_RaumVerbArtLangtext(int) {
    P_NochNichtGebaut("P_RaumVerbArtLangtext");
}

// The const on the first parameter is what sets the source apart from the target. If both objects
// are modifiable, a swapped call still compiles, so the order has to be checked by eye. This body
// copies nothing.
void P_OeffnungWerteKopieren(const TQuerschnittE&, TQuerschnittE&, bool) {
    P_NochNichtGebaut("P_OeffnungWerteKopieren");
}

// The string_view does not own its characters, so the text behind it must outlive the call. A
// literal or a temporary string in the call itself meets this; a null char pointer does not form a
// valid view.
int f_AnzahlBezugsWerz(int, std::string_view) {
    P_NochNichtGebaut("f_AnzahlBezugsWerz");
}

int f_AnzahlZusFeu(int, int, std::string_view) {
    P_NochNichtGebaut("f_AnzahlZusFeu");
}

int f_AnzahlWerzImRaum(int, int, std::string_view) {
    P_NochNichtGebaut("f_AnzahlWerzImRaum");
}

// Two views stand side by side and share a type, so swapping them is not caught.
// f_AnzahlWerzImRaum instead has two ints and one view.
int f_AnzahlWerzInRaeumen(int, std::string_view, std::string_view) {
    P_NochNichtGebaut("f_AnzahlWerzInRaeumen");
}

int f_AnzahlWerzImLvb(int, std::string_view) {
    P_NochNichtGebaut("f_AnzahlWerzImLvb");
}

double f_LuftvolumenProLeistung(int, double) {
    P_NochNichtGebaut("f_LuftvolumenProLeistung");
}

double f_LvbLuftvolumen(int, double) {
    P_NochNichtGebaut("f_LvbLuftvolumen");
}

// The parameters match those of f_AnzahlBezugsWerz, but the result is a double. Storing it in an
// int cuts off the fraction, so 24.9 becomes 24.
double f_LeistungBezugsWerz(int, std::string_view) {
    P_NochNichtGebaut("f_LeistungBezugsWerz");
}

double f_LeistungZusFeu(int, int, std::string_view) {
    P_NochNichtGebaut("f_LeistungZusFeu");
}

double f_LeistungImRaum(int, int, std::string_view) {
    P_NochNichtGebaut("f_LeistungImRaum");
}

double f_LeistungImLvb(int, std::string_view) {
    P_NochNichtGebaut("f_LeistungImLvb");
}

double f_LeistungFestbrennstoffLvb(int) {
    P_NochNichtGebaut("f_LeistungFestbrennstoffLvb");
}

double f_LeistungOhneKKK(int, int) {
    P_NochNichtGebaut("f_LeistungOhneKKK");
}

double f_FeuerraumOeffnungenRaum(int, int) {
    P_NochNichtGebaut("f_FeuerraumOeffnungenRaum");
}

double f_FeuerraumOeffnungenLvb(int) {
    P_NochNichtGebaut("f_FeuerraumOeffnungenLvb");
}

// The double is passed beside an index and accepts an int as well. Swapping the two compiles, and
// the value then loses its fraction on the way to the int.
bool f_LvbLeistungUeber100Kat12(int, double) {
    P_NochNichtGebaut("f_LvbLeistungUeber100Kat12");
}

bool f_LvbLeistungBis100(int, double) {
    P_NochNichtGebaut("f_LvbLeistungBis100");
}

bool f_BezugsWerzNurKKK(int) {
    P_NochNichtGebaut("f_BezugsWerzNurKKK");
}

bool f_ZusFeuNurKKK(int, int) {
    P_NochNichtGebaut("f_ZusFeuNurKKK");
}

bool f_LvbNurKKK(int) {
    P_NochNichtGebaut("f_LvbNurKKK");
}

bool f_FensterZuluftAddierbar(int, int) {
    P_NochNichtGebaut("f_FensterZuluftAddierbar");
}

bool f_MindestQuerschnitteAnwenden(int) {
    P_NochNichtGebaut("f_MindestQuerschnitteAnwenden");
}

} // namespace ofenix
