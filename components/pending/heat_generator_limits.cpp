// Placeholders until the module is written (see components/pending/pending.h).
#include "components/heat_generator_limits.h"

#include "components/pending/pending.h"

namespace ofenix {

// f_WerzQNUntergrenze(2, 1) prints "not built yet: f_WerzQNUntergrenze" and aborts. The message
// leaves out the two arguments, so which indices were asked for has to be read from a debugger or
// core dump.
double f_WerzQNUntergrenze(int, int) {
    P_NochNichtGebaut("f_WerzQNUntergrenze");
}

double f_WerzQNObergrenze(int, int) {
    P_NochNichtGebaut("f_WerzQNObergrenze");
}

double f_WerzQNKatalog(int, int) {
    P_NochNichtGebaut("f_WerzQNKatalog");
}

// f_WerzQNObergrenze is a prefix of this name, so a plain text search of a log for the shorter one
// also matches this one. Compare the whole line.
double f_WerzQNObergrenzeEingabe(int, int) {
    P_NochNichtGebaut("f_WerzQNObergrenzeEingabe");
}

// The digit at the end only keeps the names apart. Neither here nor in the other f_Grenze
// functions does a number in the name turn into a returned value.
double f_GrenzeNull1(int, int) {
    P_NochNichtGebaut("f_GrenzeNull1");
}

double f_GrenzeZehntausend1(int, int) {
    P_NochNichtGebaut("f_GrenzeZehntausend1");
}

double f_GrenzeNull2(int, int) {
    P_NochNichtGebaut("f_GrenzeNull2");
}

double f_GrenzeFest1(int, int) {
    P_NochNichtGebaut("f_GrenzeFest1");
}

double f_GrenzeNull3(int, int) {
    P_NochNichtGebaut("f_GrenzeNull3");
}

double f_GrenzeEins(int, int) {
    P_NochNichtGebaut("f_GrenzeEins");
}

double f_GrenzeNull4(int, int) {
    P_NochNichtGebaut("f_GrenzeNull4");
}

double f_BrennwertFaktor(int, int) {
    P_NochNichtGebaut("f_BrennwertFaktor");
}

// Every function in this file has the type double(int, int), so their addresses fit one pointer
// type. Changing one parameter list would stop that function fitting a table of such pointers.
// Taking an address does not run the body; only the call aborts.
double f_CO2Untergrenze(int, int) {
    P_NochNichtGebaut("f_CO2Untergrenze");
}

double f_CO2Obergrenze(int, int) {
    P_NochNichtGebaut("f_CO2Obergrenze");
}

double f_CO2Minimum(int, int) {
    P_NochNichtGebaut("f_CO2Minimum");
}

double f_CO2Maximum(int, int) {
    P_NochNichtGebaut("f_CO2Maximum");
}

double f_O2ZuCO2Untergrenze(int, int) {
    P_NochNichtGebaut("f_O2ZuCO2Untergrenze");
}

double f_O2ZuCO2Obergrenze(int, int) {
    P_NochNichtGebaut("f_O2ZuCO2Obergrenze");
}

// Maximum stands before Minimum here, while the CO2, Massenstrom, Volumenstrom, Temperatur and
// Druck groups have Minimum first. Order has no effect on linking, but go by name and not by
// position when replacing bodies.
double f_O2ZuCO2Maximum(int, int) {
    P_NochNichtGebaut("f_O2ZuCO2Maximum");
}

double f_O2ZuCO2Minimum(int, int) {
    P_NochNichtGebaut("f_O2ZuCO2Minimum");
}

double f_MassenstromUntergrenze(int, int) {
    P_NochNichtGebaut("f_MassenstromUntergrenze");
}

double f_MassenstromObergrenze(int, int) {
    P_NochNichtGebaut("f_MassenstromObergrenze");
}

double f_MassenstromMinimum(int, int) {
    P_NochNichtGebaut("f_MassenstromMinimum");
}

double f_MassenstromMaximum(int, int) {
    P_NochNichtGebaut("f_MassenstromMaximum");
}

double f_VolumenstromUntergrenze(int, int) {
    P_NochNichtGebaut("f_VolumenstromUntergrenze");
}

double f_VolumenstromObergrenze(int, int) {
    P_NochNichtGebaut("f_VolumenstromObergrenze");
}

double f_VolumenstromMinimum(int, int) {
    P_NochNichtGebaut("f_VolumenstromMinimum");
}

double f_VolumenstromMaximum(int, int) {
    P_NochNichtGebaut("f_VolumenstromMaximum");
}

// A test such as x >= f_TemperaturUntergrenze(1, 1) && x <= f_TemperaturObergrenze(1, 1) stops at
// its left side, so stderr names only the lower bound. If both are arguments of one call, C++ does
// not fix which is evaluated first, and either name may appear.
double f_TemperaturUntergrenze(int, int) {
    P_NochNichtGebaut("f_TemperaturUntergrenze");
}

double f_TemperaturObergrenze(int, int) {
    P_NochNichtGebaut("f_TemperaturObergrenze");
}

double f_TemperaturMinimum(int, int) {
    P_NochNichtGebaut("f_TemperaturMinimum");
}

double f_TemperaturMaximum(int, int) {
    P_NochNichtGebaut("f_TemperaturMaximum");
}

double f_DruckUntergrenze(int, int) {
    P_NochNichtGebaut("f_DruckUntergrenze");
}

double f_DruckObergrenze(int, int) {
    P_NochNichtGebaut("f_DruckObergrenze");
}

double f_DruckMinimum(int, int) {
    P_NochNichtGebaut("f_DruckMinimum");
}

double f_DruckMaximum(int, int) {
    P_NochNichtGebaut("f_DruckMaximum");
}

// Both parameters are int, so the compiler accepts them in either order. The order is fixed by the
// header's declaration alone.
double f_GrenzeUnten02(int, int) {
    P_NochNichtGebaut("f_GrenzeUnten02");
}

double f_GrenzeOben1(int, int) {
    P_NochNichtGebaut("f_GrenzeOben1");
}

double f_OKOeffnungGrenze(int, int) {
    P_NochNichtGebaut("f_OKOeffnungGrenze");
}

double f_GrenzeOben1B(int, int) {
    P_NochNichtGebaut("f_GrenzeOben1B");
}

double f_GrenzeNull5(int, int) {
    P_NochNichtGebaut("f_GrenzeNull5");
}

double f_GrenzeTausend1(int, int) {
    P_NochNichtGebaut("f_GrenzeTausend1");
}

double f_GrenzeNull6(int, int) {
    P_NochNichtGebaut("f_GrenzeNull6");
}

double f_GrenzeTausend2(int, int) {
    P_NochNichtGebaut("f_GrenzeTausend2");
}

} // namespace ofenix
