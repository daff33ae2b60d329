// Default flue-gas values of a heat generator by category and fuel, and the derived
// values of an open fireplace. Outputs kW, mass flows kg/s, temperatures K, pressures Pa.
#pragma once

#include "model/component_rules.h"

namespace ofenix {

double f_WerzWirkungsgradStandard(int Kat, int Bst, double Q); // fraction
double f_WerzCO2Fest(int Kat);                                 // undefined for most categories
double f_WerzCO2Standard(int Kat, int Bst, double Q);
double f_WerzMassenstromSpezifisch(int Kat, double Q);
double f_WerzTemperaturStandard(int Kat);
double f_WerzGeblaeseDruckStandard(int Werz, int Stufe);                                     // PWG
double f_WerzStandardDruck(int Kat, int Bst, bool MitGeblaese, double QStufe, double QNenn); // HGV
double f_WerzBeta(int Werz);                             // combustion-air to flue-gas mass flow
double f_WerzVerbrennungsluftStrom(int Werz, int Stufe); // m³/h
double f_CO2TeillastBeiwert(int Bst);
// Opening area of an open fireplace (4 decimals) from its open sides n, hearth shape and
// dimensions (the opening width is f_QuerschnittHilfsmass), opening shape and height H.
double f_QuerschnittFlaecheAusMassen(int n, int Form, int OeForm, double A, double B, double H);
double f_OffenerKaminMassenstrom(int Werz); // 5 decimals
void P_OffenerKaminWerteSetzen(int Werz, bool Katalog);

} // namespace ofenix
