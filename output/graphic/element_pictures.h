// The pictures of the schematic's elements: each element image is cleared to the see-through
// grey and painted with its kind's symbol (pipes with their wall layers and air gaps, flow
// arrows, device pictures of the bitmap archive, the building, a heat generator, a room with
// its openings) and its number label. Picture coordinates start at the bottom left, y
// upwards; the display's mirroring applies inside every picture.
#pragma once

#include "output/graphic/graphic_form.h"
#include "platform/vcl/graphics.h"

#include <string>

namespace ofenix {

// Fill and opening colours of an element the page on screen edits.
inline constexpr vcl::TColor GrafMarkiertFlaeche = vcl::RGB(249, 111, 115);
inline constexpr vcl::TColor GrafMarkiertOeffnung = vcl::RGB(216, 73, 64);

// The secondary-air device and the silencer are drawn once per redraw.
extern bool NlvGezeichnet;
extern bool AsdGezeichnet;

// Paints the image by its pool kind; returns the extra tooltip text of a device in it.
std::string P_GrafElementZeichnen(TGrafImage* bild);
// The current colours: the highlight set for a marked element, else the normal set.
void P_GrafFarbenSetzen(bool markiert);
// Fills the whole picture with the see-through grey.
void P_GrafBildLeeren(TGrafImage* bild);

// Primitives in picture coordinates; a null image means the current picture.
int f_SpiegelX(int x, TGrafImage* bild = nullptr);
int f_KippY(int y, TGrafImage* bild = nullptr);
void P_GrafLinie(int x1, int y1, int x2, int y2, int breite, vcl::TColor farbe, TGrafImage* bild = nullptr);
void P_GrafRechteck(int x, int y, int w, int h, int stift, vcl::TColor fuellung, vcl::TColor linie,
                    TGrafImage* bild = nullptr);
void P_GrafKreis(int cx, int cy, int r, int stift, vcl::TColor fuellung, vcl::TColor linie);
void P_GrafFlaeche(int x1, int y1, int x2, int y2, vcl::TColor farbe);
void P_GrafRohr(int x1, int y1, int x2, int y2, int anzahl, int breite, vcl::TColor farbe, int rand,
                vcl::TColor randFarbe);
void P_GrafRohrPaar(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int breite1, int breite2,
                    vcl::TColor farbe, int rand, vcl::TColor randFarbe);
void P_GrafZuegeMarkieren(int richtung, int cx, int cy, int anzahl, int abstand, int halb);
// Direction 0 up, 1 left, 2 down, 3 right; the tip at (x, y).
void P_GrafPfeil(int x, int y, int laenge, int richtung, int breite, vcl::TColor farbe,
                 TGrafImage* bild = nullptr);
void P_GrafPfeilHoch(int x, int y, vcl::TColor farbe, TGrafImage* bild = nullptr);
void P_GrafPfeilRunter(int x, int y, vcl::TColor farbe, TGrafImage* bild = nullptr);
void P_GrafPfeilLinks(int x, int y, vcl::TColor farbe);
void P_GrafPfeilRechts(int x, int y, vcl::TColor farbe);
// The number label: a box in the colour with the element's code character; -1 takes the
// current picture's number.
void P_GrafNummerZeichnen(char buchstabe, int anzahl, int x, int y, int nummer, vcl::TColor farbe);
void P_GrafNlvZeichnen(int x, int y);
void P_GrafAsdZeichnen(int x, int y, int richtung);

} // namespace ofenix
