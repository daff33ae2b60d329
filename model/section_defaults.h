// Defaults of the flue-section part of a new project: the cross-section record, the standard
// chimney construction, the connecting pieces, chimney sections and extension piece with
// their geometry, and the chimney fields, junctions and breeches pieces of the project.
#pragma once

#include "model/cross_section_records.h"

#include <cstdint>

namespace ofenix {

// d is a diameter in m: both side lengths, and the area of a circle of that diameter.
void P_QuerschnittVorgaben(TQuerschnittE& q, std::int32_t alterXY, std::int32_t form, double d);

// `AKManE` [n] becomes the standard chimney construction and is copied to `AKManH` [n];
// listKind picks the list of shell materials (`f_MenueCode8510`).
void P_SchornsteinStandard(int listKind, int n);

// Connecting pieces, chimney sections, their geometry, the chimney fields of the project,
// junctions and breeches pieces of a new project, in that order.
void P_AbschnitteVorgaben();

} // namespace ofenix
