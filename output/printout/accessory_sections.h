// Sections of the calculation printout about the draught accessories of the system (the
// secondary-air device, the flue-gas silencer, the chimney fan with its characteristic
// diagram, the nozzle at the outlet) and two blocks of further results of the calculation:
// the flow-noise values and the temperatures through the chimney wall.
#pragma once

namespace ofenix {

void P_DruckNLV(int& y);
void P_DruckASD(int& y);
void P_DruckSKV(int& y);
void P_DruckSKVDiagramm(int& y);
void P_DruckDuese(int& y);
void P_DruckStroemungsrauschen(int& y);
// Prints the wall-layer table the wall-layer proof filled last.
void P_DruckWandtemperaturen(int& y);

// Puts these writers into their slots of the printout's writer registration.
void P_ZubehoerSchreiberInstallieren();

} // namespace ofenix
