// Placeholders until the module is written (see components/pending/pending.h).
#include "components/thermal_resistance.h"

#include "components/pending/pending.h"

namespace ofenix {

// TMantelE and the array are const references, so calling this does not copy the layers. The array
// type is part of the signature: its bounds 1 and 6 are template arguments, and an array with
// other bounds is a different type that does not match.
bool f_WandAufbauVollstaendig(int, const TMantelE&, const rtl::Array<TSchichtE, 1, 6>&) {
    P_NochNichtGebaut("f_WandAufbauVollstaendig");
}

double f_WandWiderstandEben(int, const TMantelE&, const rtl::Array<TSchichtE, 1, 6>&) {
    P_NochNichtGebaut("f_WandWiderstandEben");
}

// Two ints sit between the references, one before and one after the TMantelE. As both are plain
// int, only their position tells them apart.
double f_WandWiderstandQuerschnitt(const TQuerschnittE&, int, const TMantelE&, int,
                                   const rtl::Array<TSchichtE, 1, 6>&) {
    P_NochNichtGebaut("f_WandWiderstandQuerschnitt");
}

double f_WandWiderstandAbs(int, int, bool) {
    P_NochNichtGebaut("f_WandWiderstandAbs");
}


double f_WdwKlassenwert(int, double) {
    P_NochNichtGebaut("f_WdwKlassenwert");
}

double f_WdwKlassenTabelle(int) {
    P_NochNichtGebaut("f_WdwKlassenTabelle");
}

int f_WdwKlassenIndex(double) {
    P_NochNichtGebaut("f_WdwKlassenIndex");
}

int f_WdwKennziffer(int, double) {
    P_NochNichtGebaut("f_WdwKennziffer");
}

// Goes from int to double, and f_KennzifferAusWdw from double to int. Passing one's result to the
// other compiles, but a nested call stops at the inner function, which is evaluated first.
double f_WdwAusKennziffer(int) {
    P_NochNichtGebaut("f_WdwAusKennziffer");
}

int f_KennzifferAusWdw(double) {
    P_NochNichtGebaut("f_KennzifferAusWdw");
}

double f_WdwKlasseZweischalig(double, double, double, double) {
    P_NochNichtGebaut("f_WdwKlasseZweischalig");
}

double f_RingspaltWiderstand(int) {
    P_NochNichtGebaut("f_RingspaltWiderstand");
}

double f_DaemmDickeInnen(int, int) {
    P_NochNichtGebaut("f_DaemmDickeInnen");
}

double f_RingspaltDaemmDicke(int) {
    P_NochNichtGebaut("f_RingspaltDaemmDicke");
}

bool f_AbsRingspaltPruefen(int) {
    P_NochNichtGebaut("f_AbsRingspaltPruefen");
}

bool f_ZusatzSchichtTeilAktiv(int) {
    P_NochNichtGebaut("f_ZusatzSchichtTeilAktiv");
}

bool f_ZusatzSchichtVorhanden(int) {
    P_NochNichtGebaut("f_ZusatzSchichtVorhanden");
}

double f_WandDickeMitZusatz(int, int, int) {
    P_NochNichtGebaut("f_WandDickeMitZusatz");
}

double f_ZusatzSchichtWiderstand(int, int) {
    P_NochNichtGebaut("f_ZusatzSchichtWiderstand");
}

double f_RingspaltWiderstandAddieren(bool, double, double, double) {
    P_NochNichtGebaut("f_RingspaltWiderstandAddieren");
}

// Four double references in a row stand between two bools. They are outputs by type, not written
// before the abort, and their order is not checked by the compiler. The same variable passed twice
// would also be accepted.
void P_AbsWaermeDaten(int, bool, double&, double&, double&, double&, bool) {
    P_NochNichtGebaut("P_AbsWaermeDaten");
}

} // namespace ofenix
