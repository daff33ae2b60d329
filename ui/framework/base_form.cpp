/*
 * Gives the typed windows their shared behaviour: control pools, activation, closing, painting and
 * the passing on of mouse, wheel and key events. Work on the fields themselves goes through
 * FormDienste(). A page build resets the used counts, takes pool members and hides the rest;
 * resizing and mouse handling then visit used members only. Activation makes a window with fields
 * AktDatenForm, and that pointer decides whose focus field, buttons and wheel count. Activation
 * also closes dependent windows, with RueckkehrErlaubt telling DoClose not to return to a parent
 * page meanwhile.
 */
#include "ui/framework/base_form.h"

#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/vcl/application.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/form_services.h"
#include "ui/framework/page_state.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace ofenix {

using namespace vcl;

// The window last activated, message windows excepted; the destructor clears it.
TzqForm* AktForm = nullptr;
// Set by Activate only for windows with created fields and while OberstesAnzeigen holds, so it can
// differ from AktForm.
TzqForm* AktDatenForm = nullptr;
rtl::Array<TzqForm*, 1, FormtypAnzahl> Formulare{};
bool RueckkehrErlaubt = true;

namespace {

bool Ist(const TzqForm* form, std::uint8_t typ) {
    return form && form->Formtyp == typ;
}

// Windows that keep a drop-down open while they move or become active: the main, help and
// message windows do not belong to the page being edited.
bool GehoertNichtZurSeite(const TzqForm* form) {
    return Ist(form, FormtypHaupt) || Ist(form, FormtypHilfe) || Ist(form, FormtypMeld);
}

// A null window counts as hidden, so the result of f_Formular can be passed in unchecked.
bool Sichtbar(const TzqForm* form) {
    return form && form->Visible();
}

template <typename Pool> void UnbenutzteAusblenden(const Pool& pool) {
    // With 12 members created and 5 used, members 6 to 12 are hidden.
    for (int i = pool.Benutzt + 1; i <= pool.Erzeugt(); ++i)
        pool[i]->SetVisible(false);
}

} // namespace

// ---- construction ---------------------------------------------------------------------

TzqForm::TzqForm(TComponent* owner) : TForm(owner) {
    SetVisible(false);
    SetDoubleBuffered(true);
    SetWindowState(wsNormal);
    SetPosition(poMainFormCenter);
    // Without key preview KeyDown would not see Escape while a child control has the focus.
    SetKeyPreview(true);
    FormDienste().StartFortschritt(1);
    // A false result leaves the wheel event to the default handling.
    OnMouseWheelUp = [this](TObject*, TShiftState shift, TPoint, bool& handled) {
        handled = MausradHoch(shift);
    };
    OnMouseWheelDown = [this](TObject*, TShiftState shift, TPoint, bool& handled) {
        handled = MausradRunter(shift);
    };
}

TzqForm::~TzqForm() {
    // The whole table is searched, so the entry is found whatever Formtyp holds now; a pointer
    // left behind would dangle in f_Formular.
    for (TzqForm*& f : Formulare)
        if (f == this) f = nullptr;
    if (AktForm == this) AktForm = nullptr;
    if (AktDatenForm == this) AktDatenForm = nullptr;
}

void TzqForm::FormtypSetzen(std::uint8_t typ) {
    Formtyp = typ;
    // A later window of the same type replaces the entry; a type outside 1 to 17 is stored in the
    // window but not entered.
    if (Formulare.InRange(typ)) Formulare[typ] = this;
}

void TzqForm::PoolsAnlegen(int spalten, int zeilen, int rahmen, int texte, int panels, int knoepfe,
                           int felder, int gitter) {
    // Only the counts are reset. Anlegen adds just what is missing, so a repeated call keeps
    // existing controls: asking for 30 when 20 exist creates 10. The controls created here get the
    // window as owner, which frees them; the pools delete nothing.
    P_FormularPoolsLeeren(this);
    Spalten.Anlegen(spalten, [this] { return new TColShape(this); });
    Zeilen.Anlegen(zeilen, [this] { return new TRowShape(this); });
    Rahmen.Anlegen(rahmen, [this] { return new TRahmen(this); });
    Texte.Anlegen(texte, [this] { return new TTextLabel(this); });
    Panels.Anlegen(panels, [this] { return new TDatPanel(this); });
    Knoepfe.Anlegen(knoepfe, [this] { return new TDatSB(this); });
    Felder.Anlegen(felder, [this] { return FormDienste().FeldErzeugen(*this); });
    Gitter.Anlegen(gitter, [this] { return new TDGrid(this); });
}

