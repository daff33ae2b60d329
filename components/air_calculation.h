// The combustion-air calculation of an installation room and the automatic layout of its
// openings, run on their own actions outside the flue-gas calculation.
#pragma once

namespace ofenix {

void P_LvbBerechnen(int n);
void P_LvbBezugsWerzSetzen(int n);
void P_LvbGruppenBemerkung(int n); // remark 91000 for every group of several rooms
void P_LvbOeffnungenAuslegen(int n);

} // namespace ofenix
