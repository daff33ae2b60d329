// Geometry of flue cross-sections of every shape: area, perimeter, hydraulic diameter, and
// the conversion of a cross-section record between its dimensions and its area.
//
// Shape kinds: 1 and 9 round, 2 slot, 3 square, 4 rectangle, 5 ellipse, 6 rectangle with one
// semicircular end, 7 rounded shape 7, 111 annulus, 113 square with a round opening, 133
// square with a square opening. a is the smaller, b the larger dimension (kinds 6 and 7 take
// them in the given order).
#pragma once

#include "model/cross_section_records.h"

#include <cstdint>

namespace ofenix {

double f_QuerschnittsFlaeche(std::int32_t form, double a, double b, double r, double faktor);
double f_QuerschnittsUmfang(std::int32_t form, double a, double b, double r);
// One dimension (seite 1 the smaller, 2 the larger) from area and side ratio.
double f_SeiteAusFlaeche(std::int32_t form, int seite, double flaeche, double verhaeltnis, double anzahl);
// The side ratio, at least 1; 1 when a side is undefined or 0.
double f_SeitenVerhaeltnis(double a, double b);
double f_HydraulischerDurchmesser(double flaeche, double umfang);
double f_FormBeiwert(std::int32_t form);
int f_AnzahlMasse(std::int32_t form);

// Cross-section records: `AlterXY.Nr` 1 takes the dimensions, 2 area and side ratio.
double f_ErsteSeite(const TQuerschnittE& q);
double f_ZweiteSeite(const TQuerschnittE& q);
// Both normalise the corner radius of the record first; mitAnzahl multiplies by `QZ`.
double f_QuerschnittFlaeche(TQuerschnittE& q, bool mitAnzahl);
double f_QuerschnittUmfang(TQuerschnittE& q, bool mitAnzahl);
// Of one flue, on a copy: the caller's record is not changed.
double f_QuerschnittDh(TQuerschnittE q);

// These set only the numbers (`Wert`) of the record's values.
void P_QuerschnittNormieren(TQuerschnittE& q);
void P_QuerschnittAusMassen(TQuerschnittE& q);
void P_QuerschnittAusFlaeche(TQuerschnittE& q);
void P_QuerschnittAbgleichen(TQuerschnittE& q);

} // namespace ofenix
