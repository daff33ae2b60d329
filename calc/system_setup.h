// Set-up of one system V: mode flags, per-section and per-duct geometry, coefficients and
// zones, heat-generator data and ambient values, all written into block V.
#pragma once

#include "model/calc_data.h"

namespace ofenix {

void P_SystemArtSetzen(int V);
void P_AbschnittDatenSetzen(int V);
// A run begins: the sections' construction and geometry records, the same for every system of
// a run, are taken from the project again at their first use in it.
void P_AbschnittSaetzeLaufBeginnen();
void P_WerzDatenSetzen(int V);
void P_UmgebungSetzen(int V);
void P_AbschnittGeometrieSetzen(int V, int Bauart, int Abs);  // Bauart: construction record
void P_AbschnittLaengenSetzen(int V, int Geometrie, int Abs); // Geometrie: geometry record
void P_VerbGeometrieErsetzen(int V);
void P_LuftkanalGeometrieSetzen(int V, int Index, int Raum);
void P_LuftkanalLaengenSetzen(int V, int Index, int Raum);
int f_ErsteZone(const TBGeometrie& Abschnitt); // first zone with a share, 4 when none

} // namespace ofenix
