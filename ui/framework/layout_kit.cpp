/*
 * Places labels, frame lines, coloured bands and small buttons on a form by taking the next free
 * control from the form's pools and setting it up again. The text routines end in one internal
 * routine that prepares, wraps and positions a label, moves the caller's row down and raises the
 * content height kept in the page's table entry. Texts that stand side by side start from copies
 * of the same row, which are merged afterwards. Navigation buttons can be placed at once or noted
 * in the page entry, from where the page display calls back through the services installed at the
 * end.
 */
#include "ui/framework/layout_kit.h"

#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "common/text_helpers.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "ui/framework/base_form.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"
#include "ui/framework/value_services.h"
#include "ui/framework/window_placement.h"

#include <algorithm>

namespace ofenix {

using namespace vcl;

namespace {

// Raises the content height of the page entry to this row and never lowers it, so texts may be
// placed in any vertical order. A form without a page entry is left alone.
void InhaltBis(const TzqForm* form, std::int32_t zeile) {
    if (TAblaRec* e = f_SeitenEintragDerForm(form)) e->InhaltHoehe = std::max(e->InhaltHoehe, zeile);
}

// Doubles each ampersand, since a caption control reads a single one as the mark of a shortcut
// letter: "A & B" becomes "A && B" and is shown with one.
std::string KaufmannsUndVerdoppelt(const std::string& text) {
    std::string s;
    s.reserve(text.size() + 4);
    for (char c : text) {
        s += c;
        if (c == '&') s += '&';
    }
    return s;
}

// A left of 0 or less stands for the right margin: with a layout width of 800 the button starts at
// 773.
std::int32_t LinksOderRand(const TzqForm* form, std::int32_t links) {
    return links <= 0 ? form->NutzBreite - 27 : links;
}

} // namespace

// The null and zero tests come before the range check and the table access, so callers may pass
// any form pointer. The result points into AblaTab itself, so changes made through it stay in the
// table.
TAblaRec* f_SeitenEintragDerForm(const TzqForm* form) {
    return form && form->Seite != 0 && f_SeiteImBereich(form->Seite) ? &AblaTab[form->Seite] : nullptr;
}

namespace {

// A text of the text table or a literal is prepared for display (macros, terms, markup, the
// singular part shown and the plural as hint); a user's data is shown as typed.
void Beschriften(TzqForm* form, std::int32_t& zeile, std::int32_t x, const std::string& text, std::int32_t tag,
                 TColor farbe, TFontStyles stil, char seite, bool sichtbar, std::int32_t zeilenLaenge,
                 bool daten) {
    // An empty text or a null form takes no label from the pool, but the row below still advances
    // by one step of 18.
    std::string s = KaufmannsUndVerdoppelt(text);
    std::int32_t vorschub = ZeilenSchritt;
    TTextLabel* label = form && !s.empty() ? form->Texte.Naechstes() : nullptr;
    if (label) {
        label->SetTop(zeile);
        // Tested while the markup is still in the text, as it is removed further down. A text that
        // begins bold overrides both the colour and the style of the caller.
        if (!daten && f_BeginntFett(s)) {
            farbe = FarbeSeitenTextFett;
            stil = {fsBold};
        }
        label->Font().SetColor(farbe);
        label->Font().SetStyle(stil);
        std::string gezeigt = s, hinweis;
        // The order matters: macros and terms are resolved first, then index marks are set and
        // markup is taken out, and the result is split into singular and plural. The plural
        // becomes the hint only if it differs from the shown text once index marks are ignored.
        // User data skips all this and gets no hint text.
        if (!daten) {
            P_TextAufbereiten(s, 1);
            s = f_IndexMarkiert(s);
            P_MarkupEntfernen(s);
            gezeigt = f_TextEinzahl(s);
            hinweis = f_OhneIndexMarken(f_TextMehrzahl(s));
            if (hinweis == f_OhneIndexMarken(gezeigt)) hinweis.clear();
        }
        if (!gezeigt.empty()) {
            TCanvas& c = form->Canvas();
            // The canvas must carry the label's own font, bold included, or the measured width
            // would not fit what the label draws.
            c.Font().Assign(label->Font());
            const std::string ohne = f_OhneIndexMarken(gezeigt);
            // The mean width per character turns the free pixels into a line length in characters.
            // With a layout width of 624, x = 200 and a mean of 8 pixels this gives (624 - 200 -
            // 24) / 8 = 50. Index marks are left out of the measurement, as they are not drawn as
            // text.
            const double mittel =
                ohne.empty() ? 0 : static_cast<double>(c.TextWidth(ohne)) / static_cast<double>(ohne.size());
            if (zeilenLaenge <= 0 && mittel > 0)
                zeilenLaenge = static_cast<std::int32_t>(rtl::Round((form->NutzBreite - x - 24) / mittel));
            // Still 0 or less when x leaves no room before the right edge or nothing could be
            // measured; the text then stays unwrapped.
            if (zeilenLaenge > 0) gezeigt = f_Umgebrochen(gezeigt, zeilenLaenge);
        }
        label->SetIndexText(gezeigt);
        label->SetHint("#T0" + hinweis);
        label->SetVisible(sichtbar);
        label->Nummer = tag;
        // Has to follow the setting of font and text, because the right-aligned case computes its
        // left edge from the label's width: x = 300 and a width of 100 give 176.
        if (seite == 'R') {
            label->SetAlignment(taLeftJustify);
            label->SetLeft(x);
        } else {
            label->SetAlignment(taRightJustify);
            label->SetLeft(x - label->Width() - 24);
        }
        // The room a subscript takes below the line does not make the row longer.
        vorschub = ((label->Height() - label->IndexZugabe()) / ZeilenSchritt + 1) * ZeilenSchritt;
    }
    zeile += vorschub;
    // Runs for hidden and empty texts too, so the page keeps the height of rows that are reserved
    // but show nothing.
    InhaltBis(form, zeile);
}

} // namespace

void P_SetzeLabel(TzqForm* form, std::int32_t& zeile, std::int32_t x, const std::string& text,
                  std::int32_t tag, TColor farbe, TFontStyles stil, char seite, bool sichtbar,
                  std::int32_t zeilenLaenge) {
    Beschriften(form, zeile, x, text, tag, farbe, stil, seite, sichtbar, zeilenLaenge, false);
}

// ---- texts ------------------------------------------------------------------------------

void P_TextAnZeile(TzqForm* form, std::int32_t zeile, std::int32_t x, const std::string& text, bool sichtbar,
                   std::int32_t zeilenLaenge) {
    P_SetzeLabel(form, zeile, x, text, -1, FarbeSeitenText, {}, 'R', sichtbar, zeilenLaenge);
}

// f_SpaltenPixel turns the column into pixels, and side 'L' makes the caption end before that
// point. A text placed with P_Text at the same column therefore stands to the right of its caption
// without overlapping it.
void P_LinkerText(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& text,
                  bool sichtbar, std::int32_t zeilenLaenge) {
    P_SetzeLabel(form, zeile, f_SpaltenPixel(spalte), text, -1, FarbeSeitenTextLinks, {}, 'L', sichtbar,
                 zeilenLaenge);
}

void P_Text(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& text, bool sichtbar,
            std::int32_t zeilenLaenge) {
    P_SetzeLabel(form, zeile, f_SpaltenPixel(spalte), text, -1, FarbeSeitenText, {}, 'R', sichtbar,
                 zeilenLaenge);
}

// Works as P_Text, but the tag ends up in the label's Nummer, where the other texts have -1.
void P_TextMitNummer(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& text,
                     std::int32_t tag, bool sichtbar, std::int32_t zeilenLaenge) {
    P_SetzeLabel(form, zeile, f_SpaltenPixel(spalte), text, tag, FarbeSeitenText, {}, 'R', sichtbar,
                 zeilenLaenge);
}

void P_LinkerUndRechterText(TzqForm* form, std::int32_t& zeile, std::int32_t spalte,
                            const std::string& bezeichnung, const std::string& text, bool sichtbar,
                            std::int32_t zeilenLaenge) {
    // Both sides start at the caller's row and advance separately; the taller one decides. From
    // row 100, a caption of one row ends at 118 and a text of two rows at 136, so the next row is
    // 136.
    std::int32_t links = zeile, rechts = zeile;
    P_LinkerText(form, links, spalte, bezeichnung, sichtbar, zeilenLaenge);
    P_Text(form, rechts, spalte, text, sichtbar, zeilenLaenge);
    zeile = std::max(links, rechts);
}

void P_LinkerTextUndDaten(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& bezeichnung,
                          const std::string& daten, bool sichtbar, std::int32_t zeilenLaenge) {
    std::int32_t links = zeile, rechts = zeile;
    P_LinkerText(form, links, spalte, bezeichnung, sichtbar, zeilenLaenge);
    // Goes past P_SetzeLabel, which would prepare the text as a table text. Ampersands are still
    // doubled, so a name containing one is shown as typed.
    Beschriften(form, rechts, f_SpaltenPixel(spalte), daten, -1, FarbeSeitenText, {}, 'R', sichtbar, zeilenLaenge,
                true);
    zeile = std::max(links, rechts);
}

void P_LinkerTextZweiTexte(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t spalte2,
                           const std::string& bezeichnung, const std::string& text1, const std::string& text2,
                           bool sichtbar, std::int32_t zeilenLaenge) {
    std::int32_t links = zeile, erster = zeile, zweiter = zeile;
    P_LinkerText(form, links, spalte, bezeichnung, sichtbar, zeilenLaenge);
    P_Text(form, erster, spalte, text1, sichtbar, zeilenLaenge);
    P_Text(form, zweiter, spalte2, text2, sichtbar, zeilenLaenge);
    zeile = std::max(links, zweiter);
}

void P_LinkerTextMitTexten(TzqForm* form, std::int32_t& zeile, std::int32_t spalte,
                           const std::string& bezeichnung, std::initializer_list<std::int32_t> spalten,
                           std::initializer_list<std::string> texte, bool sichtbar,
                           std::int32_t zeilenLaenge) {
    std::int32_t links = zeile, letzter = zeile;
    P_LinkerText(form, links, spalte, bezeichnung, sichtbar, zeilenLaenge);
    auto s = spalten.begin();
    // Ends with the shorter of the two lists, so a text without a column, or a column without a
    // text, is left out. Each text starts again from the caller's row.
    for (auto t = texte.begin(); t != texte.end() && s != spalten.end(); ++t, ++s) {
        letzter = zeile;
        P_Text(form, letzter, *s, *t, sichtbar, zeilenLaenge);
    }
    zeile = std::max(links, letzter);
}

void P_KopfZeile(TzqForm* form, std::int32_t& zeile, const std::string& text1, const std::string& text2) {
    std::int32_t erster = zeile, zweiter = zeile;
    P_Text(form, erster, 3, text1, true, 0);
    // An empty second heading falls back to the singular of table text 476.
    P_Text(form, zweiter, 14, text2.empty() ? f_TextEinzahl(Tst[476]) : text2, true, 0);
    zeile = std::max(erster, zweiter);
    P_Trennlinie(form, zeile, 1, true);
}

void P_TextSpalte(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& text,
                  bool sichtbar) {
    // Multiplies the column directly instead of calling f_SpaltenPixel, so the pixel form of a
    // column does not work here: column 1,000,050 would land at 12,000,600.
    P_SetzeLabel(form, zeile, spalte * SpaltenPixel, text, -1, FarbeSeitenText, {}, 'R', sichtbar, 0);
}

void P_TexteInSpalten(TzqForm* form, std::int32_t& zeile,
                      std::initializer_list<std::pair<std::int32_t, std::string>> texte, bool sichtbar) {
    const std::int32_t start = zeile;
    for (const auto& [spalte, text] : texte) {
        // Reset before each text, so the texts share one row and an empty list leaves the row as
        // it was. The page's content height still follows the tallest text, because each label
        // reports its own end.
        zeile = start;
        P_TextSpalte(form, zeile, spalte, text, sichtbar);
    }
}

// This and the following routines with a fixed number of texts only pack their pairs for
// P_TexteInSpalten and take plain columns, not pixel columns.
void P_ZweiTexte(TzqForm* form, std::int32_t& zeile, std::int32_t s1, const std::string& t1, std::int32_t s2,
                 const std::string& t2, bool sichtbar) {
    P_TexteInSpalten(form, zeile, {{s1, t1}, {s2, t2}}, sichtbar);
}

void P_DreiTexte(TzqForm* form, std::int32_t& zeile, std::int32_t s1, const std::string& t1, std::int32_t s2,
                 const std::string& t2, std::int32_t s3, const std::string& t3, bool sichtbar) {
    P_TexteInSpalten(form, zeile, {{s1, t1}, {s2, t2}, {s3, t3}}, sichtbar);
}

void P_VierTexte(TzqForm* form, std::int32_t& zeile, std::int32_t s1, const std::string& t1, std::int32_t s2,
                 const std::string& t2, std::int32_t s3, const std::string& t3, std::int32_t s4,
                 const std::string& t4, bool sichtbar) {
    P_TexteInSpalten(form, zeile, {{s1, t1}, {s2, t2}, {s3, t3}, {s4, t4}}, sichtbar);
}

void P_FuenfTexte(TzqForm* form, std::int32_t& zeile, std::int32_t s1, const std::string& t1, std::int32_t s2,
                  const std::string& t2, std::int32_t s3, const std::string& t3, std::int32_t s4,
                  const std::string& t4, std::int32_t s5, const std::string& t5, bool sichtbar) {
    P_TexteInSpalten(form, zeile, {{s1, t1}, {s2, t2}, {s3, t3}, {s4, t4}, {s5, t5}}, sichtbar);
}

void P_SiebenTexte(TzqForm* form, std::int32_t& zeile, std::int32_t s1, const std::string& t1,
                   std::int32_t s2, const std::string& t2, std::int32_t s3, const std::string& t3,
                   std::int32_t s4, const std::string& t4, std::int32_t s5, const std::string& t5,
                   std::int32_t s6, const std::string& t6, std::int32_t s7, const std::string& t7,
                   bool sichtbar) {
    P_TexteInSpalten(form, zeile, {{s1, t1}, {s2, t2}, {s3, t3}, {s4, t4}, {s5, t5}, {s6, t6}, {s7, t7}},
                     sichtbar);
}

void P_NeunTexte(TzqForm* form, std::int32_t& zeile, std::int32_t s1, const std::string& t1, std::int32_t s2,
                 const std::string& t2, std::int32_t s3, const std::string& t3, std::int32_t s4,
                 const std::string& t4, std::int32_t s5, const std::string& t5, std::int32_t s6,
                 const std::string& t6, std::int32_t s7, const std::string& t7, std::int32_t s8,
                 const std::string& t8, std::int32_t s9, const std::string& t9, bool sichtbar) {
    P_TexteInSpalten(
        form, zeile,
        {{s1, t1}, {s2, t2}, {s3, t3}, {s4, t4}, {s5, t5}, {s6, t6}, {s7, t7}, {s8, t8}, {s9, t9}}, sichtbar);
}

// Takes a plain column like P_TextSpalte. Colour and bold are given here, so they apply without
// any markup in the text.
void P_FetterLinkerText(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& text,
                        bool sichtbar) {
    P_SetzeLabel(form, zeile, spalte * SpaltenPixel, text, -1, FarbeSeitenTextHell, {fsBold}, 'L', sichtbar,
                 0);
}

void P_FetterText(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& text,
                  bool sichtbar) {
    P_SetzeLabel(form, zeile, spalte * SpaltenPixel, text, -1, FarbeSeitenTextFett, {fsBold}, 'R', sichtbar,
                 0);
}

// ---- row steps --------------------------------------------------------------------------

void P_NaechsteZeile(std::int32_t& zeile) {
    zeile += ZeilenSchritt;
}

void P_HalbeZeile(std::int32_t& zeile) {
    zeile += HalbeZeilenSchritt;
}

void P_KleinerAbstand(std::int32_t& zeile) {
    zeile += KleinerAbstandSchritt;
}

// ---- lines, bands and the button column ---------------------------------------------------

void P_SetzeRahmen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t breite,
                   std::int32_t hoehenArt, bool sichtbar) {
    if (TRahmen* r = form ? form->Rahmen.Naechstes() : nullptr) {
        // Frames start 16 pixels left of the text column: column 3 gives 36 - 16 = 20. An open
        // width then reaches the last pixel, so with a window width of 800 it is 800 - 1 - 20 =
        // 779.
        const std::int32_t links = spalte * SpaltenPixel - 16;
        r->BisRand = breite < 0;
        const std::int32_t w = r->BisRand ? form->SollBreite - 1 - links : breite;
        switch (hoehenArt) {
        case -1:
            r->SetShape(bsTopLine);
            r->SetBounds(links, zeile, w, ZeilenSchritt);
            break;
        case 1:
            r->SetShape(bsBottomLine);
            r->SetBounds(links, zeile, w, ZeilenSchritt);
            break;
        // The shape starts 8 pixels below the row and draws its top edge, which puts the line near
        // the middle of the 18 pixel row.
        case 0:
            r->SetShape(bsTopLine);
            r->SetBounds(links, zeile + 8, w, 10);
            break;
        default:
            r->SetShape(bsBox);
            r->SetBounds(links, zeile, w, hoehenArt);
            break;
        }
        r->SetVisible(sichtbar);
    }
    // One row whatever the box height, and also without a free frame. After a tall box the caller
    // has to move the row on itself.
    zeile += ZeilenSchritt;
}

