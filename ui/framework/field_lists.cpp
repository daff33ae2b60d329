/*
 * Shows the entries of a field as an owner-drawn list box, either in a drop-down window of its own
 * or, for field kind 'L', in place on the parent. The box holds empty rows and paints row i from
 * entry i, so rows and entries must keep the same number and order. ListeZeigen fills a hidden
 * list, places it and loads its rows; keys, wheel and clicks then go through Suchen or the paging
 * methods to ZeigeEintrag, which sets scroll position and highlight, or through ZeileWaehlen,
 * which hands the entry to the field. The small search window keeps the typed text between key
 * presses, and the list box reads it back on each key. The lists must have been created by the
 * Anlegen methods before they are shown.
 */
#include "ui/framework/field_lists.h"

#include <algorithm>

#include "common/common_services.h"
#include "common/program_state.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/field_engine.h"

namespace ofenix {

namespace {

// Suffix of the search label after a miss, so "MEI" is shown as "MEI  (?)"; SuchText itself never
// contains it.
constexpr const char* KeinTreffer = "  (?)";

// Outside interactive mode nothing becomes visible, yet callers still fill and measure the list as
// usual.
void Zeigen(vcl::TControl* c) {
    if (c && InteraktiverModus) c->Show();
}

} // namespace

// ---- geometry ---------------------------------------------------------------------

TKlappGeometrie f_KlappGeometrie(const vcl::TRect& raum, vcl::TPoint o, int oben, int links, int hoehe,
                                 int breite, int gesamthoehe, int klappDxVorgabe, int klappBreiteVorgabe) {
    // Offsets are relative to the field's top left corner, and the list opens below unless the
    // test further down moves it above. Example: work area 0 to 1000, field top at 900, height 20,
    // entries 160 high. That leaves 896 above and 76 below, so the list goes above with KlappHoehe
    // 164 and KlappDy -164, its lower edge touching the field.
    TKlappGeometrie g;
    g.KlappDy = hoehe;
    g.KlappDx = klappDxVorgabe;
    const int darueber = o.Y + oben - 4 - raum.Top;
    const int darunter = raum.Bottom - (o.Y + oben + g.KlappDy) - 4;
    // Short lists count as 50 high in this test, so they too leave a very thin strip below the
    // field.
    const int bedarf = std::max(gesamthoehe, 50);
    // Above is taken only if the whole list fits there or, when it fits on neither side, if there
    // is more than twice the room of below.
    if (bedarf > darunter && (gesamthoehe <= darueber || 2 * darunter < darueber)) {
        g.KlappHoehe = std::max(std::min(gesamthoehe, darueber), 20) + 4;
        g.KlappDy = -g.KlappHoehe;
    } else {
        g.KlappHoehe = std::max(std::min(gesamthoehe, darunter), 20) + 4;
    }
    g.KlappBreite = klappBreiteVorgabe;
    // The height was cut, so the list will scroll; 16 more pixels keep the scroll bar from
    // covering the columns.
    if (gesamthoehe + 4 > g.KlappHoehe) g.KlappBreite += 16;
    g.KlappBreite = std::max(g.KlappBreite, breite);
    // Moves the list left until its right edge meets the work area; this comes last because it
    // needs the final width.
    if (o.X + links + g.KlappDx + g.KlappBreite > raum.Right)
        g.KlappDx = raum.Right - o.X - links - g.KlappBreite;
    return g;
}

// Needs filled entries, because the result depends on their total height. Run it before
// KlappFormPlatzieren and ListeLaden, which both use the four values stored here.
void TzqMultiEdit::ListenGeometrie() {
    const vcl::TRect raum = FeldDienste().KlappRaum(vcl::Screen->WorkAreaRect());
    const vcl::TPoint o = elter_ ? elter_->ClientOrigin() : vcl::TPoint{};
    const TKlappGeometrie g = f_KlappGeometrie(raum, o, Oben, Links, Hoehe, Breite, eintraege_->Gesamthoehe(),
                                               KlappDxVorgabe, KlappBreiteVorgabe);
    KlappDy = g.KlappDy;
    KlappDx = g.KlappDx;
    KlappHoehe = g.KlappHoehe;
    KlappBreite = g.KlappBreite;
}

// A window that is already visible stays where it is, so it does not jump while the user works in
// it.
void TzqMultiEdit::KlappFormPlatzieren() {
    TListBoxForm* f = KlappForm();
    if (!f || f->Visible()) return;
    const vcl::TPoint o = elter_ ? elter_->ClientOrigin() : vcl::TPoint{};
    f->SetBounds(o.X + Links + KlappDx, o.Y + Oben + KlappDy, KlappBreite, KlappHoehe);
}

void TzqMultiEdit::SuchFormPlatzieren() {
    TzqMultiEditSForm* s = SuchForm();
    if (!s) return;
    const vcl::TRect raum = vcl::Screen->WorkAreaRect();
    const vcl::TPoint o = elter_ ? elter_->ClientOrigin() : vcl::TPoint{};
    const bool l = feldart_ == 'L';
    const TListBoxForm* k = KlappForm();
    if (!l && !k) return;
    // Free width to the right of the list and, below, to its left. A drop-down is measured by its
    // real window, so that window must have been placed first.
    const int rechts =
        l ? raum.Right - (o.X + Links + KlappBreiteVorgabe) : raum.Right - (k->Left() + k->Width());
    const int links = l ? o.X + Links - raum.Left : k->Left() - raum.Left;
    int left, width;
    // The right side wins with 200 pixels or more, or when it is the roomier one. With 120 right
    // and 500 left the window goes left at width 200; with 120 right and 90 left it stays right,
    // narrowed to 120.
    if (rechts >= 200 || links < rechts) {
        width = std::min(200, rechts);
        left = l ? o.X + Links + KlappBreite : k->Left() + k->Width();
    } else {
        width = std::min(200, links);
        left = l ? o.X + Links - width : k->Left() - width;
    }
    // The 60 is the height the search window is created with, so its lower edge stays on the
    // screen.
    const int top =
        l ? std::min(o.Y + Oben, raum.Bottom - 60) : std::min(k->Top(), vcl::Screen->DesktopHeight() - 60);
    s->SetBounds(left, top, width, s->Height());
}

// ---- creating the lists -----------------------------------------------------------

namespace {

// The handlers keep a reference to the field, so the list box must not outlive it.
void ListeEinrichten(TzqMultiEdit& feld, TzqMultiEditListBox* l) {
    l->OnDrawItem = [&feld](vcl::TWinControl* c, int i, vcl::TRect r, vcl::TOwnerDrawState s) {
        feld.ZeichneEintrag(c, i, r, s.Contains(vcl::odSelected));
    };
    l->OnMeasureItem = [&feld](vcl::TWinControl* c, int i, int& h) { feld.EintragHoehe(c, i, h); };
}

} // namespace

void TzqMultiEdit::KlappListeAnlegen() {
    bool neu;
    TListBoxForm* f = SlotNehmen(klappForm_, neu);
    // This call overwrites neu, so the parent and the handlers are set exactly when the list box
    // itself is new.
    TzqMultiEditListBox* l = SlotNehmen(klappListe_, neu);
    if (neu) {
        l->SetParent(f);
        ListeEinrichten(*this, l);
    }
    // Menu, font and colour are set on every call, so an existing list picks up changed settings.
    l->SetPopupMenu(FeldDienste().KontextMenue());
    l->SetFont(SchriftWert);
    l->SetColor(farben_[1]);
}

// Only this in-place list allows several selected rows; EinzelAuswahl and P_ListeAuswahlIndizes
// therefore work on Liste() alone.
void TzqMultiEdit::ListeAnlegen() {
    bool neu;
    TzqMultiEditListBox* l = SlotNehmen(liste_, neu);
    if (neu) {
        l->SetMultiSelect(true);
        l->SetExtendedSelect(true);
        ListeEinrichten(*this, l);
    }
    // The parent is also checked for an existing list, which follows the field when its parent has
    // changed.
    if (elter_ && l->Parent() != elter_) l->SetParent(elter_);
    l->SetPopupMenu(FeldDienste().KontextMenue());
    l->SetFont(SchriftWert);
    l->SetColor(farben_[1]);
}

void TzqMultiEdit::SuchFormAnlegen() {
    bool neu;
    TzqMultiEditSForm* s = SlotNehmen(suchForm_, neu);
    s->SetFormStyle(feldart_ == 'L' ? vcl::fsStayOnTop : vcl::fsNormal);
    SucheLoeschen();
}

TzqMultiEditListBox* TzqMultiEdit::AktiveListe() const {
    return feldart_ == 'L' ? Liste() : KlappListe();
}

// Setting the empty text also hides the search window. The miss flag is cleared separately,
// because SuchTextSetzen leaves it as it is.
void TzqMultiEdit::SucheLoeschen() {
    if (!SuchForm()) return;
    SuchForm()->SuchTextSetzen("");
    SuchForm()->NichtGefundenSetzen(false);
}

// ---- filling, showing, hiding -----------------------------------------------------

void TzqMultiEdit::ListeLaden() {
    TzqMultiEditListBox* l = AktiveListe();
    // A visible list is left alone, so its rows and scroll position are not reset under the user.
    if (!l || l->Visible()) return;
    l->Items().Clear();
    for (int i = 0; i < eintraege_->Count(); ++i)
        l->Items().Add("");
    if (l == KlappListe()) l->SetBounds(0, 0, KlappBreite, KlappHoehe);
    // Kind 'R' highlights the entry nearest to the field's value, the others need an equal number.
    // No match gives -1, which ZeigeEintrag turns into no selection at the top of the list.
    ZeigeEintrag(eintraege_->IndexVonWert(feldart_ != 'R', wert_));
}

void TzqMultiEdit::ListeZeigen() {
    if (HatDropDown()) {
        TzqMultiEditListBox* l = KlappListe();
        // The entries are reloaded only while the list is hidden. The order of the steps matters:
        // the geometry needs the entries' total height, the window and the rows need the geometry,
        // and the search window is placed beside the finished list window.
        if (!l->Visible()) {
            eintraege_->Leeren();
            ListeFuellen();
            ListenGeometrie();
            KlappFormPlatzieren();
            ListeLaden();
            SuchFormPlatzieren();
        }
        if (l->Items().Count() > 0) {
            Zeigen(l);
            Zeigen(KlappForm());
        } else {
            // An empty list is not shown; the field is folded up again instead.
            Aufklappen(false);
        }
        return;
    }
    TzqMultiEditListBox* l = Liste();
    if (!l) return;
    if (!l->Visible()) {
        eintraege_->Leeren();
        ListeFuellen();
        // When the entries do not all fit, 16 pixels of the width are set aside for the scroll
        // bar.
        if (KlappHoehe < eintraege_->Gesamthoehe() + 4) KlappBreiteVorgabe = KlappBreite - 16;
        ListeLaden();
        SuchFormPlatzieren();
    }
    Zeigen(l);
}

// Drops the rows and destroys the entries, so pointers obtained from Eintrag are invalid
// afterwards. The next ListeZeigen finds a hidden list and loads it afresh.
void TzqMultiEdit::ListeVerbergen() {
    if (KlappForm()) KlappForm()->Hide();
    for (TzqMultiEditListBox* l : {KlappListe(), Liste()}) {
        if (!l) continue;
        SucheLoeschen();
        l->Hide();
        l->Items().Clear();
        eintraege_->Leeren();
    }
}

// ---- rows -------------------------------------------------------------------------

void TzqMultiEdit::EintragHoehe(vcl::TWinControl*, int index, int& hoehe) {
    // For a row without an entry hoehe keeps the value it came with.
    if (index >= 0 && index < eintraege_->Count()) hoehe = eintraege_->Eintrag(index)->Hoehe;
}

void TzqMultiEdit::ZeichneEintrag(vcl::TWinControl* liste, int index, vcl::TRect r, bool markiert) {
    // A paint request can arrive for a row whose entry is already gone, or while the program is
    // ending; such a row is not drawn.
    if (ProgrammEndet || index < 0 || index >= eintraege_->Count()) return;
    auto* l = static_cast<vcl::TListBox*>(liste);
    vcl::TCanvas& c = l->Canvas();
    const TzqMultiEditItem& e = *eintraege_->Eintrag(index);
    vcl::TColor farbe = vcl::clWhite;
    const vcl::TFont* schrift = &schriften_[1];
    // May replace both the colour and the font pointer, so everything below uses these two and not
    // the defaults.
    WertDarstellung(markiert, farbe, schrift, e.Wert);

    // Copies of the canvas settings, put back at the end so that this row's colours and font do
    // not leak into later drawing.
    const vcl::TBrush pinselVorher = c.Brush();
    const vcl::TFont schriftVorher = c.Font();
    c.Brush().SetStyle(vcl::bsSolid);
    c.Brush().SetColor(farbe);
    c.FillRect(r);

    // A list narrower than its columns (a very long project name) gives up width of its
    // widest text column, which then ends its texts with "...", so that the columns right
    // of it (the date) stay in view.
    int spalte[3] = {TextSpalte(0), TextSpalte(1), TextSpalte(2)};
    int platz[3] = {-1, -1, -1};
    int bildSpalte[3] = {BildSpalte(0), BildSpalte(1), BildSpalte(2)};
    // Pixels the columns lack, with 4 as margin: columns ending at 300 in a row 260 wide give 44.
    const int ueber = SpaltenEnde - (r.Right - r.Left) + 4;
    if (SpaltenEnde > 0 && ueber > 0) {
        // Left edge of whatever follows each text column; the difference to the column's own start
        // is its width. On equal widths the leftmost column is chosen.
        const int folgt[3] = {TextSpalte(1), TextSpalte(2), BildSpalte(1)};
        int k = 0;
        for (int j = 1; j < 3; ++j)
            if (folgt[j] - spalte[j] > folgt[k] - spalte[k]) k = j;
        // The column keeps at least 32 pixels. If it is 150 wide and 44 are missing, weg is 44 and
        // its text gets 150 - 44 - 8 = 98; a column of 60 gives up only 28.
        const int weg = std::min(ueber, folgt[k] - spalte[k] - 32);
        if (weg > 0) {
            platz[k] = folgt[k] - spalte[k] - weg - 8;
            // Everything to the right of the shortened column moves left by the same amount;
            // pictures to its left stay put. platz remains -1, meaning no limit, for the other
            // columns.
            for (int j = k + 1; j < 3; ++j) spalte[j] -= weg;
            for (int j = 1; j < 3; ++j)
                if (bildSpalte[j] > spalte[k]) bildSpalte[j] -= weg;
        }
    }
    int dy = 0;
    // A font height may be negative, which in Windows means the character height without leading,
    // hence the absolute value.
    const int schriftHoehe = std::abs(schrift->Height());
    TzqBitmap* const bilder[3] = {e.Bitmap1, e.Bitmap2, e.Bitmap3};
    for (int k = 0; k < 3; ++k) {
        TzqBitmap* b = bilder[k];
        if (!b) continue;
        P_ArchivBildZeichnen(c, r.Left + bildSpalte[k] + 1, r.Top + 1, b);
        // Centres the text on the tallest picture: 24 high with a 12 high font moves it down by 6.
        // It never becomes negative, so small pictures do not lift the text.
        dy = std::max(dy, (b->Height() - schriftHoehe) / 2);
    }

    if (IstTrenner(e.Wert)) {
        // The line lies in the middle of the separator's own row.
        c.Pen().SetColor(schrift->Color());
        c.Pen().SetStyle(vcl::psSolid);
        c.Pen().SetWidth(1);
        const int y = r.Top + e.Hoehe / 2;
        c.MoveTo(r.Left + 1, y);
        c.LineTo(r.Right - 1, y);
    } else {
        c.Font().Assign(*schrift);
        c.Brush().SetColor(farbe);
        for (int k = 0; k < 3; ++k) {
            const std::string& t = f_EintragText(e, k);
            if (t.empty()) continue;
            // Works on a copy: the character \xAB stays in the entry's text but is neither
            // measured nor painted.
            std::string ohne = t;
            std::erase(ohne, '\xAB');
            // Takes single bytes off the end until the rest fits together with \x85, the one-byte
            // ellipsis of the Windows code page. In a very narrow column only the ellipsis
            // remains.
            if (platz[k] >= 0 && c.TextWidth(ohne) > platz[k]) {
                while (!ohne.empty() && c.TextWidth(ohne + "\x85") > platz[k]) ohne.pop_back();
                ohne += '\x85';
            }
            c.TextOut(r.Left + spalte[k] + 1, r.Top + dy + 1, ohne);
        }
    }
    c.Font().Assign(schriftVorher);
    c.Brush().Assign(pinselVorher);
}

// ---- showing an entry -------------------------------------------------------------

void P_ListeZeigeEintrag(TzqMultiEdit& feld, int n) {
    feld.ZeigeEintrag(n);
}

// Scrolls to entry n, highlights it and reports it to the field through AuswahlMarkiert. Any index
// outside the list clears the selection and goes to the top.
void TzqMultiEdit::ZeigeEintrag(int n) {
    TzqMultiEditListBox* l = AktiveListe();
    if (!l) return;
    // Rows and entries can differ in number until ListeAbgleichen has run, so only indexes valid
    // in both are used.
    const int anzahl = std::min(eintraege_->Count(), l->Items().Count());
    if (n < 0 || n >= anzahl) {
        ListeNeu = false;
        l->SetTopIndex(0);
        l->SetItemIndex(-1);
        if (l->MultiSelect()) l->ClearSelection();
        return;
    }
    const TzqMultiEditItemList& ee = *eintraege_;
    auto Y = [&ee](int i) { return ee.Eintrag(i)->Y; };
    auto h = [&ee](int i) { return ee.Eintrag(i)->Hoehe; };
    // The visible height without the 4 pixels that the geometry added for the border.
    const int H = KlappHoehe - 4;
    // After ListeAbgleichen the old scroll position means nothing, so it is ignored once.
    int top = ListeNeu ? 0 : l->TopIndex();
    ListeNeu = false;
    if (top < 0 || top >= anzahl) top = 0;

    // Finds the top row that puts n near the middle, going further up if space would stay empty
    // below the last row. With H 100 and 50 rows of 10, n = 20 gives k = 16, and n = 48 gives k =
    // 40, where the last ten rows fill the list.
    int k = n;
    while (k > 0 && !(2 * (Y(n) - Y(k - 1)) > H - h(n) && ee.Gesamthoehe() - Y(k - 1) > H))
        --k;

    // In a visible list a near target scrolls as little as possible. With H 100, rows of 10 and
    // top 5, n = 14 keeps the top, n = 15 makes it 6 and n = 4 makes it 4, while n = 16 is too far
    // and gets the centred position.
    if (l->Visible() && n >= top - 1) {
        if (n == top - 1) {
            k = n;
        } else if (Y(n) + h(n) - Y(top) <= H) {
            k = top;
        } else if (Y(n) - Y(top) <= H) {
            k = std::min(top + 1, n);
            while (k < n && Y(n) + h(n) - Y(k) > H)
                ++k;
        }
    }
    l->SetTopIndex(k);
    l->SetItemIndex(n);
    AuswahlMarkiert(eintraege_->Eintrag(n));
    // Selecting a row can make the list box scroll by itself, so the computed top row is set a
    // second time.
    l->SetTopIndex(k);
    if (l->MultiSelect()) EinzelAuswahl(n);
}

// Leaves n as the only selected row and touches as few rows as possible. MultiAnker remembers the
// row selected last time, which spares a walk through the whole list in the usual cases.
void TzqMultiEdit::EinzelAuswahl(int n) {
    TzqMultiEditListBox* l = Liste();
    if (!l || n < 0 || n >= l->Items().Count()) return;
    const int anzahl = l->SelCount();
    const bool ankerGueltig = MultiAnker >= 0 && MultiAnker < l->Items().Count();
    if (anzahl == 0) {
        l->SetSelected(n, true);
        MultiAnker = n;
        return;
    }
    // With exactly one row selected, finding the anchor selected proves that no other row is;
    // moving the selection then takes just two changes.
    if (anzahl == 1 && ankerGueltig) {
        const bool ankerGewaehlt = l->Selected(MultiAnker);
        if (ankerGewaehlt && MultiAnker != n) {
            l->SetSelected(MultiAnker, false);
            l->SetSelected(n, true);
            MultiAnker = n;
            return;
        }
        if (ankerGewaehlt && MultiAnker == n) return;
        if (!ankerGewaehlt && l->Selected(n)) {
            MultiAnker = n;
            return;
        }
    }
    // Several rows are selected, or the single one is neither the anchor nor n, so each row has to
    // be looked at.
    for (int i = 0; i < l->Items().Count(); ++i)
        if (i != n && l->Selected(i)) l->SetSelected(i, false);
    if (!l->Selected(n)) l->SetSelected(n, true);
    MultiAnker = n;
}

void P_ListeAuswahlIndizes(TzqMultiEdit& feld, std::vector<int>& indizes) {
    TzqMultiEditListBox* l = feld.Liste();
    // For other field kinds, or without a list, indizes keeps its old content; otherwise it is
    // replaced by the selected rows in ascending order.
    if (feld.Feldart() != 'L' || !l) return;
    indizes.clear();
    for (int i = 0; i < l->Items().Count(); ++i)
        if (l->Selected(i)) indizes.push_back(i);
}

// ---- navigation -------------------------------------------------------------------

void TzqMultiEdit::ErsterEintrag() {
    TzqMultiEditListBox* l = AktiveListe();
    if (!l || eintraege_->Count() == 0) return;
    // Scrolling first keeps rows that cannot be chosen, such as a heading above the first hit, in
    // view: ZeigeEintrag leaves the top row of a visible list alone if the target fits.
    l->SetTopIndex(0);
    Suchen("", 0);
}

void TzqMultiEdit::LetzterEintrag() {
    TzqMultiEditListBox* l = AktiveListe();
    if (!l || eintraege_->Count() == 0) return;
    const int H = KlappHoehe - 4;
    int i = eintraege_->Count();
    // Finds the first row from which the rest of the list fits. With H 100 and 50 rows of 10 this
    // is row 40, since 500 - 400 = 100.
    while (i > 0 && eintraege_->Gesamthoehe() - eintraege_->Eintrag(i - 1)->Y <= H)
        --i;
    l->SetTopIndex(i);
    Suchen("", 2);
}

// Goes first to the last selectable row on the current page, and only from there to the next page.
// With H 100, rows of 10, top 0 and row 3 selected, the first call selects row 9 and the second
// scrolls to row 10 and selects row 19.
void TzqMultiEdit::SeiteAb() {
    TzqMultiEditListBox* l = AktiveListe();
    if (!l) return;
    const int anzahl = std::min(eintraege_->Count(), l->Items().Count());
    const int t = l->TopIndex();
    if (t < 0 || t >= anzahl) return;
    const TzqMultiEditItemList& ee = *eintraege_;
    const int H = KlappHoehe - 4;
    const int gewaehlt = l->ItemIndex();
    int i = std::max(t, gewaehlt);
    int letzter = -1;
    while (i < anzahl && ee.Eintrag(i)->Y + ee.Eintrag(i)->Hoehe - ee.Eintrag(t)->Y <= H) {
        if (Waehlbar(ee.Eintrag(i)->Wert)) letzter = i;
        ++i;
    }
    if (letzter > gewaehlt) {
        ZeigeEintrag(letzter);
        return;
    }
    // Moves the new top back while the remaining rows still fit, so the last page is filled
    // completely.
    while (i > 0 && ee.Gesamthoehe() - ee.Eintrag(i - 1)->Y <= H)
        --i;
    if (i > t && i < anzahl) {
        l->SetTopIndex(i);
        // Calls itself only if the box really scrolled down; this is what ends the recursion at
        // the end of the list.
        if (l->TopIndex() > t) SeiteAb();
    }
}

void TzqMultiEdit::SeiteAuf() {
    TzqMultiEditListBox* l = AktiveListe();
    if (!l) return;
    int t = l->TopIndex();
    if (t <= 0) {
        ErsterEintrag();
        return;
    }
    const TzqMultiEditItemList& ee = *eintraege_;
    const int anzahl = std::min(ee.Count(), l->Items().Count());
    if (t >= anzahl) t = anzahl - 1;
    const int gewaehlt = std::min(l->ItemIndex(), anzahl);
    bool waehlbarDazwischen = false;
    // A selectable row between the top and the selection means there is still a step to take on
    // this page, so no scrolling is needed yet.
    for (int i = t; i < gewaehlt; ++i)
        if (Waehlbar(ee.Eintrag(i)->Wert)) waehlbarDazwischen = true;
    if (!waehlbarDazwischen) {
        // Goes back one page so that the old top row falls just below the view: from top 30, with
        // H 100 and rows of 10, to top 20. The first step is unconditional, so a row taller than
        // the list cannot block paging.
        const int alt = t;
        --t;
        while (t > 0 && ee.Eintrag(alt)->Y - ee.Eintrag(t - 1)->Y <= KlappHoehe - 4)
            --t;
    }
    l->SetTopIndex(t);
    // Starts at t itself, so the topmost selectable row of the page gets the highlight.
    Suchen("", 1, t);
}

// Selects the first selectable entry that contains all the words and returns true; on a miss the
// selection stays as it was. Directions: -1 up and 1 down from the selection, or from start when
// it is not negative; 2 upwards from the end; anything else from the beginning. The search does
// not wrap around.
bool TzqMultiEdit::Suchen(const std::string& text, int richtung, int start) {
    TzqMultiEditListBox* l = AktiveListe();
    if (!l) return false;
    rtl::TStringList woerter;
    // Comma text splits at blanks and commas, so "mei 12" looks for entries containing both MEI
    // and 12 in any order. An empty text gives no words and matches every selectable entry, which
    // the navigation methods rely on.
    woerter.SetCommaText(text);
    std::vector<std::string> worte;
    worte.reserve(static_cast<std::size_t>(woerter.Count()));
    for (int i = 0; i < woerter.Count(); ++i)
        worte.push_back(P_SuchText(woerter.Strings(i)));

    const int anzahl = std::min(eintraege_->Count(), l->Items().Count());
    const int gewaehlt = l->ItemIndex();
    int i, schritt;
    switch (richtung) {
    case -1:
        i = start >= 0 ? start : gewaehlt - 1;
        schritt = -1;
        break;
    case 1:
        i = start >= 0 ? start : gewaehlt + 1;
        schritt = 1;
        break;
    case 2:
        i = anzahl - 1;
        schritt = -1;
        break;
    default:
        i = 0;
        schritt = 1;
        break;
    }
    for (; i >= 0 && i < anzahl; i += schritt) {
        const TzqMultiEditItem& e = *eintraege_->Eintrag(i);
        if (Waehlbar(e.Wert) && f_PasstZuSuche(e, worte)) {
            ZeigeEintrag(i);
            return true;
        }
    }
    return false;
}

void TzqMultiEdit::EintragLoeschen(int i) {
    eintraege_->Loeschen(i);
    // The row of the same index goes too; otherwise the rows below would paint the wrong entries.
    if (Liste() && Liste()->Items().Count() > i) Liste()->Items().Delete(i);
}

void TzqMultiEdit::ListeAbgleichen() {
    TzqMultiEditListBox* l = Liste();
    if (!l) return;
    l->Repaint();
    // Rows are empty strings, so adding or removing them at the end is enough, wherever in the
    // list the entries changed.
    while (l->Items().Count() < eintraege_->Count())
        l->Items().Add("");
    while (l->Items().Count() > eintraege_->Count())
        l->Items().Delete(l->Items().Count() - 1);
    KlappBreiteVorgabe = KlappHoehe < eintraege_->Gesamthoehe() + 4 ? KlappBreite - 16 : KlappBreite;
    // Makes the next ZeigeEintrag work out the position anew instead of trusting the old top row.
    ListeNeu = true;
}

// ---- the list box -----------------------------------------------------------------

TzqMultiEditListBox::TzqMultiEditListBox(TzqMultiEdit* feld) : vcl::TListBox(feld), feld_(*feld) {
    // Variable row heights make the box ask OnMeasureItem for each row, since entries differ in
    // height.
    SetStyle(vcl::lbOwnerDrawVariable);
    SetIntegralHeight(false);
    // Sorting belongs to the entries alone; the box must keep its row order, because row i stands
    // for entry i.
    SetSorted(false);
    SetExtendedSelect(false);
    SetMultiSelect(false);
}

int TzqMultiEditListBox::GetDlgCode() const {
    // Makes Windows deliver Tab to this box instead of moving the focus, so KeyDown can pass it to
    // the field.
    return vcl::TListBox::GetDlgCode() | vcl::DLGC_WANTTAB;
}

int TzqMultiEditListBox::AktuelleZeile() const {
    // An empty multi-select box may still report a focused row; -1 tells the callers that there is
    // nothing to act on.
    if (MultiSelect() && Items().Count() == 0) return -1;
    return ItemIndex();
}

bool TzqMultiEditListBox::DoMouseWheelUp(vcl::TShiftState shift, vcl::TPoint) {
    // At the top of an L list the wheel goes on to the window behind it.
    const bool oben = feld_.Feldart() == 'L' && Items().Count() > 0 && Selected(0);
    std::uint16_t key =
        shift.Contains(vcl::ssShift) || shift.Contains(vcl::ssCtrl) ? vcl::VK_PRIOR : vcl::VK_UP;
    // The wheel acts as an arrow or page key, with an empty shift state, so that a held Shift
    // pages and does not extend the selection. The state of row 0 is read before this call because
    // the key moves the selection.
    KeyDown(key, {});
    return !oben;
}

bool TzqMultiEditListBox::DoMouseWheelDown(vcl::TShiftState shift, vcl::TPoint) {
    std::uint16_t key =
        shift.Contains(vcl::ssShift) || shift.Contains(vcl::ssCtrl) ? vcl::VK_NEXT : vcl::VK_DOWN;
    KeyDown(key, {});
    return true;
}

// Highlights the row and reports it without taking it as the field's value; a separator or other
// row that cannot be chosen is ignored.
void TzqMultiEditListBox::ZeileMarkieren(int i) {
    feld_.SucheLoeschen();
    if (i >= 0 && i < feld_.Eintraege().Count() && feld_.Waehlbar(feld_.Eintraege().Eintrag(i)->Wert))
        feld_.AuswahlMarkiert(feld_.Eintraege().Eintrag(i));
}

void TzqMultiEditListBox::ZeileWaehlen(int i) {
    // A click may already have closed the list when the double click arrives, so a hidden box
    // accepts no choice.
    if (!Visible() || i < 0) return;
    feld_.SucheLoeschen();
    if (!feld_.Editierbar() && feld_.Feldart() != 'L') {
        // A locked field takes no choice: close its list and say why, not nothing.
        feld_.Aufklappen(false);
        feld_.EingabeFehlerMelden();
        return;
    }
    if (i < feld_.Eintraege().Count() && feld_.Waehlbar(feld_.Eintraege().Eintrag(i)->Wert))
        feld_.AuswahlUebernehmen(feld_.Eintraege().Eintrag(i));
}

void TzqMultiEditListBox::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    vcl::TListBox::MouseUp(button, shift, x, y);
    // Entering the field may change the list, which is why the row and the visibility are read
    // only afterwards.
    feld_.BetretenWennNoetig();
    const int i = AktuelleZeile();
    if (!Visible() || i < 0 || button != vcl::mbLeft) return;
    // The row marked before this click. In mode 2 a click on it takes the entry, while a click on
    // another row only marks that one; mode 1 only marks, and mode 3 marks and takes at once.
    const int m = feld_.MarkierterEintrag;
    switch (AktionMouseDownInListe) {
    case 1:
        ZeileMarkieren(i);
        break;
    case 2:
        if (i == m)
            ZeileWaehlen(i);
        else
            ZeileMarkieren(i);
        break;
    case 3:
        ZeileMarkieren(i);
        ZeileWaehlen(i);
        break;
    default:
        break;
    }
}

