// The schematic side view of the flue system in the graphics window: the building with its
// storeys, the installation rooms, the heat generators, their connecting pieces and
// junctions, the chimney with foot, sections, head piece, extension and outlet device, and
// the air-supply ducts. Every element gets a rectangle from the layout (schematic_layout.h),
// so any project gives a readable picture. The drawing reads the input data only.
#pragma once

#include "output/graphic/schematic_layout.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ofenix {

class TGrafImage;

// ---- state of the drawing ----------------------------------------------------------------

// Redraws do nothing while the exchange import fills the project.
extern bool ZeichnenAngehalten;
// Set by the start-up until the first page is shown, and after the colours were set anew:
// the redraw then plants the trees again.
extern bool ProgrammStartet;
extern bool FarbschemaGeaendert;

// ---- drawing ---------------------------------------------------------------------------

// Redraws the whole picture (nothing in the automatic modes or while drawing is held);
// with the tree option it shows the element tree instead.
void P_GrafikNeuZeichnen();
// Builds the layout and places every element.
void P_GrafikAufbauen();
// The graphics window was resized: sizes the drawing area again and scrolls to its bottom.
void P_GrafikGroesseAnpassen();
// Connects the page display and the graphics window to the schematic: every page display
// redraws it, every resize of the window sizes it again.
void P_GrafikDiensteInstallieren();
// Sizes the drawing panel, the ground strip, the background strip and the scroll bars.
void P_GrafikGroesseSetzen(bool erzwingen);
// Places, paints and labels one element; hides it when it is not to be shown or has no
// size.
void P_GrafElementPlatzieren(TGrafImage* bild, int x, int y, int breite, int hoehe, bool sichtbar,
                             const std::string& hinweis, int seite, int nummer, char buchstabe);
// Whether the element of that letter and number is the one the page on screen edits.
bool f_GrafElementMarkiert(char buchstabe, int nummer);
// The trees of the background strip, the same on every run.
void P_GrafBaeumeZeichnen();

// The items that are not empty, each after three blanks, one per line (CR LF).
std::string P_HinweisZeilen(std::initializer_list<std::string_view> zeilen);

// The class library's pseudo-random generator: seed := seed x 134775813 + 1 (mod 2^32); a
// draw below n is the upper half of seed x n.
struct TGrafZufall {
    std::uint32_t Saat = 0;
    int Ziehen(int n);
};

} // namespace ofenix
