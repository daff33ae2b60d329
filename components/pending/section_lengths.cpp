// Placeholders until the module is written (see components/pending/pending.h).
#include "components/section_lengths.h"

#include "components/pending/pending.h"

namespace ofenix {

// Callers that add up a sum, as in sum += f_AbsLaenge(i), end at the first pass, so no partial
// total is carried further.
double f_AbsLaenge(int) {
    P_NochNichtGebaut("f_AbsLaenge");
}

double f_AbsHoehe(int) {
    P_NochNichtGebaut("f_AbsHoehe");
}

double f_SchornsteinLaengeGesamt(int) {
    P_NochNichtGebaut("f_SchornsteinLaengeGesamt");
}

double f_SchornsteinHoeheGesamt(int) {
    P_NochNichtGebaut("f_SchornsteinHoeheGesamt");
}

// The four variants with Gesamt and MitVerlaengerung all take one int and return double. Picking
// the wrong one compiles, and the printed name is the only sign of which was called.
double f_SchornsteinLaengeMitVerlaengerung(int) {
    P_NochNichtGebaut("f_SchornsteinLaengeMitVerlaengerung");
}

double f_SchornsteinHoeheMitVerlaengerung(int) {
    P_NochNichtGebaut("f_SchornsteinHoeheMitVerlaengerung");
}

double f_SchornsteinLaengeOberhalbGeschosse() {
    P_NochNichtGebaut("f_SchornsteinLaengeOberhalbGeschosse");
}

double f_SchornsteinHoeheOberhalbGeschosse() {
    P_NochNichtGebaut("f_SchornsteinHoeheOberhalbGeschosse");
}

bool f_HoehenDifferenzGilt() {
    P_NochNichtGebaut("f_HoehenDifferenzGilt");
}

double f_HoehenDifferenzS(int) {
    P_NochNichtGebaut("f_HoehenDifferenzS");
}

double f_HoehenDifferenzElement(int, int) {
    P_NochNichtGebaut("f_HoehenDifferenzElement");
}

// Returns an int without taking an argument. When used as an upper loop limit it is evaluated
// again on each test unless the caller stores it first.
int f_SchornsteinAbsBis() {
    P_NochNichtGebaut("f_SchornsteinAbsBis");
}

int f_SchornsteinAbsOhneVerlaengerung() {
    P_NochNichtGebaut("f_SchornsteinAbsOhneVerlaengerung");
}

bool f_IstVerlaengerungsPos(int) {
    P_NochNichtGebaut("f_IstVerlaengerungsPos");
}

bool f_IstObersterSchornsteinAbs(int) {
    P_NochNichtGebaut("f_IstObersterSchornsteinAbs");
}

double f_SchornsteinLaengeZone12() {
    P_NochNichtGebaut("f_SchornsteinLaengeZone12");
}

double f_SchornsteinAnteilZone12() {
    P_NochNichtGebaut("f_SchornsteinAnteilZone12");
}

double f_KennzifferZuWert(int) {
    P_NochNichtGebaut("f_KennzifferZuWert");
}

// Has a double result although the name reads like an action. A caller may drop the value without
// a compile error, so check call sites for both uses before changing the return type.
double f_AbsZonenAbgleichen(int) {
    P_NochNichtGebaut("f_AbsZonenAbgleichen");
}

// The int comes first and the double second. Swapped arguments still compile, because double
// converts to int by cutting off the fraction: 0.75 would arrive as 0.
void P_ZonenAnteileAbgleichen(int, double) {
    P_NochNichtGebaut("P_ZonenAnteileAbgleichen");
}

double f_SchornsteinZonenAbgleichen(int) {
    P_NochNichtGebaut("f_SchornsteinZonenAbgleichen");
}

double f_VerlaengerungZonenAbgleichen() {
    P_NochNichtGebaut("f_VerlaengerungZonenAbgleichen");
}

double f_Winddruck() {
    P_NochNichtGebaut("f_Winddruck");
}

bool f_MuendungWindrelevant() {
    P_NochNichtGebaut("f_MuendungWindrelevant");
}

// Numbered like f_MuendungKriterium2, with the same signature. In f_MuendungKriterium1() ||
// f_MuendungKriterium2() the left one is evaluated first, so this name is the one printed.
bool f_MuendungKriterium1() {
    P_NochNichtGebaut("f_MuendungKriterium1");
}

bool f_MuendungKriterium2() {
    P_NochNichtGebaut("f_MuendungKriterium2");
}

} // namespace ofenix
