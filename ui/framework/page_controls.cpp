/*
 * Implements the controls from which pages are built. They are created hidden, with their window
 * as owner and parent; background controls pass mouse presses on to that window in its own
 * coordinates, and labels and buttons lead to fields, pages or actions. Text with subscripts takes
 * one path for labels and grid cells: f_IndexMarkiert turns the written marks into single
 * characters, P_IndexTextZeichnen switches the font size at them, and f_OhneIndexMarken removes
 * them where a plain caption is needed. Marking has to come before the general markup removal, as
 * in DGridDrawCell.
 */
#include "ui/framework/page_controls.h"

#include "calc/script_lines.h"
#include "common/terminology.h"
#include "common/text_cleaning.h"
#include "common/text_preparation.h"
#include "model/shell_services.h"
#include "platform/rtl/strings.h"
#include "ui/framework/base_form.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/form_services.h"
#include "ui/framework/page_display.h"
#include "ui/framework/value_field.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ofenix {

std::int32_t LetzterKnopfTag = 0;

namespace {

// Every pooled control sits on its window and waits hidden until a page takes it.
template <typename T> void AufFormVerborgen(T* control, TzqForm* form) {
    // Hidden before it gets its parent, so that it does not flash up on the window.
    control->SetVisible(false);
    control->SetParent(form);
}

// A click on the page's background goes to the window, in its coordinates.
void AnFenster(vcl::TControl* c, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    // A press at (5, 3) in a control placed at (100, 40) reaches the window as (105, 43). This
    // holds only for controls lying directly on the window.
    if (auto* form = dynamic_cast<TzqForm*>(c->Owner()))
        form->MouseDown(button, shift, x + c->Left(), y + c->Top());
}

// The field's linked page; a field without one shows nothing.
void FeldSeiteZeigen(const TMV& feld) {
    if (feld.Seite != 0) P_ZeigeSeite(feld.Seite, false, true, nullptr, 0, -1, -1, -1);
}

// Runs the action for each used field of the label's window that has the label's number; a
// negative number means no field. The pool counts from 1, and its used count is read again at each
// step, since the action may show another page.
template <typename F> void FelderMitNummer(const TTextLabel& label, F&& tun) {
    auto* form = dynamic_cast<TzqForm*>(label.Owner());
    if (!form || label.Nummer < 0) return;
    for (int i = 1; i <= form->Felder.Benutzt; ++i)
        if (TMV* f = form->Felder[i]; f && f->FeldNr == label.Nummer) tun(*f);
}

// The subscript size of a font size, as the printout takes it.
int IndexGroesse(int groesse) {
    // Whole numbers, rounded down: size 10 gives 7.
    return groesse * 3 / 4;
}

} // namespace

std::string f_IndexMarkiert(std::string_view text) {
    std::string s(text);
    if (s.find("[@") == std::string::npos) return s;
    for (std::size_t p = s.find("[@"); p != std::string::npos; p = s.find("[@", p + 1)) {
        // A mark is five characters long, and the length test comes first so that the indexing
        // stays inside the text. "CO[@T+]2[@T-]" shrinks from 13 characters to 5; a mark with
        // another sign stays as it is.
        if (p + 5 > s.size() || (s[p + 2] != 'T' && s[p + 2] != 't') || s[p + 4] != ']') continue;
        if (s[p + 3] == '+')
            s.replace(p, 5, 1, IndexAn);
        else if (s[p + 3] == '-')
            s.replace(p, 5, 1, IndexAus);
    }
    return s;
}

std::string f_OhneIndexMarken(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != IndexAn && c != IndexAus) s += c;
    return s;
}