void TzqMultiEditListBox::DblClick() {
    vcl::TListBox::DblClick();
    ZeileWaehlen(AktuelleZeile());
}

void TzqMultiEditListBox::KeyPress(char& key) {
    vcl::TListBox::KeyPress(key);
    // The base class or its event handler has consumed the key.
    if (key == 0) return;
    TzqMultiEditSForm* s = feld_.SuchForm();
    // A copy, because SuchTextSetzen changes the window's own text below.
    const std::string suchText = s ? s->SuchText : std::string();
    if (key == '\b') {
        std::string t = suchText;
        // Backspace shortens the text and searches from the start again. Once the text is empty
        // the search window closes and the first selectable entry is shown.
        if (!t.empty()) t.pop_back();
        if (s) s->SuchTextSetzen(t);
        const bool gefunden = feld_.Suchen(t, 0);
        if (s) s->NichtGefundenSetzen(!gefunden);
        key = 0;
    } else if (key == '\r') {
        key = 0;
        ZeileWaehlen(AktuelleZeile());
    } else if (key == '\x1b') {
        key = 0;
        feld_.Aufklappen(false);
    } else if (static_cast<unsigned char>(key) < 32) {
        // Other control characters belong to the field. The unsigned comparison matters for
        // umlauts, which are negative as a signed char and would otherwise end up here.
        feld_.TasteGedrueckt(key);
    } else if (key == ' ' && feld_.Feldart() == 'L') {
        // the list box marks the row
    } else if (!feld_.Editierbar() && feld_.Feldart() != 'L') {
        // A locked value's list (opened on entering the field) takes no search either: the
        // typed digits would find nothing it may take. It closes and says how to unlock.
        key = 0;
        feld_.Aufklappen(false);
        feld_.EingabeFehlerMelden();
    } else {
        // The place of an in-place list follows from its parent's current position, so the window
        // is placed again for each typed character.
        if (feld_.Feldart() == 'L') feld_.SuchFormPlatzieren();
        const std::string t = suchText + rtl::AnsiUpperChar(key);
        key = 0;
        if (s) s->SuchTextSetzen(t);
        // Searches from the top with the longer text, so the highlight can also stay where it is.
        // The miss flag follows after the result, since the text was set before it was known.
        const bool gefunden = feld_.Suchen(t, 0);
        if (s) s->NichtGefundenSetzen(!gefunden);
    }
}

