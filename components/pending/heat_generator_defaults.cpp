// Placeholders until the module is written (see components/pending/pending.h).
#include "components/heat_generator_defaults.h"

#include "components/pending/pending.h"

namespace ofenix {

// A double function may end without a return here because P_NochNichtGebaut is declared
// [[noreturn]], so the closing brace is out of reach. Without that attribute the compiler would
// see a value-returning function run off its end.
double f_WerzWirkungsgradStandard(int, int, double) {
    P_NochNichtGebaut("f_WerzWirkungsgradStandard");
}

double f_WerzCO2Fest(int) {
    P_NochNichtGebaut("f_WerzCO2Fest");
}

double f_WerzCO2Standard(int, int, double) {
    P_NochNichtGebaut("f_WerzCO2Standard");
}

double f_WerzMassenstromSpezifisch(int, double) {
    P_NochNichtGebaut("f_WerzMassenstromSpezifisch");
}

double f_WerzTemperaturStandard(int) {
    P_NochNichtGebaut("f_WerzTemperaturStandard");
}

double f_WerzGeblaeseDruckStandard(int, int) {
    P_NochNichtGebaut("f_WerzGeblaeseDruckStandard");
}

double f_WerzStandardDruck(int, int, bool, double, double) {
    P_NochNichtGebaut("f_WerzStandardDruck");
}

// The argument has no name because the body does not read it: f_WerzBeta(3) and f_WerzBeta(-1)
// print the same line and stop in the same way.
double f_WerzBeta(int) {
    P_NochNichtGebaut("f_WerzBeta");
}

double f_WerzVerbrennungsluftStrom(int, int) {
    P_NochNichtGebaut("f_WerzVerbrennungsluftStrom");
}

double f_CO2TeillastBeiwert(int) {
    P_NochNichtGebaut("f_CO2TeillastBeiwert");
}


double f_QuerschnittFlaecheAusMassen(int, int, int, double, double, double) {
    P_NochNichtGebaut("f_QuerschnittFlaecheAusMassen");
}

double f_OffenerKaminMassenstrom(int) {
    P_NochNichtGebaut("f_OffenerKaminMassenstrom");
}

// The only routine in this file without a result. The process still ends inside it, so statements
// after the call do not run.
void P_OffenerKaminWerteSetzen(int, bool) {
    P_NochNichtGebaut("P_OffenerKaminWerteSetzen");
}

} // namespace ofenix
