// Placeholders until the module is written (see components/pending/pending.h).
#include "components/system_concept.h"

#include "components/pending/pending.h"

namespace ofenix {

// The span covers the caller's elements, and the int32_t beside it is a separate count passed by
// reference. A span cannot shrink its storage, so the two values are distinct: capacity in the
// span, elements in use in the count.
void P_ElementEntfernen(int, std::span<TE2BVar>, std::int32_t&) {
    P_NochNichtGebaut("P_ElementEntfernen");
}

void P_ElementeEntfernen(std::string_view, std::span<TE2BVar>, std::int32_t&) {
    P_NochNichtGebaut("P_ElementeEntfernen");
}

void P_ElementEinfuegen(int, std::span<TE2BVar>, std::int32_t&, int, bool, int) {
    P_NochNichtGebaut("P_ElementEinfuegen");
}

// Differs from P_ElementEinfuegen by one letter and by taking a string_view instead of an int
// first. The first argument's type therefore decides whether a mistyped name compiles.
void P_ElementeEinfuegen(std::string_view, std::span<TE2BVar>, std::int32_t&, int, bool, int) {
    P_NochNichtGebaut("P_ElementeEinfuegen");
}

int f_MaxFeuerstaetten() {
    P_NochNichtGebaut("f_MaxFeuerstaetten");
}

int f_EbenenArtVorgabe() {
    P_NochNichtGebaut("f_EbenenArtVorgabe");
}

int f_AnzahlVerbindungsstueckeBis(int) {
    P_NochNichtGebaut("f_AnzahlVerbindungsstueckeBis");
}

void P_GeschosseEinfuegen(int, int) {
    P_NochNichtGebaut("P_GeschosseEinfuegen");
}

void P_GeschossBelegungAendern(int, int, int) {
    P_NochNichtGebaut("P_GeschossBelegungAendern");
}

// The leading char is followed by two ints. A character literal such as 'V' also converts to int,
// so a shifted argument order can compile unnoticed.
void P_TeilabschnitteEinfuegen(char, int, int) {
    P_NochNichtGebaut("P_TeilabschnitteEinfuegen");
}

void P_EbenenAnzahlGeaendert() {
    P_NochNichtGebaut("P_EbenenAnzahlGeaendert");
}

void P_BelegungGeaendert() {
    P_NochNichtGebaut("P_BelegungGeaendert");
}

void P_VerbTeilabschnitteGeaendert() {
    P_NochNichtGebaut("P_VerbTeilabschnitteGeaendert");
}

void P_SchoTeilabschnitteGeaendert() {
    P_NochNichtGebaut("P_SchoTeilabschnitteGeaendert");
}

void P_WAKBeiEinzelanlageAus() {
    P_NochNichtGebaut("P_WAKBeiEinzelanlageAus");
}

void P_KnotenArtenVorgeben() {
    P_NochNichtGebaut("P_KnotenArtenVorgeben");
}

} // namespace ofenix