void P_IndexTextZeichnen(vcl::TCanvas& c, int x, int y, int breite, std::string_view text,
                         vcl::TAlignment ausrichtung) {
    const int groesse = c.Font().Size();
    const int hoehe = c.TextHeight("X");
    // The smaller size is set here only for measuring: heights of 16 and 12 give a drop of 16 - 12
    // + 16 / 8 = 6 pixels.
    c.Font().SetSize(IndexGroesse(groesse));
    // The smaller text's box ends where the line's does, then drops an eighth of the line.
    const int tiefer = hoehe - c.TextHeight("X") + hoehe / 8;
    c.Font().SetSize(groesse);
    bool index = false;
    int zeileY = y;
    std::size_t von = 0;
    // The end position still counts as a line, so an empty text passes once and the break below
    // ends the loop.
    while (von <= text.size()) {
        std::size_t bis = text.find("\r\n", von);
        if (bis == std::string_view::npos) bis = text.size();
        const std::string_view zeile = text.substr(von, bis - von);
        // The line's stretches of one size, with the subscript state running on.
        std::vector<std::pair<std::string, bool>> teile{{std::string(), index}};
        for (char z : zeile) {
            if (z == IndexAn || z == IndexAus) {
                index = z == IndexAn;
                teile.emplace_back(std::string(), index);
            } else {
                teile.back().first += z;
            }
        }
        // Right and centred lines need their full width before the first stretch is drawn, so each
        // stretch is measured in its own size first.
        int gesamt = 0;
        for (const auto& [t, tief] : teile) {
            c.Font().SetSize(tief ? IndexGroesse(groesse) : groesse);
            gesamt += t.empty() ? 0 : c.TextWidth(t);
        }
        int xx = x;
        // The width only serves alignment and clips nothing: a centred line of 120 pixels in a
        // width of 100 starts 10 pixels left of x.
        if (ausrichtung == vcl::taRightJustify)
            xx = x + breite - gesamt;
        else if (ausrichtung == vcl::taCenter)
            xx = x + (breite - gesamt) / 2;
        for (const auto& [t, tief] : teile) {
            if (t.empty()) continue;
            c.Font().SetSize(tief ? IndexGroesse(groesse) : groesse);
            c.TextOut(xx, zeileY + (tief ? tiefer : 0), t);
            xx += c.TextWidth(t);
        }
        // Puts the caller's font size back, also after a line that ends in a subscript.
        c.Font().SetSize(groesse);
        zeileY += hoehe;
        if (bis == text.size()) break;
        von = bis + 2;
    }
}

TTextLabel::TTextLabel(TzqForm* form) : vcl::TLabel(form) {
    AufFormVerborgen(this, form);
    SetAlignment(vcl::taLeftJustify);
    SetAutoSize(true);
    SetTransparent(true);
    SetShowHint(true);
    P_StandardSchrift(Font(), -1);
}

void TTextLabel::SetIndexText(const std::string& markiert) {
    const std::string ohne = f_OhneIndexMarken(markiert);
    // Equal lengths mean that no mark was removed, so there is nothing to keep. This is set before
    // the caption because TextChanged already consults it through MitIndex.
    indexText_ = ohne.size() == markiert.size() ? std::string() : markiert;
    if (ohne != Caption()) {
        SetCaption(ohne);
        return;
    }
    // The same caption changes nothing by itself, but its subscripts may have.
    if (AutoSize()) AdjustBounds();
    // AdjustBounds has just restored the plain height; without that, each call would make the
    // label taller.
    IndexZugabeSetzen();
    Invalidate();
}

// The marked text counts only while it still matches the caption, so a caption assigned directly
// needs no clearing here.
bool TTextLabel::MitIndex() const {
    return !indexText_.empty() && f_OhneIndexMarken(indexText_) == Caption();
}

void TTextLabel::IndexZugabeSetzen() {
    zugabe_ = 0;
    if (!AutoSize() || !MitIndex()) return;
    Canvas().Font().Assign(Font());
    // A subscript reaches an eighth of the line height below the line: at 16 pixels the label
    // grows by 16 / 8 + 1 = 3.
    zugabe_ = Canvas().TextHeight("X") / 8 + 1;
    SetHeight(Height() + zugabe_);
}

void TTextLabel::TextChanged() {
    // The inherited call comes first, as it sizes the label to its plain caption; the extra height
    // is added on top.
    vcl::TLabel::TextChanged();
    IndexZugabeSetzen();
}

void TTextLabel::FontChanged() {
    vcl::TLabel::FontChanged();
    IndexZugabeSetzen();
}

void TTextLabel::Paint() {
    // A caption set some other way than with its subscripts is drawn as it is.
    if (!MitIndex()) {
        vcl::TLabel::Paint();
        return;
    }
    vcl::TCanvas& c = Canvas();
    // The inherited Paint is bypassed from here on, so background and disabled colour have to be
    // handled here.
    if (!Transparent()) {
        c.Brush().SetColor(Color());
        c.Brush().SetStyle(vcl::bsSolid);
        c.FillRect(ClientRect());
    }
    c.Brush().SetStyle(vcl::bsClear);
    c.Font().Assign(Font());
    if (!Enabled()) c.Font().SetColor(vcl::clGrayText);
    P_IndexTextZeichnen(c, 0, 0, ClientWidth(), indexText_, Alignment());
}

