/*
 * Draws the schematic pictures with canvas calls and saves each as a 24-bit bitmap. Bild prepares
 * a white canvas, hands it to a drawing callback and saves the result; the group functions supply
 * the callbacks, built from a few shape helpers. Later shapes cover earlier ones, so the order of
 * calls within a callback decides what lies in front. Pen and brush settings stay on the canvas
 * between helpers, so a callback has to set again what an earlier helper changed.
 */
#include "generators/tarifodata/pictures.h"

#include "platform/rtl/files.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"

#include <functional>

namespace tarifodata {

namespace {

using vcl::RGB;
using vcl::TCanvas;

constexpr vcl::TColor kBlock = RGB(196, 190, 178);    // shaft blocks
constexpr vcl::TColor kFuge = RGB(140, 134, 124);
constexpr vcl::TColor kStahl = RGB(205, 208, 212);    // stainless steel
constexpr vcl::TColor kStahlDunkel = RGB(120, 124, 130);
constexpr vcl::TColor kZiegel = RGB(170, 80, 60);
constexpr vcl::TColor kKupfer = RGB(190, 110, 60);
constexpr vcl::TColor kKunststoff = RGB(235, 235, 225);
// Used for outlines and lettering alike.
constexpr vcl::TColor kLinie = RGB(40, 40, 40);

// The callback starts with a `kLinie` pen and a solid white brush. It has finished before the file
// is saved, so it need not outlive this call.
void Bild(const std::string& datei, int w, int h, const std::function<void(TCanvas&, int, int)>& zeichnen) {
    vcl::TBitmap b;
    b.SetPixelFormat(vcl::pf24bit);
    b.SetSize(w, h);
    TCanvas& c = b.Canvas();
    c.Brush().SetColor(vcl::clWhite);
    c.FillRect(vcl::Rect(0, 0, w, h));
    c.Pen().SetColor(kLinie);
    zeichnen(c, w, h);
    b.SaveToFile(datei);
}

// Leaves the pen at `kLinie` and the brush at `farbe`, so a caller wanting other lines sets its
// pen colour afterwards. The pen width is not touched: a wide pen has to be set back to 1 first,
// or the outline becomes thick.
void Fuellen(TCanvas& c, vcl::TColor farbe, int x1, int y1, int x2, int y2) {
    c.Pen().SetColor(kLinie);
    c.Brush().SetStyle(vcl::bsSolid);
    c.Brush().SetColor(farbe);
    c.Rectangle(x1, y1, x2, y2);
}

// Uses whatever pen colour and width the canvas currently has.
void Linie(TCanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The clear brush keeps the drawing visible behind the letters; solid is restored at the end for
// shapes that do not set a style themselves. Strings passed here hold single-byte code page
// characters as hex escapes, not UTF-8. Such an escape swallows hex digits that follow it, so the
// next letter must not be 0-9 or a-f.
void Text(TCanvas& c, int x, int y, const char* text, int groesse = 8) {
    c.Brush().SetStyle(vcl::bsClear);
    c.Font().SetName("Arial");
    c.Font().SetSize(groesse);
    c.Font().SetColor(kLinie);
    c.TextOut(x, y, text);
    c.Brush().SetStyle(vcl::bsSolid);
}

// A shaft of blocks from y1 to y2 with the inner flue, joints every 33 pixels.
void Schacht(TCanvas& c, int x1, int y1, int x2, int y2) {
    Fuellen(c, kBlock, x1, y1, x2, y2);
    c.Pen().SetColor(kFuge);
    // Joints stop one pixel short of both sides to leave the outline intact. From 0 to 80 they
    // fall at 33 and 66.
    for (int y = y1 + 33; y < y2; y += 33)
        Linie(c, x1 + 1, y, x2 - 1, y);
    const int m = (x1 + x2) / 2;
    // Drawn after the joints, so the flue hides their middle part. For x 28 to 72 the centre is 50
    // and the flue spans 38 to 62.
    Fuellen(c, kStahl, m - 12, y1, m + 12, y2);
}

// Bricks from y1 to y2.
void Mauer(TCanvas& c, int x1, int y1, int x2, int y2) {
    Fuellen(c, kZiegel, x1, y1, x2, y2);
    c.Pen().SetColor(RGB(230, 210, 200));
    // `z` counts the courses; odd and even ones start their upright joints 8 pixels apart, half
    // the spacing of 16, which gives the brick bond.
    for (int y = y1 + 8, z = 0; y < y2; y += 8, ++z) {
        Linie(c, x1 + 1, y, x2 - 1, y);
        for (int x = x1 + (z % 2 ? 6 : 14); x < x2; x += 16)
            Linie(c, x, y, x, y + 8 > y2 ? y2 : y + 8);
    }
}

// `x` and `y` are the top left corner; the door is 22 by 30 pixels with a panel set in by 4 on
// each side.
void Tuer(TCanvas& c, int x, int y) {
    Fuellen(c, kStahlDunkel, x, y, x + 22, y + 30);
    Fuellen(c, kStahl, x + 4, y + 4, x + 18, y + 26);
}

// ---- light-weight shaft ---------------------------------------------------------------

void Schachtbilder(const std::string& b) {
    Bild(b + "LBS_DACH.BMP", 100, 40, [](TCanvas& c, int, int) {
        c.Pen().SetColor(kZiegel);
        c.Pen().SetWidth(6);
        Linie(c, 0, 36, 100, 6);
        // Must come before the block is filled, otherwise its outline would be 6 pixels wide like
        // the roof line.
        c.Pen().SetWidth(1);
        Fuellen(c, kBlock, 28, 0, 72, 40);
    });
    struct Kopf {
        const char* datei;
        const char* kuerzel;
        vcl::TColor farbe;
        bool ziegel;
    };
    // The four heads share one drawing and differ in file, letters and surface. Each callback
    // holds its own copy of the entry.
    for (const Kopf& k : {Kopf{"LBS_S.BMP", "S", RGB(225, 222, 214), false},
                          Kopf{"LBS_K.BMP", "K", kZiegel, true}, Kopf{"LBS_CU.BMP", "CU", kKupfer, false},
                          Kopf{"LBS_ES.BMP", "ES", kStahl, false}})
        Bild(b + k.datei, 100, 80, [k](TCanvas& c, int, int) {
            Fuellen(c, kStahl, 44, 0, 56, 14); // flue outlet
            Fuellen(c, kStahlDunkel, 20, 12, 80, 18); // cover plate
            if (k.ziegel)
                Mauer(c, 24, 18, 76, 80);
            else
                Fuellen(c, k.farbe, 24, 18, 76, 80);
            // Smooth heads get upright seams at x 37, 50 and 63; the brick head already has its
            // joints from Mauer.
            if (!k.ziegel) {
                c.Pen().SetColor(kLinie);
                for (int x = 37; x < 76; x += 13)
                    Linie(c, x, 19, x, 79);
            }
            Text(c, 4, 30, k.kuerzel, 10);
        });
    // The straight shaft pictures keep the shaft at x 28 to 72, like the block in LBS_DACH.BMP, so
    // their edges line up when set one above the other.
    Bild(b + "LBS_ROHR_2.BMP", 100, 80, [](TCanvas& c, int, int) { Schacht(c, 28, 0, 72, 80); });
    Bild(b + "LBS_RV.BMP", 100, 80, [](TCanvas& c, int, int) {
        Schacht(c, 28, 0, 72, 80);
        Tuer(c, 39, 25);
    });
    Bild(b + "LBS_ROHR.BMP", 100, 120, [](TCanvas& c, int, int) { Schacht(c, 28, 0, 72, 120); });
    Bild(b + "LBS_SF.BMP", 100, 120, [](TCanvas& c, int, int) {
        // Offset up to 30°: the shaft steps sideways over a sloped block.
        Schacht(c, 38, 0, 82, 30);
        // Schacht leaves the brush at the flue's steel colour, so the block colour is set again
        // for the polygon.
        c.Brush().SetColor(kBlock);
        // The slope shifts the shaft 20 pixels to the left over 60 pixels of height, joining the
        // upper piece at 38 to 82 with the lower one at 18 to 62.
        c.Polygon({{38, 30}, {82, 30}, {62, 90}, {18, 90}});
        Fuellen(c, kStahl, 52, 30, 68, 34);
        Schacht(c, 18, 90, 62, 120);
        Text(c, 70, 60, "30\xB0");
    });
    Bild(b + "LBS_FUSS.BMP", 100, 90, [](TCanvas& c, int, int) {
        Schacht(c, 28, 0, 72, 74);
        Fuellen(c, kStahlDunkel, 72, 30, 96, 42); // connection
        Fuellen(c, kStahl, 44, 60, 56, 74);       // condensate outlet
        Fuellen(c, RGB(150, 150, 150), 0, 74, 100, 90);
    });
}

// ---- Pyronal and plastic flue --------------------------------------------------------

void Auskleidungen(const std::string& b) {
    // A function that makes callbacks: `tuer` is captured by value because the outer call has
    // returned by the time the picture is drawn.
    const auto kopf = [](bool tuer) {
        return [tuer](TCanvas& c, int, int) {
            Fuellen(c, kStahl, 42, 0, 58, 30);
            Fuellen(c, kStahlDunkel, 34, 0, 66, 8);     // cap
            Fuellen(c, RGB(120, 120, 120), 18, 26, 82, 34); // cover plate
            Mauer(c, 22, 34, 78, 150);
            Fuellen(c, kKunststoff, 42, 34, 58, 150);
            if (tuer) Tuer(c, 39, 80);
        };
    };
    Bild(b + "Pyro_Kopf.BMP", 100, 150, kopf(false));
    Bild(b + "Pyro_RV.BMP", 100, 150, kopf(true));
    Bild(b + "Pyro_Fuss.BMP", 100, 198, [](TCanvas& c, int, int) {
        Mauer(c, 22, 0, 78, 180);
        Fuellen(c, kKunststoff, 42, 0, 58, 150);
        Fuellen(c, kKunststoff, 58, 120, 100, 136); // connection
        Tuer(c, 39, 150);
        Fuellen(c, RGB(150, 150, 150), 0, 180, 100, 198);
    });
    // Has the same masonry, liner, connection and floor as Dura_Flex.bmp; only the marks on the
    // liner differ, so a change to the frame belongs in both.
    Bild(b + "Dura_Starr.bmp", 100, 348, [](TCanvas& c, int, int) {
        Mauer(c, 22, 30, 78, 330);
        Fuellen(c, kKunststoff, 42, 0, 58, 310);
        c.Pen().SetColor(kLinie);
        // Seven sockets, at y 30 to 270, each standing out 2 pixels on either side of the liner.
        for (int y = 30; y < 300; y += 40)
            Fuellen(c, kKunststoff, 40, y, 60, y + 6); // sockets
        Fuellen(c, kKunststoff, 58, 290, 100, 304);
        Fuellen(c, RGB(150, 150, 150), 0, 330, 100, 348);
    });
    Bild(b + "Dura_Flex.bmp", 100, 348, [](TCanvas& c, int, int) {
        Mauer(c, 22, 30, 78, 330);
        Fuellen(c, kKunststoff, 42, 0, 58, 310);
        c.Pen().SetColor(kLinie);
        for (int y = 4; y < 310; y += 6) {
            Linie(c, 42, y, 58, y + 3); // corrugation
        }
        Fuellen(c, kKunststoff, 58, 290, 100, 304);
        Fuellen(c, RGB(150, 150, 150), 0, 330, 100, 348);
    });
    Bild(b + "Dura_RV.bmp", 80, 50, [](TCanvas& c, int, int) {
        Fuellen(c, kKunststoff, 32, 0, 48, 50);
        Fuellen(c, kKunststoff, 48, 14, 72, 36);
        Fuellen(c, RGB(80, 80, 80), 72, 10, 78, 40);
        Text(c, 2, 18, "RV");
    });
}

// ---- covers --------------------------------------------------------------------------

void Abdeckungen(const std::string& b) {
    // Masonry with two flue ends on top, shared by the pictures whose cover stands clear of the
    // flues. Abdeckung.bmp draws its own, since there the flues start 10 pixels higher, on the
    // plate.
    const auto kopf = [](TCanvas& c) {
        Mauer(c, 50, 90, 170, 160);
        Fuellen(c, kStahl, 80, 70, 100, 90);
        Fuellen(c, kStahl, 120, 70, 140, 90);
    };
    Bild(b + "Welle.bmp", 220, 160, [kopf](TCanvas& c, int, int) {
        kopf(c);
        c.Pen().SetColor(kLinie);
        c.Pen().SetWidth(2);
        for (const int x : {60, 160}) {
            Linie(c, x, 90, x, 50); // supports
        }
        c.Pen().SetWidth(3);
        c.Pen().SetColor(kStahlDunkel);
        // Each step draws one wave of 10 pixels, up from y 46 to 40 and down again, so the line
        // runs unbroken from x 30 to 190.
        for (int x = 30; x < 190; x += 10) {
            Linie(c, x, 46, x + 5, 40);
            Linie(c, x + 5, 40, x + 10, 46);
        }
        c.Pen().SetWidth(1);
        Text(c, 4, 4, "Welle auf St\xFCtzen");
    });
    Bild(b + "Abdeckung.bmp", 220, 160, [](TCanvas& c, int, int) {
        Mauer(c, 50, 90, 170, 160);
        Fuellen(c, kStahl, 44, 80, 176, 88);
        Fuellen(c, kStahl, 44, 88, 50, 100); // edge folded down 50 mm
        Fuellen(c, kStahl, 170, 88, 176, 100);
        Fuellen(c, kStahl, 80, 60, 100, 80);
        Fuellen(c, kStahl, 120, 60, 140, 80);
        Text(c, 4, 4, "Kaminkopfabdeckung");
        Text(c, 4, 104, "50 mm");
    });
    Bild(b + "Meidinger.bmp", 220, 160, [kopf](TCanvas& c, int, int) {
        kopf(c);
        c.Pen().SetColor(kLinie);
        c.Pen().SetWidth(2);
        Linie(c, 80, 70, 80, 44);
        Linie(c, 140, 70, 140, 44);
        c.Pen().SetWidth(1);
        c.Brush().SetColor(kStahl);
        // Drawn after the supports, so the disc covers their upper ends.
        c.Ellipse(40, 30, 180, 50);
        Text(c, 4, 4, "Meidinger Scheibe");
    });
}

// The base of the system picture: the drawing area (50, 100) to (600, 600) stays white, the
// picture's title stands above it.
void SystemBildBasis(const std::string& datei) {
    Bild(datei, 650, 650, [](TCanvas& c, int, int) {
        Text(c, 50, 40, "Abgasanlage \x96 Anlagenschema", 14);
        c.Pen().SetColor(RGB(192, 192, 192));
        Linie(c, 50, 80, 600, 80);
    });
}

} // namespace

// `ordner` has to end with a path separator, as names are simply appended: "prog" would give
// "progBitmaps/". The folder is made before the first picture is saved into it; the system picture
// goes into `ordner` itself.
void BilderSchreiben(const std::string& ordner) {
    const std::string bitmaps = ordner + "Bitmaps/";
    rtl::ForceDirectories(bitmaps);
    Schachtbilder(bitmaps);
    Auskleidungen(bitmaps);
    Abdeckungen(bitmaps);
    SystemBildBasis(ordner + "mivo.bmp");
}

} // namespace tarifodata
