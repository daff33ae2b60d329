/*
 * Keeps one long operation at a time in a global record and mirrors it in a small window with two
 * lines, a bar and a button. Starting fills the record from the text table, steps move the bar and
 * pump messages, and ending or aborting clears the record again. Because messages are pumped on
 * the same thread, a click on the button runs inside a step call and leaves a flag for the working
 * loop to ask for. The calculation and file layers get these functions as callbacks.
 */
#include "ui/framework/progress.h"

#include "calc/calc_services.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/file_services.h"
#include "model/user_config.h"
#include "platform/vcl/application.h"
#include "ui/framework/design.h"
#include "ui/framework/form_services.h"
#include "ui/framework/message_form.h"

namespace ofenix {

using namespace vcl;

// Static storage is zeroed, so Art is 0 and nothing counts as running before the first start.
TProzess Prozess;

namespace {

// This is the outer width, while the height below is that of the client area.
constexpr int FensterBreite = 360;
constexpr int FensterHoehe = 165;

std::string Eintrag(int n) {
    return f_TextEinzahl(Tst[n]);
}

std::string AlleErsetzt(std::string text, const std::string& durch) {
    // The search goes on behind the inserted text, so a replacement containing "%%" cannot make
    // the loop endless.
    for (std::size_t p = text.find("%%"); p != std::string::npos; p = text.find("%%", p + durch.size()))
        text.replace(p, 2, durch);
    return text;
}

void Leeren() {
    Prozess.Art = 0;
    Prozess.Titel.clear();
    Prozess.Text.clear();
    Prozess.EndeText.clear();
    Prozess.AbbruchText.clear();
    Prozess.Maximum = 0;
    Prozess.Abgebrochen = false;
}

void TexteSetzen(std::int32_t art, std::int32_t nummer) {
    // A negative number leaves that text empty. An empty AbbruchText has a second effect: the
    // window hides its button and P_ProzessAbbrechen refuses, as for kind 9.
    const auto texte = [](int titel, int text, int ende, int abbruch) {
        Prozess.Titel = Eintrag(titel);
        Prozess.Text = Eintrag(text);
        Prozess.EndeText = ende < 0 ? std::string() : Eintrag(ende);
        Prozess.AbbruchText = abbruch < 0 ? std::string() : Eintrag(abbruch);
    };
    switch (art) {
    case 1:
        texte(585, 588, -1, 586);
        break;
    case 2:
        texte(560, 564, UserCfg.DispPrintEnde.Wert == 2 ? 562 : -1, 561);
        if (FormDienste().DruckSeite() != 1) Prozess.Text = AlleErsetzt(Eintrag(563), std::to_string(nummer));
        break;
    case 3:
        texte(263, 266, -1, 264);
        break;
    case 4:
        texte(271, 274, -1, 272);
        break;
    case 5:
        texte(267, 270, -1, 268);
        Prozess.Text = AlleErsetzt(Prozess.Text, "xxx");
        break;
    case 6:
    case 7:
        texte(356, 363, -1, 357);
        break;
    case 9:
        texte(1634, 1635, 1636, -1);
        break;
    default:
        texte(1641, 1644, 1643, 1642);
        break;
    }
}

void NachrichtenDurchlassen() {
    Application->ProcessMessages();
}

void FensterZeigen() {
    TProzessForm* f = f_ProzessForm();
    if (!f) return;
    f->SetCaption(Prozess.Titel);
    f->Label1->SetCaption(Prozess.Text);
    f->Label2->SetCaption("");
    f->Balken->SetMin(0);
    f->Balken->SetMax(Prozess.Maximum);
    f->Balken->SetPosition(0);
    f->Balken->SetVisible(InteraktiverModus && Prozess.Maximum > 0);
    const bool abbrechbar = !Prozess.AbbruchText.empty();
    f->AbbruchKnopf->SetVisible(abbrechbar);
    f->Label1->SetTop(abbrechbar ? 20 : 42);
    Screen->SetCursor(crHourGlass);
    if (InteraktiverModus) {
        f->SetClientHeight(FensterHoehe);
        f->Show();
    }
    if (TMeldForm* meld = f_MeldForm(); meld && meld->Visible()) meld->Close();
    if (InteraktiverModus) NachrichtenDurchlassen();
}

} // namespace

// ---- the window -----------------------------------------------------------------------

TProzessForm::TProzessForm(TComponent* owner) : TzqForm(owner) {
    PoolsAnlegen(0, 0, 0, 0, 0, 0, 0, 0);
    SetBounds(Left(), Top(), FensterBreite, Height());
    SetClientHeight(FensterHoehe);
    Zentriert = true;
    SetVisible(false);
    SetFormStyle(fsStayOnTop);

    // The form owns the controls created here and frees them with itself, so they must not be
    // deleted by hand.
    Balken = new TProgressBar(this);
    Balken->SetParent(this);
    Balken->SetBounds(0, 105, 180, 8);
    Balken->SetSmooth(true);
    Balken->SetMin(0);
    Balken->SetMax(100);
    Balken->SetStep(1);
    Balken->SetOrientation(pbHorizontal);

    for (auto [label, oben] : {std::pair{&Label1, 20}, std::pair{&Label2, 40}}) {
        auto* l = new TLabel(this);
        l->SetParent(this);
        l->SetAutoSize(false);
        l->SetBounds(0, oben, ClientWidth(), 20);
        l->SetTransparent(true);
        l->SetAlignment(taCenter);
        l->SetLayout(tlTop);
        l->SetWordWrap(false);
        P_StandardSchrift(l->Font(), -1);
        *label = l;
    }

    AbbruchKnopf = new TButton(this);
    AbbruchKnopf->SetParent(this);
    AbbruchKnopf->SetBounds(0, 65, 80, 24);
    AbbruchKnopf->SetCaption(f_TextEinzahl(Tst[30]));
    AbbruchKnopf->OnClick = [](TObject*) { P_ProzessAbbrechen(true); };

    FormtypSetzen(FormtypProzess);
    SchliessenBei = {};
    Grundfarbe = FarbeInfo;
    SetColor(FarbeInfo);
    SetBorderIcons({});
    SetBorderStyle(bsDialog);
    SetBorderWidth(0);
    SetCaption("");
    P_StandardSchrift(Font(), -1);
}

void TProzessForm::Ausrichten() {
    TzqForm::Ausrichten();
    Mitten();
}

// The frame a shown window gets may change its client width after placing: stay centred.
void TProzessForm::Resize() {
    TzqForm::Resize();
    // Setting the bounds in the constructor can already lead here. The button is created last of
    // the four controls, so once it exists Mitten can use them all.
    if (AbbruchKnopf) Mitten();
}

// The labels span the window and centre their own text; the bar and the button are moved. A client
// width of 350 puts the 180 wide bar at 85 and the 80 wide button at 135.
void TProzessForm::Mitten() {
    const int breite = ClientWidth();
    Balken->SetLeft((breite - Balken->Width()) / 2);
    Label1->SetWidth(breite);
    Label2->SetWidth(breite);
    AbbruchKnopf->SetLeft((breite - AbbruchKnopf->Width()) / 2);
}

TProzessForm* f_ProzessForm() {
    return dynamic_cast<TProzessForm*>(f_Formular(FormtypProzess));
}

// ---- the running operation ------------------------------------------------------------

bool f_ProzessStarten(std::int32_t art, std::int32_t maximum, std::int32_t nummer, bool zeigen) {
    if (f_ProzessLaeuft()) return false;
    Leeren();
    Prozess.Art = art;
    TexteSetzen(art, nummer);
    Prozess.Maximum = maximum;
    // A positive kind counts as running even when no window appears, so it must still be ended. A
    // maximum of 0 gives a window without a bar.
    if (art > 0 && maximum >= 0 && !TestModus && zeigen && art != 5 && !AutomatikModus) FensterZeigen();
    return true;
}

bool f_ProzessLaeuft() {
    return Prozess.Art > 0;
}

bool f_ProzessAktiv() {
    return f_ProzessLaeuft();
}

// Messages are pumped even when nothing runs or nothing is shown. On return the user may have
// aborted the operation.
void P_ProzessSchritt(std::int32_t n, bool zeigen) {
    if (f_ProzessLaeuft() && Prozess.Art != 5 && zeigen)
        if (TProzessForm* f = f_ProzessForm()) {
            f->Balken->StepBy(n);
            f->Repaint();
        }
    NachrichtenDurchlassen();
}

void P_ProzessSchrittEins() {
    P_ProzessSchritt(1, true);
}

void P_ProzessText(std::int64_t n, const std::string& a, const std::string& b, const std::string& c) {
    if (!f_ProzessLaeuft()) return;
    std::string text = f_MeldungsText(n);
    // The position moves past each inserted value, so "%%" inside a value is not taken for the
    // next place: "%% of %%" with 3 and 7 becomes "3 of 7".
    std::size_t ab = 0;
    for (const std::string* wert : {&a, &b, &c}) {
        const std::size_t p = text.find("%%", ab);
        if (p == std::string::npos) break;
        text.replace(p, 2, *wert);
        ab = p + wert->size();
    }
    if (TProzessForm* f = f_ProzessForm()) f->Label1->SetCaption(text);
}

void P_ProzessZeile2(const std::string& text) {
    if (!f_ProzessLaeuft()) return;
    if (TProzessForm* f = f_ProzessForm()) f->Label2->SetCaption(text);
}

void P_ProzessBeenden(bool endeMeldung, bool fensterSchliessen) {
    if (!f_ProzessLaeuft()) return;
    if (TProzessForm* f = f_ProzessForm(); f && f->Visible()) {
        if (fensterSchliessen) f->Close();
        if (InteraktiverModus) NachrichtenDurchlassen();
        // The end text must be read before Leeren below empties it. It appears only if the window
        // was visible and the operation had a positive maximum.
        if (endeMeldung && Prozess.Maximum > 0 && !Prozess.EndeText.empty()) {
            // The message window's timer shows it.
            P_MeldungVorbereiten(MeldungOK, "", Prozess.EndeText, "00020");
            if (InteraktiverModus) NachrichtenDurchlassen();
        }
    }
    Screen->SetCursor(crDefault);
    Leeren();
}

void P_ProzessAbbrechen(bool abbruchMeldung) {
    if (!f_ProzessLaeuft() || Prozess.AbbruchText.empty()) return;
    if (TProzessForm* f = f_ProzessForm(); f && f->Visible()) f->Close();
    if (abbruchMeldung) P_MeldungVorbereiten(MeldungWarnung, "", Prozess.AbbruchText, "00030");
    Screen->SetCursor(crDefault);
    TFormDienste& d = FormDienste();
    // The kind is still needed here, so clearing has to wait until after this test.
    if ((Prozess.Art == 1 || Prozess.Art == 2) && d.DruckerDruckt()) d.DruckAbbrechen();
    Leeren();
    // Leeren resets this flag too, so it is set afterwards; otherwise the working loop would never
    // see the abort.
    Prozess.Abgebrochen = true;
    if (InteraktiverModus) NachrichtenDurchlassen();
}

// Also forgets an earlier abort, but leaves the window and the cursor as they are.
void P_ProzessZuruecksetzen() {
    Leeren();
}

void P_ProzessDiensteInstallieren() {
    TCalcServices& c = CalcServices();
    c.ProzessStarten = f_ProzessStarten;
    // Text from the calculation goes to the second line of the window, whereas the file layer
    // below passes a message number for the first.
    c.ProzessText = P_ProzessZeile2;
    c.ProzessSchritt = P_ProzessSchritt;
    c.ProzessAbgebrochen = [] { return Prozess.Abgebrochen; };
    c.ProzessAktiv = f_ProzessAktiv;
    c.ProzessBeenden = P_ProzessBeenden;

    TDateiServices& d = DateiServices();
    d.ProzessStarten = [](int art, int maximum) { return f_ProzessStarten(art, maximum, 0, true); };
    d.ProzessSchritt = [](int schritte) { P_ProzessSchritt(schritte, true); };
    d.ProzessText = [](int meldung) { P_ProzessText(meldung, "", "", ""); };
    d.ProzessBeenden = [](bool mitMeldung) { P_ProzessBeenden(mitMeldung, true); };
}

} // namespace ofenix
