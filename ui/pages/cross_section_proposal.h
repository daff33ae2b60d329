// The flue cross-section of a section proposed from the appliances it serves, the completion
// of missing dimensions after a section page or a section list was built, the questions that
// decide which details a cross-section shows, and the two detail pages of a cross-section
// (corner radius with the derived area, perimeter and hydraulic diameter, nominal width and
// order number).
#pragma once

#include <cstdint>
#include <string>

namespace ofenix {

class TzqForm;

// Set when a product was chosen for a section; the next completion check of any section
// snaps the chosen size to the product's list and clears it.
extern bool AbsProduktGewechselt;

// The index is a connecting piece or a chimney section.
bool f_IstAbschnittsIndex(int Abs);
// Cross-section Nr is square or rectangular, so it has a corner radius (normalised then).
bool f_EckradiusMoeglich(int Abs, int Nr);

// Sizes the flue-gas cross-section, and cross-section 2, from the design area; snapped to
// the section's size list on the current page. Nothing without a design area.
void P_AbgasQuerschnittVorschlagen(int Abs, bool MitMeldung);
void P_AussenQuerschnittVorschlagen(int Abs, bool MitMeldung);
// F5 of a dimension field: the proposal for the current section, then the page again.
void P_F5DurchmesserAbgas();
void P_F5DurchmesserAussen();

// Completes missing dimensions of the section; true when it proposed or snapped anything.
bool f_QuerschnittNachpruefen(int Abs);
// Post-build checks: of an element-list page (every record without a flue dimension is
// opened and completed) or of a section page (its section).
bool f_QuerschnitteVervollstaendigen(double);
bool f_SeiteQuerschnittNachpruefen(double);

// Detail page of cross-section Nr of the current section.
void P_QuerschnittDetailSeite(TzqForm* form, int Nr);
// The row of a cross-section group that leads to its detail page; empty ("+++") parts left
// out, a part that would make the text 35 characters or longer skipped.
std::string f_QuerschnittDetailText(int Abs, int Nr);

// Registers pages 160 and 161 and the completion as the models' and the check's service.
void P_QuerschnittSeitenRegistrieren();

} // namespace ofenix
