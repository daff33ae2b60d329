/*
 * Works out the temperature a flue pipe causes at the inner face of a wall of combustible parts,
 * and builds the pages where its inputs are entered. The inputs sit in the project record:
 * flue-gas temperature, build-up of the flue, optional insulation, and the wall with the room or
 * outside air behind it. Page 140 runs the calculation first, stores the rounded result in the
 * record and then draws the sketch, the result row and the remarks from it. Its buttons lead to
 * pages 141 to 143, which edit the three build-ups through one shared layer table and refresh
 * derived conductivities before they place their fields.
 */
#include "ui/pages/combustible_parts_pages.h"

#include "calc/calc_state.h"
#include "common/flag_words.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/thermal_resistance.h"
#include "components/wall_materials.h"
#include "model/category_texts.h"
#include "model/component_descriptions.h"
#include "model/cross_section_geometry.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/shell_services.h"
#include "model/value_texts.h"
#include "platform/vcl/canvas.h"
#include "ui/data/selection_lists.h"
#include "ui/data/text_keys.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/picture_panels.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace ofenix {

namespace {

// Upper bound of the selection fields whose list has no limit of its own.
constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();

// Fetches the data through `EDaten` on each call, so callbacks and paint routines that run later
// see the current project record; do not keep the reference beyond one call.
TObTE& O() {
    return EDaten->ObTE;
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// "358 K" as the display unit of temperatures shows it.
std::string Temperatur(double k) {
    return f_AnzeigeWertMitEinheit(12, 2, k);
}

// The state bits 1 and 2: the program derives the value.
bool Abgeleitet(std::int32_t status) {
    // Both bits must be set: status 3 counts as derived, status 129 does not, because 129 & 3 is
    // 1.
    return (status & 3) == 3;
}

void Bemerkung(std::int32_t nr, std::initializer_list<std::string> parameter = {}) {
    const std::vector<std::string> p(parameter);
    P_AllgBemerkungHinzu(nr, p, 0);
}

// The value of a build-up's total thickness or resistance beside a row.
void WertDaneben(TzqForm* form, std::int32_t zeile, std::int32_t spalte, const std::string& text) {
    P_TextAnZeile(form, zeile, f_SpaltenPixel(spalte), text, true, 0);
}

// The resistance row at the bottom of pages 141 to 143.
void WiderstandZeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, double r) {
    // An undefined resistance leaves the row out and `zeile` where it was.
    if (f_Undefiniert(r)) return;
    P_LinkerUndRechterText(form, zeile, spalte, Tst[2174], f_AnzeigeWertMitEinheit(16, 1, r), true, 0);
}

void BlockUnten(TzqForm* form, std::int32_t& zeile, double zeilen) {
    zeile = f_BlockOben(form ? form->InnenHoehe : 0, zeile, zeilen);
}

} // namespace

// A flue-gas temperature exactly at the soot-fire threshold already gets the soot-fire limit.
double f_ObTGrenze(double te) {
    return f_GroesserGleich(te, ObTRussbrandTemperatur) ? ObTGrenzeRussbrand : ObTGrenzeNormal;
}

// Gate for the calculation: the flue gas must be warmer than 273 K and each build-up in use must
// be complete. The insulation is checked only while `Vorhanden` is 2, so leftovers of an
// insulation that was switched off do not block the result.
bool f_ObTEingabenVollstaendig() {
    const TObTE& o = O();
    if (!f_Groesser(o.Te.Wert, 273)) return false;
    if (!f_WandAufbauVollstaendig(o.AKE.MArt.Nr, o.AKE.Mantel, o.AKE.Schicht)) return false;
    if (o.DaemmE.Vorhanden.Wert == 2 &&
        !f_WandAufbauVollstaendig(o.DaemmE.MArt.Nr, o.DaemmE.Mantel, o.DaemmE.Schicht))
        return false;
    return f_WandAufbauVollstaendig(o.WandE.MArt.Nr, o.WandE.Mantel, o.WandE.Schicht);
}