void P_LinieOben(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool sichtbar) {
    // A hidden line takes no frame from the pool and only advances the row, whereas P_SetzeRahmen
    // called with false uses up a hidden frame. P_Trennlinie does the same.
    if (sichtbar)
        P_SetzeRahmen(form, zeile, spalte, -1, -1, true);
    else
        zeile += ZeilenSchritt;
}

void P_Trennlinie(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool sichtbar) {
    if (sichtbar)
        P_SetzeRahmen(form, zeile, spalte, -1, 0, true);
    else
        zeile += ZeilenSchritt;
}

void P_ButtonSpalteSetzen(TzqForm* form, std::int32_t breite) {
    TColShape* s = form ? form->Spalten[1] : nullptr;
    if (!s) return;
    // Raised but never lowered, so the pool counts the first column shape as used without losing
    // track of others already taken.
    form->Spalten.Benutzt = std::max(form->Spalten.Benutzt, 1);
    s->SetVisible(breite >= 0);
    // The 16 pixels are the same offset as in P_SetzeRahmen, so a column of width 4 is 32 pixels
    // wide, where a frame at column 4 begins. Width 1 would give -4 and is cut to 0. A negative
    // width hides the column.
    s->SetBounds(s->Left(), s->Top(), std::max(0, breite * SpaltenPixel - 16), 600);
}

