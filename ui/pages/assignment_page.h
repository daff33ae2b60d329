// The element assignment page (158) beside an element list: check boxes decide which
// elements use the data record of the list's focused element field. The next build after a
// change writes the ticked elements into that record, lets the list tidy its records and
// rebuilds the list.
#pragma once

#include "model/value_records.h"
#include "platform/rtl/array.h"

#include <string>

namespace ofenix {

class TzqForm;

// Check k: element k of the list uses the focused record (2) or not (1).
extern rtl::Array<TCheckWert, 1, 66> E2BHaken;
// Set by a check box; the next build of the page writes the checks back.
extern bool E2BZuordnungGeaendert;

// The hint texts of a list page (n 0: several elements, 1: one element, 2: the text of the
// assign button) and the text of record Nr as the list shows it; empty for other pages.
std::string f_E2BHinweisText(int Seite, int n);
std::string f_E2BElementText(int Seite, int Nr);

// A number typed into a record field of list page Seite that takes every element of other
// records would drop those records with their data: asked first. On no the field's record
// gets back what it held and false is returned; the caller then leaves the list alone.
bool f_E2BZuordnungBestaetigt(int Seite);

void P_E2BHakenGeaendert();
void P_E2BAlleZuordnen();
void P_E2BAlleAusserLetztemZuordnen();
void P_E2BHilfeZeigen();
void P_SeiteE2BZuordnung(TzqForm* form);

// Back to the state at program start.
void P_E2BHakenZuruecksetzen();
void P_ZuordnungsSeiteRegistrieren(); // 158

} // namespace ofenix
