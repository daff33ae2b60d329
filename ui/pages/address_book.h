// The address book: addresses kept for reuse across projects in "User_ADR.csv" of the
// common user folder. Page 28 stores the address of the current slot into the book, page 27
// shows the book sorted by one of three columns and takes a chosen entry over into the
// address.
//
// One address a line (CR LF), 31 ";"-separated fields, the texts masked (";" as "[SEMI]", a
// line break as "[CRLF]", an empty text as one blank):
//   "1;;00;;;;" name ";" town ";" phone ";;" line 1 ";" ... ";" line 20 ";" note
// with the name under which it is stored (the address's `Id` text), town and phone lines 5
// and 11 trimmed. The older escapes "/SEMIKOLON/" and "/CRLF/" are read as well.
#pragma once

#include "model/value_records.h"
#include "platform/rtl/stringlist.h"

#include <string>

namespace ofenix {

class TzqForm;

// The value of the book's list field; page 31's favourites list shares it.
extern TAuswahl BenutzerListenAuswahl;

// The book's line of address n.
std::string f_AdressbuchZeile(int n);
// Stores the address of the current slot: a name of 2 characters or fewer is refused
// (message 21030); an entry of the same name and town (letter case ignored, the stored town
// may go on) is replaced at the end after asking (question 10060); a book that cannot be
// written is reported (message 20050), else the storing is confirmed (message 20035) and
// the page's window closes.
void P_AdresseSpeichern();
// The button of page 28: action 52 of the shell, which stores when the slot is valid.
void P_AdresseSpeichernAktion();
// The book into the current selection list, sorted, as display lines: running number,
// name, town and phone trimmed and cut to 40 characters and "...", then lines and note.
void P_AdressbuchLaden();
// Order of two book lines: name, town and phone as stored, joined in the order of the sort
// column, compared as the user's locale orders texts, letter case ignored.
int f_AdressVergleich(rtl::TStringList& liste, int a, int b);
// The sort column steps on (1, 2, 3, 1 ...) and the page is built again.
void P_AdressbuchSortierungWechseln();
// "sorted by ..." for the sort column; empty for a column outside 1..3.
std::string f_AdressSortierText(int spalte);
// Change reaction of the book's list: the chosen entry becomes the current address (lines
// and note that the entry leaves empty stay), and the address page shown is built again, or
// page 22.
void P_AdresseUebernehmen();
// Name variants of the current address for page 28's name field.
void P_AdressNamenListe();

void P_AdresslisteSeite(TzqForm* form);
void P_AdresseSpeichernSeite(TzqForm* form);

// Registers the builders of pages 27 and 28.
void P_AdressbuchSeitenRegistrieren();

} // namespace ofenix
