// Window placement on the page grid of 12 x 18 pixels, relative to the main window: the
// rectangle a page builder asks for (`P_SeitenRahmen`) and the final placement of a window
// (`TzqForm::Ausrichten`).
#pragma once

#include "common/page_layout.h" // BildschirmBreite, BildschirmHoehe

#include <cstdint>

namespace ofenix {

class TzqForm;

// What a page window's frame adds to its client area, measured at start-up on the data
// window.
extern std::int32_t RahmenDx;
extern std::int32_t RahmenDy;

// The usable screen: a very wide screen (two monitors side by side) counts half its width,
// at least 800; a very tall one half its height, at least 600.
void P_BildschirmGroesse();
void P_BildschirmGroesseSetzen(int breite, int hoehe);

// A column of the page grid in pixels; a column above 1,000,000 is the pixel position
// column - 1,000,000.
int f_SpaltenPixel(std::int32_t spalte);

// The rectangle page p of `form` asks for. X, Y and breite in columns, hoehe in rows
// (pixels on the simultaneous-display window); a negative value asks for the default.
// `knoepfe`: width of the left button column in columns, -1 the default, 0 none; on return
// the column at which the page's fields begin. Writes the window's wanted rectangle, client
// sizes and button column, and the page's rectangle in the page table.
void P_SeitenRahmenSetzen(TzqForm* form, std::int32_t x, std::int32_t y, std::int32_t breite,
                          std::int32_t& hoehe, std::int32_t& knoepfe, bool mitKnoepfen);
// The same with the height by value: the first call of every page builder.
void P_SeitenRahmen(TzqForm* form, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
                    std::int32_t& knoepfe, bool mitKnoepfen);
void P_SeitenRahmenSetzenVar(TzqForm* form, std::int32_t x, std::int32_t y, std::int32_t breite,
                             std::int32_t& hoehe, std::int32_t& knoepfe, bool mitKnoepfen);

} // namespace ofenix