// AktionMouseDown decides what a click does: 1 enters the field, 2 enters it and shows its page
// only when it is already the current one, 3 does both at once.
void TTextLabel::Click() {
    vcl::TLabel::Click();
    FelderMitNummer(*this, [](TMV& f) {
        switch (AktionMouseDown) {
        case 1:
            P_FeldBetreten(f);
            break;
        case 2:
            if (f_AktuellesFeld() != &f)
                P_FeldBetreten(f);
            else
                FeldSeiteZeigen(f);
            break;
        case 3:
            P_FeldBetreten(f);
            FeldSeiteZeigen(f);
            break;
        default:
            break;
        }
    });
}

void TTextLabel::DblClick() {
    vcl::TLabel::DblClick();
    // With 3 the single click has already shown the page, so a double click adds nothing.
    if (AktionMouseDown != 1 && AktionMouseDown != 2) return;
    FelderMitNummer(*this, [](TMV& f) {
        P_FeldBetreten(f);
        FeldSeiteZeigen(f);
    });
}

TRahmen::TRahmen(TzqForm* form) : vcl::TBevel(form) {
    AufFormVerborgen(this, form);
    SetAlign(vcl::alNone);
    SetCursor(vcl::crDefault);
    SetShape(vcl::bsBox);
    SetStyle(vcl::bsLowered);
    SetColor(FarbeFenster);
}

TColShape::TColShape(TzqForm* form) : vcl::TShape(form) {
    AufFormVerborgen(this, form);
    SetAlign(vcl::alNone);
    SetShape(vcl::stRectangle);
    Brush().SetColor(form && form->Formtyp == FormtypE2B ? FarbeFenster : FarbeFensterDunkel);
    Pen().SetStyle(vcl::psClear);
}

void TColShape::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    vcl::TShape::MouseDown(button, shift, x, y);
    AnFenster(this, button, shift, x, y);
}

TRowShape::TRowShape(TzqForm* form) : vcl::TShape(form) {
    AufFormVerborgen(this, form);
    SetAlign(vcl::alNone);
    SetShape(vcl::stRectangle);
    Brush().SetColor(FarbeFenster);
    Pen().SetStyle(vcl::psClear);
}

void TRowShape::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    vcl::TShape::MouseDown(button, shift, x, y);
    AnFenster(this, button, shift, x, y);
}

TDatPanel::TDatPanel(TzqForm* form) : vcl::TPanel(form) {
    AufFormVerborgen(this, form);
    SetBounds(0, 0, 200, 200);
    SetColor(FarbeDatPanel);
    SetBevelInner(vcl::bvNone);
    SetBevelOuter(vcl::bvLowered);
    SetBevelWidth(2);
    SetDoubleBuffered(true);
    // The panel, not the window, owns the picture: TDatImage::MouseDown finds its way to the panel
    // through the owner.
    Bild = new TDatImage(this);
    Bild->SetParent(this);
    Bild->SetAlign(vcl::alLeft);
    Bild->SetCenter(false);
    Bild->SetBounds(0, 0, 200, 200);
    Bild->SetTransparent(false);
    Bild->SetVisible(true);
}

void TDatPanel::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    vcl::TPanel::MouseDown(button, shift, x, y);
    AnFenster(this, button, shift, x, y);
}

void TDatImage::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    vcl::TImage::MouseDown(button, shift, x, y);
    // The offsets add up in two steps: the picture's place in the panel here, the panel's place in
    // the window in TDatPanel::MouseDown.
    if (auto* panel = dynamic_cast<TDatPanel*>(Owner()))
        panel->MouseDown(button, shift, x + Left(), y + Top());
}

TDatSB::TDatSB(TzqForm* form) : vcl::TSpeedButton(form) {
    AufFormVerborgen(this, form);
    SetColor(FarbeFenster);
    SetBounds(0, 0, 25, 25);
    SetFlat(true);
    SetShowHint(true);
    SetAllowAllUp(true);
    SetDown(false);
    SetNumGlyphs(1);
    SetTag(0);
}