void P_FarbBalken(TzqForm* form, std::int32_t oben, std::int32_t unten, TColor farbe, bool bisUnten) {
    TRowShape* band = form ? form->Zeilen.Naechstes() : nullptr;
    if (!band) return;
    // Both ends count: 100 to 117 makes 18 pixels. When the band runs to the window's bottom,
    // unten is ignored.
    const std::int32_t hoehe = bisUnten ? form->SollHoehe - oben : unten - oben + 1;
    band->Brush().SetColor(farbe);
    band->SetBounds(0, oben, form->InnenBreite + 1, hoehe);
    band->SetVisible(true);
    // P_LinieOben advances the row it is given, so a local copy is used and set anew for the lower
    // line. The edge lines take up to two frames from the frame pool.
    std::int32_t zeile = oben;
    P_LinieOben(form, zeile, 0, true);
    if (!bisUnten) {
        zeile = unten;
        P_LinieOben(form, zeile, 0, true);
    }
}

// ---- buttons ----------------------------------------------------------------------------

namespace {

// Takes the next pooled button and sets position, hint and picture. The form must not be null;
// both callers test it first. Returns nullptr when the pool is used up, so no button is changed.
TDatSB* KnopfNehmen(TzqForm* form, std::int32_t oben, std::int32_t links, std::int32_t breite,
                    std::int32_t hoehe, const std::string& glyph, const std::string& hinweis) {
    TDatSB* k = form->Knoepfe.Naechstes();
    if (!k) return nullptr;
    k->SetBounds(LinksOderRand(form, links), oben, breite, hoehe);
    k->SetHint(f_TextMehrzahl(hinweis));
    if (BitmapListe) BitmapListe->GlyphSetzen(rtl::UpperCase(glyph), k);
    k->SetCaption("");
    return k;
}

} // namespace

