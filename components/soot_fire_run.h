// The transient soot-fire calculation: the wall cut into slices, the steady state before
// the fire and the explicit time stepping through it. Results 1 passed, -1 not passed,
// 0 not calculated.
#pragma once

#include "components/soot_fire_inputs.h"

#include <span>
#include <vector>

namespace ofenix {

// Nr 1 with the user's parameters, 3 under standard conditions.
int f_RussbrandStart(int Nr);
// Cuts the Anzahl input layers into nodes of at most DMax (m); the node table grows as
// the wall needs.
void P_RubSchichtenTeilen(std::span<const TRubLayer> Schichten, int Anzahl, double DMax,
                          std::vector<TRubLayer>& Knoten, int& n);
void P_RubGeometrie(std::span<TRubLayer> Knoten, int n, double D);
void P_RubAnfangszustand(std::span<TRubLayer> Knoten, int n, double TInnen, double TAussen);
double f_RubGastemperatur(double t);                                                  // K at t s
int f_RubBerechnung(std::span<TRubLayer> Knoten, int n, double tStart, double tEnde); // min

} // namespace ofenix
