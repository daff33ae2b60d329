// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/result_kinds.h"

#include "components/pending/pending.h"

namespace ofenix {

// Reports the name of the called routine for the list of result kinds, its columns and its
// callbacks. No selection, column or page is changed. Routines with a result and those without
// behave alike as long as P_NochNichtGebaut does not return.
std::string P_VariantenFolge() {
    P_NochNichtGebaut("P_VariantenFolge");
}

void P_ErgebnisArtenListeFuellen() {
    P_NochNichtGebaut("P_ErgebnisArtenListeFuellen");
}

int f_UnguenstigsteEinzelVariante(int) {
    P_NochNichtGebaut("f_UnguenstigsteEinzelVariante");
}

int f_AnzahlBerechneterVarianten() {
    P_NochNichtGebaut("f_AnzahlBerechneterVarianten");
}

void P_ErgebnisSpaltenEinzel(double) {
    P_NochNichtGebaut("P_ErgebnisSpaltenEinzel");
}

void P_ErgebnisSpaltenMehrfach(double, int, int) {
    P_NochNichtGebaut("P_ErgebnisSpaltenMehrfach");
}

// Takes no argument, like the other change and display routines below, so a body has to read the
// changed value from shared state.
void P_DetailWertGeaendert() {
    P_NochNichtGebaut("P_DetailWertGeaendert");
}

void P_DruckBetriebGeaendert() {
    P_NochNichtGebaut("P_DruckBetriebGeaendert");
}

void P_FeuchtBetriebGeaendert() {
    P_NochNichtGebaut("P_FeuchtBetriebGeaendert");
}

void P_ErgebnisAktionGewaehlt() {
    P_NochNichtGebaut("P_ErgebnisAktionGewaehlt");
}

void P_ErgebnisInfoZeigen() {
    P_NochNichtGebaut("P_ErgebnisInfoZeigen");
}

void P_DetailWerteZeigen() {
    P_NochNichtGebaut("P_DetailWerteZeigen");
}

void P_ErgebnisMeldungZeigen() {
    P_NochNichtGebaut("P_ErgebnisMeldungZeigen");
}

} // namespace ofenix