void P_SetzeButton(TzqForm* form, std::int32_t oben, std::int32_t links, const std::string& bildname,
                   const std::string& hinweis, const TRueckruf& rueckruf, std::uint8_t aktion,
                   std::uint8_t seite, std::int32_t, bool sichtbar, std::int32_t tag, bool blinken,
                   std::int32_t breite, std::int32_t hoehe) {
    // Tested before a button is taken, so an empty picture name uses up nothing in the pool. A
    // button with sichtbar false does take one and is set up hidden.
    if (!form || bildname.empty()) return;
    TDatSB* k = KnopfNehmen(form, oben, links, breite, hoehe, bildname, hinweis);
    if (!k) return;
    k->Rueckruf = rueckruf;
    k->Seite = seite;
    // The button may still carry the state of an earlier use, so its data pointer, callback,
    // action, tag and blinking are all written again.
    k->SeitenDaten = nullptr;
    k->Aktion = aktion;
    k->SetTag(tag);
    k->Blinken = blinken;
    k->Bildname = bildname;
    k->Sichtbar = sichtbar;
    k->SetVisible(sichtbar);
    // A button of the pool may come from a page that greyed it.
    k->SetEnabled(true);
}

// Height comes before width in this parameter list, the reverse of P_SetzeButton. Unlike there, a
// hidden button is not placed at all.
void P_SetzeNaviButton(TzqForm* form, std::int32_t oben, std::int32_t links, std::int32_t hoehe,
                       std::int32_t breite, const std::string& bildname, const std::string& hinweis,
                       std::uint8_t aktion, bool sichtbar) {
    if (!form || !sichtbar || bildname.empty()) return;
    const std::string name = f_TextEinzahl(bildname);
    TDatSB* k = KnopfNehmen(form, oben, links, breite, hoehe, name, hinweis);
    if (!k) return;
    k->Rueckruf = P_LeererRueckruf;
    k->Seite = 0;
    k->SeitenDaten = nullptr;
    k->Aktion = aktion;
    k->Blinken = false;
    k->Bildname = name;
    k->Sichtbar = true;
    k->SetVisible(true);
    k->SetEnabled(true);
}

