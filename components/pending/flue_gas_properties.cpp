// Placeholders until the module is written (see components/pending/pending.h).
#include "components/flue_gas_properties.h"

#include "components/pending/pending.h"

namespace ofenix {

double f_Heizwert(int) {
    P_NochNichtGebaut("f_Heizwert");
}

double f_CO2Max(int) {
    P_NochNichtGebaut("f_CO2Max");
}

double f_GaskonstantenBeiwert(int) {
    P_NochNichtGebaut("f_GaskonstantenBeiwert");
}

double f_GaskonstantenBeiwertKondens(int) {
    P_NochNichtGebaut("f_GaskonstantenBeiwertKondens");
}

double f_WasserdampfBeiwert(int) {
    P_NochNichtGebaut("f_WasserdampfBeiwert");
}

// Pairs with f_GaskonstantenBeiwert, which takes the int alone; here a double is added.
// f_AbgasGaskonstanteKondens has the same parameters, so the compiler does not notice if the wrong
// one of the two is called.
double f_AbgasGaskonstante(int, double) {
    P_NochNichtGebaut("f_AbgasGaskonstante");
}

double f_AbgasGaskonstanteKondens(int, double) {
    P_NochNichtGebaut("f_AbgasGaskonstanteKondens");
}

double f_WasserdampfAnteil(int, double) {
    P_NochNichtGebaut("f_WasserdampfAnteil");
}

double f_SaettigungsDampfdruck(double) {
    P_NochNichtGebaut("f_SaettigungsDampfdruck");
}

double f_Wassergehalt(int, double, double, double) {
    P_NochNichtGebaut("f_Wassergehalt");
}

double f_WerzWassergehalt(int, int) {
    P_NochNichtGebaut("f_WerzWassergehalt");
}

double f_TrockenGaskonstante(int, double) {
    P_NochNichtGebaut("f_TrockenGaskonstante");
}

double f_FeuchtGaskonstante(int, bool, double, double, double) {
    P_NochNichtGebaut("f_FeuchtGaskonstante");
}

// The coefficients go out through the reference, whereas f_AbgasWaermekapazitaet takes them by
// value. An object handed on from here keeps the content it had before the call, as nothing is
// written.
void P_AbgasKoeffizienten(int, TAbgasKoeffizienten&) {
    P_NochNichtGebaut("P_AbgasKoeffizienten");
}

// The coefficients are copied in, so changing them inside could not affect the caller.
// f_AbgasWaermekapazitaetBst takes an int in their place.
double f_AbgasWaermekapazitaet(TAbgasKoeffizienten, double, double) {
    P_NochNichtGebaut("f_AbgasWaermekapazitaet");
}

double f_AbgasWaermekapazitaetBst(int, double, double) {
    P_NochNichtGebaut("f_AbgasWaermekapazitaetBst");
}

double f_BrennstoffStandardWert(int, int) {
    P_NochNichtGebaut("f_BrennstoffStandardWert");
}

// Fills no field of the structure here. f_SaeuretaupunktErhoehung and f_Taupunkt accept the same
// type by value, so they would work on whatever the caller set beforehand.
void P_BrennstoffStandardWerte(int, TSaeuretaupunktBeiwerte&) {
    P_NochNichtGebaut("P_BrennstoffStandardWerte");
}

double f_SaeuretaupunktErhoehung(TSaeuretaupunktBeiwerte) {
    P_NochNichtGebaut("f_SaeuretaupunktErhoehung");
}

double f_Taupunkt(TSaeuretaupunktBeiwerte, double, double) {
    P_NochNichtGebaut("f_Taupunkt");
}

double f_AbgasWaermeleitfaehigkeit(double) {
    P_NochNichtGebaut("f_AbgasWaermeleitfaehigkeit");
}

double f_AbgasViskositaet(double) {
    P_NochNichtGebaut("f_AbgasViskositaet");
}

double f_ReibungsbeiwertGlatt(double) {
    P_NochNichtGebaut("f_ReibungsbeiwertGlatt");
}

// Three doubles in a row, against one for f_ReibungsbeiwertGlatt and two for
// f_ReibungsbeiwertNaeherung. The argument count separates the three functions, but not the order
// within a call.
double f_Reibungsbeiwert(double, double, double) {
    P_NochNichtGebaut("f_Reibungsbeiwert");
}

double f_ReibungsbeiwertNaeherung(double, double) {
    P_NochNichtGebaut("f_ReibungsbeiwertNaeherung");
}

double f_LuftTemperaturNachFall(int) {
    P_NochNichtGebaut("f_LuftTemperaturNachFall");
}

double f_AussenluftTemperatur(int, int) {
    P_NochNichtGebaut("f_AussenluftTemperatur");
}

double f_LuftdruckHoehe(double, double, double) {
    P_NochNichtGebaut("f_LuftdruckHoehe");
}

double f_LuftdruckHoehe288(double) {
    P_NochNichtGebaut("f_LuftdruckHoehe288");
}

double f_LuftDichte288(double, double) {
    P_NochNichtGebaut("f_LuftDichte288");
}

double f_AbgasMassenstrom(int, int, double, double) {
    P_NochNichtGebaut("f_AbgasMassenstrom");
}

// Has the same parameters as f_CO2AusO2, the opposite direction by name. Calling the wrong one
// compiles, so check the direction at each call.
double f_O2AusCO2(int, double) {
    P_NochNichtGebaut("f_O2AusCO2");
}

double f_CO2AusO2(int, double) {
    P_NochNichtGebaut("f_CO2AusO2");
}

bool f_KondensierenderBetrieb() {
    P_NochNichtGebaut("f_KondensierenderBetrieb");
}

double f_AbgasNormDichte(int, double, double) {
    P_NochNichtGebaut("f_AbgasNormDichte");
}

double f_VolumenstromAusMassenstrom(int, double, double, double) {
    P_NochNichtGebaut("f_VolumenstromAusMassenstrom");
}

double f_MassenstromAusVolumenstrom(int, double, double, double) {
    P_NochNichtGebaut("f_MassenstromAusVolumenstrom");
}

// Seven doubles are modifiable references, so each needs a double variable of its own; an int
// variable does not bind. None is set here, so a caller should not count on them having values.
void P_WerzFeuchteAbgasWerte(int, int, int, double&, double&, double&, double&, double&, double&, double&) {
    P_NochNichtGebaut("P_WerzFeuchteAbgasWerte");
}

// Output and input are mixed: two references, then five plain doubles, then one more reference. A
// double variable fits in any of these places, so an argument shifted by one position can still
// compile.
void P_FeuchteAbgasWerte(int, double&, double&, double, double, double, double, double, double&) {
    P_NochNichtGebaut("P_FeuchteAbgasWerte");
}

} // namespace ofenix
