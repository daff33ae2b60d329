/*
 * Computes the bounds that the heat-generator number fields check against, reading the records
 * without changing them. Bounds come from the category group, the fuel's maximum CO2, the chosen
 * catalogue product or the other stage's entry; the rest are constants. O2 and volume-flow bounds
 * are not set on their own but converted from the CO2 and mass-flow bounds, so a change to those
 * carries over.
 */
#include "components/heat_generator_limits.h"

#include "common/numbers.h"
#include "components/flue_gas_properties.h"
#include "components/generator_access.h"
#include "components/heat_generator_defaults.h"
#include "components/heat_generator_predicates.h"
#include "model/component_rules.h"

namespace ofenix {

namespace {

// When true, the catalogue value at index 1 serves as the lower bound of stage 2; otherwise the
// callers fall back on index 2 or a share of it.
bool KleinsteStufeAbgefragt(int Werz, int Stufe) {
    return Stufe == 2 && f_WerzMitKleinsterLeistung(Werz);
}

double CO2max(int Werz) {
    return f_CO2Max(werz::E(Werz).Brennstoff.Nr);
}

// The volume flow of a mass-flow limit at the stage's CO2 and humidity.
double Volumenstrom(int Werz, int Stufe, double m) {
    const TWerzE& w = werz::E(Werz);
    return f_VolumenstromAusMassenstrom(w.Brennstoff.Nr, m, w.Co2W[Stufe].Wert, w.RelFeu[Stufe].Wert);
}

} // namespace

// 3 kW without a product. With a product that has no smallest output, stage 2 gets QN[2] here and
// in f_WerzQNObergrenze, so its range shrinks to that one value.
double f_WerzQNUntergrenze(int Werz, int Stufe) {
    if (!f_WerzProduktGewaehlt(Werz)) return 3;
    return werz::H(Werz).QN[KleinsteStufeAbgefragt(Werz, Stufe) ? 1 : 2].Wert;
}

double f_WerzQNObergrenze(int Werz, int Stufe) {
    // Tested before the product: stage 1 may not exceed the output entered for stage 2, even when
    // the catalogue allows more.
    if (Stufe == 1) return werz::E(Werz).QN[2].Wert;
    if (f_WerzProduktGewaehlt(Werz)) return werz::H(Werz).QN[2].Wert;
    // The last digit decides: 11 to 15 are held to 30 kW, 10 or 16 to 10000 kW.
    const int einer = werz::E(Werz).Kategorie.Nr % 10;
    return einer >= 1 && einer <= 5 ? 30 : 10000;
}

// A tenth of the catalogue output stands in when there is no smallest output: 20 kW gives 2 kW.
double f_WerzQNKatalog(int Werz, int Stufe) {
    if (!f_WerzProduktGewaehlt(Werz)) return 0;
    const TWerzE& h = werz::H(Werz);
    return KleinsteStufeAbgefragt(Werz, Stufe) ? h.QN[1].Wert : 0.1 * h.QN[2].Wert;
}

// Without a product the wide constant applies to both stages, so here stage 1 is not tied to the
// output of stage 2.
double f_WerzQNObergrenzeEingabe(int Werz, int Stufe) {
    return f_WerzProduktGewaehlt(Werz) ? f_WerzQNObergrenze(Werz, Stufe) : 5000000;
}

double f_GrenzeNull1(int, int) {
    return 0;
}
double f_GrenzeZehntausend1(int, int) {
    return 10000;
}
double f_GrenzeNull2(int, int) {
    return 0;
}
double f_GrenzeFest1(int, int) {
    return 5000000;
}

double f_GrenzeNull3(int, int) {
    return 0;
}
double f_GrenzeEins(int, int) {
    return 1;
}
double f_GrenzeNull4(int, int) {
    return 0;
}

double f_BrennwertFaktor(int Werz, int) {
    // Reads the preselection and not the category that the other limits here use.
    const int g = werz::E(Werz).KategorieVorwahl.Nr / 10;
    return g == 6 || g == 7 ? 1.12 : 1.0;
}

// A share of the fuel's maximum that depends on the group. With a maximum of 0.15, group 4 gives
// 0.045 here and 0.09 in f_CO2Obergrenze. Group 8 has fixed bounds instead, and a group not listed
// gets the maximum itself for both.
double f_CO2Untergrenze(int Werz, int) {
    const double cmax = CO2max(Werz);
    double c;
    switch (werz::E(Werz).Kategorie.Nr / 10) {
    case 1:
    case 2:
    case 6:
    case 7: c = 0.5 * cmax; break;
    case 3:
    case 4: c = 0.3 * cmax; break;
    case 5: c = 0.4 * cmax; break;
    case 8: c = 0.003; break;
    default: c = cmax; break;
    }
    return f_Gerundet(4, c);
}

double f_CO2Obergrenze(int Werz, int) {
    const double cmax = CO2max(Werz);
    double c;
    switch (werz::E(Werz).Kategorie.Nr / 10) {
    case 1:
    case 2:
    case 6:
    case 7: c = 0.9 * cmax; break;
    case 3:
    case 4: c = 0.6 * cmax; break;
    case 5: c = 0.8 * cmax; break;
    case 8: c = 0.01; break;
    default: c = cmax; break;
    }
    return f_Gerundet(4, c);
}

double f_CO2Minimum(int, int) {
    return 0;
}

double f_CO2Maximum(int Werz, int) {
    return f_Gerundet(4, CO2max(Werz));
}

// Converts the CO2 bound after its rounding to 4 decimals, so the O2 and CO2 fields describe the
// same limit.
double f_O2ZuCO2Untergrenze(int Werz, int Stufe) {
    return f_O2AusCO2(werz::E(Werz).Brennstoff.Nr, f_CO2Untergrenze(Werz, Stufe));
}
double f_O2ZuCO2Obergrenze(int Werz, int Stufe) {
    return f_O2AusCO2(werz::E(Werz).Brennstoff.Nr, f_CO2Obergrenze(Werz, Stufe));
}
double f_O2ZuCO2Maximum(int Werz, int Stufe) {
    return f_O2AusCO2(werz::E(Werz).Brennstoff.Nr, f_CO2Maximum(Werz, Stufe));
}
double f_O2ZuCO2Minimum(int Werz, int Stufe) {
    return f_O2AusCO2(werz::E(Werz).Brennstoff.Nr, f_CO2Minimum(Werz, Stufe));
}

// The first matching case wins, so category 100 and the fireplace are settled before any product
// is looked at. A fireplace takes half its default flow: 0.06944 kg/s gives 0.03472. Without a
// product the flow follows from 3 kW at 80 % of the maximum CO2.
double f_MassenstromUntergrenze(int Werz, int Stufe) {
    const TWerzE& w = werz::E(Werz);
    double m;
    if (w.Kategorie.Nr == 100)
        m = 0;
    else if (f_IstOffenerKamin(Werz))
        m = 0.5 * f_OffenerKaminMassenstrom(Werz);
    else if (!f_WerzProduktGewaehlt(Werz))
        // The lower output limit stands for the heat input.
        m = f_AbgasMassenstrom(w.Kategorie.Nr, w.Brennstoff.Nr, f_WerzQNUntergrenze(Werz, Stufe), 0.8 * CO2max(Werz));
    else if (KleinsteStufeAbgefragt(Werz, Stufe))
        m = werz::H(Werz).mW[1].Wert;
    else
        m = 0.3 * werz::H(Werz).mW[2].Wert;
    return f_Gerundet(5, m);
}

// Order matters: a generator whose output is not shown gets 100 kg/s before stage or product
// count, and stage 1 is bound by the flow entered for stage 2 before the catalogue is asked. The
// last case is therefore reached only for the other stage, with 30 or 10000 kW as heat input.
double f_MassenstromObergrenze(int Werz, int Stufe) {
    const TWerzE& w = werz::E(Werz);
    double m;
    if (w.Kategorie.Nr == 100)
        m = f_MassenstromMaximum(Werz, Stufe);
    else if (f_IstOffenerKamin(Werz))
        m = 2 * f_OffenerKaminMassenstrom(Werz);
    else if (!f_WerzQNAnzeigen(Werz))
        m = 100;
    else if (Stufe == 1)
        m = w.mW[2].Wert;
    else if (f_WerzProduktGewaehlt(Werz))
        m = werz::H(Werz).mW[2].Wert;
    else
        m = f_AbgasMassenstrom(w.Kategorie.Nr, w.Brennstoff.Nr, f_WerzQNObergrenze(Werz, Stufe), 0.8 * CO2max(Werz));
    return f_Gerundet(5, m);
}

double f_MassenstromMinimum(int, int) {
    return 0;
}

double f_MassenstromMaximum(int, int) {
    return 500000;
}

double f_VolumenstromUntergrenze(int Werz, int Stufe) {
    return Volumenstrom(Werz, Stufe, f_MassenstromUntergrenze(Werz, Stufe));
}
double f_VolumenstromObergrenze(int Werz, int Stufe) {
    return Volumenstrom(Werz, Stufe, f_MassenstromObergrenze(Werz, Stufe));
}
double f_VolumenstromMinimum(int Werz, int Stufe) {
    return Volumenstrom(Werz, Stufe, f_MassenstromMinimum(Werz, Stufe));
}
// The mass limit is constant, but its conversion takes the fuel and the stage's CO2 and humidity,
// so this bound can move as those are edited.
double f_VolumenstromMaximum(int Werz, int Stufe) {
    return Volumenstrom(Werz, Stufe, f_MassenstromMaximum(Werz, Stufe));
}

// In °C the lower bounds run from 0 for group 10 and 30 for groups 6 and 7 up to 160 for group 5.
double f_TemperaturUntergrenze(int Werz, int) {
    switch (werz::E(Werz).Kategorie.Nr / 10) {
    case 1:
    case 2: return 353;
    case 3:
    case 4: return 333;
    case 5: return 433;
    case 6:
    case 7: return 303;
    case 8: return 313;
    case 10: return 273;
    default: return 353;
    }
}

// Together with the lower bound this gives 160 to 350 °C for group 5 and 30 to 100 °C for groups 6
// and 7. A group not listed gets 80 to 400 °C.
double f_TemperaturObergrenze(int Werz, int) {
    switch (werz::E(Werz).Kategorie.Nr / 10) {
    case 1:
    case 2: return 573;
    case 3:
    case 4: return 473;
    case 5: return 623;
    case 6:
    case 7:
    case 8: return 373;
    case 10: return 473;
    default: return 673;
    }
}

double f_TemperaturMinimum(int, int) {
    return 0;
}
double f_TemperaturMaximum(int, int) {
    return 10000;
}

double f_DruckUntergrenze(int, int) {
    return 0;
}
double f_DruckObergrenze(int Werz, int) {
    // Motors need the wider range because their default fan pressure of 1050 Pa already lies above
    // 1000.
    return f_WerzIstMotor(Werz, 'E') ? 2000 : 1000;
}
double f_DruckMinimum(int, int) {
    return 0;
}
double f_DruckMaximum(int, int) {
    return 10000;
}

double f_GrenzeUnten02(int, int) {
    return 0.2;
}
double f_GrenzeOben1(int, int) {
    return 1;
}

// Opening forms 6 and 7 tie the height limit to the opening width: 0.8 m gives 0.4 m for form 6
// and 0.2 m for form 7. Other forms use the fixed 0.2 m whatever the width.
double f_OKOeffnungGrenze(int Werz, int) {
    const TWerzE& w = werz::E(Werz);
    const double breite = f_QuerschnittHilfsmass(w.OKSeiten.Nr, w.OKBoForm.Nr, w.OKBoA.Wert, w.OKBoB.Wert);
    switch (w.OKOeForm.Nr) {
    case 6: return breite / 2;
    case 7: return breite / 4;
    default: return 0.2;
    }
}

double f_GrenzeOben1B(int, int) {
    return 1;
}

// The flue outlet and the air connection have separate pairs of bounds with equal numbers, so one
// can be changed without moving the other.
double f_GrenzeNull5(int, int) {
    return 0;
}
double f_GrenzeTausend1(int, int) {
    return 1000;
}
double f_GrenzeNull6(int, int) {
    return 0;
}
double f_GrenzeTausend2(int, int) {
    return 1000;
}

} // namespace ofenix
