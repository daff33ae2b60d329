/*
 * Builds the schematic window with a fixed stock of hidden pictures and handles the mouse and the
 * timed work on them. Pressing, moving and releasing the mouse on one picture runs a drag whose
 * state lives in the form, and the picture under the mouse is asked through DragOver and DragDrop.
 * A timer tick every 100 ms serves blinking buttons, message timeouts, the opening of fields and
 * the automatic modes. Web cycles also start from a posted message when a watched folder reports;
 * imTick_ keeps ticks and cycles from nesting, and a request arriving meanwhile is noted and
 * posted again afterwards.
 */
#include "output/graphic/graphic_form.h"

#include "common/program_state.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/user_config.h"
#include "output/graphic/graphic_services.h"
#include "platform/rtl/folder_watch.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/graphics_tree.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/schematic_drop.h"
#include "ui/framework/value_field.h"

#include <algorithm>
#include <cstdlib>

namespace ofenix {

using namespace vcl;

// Set by the form's constructor and cleared by its destructor, so the picture handlers test it
// before they touch the drag state kept there.
TGrafForm* GrafForm = nullptr;
TGrafImage* AktGrafBild = nullptr;
int BlinkZaehler = 0;
bool BlinkenAn = true;
bool ErsterTickAusstehend = true;
bool AblagePanelGezeigt = false;
int AblagePanelTicks = 0;
bool AusrichtenFensterOffen = false;
int AusrichtenTicks = 0;
int WebAutomatTicks = 0;

namespace {

// Pool sizes and the number of each pool's first picture in `Bilder` (-1: a field of its own).
struct TPoolDaten {
    int groesse;
    // Counted from zero, while picture numbers start at 1: picture nr lies at basis + nr - 1.
    int basis;
};

// Each base is the previous base plus the previous size, so the pools fill `Bilder` without gaps
// or overlap: 65 + 30 = 95, 95 + 32 = 127, and the last pool ends at index 307 + 30 - 1 = 336.
// Enlarging one pool means moving every base after it and the array's length.
TPoolDaten Pool(std::uint8_t art) {
    switch (art) {
    case GrafPoolHaus:
    case GrafPoolMuendung:
    case GrafPoolVerlaengerung:
        return {1, -1};
    case GrafPoolKopf:
        return {1, 0};
    case GrafPoolSchornstein:
        return {33, 1};
    case GrafPoolFuss:
        return {1, 34};
    case GrafPoolEinmuendung:
        return {30, 35};
    case GrafPoolAnschlussVerb:
        return {30, 65};
    case GrafPoolSammelVerb:
        return {32, 95};
    case GrafPoolKnoten:
        return {30, 127};
    case GrafPoolBogen:
        return {30, 157};
    case GrafPoolFeuer:
        return {30, 187};
    case GrafPoolRaum:
        return {30, 217};
    case GrafPoolRaumUnten:
        return {30, 247};
    case GrafPoolRaumOben:
        return {30, 277};
    case GrafPoolZuluft:
        return {30, 307};
    default:
        return {0, -1};
    }
}

// The largest pictures of the pools; the other pictures take the size of their first
// placement.
struct TLeinwand {
    int breite;
    int hoehe;
};

// A size of 0 by 0 leaves the choice to LeinwandAnpassen, which then takes the picture's own size.
TLeinwand Leinwand(std::uint8_t art) {
    switch (art) {
    case GrafPoolHaus:
        return {956, 2782};
    case GrafPoolSchornstein:
        return {51, 349};
    case GrafPoolAnschlussVerb:
        return {21, 476};
    case GrafPoolSammelVerb:
        return {501, 21};
    case GrafPoolFeuer:
        return {41, 51};
    case GrafPoolRaum:
        return {956, 151};
    case GrafPoolRaumUnten:
    case GrafPoolRaumOben:
        return {41, 151};
    case GrafPoolZuluft:
        return {956, 21};
    default:
        return {0, 0};
    }
}

// The drop rules know a room by its picture; the click targets of its right-hand parts are
// the same room.
TGrafElement Element(const TGrafImage* bild) {
    const bool raumTeil = bild->Art == GrafPoolRaumUnten || bild->Art == GrafPoolRaumOben;
    // The number carries over unchanged because the three room pools are equally long and run in
    // step.
    return {raumTeil ? std::uint8_t{GrafPoolRaum} : bild->Art, bild->Nummer};
}

void PanelEinrichten(TGrafPanel* p, TWinControl* eltern) {
    p->SetParent(eltern);
    p->SetBevelInner(bvNone);
    p->SetBevelOuter(bvNone);
    p->SetBorderStyle(bsNone);
    p->SetCtl3D(false);
    p->SetBounds(0, 0, 0, 0);
    p->SetVisible(true);
    p->SetShowHint(true);
    p->SetColor(FarbeGrafikHintergrund);
    P_StandardSchrift(p->Font(), -1);
}

// Holds a flag true for the length of a scope and drops it on every way out, exceptions included.
// It writes false rather than the earlier value, so it must not be nested on one flag; callers
// test imTick_ before they create one.
class TTickMerker {
  public:
    explicit TTickMerker(bool& merker) : merker_(merker) { merker_ = true; }
    ~TTickMerker() { merker_ = false; }
    TTickMerker(const TTickMerker&) = delete;
    TTickMerker& operator=(const TTickMerker&) = delete;