namespace {

// The remark that tells the user what to fill in. While the inputs are incomplete no
// resistance is computed, so the build-ups themselves say which one is missing; a
// flue-gas temperature not above 0 °C has the general remark, which names it.
std::int32_t FehlendeAngabe(double rF, double rD, double rW) {
    // The checks run in the same order as in `f_ObTEingabenVollstaendig`, so the first gap found
    // there is the one reported. Keep the two in step when an input is added.
    const TObTE& o = O();
    if (!f_Groesser(o.Te.Wert, 273)) return 40990;
    if (!f_WandAufbauVollstaendig(o.AKE.MArt.Nr, o.AKE.Mantel, o.AKE.Schicht)) return 40991;
    if (o.DaemmE.Vorhanden.Wert == 2 &&
        !f_WandAufbauVollstaendig(o.DaemmE.MArt.Nr, o.DaemmE.Mantel, o.DaemmE.Schicht))
        return 40992;
    if (!f_WandAufbauVollstaendig(o.WandE.MArt.Nr, o.WandE.Mantel, o.WandE.Schicht)) return 40993;
    // Reached with complete inputs: a resistance could still not be determined, or a heat transfer
    // coefficient is not above 0, which ends at the general remark.
    return f_Undefiniert(rF) ? 40991 : f_Undefiniert(rD) ? 40992 : f_Undefiniert(rW) ? 40993 : 40990;
}

} // namespace

// Treats the path from flue gas to ambient air as resistances in series and returns the unrounded
// temperature between insulation and wall, or `Undefiniert`. It also has side effects: it writes
// `alfa` and `Tu` into the record and replaces the general remarks, so a caller must read those
// afterwards.
double f_TemperaturBrennbareBauteile() {
    TObTE& o = O();
    double r = Undefiniert, rF = Undefiniert, rD = Undefiniert, rW = Undefiniert;
    if (f_ObTEingabenVollstaendig()) {
        // The side of the wall picks the ambient values: 2 takes the pair ending in A, anything
        // else the pair ending in R. They are copied into the record because the sketch prints
        // `Tu` from there; with incomplete inputs the previous values stay.
        if (o.WandE.InnenAussen.Nr == 2) {
            o.alfa.Wert = o.BasisE.alfaA.Wert;
            o.Tu.Wert = o.BasisE.TuA.Wert;
        } else {
            o.alfa.Wert = o.BasisE.alfaR.Wert;
            o.Tu.Wert = o.BasisE.TuR.Wert;
        }
        rF = f_WandWiderstandQuerschnitt(o.AKE.QS, o.AKE.MArt.Nr, o.AKE.Mantel, 5, o.AKE.Schicht);
        // Without insulation the resistance is 0, not undefined, so it drops out of the sum
        // instead of blocking the result.
        rD = o.DaemmE.Vorhanden.Wert == 1
                 ? 0.0
                 : f_WandWiderstandEben(o.DaemmE.MArt.Nr, o.DaemmE.Mantel, o.DaemmE.Schicht);
        rW = f_WandWiderstandEben(o.WandE.MArt.Nr, o.WandE.Mantel, o.WandE.Schicht);
        const double ai = o.alfi.Wert, aa = o.alfa.Wert;
        // An undefined resistance leaves the result undefined; it must not reach the sum.
        if (f_Groesser(ai, 0) && f_Groesser(aa, 0) && !f_Undefiniert(rF) && !f_Undefiniert(rD) &&
            !f_Undefiniert(rW)) {
            // `k` is the part of the resistance between the wanted point and the ambient air, and
            // the temperature there rises above `Tu` in the ratio k / summe. Example: ai = aa =
            // 10, rF = 0.1, rD = 1.3, rW = 0.4 give k = 0.5 and summe = 2.0; with Te = 473 and Tu
            // = 293 the result is 293 + 180 * 0.25 = 338 K.
            const double k = 1 / aa + rW;
            const double summe = 1 / ai + rF + rD + rW + 1 / aa;
            if (f_Groesser(summe, 0)) r = o.Tu.Wert + (o.Te.Wert - o.Tu.Wert) * k / summe;
        }
    }
    // Cleared before the branch, so remarks of an earlier calculation do not remain beside a new
    // result or beside a missing one.
    P_AllgBemerkungenLoeschen();
    if (f_Undefiniert(r)) {
        Bemerkung(FehlendeAngabe(rF, rD, rW));
        return r;
    }
    // The rounded value goes into the remark text only; the comparison with the limit and the
    // return value use `r` itself.
    const double gerundet = f_Gerundet(1, r);
    const double grenze = f_ObTGrenze(o.Te.Wert);
    Bemerkung(40900, {Temperatur(ObTGrenzeNormal), Temperatur(ObTGrenzeRussbrand)});
    Bemerkung(40910);
    if (f_Groesser(rW, 2.5)) Bemerkung(40920, {f_AnzeigeWertMitEinheit(16, 1, 2.5), Temperatur(grenze)});
    Bemerkung(f_Groesser(r, grenze) ? 40930 : 40932, {Temperatur(gerundet), Temperatur(grenze)});
    return r;
}

