// jpegarchive <program folder>
//
// Draws the appliance sketches of the picture panels and writes them as Ofenix's JPEG picture
// archive: "ofe_JPG.jps" holds the JPEG streams back to back, "ofe_JPG.idx" one line per
// picture, "NAME;offset;length" with CR LF, the name in upper case. The sketches are our own
// drawings of appliance kinds, no product photos.
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/jpeg.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Groesse = 96;

using vcl::RGB;
using vcl::TCanvas;

const vcl::TColor Hintergrund = RGB(236, 240, 244);
const vcl::TColor Linie = RGB(60, 64, 72);
const vcl::TColor Blech = RGB(248, 248, 250);
const vcl::TColor Stahl = RGB(92, 96, 104);
const vcl::TColor Rohr = RGB(176, 180, 188);
const vcl::TColor Glas = RGB(40, 36, 40);
const vcl::TColor Flamme = RGB(244, 150, 40);
const vcl::TColor FlammeHell = RGB(252, 214, 90);
const vcl::TColor Stein = RGB(178, 120, 96);

void Stift(TCanvas& c, vcl::TColor farbe, int breite = 1) {
    c.Pen().SetColor(farbe);
    c.Pen().SetWidth(breite);
}

void Flaeche(TCanvas& c, vcl::TColor farbe) {
    c.Brush().SetStyle(vcl::bsSolid);
    c.Brush().SetColor(farbe);
}

void Flammen(TCanvas& c, int links, int unten, int breite, int hoehe) {
    Stift(c, Flamme);
    Flaeche(c, Flamme);
    c.Polygon({{links, unten},
               {links + breite / 4, unten - hoehe},
               {links + breite / 2, unten - hoehe / 3},
               {links + 3 * breite / 4, unten - hoehe + 4},
               {links + breite, unten}});
    Stift(c, FlammeHell);
    Flaeche(c, FlammeHell);
    c.Polygon({{links + breite / 4, unten},
               {links + breite / 2, unten - hoehe / 2},
               {links + 3 * breite / 4, unten}});
}

// A wall-hung gas condensing boiler with its display, the pipes below and the flue above.
void GasKessel(TCanvas& c) {
    Stift(c, Linie);
    Flaeche(c, Rohr);
    c.Rectangle(42, 4, 54, 20);
    Flaeche(c, Blech);
    c.RoundRect(22, 18, 74, 78, 8, 8);
    Flaeche(c, RGB(70, 120, 170));
    c.Rectangle(34, 30, 62, 42);
    Flaeche(c, Stahl);
    for (int x : {32, 44, 56})
        c.Rectangle(x, 48, x + 8, 52);
    Flaeche(c, Rohr);
    for (int x : {30, 40, 50, 60})
        c.Rectangle(x, 78, x + 5, 92);
}

// A stove with a glazed door, the fire behind it and the flue pipe on top.
void Kaminofen(TCanvas& c) {
    Stift(c, Linie);
    Flaeche(c, Stahl);
    c.Rectangle(42, 2, 54, 18);
    c.Rectangle(24, 16, 72, 84);
    c.Rectangle(28, 84, 34, 92);
    c.Rectangle(62, 84, 68, 92);
    Flaeche(c, Glas);
    c.Rectangle(31, 26, 65, 62);
    Flammen(c, 35, 60, 26, 26);
    Flaeche(c, RGB(120, 124, 130));
    c.Rectangle(31, 68, 65, 78);
}

// A pellet boiler with its storage hopper beside it.
void PelletKessel(TCanvas& c) {
    Stift(c, Linie);
    Flaeche(c, Rohr);
    c.Rectangle(28, 6, 38, 22);
    Flaeche(c, RGB(200, 60, 50));
    c.Rectangle(12, 20, 54, 90);
    Flaeche(c, Blech);
    c.Rectangle(18, 30, 48, 44);
    Flaeche(c, RGB(190, 190, 196));
    c.Polygon({{58, 40}, {88, 40}, {80, 90}, {66, 90}});
    Flaeche(c, RGB(150, 110, 60));
    for (int y = 60; y < 86; y += 6)
        for (int x = 68; x < 80; x += 5)
            c.Ellipse(x, y, x + 4, y + 3);
    Flaeche(c, Stahl);
    c.Rectangle(54, 70, 66, 74);
}

// An open fireplace: masonry front, the opening with its fire, the hood above.
void OffenerKamin(TCanvas& c) {
    Stift(c, Linie);
    Flaeche(c, Stein);
    c.Rectangle(36, 2, 60, 30);
    c.Polygon({{14, 48}, {36, 28}, {60, 28}, {82, 48}});
    c.Rectangle(10, 48, 86, 92);
    Flaeche(c, Glas);
    c.Rectangle(24, 58, 72, 92);
    Flammen(c, 32, 90, 32, 24);
    Flaeche(c, RGB(150, 96, 76));
    c.Rectangle(6, 44, 90, 50);
}

struct TBild {
    const char* name;
    std::function<void(TCanvas&)> zeichnen;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: jpegarchive <program folder>\n");
        return 2;
    }
    const std::string ordner = rtl::IncludeTrailingPathDelimiter(rtl::NameFromOs(argv[1]));
    const std::vector<TBild> bilder = {
        {"GASKESSEL", GasKessel},
        {"KAMINOFEN", Kaminofen},
        {"PELLETKESSEL", PelletKessel},
        {"OFFENERKAMIN", OffenerKamin},
    };
    try {
        std::string daten, index;
        for (const TBild& b : bilder) {
            vcl::TBitmap bild;
            bild.SetPixelFormat(vcl::pf24bit);
            bild.SetSize(Groesse, Groesse);
            TCanvas& c = bild.Canvas();
            Flaeche(c, Hintergrund);
            c.FillRect(vcl::Rect(0, 0, Groesse, Groesse));
            b.zeichnen(c);
            vcl::TJPEGImage jpeg;
            jpeg.Assign(bild);
            vcl::TMemoryStream strom;
            jpeg.SaveToStream(strom);
            const std::string bytes = strom.Bytes();
            index += std::string(b.name) + ";" + std::to_string(daten.size()) + ";" +
                     std::to_string(bytes.size()) + "\r\n";
            daten += bytes;
        }
        if (!rtl::SafeWriteFile(ordner + "ofe_JPG.jps", daten) ||
            !rtl::SafeWriteFile(ordner + "ofe_JPG.idx", index)) {
            std::fprintf(stderr, "jpegarchive: cannot write the archive into %s\n", argv[1]);
            return 1;
        }
        std::printf("jpegarchive: %zu pictures\n", bilder.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "jpegarchive: %s\n", e.what());
        return 1;
    }
    return 0;
}
