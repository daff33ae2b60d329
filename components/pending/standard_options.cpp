// Placeholders until the module is written (see components/pending/pending.h).
#include "components/standard_options.h"

#include "components/pending/pending.h"

namespace ofenix {

// The eight functions with three-digit names share the type bool() and differ only in those
// digits, in both the function name and the literal. The literal is typed by hand, so a copied
// body needs both changed or stderr will name the wrong routine.
bool f_NormOption111() {
    P_NochNichtGebaut("f_NormOption111");
}

bool f_NormOption112() {
    P_NochNichtGebaut("f_NormOption112");
}

bool f_NormOption121() {
    P_NochNichtGebaut("f_NormOption121");
}

bool f_NormOption122() {
    P_NochNichtGebaut("f_NormOption122");
}

bool f_NormOption211() {
    P_NochNichtGebaut("f_NormOption211");
}

bool f_NormOption212() {
    P_NochNichtGebaut("f_NormOption212");
}

bool f_NormOption221() {
    P_NochNichtGebaut("f_NormOption221");
}

bool f_NormOption222() {
    P_NochNichtGebaut("f_NormOption222");
}

// Does not combine the numbered options above: it aborts under its own name without calling any of
// them.
bool f_NormOption1Gewaehlt() {
    P_NochNichtGebaut("f_NormOption1Gewaehlt");
}

bool f_NormOption2() {
    P_NochNichtGebaut("f_NormOption2");
}


bool f_AnlagenNormAktiv() {
    P_NochNichtGebaut("f_AnlagenNormAktiv");
}

int f_UmgebungsTempFall() {
    P_NochNichtGebaut("f_UmgebungsTempFall");
}

bool f_LuftfuehrungRingspalt() {
    P_NochNichtGebaut("f_LuftfuehrungRingspalt");
}

bool f_LageVerlaufRingspalt() {
    P_NochNichtGebaut("f_LageVerlaufRingspalt");
}

bool f_LuftUeberRingspalt() {
    P_NochNichtGebaut("f_LuftUeberRingspalt");
}

// The text comes back through the reference rather than as a return value, so a caller needs a
// named std::string even to ignore it.
void P_LuftfuehrungQuerschnittKennung(int, std::string&) {
    P_NochNichtGebaut("P_LuftfuehrungQuerschnittKennung");
}

bool f_KategoriePasstZurLuftfuehrung(int, int) {
    P_NochNichtGebaut("f_KategoriePasstZurLuftfuehrung");
}

bool f_NLVVorhandenB() {
    P_NochNichtGebaut("f_NLVVorhandenB");
}

bool f_DueseVorhanden() {
    P_NochNichtGebaut("f_DueseVorhanden");
}

bool f_SKVProduktGewaehlt() {
    P_NochNichtGebaut("f_SKVProduktGewaehlt");
}

// Independent of f_SKVProduktGewaehlt despite the nearly equal name. Replacing one body leaves the
// other aborting.
bool f_SKVProduktGewaehlt2() {
    P_NochNichtGebaut("f_SKVProduktGewaehlt2");
}

void P_DuesenErgebnisWerte(int) {
    P_NochNichtGebaut("P_DuesenErgebnisWerte");
}

bool f_HinweisGutachtenDrucken() {
    P_NochNichtGebaut("f_HinweisGutachtenDrucken");
}

bool f_ErgebnisFlag1Anzeigen() {
    P_NochNichtGebaut("f_ErgebnisFlag1Anzeigen");
}

bool f_ErgebnisFlag2Anzeigen() {
    P_NochNichtGebaut("f_ErgebnisFlag2Anzeigen");
}

void P_Auswahl1265Text(std::string&) {
    P_NochNichtGebaut("P_Auswahl1265Text");
}

bool f_ElementIstAbschnitt(int) {
    P_NochNichtGebaut("f_ElementIstAbschnitt");
}

bool f_ErgElementIstAbschnitt(int, int) {
    P_NochNichtGebaut("f_ErgElementIstAbschnitt");
}

bool f_ErgWertUngleichNull(int, int) {
    P_NochNichtGebaut("f_ErgWertUngleichNull");
}

// Three references, int&, double& and int&, carry values back, with a bool by value between them.
// None is assigned before the abort. The two int references have the same type, so exchanging them
// would go unnoticed by the compiler.
void P_ErgebnisElementWert(int, int, int&, bool, double&, int&) {
    P_NochNichtGebaut("P_ErgebnisElementWert");
}

} // namespace ofenix
