// Standard values of the surroundings: flow safety coefficient, outside and zone
// temperatures by ambient case, secondary-air values. Fields with the automatic bit are
// filled; temperatures stored in K.
#pragma once

namespace ofenix {

double f_StroemungsSicherheitStandard();
// Sets the state words of the standard fields (automatic, or automatic and fixed).
void P_UmgebungsTempSperren();
// Temperatures in °C; each is stored (+273) only into a field marked automatic.
void P_UmgebungsTempSetzen(double TuD, double Tuo, double TuFKW1, double TuFKW2, double TuFKW3);
// Fall: the ambient case of `f_UmgebungsTempFall`.
void P_StandardUmgebungsTempSetzen(int Fall);
void P_UmgebungswerteSetzen(int Fall);
// The secondary air of the calculation data, at the start of a calculation.
void P_LuftwerteInitialisieren();

} // namespace ofenix
