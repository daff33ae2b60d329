// Heat transfer and cooling: outer heat transfer of every section, the inner heat
// transfer and cooling of a segment, and the wall temperatures at the outlets.
#pragma once

namespace ofenix {

void P_AussenWaermeAlle(int V);
// m construction record, g geometry record, b section index.
void P_AussenWaermeSetzen(int V, int m, int g, int b);
// False, and the segment stays uncomputed, when a temperature, heat capacity, density or
// area is not above 0.
bool f_InnenWaermeBerechnen(int V, int Segment);
void P_WandTemperaturen(int V);
// Section b has no ventilated gap around its flue: false only for an annular gap (air
// space kind 1) of gap kind 1 or 2.
bool f_KeinLuftspalt(int b);

} // namespace ofenix
