// Placeholders until the module is written (see components/pending/pending.h).
#include "components/designations.h"

#include "components/pending/pending.h"

namespace ofenix {

std::string f_DruckKlasse(int) {
    // The std::string result is never constructed. The call has to leave the function for good,
    // since a caller would otherwise destroy a string that does not exist.
    P_NochNichtGebaut("f_DruckKlasse");
}

std::string f_KondensatKlasse(int) {
    P_NochNichtGebaut("f_KondensatKlasse");
}

std::string f_KorrosionsKlasse(int) {
    P_NochNichtGebaut("f_KorrosionsKlasse");
}

std::string f_RussbrandKlasse(int) {
    P_NochNichtGebaut("f_RussbrandKlasse");
}

std::string f_EinbauLage(int) {
    P_NochNichtGebaut("f_EinbauLage");
}

std::string f_BrandverhaltensKlasse(int) {
    P_NochNichtGebaut("f_BrandverhaltensKlasse");
}

std::string f_LKlasse(int) {
    P_NochNichtGebaut("f_LKlasse");
}

int f_UntereStufeAusKorrosion(int, int) {
    P_NochNichtGebaut("f_UntereStufeAusKorrosion");
}

int f_ObereStufeAusKorrosion(int, int) {
    P_NochNichtGebaut("f_ObereStufeAusKorrosion");
}

// Returns a string like f_ProduktBezeichnung but takes a second int. The names differ only in the
// prefix, so a missing second argument here is a compile error rather than a switch to the other
// function.
std::string P_ProduktBezeichnung(int, int) {
    P_NochNichtGebaut("P_ProduktBezeichnung");
}

std::string f_ProduktBezeichnung(int) {
    P_NochNichtGebaut("f_ProduktBezeichnung");
}

std::string f_ProduktBezeichnungNachModus(int) {
    P_NochNichtGebaut("f_ProduktBezeichnungNachModus");
}

bool f_BezeichnungMoeglich(int) {
    P_NochNichtGebaut("f_BezeichnungMoeglich");
}

bool f_HatKlassenTabelle(int) {
    P_NochNichtGebaut("f_HatKlassenTabelle");
}

int f_KlassenTabelleNr(int) {
    P_NochNichtGebaut("f_KlassenTabelleNr");
}

bool f_KlasseErlaubt(int, int) {
    P_NochNichtGebaut("f_KlasseErlaubt");
}

// Two strings of the same type are passed by modifiable reference. Swapping them compiles, and
// neither is cleared or filled here.
void P_BezeichnungTeilR(int, int, std::string&, std::string&) {
    P_NochNichtGebaut("P_BezeichnungTeilR");
}

void P_BezeichnungTeilRussbrand(int, int, std::string&, std::string&) {
    P_NochNichtGebaut("P_BezeichnungTeilRussbrand");
}

// The last two ints are references, so literals and const variables are refused there, while the
// first two accept any int value.
void P_BezeichnungAbstaende(int, int, int&, int&) {
    P_NochNichtGebaut("P_BezeichnungAbstaende");
}

std::string f_WaermewiderstandText(int, double) {
    P_NochNichtGebaut("f_WaermewiderstandText");
}

} // namespace ofenix
