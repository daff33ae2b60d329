/*
 * Draws archive pictures and bitmap files on the output canvas, scaled to a height given in
 * millimetres. Both paths check the printer settings first, whiten the background if asked, and
 * end in P_BildZeichnen, which resamples the picture and skips pages outside the print range.
 * Pictograms are chained through xMm, which each drawn one moves left by its own width, and the
 * strip is built that way from the right margin.
 */
#include "output/engine/pictograms.h"

#include "model/user_config.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "ui/framework/bitmap_list.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ofenix {

using namespace vcl;

// The same eleven keys twice over, so the strip shows the series two times.
const std::array<std::string_view, 22> PiktogrammLeisteSchluessel = {
    "SB_Ab_Pro",  "SB_Ab_Kon",  "SB_Ab_Umg",  "SB_Ab_Wer",  "SB_Ab_WAK", "SB_Ab_AR",
    "SB_Ab_VerB", "SB_Ab_VerG", "SB_Ab_SchB", "SB_Ab_SchG", "SB_Ab_Kno", "SB_Ab_Pro",
    "SB_Ab_Kon",  "SB_Ab_Umg",  "SB_Ab_Wer",  "SB_Ab_WAK",  "SB_Ab_AR",  "SB_Ab_VerB",
    "SB_Ab_VerG", "SB_Ab_SchB", "SB_Ab_SchG", "SB_Ab_Kno",
};

namespace {

constexpr int Ja = 2;

bool BilderAn() {
    return f_DruckerDaten().PictoGenerell.Wert == Ja;
}

} // namespace

// Compares colours exactly and across the whole picture: enclosed areas of the background colour
// turn white too, while slightly different shades stay.
void P_HintergrundWeiss(TBitmap& bild) {
    const TColor grund = bild.Pixel(0, 0);
    if (grund == clWhite || grund == clNone) return;
    for (int y = 0; y < bild.Height(); ++y)
        for (int x = 0; x < bild.Width(); ++x)
            if (bild.Pixel(x, y) == grund) bild.SetPixel(x, y, clWhite);
}

// ziel must be another bitmap than quelle, since it is resized before the source pixels are read.
// With an empty source or size it is only resized.
void P_BildSkalieren(const TBitmap& quelle, int breite, int hoehe, TBitmap& ziel) {
    const int qb = quelle.Width();
    const int qh = quelle.Height();
    ziel.SetPixelFormat(pf24bit);
    ziel.SetSize(std::max(breite, 0), std::max(hoehe, 0));
    if (qb <= 0 || qh <= 0 || breite <= 0 || hoehe <= 0) return;
    std::vector<TColor> pixel(static_cast<std::size_t>(qb) * static_cast<std::size_t>(qh));
    for (int y = 0; y < qh; ++y)
        for (int x = 0; x < qb; ++x)
            pixel[static_cast<std::size_t>(y) * qb + x] = ColorToRGB(quelle.Pixel(x, y));
    // Source pixels per target pixel. Shrinking 3 pixels to 2 gives 1.5: the first target pixel
    // takes source pixel 0 with weight 1 and pixel 1 with weight 0.5.
    const double sx = static_cast<double>(qb) / breite;
    const double sy = static_cast<double>(qh) / hoehe;
    for (int ty = 0; ty < hoehe; ++ty) {
        const double y0 = ty * sy;
        const double y1 = (ty + 1) * sy;
        for (int tx = 0; tx < breite; ++tx) {
            const double x0 = tx * sx;
            const double x1 = (tx + 1) * sx;
            double r = 0, g = 0, b = 0, summe = 0;
            for (int y = static_cast<int>(y0); y < qh && y < y1; ++y) {
                const double wy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
                if (wy <= 0) continue;
                for (int x = static_cast<int>(x0); x < qb && x < x1; ++x) {
                    const double wx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
                    if (wx <= 0) continue;
                    const TColor c = pixel[static_cast<std::size_t>(y) * qb + x];
                    const double w = wx * wy;
                    r += GetRValue(c) * w;
                    g += GetGValue(c) * w;
                    b += GetBValue(c) * w;
                    summe += w;
                }
            }
            // Dividing by the weight actually collected gives the average: red 255 at weight 1 and
            // 0 at 0.5 make 170.
            if (summe > 0)
                ziel.SetPixel(tx, ty,
                              RGB(static_cast<int>(std::lround(r / summe)),
                                  static_cast<int>(std::lround(g / summe)),
                                  static_cast<int>(std::lround(b / summe))));
        }
    }
}

void P_BildZeichnen(TCanvas& canvas, int x, int y, const TBitmap& bild, int breite, int hoehe) {
    // Tested before scaling, which is the costly part.
    if (!f_SeiteImDruckbereich()) return;
    TBitmap skaliert;
    P_BildSkalieren(bild, breite, hoehe, skaliert);
    canvas.Draw(x, y, &skaliert);
}