  private:
    bool& merker_;
};

} // namespace

// An unknown kind gives 0, so a loop from 1 to the size does nothing.
int f_GrafPoolGroesse(std::uint8_t art) {
    return Pool(art).groesse;
}

// ---- TGrafImage ------------------------------------------------------------------------

TGrafImage::TGrafImage(TComponent* owner, std::uint8_t art) : TImage(owner), Art(art) {}

// The bitmap follows the control's size but never exceeds the canvas limit: a picture limited to
// 51 by 349 and placed at 40 by 400 gets a bitmap of 40 by 349. Without a limit, the size at the
// first call becomes the limit for good; if that size is still zero, the next call tries again.
void TGrafImage::LeinwandAnpassen() {
    if (LeinwandBreite <= 0 || LeinwandHoehe <= 0) {
        LeinwandBreite = Width();
        LeinwandHoehe = Height();
    }
    TBitmap& bild = Picture().Bitmap();
    const int w = std::min(Width(), LeinwandBreite), h = std::min(Height(), LeinwandHoehe);
    if (bild.Width() != w || bild.Height() != h) bild.SetSize(w, h);
}

void TGrafImage::SeiteZeigen() {
    P_ZeigeSeite(Seite, true, true, nullptr, 0, Nummer2, -1, -1);
}

void TGrafImage::Click() {
    // A drag that ends where it began is no click.
    if (GrafForm && GrafForm->ziehQuelle_ == this && GrafForm->zieht_) return;
    if (AktionMouseDown == 3) SeiteZeigen();
    TImage::Click();
}

void TGrafImage::DblClick() {
    SeiteZeigen();
    TImage::DblClick();
}

void TGrafImage::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && f_IstMFB() && GrafForm) {
        // Button flags in the shift state are masked out, so the comparison sees modifier keys
        // alone. Exactly Ctrl files the element at once and arms no drag; Ctrl with Shift goes the
        // other way.
        const TShiftState tasten = shift * TShiftState{ssShift, ssAlt, ssCtrl};
        if (tasten == TShiftState{ssCtrl}) {
            P_GrafElementEinordnen(Element(this));
        } else {
            // The drag begins once the mouse leaves the threshold. It carries its data in the
            // window, so the user's clipboard stays as it is.
            GrafForm->ziehQuelle_ = this;
            // Kept in the parent's coordinates, as in MouseMove, so the distance and the search
            // for a target use the same origin.
            GrafForm->ziehStart_ = {Left() + x, Top() + y};
            GrafForm->zieht_ = false;
            GrafForm->ziehZiel_ = nullptr;
            GrafForm->ziehErlaubt_ = false;
            // Ends the countdown of an earlier drop message; otherwise the timer would hide the
            // panel while this drag is showing its own text.
            AblagePanelGezeigt = false;
            AblagePanelTicks = 0;
        }
    }
    if (TzqForm* meldung = f_Formular(FormtypMeld); meldung && meldung->Visible()) meldung->Close();
    TImage::MouseDown(button, shift, x, y);
}

