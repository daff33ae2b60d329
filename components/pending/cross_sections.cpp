// Placeholders until the module is written (see components/pending/pending.h).
#include "components/cross_sections.h"

#include "components/pending/pending.h"

namespace ofenix {

// Two ints of the same type follow each other, and several functions below use the same pair. Keep
// the argument order the same at every call, as the compiler cannot check it.
bool f_HatQuerschnitt(int, int) {
    P_NochNichtGebaut("f_HatQuerschnitt");
}

int f_AnzahlQuerschnitte(int) {
    P_NochNichtGebaut("f_AnzahlQuerschnitte");
}

bool f_ZweiQuerschnitte(int) {
    P_NochNichtGebaut("f_ZweiQuerschnitte");
}

int f_AbgasQuerschnittNr(int) {
    P_NochNichtGebaut("f_AbgasQuerschnittNr");
}

int f_AussenQuerschnittNr(int) {
    P_NochNichtGebaut("f_AussenQuerschnittNr");
}

bool f_IstAussenQuerschnittVonZwei(int, int) {
    P_NochNichtGebaut("f_IstAussenQuerschnittVonZwei");
}

bool f_QuerschnittIstSchacht(int, int) {
    P_NochNichtGebaut("f_QuerschnittIstSchacht");
}

bool f_AbsProduktGewaehlt(int) {
    P_NochNichtGebaut("f_AbsProduktGewaehlt");
}

int f_AbsLuftraumArt(int) {
    P_NochNichtGebaut("f_AbsLuftraumArt");
}

int f_VerbLuftraumArt(int) {
    P_NochNichtGebaut("f_VerbLuftraumArt");
}

int f_SchornsteinLuftraumArt(int) {
    P_NochNichtGebaut("f_SchornsteinLuftraumArt");
}

int f_AbsKlassifizFuer(int) {
    P_NochNichtGebaut("f_AbsKlassifizFuer");
}

// Returns bool, but f_AbsKlassifizFuer returns int from the same argument. Only the int version
// can tell more than two cases apart.
bool f_AbsKlassifizGesamt(int) {
    P_NochNichtGebaut("f_AbsKlassifizGesamt");
}

bool f_AbsKlassifizFuer2(int) {
    P_NochNichtGebaut("f_AbsKlassifizFuer2");
}

bool f_SchornsteinAlleRohrImSchacht() {
    P_NochNichtGebaut("f_SchornsteinAlleRohrImSchacht");
}

bool f_AbsMitZulassung(int) {
    P_NochNichtGebaut("f_AbsMitZulassung");
}

// Like a real predicate it can stand in a condition, but no constant true is returned, so it
// cannot serve as a default that lets everything pass.
bool f_Immer2() {
    P_NochNichtGebaut("f_Immer2");
}

// Takes three ints, one more than f_QuerschnittMinMass. The extra argument is the visible
// difference at a call, as both return a double.
double f_QuerschnittKleinstesMass(int, int, int) {
    P_NochNichtGebaut("f_QuerschnittKleinstesMass");
}

double f_QuerschnittGroesstesMass(int, int, int) {
    P_NochNichtGebaut("f_QuerschnittGroesstesMass");
}

double f_WandDicke(int, int) {
    P_NochNichtGebaut("f_WandDicke");
}

int f_ZugZahl(int, int) {
    P_NochNichtGebaut("f_ZugZahl");
}

// This function, f_QuerschnittUmfangAbs and f_HydraulischerDurchmesserAbs share the same four
// ints. Someone changing the order in one has to change the other two and their callers, since
// nothing but position separates the arguments.
double f_QuerschnittFlaecheAbs(int, int, int, int) {
    P_NochNichtGebaut("f_QuerschnittFlaecheAbs");
}

double f_QuerschnittUmfangAbs(int, int, int, int) {
    P_NochNichtGebaut("f_QuerschnittUmfangAbs");
}

double f_HydraulischerDurchmesserAbs(int, int, int, int) {
    P_NochNichtGebaut("f_HydraulischerDurchmesserAbs");
}

double f_InnenRauhigkeitAbs(int, int, int) {
    P_NochNichtGebaut("f_InnenRauhigkeitAbs");
}

double f_QuerschnittMinMass(int, int) {
    P_NochNichtGebaut("f_QuerschnittMinMass");
}

double f_QuerschnittMaxMass(int, int) {
    P_NochNichtGebaut("f_QuerschnittMaxMass");
}

// Needs no arguments and returns a double, as does f_QuerschnittMaxMass10, so either fits the same
// function pointer type.
double f_QuerschnittMinMass0() {
    P_NochNichtGebaut("f_QuerschnittMinMass0");
}

double f_QuerschnittMaxMass10() {
    P_NochNichtGebaut("f_QuerschnittMaxMass10");
}

double f_Ringspalt(int) {
    P_NochNichtGebaut("f_Ringspalt");
}

double f_RingspaltMinimum(int) {
    P_NochNichtGebaut("f_RingspaltMinimum");
}

double f_AussenQuerschnittMass(int) {
    P_NochNichtGebaut("f_AussenQuerschnittMass");
}

// A void function with only values as parameters: nothing can come back through the argument list,
// and this body changes no state itself.
void P_ZugZahlAbgleichen(int, bool) {
    P_NochNichtGebaut("P_ZugZahlAbgleichen");
}

// Is void in spite of the f_ prefix. The list reference is the only parameter that could carry a
// result, and it is left untouched here.
void f_AbsFormKennung(int, int, TListenNummern&) {
    P_NochNichtGebaut("f_AbsFormKennung");
}

bool f_KategorieZiffernUebernehmen(TAuswahl&, int) {
    P_NochNichtGebaut("f_KategorieZiffernUebernehmen");
}

// Source and target have the same type and differ only in const. With two modifiable objects a
// swapped call compiles, and the target is the second argument.
void P_AuswahlKategorieKopie(const TAuswahl&, TAuswahl&) {
    P_NochNichtGebaut("P_AuswahlKategorieKopie");
}

void P_AbsKorrosionAbgleichen(int) {
    P_NochNichtGebaut("P_AbsKorrosionAbgleichen");
}

} // namespace ofenix
