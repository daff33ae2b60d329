// Placeholders until the module is written (see components/pending/pending.h).
#include "components/load_stages.h"

#include "components/pending/pending.h"

namespace ofenix {

// The definition has external linkage and is not inline. Linking a second definition with the same
// signature beside it gives a duplicate symbol error, so this body has to go in the same step that
// brings in another.
bool f_WerzMitHerstellerLaststufen(int) {
    P_NochNichtGebaut("f_WerzMitHerstellerLaststufen");
}


bool f_WerzHMitKleinsterLeistung(int) {
    P_NochNichtGebaut("f_WerzHMitKleinsterLeistung");
}

int f_ErsteLaststufe(int) {
    P_NochNichtGebaut("f_ErsteLaststufe");
}

// Takes two ints where f_ErsteLaststufe takes one. Both return int, so only the argument count
// tells the compiler the calls apart.
int f_Laststufe(int, int) {
    P_NochNichtGebaut("f_Laststufe");
}

void P_WerzAbgasWerteAbleiten(int) {
    P_NochNichtGebaut("P_WerzAbgasWerteAbleiten");
}

void P_WerzQFSetzen(int, int, bool) {
    P_NochNichtGebaut("P_WerzQFSetzen");
}

void P_WerzCO2Setzen(int, int, bool) {
    P_NochNichtGebaut("P_WerzCO2Setzen");
}

void P_WerzMassenstromSetzen(int, int, bool) {
    P_NochNichtGebaut("P_WerzMassenstromSetzen");
}

void P_WerzTemperaturSetzen(int, int, bool) {
    P_NochNichtGebaut("P_WerzTemperaturSetzen");
}

double f_WerzLeistungsVerhaeltnis(int, int) {
    P_NochNichtGebaut("f_WerzLeistungsVerhaeltnis");
}

void P_WerzDruckwerteSetzen(int, int, bool) {
    P_NochNichtGebaut("P_WerzDruckwerteSetzen");
}

// The string_view does not own its characters. The caller's text has to outlive the call, and the
// view must not be stored beyond it.
void P_WerzDruckwerteAbgleichen(int, int, char, std::string_view) {
    P_NochNichtGebaut("P_WerzDruckwerteAbgleichen");
}

void P_UeberdruckOhneWerzAbschalten() {
    P_NochNichtGebaut("P_UeberdruckOhneWerzAbschalten");
}

void P_WerzDruckMarken(int) {
    P_NochNichtGebaut("P_WerzDruckMarken");
}

void P_WerzDruckBetragSetzen(int) {
    P_NochNichtGebaut("P_WerzDruckBetragSetzen");
}

void P_WerzDruckAusBetrag(int) {
    P_NochNichtGebaut("P_WerzDruckAusBetrag");
}

// The first parameter is read-only and the second writable, yet both are TRealWert references, so
// one object can be passed for both. A body here must not rely on the source staying unchanged
// once it writes to the target.
void P_BetragUndVorzeichen(const TRealWert&, TRealWert&, TAuswahl&) {
    P_NochNichtGebaut("P_BetragUndVorzeichen");
}

// The writable target comes first here, while P_BetragUndVorzeichen takes its read-only source
// first. The const qualifiers are what show the direction.
void P_RealFeldSkaliert(TRealWert&, const TRealWert&, const TAuswahl&) {
    P_NochNichtGebaut("P_RealFeldSkaliert");
}

void P_WerzKondensMengeSetzen(int, int) {
    P_NochNichtGebaut("P_WerzKondensMengeSetzen");
}

void P_WTKondensMengeSetzen(int, int) {
    P_NochNichtGebaut("P_WTKondensMengeSetzen");
}

double f_WTLeistung(int, int) {
    P_NochNichtGebaut("f_WTLeistung");
}

void P_WTWerteAbgleichen(int) {
    P_NochNichtGebaut("P_WTWerteAbgleichen");
}

bool f_WerzQNUmschaltbar(int) {
    P_NochNichtGebaut("f_WerzQNUmschaltbar");
}

bool f_WerzDampfPruefen(int) {
    P_NochNichtGebaut("f_WerzDampfPruefen");
}

void P_WerzDampfWerteSetzen(int) {
    P_NochNichtGebaut("P_WerzDampfWerteSetzen");
}

// Neither operand is looked at, so f_Verhaeltnis(1.0, 0.0) ends exactly like f_Verhaeltnis(1.0,
// 2.0): no division takes place and no infinity or NaN can reach the caller.
double f_Verhaeltnis(double, double) {
    P_NochNichtGebaut("f_Verhaeltnis");
}

double f_VerhaeltnisB(double, double) {
    P_NochNichtGebaut("f_VerhaeltnisB");
}

double f_VerhaeltnisGerundet(double, double) {
    P_NochNichtGebaut("f_VerhaeltnisGerundet");
}

double f_WerzWertUmrechnen(int, int, double, double, double) {
    P_NochNichtGebaut("f_WerzWertUmrechnen");
}

double f_WerzWertUmrechnen2(int, int, double, double, double) {
    P_NochNichtGebaut("f_WerzWertUmrechnen2");
}

// Has two more doubles than f_WerzWertUmrechnen and f_WerzWertUmrechnen2, whose signatures are
// identical. A call with the wrong one of those two compiles, and then only the name on stderr
// tells them apart.
double f_WerzWertUmrechnen3(int, int, double, double, double, double, double) {
    P_NochNichtGebaut("f_WerzWertUmrechnen3");
}

double f_TemperaturUmrechnen(double, double, double) {
    P_NochNichtGebaut("f_TemperaturUmrechnen");
}

double f_DruckUmrechnen(double, double, double) {
    P_NochNichtGebaut("f_DruckUmrechnen");
}

// The vector holds raw pointers, so copying or clearing it neither copies nor frees the TRealWert
// objects. Entries are valid only as long as the objects they point to.
void P_WerzAbgasWertListe(int, std::vector<TRealWert*>&) {
    P_NochNichtGebaut("P_WerzAbgasWertListe");
}

void P_WerzAbgasWerteMarke2(int) {
    P_NochNichtGebaut("P_WerzAbgasWerteMarke2");
}

// A caller that brackets work between this and P_WerzAbgasWerteEntsperren stops here, at the first
// of the two, and the work in between does not start.
void P_WerzAbgasWerteSperren(int) {
    P_NochNichtGebaut("P_WerzAbgasWerteSperren");
}

void P_WerzAbgasWerteEntsperren(int) {
    P_NochNichtGebaut("P_WerzAbgasWerteEntsperren");
}

void P_WerzAbgasWerteFreigeben() {
    P_NochNichtGebaut("P_WerzAbgasWerteFreigeben");
}

void P_WerzUebernahmeFelderMarkieren(int) {
    P_NochNichtGebaut("P_WerzUebernahmeFelderMarkieren");
}

} // namespace ofenix