void TGrafImage::MouseMove(TShiftState shift, int x, int y) {
    TGrafForm* f = GrafForm;
    if (f && f->ziehQuelle_ == this && Parent()) {
        const TPoint p{Left() + x, Top() + y};
        // Reaching the threshold on one axis is enough, and the same move already looks for a
        // target below.
        if (!f->zieht_ && (std::abs(p.X - f->ziehStart_.X) >= GrafZiehSchwelle ||
                           std::abs(p.Y - f->ziehStart_.Y) >= GrafZiehSchwelle)) {
            f->zieht_ = true;
            Screen->SetCursor(crDrag);
        }
        if (f->zieht_) {
            // The moves keep coming to the picture where the drag began, so the target is looked
            // up by position among the parent's children. Anything but a picture counts as no
            // target.
            auto* ziel = dynamic_cast<TGrafImage*>(Parent()->ControlAtPos(p, false, false));
            const int zx = ziel ? p.X - ziel->Left() : 0, zy = ziel ? p.Y - ziel->Top() : 0;
            if (ziel != f->ziehZiel_) {
                // The old target is left before the new one is entered: leaving hides the info
                // panel and entering may show it, so the reverse order would hide the new text.
                if (f->ziehZiel_) f->ziehZiel_->DragOver(this, zx, zy, dsDragLeave);
                f->ziehZiel_ = ziel;
                f->ziehErlaubt_ = ziel && ziel->DragOver(this, zx, zy, dsDragEnter);
            } else if (ziel) {
                // Permission is asked again on each move, but the panel's text is set on entering
                // only.
                f->ziehErlaubt_ = ziel->DragOver(this, zx, zy, dsDragMove);
            }
        }
    }
    TImage::MouseMove(shift, x, y);
}

void TGrafImage::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGrafForm* f = GrafForm;
    if (f && f->ziehQuelle_ == this) {
        // The drag state is copied and cleared before the target is called, so whatever the drop
        // sets off finds no drag under way.
        TGrafImage* ziel = f->zieht_ ? f->ziehZiel_ : nullptr;
        const bool erlaubt = f->ziehErlaubt_;
        const bool zog = f->zieht_;
        f->ziehQuelle_ = nullptr;
        f->zieht_ = false;
        f->ziehZiel_ = nullptr;
        f->ziehErlaubt_ = false;
        if (zog) Screen->SetCursor(crDefault);
        if (ziel) {
            // Leaving comes first because it hides the info panel, which DragDrop may then show
            // again with the result.
            ziel->DragOver(this, 0, 0, dsDragLeave);
            if (erlaubt) ziel->DragDrop(this, 0, 0);
        }
    }
    TImage::MouseUp(button, shift, x, y);
}

// Answers whether the dragged element may be dropped here; the coordinates play no part. On
// entering, an allowed drop shows its question in the panel, while a forbidden one shows nothing.
bool TGrafImage::DragOver(TObject* quelle, int, int, TDragState zustand) {
    auto* q = dynamic_cast<TGrafImage*>(quelle);
    if (!InteraktiverModus || !q || !GrafForm) return false;
    bool erlaubt = false;
    std::string frage, element;
    f_GrafAblegenPruefen(Element(q), Element(this), erlaubt, frage, element);
    if (zustand == dsDragEnter && erlaubt) GrafForm->InfoZeigen(frage, element);
    if (zustand == dsDragLeave) GrafForm->InfoPanel->SetVisible(false);
    return erlaubt;
}

void TGrafImage::DragDrop(TObject* quelle, int, int) {
    auto* q = dynamic_cast<TGrafImage*>(quelle);
    if (!InteraktiverModus || !q || !GrafForm) return;
    std::string titel, text;
    P_GrafAblegenAusfuehren(Element(q), Element(this), titel, text);
    // An empty title means there is nothing to report. GrafForm is tested again because a form
    // destroyed during the drop has set it to null.
    if (titel.empty() || !GrafForm) return;
    GrafForm->InfoZeigen(titel, text);
    // Starts the timer's countdown, which hides the message at the 21st tick, after about two
    // seconds.
    AblagePanelGezeigt = true;
}