// Names a build-up by its first layer that has a material. If that layer has no text, the search
// stops and the substitute text is returned, rather than the name of a layer further out.
std::string f_ObTErsteSchichtText(const rtl::Array<TSchichtE, 1, 6>& schicht) {
    for (const TSchichtE& s : schicht)
        if (s.Mat.Nr >= 0) {
            const std::string text = f_AuswahlText8512(s.Mat);
            if (!text.empty()) return text;
            break;
        }
    return Einzahl(1059);
}

// Total thickness by kind of build-up: 2 has one thickness for the whole shell, 1 adds up its
// layers, other kinds give 0. Layers without a material are skipped because their thickness field
// may still hold a number. Layers of 0.03 and 0.05 give 0.08.
double f_ObTWandDicke(std::int32_t mart, const TMantelE& mantel, const rtl::Array<TSchichtE, 1, 6>& schicht) {
    if (mart == 2) return mantel.Dicke.Wert;
    if (mart != 1) return 0;
    double d = 0;
    for (const TSchichtE& s : schicht)
        if (s.Mat.Nr >= 0) d += s.Dicke.Wert;
    return d;
}

// Refreshes the values the program derives itself and leaves those with another status untouched.
// The layer thickness enters the lookup, so a changed thickness takes effect the next time a page
// calls this; call it before the fields are placed, or they show the old value.
void P_ObTWandDaten(std::int32_t mart, TMantelE& mantel, rtl::Array<TSchichtE, 1, 6>& schicht) {
    if (mart == 1) {
        for (TSchichtE& s : schicht)
            if (s.Mat.Nr >= 0 && Abgeleitet(s.Wlz.Status))
                s.Wlz.Wert = f_Waermeleitfaehigkeit(s.Mat.Nr, 273, s.Dicke.Wert);
    } else if (mart == 2 && mantel.Bez.Nr >= 0 && Abgeleitet(mantel.Wdw.Status)) {
        mantel.Wdw.Wert = f_WdwAusKennziffer(mantel.Bez.Nr);
    }
}

// ---- sketch ----------------------------------------------------------------------------------

