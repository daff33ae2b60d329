/*
 * Evaluates the curves and derived figures that the heat-generator pages show. The eight curve
 * functions differ just in the coefficient set they hand to Druck or Temperatur, which look the
 * set up in the record at AktWerzNr on every call and give Undefiniert when that index is out of
 * range. The mass-flow split and the volume-flow text take record and stage as arguments instead
 * and check both first.
 */
#include "ui/pages/heat_generator_formulas.h"

#include "common/numbers.h"
#include "components/flue_gas_properties.h"
#include "model/project_files.h"
#include "model/project_record.h"

#include <array>

namespace ofenix {

rtl::Array<rtl::Array<TRealWert, 1, 3>, 1, 2> WerzMassenstromAnteile;

double f_WertJeLuftdichte(double x, double y, double T) {
    return f_DruckWertBeiTemperatur(x, y, T);
}

double f_GeblaeseKennlinieStd(double x) {
    // Converts per hour to per second: 360 m³/h goes in as 0.1.
    return f_GeblaeseKennlinie(AktWerzNr, x / 3600);
}

namespace {

// The curve record of the current record; none outside the records.
const TKennlinie* Kennlinie() {
    return EDaten->WerzE.InRange(AktWerzNr) ? &EDaten->WerzE[AktWerzNr].Kennlinie : nullptr;
}

double Potenzreihe(const rtl::Array<TRealWert, 0, 4>& c, double x) {
    const std::array<double, 5> k{c[0].Wert, c[1].Wert, c[2].Wert, c[3].Wert, c[4].Wert};
    return f_Polynom(k, x);
}

double Potenzansatz(const rtl::Array<TRealWert, 0, 2>& c, double x) {
    return f_PotenzAnsatz({c[0].Wert, c[1].Wert, c[2].Wert}, x, c[0].Wert + 1000);
}

double Druck(bool erste, int satz, double x) {
    const TKennlinie* k = Kennlinie();
    if (!k) return Undefiniert;
    return Potenzreihe(erste ? k->bi[satz] : k->ba[satz], x);
}

double Temperatur(bool erste, int satz, double x) {
    const TKennlinie* k = Kennlinie();
    if (!k) return Undefiniert;
    return Potenzansatz(erste ? k->yi[satz] : k->ya[satz], x);
}

} // namespace

double f_WerzDruckKurveI1(double x) {
    return Druck(true, 1, x);
}
double f_WerzDruckKurveI2(double x) {
    return Druck(true, 2, x);
}
double f_WerzDruckKurveA1(double x) {
    return Druck(false, 1, x);
}
double f_WerzDruckKurveA2(double x) {
    return Druck(false, 2, x);
}
double f_WerzTempKurveI1(double x) {
    return Temperatur(true, 1, x);
}
double f_WerzTempKurveI2(double x) {
    return Temperatur(true, 2, x);
}
double f_WerzTempKurveA1(double x) {
    return Temperatur(false, 1, x);
}
double f_WerzTempKurveA2(double x) {
    return Temperatur(false, 2, x);
}

void P_WerzMassenstromAufteilen(int n, int s) {
    if (!EDaten->WerzE.InRange(n) || s < 1 || s > 2) return;
    const TRealWert& m = EDaten->WerzE[n].mW[s];
    const double x = f_WerzWassergehalt(n, s);
    // The water content x relates steam to dry gas, so dry and steam add up to the wet flow: 0.021
    // with x = 0.05 gives 0.02 and 0.001.
    const double werte[] = {m.Wert, m.Wert * 1 / (1 + x), m.Wert * x / (1 + x)};
    for (int i = 1; i <= 3; ++i) {
        TRealWert& r = WerzMassenstromAnteile[s][i];
        // Copying the whole record first carries the unit over; status and value are then
        // replaced, so this order matters.
        r = m;
        r.Status = 129;
        r.Wert = f_Gerundet(5, werte[i - 1]);
    }
}

void P_BetriebsvolumenstromText(int n, int s, std::string& text) {
    text = "?";
    if (!EDaten->WerzE.InRange(n) || s < 1 || s > 2) return;
    const TWerzE& w = EDaten->WerzE[n];
    text = f_ZahlText(f_Gerundet(1, w.VW[s].Wert * w.TW[s].Wert / 273));
}

} // namespace ofenix
