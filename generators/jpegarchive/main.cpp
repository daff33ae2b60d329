// jpegarchive <program folder>
//
// Draws the appliance sketches of the picture panels and the pictures and banners of the
// start-page assistant, and writes them as Ofenix's JPEG picture archive: "ofe_JPG.jps" holds the JPEG streams back to back, "ofe_JPG.idx" one line per
// picture, "NAME;offset;length" with CR LF, the name in upper case. The sketches are our own
// drawings of appliance kinds, no product photos.
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/jpeg.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace {

// Side length of an appliance sketch and the default size in TBild. The four sketches use fixed
// coordinates inside 96 x 96, so another value here would crop or pad them, not scale them.
constexpr int Groesse = 96;

using vcl::RGB;
using vcl::TCanvas;

// Ground colour of the entries in main that name none, which are the four appliance sketches.
const vcl::TColor Hintergrund = RGB(236, 240, 244);
const vcl::TColor Linie = RGB(60, 64, 72);
const vcl::TColor Blech = RGB(248, 248, 250);
const vcl::TColor Stahl = RGB(92, 96, 104);
const vcl::TColor Rohr = RGB(176, 180, 188);
const vcl::TColor Glas = RGB(40, 36, 40);
const vcl::TColor Flamme = RGB(244, 150, 40);
const vcl::TColor FlammeHell = RGB(252, 214, 90);
const vcl::TColor Stein = RGB(178, 120, 96);

// The canvas keeps its pen between calls, so the default width also ends an earlier thick one:
// Lotse draws its spokes 6 wide and its hub 1 wide.
void Stift(TCanvas& c, vcl::TColor farbe, int breite = 1) {
    c.Pen().SetColor(farbe);
    c.Pen().SetWidth(breite);
}

// Sets the style as well as the colour, because a drawing may have switched the brush to bsClear
// before, as Lotse does for its rim.
void Flaeche(TCanvas& c, vcl::TColor farbe) {
    c.Brush().SetStyle(vcl::bsSolid);
    c.Brush().SetColor(farbe);
}

// Draws a fire standing on the line y = unten, from links to links + breite: an outer shape with
// two tips and a brighter tongue inside it. Pen and brush stay in FlammeHell afterwards, so a
// caller that wants another outline must call Stift again.
void Flammen(TCanvas& c, int links, int unten, int breite, int hoehe) {
    Stift(c, Flamme);
    Flaeche(c, Flamme);
    // In Kaminofen (35, 60, 26, 26) the integer divisions give the points (35,60), (41,34),
    // (48,52), (54,38), (61,60); the right tip is 4 lower than the left.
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
    // The flue reaches down to y 20 and the case starts at y 18, so drawing the case second hides
    // the joint.
    c.Rectangle(42, 4, 54, 20);
    Flaeche(c, Blech);
    c.RoundRect(22, 18, 74, 78, 8, 8);
    Flaeche(c, RGB(70, 120, 170));
    c.Rectangle(34, 30, 62, 42);
    Flaeche(c, Stahl);
    for (int x : {32, 44, 56})
        c.Rectangle(x, 48, x + 8, 52);
    Flaeche(c, Rohr);
    // The pipes start at y 78, the lower edge of the case.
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
    // The fire stands at y 60 and rises to y 34, which keeps it inside the glass of y 26 to 62.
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
    // Five rows (y 60 to 84) of three pellets (x 68, 73, 78).
    for (int y = 60; y < 86; y += 6)
        for (int x = 68; x < 80; x += 5)
            c.Ellipse(x, y, x + 4, y + 3);
    // The feed pipe starts at the boiler's right edge, x 54, and is drawn last so that its end
    // lies over the hopper's slanted side.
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
    // Drawn last, because the ledge from y 44 to 50 covers the seam at y 48 between hood and
    // front.
    Flaeche(c, RGB(150, 96, 76));
    c.Rectangle(6, 44, 90, 50);
}

// ---- the start-page assistant: a picture beside the message, a banner above it ----------

constexpr int AssistentBreite = 160;
// The assistant pictures also use fixed coordinates; just Wiese and Neujahr follow these two
// constants.
constexpr int AssistentHoehe = 192;
constexpr int BannerBreite = 640;
constexpr int BannerHoehe = 20;

// Serves twice: as the ground behind spring, summer and autumn, and as the lit screen in
// Aktualisierung.
const vcl::TColor Himmel = RGB(214, 232, 246);
const vcl::TColor Blatt = RGB(70, 140, 60);

// A pilot's wheel: the assistant that leads through the program.
void Lotse(TCanvas& c) {
    Stift(c, RGB(110, 70, 30), 6);
    // With a clear brush the ellipse is a bare ring of radius 50 around (80,96).
    c.Brush().SetStyle(vcl::bsClear);
    c.Ellipse(30, 46, 130, 146);
    // Eight spokes, 45 degrees apart and 66 long, so each stands out 16 beyond the rim as a
    // handle. The casts cut toward zero: for i = 1, 66 * cos is 46.67, and the spoke ends at
    // (126,142).
    for (int i = 0; i < 8; ++i) {
        const double w = i * 3.14159265 / 4;
        const int x = 80 + static_cast<int>(66 * std::cos(w)), y = 96 + static_cast<int>(66 * std::sin(w));
        c.MoveTo(80, 96);
        c.LineTo(x, y);
    }
    // The hub comes after the spokes to cover the point where they cross.
    Stift(c, Linie);
    Flaeche(c, RGB(200, 160, 90));
    c.Ellipse(68, 84, 92, 108);
}

// A screen with an arrow pointing down into it: new files to fetch.
void Aktualisierung(TCanvas& c, vcl::TColor pfeil) {
    Stift(c, Linie, 2);
    Flaeche(c, RGB(60, 70, 80));
    c.Rectangle(24, 96, 136, 166);
    Flaeche(c, Himmel);
    c.Rectangle(32, 104, 128, 158);
    Flaeche(c, Stahl);
    c.Rectangle(66, 166, 94, 178);
    // Pen and brush share one colour, so shaft and head join without a line between them. The tip
    // at y 94 stops just above the screen's frame at y 96.
    Stift(c, pfeil);
    Flaeche(c, pfeil);
    c.Rectangle(68, 20, 92, 64);
    c.Polygon({{50, 64}, {110, 64}, {80, 94}});
}
void Quillon1(TCanvas& c) { Aktualisierung(c, RGB(60, 150, 70)); }
void Quillon3(TCanvas& c) { Aktualisierung(c, RGB(230, 140, 30)); }

// A calendar sheet: a version of an earlier year.
void Veraltet(TCanvas& c) {
    Stift(c, Linie, 2);
    Flaeche(c, Blech);
    c.Rectangle(28, 40, 132, 160);
    Flaeche(c, RGB(200, 50, 50));
    c.Rectangle(28, 40, 132, 70);
    Flaeche(c, Stahl);
    // Four rows (y 84 to 138) of five boxes (x 40 to 120).
    for (int y = 84; y < 150; y += 18)
        for (int x = 40; x < 124; x += 20)
            c.Rectangle(x, y, x + 12, y + 10);
}

// A board with a flue-gas chart in front of three seats.
void Seminar(TCanvas& c) {
    Stift(c, Linie, 2);
    Flaeche(c, RGB(40, 90, 70));
    c.Rectangle(20, 30, 140, 110);
    Stift(c, RGB(250, 250, 250), 2);
    // Each LineTo goes on from the end of the one before, so these calls draw one connected curve.
    c.MoveTo(30, 100);
    c.LineTo(60, 80);
    c.LineTo(90, 86);
    c.LineTo(130, 44);
    Stift(c, Linie);
    Flaeche(c, RGB(90, 120, 190));
    for (int x : {30, 66, 102})
        c.Ellipse(x, 130, x + 28, 158);
}

// Draws twelve rays, 30 degrees apart, from r + 6 to r + 18 around the centre, then the disc of
// radius r. With r = 30 at (80,80) the first ray runs from (116,80) to (128,80).
void Sonne(TCanvas& c, int x, int y, int r) {
    Stift(c, RGB(240, 170, 20), 3);
    for (int i = 0; i < 12; ++i) {
        const double w = i * 3.14159265 / 6;
        c.MoveTo(x + static_cast<int>((r + 6) * std::cos(w)), y + static_cast<int>((r + 6) * std::sin(w)));
        c.LineTo(x + static_cast<int>((r + 18) * std::cos(w)), y + static_cast<int>((r + 18) * std::sin(w)));
    }
    Stift(c, RGB(240, 170, 20));
    Flaeche(c, RGB(252, 214, 60));
    c.Ellipse(x - r, y - r, x + r, y + r);
}

// Fills the lowest 32 rows in one colour, outline included. The season drawings call it first, so
// that what follows lies on top; the sky above it is the ground colour from TBild.
void Wiese(TCanvas& c, vcl::TColor farbe) {
    Stift(c, farbe);
    Flaeche(c, farbe);
    c.Rectangle(0, 160, AssistentBreite, AssistentHoehe);
}

void Fruehling(TCanvas& c) {
    Wiese(c, RGB(120, 190, 90));
    Stift(c, Blatt, 3);
    c.MoveTo(80, 160);
    c.LineTo(80, 90);
    Stift(c, RGB(220, 120, 170));
    Flaeche(c, RGB(240, 160, 200));
    // Five petals of radius 13, their centres 18 from (80,78) and 72 degrees apart, close enough
    // to overlap. They hide the top of the stem, and the yellow centre then covers their inner
    // ends.
    for (int i = 0; i < 5; ++i) {
        const double w = i * 2 * 3.14159265 / 5;
        const int x = 80 + static_cast<int>(18 * std::cos(w)), y = 78 + static_cast<int>(18 * std::sin(w));
        c.Ellipse(x - 13, y - 13, x + 13, y + 13);
    }
    Flaeche(c, RGB(252, 214, 60));
    c.Ellipse(70, 68, 90, 88);
}

void Sommer(TCanvas& c) {
    Wiese(c, RGB(100, 170, 70));
    Sonne(c, 80, 80, 30);
}

void Herbst(TCanvas& c) {
    Wiese(c, RGB(150, 130, 70));
    const vcl::TColor farben[] = {RGB(210, 110, 30), RGB(190, 60, 30), RGB(220, 170, 40)};
    int i = 0;
    for (auto [x, y] : {std::pair{40, 60}, std::pair{100, 50}, std::pair{70, 110}, std::pair{120, 120}}) {
        Stift(c, RGB(110, 60, 20));
        // Four leaves share three colours, so the fourth leaf takes the first colour again.
        Flaeche(c, farben[i++ % 3]);
        c.Polygon({{x, y - 22}, {x + 16, y}, {x, y + 22}, {x - 16, y}});
        c.MoveTo(x, y + 22);
        c.LineTo(x, y + 32);
    }
}

// Three lines through the centre, 60 degrees apart, make the six arms. For r = 44 at (80,80), i =
// 1 gives dx 22 and dy 38, a line from (58,42) to (102,118).
void Schneeflocke(TCanvas& c, int x, int y, int r) {
    Stift(c, RGB(90, 140, 210), 3);
    for (int i = 0; i < 3; ++i) {
        const double w = i * 3.14159265 / 3;
        const int dx = static_cast<int>(r * std::cos(w)), dy = static_cast<int>(r * std::sin(w));
        c.MoveTo(x - dx, y - dy);
        c.LineTo(x + dx, y + dy);
    }
}

void Winter(TCanvas& c) {
    Wiese(c, RGB(245, 248, 252));
    Schneeflocke(c, 80, 80, 44);
    Schneeflocke(c, 30, 140, 14);
    Schneeflocke(c, 130, 130, 18);
}

void Weihnacht(TCanvas& c) {
    Stift(c, RGB(40, 100, 50));
    Flaeche(c, RGB(50, 130, 60));
    c.Polygon({{80, 20}, {130, 150}, {30, 150}});
    Flaeche(c, RGB(120, 80, 40));
    c.Rectangle(70, 150, 90, 176);
    Stift(c, RGB(200, 40, 40));
    Flaeche(c, RGB(220, 50, 50));
    for (auto [x, y] : {std::pair{70, 80}, std::pair{95, 110}, std::pair{58, 128}, std::pair{104, 134}})
        c.Ellipse(x - 6, y - 6, x + 6, y + 6);
    // The ball on the treetop is centred on the tip (80,20) and keeps the red outline set for the
    // others.
    Flaeche(c, RGB(252, 214, 60));
    c.Ellipse(72, 12, 88, 28);
}

void Neujahr(TCanvas& c) {
    // Covers the whole picture with night blue, so the ground colour given in main does not show.
    Flaeche(c, RGB(30, 40, 80));
    c.FillRect(vcl::Rect(0, 0, AssistentBreite, AssistentHoehe));
    const vcl::TColor farben[] = {RGB(250, 200, 60), RGB(240, 90, 90), RGB(120, 200, 250)};
    int i = 0;
    for (auto [x, y] : {std::pair{50, 60}, std::pair{110, 80}, std::pair{70, 130}}) {
        Stift(c, farben[i++ % 3], 2);
        // Each burst has twelve sparks, from 6 to 26 away from its centre.
        for (int k = 0; k < 12; ++k) {
            const double w = k * 3.14159265 / 6;
            c.MoveTo(x + static_cast<int>(6 * std::cos(w)), y + static_cast<int>(6 * std::sin(w)));
            c.LineTo(x + static_cast<int>(26 * std::cos(w)), y + static_cast<int>(26 * std::sin(w)));
        }
    }
}

// A band in the program's colours with its name at the left.
void Banner(TCanvas& c, const char* text, vcl::TColor farbe) {
    Flaeche(c, farbe);
    c.FillRect(vcl::Rect(0, 0, BannerBreite, BannerHoehe));
    Flaeche(c, RGB(240, 140, 30));
    c.FillRect(vcl::Rect(0, BannerHoehe - 3, BannerBreite, BannerHoehe));
    // A clear brush lets the band show between the letters; a solid one would put a box behind the
    // text.
    c.Brush().SetStyle(vcl::bsClear);
    c.Font().SetName("Arial");
    c.Font().SetSize(9);
    c.Font().SetColor(RGB(255, 255, 255));
    c.Font().SetStyle({vcl::fsBold});
    c.TextOut(8, 2, text);
}

// One picture of the archive. An entry that gives just name and drawing gets the appliance size
// and ground from the defaults.
struct TBild {
    // Goes into the index as it stands, so it must be in upper case and hold no semicolon, which
    // separates the fields.
    const char* name;
    // Gets a canvas already filled with grund.
    std::function<void(TCanvas&)> zeichnen;
    int breite = Groesse;
    int hoehe = Groesse;
    vcl::TColor grund = Hintergrund;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: jpegarchive <program folder>\n");
        return 2;
    }
    const std::string ordner = rtl::IncludeTrailingPathDelimiter(rtl::NameFromOs(argv[1]));
    // The order here is the order of the streams and of the index lines.
    const std::vector<TBild> bilder = {
        {"GASKESSEL", GasKessel},
        {"KAMINOFEN", Kaminofen},
        {"PELLETKESSEL", PelletKessel},
        {"OFFENERKAMIN", OffenerKamin},
        {"LOTSE", Lotse, AssistentBreite, AssistentHoehe, vcl::clWhite},
        {"QUILLON1", Quillon1, AssistentBreite, AssistentHoehe, vcl::clWhite},
        {"QUILLON3", Quillon3, AssistentBreite, AssistentHoehe, vcl::clWhite},
        {"VERALTET", Veraltet, AssistentBreite, AssistentHoehe, vcl::clWhite},
        {"SEMINAR", Seminar, AssistentBreite, AssistentHoehe, vcl::clWhite},
        {"JZ_FRUEHLING", Fruehling, AssistentBreite, AssistentHoehe, Himmel},
        {"JZ_SOMMER", Sommer, AssistentBreite, AssistentHoehe, Himmel},
        {"JZ_HERBST", Herbst, AssistentBreite, AssistentHoehe, Himmel},
        {"JZ_WINTER", Winter, AssistentBreite, AssistentHoehe, RGB(220, 230, 240)},
        {"WEIHNACHT", Weihnacht, AssistentBreite, AssistentHoehe, vcl::clWhite},
        {"NEUJAHR", Neujahr, AssistentBreite, AssistentHoehe, vcl::clWhite},
        {"MIVO_OFA", [](TCanvas& c) { Banner(c, "Mivo-Ofenix", RGB(40, 80, 140)); }, BannerBreite, BannerHoehe},
        {"MIVO_SEMINARE", [](TCanvas& c) { Banner(c, "Mivo-Seminare", RGB(40, 110, 80)); }, BannerBreite,
         BannerHoehe},
    };
    // Nothing is written until all pictures are encoded, so an exception while drawing or encoding
    // leaves an existing archive as it was.
    try {
        std::string daten, index;
        for (const TBild& b : bilder) {
            // A new bitmap per picture, so pen, brush and font settings do not carry over to the
            // next drawing.
            vcl::TBitmap bild;
            bild.SetPixelFormat(vcl::pf24bit);
            bild.SetSize(b.breite, b.hoehe);
            TCanvas& c = bild.Canvas();
            Flaeche(c, b.grund);
            c.FillRect(vcl::Rect(0, 0, b.breite, b.hoehe));
            b.zeichnen(c);
            vcl::TJPEGImage jpeg;
            jpeg.Assign(bild);
            vcl::TMemoryStream strom;
            jpeg.SaveToStream(strom);
            const std::string bytes = strom.Bytes();
            // The offset is the length of the data so far, so this line must come before the
            // stream is appended. With streams of 3000 and 2500 bytes the first two lines read
            // "GASKESSEL;0;3000" and "KAMINOFEN;3000;2500".
            index += std::string(b.name) + ";" + std::to_string(daten.size()) + ";" +
                     std::to_string(bytes.size()) + "\r\n";
            daten += bytes;
        }
        // The streams go first; if that fails, the index is not written either.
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
