/*
 * Runs one input field of a page, whose one-letter kind decides which controls it is made of.
 * Anzeigen builds the controls on the first showing and picks what is visible from the focus,
 * open, editable and free-text state; a new kind parks the controls, and the next showing builds
 * anew. The setters keep their value in the field and pass it to the controls that exist, so they
 * work before and after building. FokusZustand, Aufklappen and AktivSetzen turn focus, opening and
 * hovering into that state. The services and mouse settings at the top are shared by the fields.
 */
#include "ui/framework/field_engine.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/program_state.h"
#include "model/shell_services.h"
#include "platform/vcl/application.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/rtl/strings.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/field_controls.h"
#include "ui/framework/field_lists.h"

namespace ofenix {

// Both start at 1; the function that P_MausAktionenInstallieren puts into ShellServices overwrites
// the two together.
std::int32_t AktionMouseDown = 1;
std::int32_t AktionMouseDownInListe = 1;

void P_MausAktionenInstallieren() {
    ShellServices().MausAktionenSetzen = [](std::int32_t feld, std::int32_t liste) {
        AktionMouseDown = feld;
        AktionMouseDownInListe = liste;
    };
}

namespace {
TFeldDienste g_dienste;
// Tells FeldDienste that g_dienste is filled, so that the defaults are not laid over services a
// caller has replaced since.
bool g_diensteGesetzt = false;
} // namespace

// Puts these two services back to plain defaults: the drop list may use the whole work area, and
// there is no popup menu. Calling it again replaces whatever was set in the meantime.
void P_FeldDiensteStandard() {
    g_dienste.KlappRaum = [](const vcl::TRect& arbeitsbereich) { return arbeitsbereich; };
    g_dienste.KontextMenue = []() -> vcl::TPopupMenu* { return nullptr; };
    g_diensteGesetzt = true;
}

// Fills in the defaults on first use and returns the shared object itself, so a service replaced
// through the reference is the one the fields call from then on.
TFeldDienste& FeldDienste() {
    if (!g_diensteGesetzt) P_FeldDiensteStandard();
    return g_dienste;
}

namespace {

const std::string FettMarke = "[@F+]";

// Controls become visible only while the program runs with its windows.
void Zeigen(vcl::TControl* c) {
    // Outside InteraktiverModus nothing is shown, yet Anzeigen still sets sichtbar_: that flag
    // records what the field was told, not what is on the screen. Null is passed over, which lets
    // Anzeigen name controls that the field's kind does not have.
    if (c && InteraktiverModus) c->Show();
}

void Verbergen(vcl::TControl* c) {
    if (c) c->Hide();
}

// Takes arten as a string of kind letters. The loop stops at the closing zero, so an art of '\0'
// matches nothing.
bool IstArt(char art, const char* arten) {
    for (const char* p = arten; *p; ++p)
        if (*p == art) return true;
    return false;
}

} // namespace

// ---- creation ---------------------------------------------------------------------

TzqMultiEdit::TzqMultiEdit(vcl::TComponent* AOwner)
    : vcl::TComponent(AOwner), eintraege_(std::make_unique<TzqMultiEditItemList>()) {
    // With an owner that is not a form, the colours and fonts keep their initial values, and
    // TextKuerzen returns its texts uncut.
    if (auto* form = dynamic_cast<vcl::TForm*>(AOwner)) {
        FarbeNormal = FarbeHeiss = FarbeEdit = FarbeFokus = FarbeGesperrt = form->Color();
        SchriftText.Assign(form->Font());
        SchriftWert.Assign(form->Font());
        StilGesperrt = form->Font().Style();
    }
    // The sizes are worked out once from Breite and Hoehe as they are now and do not follow later
    // changes by themselves. With Breite 100 and Hoehe 20, the drop button is 20 x 20 and sits
    // directly left of the field (DropDx -20), KnopfBreite is 96 and KlappHoehe 200.
    KlappDy = Hoehe;
    KlappBreiteVorgabe = Breite - 16;
    KlappBreite = Breite;
    DropDx = -Hoehe;
    DropBreite = DropHoehe = Hoehe;
    WinDx = -Hoehe;
    WinBreite = WinHoehe = Hoehe;
    KnopfBreite = Breite - 4;
    KnopfHoehe = Hoehe;
    KlappHoehe = 10 * Hoehe;

    // Colours and fonts share one index: 1 to 4 are the styles Listenmarke chooses, and the
    // negative number is the same style while marked. Style 3 is blue italic on white and becomes,
    // as -3, blue italic on (255, 255, 0).
    farben_[-4] = vcl::clWhite;
    farben_[-3] = vcl::RGB(255, 255, 0);
    farben_[-2] = vcl::RGB(128, 128, 128);
    farben_[-1] = vcl::RGB(0, 0, 255);
    for (int i = 1; i <= 4; ++i)
        farben_[i] = vcl::clWhite;
    struct Stil {
        int index;
        vcl::TColor farbe;
        bool kursiv;
    };
    const vcl::TColor grau = vcl::RGB(128, 128, 128), blau = vcl::RGB(0, 0, 255);
    for (const Stil& s : {Stil{1, vcl::clBlack, false}, Stil{2, grau, false}, Stil{3, blau, true},
                          Stil{4, grau, false}, Stil{-1, vcl::clWhite, false}, Stil{-2, vcl::clWhite, false},
                          Stil{-3, blau, true}, Stil{-4, grau, false}}) {
        vcl::TFont& f = schriften_[s.index];
        // Assign takes over the whole font, so the colour and the italics have to be set after it.
        // This happens once, so a later change to SchriftWert does not reach the list fonts by
        // itself.
        f.Assign(SchriftWert);
        f.SetColor(s.farbe);
        if (s.kursiv) f.SetStyle(f.Style() + vcl::TFontStyles{vcl::fsItalic});
    }
    // Style 0 (an undefined number in an R list) draws like style 1.
    farben_[0] = farben_[1];
    schriften_[0].Assign(schriften_[1]);
}

TzqMultiEdit::~TzqMultiEdit() = default;

// Tests both pointers, because a parked control can be destroyed just as one in use can. The
// pointer is only dropped; the component is already being removed, so deleting it here would free
// it twice.
template <typename T> void TzqMultiEdit::SlotVergessen(TFeldSlot<T>& slot, vcl::TComponent* c) {
    if (slot.Aktuell == c) slot.Aktuell = nullptr;
    if (slot.Reserve == c) slot.Reserve = nullptr;
}

void TzqMultiEdit::Notification(vcl::TComponent* c, vcl::TOperation op) {
    if (op == vcl::opRemove) {
        // A control may go with its parent window before the field goes.
        SlotVergessen(textPanel_, c);
        SlotVergessen(edit_, c);
        SlotVergessen(memo_, c);
        SlotVergessen(markierung_, c);
        SlotVergessen(dropKnopf_, c);
        SlotVergessen(winKnopf_, c);
        SlotVergessen(knopf_, c);
        SlotVergessen(knopfPanel_, c);
        SlotVergessen(checkBox_, c);
        SlotVergessen(checkPanel_, c);
        SlotVergessen(liste_, c);
        SlotVergessen(klappListe_, c);
        SlotVergessen(klappForm_, c);
        SlotVergessen(suchForm_, c);
        if (c == elter_) elter_ = nullptr;
    }
    vcl::TComponent::Notification(c, op);
}

// ---- setters ----------------------------------------------------------------------

void TzqMultiEdit::FeldartSetzen(char art) {
    // Setting the same kind again keeps the controls, the focus and an open list. A new kind parks
    // the controls and leaves the field hidden and closed until the next Anzeigen(true).
    if (art == feldart_) return;
    SteuerelementeFreigeben();
    feldart_ = art;
}

// FreeNotification makes the window report its own end to Notification, which then clears elter_;
// without it the pointer would dangle. Controls already built are not moved here:
// SteuerelementeAnlegen gives them the new parent when it next runs.
void TzqMultiEdit::ElterSetzen(vcl::TWinControl* elter) {
    if (elter == elter_) return;
    elter_ = elter;
    if (elter_) elter_->FreeNotification(this);
}

// Aktualisierung is raised around the writes because setting the text of an edit or memo can fire
// its Change event just as typing does. Edit and memo receive the raw text, the panel the form
// prepared by TextPanelText.
void TzqMultiEdit::TextSetzen(const std::string& text) {
    text_ = text;
    Aktualisierung = true;
    const std::string panelText = TextPanelText();
    switch (feldart_) {
    case 'A':
    case 'D':
    case 'L':
    case 'R':
        if (TextPanel()) TextPanel()->TextSetzen(panelText);
        if (Edit()) Edit()->SetText(text_);
        break;
    case 'B':
        if (Knopf()) Knopf()->SetCaption(text_);
        break;
    case 'C':
    case 'F':
        if (TextPanel()) TextPanel()->TextSetzen(panelText);
        break;
    case 'E':
    case 'M':
    case 'S':
        if (TextPanel()) TextPanel()->TextSetzen(panelText);
        if (Edit()) Edit()->SetText(text_);
        if (Memo()) Memo()->SetText(text_);
        break;
    default:
        break;
    }
    Aktualisierung = false;
}

void TzqMultiEdit::WertSetzen(double zahl) {
    wert_ = zahl;
    if (feldart_ == 'C' && CheckBox()) {
        // The earlier state is put back instead of false, so that a call made during a larger
        // update does not end that update's protection. A value of exactly 2 means checked; any
        // other number clears the box.
        const bool vorher = Aktualisierung;
        Aktualisierung = true;
        CheckBox()->SetChecked(zahl == 2);
        Aktualisierung = vorher;
    }
}

// Builds the caption for the text panel. An E field with an EText shows that in place of its
// value, unchanged. Otherwise each '&' is doubled, since a caption takes a single one as the mark
// of a shortcut key: "A&B" becomes "A&&B". The bold mark of a C field is cut off first, so
// "[@F+]Total" shows as "Total".
std::string TzqMultiEdit::TextPanelText() const {
    if (feldart_ == 'E' && !EText.empty()) return EText;
    std::string s;
    s.reserve(text_.size());
    for (char c : CheckTextFett() ? text_.substr(FettMarke.size()) : text_) {
        s += c;
        if (c == '&') s += '&';
    }
    return s;
}

// The mark counts only at the very start of a C field's text, and upper or lower case makes no
// difference. It stays in text_, so it has to be taken off wherever the text is shown.
bool TzqMultiEdit::CheckTextFett() const {
    return feldart_ == 'C' && text_.size() >= FettMarke.size() &&
           rtl::AnsiSameText(text_.substr(0, FettMarke.size()), FettMarke);
}

void TzqMultiEdit::KnopfBildSetzen(const std::string& name) {
    // Other kinds ignore the name altogether. A B field without a button keeps it, and
    // SteuerelementeAnlegen loads the picture once the button is there.
    if (feldart_ != 'B') return;
    knopfBild_ = name;
    if (Knopf() && Bitmaps) Bitmaps->GlyphSetzen(name, Knopf());
}

void TzqMultiEdit::DropWarnung(bool on) {
    if (on == dropWarnAn_) return;
    // Stored even while there is no button: SteuerelementeAnlegen reads the flag when it chooses
    // the glyph.
    dropWarnAn_ = on;
    if (DropKnopf() && Bitmaps) Bitmaps->GlyphSetzen(on ? "DROPWARN" : "DROP", DropKnopf());
}

// Unlike the drop warning, this state does not outlast a rebuild: SteuerelementeAnlegen sets
// win2An_ back to false together with the WIN glyph.
void TzqMultiEdit::WinZustand(bool on) {
    if (on == win2An_) return;
    win2An_ = on;
    if (WinKnopf() && Bitmaps) Bitmaps->GlyphSetzen(on ? "WIN2" : "WIN", WinKnopf());
}

void TzqMultiEdit::SchriftFarbeAnwenden() {
    TzqMultiEditText* t = TextPanel();
    // C fields are left out because setting the style here would undo the bold that
    // TextPanelAnlegen has just given a marked text.
    if (!t || feldart_ == 'C') return;
    if (editierbar_) {
        t->Font().SetColor(SchriftText.Color());
        t->Font().SetStyle(SchriftText.Style());
    } else {
        t->Font().SetColor(FarbeGesperrt);
        t->Font().SetStyle(StilGesperrt);
    }
}

void TzqMultiEdit::EditierbarSetzen(bool on) {
    if (on == editierbar_) return;
    editierbar_ = on;
    if (CheckBox()) CheckBox()->SetEnabled(on);
    SchriftFarbeAnwenden();
    // editierbar_ decides through EditBenutzt whether edit or panel is shown, so a visible field
    // has to be arranged again.
    if (sichtbar_) Anzeigen(true);
}

void TzqMultiEdit::FreiTextSetzen(bool on) {
    if (on == freiText_) return;
    freiText_ = on;
    if (sichtbar_) Anzeigen(true);
}

// An edit may exist without being used: A, D, R, E and S fields get one whatever the flags say. If
// the field is locked or allows no free text, the text panel stands in its place.
bool TzqMultiEdit::EditBenutzt() const {
    return Edit() && editierbar_ && freiText_;
}

void TzqMultiEdit::FarbeSetzen(int i, vcl::TColor farbe) {
    farben_[i] = farbe;
    // Colour 1 is the ground of ordinary entries and therefore also that of the lists and the
    // search form. The other indexes matter just when an entry is drawn, through WertDarstellung.
    if (i != 1) return;
    if (KlappListe()) KlappListe()->SetColor(farbe);
    if (Liste()) Liste()->SetColor(farbe);
    if (SuchForm()) SuchForm()->SetColor(farbe);
}

// Maps an entry's number to its style, 0 to 4. R lists hold real values, so their special entries
// use far-off numbers: -999992 gives style 4, while -2 is an ordinary value with style 1. In the
// other kinds -7 gives 2, -3 gives 3, -2 gives 4, and -1 or 5 gives 1.
int TzqMultiEdit::Listenmarke(double x) const {
    if (feldart_ == 'R') {
        if (f_Undefiniert(x)) return 0;
        if (f_Gleich(x, -999994)) return 2;
        if (f_Gleich(x, -999993)) return 3;
        if (f_Gleich(x, -999992)) return 4;
        return 1;
    }
    if (f_KleinerGleich(x, -4)) return 2;
    if (f_Gleich(x, -3)) return 3;
    if (f_Gleich(x, -2)) return 4;
    return 1;
}

// Tells whether the user may choose an entry. In A and L lists the open range between -4 and -1 is
// barred, so -3 and -2 are not selectable but -4, -7 and -1 are. Style 2 therefore does not mean
// the same everywhere: -4 can be chosen in an A list, -999994 in an R list cannot.
bool TzqMultiEdit::Waehlbar(double x) const {
    switch (feldart_) {
    case 'A':
    case 'L':
        return !(x > -4 && x < -1);
    case 'R':
        return !(f_Undefiniert(x) || x == -999994 || x == -999993 || x == -999992);
    default:
        return true;
    }
}

// The separator numbers are the ones Listenmarke gives style 4; the three methods have to agree on
// these numbers.
bool TzqMultiEdit::IstTrenner(double x) const {
    if (feldart_ == 'A' || feldart_ == 'L') return x == -2;
    if (feldart_ == 'R') return x == -999992;
    return false;
}

void TzqMultiEdit::WertDarstellung(bool markiert, vcl::TColor& farbe, const vcl::TFont*& schrift,
                                   double zahl) {
    int s = Listenmarke(zahl);
    // Style 0 has no negative, so an undefined entry of an R list looks the same marked and
    // unmarked.
    if (markiert) s = -s;
    farbe = farben_[s];
    // Points into the field's own fonts, so the caller must not keep the pointer longer than the
    // field lives.
    schrift = &schriften_[s];
}

void TzqMultiEdit::AuswahlMarkiert(TzqMultiEditItem* eintrag) {
    MarkierterEintrag = eintraege_->IndexOf(eintrag);
}

// Drops characters from the end until the text fits, measuring on the owner form's canvas; no dots
// are added. If not even the first character fits, the result is empty. A width of 0 or less means
// no limit.
std::string TzqMultiEdit::TextKuerzen(const std::string& text, int breite, const vcl::TFont& schrift) const {
    auto* form = dynamic_cast<vcl::TForm*>(Owner());
    if (!form || breite <= 0) return text;
    vcl::TCanvas& c = form->Canvas();
    // The canvas belongs to the form and is used by others, so its font is saved here and put back
    // after measuring.
    const vcl::TFont alt = c.Font();
    c.Font().Assign(schrift);
    std::string s = text;
    while (!s.empty() && c.TextWidth(s) > breite)
        s.pop_back();
    c.Font().Assign(alt);
    return s;
}

// ---- controls ---------------------------------------------------------------------

void TzqMultiEdit::TextPanelAnlegen() {
    bool neu;
    TzqMultiEditText* t = SlotNehmen(textPanel_, neu);
    if (neu) {
        t->SetDoubleBuffered(true);
        t->SetAutoSize(false);
    } else {
        // A reused panel may still carry the hover and focus state from its last use.
        t->MausUeberAn = false;
        t->Markiert = false;
    }
    if (elter_ && t->Parent() != elter_) t->SetParent(elter_);
    t->SetPopupMenu(FeldDienste().KontextMenue());
    const bool check = feldart_ == 'C';
    // The caption of a C field starts 21 to the right, behind the 17 wide frame and a gap of 4:
    // with Links 100 the frame covers 100 to 116 and the text begins at 121.
    t->SetBounds(check ? Links + 21 : Links, Oben, Breite, Hoehe);
    if (check) {
        // One colour for all three states: the caption of a check box stays plain under the mouse
        // and with the focus.
        t->FarbeNormal = t->FarbeHeiss = t->FarbeFokus = FarbeFenster;
    } else {
        t->FarbeNormal = FarbeNormal;
        t->FarbeHeiss = FarbeHeiss;
        t->FarbeFokus = FarbeFokus;
    }
    t->SetColor(t->FarbeNormal);
    t->SetAlignment(vcl::taLeftJustify);
    t->SetBorderStyle(vcl::bsNone);
    t->SetBevelWidth(1);
    t->SetBevelInner(vcl::bvNone);
    t->SetBevelOuter(vcl::bvNone);
    // The order matters: SetFont replaces the whole font, so the bold and the locked look come
    // after it. The text goes last because the panel cuts it to its width.
    t->SetFont(SchriftText);
    if (CheckTextFett()) t->Font().SetStyle({vcl::fsBold});
    SchriftFarbeAnwenden();
    t->TextSetzen(TextPanelText());
}

void TzqMultiEdit::SteuerelementeAnlegen() {
    // Held up to the end of the method, since filling reused controls with text, lists and check
    // state would otherwise look like input. Settings under neu are made once; position, colours,
    // font and content are set on each build, as a reused control brings old ones along.
    Aktualisierung = true;
    bool neu;
    const char art = feldart_;
    auto elterSetzen = [this](vcl::TControl* c) {
        if (elter_ && c->Parent() != elter_) c->SetParent(elter_);
    };
    auto glyph = [this](const char* name, vcl::TSpeedButton* knopf) {
        if (Bitmaps) Bitmaps->GlyphSetzen(name, knopf);
    };

    if (IstArt(art, "ACDEFRS")) TextPanelAnlegen();

    if (IstArt(art, "ADRES")) {
        TzqMultiEditEdit* e = SlotNehmen(edit_, neu);
        if (neu) {
            e->SetDoubleBuffered(true);
            e->SetCtl3D(false);
            e->SetBorderStyle(vcl::bsSingle);
        }
        elterSetzen(e);
        e->SetPopupMenu(FeldDienste().KontextMenue());
        e->SetBounds(Links, Oben, Breite, Hoehe);
        e->SetColor(FarbeEdit);
        e->SetFont(SchriftWert);
        e->SetText(text_);
    }

    if (IstArt(art, "ADR")) {
        TzqMultiEditDropButton* d = SlotNehmen(dropKnopf_, neu);
        if (neu) {
            d->SetFlat(true);
            d->SetCaption("");
        }
        elterSetzen(d);
        glyph(editierbar_ ? (dropWarnAn_ ? "DROPWARN" : "DROP") : "DROPSPERR", d);
        d->SetBounds(Links + DropDx, Oben + DropDy, DropBreite, DropHoehe);
        d->SetFont(SchriftText);
        // D fields, and fields with RueckrufStatt, open through the callback in Aufklappen and so
        // get no list of their own.
        if (art != 'D' && !RueckrufStatt) {
            ListenGeometrie();
            KlappListeAnlegen();
            ListeLaden();
            SuchFormAnlegen();
        }
    }

    if (art == 'E' || art == 'F') {
        TzqMultiEditWinButton* w = SlotNehmen(winKnopf_, neu);
        if (neu) {
            w->SetFlat(true);
            w->SetCaption("");
        }
        elterSetzen(w);
        win2An_ = false;
        glyph("WIN", w);
        // An E field has its window button 5 to the right of the text: Links 100 and Breite 120
        // put it at 225. An F field places it by WinDx, which starts out as -Hoehe, left of the
        // text.
        w->SetBounds(art == 'E' ? Links + Breite + 5 : Links + WinDx, Oben + WinDy, WinBreite, WinHoehe);
        w->SetFont(SchriftText);
    }

    if (art == 'B') {
        TzqMultiEditButtonPanel* p = SlotNehmen(knopfPanel_, neu);
        if (neu) {
            p->SetDoubleBuffered(true);
            p->SetAutoSize(false);
            p->SetAlign(vcl::alNone);
            p->SetAnchors({vcl::akLeft, vcl::akTop});
            p->SetBorderStyle(vcl::bsNone);
            p->SetBorderWidth(0);
            p->SetBevelInner(vcl::bvNone);
            p->SetBevelOuter(vcl::bvNone);
            p->SetBevelWidth(1);
            p->SetFont(SchriftText);
        }
        elterSetzen(p);
        // The panel is larger than the button by the margin on each side. As KnopfBreite starts
        // out as Breite - 4, a KnopfRandX of 2 makes the panel exactly Breite wide.
        p->SetBounds(Links, Oben, 2 * KnopfRandX + KnopfBreite, 2 * KnopfRandY + KnopfHoehe);
        p->SetColor(FarbeFenster);
        TzqMultiEditButton* k = SlotNehmen(knopf_, neu);
        if (neu) {
            // The button's parent is its own panel, not the page, so its bounds count from the
            // panel's corner and it moves along with the panel.
            k->SetParent(p);
            k->SetFlat(true);
            k->SetLayout(vcl::blGlyphLeft);
            k->SetMargin(0);
            k->SetSpacing(2);
            k->SetTransparent(false);
            k->SetNumGlyphs(1);
        }
        k->SetPopupMenu(FeldDienste().KontextMenue());
        k->SetCaption(text_);
        glyph(knopfBild_.c_str(), k);
        k->SetBounds(KnopfRandX, KnopfRandY, KnopfBreite, KnopfHoehe);
        k->SetFont(SchriftText);
        k->SetColor(FarbeFenster);
    }

    if (art == 'C') {
        TzqMultiEditCheckBoxPanel* p = SlotNehmen(checkPanel_, neu);
        if (neu) {
            p->SetDoubleBuffered(true);
            p->SetAutoSize(false);
            p->SetAlign(vcl::alNone);
            p->SetAnchors({vcl::akLeft, vcl::akTop});
            p->SetBorderStyle(vcl::bsNone);
            p->SetBorderWidth(0);
            p->SetBevelInner(vcl::bvNone);
            p->SetBevelOuter(vcl::bvNone);
            p->SetBevelWidth(1);
            p->SetFont(SchriftText);
            p->SetBounds(0, 0, 17, 17);
        }
        elterSetzen(p);
        p->SetBounds(Links, Oben, 17, 17);
        p->SetColor(FarbeFenster);
        TzqMultiEditCheckBox* c = SlotNehmen(checkBox_, neu);
        if (neu) {
            c->SetParent(p);
            c->SetDoubleBuffered(true);
            c->SetAllowGrayed(false);
            // 13 for the box and 2 on each side fill the 17 of the frame.
            c->SetBounds(2, 2, 13, 13);
            c->SetFont(SchriftText);
        }
        c->SetPopupMenu(FeldDienste().KontextMenue());
        c->SetChecked(wert_ == 2);
        c->SetColor(FarbeFenster);
        c->SetEnabled(editierbar_);
    }

    if (art == 'L') {
        ListeAnlegen();
        TzqMultiEditListBox* l = Liste();
        l->SetBounds(Links, Oben, Breite, Hoehe);
        // Read back from the list box after SetBounds, because it may settle on another height
        // than the one asked for. SuchFormAnlegen comes after this.
        KlappHoehe = l->Height();
        KlappBreite = l->Width();
        SuchFormAnlegen();
    }

    if (art == 'M') {
        TzqMultiEditMemo* m = SlotNehmen(memo_, neu);
        if (neu) {
            m->SetDoubleBuffered(true);
            m->SetAlign(vcl::alNone);
            m->SetAnchors({vcl::akLeft, vcl::akTop});
            m->SetAlignment(vcl::taLeftJustify);
            m->SetScrollBars(vcl::ssVertical);
            m->SetWordWrap(true);
            // Return and Tab go into the text as characters; without these two settings they would
            // act as dialog keys.
            m->SetWantReturns(true);
            m->SetWantTabs(true);
            m->SetBorderStyle(vcl::bsNone);
            m->SetHideSelection(true);
            m->SetMaxLength(0);
            m->SetReadOnly(false);
        }
        elterSetzen(m);
        m->SetPopupMenu(FeldDienste().KontextMenue());
        m->SetSelStart(0);
        m->SetSelLength(0);
        m->SetText(text_);
        m->SetBounds(Links, Oben, Breite, Hoehe);
        m->SetColor(FarbeNormal);
        m->SetFont(SchriftText);
    }

    // Kinds without a drop or window button get a marker image in the place where the drop button
    // would be. It is visible while the field has the focus.
    if (!IstArt(art, "ADREF")) {
        vcl::TImage* mark = SlotNehmen(markierung_, neu);
        if (neu) {
            mark->SetTransparent(true);
            mark->SetAutoSize(true);
        }
        elterSetzen(mark);
        if (Bitmaps) Bitmaps->BildSetzen(art == 'B' ? "MARKBUTTON" : "MARK", mark);
        mark->SetTop(Oben + DropDy);
        mark->SetLeft(Links + DropDx);
    }

    Aktualisierung = false;
    aufgebaut_ = true;
}

void TzqMultiEdit::SteuerelementeFreigeben() {
    // The flags are reset directly, without passing through FokusZustand, so no focus handling
    // runs for a field that is being taken apart. Glyphs are taken off before parking;
    // SteuerelementeAnlegen sets them again. With aufgebaut_ false, the next Anzeigen(true) builds
    // the controls anew.
    fokussiert_ = false;
    sichtbar_ = false;
    offen_ = false;
    if (dropKnopf_.Aktuell) dropKnopf_.Aktuell->SetGlyph(nullptr);
    if (knopf_.Aktuell) knopf_.Aktuell->SetGlyph(nullptr);
    if (markierung_.Aktuell) markierung_.Aktuell->Picture().SetGraphic(nullptr);
    SlotParken(textPanel_);
    SlotParken(edit_);
    SlotParken(memo_);
    SlotParken(markierung_);
    SlotParken(dropKnopf_);
    SlotParken(winKnopf_);
    SlotParken(knopf_);
    SlotParken(knopfPanel_);
    SlotParken(checkBox_);
    SlotParken(checkPanel_);
    SlotParken(liste_);
    SlotParken(klappListe_);
    SlotParken(klappForm_);
    SlotParken(suchForm_);
    aufgebaut_ = false;
}

// ---- showing and focus ------------------------------------------------------------

void TzqMultiEdit::Anzeigen(bool zeigen) {
    // Safe to repeat: a visible field is simply arranged again, which is how the setters and
    // FokusZustand make a changed flag take effect.
    if (zeigen) {
        if (!aufgebaut_) SteuerelementeAnlegen();
        // A locked button looks and is inactive.
        if (Knopf()) Knopf()->SetEnabled(editierbar_);
        if (fokussiert_) {
            if (HatDropDown() && !offen_) ListeVerbergen();
            // Edit and panel cover the same place, so just one of them may be visible.
            if (EditBenutzt()) {
                if (TextPanel()) TextPanel()->Verbergen();
                Zeigen(Edit());
            } else {
                Verbergen(Edit());
                Zeigen(TextPanel());
            }
            if (feldart_ == 'L') ListeZeigen();
            Zeigen(Memo());
            Zeigen(CheckBox());
            Zeigen(CheckPanel());
            Zeigen(Knopf());
            Zeigen(KnopfPanel());
            if (offen_ && HatDropDown()) ListeZeigen();
            Zeigen(DropKnopf());
            Zeigen(WinKnopf());
            Zeigen(Markierung());
        } else {
            Verbergen(Markierung());
            Verbergen(Edit());
            if (HatDropDown()) ListeVerbergen();
            // Without the focus the buttons start out hidden; HeissSetzen brings them up while the
            // mouse is over the field.
            Verbergen(DropKnopf());
            Verbergen(WinKnopf());
            Zeigen(CheckBox());
            Zeigen(CheckPanel());
            Zeigen(Knopf());
            Zeigen(KnopfPanel());
            Zeigen(TextPanel());
            Zeigen(Memo());
            if (feldart_ == 'L') ListeZeigen();
        }
        sichtbar_ = true;
        return;
    }
    if (!sichtbar_) return;
    Verbergen(Markierung());
    Verbergen(CheckPanel());
    Verbergen(CheckBox());
    Verbergen(KnopfPanel());
    Verbergen(Knopf());
    Verbergen(Edit());
    if (HatDropDown()) ListeVerbergen();
    Verbergen(DropKnopf());
    Verbergen(WinKnopf());
    if (TextPanel()) TextPanel()->Verbergen();
    Verbergen(Memo());
    if (feldart_ == 'L') ListeVerbergen();
    sichtbar_ = false;
    // Comes after the hiding so that a field that vanishes under the mouse does not stay hot and
    // look so when it is shown again.
    AktivSetzen(false);
}

// Moves the field into or out of its focused look; setting the real window focus is left to
// FokusSetzen. fokussiert_ has to change before Anzeigen, which chooses its branch by it.
// warOffen_ is cleared even when nothing else changes.
void TzqMultiEdit::FokusZustand(bool on) {
    warOffen_ = false;
    if (fokussiert_ == on) return;
    if (Memo()) {
        Memo()->SetSelStart(0);
        Memo()->SetSelLength(0);
    }
    if (on) {
        fokussiert_ = true;
        // The focused colour goes to the panel just where the panel stands for the value. With a
        // usable edit, the edit itself shows the focus.
        if (!IstArt(feldart_, "CMLB") && !EditBenutzt() && TextPanel()) TextPanel()->Markieren(true);
        if (Memo()) Memo()->SetColor(FarbeFokus);
        if (sichtbar_) Anzeigen(true);
    } else {
        fokussiert_ = false;
        if (TextPanel()) TextPanel()->Markieren(false);
        if (Memo()) Memo()->SetColor(FarbeNormal);
        offen_ = false;
        if (feldart_ == 'L' && SuchForm()) SucheLoeschen();
        if (sichtbar_) {
            Anzeigen(true);
            if (TextPanel()) TextPanel()->Repaint();
            if (Memo()) Memo()->Repaint();
            if (Liste()) Liste()->Repaint();
        }
    }
    // Ends the hover state in either direction. On entering, the drop button stays visible all the
    // same, since HeissSetzen leaves the buttons alone while fokussiert_ is set.
    AktivSetzen(false);
    if (TextPanel()) TextPanel()->MausUeber(false);
}

void TzqMultiEdit::Aufklappen(bool oeffnen) {
    if (offen_ == oeffnen) {
        // An L field has its list open all the time, so closing it means ending a search in
        // progress.
        if (!oeffnen && feldart_ == 'L' && SuchForm() && SuchForm()->Visible()) SucheLoeschen();
        return;
    }
    // On closing this becomes true and lets P_FeldKlick recognise a click that follows: if the
    // list was open and has just closed, that click must not open it again.
    warOffen_ = offen_;
    if (oeffnen) {
        FokusZustand(true);
        if (HatDropDown()) {
            // Open before the list is filled, so that an empty list closes the field again.
            offen_ = true;
            if (sichtbar_) ListeZeigen();
            if (offen_) FormAktivHalten();
        } else if ((feldart_ == 'D' || RueckrufStatt) && Rueckruf && sichtbar_) {
            Rueckruf(this);
            // Read after the callback, so the callback itself can decide whether the field counts
            // as open.
            if (RueckrufOeffnet) {
                offen_ = true;
                FormAktivHalten();
            }
        }
        return;
    }
    const bool liste = HatDropDown() && sichtbar_;
    if (liste) ListeVerbergen();
    // Must be false before FokusSetzen, which would otherwise send the focus back to the drop
    // list. A field opened by its callback just drops the flag and leaves the focus where it is.
    offen_ = false;
    if (liste) {
        try {
            FokusSetzen();
        } catch (const vcl::Exception&) {
            // The window may not take the focus just now; the field stays as it is.
        }
    }
}

void TzqMultiEdit::FormAktivHalten() {
    // The platform has no way to keep a caption looking active while a popup holds the
    // focus; flashing would make the task bar call for attention instead, so nothing is
    // done here.
}

// Returns false if the field is hidden or has no control to take the focus. SetFocus may throw,
// which Aufklappen catches for itself; other callers have to expect it.
bool TzqMultiEdit::FokusSetzen() {
    if (!sichtbar_) return false;
    vcl::TWinControl* ziel = nullptr;
    switch (feldart_) {
    case 'A':
    case 'D':
    case 'E':
    case 'R':
    case 'S':
        if (fokussiert_ && offen_ && KlappListe()) {
            KlappListe()->SetFocus();
            FormAktivHalten();
            return true;
        }
        ziel = fokussiert_ && EditBenutzt() ? static_cast<vcl::TWinControl*>(Edit())
                                            : static_cast<vcl::TWinControl*>(TextPanel());
        break;
    case 'B':
        ziel = KnopfPanel();
        break;
    case 'C':
        // A disabled check box cannot take the focus, so a locked C field gives it to its caption.
        ziel = CheckBox() && CheckBox()->Enabled() ? static_cast<vcl::TWinControl*>(CheckBox())
                                                   : static_cast<vcl::TWinControl*>(TextPanel());
        break;
    case 'F':
        ziel = TextPanel();
        break;
    case 'L':
        ziel = Liste();
        break;
    case 'M':
        ziel = Memo();
        break;
    default:
        break;
    }
    if (!ziel) return false;
    ziel->SetFocus();
    // The edit may be the one the last field used, so it is not entered anew: its value is
    // selected here, so that typing replaces it instead of adding to it.
    if (ziel == Edit() && Edit()->AutoSelect()) Edit()->SelectAll();
    return true;
}

// Handles a click on the field. A, D and R open if DarfAufklappen allows it, and a locked field
// reports an error instead. If the list was closed just before, warOffen_ is true: this click
// opens nothing and clears the flag, and the next one opens again. E and F fields trigger their
// action.
void P_FeldKlick(TzqMultiEdit& feld) {
    switch (feld.Feldart()) {
    case 'A':
    case 'D':
    case 'R':
        feld.darfOffen_ = feld.DarfAufklappen();
        if (!feld.offen_ && feld.darfOffen_) {
            if (!feld.editierbar_)
                feld.EingabeFehlerMelden();
            else if (!feld.warOffen_)
                feld.Aufklappen(true);
        }
        feld.warOffen_ = false;
        break;
    case 'E':
    case 'F':
        feld.Ausloesen();
        break;
    default:
        break;
    }
}

// ---- hot and active ---------------------------------------------------------------

void TzqMultiEdit::MausBewegung(vcl::TShiftState, int x, int y) {
    // x and y are in the parent's coordinates, as the controls' positions are. Once the button has
    // appeared it receives the mouse itself, so a later move reported here ends the active state.
    AktivSetzen(ImKnopfBereich(x, y));
}

bool TzqMultiEdit::MausKlick(vcl::TMouseButton, vcl::TShiftState, int x, int y) {
    if (!ImKnopfBereich(x, y)) return false;
    Betreten();
    return true;
}

// Tells whether a point lies where the hidden button or marker would be. A visible one handles its
// own mouse events and is therefore left out, as is a focused field.
bool TzqMultiEdit::ImKnopfBereich(int x, int y) const {
    if (!aufgebaut_ || fokussiert_) return false;
    const vcl::TControl* c = DropKnopf();
    if (!c) c = WinKnopf();
    if (!c) c = Markierung();
    if (!c || c->Visible()) return false;
    int h = 0;
    if (feldart_ == 'B' && KnopfPanel())
        h = KnopfPanel()->Height();
    else if (feldart_ == 'L' && Liste())
        h = Liste()->Height();
    else if (feldart_ == 'M' && Memo())
        h = Memo()->Height();
    // The marker's strip reaches down the whole side of a taller field: at top 50, with a marker
    // 16 high and a memo 100 high, y from 50 to 149 counts. The right and lower edges are outside.
    return x >= c->Left() && x < c->Left() + c->Width() && y >= c->Top() &&
           y < c->Top() + std::max(h, c->Height());
}

void TzqMultiEdit::AktivSetzen(bool on) {
    if (on == aktiv_) return;
    aktiv_ = on;
    if (on) Aktiviert();
    HeissNeu();
}

void TzqMultiEdit::HeissNeu() {
    // Two sources keep a field hot: the button area and the text panel. Moving from one to the
    // other therefore does not cool it while either still holds.
    HeissSetzen(aktiv_ || (TextPanel() && TextPanel()->MausUeberAn));
}

void TzqMultiEdit::HeissSetzen(bool on) {
    if (on == heiss_) return;
    heiss_ = on;
    if (TextPanel()) TextPanel()->HeissFarbe(on);
    // With the focus the buttons belong to Anzeigen, which keeps them visible; hiding them here
    // would take them from a field in use.
    if (!fokussiert_) {
        if (on) {
            Zeigen(DropKnopf());
            Zeigen(WinKnopf());
        } else {
            Verbergen(DropKnopf());
            Verbergen(WinKnopf());
        }
    }
}

void TzqMultiEdit::HeissAus() {
    if (TextPanel()) TextPanel()->MausUeber(false);
}

} // namespace ofenix
