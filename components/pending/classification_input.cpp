// Placeholders until the module is written (see components/pending/pending.h).
#include "components/classification_input.h"

#include "components/pending/pending.h"

namespace ofenix {

int f_SonderEingabeModus() {
    // An int result has no reserved "not available" value here: no 0 or -1 is returned, and
    // callers cannot test for one.
    P_NochNichtGebaut("f_SonderEingabeModus");
}

bool f_SonderModusErlaubt1(int) {
    P_NochNichtGebaut("f_SonderModusErlaubt1");
}

bool f_SonderModusErlaubt2(int) {
    P_NochNichtGebaut("f_SonderModusErlaubt2");
}

// Takes two ints, while f_KlassModus0 to f_KlassModus5 take one and f_KlassModus6 and
// f_KlassModus7 take none. The numbered functions cannot simply be exchanged for one another.
bool f_KlassModus(int, int) {
    P_NochNichtGebaut("f_KlassModus");
}

bool f_KlassModusAb6(int) {
    P_NochNichtGebaut("f_KlassModusAb6");
}

bool f_KlassBauhoeheModus() {
    P_NochNichtGebaut("f_KlassBauhoeheModus");
}

bool f_KlassModus0(int) {
    P_NochNichtGebaut("f_KlassModus0");
}

bool f_KlassModus1(int) {
    P_NochNichtGebaut("f_KlassModus1");
}

bool f_KlassModus2(int) {
    P_NochNichtGebaut("f_KlassModus2");
}

bool f_KlassModus3(int) {
    P_NochNichtGebaut("f_KlassModus3");
}

bool f_KlassModus4(int) {
    P_NochNichtGebaut("f_KlassModus4");
}

bool f_KlassModus5(int) {
    P_NochNichtGebaut("f_KlassModus5");
}

bool f_KlassModus6() {
    P_NochNichtGebaut("f_KlassModus6");
}

bool f_KlassModus7() {
    P_NochNichtGebaut("f_KlassModus7");
}

bool f_KlassModus7B() {
    P_NochNichtGebaut("f_KlassModus7B");
}

int f_BrennstoffGruppe(int) {
    P_NochNichtGebaut("f_BrennstoffGruppe");
}

int f_BrennstoffGruppeKlassifizierung(int) {
    P_NochNichtGebaut("f_BrennstoffGruppeKlassifizierung");
}

int f_FeuchteKlasseAusWerz(int) {
    P_NochNichtGebaut("f_FeuchteKlasseAusWerz");
}

int f_RussbrandKlasseAusWerz(int) {
    P_NochNichtGebaut("f_RussbrandKlasseAusWerz");
}

int f_DruckklasseAusWerz(int) {
    P_NochNichtGebaut("f_DruckklasseAusWerz");
}

double f_StandardTemperaturAusWerz(int) {
    P_NochNichtGebaut("f_StandardTemperaturAusWerz");
}

// Takes a double, but f_StandardTemperaturAusWerz takes an int. An int passed here converts
// silently to a double, so an index given by mistake would be treated as a value.
double f_StandardTemperatur(double) {
    P_NochNichtGebaut("f_StandardTemperatur");
}

int f_KorrosionsKlasseStart() {
    P_NochNichtGebaut("f_KorrosionsKlasseStart");
}

void P_KlassifizierungAusWerz() {
    P_NochNichtGebaut("P_KlassifizierungAusWerz");
}

// The double is the fourth of six arguments, with ints on both sides. A fractional value put in a
// neighbouring place loses its fraction: 2.7 becomes 2.
void P_AbsKlassenSetzen(int, int, int, double, int, int) {
    P_NochNichtGebaut("P_AbsKlassenSetzen");
}

void P_AbsBauartAusKlassifizierung(int, int) {
    P_NochNichtGebaut("P_AbsBauartAusKlassifizierung");
}

void P_KlassKategorieAnpassen() {
    P_NochNichtGebaut("P_KlassKategorieAnpassen");
}

void P_KlassQuerschnittsMasseLoeschen() {
    P_NochNichtGebaut("P_KlassQuerschnittsMasseLoeschen");
}

void P_KlassRingspaltMaterial(int) {
    P_NochNichtGebaut("P_KlassRingspaltMaterial");
}

void P_KlassXXLStandard(int) {
    P_NochNichtGebaut("P_KlassXXLStandard");
}

void P_AbsStandardMasseSetzen(int) {
    P_NochNichtGebaut("P_AbsStandardMasseSetzen");
}

// The argument and the result are both bool. Any number or pointer converts to bool, so a call
// with an index compiles and passes true for everything but 0.
bool f_KlassBauhoeheUebernehmen(bool) {
    P_NochNichtGebaut("f_KlassBauhoeheUebernehmen");
}

} // namespace ofenix
