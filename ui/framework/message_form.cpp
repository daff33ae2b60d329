/*
 * Shows the program's messages in one reused window and hands back the yes or no.
 * P_MeldungsFensterInstallieren hooks the window into the message service through two callbacks,
 * one that reports its measurements and one that shows a finished layout. The answer travels
 * through MeldRec.Antwort: it is set to no before showing, changed by the button clicks and read
 * when the showing function returns. Notices run on beside the program; activation starts their
 * count and the timer event closes them.
 */
#include "ui/framework/message_form.h"

#include "common/common_services.h"
#include "common/message_layout.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/form_services.h"
#include "ui/framework/page_state.h"

#include <algorithm>

namespace ofenix {

using namespace vcl;

std::int32_t MeldTakte = 0;
std::int32_t MeldSchliessTakte = 50;
bool MeldZaehlen = false;
bool MeldSpracheStoppen = true;

namespace {

constexpr int FensterBreite = 360;
constexpr int FensterHoehe = 140;
constexpr int KnopfBreite = 80;
constexpr int KnopfHoehe = 24;
constexpr int BildGroesse = 25;

void Schliessen(TControl* knopf) {
    if (TForm* form = GetParentForm(knopf)) form->Close();
}

// Sets the icon from the archive, or clears it; false when the picture could not be set.
bool BildZeigen(TMeldForm& f, const std::string& name) {
    // An unknown or empty name falls through to clearing, since the reused window would otherwise
    // keep the previous message's picture.
    if (!name.empty() && BitmapListe && BitmapListe->BildSetzen(name, f.Bild)) return true;
    f.Bild->Picture().SetGraphic(nullptr);
    return false;
}

} // namespace

// ---- buttons --------------------------------------------------------------------------

void TMeldOKButton::Click() {
    TButton::Click();
    // The answer must stand before the window closes: closing ends ShowModal, and
    // f_MeldungImFensterZeigen then returns it.
    MeldRec.Antwort = true;
    Schliessen(this);
}

void TMeldOKButton::KeyDown(std::uint16_t& key, TShiftState) {
    // The answer stays as the service set it before showing: no.
    if (key == VK_ESCAPE) Schliessen(this);
}

void TMeldCancelButton::Click() {
    TButton::Click();
    MeldRec.Antwort = false;
    Schliessen(this);
}

void TMeldCancelButton::KeyDown(std::uint16_t& key, TShiftState) {
    if (key == VK_ESCAPE) Schliessen(this);
}

// ---- the window -----------------------------------------------------------------------

TMeldForm::TMeldForm(TComponent* owner) : TzqForm(owner) {
    PoolsAnlegen(0, 0, 0, 0, 0, 0, 0, 0);
    SetVisible(false);
    SetFormStyle(fsStayOnTop);
    SetWindowState(wsNormal);
    Zentriert = false;
    SetPosition(poDefault);
    SollBreite = FensterBreite;
    SollHoehe = FensterHoehe;
    SetBounds(Left(), Top(), FensterBreite, FensterHoehe);

    Timer = new TMeldTimer(this);
    Timer->SetInterval(100);
    // The timer also runs while the window is hidden, because its event picks up prepared messages
    // as well as counting.
    Timer->SetEnabled(true);
    Timer->SetOnTimer([this](TObject* sender) { MeldTimerEreignis(sender); });
    MeldSchliessTakte = 50;
    MeldZaehlen = false;

    Bild = new TImage(this);
    Bild->SetParent(this);
    Bild->SetAutoSize(false);
    Bild->SetBounds((ClientWidth() - BildGroesse) / 2, 20, BildGroesse, BildGroesse);
    Bild->SetTransparent(true);

    for (TMeldLabel** l : {&TitelLabel, &TextLabel}) {
        auto* label = new TMeldLabel(this);
        label->SetParent(this);
        label->SetAutoSize(false);
        label->SetBounds(0, 0, ClientWidth(), 0);
        label->SetTransparent(true);
        label->SetAlignment(taCenter);
        label->SetLayout(tlTop);
        label->SetWordWrap(false);
        // Messages name projects, files and customers ("Weiß & Co."): an "&" is shown, not
        // taken as an access key (the labels take no focus anyway).
        label->SetShowAccelChar(false);
        P_StandardSchrift(label->Font(), -1);
        *l = label;
    }
    TitelLabel->Font().SetStyle({fsBold});

    LinkerKnopf = new TMeldOKButton(this);
    RechterKnopf = new TMeldCancelButton(this);
    for (TButton* k : {static_cast<TButton*>(LinkerKnopf), static_cast<TButton*>(RechterKnopf)}) {
        k->SetParent(this);
        k->SetBounds((ClientWidth() - KnopfBreite) / 2, 0, KnopfBreite, KnopfHoehe);
        k->SetCaption("");
    }
    RechterKnopf->SetCancel(true);

    FormtypSetzen(FormtypMeld);
    SchliessenBei = {FormtypE2B,  FormtypDat0, FormtypDat1, FormtypDat2,   FormtypDat3,
                     FormtypDat4, FormtypErg0, FormtypErg1, FormtypProzess};
    Grundfarbe = FarbeInfo;
    SetColor(FarbeInfo);
    SetBorderIcons({biSystemMenu, biMaximize});
    SetBorderStyle(bsDialog);
    SetBorderWidth(0);
    SetCaption(f_TextMehrzahl(Tst[1305]));
    P_StandardSchrift(Font(), -1);
}

void TMeldForm::Ausrichten() {
    TzqForm::Ausrichten();
}

void TMeldForm::Activate() {
    TzqForm::Activate();
    // 50 ticks are about five seconds, the least a notice stays: a layout that asks for 20 is
    // raised to 50 here.
    MeldSchliessTakte = std::max(MeldSchliessTakte, 50);
    // Each notice counts from its own activation, also when it replaced a counting one.
    MeldTakte = 0;
    MeldZaehlen = true;
}

void TMeldForm::DoClose(TCloseAction& action) {
    TzqForm::DoClose(action);
    if (InteraktiverModus) {
        TFormDienste& d = FormDienste();
        // Speech ends with the window unless the timer closed it. The flag holds for one closing
        // only and is then set back.
        if (MeldSpracheStoppen && d.SpracheSpielt()) d.SpracheStoppen();
        MeldSpracheStoppen = true;
    }
    MeldZaehlen = false;
}

void TMeldForm::MeldTimerEreignis(TObject*) {
    // While a modal message is up, the timer neither shows a prepared one nor counts.
    if (MeldRec.Modal) return;
    if (MeldRec.Vorbereitet) f_ZeigeMeldungOK();
    if (MeldZaehlen) {
        // The count goes up before the comparison, so a limit of 50 closes at the 51st tick.
        if (++MeldTakte > MeldSchliessTakte) {
            // Closed by time: a spoken message goes on to its end.
            MeldSpracheStoppen = false;
            // DoClose runs within this call and reads the flag, so it has to be cleared
            // beforehand.
            Close();
            MeldZaehlen = false;
        }
    } else {
        MeldTakte = 0;
    }
}

// ---- the message service's window ----------------------------------------------------

TMeldForm* f_MeldForm() {
    return dynamic_cast<TMeldForm*>(f_Formular(FormtypMeld));
}

bool f_MeldungImFensterZeigen(const TMeldLayout& l) {
    TMeldForm* f = f_MeldForm();
    if (!f) return false;
    TFormDienste& d = FormDienste();

    // Without their flags, title bar and picture stay as the last message or the measuring left
    // them.
    if (l.FensterTitelSetzen) f->SetCaption(l.FensterTitel);
    if (l.BildSetzen) BildZeigen(*f, l.Bild);
    f->Bild->SetTop(l.BildOben);
    f->TitelLabel->SetCaption(l.Titel);
    f->TitelLabel->SetBounds(0, l.TitelOben, f->ClientWidth(), l.TitelHoehe);
    f->TitelLabel->SetVisible(!l.Titel.empty());
    f->TextLabel->SetCaption(l.Text);
    f->TextLabel->SetBounds(0, l.TextOben, f->ClientWidth(), l.TextHoehe);
    const auto knopf = [&](TButton* k, const TMeldKnopf& wie) {
        k->SetVisible(wie.Sichtbar);
        k->SetBounds(wie.Links, wie.Oben, k->Width(), k->Height());
        k->SetCaption(wie.Text);
        k->Font().SetCharset(static_cast<TFontCharset>(l.KnopfZeichensatz));
    };
    knopf(f->LinkerKnopf, l.LinkerKnopf);
    knopf(f->RechterKnopf, l.RechterKnopf);
    f->SetClientHeight(l.ClientHoehe);
    MeldSchliessTakte = l.MeldSchliessTakte;
    f->Zentriert = l.Modal;
    f->Platziert = false;

    // Leaving by Esc or the system menu thus counts as no. A notice returns right after it is
    // shown, so a later click on it no longer reaches the caller.
    MeldRec.Antwort = false;
    // ShowModal does not accept a visible form. Closing also sends a notice still on screen
    // through DoClose, which ends its count before the new one starts.
    if (f->Visible()) f->Close();
    if (f->LinkerKnopf->Visible()) f->SetActiveControl(f->LinkerKnopf);
    // Set for as long as this function shows the message, for a modal one until it is answered;
    // the catch block resets it so that an exception cannot leave it standing.
    MeldungWirdAngezeigt = true;
    try {
        if (l.Ton != 0) d.Ton(l.Ton);
        if (l.Modal) {
            f->Hide();
            // ShowModal returns only after the answer, so speech has to start before it; a notice
            // is shown and painted first.
            if (!l.Sprachliste.empty()) d.Sprechen(l.Sprachliste);
            f->ShowModal();
        } else {
            f->Show();
            f->Repaint();
            if (!l.Sprachliste.empty()) d.Sprechen(l.Sprachliste);
        }
    } catch (...) {
        MeldungWirdAngezeigt = false;
        throw;
    }
    MeldungWirdAngezeigt = false;
    return MeldRec.Antwort;
}

void P_MeldungsFensterInstallieren() {
    TCommonServices& c = CommonServices();
    // Without the window (not created yet, or already gone) the service keeps its plain way.
    auto masseOhne = c.MeldFensterMasse;
    auto zeigenOhne = c.MeldungZeigen;
    c.MeldFensterMasse = [masseOhne](const std::string& bild) {
        TMeldForm* f = f_MeldForm();
        if (!f) return masseOhne(bild);
        TMeldFensterMasse m;
        m.Breite = f->Width();
        m.ClientBreite = f->ClientWidth();
        m.SchriftGroesse = f->TextLabel->Font().Size();
        m.KnopfHoehe = f->LinkerKnopf->Height();
        // Measuring already puts the picture into the window. If that fails, no picture height is
        // reported.
        if (BildZeigen(*f, bild))
            m.BildHoehe = f->Bild->Height();
        else
            m.BildHoehe.reset();
        return m;
    };
    c.MeldungZeigen = [zeigenOhne](const TMeldLayout& layout) {
        // The window is looked up at every message, so the plain way takes over again once it is
        // gone.
        return f_MeldForm() ? f_MeldungImFensterZeigen(layout) : zeigenOhne(layout);
    };
}

} // namespace ofenix
