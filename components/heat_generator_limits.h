// Usual and absolute input limits of the heat-generator values, read by the number fields
// of the heat-generator pages. Every limit takes the heat generator's data record and the
// load stage of the field, also where it ignores them, so the pages can pass any of them
// alike.
#pragma once

namespace ofenix {

// Output QN (kW).
double f_WerzQNUntergrenze(int Werz, int Stufe);
double f_WerzQNObergrenze(int Werz, int Stufe);
double f_WerzQNKatalog(int Werz, int Stufe);
double f_WerzQNObergrenzeEingabe(int Werz, int Stufe);
// Heat input QF (kW).
double f_GrenzeNull1(int Werz, int Stufe);        // 0
double f_GrenzeZehntausend1(int Werz, int Stufe); // 10000
double f_GrenzeNull2(int Werz, int Stufe);        // 0
double f_GrenzeFest1(int Werz, int Stufe);        // 5000000
// Efficiency.
double f_GrenzeNull3(int Werz, int Stufe);     // 0
double f_GrenzeEins(int Werz, int Stufe);      // 1
double f_GrenzeNull4(int Werz, int Stufe);     // 0
double f_BrennwertFaktor(int Werz, int Stufe); // 1.12 for a condensing preselection
// CO2 and the O2 of each CO2 limit (O2 falls as CO2 rises, so the bounds swap).
double f_CO2Untergrenze(int Werz, int Stufe);
double f_CO2Obergrenze(int Werz, int Stufe);
double f_CO2Minimum(int Werz, int Stufe); // 0
double f_CO2Maximum(int Werz, int Stufe);
double f_O2ZuCO2Untergrenze(int Werz, int Stufe);
double f_O2ZuCO2Obergrenze(int Werz, int Stufe);
double f_O2ZuCO2Maximum(int Werz, int Stufe);
double f_O2ZuCO2Minimum(int Werz, int Stufe);
// Mass flow mW (kg/s).
double f_MassenstromUntergrenze(int Werz, int Stufe);
double f_MassenstromObergrenze(int Werz, int Stufe);
double f_MassenstromMinimum(int Werz, int Stufe); // 0
double f_MassenstromMaximum(int Werz, int Stufe); // 500000
// Volume flow VW (m³/h), from the mass-flow limits.
double f_VolumenstromUntergrenze(int Werz, int Stufe);
double f_VolumenstromObergrenze(int Werz, int Stufe);
double f_VolumenstromMinimum(int Werz, int Stufe);
double f_VolumenstromMaximum(int Werz, int Stufe);
// Flue-gas temperature TW (K).
double f_TemperaturUntergrenze(int Werz, int Stufe);
double f_TemperaturObergrenze(int Werz, int Stufe);
double f_TemperaturMinimum(int Werz, int Stufe); // 0
double f_TemperaturMaximum(int Werz, int Stufe); // 10000
// Pressure values (Pa).
double f_DruckUntergrenze(int Werz, int Stufe); // 0
double f_DruckObergrenze(int Werz, int Stufe);
double f_DruckMinimum(int Werz, int Stufe); // 0
double f_DruckMaximum(int Werz, int Stufe); // 10000
// Open fireplace: hearth dimensions and opening height (m).
double f_GrenzeUnten02(int Werz, int Stufe); // 0.2
double f_GrenzeOben1(int Werz, int Stufe);   // 1
double f_OKOeffnungGrenze(int Werz, int Stufe);
double f_GrenzeOben1B(int Werz, int Stufe); // 1
// Cross-sections of the flue outlet and the combustion-air connection.
double f_GrenzeNull5(int Werz, int Stufe);    // 0
double f_GrenzeTausend1(int Werz, int Stufe); // 1000
double f_GrenzeNull6(int Werz, int Stufe);    // 0
double f_GrenzeTausend2(int Werz, int Stufe); // 1000

} // namespace ofenix