void P_ObTSkizze(int ziel, vcl::TCanvas* canvas, std::int32_t& y, bool zeichnen, std::int32_t& x,
                 int druckerDpi) {
    // Dimensions are given in millimetres and scaled to the target: 72 dpi on the screen makes
    // px(5) 14 pixels, a printer with 300 dpi makes it 59.
    const double proMm = (ziel == 2 ? druckerDpi : 72) / 25.4;
    auto px = [&](double mm) { return static_cast<int>(std::lround(mm * proMm)); };
    const int x0 = x, y0 = y;
    // Each distance is rounded on its own and then added, so edges shared by two shapes have the
    // same coordinate and leave no gap at any resolution.
    const int x1 = x0 + px(5), x2 = x1 + px(6), x3 = x2 + px(4), x4 = x3 + px(12 + 2 * 4 + 6),
              x5 = x4 + px(2), x6 = x4 + px(3), rechts = x6 + px(50);
    const int y1 = y0 + px(3), y2 = y1 + px(6 + 12 + 2 * 4), y3 = y2 + px(4), y4 = y3 + px(6),
              unten = y4 + px(3 * 3);
    // The height is added before the early return, so a call with `zeichnen` false, or without a
    // canvas, measures the sketch. At 72 dpi it is 9 + 74 + 11 + 17 + 26 = 137 pixels.
    y += unten - y0;
    if (!zeichnen || !canvas) return;

    const TObTE& o = O();
    const bool druck = ziel == 2;
    const vcl::TColor hintergrund = druck ? vcl::clWhite : vcl::clInfoBk;
    const vcl::TColor wand = druck ? vcl::clWhite : vcl::RGB(224, 224, 224);
    const vcl::TColor daemmung = druck ? vcl::RGB(255, 213, 112) : vcl::RGB(255, 251, 133);
    const vcl::TColor schrift = druck ? vcl::RGB(0, 0, 0) : vcl::RGB(0, 0, 128);
    const int stift = druck ? std::max(1, druckerDpi / 72) : 1;
    vcl::TCanvas& c = *canvas;

    c.Brush().SetStyle(vcl::bsSolid);
    c.Brush().SetColor(hintergrund);
    // On the screen the frame takes the background colour and is not visible; in print it is a
    // black border.
    c.Pen().SetColor(druck ? vcl::RGB(0, 0, 0) : hintergrund);
    c.Pen().SetWidth(stift);
    c.Rectangle(x0, y0, rechts, unten);

    c.Pen().SetColor(schrift);
    c.Pen().SetWidth(2 * stift);
    // Outline of the L-shaped wall corner. It is painted twice, first filled with the plain colour
    // and then with the red hatching on top, so the order matters.
    const std::vector<vcl::TPoint> wandUmriss = {{x1, y1}, {x1, y4}, {x4, y4}, {x4, y3}, {x2, y3}, {x2, y1}};
    c.Brush().SetColor(wand);
    c.Polygon(wandUmriss);
    c.Brush().SetColor(vcl::RGB(216, 73, 64));
    c.Brush().SetStyle(vcl::bsFDiagonal);
    c.Polygon(wandUmriss);
    c.Brush().SetStyle(vcl::bsSolid);

    const bool mitDaemmung = o.DaemmE.Vorhanden.Wert == 2;
    // Inner corner in which the flue stands: the wall itself, or the inner faces of the insulation
    // when there is one. The flue and its leader lines are placed from here.
    int X0 = x2, Y0 = y3;
    if (mitDaemmung) {
        c.Brush().SetColor(daemmung);
        c.Polygon({{x2, y1}, {x2, y3}, {x4, y3}, {x4, y2}, {x3, y2}, {x3, y1}});
        X0 = x3;
        Y0 = y2;
    }
    // The last digit of the shape number selects the drawing: 2 and 4 are wide (22 instead of 20
    // mm outside, 14 instead of 12 mm inside), 3 and 4 have a rounded rectangle as opening, the
    // rest an ellipse. Shape 12 is therefore drawn like shape 2.
    const int form = o.AKE.QS.QForm.Nr % 10;
    const bool breit = form == 2 || form == 4;
    c.Brush().SetColor(FarbeFensterDunkel);
    c.Rectangle(X0, Y0 - px(20), X0 + px(breit ? 22 : 20), Y0);
    c.Brush().SetColor(vcl::clWhite);
    const int ox1 = X0 + px(4), oy1 = Y0 - px(16), ox2 = X0 + px(breit ? 18 : 16), oy2 = Y0 - px(4);
    if (form == 3 || form == 4)
        c.RoundRect(ox1, oy1, ox2, oy2, px(4), px(4));
    else
        c.Ellipse(ox1, oy1, ox2, oy2);

    // The build-up is cut off at the top and on the right.
    c.Pen().SetColor(hintergrund);
    // Paints over outlines already drawn, with the same pen width, so it has to follow the
    // polygons. The top line runs to `x3` to take in the edge of the insulation as well.
    c.MoveTo(x1, y1);
    c.LineTo(x3, y1);
    c.MoveTo(x4, y4);
    c.LineTo(x4, y2);

    // With a clear brush the captions are written without a filled box behind them.
    c.Brush().SetStyle(vcl::bsClear);
    c.Font().SetSize(druck ? 9 : 8);
    c.Font().SetColor(schrift);
    // A text too long for the room right of the leader lines (the long caption while the
    // result is missing) is broken at a blank and begins one line higher, so that its last
    // line stays on the row its leader line points to; the screen panel ends at its width.
    const int rand = druck ? rechts : std::min(rechts, x0 + ObTSkizzeBreite);
    auto text = [&](int zy, const std::string& t) {
        std::size_t bruch = t.size();
        // Steps back from blank to blank until the first part fits. If no blank gives a fitting
        // part, the text is written unbroken on its own row.
        while (bruch != std::string::npos && bruch > 0 && c.TextWidth(t.substr(0, bruch)) > rand - x6)
            bruch = t.rfind(' ', bruch - 1);
        if (bruch == std::string::npos || bruch == 0 || bruch == t.size()) {
            c.TextOut(x6, zy, t);
            return;
        }
        c.TextOut(x6, zy - c.TextHeight(t), t.substr(0, bruch));
        c.TextOut(x6, zy, t.substr(bruch + 1));
    };
    text(y1 + px(6), Einzahl(32) + " " + f_MesswertMitEinheit(o.Te));
    if (mitDaemmung) text(y2 - px(1), Einzahl(463));
    text(y3 + px(1), Einzahl(o.WandE.InnenAussen.Nr == 2 ? 297 : 1009));
    text(y1 + px(16),
         f_Undefiniert(o.TObf.Wert) ? Einzahl(1499) : Einzahl(2199) + " " + f_MesswertMitEinheit(o.TObf));
    text(y4 + px(2), Einzahl(2060) + " " + f_MesswertMitEinheit(o.Tu));

    const int mx = (X0 + X0 + px(breit ? 22 : 20)) / 2;
    // Each pair holds the height of a measuring point and that of its caption: the middle of the
    // flue opening, the inner face of the wall, whose temperature is calculated, and the air
    // behind the wall. The caption heights are the text positions used above plus 3 mm, so a
    // change there belongs here too.
    const std::array<std::pair<int, int>, 3> punkte = {
        {{(oy1 + oy2) / 2, y1 + px(6 + 3)}, {y3, y1 + px(16 + 3)}, {(y4 + unten) / 2, y4 + px(2 + 3)}}};
    c.Pen().SetColor(schrift);
    c.Pen().SetWidth(1);
    for (const auto& [py, ly] : punkte) {
        c.MoveTo(mx, py);
        c.LineTo(x5, ly);
    }
    c.Brush().SetStyle(vcl::bsSolid);
    c.Brush().SetColor(vcl::RGB(255, 0, 0));
    c.Pen().SetColor(vcl::RGB(255, 0, 0));
    // Drawn last, so that the red dots cover the starts of the leader lines.
    for (const auto& [py, ly] : punkte)
        c.Ellipse(mx - px(1), py - px(1), mx + px(1), py + px(1));
}

