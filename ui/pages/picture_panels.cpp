/*
 * Fills pooled page panels with pictures, free drawings or line diagrams, and draws the same
 * diagrams on the print canvas. A picture name is resolved by its form to a disk file, an entry of
 * a JPEG archive or an entry of the bitmap list. The diagram routine is shared by screen and
 * printer: a mode number selects colours, pen widths and resolution, and a scale object turns
 * values into device positions. Since panels are reused, each setter writes bounds, colour, hint
 * and picture anew. The setters move the caller's x or y on, so consecutive calls line up on the
 * page.
 */
#include "ui/pages/picture_panels.h"

#include "common/folders.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "common/undefined.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/jpeg.h"
#include "ui/framework/base_form.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/form_services.h"
#include "ui/framework/page_controls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace ofenix {

// ---- the JPEG picture archive -------------------------------------------------------------

namespace {

// A decimal integer with surrounding blanks; false for anything else.
bool Ganzzahl(std::string_view text, std::int64_t& zahl) {
    // from_chars accepts no leading blanks and stops at the first foreign character, hence the
    // trim and the test that the end was reached: " 12 " gives 12, "12a" and an overflowing number
    // fail. After a failure the content of `zahl` must not be used, as "12a" has already stored
    // 12.
    const std::string t = rtl::Trim(text);
    const char* ende = t.data() + t.size();
    const auto [p, fehler] = std::from_chars(t.data(), ende, zahl);
    return !t.empty() && fehler == std::errc() && p == ende;
}

} // namespace

