/*
 * Draws the two explanatory sketches for the outlet's position: the first sets the chimney against
 * the roof and a neighbouring block, the second shows distance and angles to a structure nearby.
 * The answers are read from the project record at the moment of drawing and are not changed.
 * Positions are given in millimetres on a sketch 100 wide with the ground line at 40, and TSkizze
 * converts them with the scale of the target, so the same steps serve the screen panel and other
 * targets. Later shapes cover earlier ones, so the order of the drawing steps is part of the
 * picture.
 */
#include "ui/pages/outlet_questions.h"

#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/project_record.h"
#include "platform/vcl/canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ofenix {

using namespace vcl;

namespace {

constexpr int Ja = 2;

const TMuendung& M() {
    return EDaten->KonzepE.MuendungE;
}

// A value other than 2 counts as no, so an unanswered question draws the no variant.
bool An(const TCheckWert& c) {
    return c.Wert == Ja;
}

// Colour of the dimension lines and the marked points.
constexpr TColor Marke = clFuchsia;
constexpr TColor Backstein = static_cast<TColor>(11518975);

// Millimetres from the sketch's corner to device units, and the colours of the target.
class TSkizze {
  public:
    // Keeps references to target and canvas, so both must outlive the object; the origin x0, y0 is
    // in device units, not millimetres.
    TSkizze(const TSkizzenZiel& ziel, TCanvas& c, int x0, int y0) : z_(ziel), c_(c), x0_(x0), y0_(y0) {}

    // Each point is rounded from the origin, so shapes that share a coordinate meet exactly. At
    // 2.84 units per mm, X(50) lies 142 units right of the origin.
    int X(double mm) const { return x0_ + static_cast<int>(std::lround(mm * z_.PunkteJeMmX)); }
    int Y(double mm) const { return y0_ + static_cast<int>(std::lround(mm * z_.PunkteJeMmY)); }
    // A length, without the origin.
    int Dx(double mm) const { return static_cast<int>(std::lround(mm * z_.PunkteJeMmX)); }
    bool Bildschirm() const { return z_.Art == 1; }
    TColor Hintergrund() const { return Bildschirm() ? clInfoBk : clWhite; }
    TColor Text() const { return Bildschirm() ? clNavy : clBlack; }

    // Sets colour, width and style together, so nothing is left over from the pen used before.
    void Stift(TColor farbe, bool dick, TPenStyle stil = psSolid) {
        c_.Pen().SetColor(farbe);
        c_.Pen().SetWidth(dick ? z_.StiftDick : z_.StiftDuenn);
        c_.Pen().SetStyle(stil);
    }
    void Linie(double x1, double y1, double x2, double y2) {
        c_.MoveTo(X(x1), Y(y1));
        c_.LineTo(X(x2), Y(y2));
    }
    void Rechteck(double x1, double y1, double x2, double y2, TColor fuellung, bool dick) {
        Stift(clBlack, dick);
        c_.Brush().SetStyle(bsSolid);
        c_.Brush().SetColor(fuellung);
        c_.Rectangle(X(x1), Y(y1), X(x2), Y(y2));
    }
    void Punkt(double x, double y) {
        // The radius is 1 mm but at least one unit, so the point stays visible at a small scale.
        // The ellipse excludes its right and bottom edge, hence the + 1 below. The pen keeps the
        // point's colour afterwards, so lines that follow need their own Stift call.
        const int r = std::max(1, Dx(1));
        c_.Brush().SetStyle(bsSolid);
        c_.Brush().SetColor(Marke);
        c_.Pen().SetColor(Marke);
        c_.Ellipse(X(x) - r, Y(y) - r, X(x) + r + 1, Y(y) + r + 1);
    }
    // Text with its top left at (x, y) mm; `rechts`: the text ends there. A long label is
    // moved back into its part of the sketch: it never starts left of `links` mm nor ends
    // past `ende` mm (the panel is 100 mm wide).
    void Schrift(double x, double y, const std::string& text, bool rechts = false, double links = 0,
                 double ende = 100) {
        // A clear brush lets the drawing show through behind the letters. It stays set, so a
        // filled shape drawn after a text has to choose a solid brush again.
        c_.Brush().SetStyle(bsClear);
        c_.Font().SetColor(Text());
        const int breite = c_.TextWidth(text);
        int px = rechts ? std::max(X(links) + 1, X(x) - breite) : X(x);
        // The left limit wins if the label is wider than its part. With limits at 0 and 284 units,
        // a label 60 wide that would start at 250 moves to 223; one ending at 40 would start at
        // -20 and is moved to 1.
        px = std::max(X(links) + 1, std::min(px, X(ende) - breite - 1));
        c_.TextOut(px, Y(y), text);
    }
    // Height of a text line in whole millimetres, rounded up so that stacked labels do not
    // overlap: 11 units at 2.84 per mm give 4. It depends on the font set on the canvas.
    int ZeilenMm() const { return static_cast<int>(std::ceil(c_.TextHeight("X") / z_.PunkteJeMmY)); }
    // Width and height are device units here, unlike the millimetres of the other shapes.
    void Flaeche(int w, int h) {
        c_.Brush().SetStyle(bsSolid);
        c_.Brush().SetColor(Hintergrund());
        c_.Pen().SetColor(Hintergrund());
        c_.Rectangle(x0_, y0_, x0_ + w, y0_ + h);
    }
    // The separator between the two halves on the screen panel.
    void Trenner(double basis) {
        if (!Bildschirm()) return;
        c_.Pen().SetColor(clBtnFace);
        c_.Pen().SetWidth(2);
        c_.Pen().SetStyle(psSolid);
        // Starts above the panel and ends below the ground line by 100 units each, so the line
        // spans the full height.
        c_.MoveTo(X(50), y0_ - 100);
        c_.LineTo(X(50), Y(basis) + 100);
    }
    const TSkizzenZiel& Ziel() const { return z_; }

