/*
 * Builds the wizard and its message window and leads the user through a check and then an
 * installation. TexteSetzen stores the command line and the language, and the first activation
 * passes that language to the TUpdate that both clicks work on, so the texts must be set before
 * the window appears. Each click hands TUpdate a set of callbacks that show steps and list lines,
 * turns the returned code into a text and lets Melden choose the buttons offered next. Closing the
 * window leads to FormClose, which may restart Ofenix.
 */
#include "updater/forms/fetchora_form.h"

#include "platform/net/http.h"
#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "updater/command_line.h"
#include "updater/texts.h"

namespace fetchora {

using namespace vcl;

// Both stay null until main creates the forms. MeldungZeigen uses FormMeldung without a test, so
// no message may be shown before that.
TFormFetchora* FormFetchora = nullptr;
TFormMeldung* FormMeldung = nullptr;

namespace {

// The parent is also given to the constructor as the owner. The name is set before the control is
// placed in its parent.
template <typename T> T* Neu(TWinControl* parent, const char* name) {
    T* c = new T(parent);
    c->SetName(name);
    c->SetParent(parent);
    return c;
}

// The pictures of the two windows, drawn once: the title with the product's name and the
// information sign of the message window.
void TitelbildMalen(TImage* bild) {
    TCanvas& c = bild->Canvas();
    c.Brush().SetColor(clWhite);
    c.FillRect(Rect(0, 0, bild->Width(), bild->Height()));
    c.Brush().SetColor(RGB(0x00, 0x55, 0x99));
    c.FillRect(Rect(0, 0, 6, bild->Height()));
    // With a clear brush the text is drawn without a filled box behind it.
    c.Brush().SetStyle(bsClear);
    c.Font().SetName("Arial");
    c.Font().SetSize(22);
    c.Font().SetStyle({fsBold});
    c.Font().SetColor(RGB(0x00, 0x55, 0x99));
    c.TextOut(18, 8, "mivo-ofenix");
    c.Font().SetSize(11);
    c.Font().SetStyle({});
    c.Font().SetColor(clGray);
    c.TextOut(20, 44, "Quillon");
}

void HinweisMalen(TImage* bild) {
    TCanvas& c = bild->Canvas();
    c.Brush().SetColor(HellGrau);
    c.FillRect(Rect(0, 0, bild->Width(), bild->Height()));
    c.Brush().SetColor(RGB(0x00, 0x55, 0x99));
    c.Pen().SetColor(RGB(0x00, 0x55, 0x99));
    c.Ellipse(1, 1, 31, 31);
    c.Brush().SetStyle(bsClear);
    c.Font().SetName("Times New Roman");
    c.Font().SetSize(16);
    c.Font().SetStyle({fsBold});
    c.Font().SetColor(clWhite);
    // Half the letter's width and height is taken off the circle's centre (16, 16). The font has
    // to be set before this, as the measuring depends on it.
    c.TextOut(16 - c.TextWidth("i") / 2, 16 - c.TextHeight("i") / 2, "i");
}

} // namespace

bool MeldungZeigen(const std::string& titel, const std::string& text) {
    FormMeldung->SetCaption(titel);
    FormMeldung->LabelMeldung->SetCaption(text);
    FormMeldung->ShowModal();
    return true;
}

TFormMeldung::TFormMeldung(TComponent* AOwner) : TForm(AOwner) {
    SetName("FormMeldung");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    SetBorderIcons({});
    SetColor(HellGrau);
    Font().SetSize(10);
    SetAutoScroll(false);
    ImageMeldung = Neu<TImage>(this, "ImageMeldung");
    ImageMeldung->SetBounds(0, 10, 32, 32);
    HinweisMalen(ImageMeldung);
    LabelMeldung = Neu<TLabel>(this, "LabelMeldung");
    LabelMeldung->SetAutoSize(false);
    LabelMeldung->SetWordWrap(true);
    LabelMeldung->SetAlignment(taCenter);
    LabelMeldung->SetTransparent(true);
    // A message may name a folder such as "Büro Müller & Söhne": its "&" is no access key.
    LabelMeldung->SetShowAccelChar(false);
    ButtonOK = Neu<TButton>(this, "ButtonOK");
    ButtonOK->SetCaption("OK");
    ButtonOK->Font().SetSize(8);
    ButtonOK->SetModalResult(mrOk);
    // Enter and Esc both press OK, and its modal result ends ShowModal. The window has no border
    // icons to close it with.
    ButtonOK->SetDefault(true);
    ButtonOK->SetCancel(true);
    ButtonOK->SetTabStop(true);
    Auslegen(); // at once too, so its size is known before it is first shown
}

void TFormMeldung::Activate() {
    Auslegen();
    TForm::Activate();
}

// Stacks picture, text and button from the top, each placed by the one above: the text starts at
// 10 + 32 + 10 = 52, the button at 52 + 130 + 4 = 186, and the client height becomes 186 + 32 + 16
// = 234. A change to one height must be made in the sums that follow it too.
void TFormMeldung::Auslegen() {
    SetClientWidth(420);
    ImageMeldung->SetBounds((ClientWidth() - 32) / 2, 10, 32, 32);
    LabelMeldung->SetBounds(10, ImageMeldung->Top() + 32 + 10, ClientWidth() - 20, 130);
    ButtonOK->SetBounds((ClientWidth() - 80) / 2, LabelMeldung->Top() + 130 + 4, 80, 32);
    SetClientHeight(ButtonOK->Top() + 32 + 16);
}

TFormFetchora::TFormFetchora(TComponent* AOwner) : TForm(AOwner) {
    SetName("FormFetchora");
    SetCaption("   Quillon");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetColor(HellGrau);
    Font().SetSize(10);

    ShapeTitel = Neu<TShape>(this, "ShapeTitel");
    ShapeTitel->Pen().SetStyle(psClear);
    ShapeTitel->Brush().SetColor(clWhite);
    Image1 = Neu<TImage>(this, "Image1");
    Image1->SetBounds(8, 8, 520, 70);
    Image1->SetCenter(false);
    Image1->SetStretch(false);
    TitelbildMalen(Image1);
    LabelTitel = Neu<TLabel>(this, "LabelTitel");
    LabelTitel->SetAutoSize(false);
    LabelTitel->SetTransparent(true);
    LabelTitel->SetBounds(250, 90 - 20, 300, 20);

    for (int i = 0; i < 5; ++i) {
        TPanel* p = Neu<TPanel>(this, ("PanelSchritt" + std::to_string(i + 1)).c_str());
        p->SetBevelOuter(bvNone);
        p->SetBevelInner(bvNone);
        p->SetCaption("");
        // Five rows of 28 from 110 on end at 250, which leaves 21 free above the message field at
        // 271.
        p->SetBounds(30, 110 + 28 * i, 140, 28);
        TLabel* l = Neu<TLabel>(p, ("LabelSchritt" + std::to_string(i + 1)).c_str());
        l->SetAutoSize(false);
        l->SetAlignment(taCenter);
        l->SetTransparent(true);
        l->SetBounds(0, 6, 140, 22);
        SchrittPanels[static_cast<std::size_t>(i)] = p;
        SchrittLabels[static_cast<std::size_t>(i)] = l;
    }
    // Step 0 matches no panel, so all five start grey.
    SchrittZeigen(0);

    // The start button's place is the anchor: the message field ends on it.
    constexpr int startOben = 371;
    MemoMeldung = Neu<TMemo>(this, "MemoMeldung");
    MemoMeldung->SetBounds(10, startOben - 100, 180, 100);
    MemoMeldung->SetColor(HellGrau);
    MemoMeldung->SetBorderStyle(bsNone);
    MemoMeldung->SetAlignment(taCenter);
    MemoMeldung->SetReadOnly(true);
    ButtonStart = Neu<TButton>(this, "ButtonStart");
    // Start, Continue and Close share this one place, so no more than one of them may be visible
    // at a time. FormActivate, Melden and the click methods see to that.
    ButtonStart->SetBounds(30, startOben, 140, 32);
    ButtonWeiter = Neu<TButton>(this, "ButtonWeiter");
    ButtonWeiter->SetBounds(30, startOben, 140, 32);
    ButtonAbbruch = Neu<TButton>(this, "ButtonAbbruch");
    ButtonAbbruch->SetBounds(30, startOben + 32 + 4, 140, 32);
    ButtonEnde = Neu<TButton>(this, "ButtonEnde");
    ButtonEnde->SetBounds(30, startOben, 140, 32);
    for (TButton* b : {ButtonStart, ButtonWeiter, ButtonAbbruch, ButtonEnde})
        b->SetTabStop(true);
    const int unten = ButtonAbbruch->Top() + ButtonAbbruch->Height();

    ListBox1 = Neu<TListBox>(this, "ListBox1");
    // The list ends level with the Abort button: 371 + 36 + 32 = 439, less the top of 90, gives a
    // height of 349.
    ListBox1->SetBounds(200, 90, 480, unten - 90);
    ListBox1->SetColor(clWhite);
    SetAutoScroll(false); // everything fits; a scroll bar would only take client space
    // Needs the list and the Abort button in place, and must come before the title's shape, which
    // takes its width from the client area.
    GroesseSetzen();
    ShapeTitel->SetBounds(0, 0, ClientWidth(), 90);

    ButtonStart->OnClick = [this](TObject*) { ButtonStartClick(); };
    ButtonWeiter->OnClick = [this](TObject*) { ButtonWeiterClick(); };
    ButtonAbbruch->OnClick = [this](TObject*) { Close(); };
    ButtonEnde->OnClick = [this](TObject*) { Close(); };
}

TFormFetchora::~TFormFetchora() = default;

// Derived from the controls: 480 + 200 = 680 wide and 439 + 8 = 447 high.
void TFormFetchora::GroesseSetzen() {
    SetClientWidth(ListBox1->Width() + 200);
    SetClientHeight(ButtonAbbruch->Top() + ButtonAbbruch->Height() + 8);
}

// Keeps the parameters as well, because FormClose reads the program to restart from them.
void TFormFetchora::TexteSetzen(const std::vector<std::string>& parameter) {
    parameter_ = parameter;
    sprache_ = SpracheAusParametern(parameter);
    const TFensterTexte t = FensterTexte(sprache_);
    LabelTitel->SetCaption(t.Titel);
    for (std::size_t i = 0; i < 5; ++i)
        SchrittLabels[i]->SetCaption(t.Schritte[i]);
    ButtonStart->SetCaption(t.Start);
    ButtonWeiter->SetCaption(t.Weiter);
    ButtonAbbruch->SetCaption(t.Abbruch);
    ButtonEnde->SetCaption(t.Ende);
}

void TFormFetchora::Activate() {
    TForm::Activate();
    // The window can be activated again, for instance when the message window has closed. A second
    // FormActivate would replace the TUpdate with its results and hide the buttons Melden has just
    // shown.
    if (!aktiviert_) {
        aktiviert_ = true;
        // The window's frame is known only now; the client area keeps its size.
        GroesseSetzen();
        FormActivate();
    }
}

// Puts the window into its starting state, with Start as the one visible button. The language is
// handed over by value here, so a later TexteSetzen would change the window's texts but not reach
// this call again.
void TFormFetchora::FormActivate() {
    update_ = std::make_unique<TUpdate>(OrteErmitteln(rtl::GetCurrentDir()), ServerAdresse(), sprache_);
    ListBox1->Font().SetName("Courier New");
    ListBox1->Font().SetSize(9);
    MemoMeldung->Hide();
    ButtonWeiter->Hide();
    ButtonAbbruch->Hide();
    ButtonEnde->Hide();
    if (ButtonStart->CanFocus()) ButtonStart->SetFocus();
}

// Steps before n turn green, step n bold red on a light ground, later ones grey. With n = 3, steps
// 1 and 2 are green and 4 and 5 grey; an n above 5 would make them all green.
void TFormFetchora::SchrittZeigen(int n) {
    for (int i = 1; i <= 5; ++i) {
        TPanel* p = SchrittPanels[static_cast<std::size_t>(i - 1)];
        TLabel* l = SchrittLabels[static_cast<std::size_t>(i - 1)];
        p->SetColor(i == n ? clInfoBk : HellGrau);
        l->Font().SetStyle(i == n ? TFontStyles{fsBold} : TFontStyles{});
        l->Font().SetColor(i == n ? clRed : i < n ? clGreen : clGray);
    }
    // Handles the waiting messages, so the window can repaint while a run is still busy.
    Application->ProcessMessages();
}

void TFormFetchora::ListeZeileAnfuegen(TListBox* liste, const std::string& name, std::int64_t groesse) {
    for (const std::string& zeile : ListenZeilen(name, groesse, sprache_, zaehler_))
        liste->Items().Add(zeile);
    // Selecting the last line keeps the newest entry in view. After "-", which adds two lines,
    // that is the empty one.
    liste->SetItemIndex(liste->Items().Count() - 1);
    liste->Repaint();
    Application->ProcessMessages();
}

void TFormFetchora::ListeZeileErgaenzen(TListBox* liste, const std::string& text) {
    const int letzte = liste->Items().Count() - 1;
    // An empty list gives -1: there is no line to add to.
    if (letzte < 0) return;
    liste->SetItemIndex(letzte);
    liste->Items().SetStrings(letzte, liste->Items().Strings(letzte) + text);
    liste->Repaint();
    Application->ProcessMessages();
}

// The callbacks hold this form's pointer, so they must not be called after the form is gone. They
// are the way TUpdate reaches the window.
TFortschritt TFormFetchora::Fortschritt() {
    TFortschritt f;
    f.SchrittZeigen = [this](int n) { SchrittZeigen(n); };
    // Lines and counters go together, so the numbers per type start at 1 again in the empty list.
    f.ListeLeeren = [this] {
        ListBox1->Clear();
        zaehler_ = {};
    };
    // Restarts the numbering but leaves the lines already shown.
    f.ZaehlerZuruecksetzen = [this] { zaehler_ = {}; };
    f.ZeileAnfuegen = [this](const std::string& name, std::int64_t groesse) {
        ListeZeileAnfuegen(ListBox1, name, groesse);
    };
    f.ZeileErgaenzen = [this](const std::string& text) { ListeZeileErgaenzen(ListBox1, text); };
    f.Sanduhr = [](bool an) { Screen->SetCursor(an ? crHourGlass : crDefault); };
    return f;
}

// Copies the results of the last run for the message texts. It uses update_ untested, so callers
// check it first; Ordner stays unset here and is filled in by ButtonStartClick.
TMeldungsDetails TFormFetchora::Details() const {
    TMeldungsDetails d;
    d.Host = net::HostOf(update_->Adresse());
    d.Adresse = update_->Adresse();
    d.Anzahl = update_->Anzahl;
    d.Gesamt = update_->Gesamt;
    d.Zeile = update_->FehlerZeile;
    d.FehlerName = update_->FehlerName;
    return d;
}

// Offers either Continue with Abort, or Close alone. The focus is set before the message window
// opens.
void TFormFetchora::Melden(bool weiterAnbieten, const TMeldung& m) {
    ButtonWeiter->SetVisible(weiterAnbieten);
    ButtonAbbruch->SetVisible(weiterAnbieten);
    ButtonEnde->SetVisible(!weiterAnbieten);
    TButton* fokus = weiterAnbieten ? ButtonWeiter : ButtonEnde;
    if (fokus->CanFocus()) fokus->SetFocus();
    MemoMeldung->SetText(m.Feld);
    // An empty title means that the message field alone is enough and no window opens.
    if (!m.Titel.empty()) MeldungZeigen(m.Titel, m.Text);
    // Visible only once the message window is closed.
    MemoMeldung->Show();
}

void TFormFetchora::ButtonStartClick() {
    if (!update_) return;
    ButtonStart->Hide();
    TFortschritt f = Fortschritt();
    const int code = update_->UpdatePruefen(f);
    TMeldungsDetails d = Details();
    // The message needs the folder that could not be made: the program folder for its own code,
    // otherwise the download folder, which the other codes' texts do not use.
    d.Ordner =
        code == Pruefung_ProgrammOrdner ? update_->Orte().ProgrammOrdner : update_->Orte().DownloadOrdner;
    Melden(code == Pruefung_Faellig, PruefMeldung(code, sprache_, d));
    // Runs after each check, whatever its result, so the installation step must not count on
    // finding this copy of the server's list.
    rtl::DeleteFile(DateiPfad(update_->Orte().UpdaterOrdner, ServerListeName));
}

// Works on the same TUpdate as the check before it. The field with the old message is hidden too,
// until Melden fills and shows it again.
void TFormFetchora::ButtonWeiterClick() {
    if (!update_) return;
    ButtonWeiter->Hide();
    ButtonAbbruch->Hide();
    MemoMeldung->Hide();
    TFortschritt f = Fortschritt();
    const int ergebnis = update_->UpdateLadenInstallieren(f);
    // With Ofenix still open, Continue is offered again.
    Melden(ergebnis == Laden_OfenixAktiv, LadeMeldung(ergebnis, sprache_, Details()));
}

// Abort and Close both call Close and so end up here: Ofenix is started again after an abandoned
// update too.
void TFormFetchora::DoClose(TCloseAction& Action) {
    TForm::DoClose(Action);
    FormClose();
}

void TFormFetchora::FormClose() {
    // A session that ends or a signal to end: Ofenix is not started into it again.
    if (Application->EndsFromOutside()) return;
    // Stays empty unless the program was refused. A missing parameter or a failed start therefore
    // closes the window without a message.
    std::string verweigert;
    if (!OfenixNeuStarten(parameter_, &verweigert) && !verweigert.empty())
        MeldungZeigen(FensterTexte(sprache_).Titel, NeustartVerweigertText(verweigert, sprache_));
}

} // namespace fetchora
