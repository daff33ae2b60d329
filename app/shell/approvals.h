// Page 162, the search of the building-authority approvals of flue products by manufacturer
// and search terms over the approvals list, with the approval documents of a configured
// PDF folder.
#pragma once

#include "model/value_records.h"

#include <string>

namespace ofenix {

class TzqForm;

// The search state: the manufacturer chosen and the search text typed.
extern TAuswahl ZulassungHersteller;
extern TString ZulassungSuchText;
// The search state and the result list's selection back to those of a fresh start.
void P_ZulassungenZuruecksetzen();

bool f_ZulassungsPdfsVorhanden();
// Expand the abbreviation keys ("^AL^", lists written "^AL,DI^") of the two tables.
void f_ZulassungKuerzelText1(const std::string& text, std::string& ergebnis);
void f_ZulassungKuerzelText2(const std::string& text, std::string& ergebnis);
// Loads the approvals list "ofe_ZUL.TX$" of the program folder; false when it is missing.
bool f_ZulassungsListeLaden();
// Fills `AuswahlListe` with the matching approvals; the clear entry when nothing matched
// but a manufacturer or a search text was given. Returns the number of approvals listed.
int P_ZulassungsListeFuellen();
void P_ZulassungSeiteAufbauen(TzqForm* form);
void P_ZulassungsPdfOeffnen();
// The approval documents of the current section: page 162 searches all makers for the
// section's approval text, its result list focused on the first document.
void P_ZulassungenZeigen();
void P_ZulassungSeiteRegistrieren();

} // namespace ofenix
