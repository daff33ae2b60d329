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

bool f_ZulassungsPdfsVorhanden();
// Expand the abbreviation keys ("^AL^", lists written "^AL,DI^") of the two tables.
void f_ZulassungKuerzelText1(const std::string& text, std::string& ergebnis);
void f_ZulassungKuerzelText2(const std::string& text, std::string& ergebnis);
// Fills `AuswahlListe` with the matching approvals; the clear entry when nothing matched
// but a manufacturer or a search text was given. Returns the number of approvals listed.
int P_ZulassungsListeFuellen();
void P_ZulassungSeiteAufbauen(TzqForm* form);
void P_ZulassungsPdfOeffnen();
void P_ZulassungSeiteRegistrieren();

} // namespace ofenix