// y is in device units, xMm in millimetres. When the result is false, xMm is unchanged.
bool f_PiktogrammDrucken(int y, double& xMm, std::string_view schluessel, int seite, bool weiss, bool rahmen,
                         double hoeheMm) {
    if (!BilderAn() || !f_DruckGrafikAktiv() || !f_SeiteImDruckbereich()) return false;
    TzqBitmap* archiv = f_ArchivBitmap(rtl::UpperCase(schluessel));
    if (!archiv) return false;
    // The archive's picture is shared: work on a copy.
    TBitmap bild;
    bild.Assign(*archiv);
    // Released as soon as the copy exists, so the returns below need not do it.
    P_BitmapFreigeben(archiv);
    bild.SetTransparent(false);
    const int bb = bild.Width();
    const int bh = bild.Height();
    if (bb <= 0 || bh <= 0) return false;
    if (weiss) P_HintergrundWeiss(bild);

    const TDruCtrl& d = DruCtrl;
    const int H = f_MmZuPunkteY(2, hoeheMm);
    // Enlarges by whole numbers only, which keeps the pixels sharp. A 40 x 30 picture in a band of
    // 100 gets k = 3, so 120 x 90, with a margin m of 5 and a total width T of 130.
    const int k = H / bh;
    int breite = k * bb;
    int hoehe = k * bh;
    // A picture taller than the band is scaled down to it rather than left out.
    if (k == 0) {
        // With a band of 20, a 45 x 30 picture becomes 30 x 20. The minimum of 1 keeps a very
        // narrow picture from vanishing.
        hoehe = H;
        breite = std::max(1, bb * H / bh);
    }
    const int m = (H - hoehe) / 2;
    const int T = 2 * m + breite;
    const int X = d.LinksX + f_MmZuPunkteX(2, xMm);
    TCanvas& c = *d.Canvas;
    // FrameRect paints with the brush, so the caller's colour is kept here and put back after
    // drawing.
    const TColor pinsel = c.Brush().Color();
    if (seite == 1) {
        P_BildZeichnen(c, X + m, y + m, bild, breite, hoehe);
        if (rahmen) {
            c.Brush().SetColor(clBlack);
            c.FrameRect(Rect(X, y, X + T, y + H));
        }
    } else {
        P_BildZeichnen(c, X - T + m, y + m, bild, breite, hoehe);
        if (rahmen) {
            c.Brush().SetColor(clBlack);
            c.FrameRect(Rect(X - T, y, X - 1, y + H - 1));
        }
    }
    c.Brush().SetColor(pinsel);
    // Uses the full width T with its margins, so a picture drawn next to the left starts where
    // this one ends.
    xMm -= f_PunkteZuMmX(T, 2);
    return true;
}

void P_BilddateiDrucken(const std::string& datei, bool weiss, double yMm, double xMm, double hoeheMm) {
    if (!BilderAn() || !f_DruckGrafikAktiv() || !rtl::FileExists(datei)) return;
    TBitmap bild;
    // A file that cannot be loaded is left out and the printout goes on.
    try {
        bild.LoadFromFile(rtl::OsName(datei));
    } catch (...) {
        return;
    }
    if (bild.Width() <= 0 || bild.Height() <= 0) return;
    if (weiss) P_HintergrundWeiss(bild);
    const int hoehe = f_MmZuPunkteY(2, hoeheMm);
    // Multiplied before dividing to keep the proportions, and in 64 bits so that the product does
    // not overflow: 600 x 200 at height 300 gives 900.
    const int breite = static_cast<int>(static_cast<long long>(bild.Width()) * hoehe / bild.Height());
    const TDruCtrl& d = DruCtrl;
    // Measured from the paper's edge, not from the margins.
    P_BildZeichnen(*d.Canvas, f_MmZuPunkteX(2, xMm) - d.VersatzX, f_MmZuPunkteY(2, yMm) - d.VersatzY, bild,
                   breite, hoehe);
}

void P_PiktogrammLeiste(int& y) {
    const TDruCtrl& d = DruCtrl;
    const int band = f_MmZuPunkteY(2, 8);
    // Drawn before the pictures so that they lie on top of it. They are 7 mm high in the 8 mm
    // band, which leaves 0.5 mm above and below.
    P_DruckRahmen(y, y + band, clWhite, 0.5, clBlack, 1, 0, 0);
    double x = d.DruckbreiteMm;
    for (auto it = PiktogrammLeisteSchluessel.rbegin(); it != PiktogrammLeisteSchluessel.rend(); ++it) {
        f_PiktogrammDrucken(y + f_MmZuPunkteY(2, 0.5), x, *it, 0, true, true, 7);
        // The gap is added even when a picture was not drawn; the picture's own width is then not.
        x -= 0.8;
    }
    // The band takes its space whether or not pictures were drawn, so what follows keeps its
    // position.
    y += band + d.ZeilenHoehe / 2;
}

} // namespace ofenix
