// The selection lists of the input fields: the current selection list turned into a field's
// entries (range, "#" filter, fixed entries, separators), the list built and opened, the
// shown text of a selection value refreshed, the list's columns laid out, and a chosen
// line's catalogue columns distributed into the field's linked records.
#pragma once

#include "model/value_records.h"
#include "ui/data/selection_lists.h"

#include <cstdint>
#include <string>

namespace ofenix {

class TMV;
class TzqMultiEditItem;
class TzqMultiEditItemList;

// A link slot holding this record's address makes the next slot receive the chosen line's
// text 1 instead of a catalogue column. Never written.
extern TString TextMarke;
// One-shot requests of a page before a list build or a refresh: sort the entries by text
// column (request - 1) for 1 to 4, and append a text to the looked-up shown text. Both are
// cleared after use.
extern std::int32_t ListenSortierWunsch;
extern std::string TextZusatz;

// For selection and number fields: the number lies in the recommended range (exactly);
// true for every other kind.
bool f_WertImBereich(const TMV& feld, double x);
// Removes separator and mark entries from the end.
void P_SonderEintraegeEntfernen(char art, TzqMultiEditItemList& eintraege);
// The entry as the line last highlighted.
void P_EintragInAuswRec(const TzqMultiEditItem& eintrag, TAuswRec& rec);

// Turns `AuswahlListe` into the field's entries (emptied before).
void P_AuswahlListeFuellen(TMV& feld);
// Fills `AuswahlListe` from the field's own list callback or its list numbers, then its
// entries.
void P_AuswahlListeAufbauen(TMV& feld);
// oeffnen: builds the field's list and lays out its columns. Otherwise, for a selection
// field without own list callback, refreshes its shown text from its lists.
void P_AuswahlAktualisieren(TMV& feld, bool oeffnen);
// Column offsets and list width from the widest texts and pictures of the entries.
void P_ListenSpaltenSetzen(TMV& feld);
// Distributes the rest columns of `AuswRec` into the field's linked records; false for a
// negative index.
bool P_AuswahlZeileSetzen(TMV& feld, int index);

// Installs the real selection lists behind the value fields' hooks.
void P_AuswahlFelderInstallieren();

} // namespace ofenix
