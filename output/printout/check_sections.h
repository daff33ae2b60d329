// The further proofs of the calculation printout: the pressure conditions at the
// connections of the heat generators, the soot-fire check of a steel chimney and the
// temperature at combustible building parts beside the outlet above the roof.
#pragma once

namespace ofenix {

// art: true the pressures at the junctions of the flue system, false those at the
// connections of the heat generators.
void P_DruckDruckbedingungen(int& y, bool art, bool ohneWirkung = false);

void P_DruckRubTitel(int& y, bool mitLeerzeilen);
void P_DruckRubErgebnis(int& y);
void P_DruckRubDiagramm(int& y);
void P_DruckRubKennwerte(int& y);

void P_DruckObtTitel(int& y, bool mitLeerzeilen);
void P_DruckObtSkizzeBlock(int& y);
void P_DruckObtAufbau(int& y);
void P_DruckObtKennwerte(int& y);
void P_DruckObtBemerkungen(int& y);

// Puts these writers into their slots of the printout's writer registration.
void P_NachweisSchreiberInstallieren();

} // namespace ofenix
