// Sections of the calculation printout about the flue system part by part: construction and
// geometry of every connecting piece and chimney section (by section index: chimney sections
// from 1, the extension 33, connecting pieces from 34), the course of the chimney and of its
// extension, and the junctions. The construction and junction sections also serve the
// context menu of the schematic drawing.
#pragma once

#include "model/cross_section_records.h"
#include "platform/rtl/array.h"

namespace ofenix {

void P_DruckAbschnitt(int a, int& y, bool mitTitel);
// The wall lines of cross-section g (1, 2) of section a, inside a section's pass.
void P_DruckSchichten(int& y, int a, int g);
void P_DruckAbschnittGeometrie(int a, int& y, bool mitTitel);
// The fitting lines of slots 1 to hoch + 1; slot 9 counts as regular only with `neunter`,
// else only for a catalogue product.
void P_DruckFormstuecke(int& y, const rtl::Array<TWidE, 1, 9>& liste, int hoch, bool neunter);
// teil 1 the chimney, 2 its extension.
void P_DruckSchornsteinVerlauf(int teil, int& y);
// n: junction record 1..60.
void P_DruckKnoten(int n, int& y);

// The chimney has one entry level and junction record n holds junction 1.
bool f_KnotenSatzHatKnoten1(int n);

// Puts these writers into their slots of the printout's writer registration.
void P_StrangSchreiberInstallieren();

} // namespace ofenix
