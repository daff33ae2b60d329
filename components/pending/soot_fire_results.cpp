// Placeholders until the module is written (see components/pending/pending.h).
#include "components/soot_fire_results.h"

#include "components/pending/pending.h"

namespace ofenix {

// No text is returned, not even an empty one, so nothing half-filled can be shown or printed by
// the caller.
std::string P_RussbrandErgebnisText(int, int) {
    P_NochNichtGebaut("P_RussbrandErgebnisText");
}

void P_RussbrandDiagramm(TDiagRec&, int, bool) {
    P_NochNichtGebaut("P_RussbrandDiagramm");
}

// Takes an int before the double, unlike f_RubKurveSchicht and f_RubKurveGas, so its address does
// not fit where a plain double(double) function is expected.
double f_RubKurvenWert(int, double) {
    P_NochNichtGebaut("f_RubKurvenWert");
}

double f_RubKurveSchicht(double) {
    P_NochNichtGebaut("f_RubKurveSchicht");
}

double f_RubKurveGas(double) {
    P_NochNichtGebaut("f_RubKurveGas");
}

std::string P_RubPositionsCodes() {
    P_NochNichtGebaut("P_RubPositionsCodes");
}

void P_RussbrandTabellen() {
    P_NochNichtGebaut("P_RussbrandTabellen");
}

// The list belongs to the caller and comes in by reference; entries already in it are not cleared.
void P_RubPositionsListe(rtl::TStringList&) {
    P_NochNichtGebaut("P_RubPositionsListe");
}

void P_RubTabellenSpalten(int, int) {
    P_NochNichtGebaut("P_RubTabellenSpalten");
}

} // namespace ofenix