void P_FormularPoolsLeeren(TzqForm* form) {
    if (!form) return;
    // The controls stay as they are, visible ones included, until a build reuses them or
    // P_FormularPoolsAusblenden hides them.
    form->Felder.Benutzt = form->Spalten.Benutzt = form->Zeilen.Benutzt = form->Rahmen.Benutzt =
        form->Texte.Benutzt = form->Panels.Benutzt = form->Knoepfe.Benutzt = form->Gitter.Benutzt = 0;
}

void P_FormularPoolsAusblenden(TzqForm* form) {
    if (!form) return;
    // Call this after the page build: directly after a reset every created member would count as
    // unused. Fields are hidden by the service, the other controls by their own visibility.
    for (int i = form->Felder.Benutzt + 1; i <= form->Felder.Erzeugt(); ++i)
        FormDienste().FeldAusblenden(form->Felder[i]);
    UnbenutzteAusblenden(form->Gitter);
    UnbenutzteAusblenden(form->Knoepfe);
    UnbenutzteAusblenden(form->Panels);
    UnbenutzteAusblenden(form->Texte);
    UnbenutzteAusblenden(form->Rahmen);
    UnbenutzteAusblenden(form->Zeilen);
    UnbenutzteAusblenden(form->Spalten);
}

void TzqForm::KnoepfeZeigen() {
    if (!AktDatenForm) return;
    // Runs over the pool size, not the used count; positions not yet created give nullptr and are
    // skipped.
    for (int i = 1; i <= AktDatenForm->Knoepfe.Groesse; ++i)
        if (TDatSB* k = AktDatenForm->Knoepfe[i]) k->SetVisible(k->Sichtbar);
}

std::uint8_t TzqForm::SeitenNr(const TzqForm* form) {
    return form ? form->Seite : 0;
}

TMV* f_FokusFeldDerForm(const TzqForm* form) {
    // Page 0 means the window shows no page, so the service is not asked.
    if (!form || form->Seite == 0) return nullptr;
    return FormDienste().FokusFeld(form->Seite);
}

TMV* f_AktuellesFeld() {
    return f_FokusFeldDerForm(AktDatenForm);
}

std::uint8_t f_AktuelleSeite() {
    return TzqForm::SeitenNr(AktDatenForm);
}

TzqForm* f_Formular(int typ) {
    return Formulare.InRange(typ) ? Formulare[typ] : nullptr;
}

bool f_FormularSichtbar(int typ) {
    return Sichtbar(f_Formular(typ));
}

// ---- activation and closing -----------------------------------------------------------

void TzqForm::Activate() {
    TFormDienste& d = FormDienste();
    P_StandardSchrift(Font(), -1);
    Ausrichten();
    // While FensterAufbau is set, only font, placement and the inherited activation run; the
    // current windows and open lists stay untouched.
    if (!FensterAufbau) {
        // This window type leaves here and so never becomes AktForm; activating another type
        // closes it unless the service keeps it open.
        if (Formtyp == FormtypVCL) return;
        if (TzqForm* editor = f_Formular(FormtypVCL); Sichtbar(editor) && !d.EditorBleibtOffen())
            editor->Close();

        // The current field may sit on another window. It is remembered in this one because the
        // posted message comes back here.
        if (TMV* feld = f_AktuellesFeld(); feld && !GehoertNichtZurSeite(this)) {
            if (d.FeldListeOffen(feld)) {
                // The click that activated the window must not drop the list down again.
                MerkFeld = feld;
                d.FeldDarfAufklappen(feld, false);
                // Posted rather than sent, so that WndProc lifts the ban only after this handler
                // has returned; a sent message would lift it at once.
                PostMessage(this, WM_FELDAUFKLAPPEN);
            }
            d.FeldWarOffenLoeschen(feld);
            d.FeldListeSchliessen(feld);
        }

        if (OberstesAnzeigen && Felder.Erzeugt() > 0) {
            // Counting down keeps the remaining indices valid should closing a window remove it
            // from the application's components.
            for (int i = Application->ComponentCount() - 1; i >= 0; --i) {
                auto* andere = dynamic_cast<TzqForm*>(Application->Components(i));
                if (!andere || andere == this || !andere->Visible() ||
                    !andere->SchliessenBei.Contains(Formtyp))
                    continue;
                if (TMV* feld = f_FokusFeldDerForm(andere)) d.FeldListeSchliessen(feld);
                // Otherwise DoClose would show the parent page and move the focus in the middle of
                // this activation.
                RueckkehrErlaubt = false;
                andere->Close();
                // DoClose sets this too, but not when it leaves early because
                // SchliessenMitRueckkehr is off.
                RueckkehrErlaubt = true;
            }
            // Assigned only after the loop: if the previous page window is among those closed,
            // DoClose still recognises it as AktDatenForm and takes over its input.
            AktDatenForm = this;
            if (TMV* feld = f_FokusFeldDerForm(this)) {
                d.FeldListeSchliessen(feld);
                d.FeldFokusNehmen(feld);
            }
        }

        // A message window, or a window activated while a message is showing, leaves AktForm as it
        // was.
        if (Formtyp != FormtypMeld && !MeldungWirdAngezeigt) AktForm = this;
        Platziert = true;
        // From now on the window keeps its place when it is shown again: placing is
        // `Ausrichten`'s alone.
        SetPosition(poDesigned);
        ShellServices().SchalterAktualisieren(5);
        d.NaviPositionSetzen(f_AktuelleSeite());
    }
    TForm::Activate();
}