// ---- TGrafPanel ------------------------------------------------------------------------

TGrafPanel::TGrafPanel(TComponent* owner) : TPanel(owner) {}

// ---- TGrafForm -------------------------------------------------------------------------

TGrafForm::TGrafForm(TComponent* owner) : TzqForm(owner) {
    GrafForm = this;
    FormtypSetzen(FormtypGraf);
    Seite = 0;
    SetBorderIcons({biMaximize});
    SetBorderStyle(bsSizeable);
    SetBorderWidth(0);
    Grundfarbe = FarbeGrafikHintergrund;
    SetColor(FarbeGrafikHintergrund);
    P_StandardSchrift(Font(), -1);
    SetConstraints(DesignBreite - 12 * ListeBreite, 18 * ListeHoehe);
    SetAutoScroll(false);
    for (TControlScrollBar* s : {&HorzScrollBar(), &VertScrollBar()}) {
        s->SetVisible(false);
        s->SetSize(16);
    }

    Hintergrund = new TGrafPanel(this);
    PanelEinrichten(Hintergrund, this);
    Zeichenflaeche = new TGrafPanel(this);
    PanelEinrichten(Zeichenflaeche, this);
    Boden = new TGrafPanel(this);
    PanelEinrichten(Boden, this);
    // Height and colour follow PanelEinrichten, which would otherwise overwrite them with its own.
    Boden->SetHeight(16);
    Boden->SetColor(FarbeGrafikPanel);

    // Created in stacking order: later pictures lie on top.
    const auto neu = [this](std::uint8_t art, int nr) {
        auto* b = new TGrafImage(this, art);
        b->SetParent(Zeichenflaeche);
        b->SetTransparent(true);
        b->SetVisible(false);
        b->SetParentShowHint(true);
        P_StandardSchrift(b->Font(), -1);
        b->SetPopupMenu(GrafikDienste().KontextMenu());
        const TLeinwand l = Leinwand(art);
        b->LeinwandBreite = l.breite;
        b->LeinwandHoehe = l.hoehe;
        TBitmap& bild = b->Picture().Bitmap();
        bild.SetTransparentColor(GrafTransparent);
        bild.SetTransparent(true);
        const TPoolDaten p = Pool(art);
        // For example, number 33 of GrafPoolSchornstein goes to 1 + 33 - 1 = 33, right before
        // GrafPoolFuss at 34. Kinds without a base are reachable only through the returned
        // pointer, which the caller has to keep.
        if (p.basis >= 0) Bilder[p.basis + nr - 1] = b;
        return b;
    };
    const auto pool = [&](std::uint8_t art) {
        for (int i = 1; i <= f_GrafPoolGroesse(art); ++i)
            neu(art, i);
    };
    // The order of these calls decides only what covers what; the index in `Bilder` comes from
    // Pool, so the stacking can change without renumbering.
    Haus = neu(GrafPoolHaus, 1);
    for (std::uint8_t art : {GrafPoolRaum, GrafPoolRaumUnten, GrafPoolRaumOben, GrafPoolZuluft, GrafPoolFuss,
                             GrafPoolSchornstein, GrafPoolEinmuendung, GrafPoolKopf})
        pool(art);
    Verlaengerung = neu(GrafPoolVerlaengerung, 1);
    Muendung = neu(GrafPoolMuendung, 1);
    for (std::uint8_t art :
         {GrafPoolAnschlussVerb, GrafPoolSammelVerb, GrafPoolKnoten, GrafPoolBogen, GrafPoolFeuer})
        pool(art);

    InfoPanel = new TPanel(this);
    InfoPanel->SetParent(this);
    InfoPanel->SetBounds(ClientWidth() - 200 - 10, 10, 200, 50);
    InfoPanel->SetColor(clInfoBk);
    InfoPanel->SetVisible(false);
    InfoPanel->SetDoubleBuffered(true);
    // Two lines of 25 pixels fill the panel's height of 50, the upper one bold.
    const auto zeile = [this](int oben, bool fett, TTextLayout lage) {
        auto* l = new TLabel(this);
        l->SetParent(InfoPanel);
        l->SetAutoSize(false);
        l->SetBounds(0, oben, 200, 25);
        l->Font().SetSize(8);
        if (fett) l->Font().SetStyle({fsBold});
        l->SetAlignment(taCenter);
        l->SetLayout(lage);
        l->SetTransparent(true);
        return l;
    };
    InfoOben = zeile(0, true, tlCenter);
    InfoUnten = zeile(25, false, tlTop);

    // These globals outlive the form, so a new form resets them before its timer starts; the first
    // tick then checks the automatic mode again.
    BlinkZaehler = AblagePanelTicks = AusrichtenTicks = WebAutomatTicks = 0;
    BlinkenAn = ErsterTickAusstehend = true;
    AblagePanelGezeigt = AusrichtenFensterOffen = WebAutomatAktiv = false;
    Timer = new TTimer(this);
    Timer->SetInterval(100);
    Timer->SetOnTimer([this](TObject* sender) { GrafTimerEreignis(sender); });
}

