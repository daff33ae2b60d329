// Placeholders until the module is written (see components/pending/pending.h).
#include "components/outlet_and_fan.h"

#include "components/pending/pending.h"

namespace ofenix {

// Returns std::string by value, but the process ends before a string is built, so a caller cannot
// mistake the result for an empty filter.
std::string f_MuendungListenFilter() {
    P_NochNichtGebaut("f_MuendungListenFilter");
}

void P_MuendungWiderstandSetzen() {
    P_NochNichtGebaut("P_MuendungWiderstandSetzen");
}

double f_MuendungZeta(int, double, double) {
    P_NochNichtGebaut("f_MuendungZeta");
}

double f_MuendungAbzug(int, double) {
    P_NochNichtGebaut("f_MuendungAbzug");
}

double f_MuendungKennwert(int) {
    P_NochNichtGebaut("f_MuendungKennwert");
}

int f_HerstellerTextBasis(int) {
    P_NochNichtGebaut("f_HerstellerTextBasis");
}

double f_SKVDrehzahlSkaliert(double, double) {
    P_NochNichtGebaut("f_SKVDrehzahlSkaliert");
}

double f_SKVDruck(int, double, double) {
    P_NochNichtGebaut("f_SKVDruck");
}

// Shares the type double(double) with f_SKVKurveBetrieb and f_AnlagenKennlinie, so the three can
// be passed to the same routine as function pointers. Keep the signatures alike if one changes.
double f_SKVKurveBezug(double) {
    P_NochNichtGebaut("f_SKVKurveBezug");
}

double f_SKVKurveBetrieb(double) {
    P_NochNichtGebaut("f_SKVKurveBetrieb");
}

double f_AnlagenKennlinie(double) {
    P_NochNichtGebaut("f_AnlagenKennlinie");
}

void P_SKVKennlinieDiagramm(TDiagRec&, int) {
    P_NochNichtGebaut("P_SKVKennlinieDiagramm");
}

} // namespace ofenix
