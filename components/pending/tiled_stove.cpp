// Placeholders until the module is written (see components/pending/pending.h).
#include "components/tiled_stove.h"

#include "components/pending/pending.h"

namespace ofenix {

// There is no return statement, so the call must not come back: running off the end of a function
// that returns double is undefined behaviour. The same holds for each non-void function below.
double f_GrundofenSpeicherdauer(int) {
    P_NochNichtGebaut("f_GrundofenSpeicherdauer");
}

// The literal repeats the function's own name by hand, so a rename has to change both places or
// the call passes on a stale name.
double f_GrundofenTypFaktor(int, double) {
    P_NochNichtGebaut("f_GrundofenTypFaktor");
}

double f_GrundofenTemperaturDifferenz(int) {
    P_NochNichtGebaut("f_GrundofenTemperaturDifferenz");
}

double f_GrundofenAbbranddauer(int) {
    P_NochNichtGebaut("f_GrundofenAbbranddauer");
}

double f_GrundofenLuftfaktor(int, int) {
    P_NochNichtGebaut("f_GrundofenLuftfaktor");
}

// The parameters stay unnamed because the body reads none of them; names are not part of the
// signature, so adding them leaves callers unaffected.
double f_GrundofenBrennstoffmasse(double, double, double, double) {
    P_NochNichtGebaut("f_GrundofenBrennstoffmasse");
}

double f_GrundofenHeizwert(int) {
    P_NochNichtGebaut("f_GrundofenHeizwert");
}

double f_GrundofenMassenstrom(int, double, double) {
    P_NochNichtGebaut("f_GrundofenMassenstrom");
}

double f_GrundofenBrennflaeche(double) {
    P_NochNichtGebaut("f_GrundofenBrennflaeche");
}

double f_GrundofenRostflaeche(double) {
    P_NochNichtGebaut("f_GrundofenRostflaeche");
}

double f_GrundofenOberflaeche(double) {
    P_NochNichtGebaut("f_GrundofenOberflaeche");
}

double f_GrundofenSFlaeche(bool, double, double) {
    P_NochNichtGebaut("f_GrundofenSFlaeche");
}

double f_GrundofenHoehe(bool, double, double, double, double) {
    P_NochNichtGebaut("f_GrundofenHoehe");
}

double f_GrundofenBereichUnten(int, int) {
    P_NochNichtGebaut("f_GrundofenBereichUnten");
}

double f_GrundofenBereichOben(int, int) {
    P_NochNichtGebaut("f_GrundofenBereichOben");
}

// The string reference is not written before the call, so the caller's text is still unchanged
// when P_NochNichtGebaut is entered.
void P_GrundofenBereichText(int, int, std::string&) {
    P_NochNichtGebaut("P_GrundofenBereichText");
}

void P_GrundofenVorschlagen(int) {
    P_NochNichtGebaut("P_GrundofenVorschlagen");
}

// Neither true nor false is produced, so no caller can take the outcome for a passed or failed
// check.
bool f_GrundofenBrennflaecheRichtig(int) {
    P_NochNichtGebaut("f_GrundofenBrennflaecheRichtig");
}

bool f_GrundofenHoeheRichtig(int) {
    P_NochNichtGebaut("f_GrundofenHoeheRichtig");
}

bool f_GrundofenRostRichtig(int) {
    P_NochNichtGebaut("f_GrundofenRostRichtig");
}

bool f_GrundofenFeuerraumRichtig(int) {
    P_NochNichtGebaut("f_GrundofenFeuerraumRichtig");
}

void P_GrundofenBrennflaecheText(int, std::string&) {
    P_NochNichtGebaut("P_GrundofenBrennflaecheText");
}

void P_GrundofenHoeheText(int, std::string&) {
    P_NochNichtGebaut("P_GrundofenHoeheText");
}

void P_GrundofenFeuerraumText(int, std::string&) {
    P_NochNichtGebaut("P_GrundofenFeuerraumText");
}

} // namespace ofenix
