// The layout of the schematic: where every element of the flue system sits, by fixed rules
// from the counts of levels, appliances, rooms and sections. The schematic fills the layout
// state at every redraw; the element pictures read it to draw the building and the rooms.
//
// Layout values are integer pixels with the origin at the bottom left of the drawing and y
// upwards; an element is its lower left corner, width and height.
#pragma once

#include "platform/rtl/array.h"

#include <cstdint>

namespace ofenix {

// ---- layout state, rebuilt by every redraw ------------------------------------------------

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

} // namespace ofenix
