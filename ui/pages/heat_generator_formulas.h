// Formulas of the heat-generator pages: the eight characteristic curves of the current record
// `AktWerzNr` that the curve diagrams draw, the fan characteristic per hour, the split of a
// stage's flue-gas mass flow into dry gas and steam, and the operating volume flow. The total
// pressure, the flow noise, the steam output and the fan characteristic itself are asked by
// the calculation too and live with the component models (components/input_page_rules.h).
#pragma once

#include "components/input_page_rules.h" // f_Gesamtdruck, f_StroemungsSchallpegel, f_DampfWaermeleistung, f_GeblaeseKennlinie
#include "model/value_records.h"
#include "platform/rtl/array.h"

#include <string>

namespace ofenix {

// 3.0625 x y divided by the density of air at temperature T (K) and the site's air pressure;
// 0 when that density or the result is not above 0.
double f_WertJeLuftdichte(double x, double y, double T);

// The fan characteristic of the current record at a volume flow in m³/h.
double f_GeblaeseKennlinieStd(double x);

// Pressure curves (Pa) of the current record: power series of degree 4 over the load ratio x,
// the first (I) and the second (A) curve of set 1 or 2.
double f_WerzDruckKurveI1(double x);
double f_WerzDruckKurveI2(double x);
double f_WerzDruckKurveA1(double x);
double f_WerzDruckKurveA2(double x);
// Temperature curves (°C) of the current record: c0 + c1 x^c2, never above c0 + 1000.
double f_WerzTempKurveI1(double x);
double f_WerzTempKurveI2(double x);
double f_WerzTempKurveA1(double x);
double f_WerzTempKurveA2(double x);

// The display records of the mass-flow split, per stage: 1 wet, 2 dry, 3 steam.
extern rtl::Array<rtl::Array<TRealWert, 1, 3>, 1, 2> WerzMassenstromAnteile;
// Splits `mW` of stage s of record n by the water content of its flue gas into the three
// display records: copies of `mW` in its unit, program-set, to 5 decimals.
void P_WerzMassenstromAufteilen(int n, int s);

// `VW` x `TW` / 273 of stage s of record n, to 1 decimal, as text ("?" when undefined).
void P_BetriebsvolumenstromText(int n, int s, std::string& text);

} // namespace ofenix