void TDatSB::Click() {
    vcl::TSpeedButton::Click();
    // Stored first, so that whatever the click starts can already read which button it was. After
    // that the first one set wins: action, then page, then callback.
    LetzterKnopfTag = static_cast<std::int32_t>(Tag());
    if (Aktion != 0)
        ShellServices().AktionAktivieren(Aktion);
    else if (Seite != 0)
        P_ZeigeSeite(Seite, true, true, f_DatenZeiger(SeitenDaten), 0, -1, -1, -1);
    else if (!f_IstLeererRueckruf(Rueckruf))
        Rueckruf();
}

TDGrid::TDGrid(TzqForm* form) : vcl::TDrawGrid(form) {
    AufFormVerborgen(this, form);
    SetBorderStyle(vcl::bsNone);
    SetDoubleBuffered(true);
    SetColor(FarbeFenster);
    SetDefaultColWidth(48);
    SetDefaultRowHeight(18);
    // The grid paints no cell content by itself; background, picture and text all come from
    // DGridDrawCell.
    SetDefaultDrawing(false);
    OnDrawCell = [this](vcl::TObject*, int spalte, int zeile, vcl::TRect rect, vcl::TGridDrawState) {
        DGridDrawCell(spalte, zeile, rect);
    };
    SetEnabled(false);
    SetFixedRows(0);
    SetFixedCols(0);
    P_StandardSchrift(Font(), -1);
    SetGridLineWidth(0);
    SetParentFont(false);
    SetScrollBars(vcl::ssNone);
    SetShowHint(true);
    Leeren();
}

void TDGrid::Leeren() {
    SetRowCount(0);
    SetColCount(0);
    SetBounds(0, 0, 0, 0);
    // The cell table has a fixed size independent of the row and column counts, so old contents
    // would reappear when the grid grows again.
    for (auto& spalte : Zellen)
        for (TDGridZelle& z : spalte)
            z = TDGridZelle{};
}

void TDGrid::DGridDrawCell(int spalte, int zeile, vcl::TRect rect) {
    // The grid may be given more rows or columns than the table holds; those cells stay unpainted.
    if (spalte < 0 || spalte >= Groesse || zeile < 0 || zeile >= Groesse) return;
    TDGridZelle& z = Zellen[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile)];
    vcl::TCanvas& c = Canvas();
    // -1 means no fill of its own.
    if (z.Farbe != -1) {
        c.Brush().SetStyle(vcl::bsSolid);
        c.Brush().SetColor(static_cast<vcl::TColor>(z.Farbe));
        c.FillRect(rect);
    }
    // The hint is refreshed only when its cell is painted.
    z.Hinweis = f_TextMehrzahl(z.Inhalt);
    std::string text = f_TextEinzahl(z.Inhalt);
    if (!text.empty() && text[0] == '#') {
        const std::string schluessel = f_ErgebnisBildSchluessel(text);
        if (schluessel.empty()) return;
        if (TzqBitmap* bild = f_ArchivBitmap(rtl::UpperCase(schluessel))) {
            // A column narrower than the picture (an overview of many heat generators) gets it
            // shrunk, a pixel short of the cell, so that neighbouring marks stay apart; the last
            // column, wider than the rest, draws it as its neighbour does.
            int breite = rect.Width();
            // For a picture 24 wide, a cell of 20 passes 19 as the width and one of 30 passes 0;
            // the width passed for a narrow cell never falls below 8.
            if (spalte > 0) breite = std::min(breite, ColWidths(spalte - 1));
            P_ArchivBildZeichnen(c, rect.Left, rect.Top, bild, breite > bild->Width() ? 0 : std::max(breite - 1, 8));
            // The bitmap fetched above is given back here after each drawing.
            P_BitmapFreigeben(bild);
        }
        return;
    }
    P_TextAufbereiten(text, 1);
    text = f_IndexMarkiert(text);
    P_MarkupEntfernen(text);
    // The cells share one canvas, so its font is set afresh for each text.
    P_StandardSchrift(c.Font(), -1);
    c.Brush().SetStyle(vcl::bsClear);
    P_IndexTextZeichnen(c, rect.Left, rect.Top, rect.Width(), text, vcl::taLeftJustify);
}

void TDGrid::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    vcl::TDrawGrid::MouseDown(button, shift, x, y);
    AnFenster(this, button, shift, x, y);
}

} // namespace ofenix