// Keys handled here are set to 0, which also keeps the base class from moving the selection a
// second time. Paging and arrow up or down end the search; left and right keep it.
void TzqMultiEditListBox::KeyDown(std::uint16_t& key, vcl::TShiftState shift) {
    TzqMultiEditSForm* s = feld_.SuchForm();
    const std::string suchText = s ? s->SuchText : std::string();
    auto keinTreffer = [s](bool on) {
        if (s) s->NichtGefundenSetzen(on);
    };
    switch (key) {
    case vcl::VK_PRIOR:
        feld_.SucheLoeschen();
        feld_.SeiteAuf();
        key = 0;
        return;
    case vcl::VK_NEXT:
        feld_.SucheLoeschen();
        feld_.SeiteAb();
        key = 0;
        return;
    case vcl::VK_END:
        feld_.SucheLoeschen();
        feld_.LetzterEintrag();
        key = 0;
        return;
    case vcl::VK_HOME:
        feld_.SucheLoeschen();
        feld_.ErsterEintrag();
        key = 0;
        return;
    case vcl::VK_LEFT:
        // Left and right step through the hits of the typed text. If there is no further hit the
        // highlight stays and the miss mark appears; without a typed text they run on to the first
        // or last entry.
        if (feld_.Suchen(suchText, -1)) {
            keinTreffer(false);
        } else if (!suchText.empty()) {
            keinTreffer(true);
        } else {
            keinTreffer(false);
            feld_.ErsterEintrag();
        }
        key = 0;
        return;
    case vcl::VK_RIGHT:
        if (feld_.Suchen(suchText, 1)) {
            keinTreffer(false);
        } else if (!suchText.empty()) {
            keinTreffer(true);
        } else {
            keinTreffer(false);
            feld_.LetzterEintrag();
        }
        key = 0;
        return;
    case vcl::VK_UP:
        feld_.SucheLoeschen();
        // Shift with an arrow extends the selection of a multi-select list, which the base class
        // does after the switch.
        if (MultiSelect() && shift.Contains(vcl::ssShift)) break;
        if (!feld_.Suchen("", -1)) feld_.ErsterEintrag();
        key = 0;
        return;
    case vcl::VK_DOWN:
        feld_.SucheLoeschen();
        if (MultiSelect() && shift.Contains(vcl::ssShift)) break;
        if (!feld_.Suchen("", 1)) feld_.LetzterEintrag();
        key = 0;
        return;
    case vcl::VK_RETURN:
        // Enter on a row of a list in place takes that row, as a double click does, rather
        // than leaving the list without a choice.
        if (feld_.Feldart() == 'L' && shift.Empty() && AktuelleZeile() >= 0) {
            key = 0;
            ZeileWaehlen(AktuelleZeile());
            return;
        }
        feld_.TasteRunter(key, shift);
        break;
    default:
        feld_.TasteRunter(key, shift);
        break;
    }
    // TasteRunter gets the key by reference and may consume it, in which case the base class does
    // not see it.
    if (key != 0) vcl::TListBox::KeyDown(key, shift);
}