TGrafForm::~TGrafForm() {
    if (GrafForm == this) GrafForm = nullptr;
    // The current picture is one of the form's own components and goes with it, so the pointer
    // must not outlive the form.
    if (AktGrafBild && AktGrafBild->Owner() == this) AktGrafBild = nullptr;
}

// Numbers start at 1, and anything outside the pool gives null: number 31 of GrafPoolBogen does
// not run on into the next pool.
TGrafImage* TGrafForm::Bild(std::uint8_t art, int i) const {
    switch (art) {
    case GrafPoolHaus:
        return i == 1 ? Haus : nullptr;
    case GrafPoolMuendung:
        return i == 1 ? Muendung : nullptr;
    case GrafPoolVerlaengerung:
        return i == 1 ? Verlaengerung : nullptr;
    default: {
        const TPoolDaten p = Pool(art);
        return p.basis >= 0 && i >= 1 && i <= p.groesse ? Bilder[p.basis + i - 1] : nullptr;
    }
    }
}

// Searches the components owned by the form and gives null if no tree is among them.
TGrafTreeView* TGrafForm::Baum() const {
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* baum = dynamic_cast<TGrafTreeView*>(Components(i))) return baum;
    return nullptr;
}

void TGrafForm::Ausrichten() {
    TzqForm::Ausrichten();
}

void TGrafForm::DoShow() {
    P_GrafSchalterAktualisieren();
    TzqForm::DoShow();
}

void TGrafForm::DoClose(TCloseAction& action) {
    TzqForm::DoClose(action);
}

void TGrafForm::Resize() {
    GrafikDienste().GroesseAnpassen();
    TzqForm::Resize();
}

void TGrafForm::InfoZeigen(const std::string& oben, const std::string& unten) {
    // 200 pixels hold the usual texts; a longer one widens the panel to the left rather than
    // losing its ends.
    int breite = 200;
    for (TLabel* l : {InfoOben, InfoUnten}) {
        // A scratch bitmap measures each text in its label's own font, so the bold upper line
        // counts at its true width. The 16 extra pixels leave 8 on either side of the centred
        // text: a text of 230 makes the panel 246 wide, and the gap of 10 at the right stays.
        TBitmap mass;
        mass.Canvas().Font().Assign(l->Font());
        breite = std::max(breite, mass.Canvas().TextWidth(l == InfoOben ? oben : unten) + 16);
    }
    InfoPanel->SetBounds(ClientWidth() - breite - 10, 10, breite, InfoPanel->Height());
    InfoOben->SetWidth(breite);
    InfoUnten->SetWidth(breite);
    InfoOben->SetCaption(oben);
    InfoUnten->SetCaption(unten);
    InfoPanel->SetVisible(true);
    InfoPanel->BringToFront();
}

