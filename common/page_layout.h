// Layout numbers of the pages: the row height of the page grid, blocks of rows at the
// bottom of a page host form, and centring a window on the usable screen.
#pragma once

#include <cstdint>

namespace ofenix {

// Usable screen size in pixels, set by the window layer at start-up (very wide or tall
// screens count half).
extern std::int32_t BildschirmBreite;
extern std::int32_t BildschirmHoehe;

int f_ZeilenHoehe();
// nutzHoehe is the usable height of the page's host form. The top of a block of `zeilen`
// rows at the bottom of the form, never above `oben` (unless oben is negative).
int f_BlockOben(int nutzHoehe, int oben, double zeilen);
// The height left below `oben` over such a block; 10 when nothing is left.
int f_RestHoehe(int nutzHoehe, int oben, double zeilen);
// Top-left point that centres a window rectangle on the usable screen.
void P_MitteAufBildschirm(int links, int oben, int rechts, int unten, int& x, int& y);

} // namespace ofenix
