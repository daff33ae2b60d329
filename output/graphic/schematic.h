// The schematic side view of the flue system in the graphics window: the building with its
// storeys, the installation rooms, the heat generators, their connecting pieces and
// junctions, the chimney with foot, sections, head piece, extension and outlet device, and
// the air-supply ducts. Every element gets a rectangle by fixed rules from the counts of
// levels, appliances, rooms and sections, so any project gives a readable picture. The
// drawing reads the input data only.
//
// Layout values are integer pixels with the origin at the bottom left of the drawing and y
// upwards; an element is its lower left corner, width and height.
#pragma once

#include "platform/rtl/array.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ofenix {

class TGrafImage;

// ---- layout state, rebuilt by every redraw -------------------------------------------

// y of entry level L (1..levels); [0] the top of the highest chimney section.
extern rtl::Array<std::int32_t, 0, 30> EbeneY;
// Bottom of the extension and of the outlet device.
extern std::int32_t KopfY;
extern std::int32_t MuendungY;
// [0] the height of the chimney foot, [j] of chimney section j.
extern rtl::Array<std::int32_t, 0, 33> AbschnittH;
// Lower and upper y of each installation-room record.
extern rtl::Array<std::int32_t, 1, 30> RaumUnten;
extern rtl::Array<std::int32_t, 1, 30> RaumOben;

// 0 the screen picture; 1 and 2 the heat-generator and the chimney side of the printout,
// which label in black and never highlight.
extern int GrafikDruckModus;
// Redraws do nothing while the exchange import fills the project.
extern bool ZeichnenAngehalten;
// Set by the start-up until the first page is shown, and after the colours were set anew:
// the redraw then plants the trees again.
extern bool ProgrammStartet;
extern bool FarbschemaGeaendert;

// ---- geometry --------------------------------------------------------------------------

int f_EbenenAbstand();
int f_ErsteEbeneY();
int f_VerbBasisX();
int f_FeuerX(int ebene, int k);
int f_FeuerRaumUnten(int ebene, int k);
int f_FeuerHoehe();
inline constexpr int f_KnotenBreite() {
    return 20;
}
inline constexpr int f_KnotenHoehe() {
    return 20;
}
inline constexpr int f_AnschlussVerbBreite() {
    return 20;
}
inline constexpr int f_SammelVerbHoehe() {
    return 20;
}
int f_KnotenX(int ebene, int k);
int f_AnschlussVerbX(int ebene, int k);
int f_KnotenY(int ebene);
int f_SammelVerbY(int ebene);
int f_AnschlussVerbY(int ebene, int k);
int f_AnschlussVerbHoehe(int ebene, int k);
int f_SammelVerbX(int ebene, int k);
int f_SammelVerbBreite(int ebene, int k);
int f_RaumRechtsX();
int f_DachZugabe();
inline constexpr int f_GebaeudeMindestHoehe() {
    return 110;
}
int f_GebaeudeWandHoehe();
int f_GiebelHoehe();
int f_ObersterRaum();
int f_GebaeudeLinks();
int f_GebaeudeRechts();
int f_RaumInnenHoehe(int r);
int f_GrafikHoehe();
int f_GrafikBreite();

// Schematic x and y to the drawing panel's window coordinates (mirroring included).
int f_PlatzX(int x);
int f_PlatzY(int y);

// ---- drawing ---------------------------------------------------------------------------

// Redraws the whole picture (nothing in the automatic modes or while drawing is held);
// with the tree option it shows the element tree instead.
void P_GrafikNeuZeichnen();
// Builds the layout and places every element.
void P_GrafikAufbauen();
// The graphics window was resized: sizes the drawing area again and scrolls to its bottom.
void P_GrafikGroesseAnpassen();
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