  private:
    const TSkizzenZiel& z_;
    TCanvas& c_;
    int x0_, y0_;
};

// Returns an empty text for a number outside the table instead of indexing past it.
std::string Eintrag(int n) {
    return TTextTabelle::InRange(n) ? f_TextEinzahl(Tst[n]) : std::string();
}

} // namespace

// Left half: the house from the side with its chimney. Right half: a plan view of a block with its
// ridge line at 75 and the chimney as a small square. With `zeichnen` false nothing is drawn.
void P_MuendungSkizze1Zeichnen(const TSkizzenZiel& ziel, TCanvas& c, int y, bool zeichnen, int x) {
    if (!zeichnen) return;
    TSkizze s(ziel, c, x, y);
    const TMuendung& m = M();
    constexpr double basis = 40;
    // Heights above the ground line; they are subtracted from `basis` because y grows downwards.
    double traufe = 5, first = 30;
    // Only where this pitch is asked does the roof follow the answer: yes rises 18 mm over the
    // half width of 20, no rises 11.
    if (f_MuendungFrage25Grad()) {
        traufe = An(m.W_GT_25) ? 11 : 17;
        first = An(m.W_GT_25) ? 29 : 28;
    }
    // Yes sets the chimney top above the ridge, no below it: 35 or 26 against a ridge at 30.
    const double kopf = An(m.H_GE_40) ? 35 : 26;
    const bool innen = EDaten->KonzepE.LageVerlauf.Nr == 1;
    if (s.Bildschirm()) s.Flaeche(284, 120);

    // Chimney, house, the neighbouring block, then the ground line over their lower edges.
    const double links = innen ? 9 : 2;
    // Drawn before the house: at 9 mm it stands within the walls at 5 and 45, and the white house
    // then covers the part below the roof. At 2 mm it touches the outer wall.
    s.Rechteck(links, basis - kopf, links + 3, basis, ziel.Schornstein, false);
    s.Stift(clBlack, true);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(clWhite);
    c.Polygon({{s.X(5), s.Y(basis)}, {s.X(5), s.Y(basis - traufe)}, {s.X(25), s.Y(basis - first)},
               {s.X(45), s.Y(basis - traufe)}, {s.X(45), s.Y(basis)}});
    s.Rechteck(55, 11, 95, basis, Backstein, true);
    s.Stift(clBlack, false);
    s.Linie(75, 11, 75, basis);
    const double klein = innen ? 59 : 52;
    s.Rechteck(klein, 18, klein + 3, 21, ziel.Schornstein, false);
    // A line in the background colour wipes out the lower edges, so the buildings stand open on
    // the ground.
    s.Stift(s.Hintergrund(), true);
    s.Linie(0, basis, 95, basis);

    const double mitte = links + 1.5;
    const double oben = basis - kopf;
    if (f_MuendungFrageD()) {
        // Where the left roof slope reaches the height of the chimney top.
        const double xDach = 5 + (kopf - traufe) / (first - traufe) * 20;
        // For a chimney top at 26, eaves at 5 and a ridge at 30, xDach is 5 + 21 / 25 * 20 = 21.8.
        // The dotted line at the height of the chimney top runs 5 mm past both ends of d.
        s.Stift(s.Text(), false, psDot);
        s.Linie(mitte - 5, oben, xDach + 5, oben);
        s.Punkt(mitte, oben);
        s.Punkt(xDach, oben);
        s.Stift(Marke, false);
        s.Linie(mitte, oben, mitte, oben - 8);
        s.Linie(xDach, oben, xDach, oben - 8);
        s.Linie(mitte, oben - 7, xDach, oben - 7);
        s.Schrift((mitte + xDach) / 2 - 1, oben - 7 - 5, "d");
    } else {
        // Without the d question the height difference h between chimney top and ridge is shown;
        // the two dimensions are not drawn together.
        const double hFirst = basis - first;
        s.Punkt(mitte, oben);
        s.Punkt(25, hFirst);
        s.Stift(Marke, false);
        s.Linie(mitte, oben, 30, oben);
        s.Linie(25, hFirst, 30, hFirst);
        s.Linie(29, oben, 29, hFirst);
        s.Schrift(30, oben, "h");
    }
    if (f_MuendungFrageNachbar()) {
        const double hoehe = (11 + basis) / 2;
        // Yes puts the arrow at the right edge, beyond the ridge line as seen from the chimney; no
        // puts it at the left edge. The tip is at `start`, inside the block, and the shaft runs
        // outwards, from 91 to 97 or from 59 to 53.
        const bool nachRechts = An(m.M_First_VBR);
        const double start = nachRechts ? 91 : 59;
        const double ende = nachRechts ? start + 6 : start - 6;
        const double spitze = nachRechts ? 1 : -1;
        s.Stift(clBlue, true);
        s.Linie(start, hoehe, ende, hoehe);
        s.Linie(start, hoehe, start + spitze, hoehe - 1);
        s.Linie(start, hoehe, start + spitze, hoehe + 1);
        // The limit of 51 keeps both labels in the right half; the second stands one text height
        // lower.
        s.Schrift(start, hoehe + 3, Eintrag(2359), nachRechts, 51);
        s.Schrift(start, hoehe + 3 + s.ZeilenMm(), f_ErsterKlein(Eintrag(2158)), nachRechts, 51);
    }
    if (f_MuendungFrageS()) {
        s.Stift(Marke, false);
        // s runs from the middle of the chimney to the upper end of the ridge line.
        s.Linie(klein + 1.5, 19.5, 75, 11);
        s.Punkt(klein + 1.5, 19.5);
        s.Punkt(75, 11);
        s.Schrift((klein + 1.5 + 75) / 2, (19.5 + 11) / 2 + 1, "s");
    }
    s.Trenner(basis);
}