// ---- build-up table and cross-section ----------------------------------------------------------

void P_ObTSchichtTabelle(TzqForm* form, std::int32_t& zeile, int art, rtl::Array<TSchichtE, 1, 6>& schicht,
                         TMantelE& mantel, std::int32_t mart, std::int32_t spalte) {
    static const char buchstabe[] = {'N', 'D', 'W'};
    // Base of the field numbers of one build-up: material at basis - 20, thickness at basis - 10,
    // conductivity at basis. For the insulation these are 16420, 16430 and 16440.
    const std::int32_t basis = art == 1 ? 16240 : art == 2 ? 16440 : 16640;
    if (mart == 1) {
        const std::int32_t oben = zeile;
        P_DreiTexte(form, zeile, spalte, Tst[1277], spalte + 18, Tst[517], spalte + 28, Tst[2182], true);
        P_FarbBalken(form, oben, zeile, FarbeFensterDunkel, false);
        P_HalbeZeile(zeile);
        const std::int32_t tabelle = zeile;
        for (int n = 1; n <= 6; ++n) {
            TSchichtE& s = schicht[n];
            // The flue has a separate material filter for each layer position, N1 to N6;
            // insulation and wall use D or W for each of their layers.
            const std::string filter =
                art == 1 ? std::string("N") + static_cast<char>('0' + n) : std::string(1, buchstabe[art - 1]);
            // Placing a field moves its row variable on. The start of the row is kept so that
            // thickness and conductivity, each with its own copy, land beside the material.
            const std::int32_t reihe = zeile;
            // An air layer's line carries no conductivity, so the chosen line leaves the previous
            // material's value behind; it becomes program-derived again (from the thickness).
            // The layer is looked up when the choice is made: the project record may be new by then.
            const TRueckruf luftschicht = [art, n] {
                TObTE& o = O();
                TSchichtE& l = art == 1 ? o.AKE.Schicht[n] : art == 2 ? o.DaemmE.Schicht[n] : o.WandE.Schicht[n];
                // Status 3 sets both derived bits, so `P_ObTWandDaten` calculates the conductivity
                // when the page is built again.
                if (f_IstLuftschichtMat50(l.Mat.Nr) || f_RingspaltMatGruppe51bis53(l.Mat.Nr)) l.Wlz.Status = 3;
            };
            // A negative material number marks an unused layer. The lower bound -1 lets layers 2
            // to 6 be emptied, while the first one has to keep a material.
            P_AuswahlFeld(form, zeile, spalte, "N.16", f_ZahlText(n) + ".", &s.Mat, n == 1 ? 0 : -1, Groesste,
                          {basis - 20}, {8512}, luftschicht, {}, {}, "", "", 0, filter, true,
                          {TWertRef(&s.Wlz)}, 0, false);
            // An unused layer shows just its selection field; the loop goes on, so the rows after
            // it are still offered.
            if (s.Mat.Nr < 0) continue;
            double min = 0, max = 1;
            P_RauhigkeitBereich(s.Mat.Nr, min, max);
            std::int32_t z = reihe;
            P_ZahlFeld(form, z, spalte + 18, "0.4.4", Tst[515], &s.Dicke, min, max, 0, 1, {basis - 10},
                       {8522}, {}, {}, {}, "", "", 0, "", true, {}, 0, false);
            z = reihe;
            P_ZahlFeld(form, z, spalte + 28, "0.4.44", Tst[2181], &s.Wlz, 0, 200, 0, 1000, {basis}, {8532},
                       {}, {}, {}, "", "", 0, "", true, {}, 0, false);
        }
        P_FarbBalken(form, tabelle, zeile, FarbeFenster, false);
    } else if (mart == 2) {
        zeile -= 12;
        P_Trennlinie(form, zeile, 1, true);
        // Resistance and thickness of a one-piece shell appear once a product is chosen, and the
        // permitted thickness then comes from that product's number.
        const bool sichtbar = mantel.Bez.Nr >= 0;
        P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2174], &mantel.Wdw, 0, 0.65, 0, 1, {8531}, {8531}, {},
                   {}, {}, "", "", 0, "", sichtbar, {}, 0, false);
        double min = 0, max = 1;
        P_WertebereichNachCode(mantel.Bez.Nr, min, max);
        P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[515], &mantel.Dicke, min, max, 0, 1, {8520}, {8520}, {},
                   {}, {}, "", "", 0, "", sichtbar, {}, 0, false);
        P_Trennlinie(form, zeile, 1, true);
    }
}