void TzqForm::DoClose(TCloseAction& action) {
    // The page display closes windows itself; the window is hidden all the same.
    if (!SchliessenMitRueckkehr) return;
    TFormDienste& d = FormDienste();

    if (Formtyp == FormtypHilfe)
        if (TzqForm* editor = f_Formular(FormtypVCL); Sichtbar(editor)) editor->BringToFront();

    if (this == AktDatenForm) {
        // The input is taken over before the list closes and before another page can be shown.
        d.FeldUebernehmen(false);
        if (TMV* feld = f_FokusFeldDerForm(this)) d.FeldListeSchliessen(feld);
    }

    // The return needs a page whose registered window is still visible.
    if (RueckkehrErlaubt && Seite != 0 && Sichtbar(d.SeitenForm(Seite))) {
        const int eltern = d.ElternSeite(Seite);
        if (eltern != 0) {
            if (TzqForm* host = d.SeitenForm(eltern); Sichtbar(host)) {
                d.FeldFokussieren(host, d.FokusFeld(eltern));
                // These three types only hand the focus back; for the others the parent page is
                // shown again as well.
                if (Formtyp != FormtypHilfe && Formtyp != FormtypProzess && Formtyp != FormtypVCL) {
                    SeitenKlang = false;
                    d.ZeigeSeite(eltern);
                }
            }
        } else if (AktDatenForm) {
            // Without a parent page the next lower visible type gets the focus: from type 7 the
            // search tries 6, 5 and 4, skips 3 and 2, and ends at 1.
            for (int typ = AktDatenForm->Formtyp - 1; typ >= 1; --typ) {
                if (typ == FormtypE2B || typ == FormtypDat0) continue;
                if (TzqForm* f = f_Formular(typ); Sichtbar(f)) {
                    d.FeldFokussieren(f, f_FokusFeldDerForm(f));
                    break;
                }
            }
        }
    }
    // The suppression holds for one close only.
    RueckkehrErlaubt = true;

    // The start-page assistant ends with a user configuration on disk.
    if (const std::uint8_t s = f_AktuelleSeite(); s == 15 || s == 16) d.BenutzerCfgAnlegen();
    TForm::DoClose(action);
}

// ---- painting and layout --------------------------------------------------------------

void TzqForm::Paint() {
    const std::int32_t satz = UserCfg.Farbsatz.Nr;
    TColShape* grund = Spalten[1];
    // The colour set's number without its last digit selects the tile: 3 gives 0 and shows the
    // plain column shape, 23 gives 2 and loads OFE_HG02.
    if (satz / 10 == 0) {
        if (grund) grund->SetVisible(true);
    } else if (Formtyp >= FormtypE2B && Formtyp <= FormtypErg1) {
        if (grund) grund->SetVisible(false);
        HintergrundKacheln();
    }
    // Comes after the tiles, so that what the inherited method paints lies on top of them.
    TForm::Paint();
}

void TzqForm::HintergrundKacheln() {
    TColShape* grund = Spalten[1];
    if (!grund) return;
    char name[16];
    std::snprintf(name, sizeof name, "OFE_HG%02d", static_cast<int>((UserCfg.Farbsatz.Nr / 10) % 100));
    TzqBitmap* kachel = f_ArchivBitmap(name);
    if (!kachel) return;
    if (kachel->Height() > 0) {
        Canvas().SetCopyMode(cmSrcCopy);
        // Tiles overlap by one pixel row; a one-row tile still moves on.
        const int schritt = std::max(1, kachel->Height() - 1);
        const int breite = grund->Width() - 1;
        for (int y = 0; y < grund->Height(); y += schritt)
            Canvas().StretchDraw(Bounds(grund->Left(), y, breite, kachel->Height()), kachel);
    }
    // Also reached for a bitmap of height 0, so each bitmap obtained is released.
    P_BitmapFreigeben(kachel);
}