void TzqMultiEditListBox::KeyUp(std::uint16_t& key, vcl::TShiftState shift) {
    feld_.TasteHoch(key, shift);
    if (key != 0) vcl::TListBox::KeyUp(key, shift);
}

// ---- windows ----------------------------------------------------------------------

TListBoxForm::TListBoxForm(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetBorderStyle(vcl::bsNone);
    SetBorderIcons({});
    SetAlign(vcl::alNone);
    SetAnchors({vcl::akLeft, vcl::akTop});
    SetFormStyle(vcl::fsNormal);
    SetWindowState(vcl::wsNormal);
    // The window sees key presses before the list box on it does.
    SetKeyPreview(true);
    SetDoubleBuffered(true);
    SetEnabled(true);
}

TzqMultiEditSForm::TzqMultiEditSForm(TzqMultiEdit* feld) : vcl::TForm(feld), feld_(*feld) {
    SetBorderStyle(vcl::bsNone);
    SetBorderIcons({});
    SetAlign(vcl::alNone);
    SetAnchors({vcl::akLeft, vcl::akTop});
    // SuchFormPlatzieren counts on these 200 by 60 pixels when it chooses the side and the top.
    SetBounds(0, 0, 200, 60);
    SetColor(feld->Farbe(1));
    SetFont(feld->Schrift(1));
    SetEnabled(true);
    SetWindowState(vcl::wsNormal);
    SetFormStyle(vcl::fsNormal);

    Panel = new vcl::TPanel(this);
    Panel->SetParent(this);
    Panel->SetAlign(vcl::alClient);
    Panel->SetBorderStyle(vcl::bsSingle);
    Panel->SetBorderWidth(2);
    Panel->SetBevelInner(vcl::bvNone);
    Panel->SetBevelOuter(vcl::bvNone);
    Panel->SetBevelWidth(1);
    Panel->SetColor(Color());
    Panel->SetFont(Font());
    Panel->SetCtl3D(false);

    auto label = [this](int top, int left, const std::string& text) {
        auto* l = new vcl::TLabel(this);
        l->SetParent(Panel);
        l->SetAutoSize(true);
        l->SetLayout(vcl::tlTop);
        l->SetParentColor(true);
        l->SetParentFont(true);
        l->SetTop(top);
        l->SetLeft(left);
        l->SetCaption(text);
        // A click on a label gives the keyboard back to the list, as one on the panel or the
        // window does.
        l->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { MausHoch(); };
        return l;
    };
    TitelLabel = label(10, 10, CommonServices().TextEinzahl(1962) + ":");
    SuchLabel = label(10, 70, "");
    HinweisLabel = label(35, 70, CommonServices().TextEinzahl(1963));

    auto knopf = [this, feld](int top, int left, const char* bild) {
        auto* k = new TzqSpeedButton(this);
        k->SetParent(Panel);
        k->SetFlat(true);
        k->SetLayout(vcl::blGlyphTop);
        k->SetMargin(-1);
        k->SetGroupIndex(0);
        if (feld->Bitmaps) feld->Bitmaps->GlyphSetzen(bild, k);
        // The button is sized by its glyph plus one pixel on each side, so the glyph has to be set
        // first.
        k->SetBounds(left, top, k->Glyph().Width() + 2, k->Glyph().Height() + 2);
        k->OnClick = [this](vcl::TObject* sender) { KnopfKlick(sender); };
        return k;
    };
    LinksKnopf = knopf(35, 10, "LEFT");
    RechtsKnopf = knopf(35, 30, "RIGHT");

    OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { MausHoch(); };
    // The panel covers the whole window and receives the clicks on free space, so it needs the
    // same handler.
    Panel->OnMouseUp = OnMouseUp;
}

