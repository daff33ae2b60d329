// Heat transfer and cooling: outer heat transfer of every section, the inner heat
// transfer and cooling of a segment, and the wall temperatures at the outlets.
#pragma once

namespace ofenix {

// Inner heat-transfer computations of segments made (not taken from the values kept), counted
// for the bench.
extern long InnenWaermeRechnungen;

void P_AussenWaermeAlle(int V);
// A run begins: the wall data of the sections, the same for every system of a run, are
// taken from the project again at their first use in it.
void P_AussenWaermeLaufBeginnen();
// m construction record, g geometry record, b section index.
void P_AussenWaermeSetzen(int V, int m, int g, int b);
// False, and the segment stays uncomputed, when a temperature, heat capacity, density or
// area is not above 0.
bool f_InnenWaermeBerechnen(int V, int Segment);
// True only where f_InnenWaermeBerechnen cannot fail nor set the error flag at the segment's
// present flow state, and computes finite values: a caller may then put the computation off.
bool f_InnenWaermeGelingtSicher(int V, int Segment);
// While system V is solved its geometry, surroundings and outer resistances stay as set up,
// so a segment whose flow state comes back unchanged (the further walks of the step control,
// an appliance whose flow did not move) takes the values it had for it instead of computing
// them again. Begin after the set-up of V, end before anything else changes it.
void P_InnenWaermeMerkenBeginnen(int V);
void P_InnenWaermeMerkenBeenden();
void P_WandTemperaturen(int V);
// Section b has no ventilated gap around its flue: false only for an annular gap (air
// space kind 1) of gap kind 1 or 2.
bool f_KeinLuftspalt(int b);

} // namespace ofenix
