// The schematic drawing of the flue system in the printout: the pictures of the graphics
// window painted onto one bitmap per view and drawn scaled to the print width, the view with
// numbers on entries, junctions, appliances and rooms beside the view with numbers on chimney
// sections and connecting pieces, each with a small legend.
#pragma once

namespace vcl {
class TCanvas;
}

namespace ofenix {

class TGrafImage;

// Prints the drawing as one block at y; `links` is a left offset in device units.
void P_AnlagenGrafikDrucken(int& y, int links);
// Paints the window's pictures into one bitmap and draws it at (x, y) scaled by the factors.
void P_AnlagenBildZeichnen(int y, int x, double hochFaktor, double breitFaktor);
// Paints one visible picture at its place, its see-through grey left out.
void P_GrafikElementZeichnen(vcl::TCanvas& ziel, TGrafImage* bild);

// Puts the drawing into its slot of the printout's writer registration.
void P_GrafikSchreiberInstallieren();

} // namespace ofenix
