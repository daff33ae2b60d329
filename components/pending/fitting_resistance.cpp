// Placeholders until the module is written (see components/pending/pending.h).
#include "components/fitting_resistance.h"

#include "components/pending/pending.h"

namespace ofenix {

// Of the five arguments the last three are doubles in a row, so only their order carries the
// meaning.
double f_ZetaFormstueck(int, int, double, double, double) {
    P_NochNichtGebaut("f_ZetaFormstueck");
}

double f_ZetaVereinigungDurchgang(double, double, double, double, double) {
    P_NochNichtGebaut("f_ZetaVereinigungDurchgang");
}

double f_ZetaVereinigung(double, double, double, double, double) {
    P_NochNichtGebaut("f_ZetaVereinigung");
}

// Has an int ahead of five doubles, which f_ZetaKnotenAbzweig lacks. Omitting it leaves five
// arguments, too few for this function, so the slip shows at compile time.
double f_ZetaKnoten(int, double, double, double, double, double) {
    P_NochNichtGebaut("f_ZetaKnoten");
}

double f_ZetaKnotenAbzweig(double, double, double, double, double) {
    P_NochNichtGebaut("f_ZetaKnotenAbzweig");
}

double f_ZetaKnotenWrapper(double, double, double, double, double) {
    P_NochNichtGebaut("f_ZetaKnotenWrapper");
}

// The first parameter is a char. An int variable passed there is narrowed silently, and a digit
// character is not its number: '1' is not 1.
void P_FormstueckZetaSetzen(char, int, int, int) {
    P_NochNichtGebaut("P_FormstueckZetaSetzen");
}

// Takes the element itself by modifiable reference rather than an index, so it must refer to a
// live object. It is not changed here.
void P_FormstueckZetaAktualisieren(TWidE&, int, double, double) {
    P_NochNichtGebaut("P_FormstueckZetaAktualisieren");
}

bool f_FormstueckeVorhanden(const rtl::Array<TWidE, 1, 9>&) {
    P_NochNichtGebaut("f_FormstueckeVorhanden");
}

int f_AbsAnzahlFormstuecke(int) {
    P_NochNichtGebaut("f_AbsAnzahlFormstuecke");
}

bool f_FormstueckMitWinkel(int) {
    P_NochNichtGebaut("f_FormstueckMitWinkel");
}

bool f_IstVereinigungsArt(int) {
    P_NochNichtGebaut("f_IstVereinigungsArt");
}

bool f_Knoten1WidArtTest() {
    P_NochNichtGebaut("f_Knoten1WidArtTest");
}

bool f_Knoten1WidArtGesetzt() {
    P_NochNichtGebaut("f_Knoten1WidArtGesetzt");
}

bool f_Knoten1WidArtGesetztB() {
    P_NochNichtGebaut("f_Knoten1WidArtGesetztB");
}

bool f_Knoten1WidArtZerlegt() {
    P_NochNichtGebaut("f_Knoten1WidArtZerlegt");
}

// The result is a TArtZerlegung returned by value, but none is built here.
TArtZerlegung f_KnotenArtZerlegen5(int) {
    P_NochNichtGebaut("f_KnotenArtZerlegen5");
}

TArtZerlegung f_RaumVerbArtZerlegen(int) {
    P_NochNichtGebaut("f_RaumVerbArtZerlegen");
}

bool f_ObersterAbsMitLuftspalt() {
    P_NochNichtGebaut("f_ObersterAbsMitLuftspalt");
}

} // namespace ofenix
