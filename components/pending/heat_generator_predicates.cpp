// Placeholders until the module is written (see components/pending/pending.h).
#include "components/heat_generator_predicates.h"

#include "components/pending/pending.h"

namespace ofenix {

// No answer comes back, not even false, so neither the if branch nor the else branch of a caller
// runs.
bool f_WerzHerstellerGewaehlt(int) {
    P_NochNichtGebaut("f_WerzHerstellerGewaehlt");
}

bool f_WerzProduktGewaehlt(int) {
    P_NochNichtGebaut("f_WerzProduktGewaehlt");
}


bool f_IstGrundofen(int) {
    P_NochNichtGebaut("f_IstGrundofen");
}

// The second parameter is a char. An int variable passed there converts implicitly and may be
// narrowed, so swapped arguments can still compile.
bool f_WerzIstMotor(int, char) {
    P_NochNichtGebaut("f_WerzIstMotor");
}

bool f_WerzMitGeblaese(int, char) {
    P_NochNichtGebaut("f_WerzMitGeblaese");
}

bool f_WerzGeblaeseGeregelt(int) {
    P_NochNichtGebaut("f_WerzGeblaeseGeregelt");
}

bool f_WerzOhneKategorie(int, char) {
    P_NochNichtGebaut("f_WerzOhneKategorie");
}

// One letter separates this name from f_WerzOhneKategorie, which also takes a char. The different
// argument counts let the compiler catch a mix-up between the two.
bool f_WerzEOhneKategorie(int) {
    P_NochNichtGebaut("f_WerzEOhneKategorie");
}

bool f_WerzMechanischerZug(int, char) {
    P_NochNichtGebaut("f_WerzMechanischerZug");
}

bool f_WerzMechanischerZugE(int) {
    P_NochNichtGebaut("f_WerzMechanischerZugE");
}

bool f_WerzMitZugHilfe(int) {
    P_NochNichtGebaut("f_WerzMitZugHilfe");
}

bool f_WerzMitZugHilfePos(int) {
    P_NochNichtGebaut("f_WerzMitZugHilfePos");
}

bool f_WerzKategorieGasOel(int) {
    P_NochNichtGebaut("f_WerzKategorieGasOel");
}

bool f_WerzNichtGrundofenKat100(int) {
    P_NochNichtGebaut("f_WerzNichtGrundofenKat100");
}

// Neither this function nor f_KategorieIst100 is written as the negation of the other: each stops
// under its own name, so a change to one body does not carry over.
bool f_KategorieNicht100(int) {
    P_NochNichtGebaut("f_KategorieNicht100");
}

bool f_KategorieIst100(int) {
    P_NochNichtGebaut("f_KategorieIst100");
}

bool f_WerzNichtKat100(int) {
    P_NochNichtGebaut("f_WerzNichtKat100");
}

bool f_WerzKat100(int) {
    P_NochNichtGebaut("f_WerzKat100");
}

// Inside a condition the stop depends on short-circuiting: in a &&
// f_FestbrennstoffWerzVorhandenB() nothing happens while a is false, and the process ends the
// first time a is true. A run without an abort therefore does not show that no caller exists.
bool f_FestbrennstoffWerzVorhandenB() {
    P_NochNichtGebaut("f_FestbrennstoffWerzVorhandenB");
}

bool f_AbsFestbrennstoff(int) {
    P_NochNichtGebaut("f_AbsFestbrennstoff");
}

bool f_KeinFestbrennstoff() {
    P_NochNichtGebaut("f_KeinFestbrennstoff");
}

bool f_AbsKeinFestbrennstoff(int) {
    P_NochNichtGebaut("f_AbsKeinFestbrennstoff");
}

bool f_NurFestbrennstoffWerz() {
    P_NochNichtGebaut("f_NurFestbrennstoffWerz");
}

bool f_GeblaeseUndNaturzugGemischt() {
    P_NochNichtGebaut("f_GeblaeseUndNaturzugGemischt");
}

bool f_AnschlussOhneVerbindungsstueck(int) {
    P_NochNichtGebaut("f_AnschlussOhneVerbindungsstueck");
}

bool f_WerzMitCO2Teillast(int) {
    P_NochNichtGebaut("f_WerzMitCO2Teillast");
}


bool f_WerzQFAnzeigen(int) {
    P_NochNichtGebaut("f_WerzQFAnzeigen");
}

bool f_WTProduktGewaehlt(int) {
    P_NochNichtGebaut("f_WTProduktGewaehlt");
}

bool f_WAKVorhanden(int) {
    P_NochNichtGebaut("f_WAKVorhanden");
}

// Returns double among bool neighbours. Used directly as a condition, such a result would convert
// to true for any nonzero value, so compare it explicitly.
double f_DruckklasseMaxDruck(int) {
    P_NochNichtGebaut("f_DruckklasseMaxDruck");
}

bool f_EinzelWerzOption() {
    P_NochNichtGebaut("f_EinzelWerzOption");
}

bool f_GutachterWerzKonstMass() {
    P_NochNichtGebaut("f_GutachterWerzKonstMass");
}

bool f_GutachterFensterAddierbar() {
    P_NochNichtGebaut("f_GutachterFensterAddierbar");
}

bool f_GutachterFensterUeber35kW() {
    P_NochNichtGebaut("f_GutachterFensterUeber35kW");
}

double f_GutachterMaxBetriebsdruck() {
    P_NochNichtGebaut("f_GutachterMaxBetriebsdruck");
}

// As a loop bound, i <= f_MaxAnzahl() is evaluated after the loop's initialiser and before its
// first pass, so the process ends with the loop body not run once.
int f_MaxAnzahl() {
    P_NochNichtGebaut("f_MaxAnzahl");
}

// The non-const reference needs an existing object from the caller; a temporary will not bind. The
// body does not touch it, so a debugger shows it as the caller left it.
void P_ZulBrennstoffe(int, TZulBrennstoffe&) {
    P_NochNichtGebaut("P_ZulBrennstoffe");
}

void P_ZulBrennstoffKennung(int, std::string&) {
    P_NochNichtGebaut("P_ZulBrennstoffKennung");
}

bool f_BrennstoffZulaessig(int, int) {
    P_NochNichtGebaut("f_BrennstoffZulaessig");
}

double f_WerzAbgasTemperatur(int, int) {
    P_NochNichtGebaut("f_WerzAbgasTemperatur");
}

bool f_WerzStufe2Pruefen(int) {
    P_NochNichtGebaut("f_WerzStufe2Pruefen");
}

bool f_WTZugbedarfKompensiert(int, int) {
    P_NochNichtGebaut("f_WTZugbedarfKompensiert");
}

double f_WerzZugbedarf(int, int) {
    P_NochNichtGebaut("f_WerzZugbedarf");
}

double f_WerzMaxDruck(int, int) {
    P_NochNichtGebaut("f_WerzMaxDruck");
}

void P_WerzDruckStufe1Angleichen(int) {
    P_NochNichtGebaut("P_WerzDruckStufe1Angleichen");
}

double f_ZulDruckdifferenzNachLast(int, double, double) {
    P_NochNichtGebaut("f_ZulDruckdifferenzNachLast");
}

void P_WerzKennlinienSetzen(int, int, bool) {
    P_NochNichtGebaut("P_WerzKennlinienSetzen");
}

// Does not go through P_WerzKennlinienSetzen: the abort comes at once and carries this name,
// whatever the int and bool are.
void P_AlleWerzKennlinienSetzen(int, bool) {
    P_NochNichtGebaut("P_AlleWerzKennlinienSetzen");
}

// The span is passed by value, which copies only the view and not the TRealWert elements, so
// writes through it would reach the caller's storage. The five doubles are interchangeable to the
// compiler, which cannot notice a wrong order.
void P_KennlinieWerteSetzen(std::span<TRealWert>, double, double, double, double, double) {
    P_NochNichtGebaut("P_KennlinieWerteSetzen");
}

double f_WerzDruckKennlinie(int, int, bool, double) {
    P_NochNichtGebaut("f_WerzDruckKennlinie");
}

double f_WerzTemperaturKennlinie(int, int, bool, double) {
    P_NochNichtGebaut("f_WerzTemperaturKennlinie");
}

double f_WerzCO2Teillast(int, int, bool, double) {
    P_NochNichtGebaut("f_WerzCO2Teillast");
}

// Not a no-op: it ends the process like its neighbours, so it cannot stand in as a do-nothing
// handler.
void P_Leer1() {
    P_NochNichtGebaut("P_Leer1");
}

void P_Leer2() {
    P_NochNichtGebaut("P_Leer2");
}

} // namespace ofenix
