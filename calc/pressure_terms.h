// Pressure terms of the network: buoyancy, friction, node and outlet losses, nozzle, fan,
// flue-count changes and velocity terms per segment, summed along the chains into the
// available and the required draught, and the air-supply pressure per heat generator.
#pragma once

namespace ofenix {

void P_AbgasDruckTerme(int V);
void P_LuftDruckTerme(int V);
void P_ZuluftDruckSetzen(int V, int n);
// 1 for a gain (P below -1e-9), else the safety coefficient S.
double f_SicherheitFuerVerlust(double P, double S);

} // namespace ofenix
