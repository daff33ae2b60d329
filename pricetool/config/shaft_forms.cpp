/*
 * Builds the three configurator windows for light-weight shaft, Pyronal and plastic flue and
 * connects them to the parts calculation. TSchachtKonfigurator supplies the shared frame: length
 * field, buttons, picture panel, length check and title. At each showing a window's Aktivieren
 * resets its answers from the current order, and its click handlers redraw the pictures to match.
 * On OK the length is checked first, then the answers go to the parts functions and their result
 * to WahlUebernehmen. SchachtKonfiguratorenAnmelden has to run before the windows can be created
 * by class name.
 */
#include "pricetool/config/shaft_forms.h"

#include "pricetool/config/chimney_builder.h"
#include "pricetool/config/config_services.h"
#include "pricetool/config/window_output.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/ofenix_handoff.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace vcl;

namespace tarifo {

namespace {

// Falls back to a plain message box while there is no main window.
void Hinweis(const std::string& text) {
    if (Form1)
        Form1->MeldungHinweis(text);
    else
        ShowMessage(text);
}

// Buttons given the same parent exclude one another, which is why each fuel or design choice sits
// in a group box of its own.
TRadioButton* Knopf(TWinControl* parent, const char* name, const char* key, int top) {
    TRadioButton* r = CreateControl<TRadioButton>(parent, name, 12, top, 230, 20);
    r->SetCaption(Key(key));
    return r;
}

TCheckBox* Box(TWinControl* parent, const char* name, const char* key, int left, int top) {
    TCheckBox* c = CreateControl<TCheckBox>(parent, name, left, top, 240, 20);
    c->SetCaption(Key(key));
    return c;
}

} // namespace

// ---- shared ------------------------------------------------------------------------------

TSchachtKonfigurator::TSchachtKonfigurator(TComponent* AOwner, const char* name, int hoehe)
    : TKonfiguratorForm(AOwner) {
    SetName(name);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(520);
    SetClientHeight(hoehe);
    BildPanel = CreateControl<TPanel>(this, "BildPanel", 370, 8, 140, hoehe - 16);
    BildPanel->SetBevelOuter(bvLowered);
    BildPanel->SetColor(clWhite);
    BildPanel->SetCaption("");

    // LEdit1 is not created here; the base constructor must have left it in place. It is only
    // moved into this window and positioned from the bottom edge.
    LEdit1->SetParent(this);
    LEdit1->SetBounds(16, hoehe - 92, 80, 22);
    LabelLaenge = CreateControl<TLabel>(this, "LabelLaenge", 104, hoehe - 88, 200, 16);
    // Enter in the length field moves the focus to OK instead of confirming at once. Clearing the
    // key marks it as handled; when OK cannot take the focus, the key is passed on unchanged.
    LEdit1->OnKeyDown = [this](TObject*, uint16_t& taste, TShiftState) {
        if (taste == VK_RETURN && OkButton1->CanFocus()) {
            OkButton1->SetFocus();
            taste = 0;
        }
    };

    // Rows are counted from the bottom edge, so they follow the window height: with hoehe 440, row
    // 0 lies at 374 and row 1 at 408.
    const auto knopf = [this, hoehe](const char* n, const char* key, int left, int zeile) {
        TButton* b = CreateControl<TButton>(this, n, left, hoehe - (zeile == 0 ? 72 : 38) + 6, 84, 28);
        b->SetCaption(Key(key));
        return b;
    };
    OkButton1 = knopf("OkButton1", "#form10.button:&Ok#", 16, 0);
    OkButton1->SetDefault(true);
    // A parts row with an unreadable quantity raises while the list is being built, before
    // WahlUebernehmen is called, so no partial choice is handed over.
    OkButton1->OnClick = [this](TObject*) {
        try {
            OkClick();
        } catch (const std::exception& e) {
            Application->ShowException(e);
        }
    };
    AbButton2 = knopf("AbButton2", "#form10.button:A&bbruch#", 106, 0);
    AbButton2->SetCancel(true);
    AbButton2->OnClick = [this](TObject*) { Abbrechen(); };
    DruckButton = knopf("DruckButton", "#form1.menue:&Drucken#", 16, 1);
    DruckButton->OnClick = [this](TObject*) { FensterDrucken(*this); };
    SkizzeButton = knopf("SkizzeButton", "#form1.menue.drucken:Ski&zze#", 106, 1);
    SkizzeButton->OnClick = [](TObject*) {
        if (Form1) Form1->FormZuSkizze();
    };
    // Runs at every showing, not just the first, so answers from the previous use do not carry
    // over into the next one.
    OnShow = [this](TObject*) {
        try {
            Aktivieren();
        } catch (const std::exception& e) {
            Application->ShowException(e);
        }
    };
}

// Without a language component the captions stay as the constructor set them.
void TSchachtKonfigurator::FormCreate() {
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

// Null for dnKey leaves out the word between system name and width, together with its space.
void TSchachtKonfigurator::TitelSetzen(const char* dnKey) {
    const TBauAuftrag& a = BauAuftrag();
    SetCaption(a.SystemName + " " + (dnKey ? Uebersetzt(dnKey) + " " : std::string()) + a.NennweiteText + " mm");
}

// A length that comes from a calculation is left standing in the field; otherwise the field starts
// at zero.
void TSchachtKonfigurator::LaengeVorbelegen() {
    if (!BauAuftrag().AusBerechnung) LEdit1->SetText(rtl::Format("%3.2f", {0.0}));
}

// Checks in stages: characters, separator, conversion, and last the main window's confirmation,
// which is skipped when there is no main window. L may already be set when that confirmation
// fails, so callers may use it only after true.
bool TSchachtKonfigurator::LaengeLesen(int& L, const char* zeichenKey, const char* trennerKey) {
    const std::string text = LEdit1->Text();
    switch (LaengePruefen(text)) {
    case TLaengenPruefung::Zeichen:
        Hinweis(Uebersetzt(zeichenKey));
        return false;
    case TLaengenPruefung::Trenner:
        Hinweis(Uebersetzt(trennerKey));
        return false;
    case TLaengenPruefung::Gueltig:
        break;
    }
    try {
        L = LaengeInMm(text);
    } catch (const std::exception& e) {
        Application->ShowException(e);
        return false;
    }
    return !Form1 || Form1->LaengeBestaetigt(L);
}

// Empty when there is no main window or no folder entry. Callers compare with "0" and "1" only, so
// an empty result leaves their preselection alone. The file name is appended directly, so the
// folder has to end in a separator.
std::string TSchachtKonfigurator::AufbauLesen() {
    if (!Form1) return {};
    const std::string ordner = Form1->IniLesen("PATH", "dinpath");
    if (ordner.empty()) return {};
    return Form1->IniDateiLesen(ordner + "varokal.dat", "Sonstiges", "Aufbau");
}

void TSchachtKonfigurator::BildLaden(TImage* bild, const char* datei) {
    bild->Picture().LoadFromFile(rtl::OsName(rtl::ResolvePath(BauAuftrag().ProgrammOrdner + "Bitmaps\\" + datei)));
}

// Coordinates count from the corner of BildPanel, not of the window. Stretching fits a bitmap of
// any size to the given area, so the pieces of the drawing keep their places when another file is
// loaded.
TImage* TSchachtKonfigurator::Bild(const char* name, int left, int top, int breite, int hoehe) {
    TImage* b = CreateControl<TImage>(BildPanel, name, left, top, breite, hoehe);
    b->SetStretch(true);
    return b;
}

// ---- light-weight shaft ------------------------------------------------------------------

TForm10_3::TForm10_3(TComponent* AOwner) : TSchachtKonfigurator(AOwner, "Form10_3", 440) {
    GroupBox1 = CreateControl<TGroupBox>(this, "GroupBox1", 12, 8, 340, 98);
    GroupBox1->SetCaption(Key("#form10_3.label:Brennstoff#"));
    GasButton = Knopf(GroupBox1, "GasButton", "#form10_3.label:Gas Unterdruck#", 22);
    OelGasButton = Knopf(GroupBox1, "OelGasButton", "#form10_3.label:Öl / Gas Unterdruck#", 46);
    FestButton = Knopf(GroupBox1, "FestButton", "#form10_3.label:Festbrennstoffe#", 70);
    ReinigungBox = Box(this, "ReinigungBox", "#form10_3.label:Reinigungsöffnung oben#", 16, 114);
    SchraegBox = Box(this, "SchraegBox", "#form10_3.label:Schrägführung bis 30°#", 16, 140);
    LabelHoehe = CreateControl<TLabel>(this, "LabelHoehe", 16, 174, 160, 16);
    LabelHoehe->SetCaption(Key("#form10_3.label:Höhe Stülpkopf#"));
    SKHoeheComboBox = CreateControl<TComboBox>(this, "SKHoeheComboBox", 190, 170, 100, 22);
    SKHoeheComboBox->SetStyle(csDropDownList);
    // The order must match kKopfHoehen, because only the index is passed on: index 1 shows 2,00 m
    // and is calculated with 2000.
    for (const char* h : {"1,25 m", "2,00 m", "2,50 m"})
        SKHoeheComboBox->Items().Add(h);
    LabelTyp = CreateControl<TLabel>(this, "LabelTyp", 16, 204, 170, 16);
    LabelTyp->SetCaption(Key("#form10_3.label:Ausführung Stülpkopf#"));
    SKTypComboBox = CreateControl<TComboBox>(this, "SKTypComboBox", 190, 200, 100, 22);
    SKTypComboBox->SetStyle(csDropDownList);
    LabelLAS = CreateControl<TLabel>(this, "LabelLAS", 16, 234, 170, 16);
    LabelLAS->SetCaption(Key("#form10_3.label:Anschlüsse LAS#"));
    LASComboBox = CreateControl<TComboBox>(this, "LASComboBox", 190, 230, 100, 22);
    LASComboBox->SetStyle(csDropDownList);
    LabelLaenge->SetCaption(Key("#form10_3.label:m Gesamtlänge#"));

    // The five pictures stack without gaps into one drawing: each top is the previous top plus its
    // height, as 8 + 40 = 48 and 48 + 80 = 128. The last one ends at 418, inside the panel's
    // height of 424.
    DachBild = Bild("DachBild", 20, 8, 100, 40);
    KopfBild = Bild("KopfBild", 20, 48, 100, 80);
    RohrObenBild = Bild("RohrObenBild", 20, 128, 100, 80);
    RohrBild = Bild("RohrBild", 20, 208, 100, 120);
    FussBild = Bild("FussBild", 20, 328, 100, 90);

    for (TRadioButton* r : {GasButton, OelGasButton, FestButton})
        r->OnClick = [this](TObject*) { BilderZeigen(); };
    for (TCheckBox* c : {ReinigungBox, SchraegBox})
        c->OnClick = [this](TObject*) { BilderZeigen(); };
    for (TComboBox* c : {SKHoeheComboBox, SKTypComboBox})
        c->OnChange = [this](TObject*) { BilderZeigen(); };
    LASComboBox->OnChange = [this](TObject*) { Anschlusszahl = LASComboBox->ItemIndex() + 1; };
}

// The position in the list is the value: SKTypComboBox follows the order of TKopfTyp, and entry i
// of LASComboBox stands for i + 1 connections. Reordering the texts would select other parts.
// Clearing first keeps a repeated call from doubling the entries.
void TForm10_3::FormCreate() {
    SKTypComboBox->Items().Clear();
    for (const char* k : {"#unit10_3.SKTypComboBox:Typ \"S\"#", "#unit10_3.SKTypComboBox:Typ \"K\"#",
                          "#unit10_3.SKTypComboBox:Typ \"CU\"#", "#unit10_3.SKTypComboBox:Typ \"ES\"#",
                          "#unit10_3.SKTypComboBox:Typ \"TZ\"#"})
        SKTypComboBox->Items().Add(Uebersetzt(k));
    LASComboBox->Items().Clear();
    for (const char* k : {"#unit10_3.LASComboBox:1 FA-#", "#unit10_3.LASComboBox:2 FA-#", "#unit10_3.LASComboBox:3 FA-#",
                          "#unit10_3.LASComboBox:4 FA-#", "#unit10_3.LASComboBox:5 FA-#"})
        LASComboBox->Items().Add(Uebersetzt(k));
    TSchachtKonfigurator::FormCreate();
}

// Code 50 offers solid fuel and oil/gas, starting with solid; other codes offer gas alone. Code 94
// enables the connection list and blocks the oblique guide.
void TForm10_3::Aktivieren() {
    const std::string code = BauAuftrag().SysKennung;
    TitelSetzen("#unit10_3.FormActivate:DN#");
    LaengeVorbelegen();
    ReinigungBox->SetChecked(false);
    SchraegBox->SetChecked(false);
    SKTypComboBox->SetItemIndex(ktS);
    SKHoeheComboBox->SetItemIndex(0);
    const bool fest = code == "50";
    (fest ? FestButton : GasButton)->SetChecked(true);
    GasButton->SetEnabled(!fest);
    OelGasButton->SetEnabled(fest);
    FestButton->SetEnabled(fest);
    const bool las = code == "94";
    SchraegBox->SetEnabled(!las);
    LASComboBox->SetEnabled(las);
    LASComboBox->SetItemIndex(0);
    // Set together with the list index, so the count is right even if the user never touches the
    // list and its OnChange never runs.
    Anschlusszahl = las ? 1 : 0;
    // With a calculated order the stored value decides between the two fuels of code 50: "0" is
    // solid, "1" oil/gas. Any other value keeps solid fuel.
    if (BauAuftrag().AusBerechnung && fest) {
        const std::string aufbau = AufbauLesen();
        if (aufbau == "0") FestButton->SetChecked(true);
        if (aufbau == "1") OelGasButton->SetChecked(true);
    }
    // Called explicitly so that the pictures are right even if none of the settings above
    // triggered a click handler.
    BilderZeigen();
    if (LEdit1->CanFocus()) LEdit1->SetFocus();
}

void TForm10_3::BilderZeigen() {
    const bool fest = FestButton->Checked();
    DachBild->SetVisible(fest);
    // Indexed by TKopfTyp; TZ shares the picture of ES. Without a selection the first picture is
    // shown.
    static const char* const koepfe[] = {"LBS_S.BMP", "LBS_K.BMP", "LBS_CU.BMP", "LBS_ES.BMP", "LBS_ES.BMP"};
    const int typ = SKTypComboBox->ItemIndex();
    BildLaden(DachBild, "LBS_DACH.BMP");
    BildLaden(KopfBild, koepfe[typ >= 0 && typ <= ktTZ ? typ : 0]);
    BildLaden(RohrObenBild, ReinigungBox->Checked() ? "LBS_RV.BMP" : "LBS_ROHR_2.BMP");
    BildLaden(RohrBild, SchraegBox->Checked() ? "LBS_SF.BMP" : "LBS_ROHR.BMP");
    BildLaden(FussBild, "LBS_FUSS.BMP");
    // With the oblique guide, everything above the bend moves 10 pixels to the right, from 20 to
    // 30, while pipe and foot stay where they are.
    const int links = SchraegBox->Checked() ? 30 : 20;
    for (TImage* b : {DachBild, KopfBild, RohrObenBild})
        b->SetLeft(links);
}

// List indexes are passed on as they are, -1 included: the height is clamped later in SchachtRohre
// and SchachtFaktoren, and a type of -1 sets no head factor.
TSchachtWahl TForm10_3::Wahl(int L) const {
    TSchachtWahl w;
    w.Code = BauAuftrag().SysKennung;
    w.Brennstoff = GasButton->Checked() ? bsGas : OelGasButton->Checked() ? bsOelGas : bsFest;
    w.ReinigungOben = ReinigungBox->Checked();
    w.Schraeg = SchraegBox->Checked();
    w.KopfTyp = SKTypComboBox->ItemIndex();
    w.KopfHoehe = SKHoeheComboBox->ItemIndex();
    // A disabled list means the system has no such connections, so 0 is passed whatever the list
    // shows.
    w.Anschluesse = LASComboBox->Enabled() ? Anschlusszahl : 0;
    w.L = L;
    return w;
}

void TForm10_3::OkClick() {
    int L = 0;
    if (!LaengeLesen(L, "#unit10_3.showmsg:Bitte gültige Zahl eingeben!#", "#unit10_3.showmsg:Bitte gültige Zahl eingeben#"))
        return;
    WahlUebernehmen(SchachtTeile(Teile(), Wahl(L)));
}

// ---- Pyronal ----------------------------------------------------------------------------

TForm10_4::TForm10_4(TComponent* AOwner) : TSchachtKonfigurator(AOwner, "Form10_4", 380) {
    GroupBox1 = CreateControl<TGroupBox>(this, "GroupBox1", 12, 8, 340, 74);
    GroupBox1->SetCaption(Key("#form10_4.label:Brennstoff#"));
    OelGasButton = Knopf(GroupBox1, "OelGasButton", "#form10_4.label:Öl/Gas#", 22);
    FestButton = Knopf(GroupBox1, "FestButton", "#form10_4.label:Festbrennstoffe#", 46);
    ReinigungBox = Box(this, "ReinigungBox", "#form10_4.label:Reinigungsöffnung oben#", 16, 94);
    LabelLaenge->SetCaption(Key("#form10_4.label:m Gesamtlänge#"));
    KopfBild = Bild("KopfBild", 20, 8, 100, 150);
    FussBild = Bild("FussBild", 20, 158, 100, 198);
    // Both pictures are redrawn on a fuel change too, although only the cleaning opening alters
    // what they show.
    for (TRadioButton* r : {OelGasButton, FestButton})
        r->OnClick = [this](TObject*) { BilderZeigen(); };
    ReinigungBox->OnClick = [this](TObject*) { BilderZeigen(); };
}

void TForm10_4::Aktivieren() {
    TitelSetzen("#unit10_4.FormActivate:DN#");
    LaengeVorbelegen();
    OelGasButton->SetChecked(true);
    ReinigungBox->SetChecked(false);
    // Unlike the light-weight shaft, this applies to every system code. "0" switches to solid
    // fuel, "1" confirms oil/gas, and anything else leaves the preselected oil/gas.
    if (BauAuftrag().AusBerechnung) {
        const std::string aufbau = AufbauLesen();
        if (aufbau == "0") FestButton->SetChecked(true);
        if (aufbau == "1") OelGasButton->SetChecked(true);
    }
    BilderZeigen();
    if (LEdit1->CanFocus()) LEdit1->SetFocus();
}

void TForm10_4::BilderZeigen() {
    BildLaden(FussBild, "Pyro_Fuss.BMP");
    BildLaden(KopfBild, ReinigungBox->Checked() ? "Pyro_RV.BMP" : "Pyro_Kopf.BMP");
}

void TForm10_4::OkClick() {
    int L = 0;
    const char* key = "#unit10_4.showmsg:Bitte gültige Zahl eingeben!#";
    if (!LaengeLesen(L, key, key)) return;
    // The braces fill TPyronalWahl by position: solid fuel, opening, length. Both flags are bool,
    // so swapping them would compile and pick the wrong parts.
    WahlUebernehmen(PyronalTeile(Teile(), {FestButton->Checked(), ReinigungBox->Checked(), L}));
}

// ---- plastic flue ----------------------------------------------------------------------

TForm10_5::TForm10_5(TComponent* AOwner) : TSchachtKonfigurator(AOwner, "Form10_5", 380) {
    GroupBox1 = CreateControl<TGroupBox>(this, "GroupBox1", 12, 8, 340, 74);
    GroupBox1->SetCaption(Key("#form10_5.label:Ausführung#"));
    StarrButton = Knopf(GroupBox1, "StarrButton", "#form10_5.label:Abgasleitung starr#", 22);
    FlexButton = Knopf(GroupBox1, "FlexButton", "#form10_5.label:Abgasleitung flexibel#", 46);
    UntenBox = Box(this, "UntenBox", "#form10_5.label:Reinigungsöffnung unten#", 16, 94);
    ObenBox = Box(this, "ObenBox", "#form10_1.label:Reinigungsöffnung oben#", 16, 120);
    LabelLaenge->SetCaption(Key("#form10_1.label:m Gesamtlänge#"));
    RohrBild = Bild("RohrBild", 20, 8, 100, 348);
    // The two opening pictures lie within the area of the pipe picture, so they are created after
    // it to be drawn on top.
    ObenBild = Bild("ObenBild", 30, 40, 80, 50);
    UntenBild = Bild("UntenBild", 30, 280, 80, 50);
    for (TRadioButton* r : {StarrButton, FlexButton})
        r->OnClick = [this](TObject*) { BilderZeigen(); };
    for (TCheckBox* c : {UntenBox, ObenBox})
        c->OnClick = [this](TObject*) { BilderZeigen(); };
}

void TForm10_5::Aktivieren() {
    TitelSetzen(nullptr);
    LaengeVorbelegen();
    StarrButton->SetChecked(true);
    UntenBox->SetChecked(false);
    ObenBox->SetChecked(false);
    // The preset is applied after the reset to rigid, or the reset would undo it. It is not
    // cleared here and so holds for later showings until FlexVorgabeLoeschen is called.
    if (FlexVorwahl) FlexButton->SetChecked(true);
    BilderZeigen();
    if (LEdit1->CanFocus()) LEdit1->SetFocus();
}

void TForm10_5::BilderZeigen() {
    BildLaden(RohrBild, StarrButton->Checked() ? "Dura_Starr.bmp" : "Dura_Flex.bmp");
    BildLaden(UntenBild, "Dura_RV.bmp");
    BildLaden(ObenBild, "Dura_RV.bmp");
    // The opening pictures are fixed overlays: loading happens either way, and only their
    // visibility follows the check boxes.
    UntenBild->SetVisible(UntenBox->Checked());
    ObenBild->SetVisible(ObenBox->Checked());
}

void TForm10_5::OkClick() {
    int L = 0;
    const char* key = "#unit10_5.showmsg:Bitte gültige Zahl eingeben!#";
    if (!LaengeLesen(L, key, key)) return;
    // Filled by position as flexible, bottom opening, top opening, length. Flexible is taken as
    // the opposite of the rigid button, in the same way as BilderZeigen chooses the picture.
    WahlUebernehmen(
        KunststoffTeile(Teile(), {!StarrButton->Checked(), UntenBox->Checked(), ObenBox->Checked(), L}));
}

// Registers for each class how to create the window and what to run on it afterwards. TForm10_3 is
// singled out so that its own FormCreate fills the lists; that one calls the shared version
// itself. The static_cast holds only for classes derived from TSchachtKonfigurator, so no other
// window may be registered through this helper.
void SchachtKonfiguratorenAnmelden() {
    const auto anmelden = [](const char* klasse, auto erzeugen) {
        FensterAnmelden(klasse, TFensterArt{erzeugen, [](TForm& f) {
                                                if (auto* k = dynamic_cast<TForm10_3*>(&f))
                                                    k->FormCreate();
                                                else
                                                    static_cast<TSchachtKonfigurator&>(f).FormCreate();
                                            }});
    };
    anmelden("TForm10_3", [](TComponent* o) -> TForm* { return new TForm10_3(o); });
    anmelden("TForm10_4", [](TComponent* o) -> TForm* { return new TForm10_4(o); });
    anmelden("TForm10_5", [](TComponent* o) -> TForm* { return new TForm10_5(o); });
    // Does nothing when no such window is found. It clears only the preset; the buttons of an open
    // window stay as they are until the next Aktivieren.
    UebergabeDienste().FlexVorgabeLoeschen = [] {
        if (auto* f = dynamic_cast<TForm10_5*>(Fenster("TForm10_5"))) f->FlexVorwahl = false;
    };
}

} // namespace tarifo
