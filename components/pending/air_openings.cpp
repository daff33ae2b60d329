// Placeholders until the module is written (see components/pending/pending.h).
#include "components/air_openings.h"

#include "components/pending/pending.h"

namespace ofenix {

double f_OeffnungGrundFlaeche(int) {
    // A double is promised but no return statement follows, so the function relies on this call
    // never coming back. Running off the end of a function with a result type is undefined
    // behaviour, not a zero result.
    P_NochNichtGebaut("f_OeffnungGrundFlaeche");
}

// The bool sits between two numbers, and numbers convert to bool silently. With the last two
// arguments swapped, 0.5 and true arrive as true and 1.0, and the compiler need not object.
double f_OeffnungFlaecheAusLeistung(int, bool, double) {
    P_NochNichtGebaut("f_OeffnungFlaecheAusLeistung");
}

double f_OeffnungFlaecheAusLeistungMin(int, double) {
    P_NochNichtGebaut("f_OeffnungFlaecheAusLeistungMin");
}

double f_LeistungAusOeffnungFlaeche(int, bool, double) {
    P_NochNichtGebaut("f_LeistungAusOeffnungFlaeche");
}

double f_LuftbedarfNachArt(int, int, bool, double) {
    P_NochNichtGebaut("f_LuftbedarfNachArt");
}

double f_VolumenstromAusFlaeche(int, int, bool, double) {
    P_NochNichtGebaut("f_VolumenstromAusFlaeche");
}

double f_LeistungAusVolumenstrom(double) {
    P_NochNichtGebaut("f_LeistungAusVolumenstrom");
}

double f_StroemungsAnteil(int, double, double) {
    P_NochNichtGebaut("f_StroemungsAnteil");
}

// Has the same parameter list as f_WertOhneGitter, so calling one for the other compiles. The two
// doubles are told apart by position alone.
double f_WertMitGitter(bool, double, double) {
    P_NochNichtGebaut("f_WertMitGitter");
}

double f_WertOhneGitter(bool, double, double) {
    P_NochNichtGebaut("f_WertOhneGitter");
}

double f_GitterAnteilMax(const TKanalOeffnungen&) {
    P_NochNichtGebaut("f_GitterAnteilMax");
}

double f_OeffnungFreieFlaeche(int, int) {
    P_NochNichtGebaut("f_OeffnungFreieFlaeche");
}

double f_DruckverlustAusVolumenstrom(double, double) {
    P_NochNichtGebaut("f_DruckverlustAusVolumenstrom");
}

double f_KippFensterFlaeche1(double, double, double) {
    P_NochNichtGebaut("f_KippFensterFlaeche1");
}

double f_KippFensterVolumenstrom1(double, double, double) {
    P_NochNichtGebaut("f_KippFensterVolumenstrom1");
}

double f_KippFensterFlaeche(int, int) {
    P_NochNichtGebaut("f_KippFensterFlaeche");
}

double f_KippFensterVolumenstrom(int, int) {
    P_NochNichtGebaut("f_KippFensterVolumenstrom");
}

double f_KippFensterFlaecheNr(int, int, int) {
    P_NochNichtGebaut("f_KippFensterFlaecheNr");
}

double f_OeffnungFlaecheAusKippfenster(int, int, int) {
    P_NochNichtGebaut("f_OeffnungFlaecheAusKippfenster");
}

// Takes the same three ints as f_OeffnungFlaecheAusKippfenster but answers with a bool. A double
// is also accepted in a condition, so confusing the two there raises no type error.
bool f_OeffnungAusKippfenster(int, int, int) {
    P_NochNichtGebaut("f_OeffnungAusKippfenster");
}

void P_OeffnungAusBedarfSetzen(int, int, int, double) {
    P_NochNichtGebaut("P_OeffnungAusBedarfSetzen");
}

void P_GeblaeseAusBedarfSetzen(int, int, int, double) {
    P_NochNichtGebaut("P_GeblaeseAusBedarfSetzen");
}

void P_KanalAusBedarfSetzen(int, int, int, double) {
    P_NochNichtGebaut("P_KanalAusBedarfSetzen");
}

double f_ZulDruckdifferenzRaum(int) {
    P_NochNichtGebaut("f_ZulDruckdifferenzRaum");
}

double f_LvbFaktorZuAbluft(int) {
    P_NochNichtGebaut("f_LvbFaktorZuAbluft");
}

int f_LvbZuAbGleicheArt(int, int) {
    P_NochNichtGebaut("f_LvbZuAbGleicheArt");
}

double f_LuftTemperaturRef() {
    P_NochNichtGebaut("f_LuftTemperaturRef");
}

double f_LuftDichteRef() {
    P_NochNichtGebaut("f_LuftDichteRef");
}

void P_KanalLaengeAutomatisch(TLKanE&) {
    P_NochNichtGebaut("P_KanalLaengeAutomatisch");
}

// All four structures are modifiable references, so temporaries cannot be passed. The results come
// before the openings here, while f_KanalVolumenstrom takes them in the reverse order; the
// distinct types keep a wrong order from compiling.
void P_KanalQuerschnitteVorbereiten(TKanalAbschnitte&, int, TKanalErgebnisse&, TKanalOeffnungen&,
                                    TOeffErgebnisse&) {
    P_NochNichtGebaut("P_KanalQuerschnitteVorbereiten");
}

// Shares its whole parameter list with f_KanalFlaeche and f_LuftleitungWertMitGitter. A change to
// one signature has to be weighed against the other two if they are to stay interchangeable for a
// caller.
double f_KanalVolumenstrom(int, TKanalAbschnitte&, int, double, int, TOeffErgebnisse&, TKanalOeffnungen&,
                           TKanalErgebnisse&) {
    P_NochNichtGebaut("f_KanalVolumenstrom");
}

double f_KanalFlaeche(int, TKanalAbschnitte&, int, double, int, TOeffErgebnisse&, TKanalOeffnungen&,
                      TKanalErgebnisse&) {
    P_NochNichtGebaut("f_KanalFlaeche");
}

// The openings are const here, unlike in f_KanalFlaeche, so this function can also be given a
// temporary or a read-only object.
double f_KanalFlaecheMitGitter(const TKanalOeffnungen&, double) {
    P_NochNichtGebaut("f_KanalFlaecheMitGitter");
}

double f_LuftleitungWertMitGitter(int, TKanalAbschnitte&, int, double, int, TOeffErgebnisse&,
                                  TKanalOeffnungen&, TKanalErgebnisse&) {
    P_NochNichtGebaut("f_LuftleitungWertMitGitter");
}

double f_KanalMaxVolumenstrom(double) {
    P_NochNichtGebaut("f_KanalMaxVolumenstrom");
}

} // namespace ofenix
