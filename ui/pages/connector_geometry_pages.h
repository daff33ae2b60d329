// The geometry pages of the connecting pieces: the list of geometry records (page 88), height,
// direction, length, fittings summary and course of one record (page 89), its fittings (page
// 90) and its course through the three ambient zones (page 93), with the rule that keeps
// height and length of a connecting piece consistent: a piece is never shorter than its
// height difference, unless the other value was set by the program.
//
// Geometry record r is flue section r + 33 (`AktAbs`), which every builder sets first from the
// element the page is opened for; every change reaction works on it and ends by withdrawing
// the flue-gas result.
#pragma once

#include <cstdint>
#include <string>

namespace ofenix {

class TzqForm;

// The geometry record of the element the page is opened for (`SeitenArg1`, else the one
// focused on the element list); `AktAbs` becomes its section index, which is returned.
int f_VGeoAbsDerSeite();

// ---- change reactions -----------------------------------------------------------------------

void P_VGeoZuordnungGeaendert();
// After the height `HX` changed: the signed height follows, a longer height lengthens the
// piece unless its length was set by the program.
void P_VerbHoeheGeaendert();
// After the length `L` changed: a shorter length lowers the height unless the height was set
// by the program.
void P_VerbstGeometrieAktualisieren();
void P_VerbRichtungUmschalten();
// After a fitting changed: the counts before and after the secondary-air device add up
// again; a marked remark of the chosen fitting is shown.
void P_VerbFormstueckGeaendert();
void P_VerbVerlaufEingabeUmschalten();

// ---- texts ----------------------------------------------------------------------------------

// Height and length with their units, one per line, then the fittings when there are any.
std::string f_VGeoZeilenText(int Abs);

// ---- pages ----------------------------------------------------------------------------------

void P_SeiteVGeoListe(TzqForm* form);
void P_SeiteVerbGeometrie(TzqForm* form);
void P_SeiteVerbFormstuecke(TzqForm* form);
void P_SeiteVerbVerlauf(TzqForm* form);

// Registers the builders of pages 88, 89, 90 and 93, and the length rule as the reaction
// the component models run after they set standard dimensions.
void P_VerbindungsGeometrieSeitenRegistrieren();

} // namespace ofenix
