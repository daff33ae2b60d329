/*
 * Paints small schematic pictures of chimney sections and saves them as 24-bit bitmaps under
 * "Bitmaps/". Bild makes a white canvas, hands it to a drawing callback and saves the result; the
 * callbacks put a section together from helpers that draw pipe, hood, door, inlet, ground and
 * wall. Painting goes from back to front, so a later shape covers an earlier one and the order of
 * calls inside a callback matters. The helpers leave their pen and brush on the canvas, and shapes
 * drawn straight after them inherit both.
 */
#include "generators/tarifodata/builder_pictures.h"

#include "platform/rtl/files.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"

#include <functional>

namespace tarifodata {

namespace {

using vcl::TCanvas;

constexpr int kBreite = 140;
// Two joint bands at a pitch of 40 fit into this height, so full-length pipes keep the spacing
// when pictures are stacked: 30 and 70 in one picture, then 110, which is 30 in the next.
constexpr int kDwHoehe = 80;
constexpr int kEwHoehe = 120;
// The pipe's axis; an offset moves it kVersatz to the right, as far as the configurator
// moves the pictures above it.
constexpr int kAchse = 60;
constexpr int kVersatz = 10;

const vcl::TColor kMantel = vcl::RGB(208, 211, 216);
const vcl::TColor kKante = vcl::RGB(70, 74, 80);
const vcl::TColor kBand = vcl::RGB(150, 154, 160);
const vcl::TColor kMauer = vcl::RGB(196, 160, 130);

// The callback gets a canvas that is already white, with the edge colour in the pen. It runs
// before the save and is not kept, so callers may capture locals by reference.
void Bild(const std::string& datei, int hoehe, const std::function<void(TCanvas&)>& zeichnen) {
    vcl::TBitmap b;
    b.SetPixelFormat(vcl::pf24bit);
    b.SetSize(kBreite, hoehe);
    TCanvas& c = b.Canvas();
    c.Brush().SetColor(vcl::clWhite);
    c.FillRect(vcl::Rect(0, 0, kBreite, hoehe));
    c.Pen().SetColor(kKante);
    zeichnen(c);
    b.SaveToFile(datei);
}

// A double-walled pipe from y1 down to y2: outer casing, inner liner, joint bands.
void DwRohr(TCanvas& c, int achse, int y1, int y2, bool baender = true) {
    c.Brush().SetColor(kMantel);
    c.Pen().SetColor(kKante);
    // Right and lower bounds are exclusive as in GDI, hence +19 against -18: at axis 60 the casing
    // covers columns 42 to 78, symmetric about 60.
    c.Rectangle(achse - 18, y1, achse + 19, y2);
    c.MoveTo(achse - 11, y1);
    c.LineTo(achse - 11, y2);
    c.MoveTo(achse + 11, y1);
    c.LineTo(achse + 11, y2);
    if (!baender) return;
    c.Brush().SetColor(kBand);
    // A band is 5 high, so this limit admits just those that end within the pipe: for 0 to 60
    // there is one at 30, as 70 lies beyond 56.
    for (int y = y1 + 30; y < y2 - 4; y += 40)
        c.Rectangle(achse - 20, y, achse + 21, y + 5);
}

// A single-walled pipe from y1 down to y2.
void EwRohr(TCanvas& c, int achse, int y1, int y2) {
    c.Brush().SetColor(kMantel);
    c.Pen().SetColor(kKante);
    c.Rectangle(achse - 11, y1, achse + 12, y2);
    c.Brush().SetColor(kBand);
    // A pipe from 0 to 120 gets bands at 40 and 90, one from 26 to 120 just the one at 66, and a
    // stub of 40 gets none.
    for (int y = y1 + 40; y < y2 - 4; y += 50)
        c.Rectangle(achse - 12, y, achse + 13, y + 3);
}

// The two walls of the shaft a single-walled liner runs in.
void Schacht(TCanvas& c, int hoehe) {
    // Has to be drawn before the inlets and the cover plate, which cross the walls. The liner with
    // its bands stays between columns 48 and 82 even when offset, clear of both walls.
    c.Brush().SetColor(kMauer);
    c.Pen().SetColor(vcl::RGB(150, 110, 80));
    c.Rectangle(8, 0, 24, hoehe);
    c.Rectangle(104, 0, 120, hoehe);
}

// halb is half the pipe's width, 18 for double and 11 for single wall; the door stays 4 pixels
// inside the casing.
void Tuer(TCanvas& c, int achse, int y, int halb) {
    c.Brush().SetColor(vcl::RGB(120, 124, 130));
    c.Pen().SetColor(kKante);
    c.Rectangle(achse - halb + 4, y, achse + halb - 3, y + 16);
    c.Brush().SetColor(vcl::clWhite);
    c.Ellipse(achse - 3, y + 5, achse + 4, y + 12);
}

void Haube(TCanvas& c, int achse, int y, int halb) {
    c.Brush().SetColor(kBand);
    c.Pen().SetColor(kKante);
    c.Polygon({{achse - halb - 10, y + 14}, {achse, y}, {achse + halb + 11, y + 14}});
    c.Rectangle(achse - 3, y + 14, achse + 4, y + 22);
}

// The connection of the heat generator from the left, with a condensate drain below
// when the line is a condensing one.
void Anschluss(TCanvas& c, int achse, int y, int halb, bool kondensat) {
    c.Brush().SetColor(kMantel);
    c.Pen().SetColor(kKante);
    // The inlet ends on the pipe's left outline: with axis 60 and halb 18 its last column is 42.
    // Its height follows the pipe, 28 for halb 18 and 14 for halb 11.
    c.Rectangle(0, y, achse - halb + 1, y + 2 * halb - 8);
    c.Brush().SetColor(kBand);
    c.Rectangle(achse - halb - 4, y - 2, achse - halb + 1, y + 2 * halb - 6);
    if (!kondensat) return;
    c.Pen().SetColor(vcl::RGB(30, 90, 170));
    c.Brush().SetColor(vcl::RGB(90, 150, 220));
    c.Polygon({{achse + halb + 8, y + 12}, {achse + halb + 4, y + 22}, {achse + halb + 12, y + 22}});
    c.Ellipse(achse + halb + 3, y + 18, achse + halb + 14, y + 28);
}

void Boden(TCanvas& c, int y) {
    c.Pen().SetColor(vcl::RGB(90, 90, 90));
    c.MoveTo(0, y);
    c.LineTo(kBreite, y);
    for (int x = 0; x < kBreite; x += 10) {
        c.MoveTo(x, y + 10);
        c.LineTo(x + 10, y);
    }
}

void Wand(TCanvas& c, int hoehe) {
    c.Brush().SetColor(kMauer);
    c.Pen().SetColor(vcl::RGB(150, 110, 80));
    c.Rectangle(kBreite - 16, 0, kBreite, hoehe);
}

} // namespace

// ordner must end with a path separator, because the names are appended to it unchanged.
void KonfiguratorBilderSchreiben(const std::string& ordner) {
    const std::string b = ordner + "Bitmaps/";
    rtl::ForceDirectories(b);
    const int dh = kDwHoehe;
    const int a = kAchse;

    // Double wall, from the head down to the foot.
    Bild(b + "DW_KOPF.BMP", dh, [&](TCanvas& c) {
        DwRohr(c, a, 26, dh, false);
        Haube(c, a, 6, 18);
    });
    Bild(b + "DW_KOPF_RV.BMP", dh, [&](TCanvas& c) {
        DwRohr(c, a, 26, dh, false);
        Haube(c, a, 6, 18);
        Tuer(c, a, 48, 18);
    });
    Bild(b + "DW_ROHR_2.BMP", dh, [&](TCanvas& c) { DwRohr(c, a, 0, dh); });
    Bild(b + "DW_DDF.BMP", dh, [&](TCanvas& c) {
        DwRohr(c, a, 0, dh);
        c.Brush().SetColor(vcl::RGB(110, 110, 110));
        c.Rectangle(0, 44, kBreite, 56);
        c.Brush().SetColor(kBand);
        c.Rectangle(a - 28, 36, a + 29, 44);
    });
    Bild(b + "DW_DD.BMP", dh, [&](TCanvas& c) {
        DwRohr(c, a, 0, dh);
        c.Brush().SetColor(vcl::RGB(160, 60, 45));
        // The roof rises 44 over the width of 140, and the collar keeps that slope: at x = 32 the
        // roof's top is near 56 and the collar's lower edge at 58, at x = 89 they are near 38 and
        // at 40.
        c.Polygon({{0, 66}, {kBreite, 22}, {kBreite, 34}, {0, 78}});
        c.Brush().SetColor(kBand);
        c.Polygon({{a - 28, 50}, {a + 29, 32}, {a + 29, 40}, {a - 28, 58}});
    });
    Bild(b + "DW_ROHR_1.BMP", dh, [&](TCanvas& c) { DwRohr(c, a, 0, dh); });
    Bild(b + "DW_ROHR_SF.BMP", dh, [&](TCanvas& c) {
        DwRohr(c, a + kVersatz, 0, 22, false);
        c.Brush().SetColor(kMantel);
        // The slanted piece repeats the casing's edges, -18 and +19, at both axes, so it meets the
        // upper pipe at 70 and the lower one at 60 without a step.
        c.Polygon({{a - 18, 58}, {a + kVersatz - 18, 22}, {a + kVersatz + 19, 22}, {a + 19, 58}});
        DwRohr(c, a, 58, dh, false);
    });
    Bild(b + "DW_FA_FU.BMP", dh, [&](TCanvas& c) {
        DwRohr(c, a, 0, dh);
        Anschluss(c, a, 24, 18, false);
    });
    Bild(b + "DW_FA_ZE.BMP", dh, [&](TCanvas& c) {
        DwRohr(c, a, 0, dh);
        Anschluss(c, a, 24, 18, true);
    });
    Bild(b + "DW_FUSS.BMP", dh, [&](TCanvas& c) {
        DwRohr(c, a, 0, 56, false);
        c.Brush().SetColor(kBand);
        c.Rectangle(a - 30, 56, a + 31, 62);
        Boden(c, 62);
    });
    Bild(b + "DW_KONSOLE.BMP", dh, [&](TCanvas& c) {
        Wand(c, dh);
        DwRohr(c, a, 0, 44, false);
        c.Brush().SetColor(kBand);
        c.Rectangle(a - 26, 44, kBreite - 16, 50);
        c.Polygon({{a + 10, 50}, {kBreite - 16, 50}, {kBreite - 16, 74}});
    });
    // The second manufacturer's condensing line: the connection stands on the console.
    Bild(b + "DW_Fuss_ZE.BMP", dh, [&](TCanvas& c) {
        Wand(c, dh);
        DwRohr(c, a, 0, 60);
        Anschluss(c, a, 16, 18, true);
        c.Brush().SetColor(kBand);
        c.Rectangle(a - 26, 60, kBreite - 16, 66);
        c.Polygon({{a + 10, 66}, {kBreite - 16, 66}, {kBreite - 16, 78}});
    });
    Bild(b + "DW_Fuss_Leer.BMP", dh, [&](TCanvas& c) { Wand(c, dh); });

    // Single wall in its shaft, head, pipe and connection.
    const int eh = kEwHoehe;
    Bild(b + "EW_KOPF.BMP", eh, [&](TCanvas& c) {
        Schacht(c, eh);
        EwRohr(c, a, 26, eh);
        c.Brush().SetColor(kBand);
        // The cover plate spans both shaft walls and hides the pipe's upper end; the hood comes
        // after it so that its stem stands in front.
        c.Rectangle(2, 24, 126, 32);
        Haube(c, a, 4, 11);
    });
    Bild(b + "EW_KOPF_FU.BMP", eh, [&](TCanvas& c) {
        Schacht(c, eh);
        EwRohr(c, a, 26, eh);
        c.Brush().SetColor(kBand);
        c.Rectangle(2, 24, 126, 32);
        Haube(c, a, 4, 11);
        Tuer(c, a, 70, 11);
    });
    Bild(b + "EW_ROHR.BMP", eh, [&](TCanvas& c) {
        Schacht(c, eh);
        EwRohr(c, a, 0, eh);
    });
    Bild(b + "EW_ROHR_SF.BMP", eh, [&](TCanvas& c) {
        Schacht(c, eh);
        EwRohr(c, a + kVersatz, 0, 40);
        c.Brush().SetColor(kMantel);
        c.Polygon({{a - 11, 80}, {a + kVersatz - 11, 40}, {a + kVersatz + 12, 40}, {a + 12, 80}});
        EwRohr(c, a, 80, eh);
    });
    Bild(b + "EW_FA_FU.BMP", eh, [&](TCanvas& c) {
        Schacht(c, eh);
        EwRohr(c, a, 0, 100);
        c.Brush().SetColor(kMantel);
        c.Rectangle(0, 52, a - 10, 72);
    });
    Bild(b + "EW_FA_ZE.BMP", eh, [&](TCanvas& c) {
        Schacht(c, eh);
        EwRohr(c, a, 0, 100);
        c.Brush().SetColor(kMantel);
        c.Rectangle(0, 52, a - 10, 72);
        Anschluss(c, a, 86, 11, true);
    });
}

} // namespace tarifodata