// Looks the name up in the .idx text file, whose lines start with name;offset, and decodes the
// JPEG at that byte offset of the .jps file. The comparison is exact, so the caller brings the
// name in the index's letter case. `bild` is assigned only after a complete load; an absent file,
// unknown name or bad offset just gives false.
bool f_JpegArchivBild(std::string_view archiv, std::string_view name, vcl::TJPEGImage& bild) {
    // An empty name would match an index line whose first field is empty.
    if (name.empty()) return false;
    const std::string index = f_ProgrammPfad(std::string(archiv) + ".idx");
    const std::string daten = f_ProgrammPfad(std::string(archiv) + ".jps");
    if (!rtl::FileExists(index) || !rtl::FileExists(daten)) return false;
    std::string text;
    if (!rtl::ReadFileBytes(index, text)) return false;

    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        // The last line may end without a line feed; the text's end then closes it, and the next
        // start lies beyond the text, which ends the loop.
        if (ende == std::string::npos) ende = text.size();
        std::string rest = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (!rest.empty() && rest.back() == '\r') rest.pop_back();
        std::string feld;
        P_SchneideFeldAb(rest, ";", feld);
        if (feld != name) continue;
        // The first line of the name decides; a damaged line is a missing picture, not a
        // failed page.
        P_SchneideFeldAb(rest, ";", feld);
        std::int64_t versatz = -1;
        if (!Ganzzahl(feld, versatz) || versatz < 0) return false;
        try {
            vcl::TFileStream strom(rtl::OsName(daten), vcl::fmOpenRead);
            if (strom.Seek(versatz, vcl::soBeginning) != versatz) return false;
            // Decoding goes into a local picture, so an exception halfway leaves the caller's
            // picture untouched.
            vcl::TJPEGImage gelesen;
            gelesen.LoadFromStream(strom);
            bild.Assign(gelesen);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    return false;
}

// ---- picture panels -------------------------------------------------------------------------

void P_SeiteBildSetzen(TzqForm* form, std::int32_t& x, std::int32_t y, vcl::TColor farbe, bool transparent,
                       const std::string& hinweis, const std::string& bildname, std::int32_t hoehe,
                       std::int32_t breite) {
    // Checked before a panel is taken, so a call without a picture uses up none of the pool.
    if (bildname.empty() || !form) return;
    TDatPanel* panel = form->Panels.Naechstes();
    if (!panel) return;
    if (hoehe <= 0) hoehe = 19;
    if (breite <= 0) breite = 19;
    P_BildPanelFuellen(panel, std::abs(x), y, transparent, hinweis, bildname, farbe, hoehe, breite);
    // The sign of x is a switch: 100 with width 19 places the panel at 100 and returns 122, while
    // -100 also places it at 100 but leaves x alone, for a caller that does its own positioning.
    if (x > 0) x += breite + 3;
}

namespace {

// The alignment letter of an archive picture; false for a letter that leaves it as it is.
bool Ausrichtung(char buchstabe, vcl::TAlign& ausrichtung, bool& zentriert) {
    // Reset even when the letter is unknown, whereas `ausrichtung` then keeps the caller's value.
    zentriert = false;
    switch (buchstabe) {
    case 'B':
        ausrichtung = vcl::alBottom;
        return true;
    case 'C':
        ausrichtung = vcl::alClient;
        zentriert = true;
        return true;
    case 'L':
        ausrichtung = vcl::alLeft;
        return true;
    case 'N':
        ausrichtung = vcl::alNone;
        return true;
    case 'R':
        ausrichtung = vcl::alRight;
        return true;
    case 'T':
        ausrichtung = vcl::alTop;
        return true;
    default:
        return false;
    }
}

} // namespace

void P_BildPanelFuellen(TDatPanel* panel, std::int32_t x, std::int32_t y, bool transparent,
                        const std::string& hinweis, const std::string& bildname, vcl::TColor farbe,
                        std::int32_t hoehe, std::int32_t breite) {
    if (!panel || bildname.empty()) return;
    panel->SetBevelInner(vcl::bvNone);
    panel->SetBevelOuter(vcl::bvNone);
    panel->SetBevelWidth(1);
    const int rand = panel->BevelWidth();
    // The panel is larger than the picture area by the bevel width on both sides: 19 x 19 with a
    // bevel of 1 gives 21 x 21.
    panel->SetBounds(x, y, breite + 2 * rand, hoehe + 2 * rand);
    panel->SetColor(farbe);
    panel->SetHint(f_Verkette({f_TextMehrzahl(Tst[1966]), "\r\n", f_TextMehrzahl(hinweis)}));
    panel->SetShowHint(true);
    panel->SetVisible(true);

    TDatImage* bild = panel->Bild;
    // Pooled panels keep their last picture; a picture that is not found shows nothing.
    bild->Picture().SetGraphic(nullptr);
    bild->SetBounds(0, 0, breite, hoehe);
    bild->SetTransparent(transparent);

    // The backslash test comes first, so a relative path such as ".\a.bmp" is taken as a file and
    // not as an archive name.
    if (bildname.find('\\') != std::string::npos) {
        const std::string datei = rtl::ResolvePath(bildname);
        if (rtl::FileExists(datei)) {
            try {
                bild->Picture().LoadFromFile(rtl::OsName(datei));
            } catch (const std::exception&) {
                bild->Picture().SetGraphic(nullptr);
            }
        }
        bild->SetAlign(vcl::alNone);
        bild->SetCenter(false);
    } else if (bildname.front() == '.') {
        // An archive name is a dot, an alignment letter and the entry: ".CABC" means
        // client-aligned entry ABC. The length tests keep a lone "." from reading past the end; it
        // yields an empty entry name, which the archive lookup refuses.
        const char buchstabe = bildname.size() > 1 ? bildname[1] : '\0';
        const std::string name = rtl::AnsiUpperCase(bildname.size() > 2 ? bildname.substr(2) : std::string());
        vcl::TJPEGImage jpeg;
        if (f_JpegArchivBild("ofe_JPG", name, jpeg))
            bild->Picture().Assign(static_cast<const vcl::TGraphic*>(&jpeg));
        vcl::TAlign ausrichtung = vcl::alNone;
        bool zentriert = false;
        if (Ausrichtung(buchstabe, ausrichtung, zentriert)) {
            bild->SetAlign(ausrichtung);
            bild->SetCenter(zentriert);
        }
    } else if (BitmapListe && BitmapListe->BildSetzen(rtl::AnsiUpperCase(bildname), bild)) {
        bild->SetAlign(vcl::alNone);
        bild->SetCenter(false);
    } else {
        // Only a name missing from the bitmap list hides the panel; a file or archive picture that
        // fails to load leaves an empty panel in its colour.
        panel->SetVisible(false);
    }

    // Every picture is centred by its own size (an empty one counts 0 x 0).
    if (panel->Visible() && bild->Align() == vcl::alNone) {
        const int w = bild->Picture().Width(), h = bild->Picture().Height();
        // A 16 wide picture in a 19 wide area starts at 1 + 3 / 2 = 2. A larger one gets a
        // negative start, 40 wide gives 1 - 21 / 2 = -9, so its middle part shows. Pictures with
        // another alignment are placed by that alignment and skipped here.
        bild->SetBounds(rand + (breite - w) / 2, rand + (hoehe - h) / 2, breite, hoehe);
    }
}

void P_SeiteZeichenflaecheSetzen(TzqForm* form, std::int32_t& x, std::int32_t y, vcl::TColor farbe,
                                 const std::string& hinweis, const TZeichenRueckruf& zeichnen,
                                 std::int32_t hoehe, std::int32_t breite) {
    if (!form) return;
    TDatPanel* panel = form->Panels.Naechstes();
    if (!panel) return;
    panel->SetBevelInner(vcl::bvNone);
    panel->SetBevelOuter(vcl::bvNone);
    panel->SetBevelWidth(1);
    const int rand = panel->BevelWidth();
    panel->SetBounds(std::abs(x), y, breite + 2 * rand, hoehe + 2 * rand);
    panel->SetColor(farbe);
    panel->SetHint(f_TextMehrzahl(Tst[1966]) + "\r\n" + f_TextMehrzahl(hinweis));
    panel->SetShowHint(true);
    panel->SetVisible(true);

    TDatImage* bild = panel->Bild;
    bild->Picture().SetGraphic(nullptr);
    bild->SetAlign(vcl::alNone);
    bild->SetCenter(false);
    // The size must be final before the callback runs, since it draws at once on the image's
    // canvas.
    bild->SetBounds(rand, rand, panel->Width() - 2 * rand, panel->Height() - 2 * rand);
    if (zeichnen && bild->Width() > 0 && bild->Height() > 0) zeichnen(bild->Canvas());
    // Same sign rule as for pictures: only a positive x moves on, by the width plus 3.
    if (x > 0) x += breite + 3;
}

// ---- line diagrams --------------------------------------------------------------------------

namespace {

// Device positions of diagram values. A range without extent has no scale: its values all
// sit at the edge of the plot area.
struct TMassstab {
    // The diagram is held by reference and must outlive the scale; the origin is copied, so a
    // later change of the caller's y does not shift positions.
    const TDiagRec& d;
    std::int32_t x0, y0;

    // Sums are formed in 64 bits and limited here, so a value far outside the range cannot
    // overflow the int coordinate.
    int Begrenzt(std::int64_t v) const {
        constexpr std::int64_t grenze = std::numeric_limits<std::int32_t>::max();
        return static_cast<int>(std::clamp(v, -grenze, grenze));
    }
    // The range fills the width right of the left margin. With XMin 0, XMax 10, Breite 120,
    // RandLinks 20 and x0 0, the value 5 gives 5 * 100 / 10 + 20 = 70.
    int X(double v) const {
        const double spanne = d.XMax - d.XMin;
        const double a = spanne != 0 ? (v - d.XMin) * (d.Breite - d.RandLinks) / spanne : 0.0;
        return Begrenzt(std::int64_t{x0} + f_ZuGanzzahl(a + d.RandLinks));
    }
    // Device y grows downwards, so the scaled value is subtracted from the bottom of the plot.
    // With YMin 0, YMax 4, Hoehe 100, RandUnten 20 and y0 0, the value 1 gives 80 - 20 = 60.
    int Y(double v) const {
        const double spanne = d.YMax - d.YMin;
        const double a = spanne != 0 ? (v - d.YMin) * (d.Hoehe - d.RandUnten) / spanne : 0.0;
        return Begrenzt(std::int64_t{y0} + (d.Hoehe - d.RandUnten) - f_ZuGanzzahl(a));
    }
    int Links() const { return x0 + d.RandLinks; }
    int Rechts() const { return x0 + d.Breite; }
    int Unten() const { return y0 + d.Hoehe - d.RandUnten; }
};

// Millimetres in device units: the print job's resolution on the printer (mode 2), 72 dots
// per inch on the screen.
int MmZuPunkte(int modus, double mm, bool senkrecht) {
    // Printers may resolve differently across and down, hence the direction flag. On the screen 2
    // mm are 2 * 72 / 25.4 = 5.67, rounded to 6.
    const int dpi = modus == 2 ? FormDienste().DruckPunkteProZoll(senkrecht) : 72;
    return static_cast<int>(rtl::Round(mm * dpi / 25.4));
}

struct TLinie {
    char Art;
    bool Dick;
    double Wert;
    std::string Beschriftung;
};

// The items of a grid-line list: kind letter, width digit, a blank, the value.
std::vector<TLinie> Linien(const std::string& liste) {
    std::vector<TLinie> linien;
    std::string rest = liste, eintrag;
    while (!rest.empty()) {
        P_SchneideFeldAb(rest, ";", eintrag);
        if (eintrag.empty()) continue;
        // The text from the fourth character on is both the value and the label, so the label
        // appears exactly as written: "L2 50" is a thick full line at 50 labelled "50".
        const std::string zahl = eintrag.size() > 3 ? eintrag.substr(3) : std::string();
        double wert = f_TextZahl(zahl);
        // An item without a usable number still gives an entry, at value 0, since an undefined
        // value must not reach the scale.
        if (f_Undefiniert(wert)) wert = 0;
        linien.push_back({eintrag[0], eintrag.size() > 1 && eintrag[1] == '2', wert, zahl});
    }
    return linien;
}

// The canvas's settings the drawing changes, given back when it ends, also by an exception.
class TLeinwandStand {
  public:
    // Copies the settings rather than keeping references, because the drawing changes the canvas's
    // own pen, brush and font.
    explicit TLeinwandStand(vcl::TCanvas& c) : c_(c) {
        stift_.Assign(c.Pen());
        pinsel_.Assign(c.Brush());
        schrift_.Assign(c.Font());
    }
    ~TLeinwandStand() {
        // The clip rectangle is removed, not put back, so a caller with a clip of its own has to
        // set it again.
        c_.RemoveClipRect();
        c_.Pen().Assign(stift_);
        c_.Brush().Assign(pinsel_);
        c_.Font().Assign(schrift_);
    }
    // A copy would restore the canvas a second time when it ends.
    TLeinwandStand(const TLeinwandStand&) = delete;
    TLeinwandStand& operator=(const TLeinwandStand&) = delete;

  private:
    vcl::TCanvas& c_;
    vcl::TPen stift_;
    vcl::TBrush pinsel_;
    vcl::TFont schrift_;
};

} // namespace

// Paints in layers whose order matters: background, grid, curves, margins, labels, and on the
// printer the frames. A later layer covers what an earlier one left outside its area. On return y
// lies below the diagram.
void P_DiagrammZeichnen(int modus, vcl::TCanvas& c, std::int32_t& y, const TDiagRec& d, std::int32_t x) {
    const bool drucker = modus == 2;
    const TMassstab m{d, x, y};
    {
        // Needs a name, as an unnamed temporary would restore the canvas at once; the enclosing
        // block ends the guard before y is moved on.
        const TLeinwandStand stand(c);
        vcl::TColor hintergrund, gitter, rand;
        int duenn = 1, dick = 2, kurvenFaktor = 1;
        if (drucker) {
            hintergrund = vcl::clWhite;
            gitter = vcl::clBlack;
            rand = vcl::RGB(224, 224, 224);
            // Pen widths grow with the resolution so lines keep their look on paper: 600 dots per
            // inch give 600 / 72 = 8 units. Below 72 the maximum holds the factor at 1.
            dick = kurvenFaktor = std::max(1, FormDienste().DruckPunkteProZoll(false) / 72);
        } else {
            hintergrund = vcl::clInfoBk;
            gitter = rand = FarbeFenster;
            P_StandardSchrift(c.Font(), -1);
        }
        c.Font().SetSize(8);
        const int mm1x = MmZuPunkte(modus, 1, false), mm1y = MmZuPunkte(modus, 1, true);
        const int mm2x = MmZuPunkte(modus, 2, false), mm2y = MmZuPunkte(modus, 2, true);

        // Keeps steep curves and lines at values outside the range from drawing beyond the diagram
        // into its neighbours.
        c.SetClipRect(vcl::Rect(x, y, x + d.Breite, y + d.Hoehe));
        c.Brush().SetStyle(vcl::bsSolid);
        c.Brush().SetColor(hintergrund);
        c.FillRect(vcl::Rect(x, y, x + d.Breite, y + d.Hoehe));

        const std::vector<TLinie> xLinien = Linien(d.XLinien);
        const std::vector<TLinie> yLinien = Linien(d.YLinien);
        c.Pen().SetStyle(vcl::psSolid);
        c.Pen().SetColor(gitter);
        for (const TLinie& l : xLinien) {
            c.Pen().SetWidth(l.Dick ? dick : duenn);
            const int px = m.X(l.Wert);
            // 'L' runs across the whole plot, 'T' is a tick of 1 mm at the axis. Another letter
            // draws nothing here, but its label is still written below.
            if (l.Art == 'L') {
                c.MoveTo(px, m.Unten());
                c.LineTo(px, y);
            } else if (l.Art == 'T') {
                c.MoveTo(px, m.Unten());
                c.LineTo(px, m.Unten() - mm1y);
            }
        }
        for (const TLinie& l : yLinien) {
            c.Pen().SetWidth(l.Dick ? dick : duenn);
            const int py = m.Y(l.Wert);
            if (l.Art == 'L') {
                c.MoveTo(m.Links(), py);
                c.LineTo(m.Rechts(), py);
            } else if (l.Art == 'T') {
                c.MoveTo(m.Links(), py);
                c.LineTo(m.Links() + mm1x, py);
            }
        }

        // Curves from the last slot in use down to the first.
        const int segmente = std::clamp((d.Breite - d.RandLinks) / 5, 1, 80);
        const double schritt = (d.XMax - d.XMin) / segmente;
        const double spanne = d.YMax - d.YMin;
        // The count is limited to the slots 1 and 2; running downwards draws curve 1 last, so it
        // lies on top where both meet.
        for (int k = std::clamp(d.KurvenAnzahl, 0, 2); k >= 1; --k) {
            const TKurve kurve = d.Kurve[k];
            if (!kurve || kurve == KurveKeine) continue;
            c.Pen().SetWidth(d.LinienBreite[k] * kurvenFaktor);
            c.Pen().SetColor(static_cast<vcl::TColor>(d.Farbe[k]));
            // This function serves as a marker: it is compared, not evaluated, and stands for a
            // vertical line at the slot's own x value. An undefined value draws no line.
            if (kurve == KurveSenkrecht) {
                if (f_Undefiniert(d.XSenkrecht[k])) continue;
                const int px = m.X(d.XSenkrecht[k]);
                c.MoveTo(px, y);
                c.LineTo(px, m.Unten());
                continue;
            }
            // The first point is always computed, even for a curve that ends before it starts.
            std::vector<vcl::TPoint> punkte;
            double wx = d.XVon[k];
            do {
                double wy = kurve(k, wx);
                // Limits the value to ten ranges beyond each end, for 0..4 to -40..44. The line
                // still leaves the plot steeply, while the coordinates stay moderate.
                wy = std::min(wy, d.YMax + 10 * spanne);
                wy = std::max(wy, d.YMin - 10 * spanne);
                punkte.push_back({m.X(wx), m.Y(wy)});
                // The step is added up, so rounding may carry the last point just past the end;
                // the 1e-9 still admits it. The limit of 81 points, 80 segments and the start,
                // also ends the loop when XMin equals XMax and the step is 0.
                wx += schritt;
            } while (wx <= d.XBis[k] + 1e-9 && punkte.size() < 81);
            // One point makes no line.
            if (punkte.size() >= 2) c.Polyline(punkte);
        }

        // The margins cover what the curves drew into them.
        c.Brush().SetStyle(vcl::bsSolid);
        // Must follow the curves and precede the texts, or the texts in the margins would be
        // painted over.
        c.Brush().SetColor(rand);
        c.FillRect(vcl::Rect(x, m.Unten(), x + d.Breite, y + d.Hoehe));
        c.FillRect(vcl::Rect(x, y, m.Links(), y + d.Hoehe));

        // A clear brush lets the texts stand without a filled box behind them, and it also keeps
        // the printer's frames below from filling the finished diagram.
        c.Brush().SetStyle(vcl::bsClear);
        const std::string xText = f_OhneMarkup(d.XText), yText = f_OhneMarkup(d.YText);
        // The axis text sits one text height plus 2 mm under the plot, which leaves the row above
        // it to the value labels.
        c.TextOut(m.Links(), m.Unten() + c.TextHeight(xText) + mm2y, xText);
        c.TextOut(m.Links() + mm2x, y + mm2y, yText);

        c.Pen().SetWidth(1);
        c.Pen().SetColor(vcl::clBlack);
        for (const TLinie& l : xLinien) {
            const int px = m.X(l.Wert);
            const int breite = c.TextWidth(l.Beschriftung);
            // Labels are centred on their line, but one at the right edge would be cut in half by
            // the clip, so it ends 4 units before the edge.
            const int links = px == m.Rechts() ? px - 4 - breite : px - breite / 2;
            c.TextOut(links, m.Unten() + mm1y, l.Beschriftung);
        }
        for (const TLinie& l : yLinien) {
            const int py = m.Y(l.Wert);
            // A label at the top edge starts at the edge itself instead of half its height above,
            // where the clip would cut it.
            const int oben = py <= y ? y : py - c.TextHeight(l.Beschriftung) / 2;
            c.TextOut(m.Links() - mm1x - c.TextWidth(l.Beschriftung), oben, l.Beschriftung);
        }

        // The outer frame is thin, the plot's frame thick; both are drawn last so that the margin
        // fill cannot cover them.
        if (drucker) {
            c.Pen().SetWidth(duenn);
            c.Rectangle(x, y, x + d.Breite, y + d.Hoehe);
            c.Pen().SetWidth(dick);
            c.Rectangle(m.Links(), y, m.Rechts(), m.Unten());
        }
    }
    // Only now may y change, as the drawing above uses it as the top edge throughout.
    y += d.Hoehe;
}

void P_SeiteDiagrammSetzen(TzqForm* form, std::int32_t& y, std::int32_t x, const TDiagRec& diagramm) {
    if (!form) return;
    TDatPanel* panel = form->Panels.Naechstes();
    if (!panel) return;
    panel->SetBounds(x, y, diagramm.Breite, diagramm.Hoehe);
    panel->SetBevelInner(vcl::bvNone);
    panel->SetBevelOuter(vcl::bvLowered);
    panel->SetBevelWidth(2);
    panel->SetColor(FarbeHilfe);
    panel->SetHint(diagramm.Titel);
    panel->SetShowHint(true);
    panel->SetVisible(true);

    const int rand = panel->BevelWidth();
    TDatImage* bild = panel->Bild;
    bild->Picture().SetGraphic(nullptr);
    bild->SetAlign(vcl::alNone);
    bild->SetCenter(false);
    bild->SetBounds(rand, rand, panel->Width() - 2 * rand, panel->Height() - 2 * rand);
    if (bild->Width() > 0 && bild->Height() > 0) {
        // The image has its own coordinates starting at 0, so the drawing advances this local
        // value, and the page's y is moved separately below.
        std::int32_t oben = 0;
        P_DiagrammZeichnen(1, bild->Canvas(), oben, diagramm, 0);
    }
    y += diagramm.Hoehe;
}

void P_DruckDiagramm(std::int32_t& y, std::int32_t x, const TDiagRec& diagramm, const std::string& zeile) {
    const TFormDienste& druck = FormDienste();
    vcl::TCanvas* leinwand = druck.DruckGrafikLeinwand();
    if (!leinwand) {
        // Without a canvas the height is still added, so what follows on the page keeps its
        // position.
        y += diagramm.Hoehe;
        return;
    }
    // The text line gets a copy of y, so whatever it adds does not push the diagram down; both
    // start at the same height.
    int zeilenY = y;
    druck.DruckZeile(zeilenY, zeile);
    P_DiagrammZeichnen(2, *leinwand, y, diagramm, x);
}

} // namespace ofenix