void P_ObTQuerschnitt(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, TQuerschnittE& qs, double min1,
                      double max1, double min2, double max2) {
    qs.AlterXY.Nr = 1;
    P_AuswahlFeld(form, zeile, spalte, "N.10", Tst[1663], &qs.QForm, 1, Groesste, {8202}, {202}, {}, {}, {},
                  "", "", 0, "", true, {}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", f_QuerschnittArtText(qs, 1, 0), &qs.QX, min1, max1, min2, max2,
               {8210}, {90001}, {}, {}, {}, "", "", 0, "", true, {}, 0, false);
    // The second dimension is offered only for shapes that have more than one, and shares both
    // ranges with the first.
    if (f_AnzahlMasse(qs.QForm.Nr) > 1)
        P_ZahlFeld(form, zeile, spalte, "N.R.E", f_QuerschnittArtText(qs, 2, 0), &qs.QY, min1, max1, min2,
                   max2, {8220}, {90001}, {}, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_NaechsteZeile(zeile);
}

namespace {

void SeiteZeigen(int seite) {
    P_ZeigeSeite(seite, true, true, nullptr, 0, -1, -1, -1);
}

} // namespace

// ---- pages -------------------------------------------------------------------------------------

void P_SeiteObT(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    TObTE& o = O();
    // Has to come first: the sketch, the result row and the info button below read the
    // temperature, `Tu` and the remarks this call leaves behind.
    o.TObf.Wert = f_Gerundet(1, f_TemperaturBrennbareBauteile());

    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, 15, vcl::clWhite, false, Tst[1499], "SB_Ab_ObT", 23, 23);
    std::string hinweis = f_MeldungsText(40210);
    if (const std::size_t p = hinweis.find("%%"); p != std::string::npos) hinweis.replace(p, 2, "DIN 18160");
    P_Text(form, zeile, spalte, hinweis, true, 0);
    P_HalbeZeile(zeile);

    std::int32_t sx = f_SpaltenPixel(spalte);
    // The caption gets a copy of the row, so it stands level with the sketch and `zeile` still
    // marks the sketch's upper edge.
    std::int32_t links = zeile;
    P_LinkerText(form, links, spalte, Tst[1889], true, 0);
    // The paint routine captures nothing and reads the record whenever the panel is painted. Its
    // origin is the panel's corner, and the 137 pixels of the sketch fit into the height of 140;
    // the 144 added below leave a small gap.
    P_SeiteZeichenflaecheSetzen(
        form, sx, zeile, vcl::clWhite, Tst[1889],
        [](vcl::TCanvas& c) {
            std::int32_t y = 0, x0 = 0;
            P_ObTSkizze(1, &c, y, true, x0);
        },
        140, ObTSkizzeBreite);
    zeile += 144;

    const std::int32_t teZeile = zeile;
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[61], &o.Te, 293, 1273, 273, 1473, {16000}, {6250}, {}, {},
               {}, "", "", 0, "A", true, {}, 0, false);
    if (f_GroesserGleich(o.Te.Wert, ObTRussbrandTemperatur))
        WertDaneben(form, teZeile, spalte + 16, Tst[1773]);
    P_HalbeZeile(zeile);

    // Set on each build of this page; page 141 shows its build-up fields only while the value is
    // 1.
    o.AKE.VonDINE.Wert = 1;
    o.AKE.VonDINE.Status = 129;
    std::int32_t r = zeile;
    P_FunktionsZeileMitButton(form, zeile, spalte, "N.15", Tst[33], {16200}, {}, {}, {}, "", "", 141, {},
                              f_QuerschnittText(o.AKE.QS, true, false), true, 0, false);
    WertDaneben(form, r, spalte + 16,
                f_AnzeigeWertMitEinheit(1, 3, f_ObTWandDicke(o.AKE.MArt.Nr, o.AKE.Mantel, o.AKE.Schicht)));
    const bool daemmung = o.DaemmE.Vorhanden.Wert == 2;
    r = zeile;
    P_FunktionsZeileMitButton(form, zeile, spalte, "N.15", Tst[463], {16400}, {}, {}, {}, "", "", 142, {},
                              daemmung ? f_ObTErsteSchichtText(o.DaemmE.Schicht) : f_TextKeinWert(), true, 0,
                              false);
    if (daemmung)
        WertDaneben(form, r, spalte + 16,
                    f_AnzeigeWertMitEinheit(
                        1, 3, f_ObTWandDicke(o.DaemmE.MArt.Nr, o.DaemmE.Mantel, o.DaemmE.Schicht)));
    r = zeile;
    P_FunktionsZeileMitButton(form, zeile, spalte, "N.15", Tst[2193], {16600}, {}, {}, {}, "", "", 143, {},
                              f_AuswahlText(o.WandE.InnenAussen, {16605}), true, 0, false);
    WertDaneben(
        form, r, spalte + 16,
        f_AnzeigeWertMitEinheit(1, 3, f_ObTWandDicke(o.WandE.MArt.Nr, o.WandE.Mantel, o.WandE.Schicht)));

    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);
    const std::int32_t ergebnis = zeile;
    P_LinkerUndRechterText(form, zeile, spalte, Tst[1499], f_MesswertMitEinheit(o.TObf), true, 0);
    // The button's text is put together at the click, from the remarks that exist at that moment.
    if (f_AllgBemerkungenVorhanden())
        P_SetzeButton(
            form, ergebnis - 4, 0, "SB_Info", Einzahl(996),
            [] { ShellServices().HilfeZeigen({850}, Einzahl(999), f_BemerkungLesetext(P_AllgBemerkungenText(true))); }, 0, 0, 0,
            true, 0, false, 25, 25);
}