std::string TzqMultiEditSForm::LabelText() const {
    return NichtGefunden ? SuchText + KeinTreffer : SuchText;
}

void TzqMultiEditSForm::SuchTextSetzen(const std::string& text) {
    if (text == SuchText) return;
    SuchLabel->SetCaption(NichtGefunden ? text + KeinTreffer : text);
    // Has to be read before SuchText is overwritten: the window is opened only on the step from
    // empty to non-empty text, not on each further character.
    const bool warLeer = SuchText.empty();
    SuchText = text;
    if (text.empty()) {
        Hide();
        return;
    }
    if (warLeer) {
        // Showing the window must not take the keyboard from the list: a window manager
        // would otherwise hand it the focus after the list took it back.
        if (InteraktiverModus) ShowNoActivate();
        // CanFocus picks out the list that is actually visible.
        for (TzqMultiEditListBox* l : {feld_.KlappListe(), feld_.Liste()})
            if (l && l->CanFocus()) l->SetFocus();
    }
}

void TzqMultiEditSForm::NichtGefundenSetzen(bool on) {
    if (on == NichtGefunden) return;
    NichtGefunden = on;
    SuchLabel->SetCaption(LabelText());
}

void TzqMultiEditSForm::KnopfKlick(vcl::TObject* knopf) {
    TzqMultiEditListBox* l = feld_.AktiveListe();
    if (!l) return;
    // The buttons act as the left and right arrow keys, so hits and the miss mark behave as from
    // the keyboard. The focus goes back to the list first, so typing can go on.
    std::uint16_t key = knopf == LinksKnopf ? vcl::VK_LEFT : vcl::VK_RIGHT;
    if (l->CanFocus()) l->SetFocus();
    l->KeyDown(key, {});
}

void TzqMultiEditSForm::MausHoch() {
    TzqMultiEditListBox* l = feld_.AktiveListe();
    if (l && l->CanFocus()) l->SetFocus();
}

} // namespace ofenix