void TzqForm::Resize() {
    // Blocks the inherited handling too while windows are built or pages are locked.
    if (FensterAufbau || SeitenSperre) return;
    TForm::Resize();
    if (Formtyp == FormtypGraf || Formtyp == FormtypVCL) return;
    const int breite = ClientWidth();
    const int hoehe = ClientHeight();
    for (int i = 1; i <= Spalten.Benutzt; ++i) {
        TColShape* s = Spalten[i];
        // Columns are made longer than the client area: a height of 600 gives 3001.
        s->SetBounds(s->Left(), 0, s->Width(), 5 * hoehe + 1);
    }
    for (int i = 1; i <= Zeilen.Benutzt; ++i) {
        TRowShape* z = Zeilen[i];
        z->SetBounds(0, z->Top(), breite + 1, z->Height());
    }
    for (int i = 1; i <= Rahmen.Benutzt; ++i) {
        TRahmen* r = Rahmen[i];
        // Only frames marked BisRand follow the right edge; their left side stays: a width of 800
        // and a left of 20 give 780.
        if (r->BisRand) r->SetWidth(breite - r->Left());
    }
}

void TzqForm::WndProc(TMessage& message) {
    // The counterpart of the message posted in Activate; it is consumed here and not passed on.
    if (message.Msg == WM_FELDAUFKLAPPEN) {
        if (MerkFeld) FormDienste().FeldDarfAufklappen(MerkFeld, true);
        return;
    }
    // The open list is closed first; the message still goes to the inherited handler.
    if (message.Msg == WM_MOVE) WindowMoved();
    TForm::WndProc(message);
}

void TzqForm::WindowMoved() {
    if (FensterAufbau || SeitenSperre) return;
    if (TMV* feld = f_AktuellesFeld(); feld && !GehoertNichtZurSeite(this))
        FormDienste().FeldListeSchliessen(feld);
    if (Formtyp == FormtypHaupt) FormDienste().HauptfensterBewegt();
}

// ---- mouse and keys -------------------------------------------------------------------

void TzqForm::MouseMove(TShiftState shift, int x, int y) {
    TFormDienste& d = FormDienste();
    // Every used field gets the movement, without stopping at a hit.
    for (int i = 1; i <= Felder.Benutzt; ++i)
        d.FeldMausBewegung(Felder[i], shift, x, y);
    if (HeissFeld) {
        d.FeldHeissAus(HeissFeld);
        HeissFeld = nullptr;
    }
}

void TzqForm::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TForm::MouseDown(button, shift, x, y);
    TFormDienste& d = FormDienste();
    // This concerns the program's current field, which may lie on another window than the one
    // clicked.
    if (TMV* feld = f_AktuellesFeld()) d.FeldWarOffenLoeschen(feld);
    // The first field that accepts the click ends the loop, so the lower pool index wins.
    for (int i = 1; i <= Felder.Benutzt; ++i)
        if (d.FeldMausKlick(Felder[i], button, shift, x, y)) break;
}

void TzqForm::KeyDown(std::uint16_t& key, TShiftState) {
    if (key == VK_ESCAPE && (Formtyp == FormtypHaupt || Formtyp == FormtypGraf))
        FormDienste().SeiteAktualisieren();
}

bool TzqForm::MausradHoch(TShiftState shift) {
    if (this != AktDatenForm) return false;
    const bool seite = shift.Contains(ssShift) || shift.Contains(ssCtrl);
    // The wheel is turned into keys: Shift+Enter for one step back, or Page Up with Shift or Ctrl
    // held. The held key only selects the step and is not passed on.
    return FormDienste().FormTaste(f_FokusFeldDerForm(this), seite ? VK_PRIOR : VK_RETURN,
                                   seite ? TShiftState{} : TShiftState{ssShift});
}

bool TzqForm::MausradRunter(TShiftState shift) {
    if (this != AktDatenForm) return false;
    const bool seite = shift.Contains(ssShift) || shift.Contains(ssCtrl);
    // Downwards plain Enter steps forward, so its shift state is empty in both cases.
    return FormDienste().FormTaste(f_FokusFeldDerForm(this), seite ? VK_NEXT : VK_RETURN, TShiftState{});
}

} // namespace ofenix