void P_SeiteObTAbgasleitung(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, 58, 20, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t navi = 0;
    P_NaviButtonsVormerken(form, zeile, navi);
    TObTAKE& a = O().AKE;
    P_CheckFeld(form, zeile, spalte, "N.C", Tst[399], &a.VonDINE, {16405}, {}, {}, {}, "", "", 0, "", true,
                0);
    P_HalbeZeile(zeile);
    // Without this choice the page ends after the check box, and the stored build-up stays as it
    // is.
    if (a.VonDINE.Wert != 1) return;
    P_ObTWandDaten(a.MArt.Nr, a.Mantel, a.Schicht);
    P_ObTQuerschnitt(form, zeile, spalte, a.QS, 0, 1, 0, 1);
    // A fixed row keeps the picture and the table in the same place whether the cross-section
    // shows one dimension or two.
    zeile = 108;
    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, zeile - 4, FarbeFenster, true, f_AuswahlText(a.MArt, {8500}),
                      f_SchichtMaterialArtSchluessel(a.MArt.Nr), 0, 0);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[148], &a.MArt, 1, Groesste, {8500}, {8500}, {}, {}, {}, "",
                  "", 0, "", true, {}, 0, false);
    P_NaechsteZeile(zeile);
    P_ObTSchichtTabelle(form, zeile, 1, a.Schicht, a.Mantel, a.MArt.Nr, spalte);
    BlockUnten(form, zeile, 2);
    // Only a layered flue gets this row, because a one-piece shell already has its resistance as a
    // field in the table. The value is rounded first and then turned into its class value, unlike
    // on pages 142 and 143, which show the rounded resistance.
    if (a.MArt.Nr == 1)
        WiderstandZeile(form, zeile, spalte,
                        f_WdwKlassenwert(2, f_Gerundet(3, f_WandWiderstandQuerschnitt(
                                                              a.QS, a.MArt.Nr, a.Mantel, 5, a.Schicht))));
}

