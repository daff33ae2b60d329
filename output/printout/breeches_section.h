// The breeches-piece section of the calculation printout: when the flue gas of a single
// heat generator is divided into two parallel flues, an explanatory text and two tables, the
// appliance's values with the temperature and the draught at the breeches piece, and one of
// the flues treated as the flue of an appliance of its own.
#pragma once

namespace ofenix {

// The largest number of parallel flues on the flow paths of all appliances; -1 for none.
int f_MaxParalleleZuege();
// The first position from 2 on the first appliance's path whose section has more than one
// flue; -1 for none.
int f_HosenstueckPosition();
// One-appliance method, a breeches piece behind the first position, at most two flues.
bool f_HosenstueckVorhanden();

void P_DruckHosenstueck(int& y);
void P_DruckHosenstueckText(int& y);
// art 1: the appliance's values and the values at the breeches piece; 2: one flue.
void P_DruckHosenstueckWerte(int& y, int V, int b, int art);

// Puts the section into its slot of the printout's writer registration.
void P_HosenstueckSchreiberInstallieren();

} // namespace ofenix
