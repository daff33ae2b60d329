// Placeholders until the module is written (see components/pending/pending.h).
#include "components/operating_modes.h"

#include "components/pending/pending.h"

namespace ofenix {

// abort raises SIGABRT rather than throwing, so a try block around the call does not catch it and
// the caller's destructors do not run.
bool f_IstUeberdruckBetrieb(int) {
    P_NochNichtGebaut("f_IstUeberdruckBetrieb");
}

bool f_IstFeuchtBetrieb(int) {
    P_NochNichtGebaut("f_IstFeuchtBetrieb");
}

void P_BetriebsweiseZuruecksetzen(int) {
    P_NochNichtGebaut("P_BetriebsweiseZuruecksetzen");
}

bool f_WerzMitUeberdruck(int) {
    P_NochNichtGebaut("f_WerzMitUeberdruck");
}

bool f_UeberdruckWerzVorhanden() {
    P_NochNichtGebaut("f_UeberdruckWerzVorhanden");
}

// Takes no argument and asks no other predicate in this file, so the abort does not depend on what
// f_WerzMitUeberdruck would do.
bool f_Werz1UeberdruckAlleStufen() {
    P_NochNichtGebaut("f_Werz1UeberdruckAlleStufen");
}

bool f_AlleWerzUnterdruck() {
    P_NochNichtGebaut("f_AlleWerzUnterdruck");
}

bool f_AbsMitUeberdruckWerz(int) {
    P_NochNichtGebaut("f_AbsMitUeberdruckWerz");
}

bool f_VerbOhneUnterdruckKlasse() {
    P_NochNichtGebaut("f_VerbOhneUnterdruckKlasse");
}

bool f_SchornsteinOhneUnterdruckKlasse() {
    P_NochNichtGebaut("f_SchornsteinOhneUnterdruckKlasse");
}

bool f_UeberdruckMoeglich() {
    P_NochNichtGebaut("f_UeberdruckMoeglich");
}

// The int is unread, so 0 or a negative number is not rejected separately; each value leads to the
// same stop.
bool f_AlleSchornsteineFeuchteBestaendig(int) {
    P_NochNichtGebaut("f_AlleSchornsteineFeuchteBestaendig");
}

} // namespace ofenix
