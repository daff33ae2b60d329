// The user's own list of chimney manufacturers, "User_SCH.csv" in the user's sub-folder (one
// selection line per entry, Windows-1252, CR LF), and page 98 that shows the catalogue above
// the user's list with the button that takes a catalogue entry over. The manufacturer field
// of a chimney section offers this list unless the user chose the catalogue.
#pragma once

#include "model/value_records.h"

namespace ofenix {

class TzqForm;

// The selection values of the two lists of page 98.
extern TAuswahl SchoHerstellerAuswahl;
extern TAuswahl SchoFavoritAuswahl;

// "User_SCH.csv" into the current selection list, with the delete and the other line as
// asked; a missing file leaves the list as it was. With `fragen`, a loaded list of three
// lines or fewer (no manufacturer of the user's) prepares message 20160.
void P_SchornsteinListeLaden(bool fragen, bool mitLoeschen, bool mitAndere);
void P_SchornsteinListeMitZeilen();
void P_SchornsteinListeOhneZeilen();
// The entries highlighted in the upper list into the user's list, once each and sorted;
// the list is saved, and a failed save is reported while the entry stays on the page.
void P_SchornsteinListeUebernehmen();
void P_SchornsteinListenSeite(TzqForm* form);

} // namespace ofenix