void P_NaviButtons(TzqForm* form, std::int32_t zeile, std::int32_t x, bool zeigen) {
    if (!form || !zeigen) return;
    const bool vor = WertDienste().SchrittVor(form);
    const bool zurueck = WertDienste().SchrittZurueck(form);
    // With no step possible, neither button appears. If just one direction is open, both are
    // placed and the blocked one gets its "Off" picture, so the pair keeps its shape.
    if (!vor && !zurueck) return;
    const std::string hinweisZurueck =
        f_TextEinzahl(Tst[305]) + " " + f_InKlammern(f_TextEinzahl(Tst[1980]), "(", ")");
    const std::string hinweisVor =
        f_TextEinzahl(Tst[304]) + " " + f_InKlammern(f_TextEinzahl(Tst[1979]), "(", ")");
    const TAblaRec* e = f_SeitenEintragDerForm(form);
    // These windows show the pair side by side as 25 by 25 buttons, the previous one ending where
    // the next one starts. Elsewhere the two are stacked, each 12 high, and fill 24 pixels of
    // height.
    const bool nebeneinander =
        form->Formtyp == FormtypE2B || (form->Formtyp == FormtypDat0 && (!e || e->Eltern == 0));
    if (nebeneinander) {
        P_SetzeNaviButton(form, zeile, x - 25, 25, 25, zurueck ? "SB_GoPrev" : "SB_GoPrevOff", hinweisZurueck,
                          115, true);
        P_SetzeNaviButton(form, zeile, x, 25, 25, vor ? "SB_GoNext" : "SB_GoNextOff", hinweisVor, 116, true);
    } else {
        P_SetzeNaviButton(form, zeile, x, 12, 25, zurueck ? "SB_PgUp" : "SB_PgUpOff", hinweisZurueck, 115,
                          true);
        P_SetzeNaviButton(form, zeile + 12, x, 12, 25, vor ? "SB_PgDn" : "SB_PgDnOff", hinweisVor, 116, true);
    }
}

