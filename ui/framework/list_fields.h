// List values and the list fields that edit user lists: snapping a number to a field's list,
// snapping a flue section's cross-section, choosing a value in a field from code, and adding
// to, removing from and saving a list field whose entries are a user list file.
#pragma once

#include "ui/framework/value_ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

class TMV;
class TzqMultiEditItem;

// x snapped up to the nearest number of the field's lists within its recommended range; that
// line then goes into the field's linked records. x itself when no list number lies at or
// above it (nothing is distributed then).
double f_ListenWertRunden(TMV& feld, double x);
// Snaps the size of cross-section k of flue section n to the list of its field on the current
// window and writes it into the section.
void P_QuerschnittAufListeRunden(int abschnitt, int querschnitt, double groesse);
// Builds and opens the list of the current window's field bound to the record and looks for
// the entry with number x. With fokus the field becomes the page's focused field and shows the
// entry in its open list; otherwise the entry is chosen and committed as by the user. False
// without such a field or entry.
bool f_AuswahlWertSetzen(const TWertRef& daten, int seite, bool fokus, double x);

// The entry as a line of a user list file: a selection line whose texts and info are masked
// (";" as "[SEMI]", a line break as "[CRLF]", an empty text as one blank), texts 2 and 3
// with their markers "<" and ">" in front.
std::string f_EintragAlsBenutzerZeile(const TzqMultiEditItem& eintrag);
// Saves the field's entries, one line each, into the file through `AuswahlListe`; false
// without field or file name or when the file cannot be written (the old file then stays).
bool P_ListeInDateiSchreiben(TMV* feld, const std::string& datei);
// One of the field's entries is the line (ignoring letter case and how the line was masked).
bool f_ListenFeldEnthaelt(const TMV& feld, std::string_view zeile);
// Sort rank of a list field's entry: 1 for 0, 2 for a negative, 3 for a positive number.
int f_ListenNummernRang(const TzqMultiEditItem& eintrag);
// Adds the line, or without one the selected entries of the source field, to the target list
// field (at most n, n < 0: no limit; an entry the target holds is never taken from a source),
// sorts it when asked, shows the last added entry and saves the list into `Benutzerliste`.
// Returns the number added, -1 when none was or the target is missing or hidden.
int f_ListenFeldEintragen(TMV* quelle, TMV* ziel, std::string_view zeile, int hoehe, bool sortieren, int n,
                          bool doppelteErlaubt);
int f_ListenFeldEintragenEinmalig(TMV* quelle, TMV* ziel, std::string_view zeile, int hoehe, bool sortieren,
                                  int n);
int f_ListenFeldAnhaengen(TMV* quelle, TMV* ziel, std::string_view zeile, int hoehe, bool sortieren, int n);
// Removes the selected entries of a list field, selects the entry now at the first removed
// place (or the last one) and saves the list into `Benutzerliste`; false when nothing was
// selected.
bool P_ListenFeldAuswahlLoeschen(TMV* feld);

} // namespace ofenix
