// Run-time flags and values the page display, the start-up and the message service keep
// and the windows, the page builders and the input fields read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

class TzqForm;
class TzqMultiEditItem;
struct TAuswahl;

// Set while the windows are created at start-up: resizing, moving and activating them
// does nothing else.
extern bool FensterAufbau;
// While set, pages are neither shown nor rebuilt, and windows ignore resizing and moving.
extern bool SeitenSperre;
// Showing a page plays its sound.
extern bool SeitenKlang;
// The page shown is the topmost of its cascade (not one of its parents).
extern bool OberstesAnzeigen;
// A page window that closes commits its field and returns to its parent page; cleared
// while the page display closes windows itself.
extern bool SchliessenMitRueckkehr;
// Set while a numbered message is on screen.
extern bool MeldungWirdAngezeigt;

// Caption the builder chose for the page being built; empty: the page table's caption.
extern std::string SeitenTitel;
// Page arguments for the builder (argument 1 usually an element number); -1 = none. Valid
// only while a page is opened.
extern std::int32_t SeitenArg1;
extern std::int32_t SeitenArg2;
extern std::int32_t SeitenArg3;
// The next page display records no history entry; it clears the flag.
extern bool OhneHistorie;
// A parent page is being built, or shown, along with its child; no keyboard focus is set
// while a parent is shown.
extern bool ElternAufbau;
extern bool ElternAnzeige;
// An element was just chosen on the element list; the list keeps the focus.
extern bool E2BFokusHalten;
// Set while the page shown is rebuilt after a change (`P_SeiteAktualisieren`); a page opened
// afresh is built without it. Builders that refresh catalogue data only when a page opens
// read it.
extern bool SeiteWirdAktualisiert;
// The builder asks that the fields it places refill their selection lists; cleared after
// every build.
extern bool ListenNeuFuellen;
// Remembered text of the list fields; cleared when a page is opened.
extern std::string ListenMerker;
// The user list file of the page shown, into which its list fields save every change; set
// by the page's builder, cleared when a page is opened.
extern std::string Benutzerliste;
// The line an entry of such a list field is saved as; a page whose list shows lines
// prepared for display sets it, so that the file keeps every entry as it was stored. Unset:
// the entry's own line. Cleared when a page is opened.
extern std::function<std::string(const TzqMultiEditItem& eintrag)> BenutzerlistenZeile;
// Committed changes mark the project as changed. Set before every build; builders of pages
// that do not edit the project (settings, searches, start and print pages) clear it. The
// project files know it as `SeiteBereit`.
extern bool SeiteBereit;
inline bool& AenderungMelden = SeiteBereit;
// Post-build check a builder may register: true for the argument 1.0 builds the page once
// more. Null before every build.
using TNachAufbauPruefung = bool (*)(double);
extern TNachAufbauPruefung NachAufbauPruefung;
// Record stepping of a page: the selection record whose number is the count of the page's
// records, and the one whose number is the current record (1-based). Null when unused;
// every page display clears `SeitenSatzAnzahl`.
extern TAuswahl* SeitenSatzAnzahl;
extern TAuswahl* SeitenSatzNr;

// The graphics window's timer opens a focused field of kind E or F by itself: set when
// such a field gets the focus, with the 100 ms ticks counted since.
extern bool AutoOeffnenBereit;
extern std::int32_t ZeitSeitFokus;

} // namespace ofenix