void TGrafForm::GrafTimerEreignis(TObject*) {
    // The automatic loop and the web cycles run inside a tick and let messages through; a
    // tick arriving meanwhile must not start them a second time.
    if (imTick_) return;
    TTickMerker merker(imTick_);
    const TGrafikDienste& d = GrafikDienste();

    if (BlinkenAn) {
        // The counter runs from 0 to 5: buttons get their own picture at 0 and SB_Leer at 3, so
        // each state lasts three ticks, about 300 ms.
        if (BlinkZaehler >= 6) BlinkZaehler = 0;
        if (AktDatenForm && BitmapListe && (BlinkZaehler == 0 || BlinkZaehler == 3)) {
            for (int i = 1; i <= AktDatenForm->Knoepfe.Erzeugt(); ++i) {
                TDatSB* k = AktDatenForm->Knoepfe[i];
                if (!k || !k->Blinken) continue;
                // A glyph that fails to load must not end the tick, which still has the other
                // buttons and the automatic modes to serve.
                try {
                    BitmapListe->GlyphSetzen(rtl::UpperCase(BlinkZaehler == 0 ? k->Bildname : "SB_Leer"), k);
                } catch (...) {
                }
                k->Invalidate();
            }
        }
        ++BlinkZaehler;
    }

    if (ErsterTickAusstehend) {
        // Cleared before the start, as the loop below may run for long inside this very tick.
        ErsterTickAusstehend = false;
        const int modus = d.AutomatModus();
        if (modus > 0 && !AutomatikModus && !ProgrammEndet) {
            if (modus == 2 || modus == 3) {
                d.AutomatSchleife();
            } else if (modus == 9) {
                d.WebAutomatStarten();
                // Set before the watch is looked up, because WebWacheVerfolgen ignores the folder
                // while the web mode is off.
                WebAutomatAktiv = true;
                WebWacheVerfolgen();
            }
        }
    }

    if (AblagePanelGezeigt) {
        if (++AblagePanelTicks > 20) {
            InfoPanel->SetVisible(false);
            AblagePanelGezeigt = false;
        }
    } else {
        AblagePanelTicks = 0;
    }

    if (AusrichtenFensterOffen) {
        // Counts like the drop message: at the 11th tick, after about a second, the request is
        // withdrawn.
        if (++AusrichtenTicks > 10) {
            d.AusrichtenAnfrageLoeschen();
            AusrichtenFensterOffen = false;
        }
    } else {
        AusrichtenTicks = 0;
    }

    if (UserCfg.OpenSubFAuto.Wert == 2 && AutoOeffnenBereit) {
        ++ZeitSeitFokus;
        TMV* feld = f_AktuellesFeld();
        // The longer limit is tested first, since past it both conditions hold. With a delay of 5
        // and a duration of 20, ticks 1 to 5 do nothing, 6 to 25 keep the field's window open, and
        // 26 closes it and ends the readiness, so the next tick sets the count back to 0.
        if (ZeitSeitFokus > UserCfg.OpenSubFAutoDelay.Nr + UserCfg.OpenSubFAutoDauer.Nr) {
            if (feld) feld->WinZustand(false);
            AutoOeffnenBereit = false;
        } else if (ZeitSeitFokus > UserCfg.OpenSubFAutoDelay.Nr) {
            if (feld) feld->WinZustand(true);
        }
    } else {
        ZeitSeitFokus = 0;
    }

    if (WebAutomatAktiv) {
        // The count is set to 0 for the step and raised to 1 after it, so a step runs on every
        // second tick, about 200 ms apart; after switching on, the first one comes on the third
        // tick.
        if (WebAutomatTicks >= 2) {
            WebAutomatTicks = 0;
            WebAutomatSchritt();
        }
        ++WebAutomatTicks;
    } else {
        WebAutomatTicks = 0;
    }
    WebAutomatNachholen();
}

namespace {
constexpr unsigned WM_WEBAUTOMAT = vcl::WM_APP + 0x141;
}