void P_NaviButtonsVormerken(TzqForm* form, std::int32_t zeile, std::int32_t& x) {
    if (!form) return;
    if (x <= 0) x = form->NutzBreite - 27;
    // Nothing is drawn here; the place is only stored in the page entry. Without an entry nothing
    // is stored, but x still moves, so buttons placed afterwards line up the same way.
    if (TAblaRec* e = f_SeitenEintragDerForm(form)) {
        e->NaviZeile = zeile - 4;
        e->NaviX = form->NutzBreite - 27;
    }
    x -= 27;
}

void P_NaviButtonsSetzen(TzqForm* form, std::int32_t zeile, std::int32_t& x, bool zeigen) {
    if (!form) return;
    if (x <= 0) x = form->NutzBreite - 27;
    P_NaviButtons(form, zeile, x, zeigen);
    // Moves on even if no button was shown, which keeps the neighbours at fixed places. From a
    // layout width of 800, an x of 0 becomes 773 and leaves as 746.
    x -= 27;
}

void P_NaviButtonsSetzen2(TzqForm* form, std::int32_t zeile, std::int32_t& x, bool zeigen) {
    P_NaviButtonsSetzen(form, zeile, x, zeigen);
}

// Has to run before the page display uses these two services. Installing again simply replaces
// both callbacks with the same ones.
void P_LayoutDiensteInstallieren() {
    TSeitenDienste& d = SeitenDienste();
    d.NaviButtons = [](TzqForm* form, std::int32_t zeile, std::int32_t x) {
        P_NaviButtons(form, zeile, x, true);
    };
    d.ButtonSpalteSetzen = [](TzqForm* form) {
        // The test is needed in the callback itself, because KnopfSpalte is read from the form
        // before P_ButtonSpalteSetzen could check it.
        if (form) P_ButtonSpalteSetzen(form, form->KnopfSpalte);
    };
}

} // namespace ofenix
