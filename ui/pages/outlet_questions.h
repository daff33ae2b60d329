// The two sketches that explain the questions of the outlet position above the roof, drawn on
// a picture panel of the page or on the print canvas; the questions themselves are
// components/outlet_position.h.
#pragma once

#include "components/outlet_position.h"
#include "platform/vcl/graphics.h"

namespace vcl {
class TCanvas;
}

namespace ofenix {

// Where a sketch is drawn: 1 the screen panel, 2 the print canvas, with the device units per
// millimetre and the pen widths of that target.
struct TSkizzenZiel {
    int Art = 1;
    double PunkteJeMmX = 72 / 25.4;
    double PunkteJeMmY = 72 / 25.4;
    int StiftDuenn = 1;
    int StiftDick = 2;
    // The chimney's fill, the colour the schematic drawing gives it.
    vcl::TColor Schornstein = vcl::RGB(128, 128, 128);
};

// Sketch 1: the roof with the ridge, the chimney and the dimensions h, d and s; sketch 2:
// the chimney beside a neighbouring structure with L, beta and, in a plan view, alfa. (x, y)
// is the top left in device units; nothing is drawn without `zeichnen`.
void P_MuendungSkizze1Zeichnen(const TSkizzenZiel& ziel, vcl::TCanvas& c, int y, bool zeichnen, int x);
void P_MuendungSkizze2Zeichnen(const TSkizzenZiel& ziel, vcl::TCanvas& c, int y, bool zeichnen, int x);

} // namespace ofenix