// Runs one web cycle and decides what follows. Callers hold imTick_ meanwhile, because the cycle
// lets messages through. If automatic mode has ended, the web mode ends too, and without a user at
// the screen the main window is closed.
void TGrafForm::WebAutomatSchritt() {
    const TGrafikDienste& d = GrafikDienste();
    const bool gearbeitet = d.WebAutomatZyklus();
    if (!AutomatikModus) {
        if (!InteraktiverModus) d.HauptfensterSchliessen();
        WebAutomatAktiv = false;
    } else if (gearbeitet) {
        // The next job may be waiting: its cycle follows the messages that came meanwhile.
        WebAutomatAnstossen();
    }
    // Comes last, because the cycle may have ended the web mode or changed the watch, and the
    // notifier has to follow either.
    WebWacheVerfolgen();
}

// Keeps the notifier on the watch's current descriptor, with -1 for none. The notifier is created
// only once there is a descriptor to wait for, and it is set again only on a change.
void TGrafForm::WebWacheVerfolgen() {
    rtl::FolderWatch* w = WebAutomatAktiv ? GrafikDienste().WebAutomatWache() : nullptr;
    const int fd = w && w->IsOpen() ? w->Descriptor() : -1;
    if (!webWecker_) {
        if (fd < 0) return;
        webWecker_ = new vcl::TReadyNotifier(this);
        webWecker_->OnReady = [this](vcl::TObject*) { WebWacheMeldet(); };
    }
    if (webWecker_->Descriptor() != fd) webWecker_->SetDescriptor(fd);
}

void TGrafForm::WebWacheMeldet() {
    rtl::FolderWatch* w = GrafikDienste().WebAutomatWache();
    // Poll runs before IsOpen is asked, so that an end of the watch noticed while polling is seen
    // below. A missing watch counts as ready and leads to a cycle, after which WebWacheVerfolgen
    // looks for a new one.
    const bool fertig = !w || w->Poll();
    // A watch that ended with its folder is opened anew after the next cycle.
    if (!w || !w->IsOpen()) webWecker_->SetDescriptor(-1);
    if (fertig) WebAutomatAnstossen();
}

void TGrafForm::WebAutomatAnstossen() {
    // At most one message waits in the queue, however often the folder reports; WndProc drops the
    // flag when it arrives.
    if (webAngestossen_) return;
    webAngestossen_ = true;
    vcl::PostMessage(this, WM_WEBAUTOMAT);
}

// Turns a request noted during a tick into a new message. It posts rather than runs the cycle
// because the timer calls it with imTick_ still set.
void TGrafForm::WebAutomatNachholen() {
    if (!webNachholen_) return;
    webNachholen_ = false;
    WebAutomatAnstossen();
}

void TGrafForm::WndProc(vcl::TMessage& message) {
    if (message.Msg != WM_WEBAUTOMAT) {
        TzqForm::WndProc(message);
        return;
    }
    // Cleared before the cycle, so that a report arriving during it can post the next message.
    webAngestossen_ = false;
    // Inside a tick or a cycle, which lets messages through: after it.
    if (imTick_) {
        webNachholen_ = true;
        return;
    }
    // A message posted before the web mode ended is dropped here.
    if (!WebAutomatAktiv) return;
    {
        // The inner block ends the marker before WebAutomatNachholen, which picks up requests that
        // arrived during the cycle.
        TTickMerker merker(imTick_);
        // The timer's next cycle is two ticks away again.
        WebAutomatTicks = 0;
        WebAutomatSchritt();
    }
    WebAutomatNachholen();
}

void P_GrafSchalterAktualisieren() {
    const TGrafikDienste& d = GrafikDienste();
    // The order is tied to the action numbers 10 to 14 used below: index 2, DispGrafikMarker,
    // belongs to action 12. A new switch needs its place here and a higher loop limit.
    const TCheckWert* werte[] = {&UserCfg.GrafikSpiegeln, &UserCfg.GrafikHints, &AktComData0.DispGrafikMarker,
                                 &AktComData0.DispGrafikNummern, &AktComData0.DispGrafikTree};
    for (int i = 0; i < 5; ++i)
        if (TSpeedButton* k = d.SchalterZuAktion(10 + i)) k->SetDown(werte[i]->Wert == 2);
}

} // namespace ofenix
