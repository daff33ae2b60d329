// Run-time flags the page display, the start-up and the message service keep and the
// windows read.
#pragma once

namespace ofenix {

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

} // namespace ofenix
