// Pictures in the output: pictograms of the bitmap archive beside titles and results,
// pictures scaled to a size, picture files (the letterhead logo) and the standard strip of
// pictograms. Nothing is drawn unless the printer slot prints pictures at all.
#pragma once

#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"

#include <array>
#include <string>
#include <string_view>

namespace ofenix {

// The keys of the standard strip, drawn from the last to the first.
extern const std::array<std::string_view, 22> PiktogrammLeisteSchluessel;

// Draws the archive picture of `schluessel` in a band `hoeheMm` high at y: seite 1 right of
// x, any other side left of x. x (mm from the left margin) moves left by the drawn width.
// False when nothing was drawn.
bool f_PiktogrammDrucken(int y, double& xMm, std::string_view schluessel, int seite, bool weiss, bool rahmen,
                         double hoeheMm);
// Draws a picture resampled to the size (box filter) at (x, y).
void P_BildZeichnen(vcl::TCanvas& canvas, int x, int y, const vcl::TBitmap& bild, int breite, int hoehe);
// Draws a bitmap file `hoeheMm` high at a position measured from the paper's edge.
void P_BilddateiDrucken(const std::string& datei, bool weiss, double yMm, double xMm, double hoeheMm);
void P_PiktogrammLeiste(int& y);

// The picture resampled with a box filter: each target pixel averages the source area it
// covers, so whole-number enlargements repeat pixels exactly.
void P_BildSkalieren(const vcl::TBitmap& quelle, int breite, int hoehe, vcl::TBitmap& ziel);
// Every pixel of the top-left pixel's colour becomes white, unless that colour is white.
void P_HintergrundWeiss(vcl::TBitmap& bild);

} // namespace ofenix