void P_SeiteObTDaemmung(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, 58, 15, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t navi = 0;
    P_NaviButtonsVormerken(form, zeile, navi);
    TObTDaemmE& d = O().DaemmE;
    P_CheckFeld(form, zeile, spalte, "N.C", f_TextMitFragezeichen(Einzahl(2168)), &d.Vorhanden, {16405}, {},
                {}, {}, "", "", 0, "", true, 0);
    // Mirrors the test in the calculation's input check: 2 means insulation is present, and
    // otherwise nothing but the question is shown.
    if (d.Vorhanden.Wert != 2) return;
    P_ObTWandDaten(d.MArt.Nr, d.Mantel, d.Schicht);
    P_NaechsteZeile(zeile);
    P_ObTSchichtTabelle(form, zeile, 2, d.Schicht, d.Mantel, d.MArt.Nr, spalte);
    BlockUnten(form, zeile, 2);
    WiderstandZeile(form, zeile, spalte, f_Gerundet(3, f_WandWiderstandEben(d.MArt.Nr, d.Mantel, d.Schicht)));
}

void P_SeiteObTWand(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, 58, 15, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t navi = 0;
    P_NaviButtonsVormerken(form, zeile, navi);
    TObTWandE& w = O().WandE;
    P_ObTWandDaten(w.MArt.Nr, w.Mantel, w.Schicht);
    // The choice made here decides which ambient temperature and heat transfer coefficient
    // `f_TemperaturBrennbareBauteile` takes from the basic data.
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1155], &w.InnenAussen, 1, 2, {16605}, {16605}, {}, {}, {},
                  "", "", 0, "", true, {}, 0, false);
    P_NaechsteZeile(zeile);
    P_ObTSchichtTabelle(form, zeile, 3, w.Schicht, w.Mantel, w.MArt.Nr, spalte);
    BlockUnten(form, zeile, 2);
    WiderstandZeile(form, zeile, spalte, f_Gerundet(3, f_WandWiderstandEben(w.MArt.Nr, w.Mantel, w.Schicht)));
}

// Numbers 141 to 143 are also the targets of the buttons on page 140, so a changed number must be
// changed in both places.
void P_ObTSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(140, P_SeiteObT);
    P_SeitenAufbauRegistrieren(141, P_SeiteObTAbgasleitung);
    P_SeitenAufbauRegistrieren(142, P_SeiteObTDaemmung);
    P_SeitenAufbauRegistrieren(143, P_SeiteObTWand);
}

} // namespace ofenix