// Side view on the left, plan view on the right, 50 mm further along. The answers choose between
// two fixed shapes; entered dimensions do not scale the picture.
void P_MuendungSkizze2Zeichnen(const TSkizzenZiel& ziel, TCanvas& c, int y, bool zeichnen, int x) {
    if (!zeichnen) return;
    TSkizze s(ziel, c, x, y);
    const TMuendung& m = M();
    constexpr double basis = 40;
    const double mitteBau = 3 + (An(m.L_GT_15) ? 35 : 30);
    // The gable stands 11 mm above the chimney top for yes and 4 mm for no. Over the 33.5 or 28.5
    // mm to the middle of the structure, the drawn angle is then about 18 to 21 degrees or 7 to 8.
    const double giebel = basis - (An(m.HW_GT_10) ? 31 : 24);
    const double tiefe = An(m.BW_GT_30) ? 30 : 20;
    const bool winkel = f_MuendungFrageWinkel();
    // The labels s0, s1 and s2 belong to the number fields, so they appear only on the screen and
    // only in dimension mode.
    const bool masse = s.Bildschirm() && !f_MuendungFragenModus();
    if (s.Bildschirm()) s.Flaeche(284, 120);

    // Side view.
    const double kopf = basis - 20;
    s.Rechteck(3, kopf, 6, basis, ziel.Schornstein, false);
    s.Punkt(4.5, kopf);
    s.Punkt(mitteBau, giebel);
    s.Stift(Marke, false);
    s.Linie(4.5, 5, mitteBau, 5);
    s.Linie(4.5, kopf, 4.5, 4);
    s.Linie(mitteBau, giebel, mitteBau, 4);
    s.Schrift((4.5 + mitteBau) / 2, 0, "L");
    s.Stift(clBlack, true);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(clWhite);
    c.Polygon({{s.X(mitteBau - 10), s.Y(basis)}, {s.X(mitteBau - 10), s.Y(giebel + 10)}, {s.X(mitteBau), s.Y(giebel)},
               {s.X(mitteBau + 10), s.Y(giebel + 10)}, {s.X(mitteBau + 10), s.Y(basis)}});
    s.Stift(clBlack, false, psDot);
    // The middle line must follow the white fill of the structure, which would cover it.
    s.Linie(mitteBau, basis, mitteBau, giebel);
    s.Stift(s.Hintergrund(), true);
    s.Linie(0, basis, mitteBau + 10, basis);
    const TColor winkelFarbe = s.Bildschirm() ? clBlue : clBlack;
    if (winkel) {
        s.Stift(winkelFarbe, false);
        // Drawn after the structure as well, because both legs of the angle run across its wall to
        // the middle.
        s.Linie(4.5, kopf, mitteBau, kopf);
        s.Linie(4.5, kopf, mitteBau, giebel);
        s.Schrift(6 + 5, kopf - 5, "beta");
        if (masse) s.Schrift(mitteBau - 10, giebel - 2, "s0");
    }
    // The label keeps clear of the chimney (3 to 6 mm): a word too long for the gap runs on
    // over the structure's white wall instead, and stays left of the plan view.
    s.Schrift(mitteBau - 10 - 9, basis - 3 - s.ZeilenMm(), Eintrag(1383), true, 6 + 1, 50);

    // Plan view, 50 to the right.
    const double mitteDraufsicht = mitteBau + 50;
    // The chimney's middle is at 54.5, the 4.5 of the side view plus 50, so distances match in
    // both views.
    s.Rechteck(53, 18.5, 56, 21.5, ziel.Schornstein, false);
    s.Punkt(54.5, 20);
    // The structure lies evenly about the chimney's axis at 20: from 5 to 35 for yes, from 10 to
    // 30 for no.
    s.Rechteck(mitteDraufsicht - 10, 20 - tiefe / 2, mitteDraufsicht + 10, 20 + tiefe / 2, Backstein, true);
    s.Stift(clBlack, false);
    s.Linie(mitteDraufsicht, 20 - tiefe / 2, mitteDraufsicht, 20 + tiefe / 2);
    if (winkel) {
        s.Stift(clBlue, false);
        // The two legs end at the ends of the ridge line, and alfa is the angle between them; s1
        // and s2 are their lengths.
        s.Linie(54.5, 20, mitteDraufsicht, 20 - tiefe / 2);
        s.Linie(54.5, 20, mitteDraufsicht, 20 + tiefe / 2);
        s.Punkt(mitteDraufsicht, 20 - tiefe / 2);
        s.Punkt(mitteDraufsicht, 20 + tiefe / 2);
        s.Schrift(56 + 5, 18.5 - 1 - s.ZeilenMm(), "alfa");
        if (masse) {
            s.Schrift(mitteDraufsicht - 16, 20 - tiefe / 2, "s1");
            s.Schrift(mitteDraufsicht - 16, 20 + tiefe / 2 - 4, "s2");
        }
    }
    // The left limit of 50 keeps a long word out of the side view.
    s.Schrift(mitteDraufsicht - 10 - 9, basis - 3 - s.ZeilenMm(), Eintrag(1383), true, 50);
    s.Trenner(basis);
}

} // namespace ofenix
