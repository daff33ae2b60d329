// The junction pages: the list of junction records (page 94) and the data of one record
// (page 95) with its fitting, and for the record of junction 1 the chimney foot, the chimney
// length L0 of the extended mode and the breeches piece.
#pragma once

#include <string>

namespace ofenix {

class TzqForm;

// The junction record page 95 edits; the schematic marks its junction.
extern int AktKnotenSatzNr;

std::string f_KnotenSatzText(int n);
bool f_KnotenSatzHatKnoten1(int n);
std::string f_KnotenListeFilter();
// The picture of the L0 field by the foundation and the chimney's first section.
std::string f_SchoL0Bild();

void P_SeiteKnotenZuordnung(TzqForm* form);
void P_SeiteKnoten(TzqForm* form);
void P_KnotenSatzGeaendert();

void P_KnotenSeitenRegistrieren(); // 94, 95

} // namespace ofenix
