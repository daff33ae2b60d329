/*
 * Shows data sheets for flue systems and the identification plate derived from them. Four small
 * classes configure one shared sheet window, where choosing a designation splits it into its parts
 * and keeps them in Zeile. SchildClick combines these with the values the opener put into the
 * sheet, turns them into six lines and shows them in TForm37. That window keeps its own copy of
 * the lines for printing through Word. Captions are stored as translation keys and resolved when a
 * window is shown.
 */
#include "pricetool/config/data_sheet_forms.h"

#include "pricetool/config/classification_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"

#include "platform/vcl/application.h"
#include "platform/vcl/canvas.h"

#include <exception>

using namespace vcl;

namespace tarifo {

namespace {

// The wall choices of the single-wall sheets, as the list of choices has them.
const char* const kWandwahlen[2] = {
    "#datenblatt.wand:Mauerziegel >= 11,5 cm  ohne Dämmschale                                 0,12m²K/W#",
    "#datenblatt.wand:Mauerziegel >= 11,5 cm  mit     Dämmschale                                 0,41m²K/W#"};

} // namespace

// Builds the whole window from the sheet type: the designations, the wall choice for single-wall
// sheets and the fixed L90 or L00 come from blatt. Button1 gets no caption here, yet SchildClick
// uses its caption as the certificate text, so it has to be set before a plate is made.
TDatenblattForm::TDatenblattForm(TComponent* AOwner, TDatenblatt blatt, const char* name, const std::string& caption)
    : TForm(AOwner), blatt_(blatt) {
    SetName(name);
    SetCaption(caption);
    SetPosition(poScreenCenter);
    SetClientWidth(640);
    SetClientHeight(360);

    ListBox1 = CreateControl<TListBox>(this, "ListBox1", 16, 16, 608, 200);
    ListBox1->Font().SetName("Lucida Console");
    for (const std::string& b : DatenblattBezeichnungen(blatt))
        ListBox1->Items().Add(b);
    ListBox1->OnClick = [this](TObject*) { ListBox1Click(); };

    ComboBox1 = CreateControl<TComboBox>(this, "ComboBox1", 16, 224, 608, 22);
    ComboBox1->SetStyle(csDropDownList);
    ComboBox1->Font().SetName("Lucida Console");
    for (const std::string& w : Wandwahlen())
        ComboBox1->Items().Add(w);
    // The list is filled for double-wall sheets too and merely hidden; ini and SchildClick leave
    // its selection out of account for them.
    ComboBox1->SetVisible(IstEinwandig(blatt));

    const auto feld = [this](const char* n, int left, int width) {
        return CreateControl<TLabel>(this, n, left, 262, width, 16);
    };
    Label1 = feld("Label1", 16, 90);
    Label1->SetCaption("DIN V-18160");
    LabelTempDruck = feld("LabelTempDruck", 110, 70);
    LabelKondensat = feld("LabelKondensat", 184, 30);
    LabelRussbrand = feld("LabelRussbrand", 220, 16);
    LabelAbstand = feld("LabelAbstand", 238, 30);
    LabelFeuer = feld("LabelFeuer", 274, 40);
    LabelFeuer->SetCaption(IstEinwandig(blatt) ? "L90" : "L00");

    Button1 = CreateControl<TButton>(this, "Button1", 16, 310, 180, 28);
    Button2 = CreateControl<TButton>(this, "Button2", 220, 310, 100, 28);
    Button2->SetCaption(SpaeterUebersetzt("#datenblatt.button:Schild#"));
    Button2->OnClick = [this](TObject*) { SchildClick(); };
    Button3 = CreateControl<TButton>(this, "Button3", 524, 310, 100, 28);
    Button3->SetCaption(SpaeterUebersetzt("#datenblatt.button:&Ende#"));
    Button3->SetModalResult(mrOk);

    // Each opening starts again at the first designation. Made before the language table
    // is read: translated when shown.
    OnShow = [this](TObject*) {
        if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
        // The wall choices are read by their position only.
        for (int i = 0; i < 2 && i < ComboBox1->Items().Count(); ++i)
            ComboBox1->Items().SetStrings(i, Uebersetzt(kWandwahlen[i]));
        // Runs after the texts have been replaced, so the first selection is made on the finished
        // lists.
        ini();
    };
}

// Selects the first designation and calls the click handler directly, because setting the index
// from code does not raise a click. Without that call the labels and Zeile would still belong to
// the previous choice.
void TDatenblattForm::ini() {
    ListBox1->SetItemIndex(0);
    if (IstEinwandig(blatt_)) ComboBox1->SetItemIndex(0);
    // Setting the focus on a control that cannot take it raises an exception in the VCL, hence the
    // question first.
    if (ListBox1->CanFocus()) ListBox1->SetFocus();
    ListBox1Click();
}

// Works with positions from 1, as WandwahlFuer expects them. With nothing selected the index -1
// becomes 0, and the labels and Zeile keep their values.
void TDatenblattForm::ListBox1Click() {
    const int position = ListBox1->ItemIndex() + 1;
    if (position < 1) return;
    // A new designation replaces the wall choice with the one that goes with it. The user can
    // still change it afterwards, and SchildClick reads the choice as it stands at that moment.
    if (IstEinwandig(blatt_)) ComboBox1->SetItemIndex(WandwahlFuer(blatt_, position));
    Zeile = BezeichnungsZeileAbleiten(blatt_, ListBox1->Items().Strings(position - 1));
    LabelTempDruck->SetCaption(Zeile.TempDruck);
    LabelKondensat->SetCaption(Zeile.Kondensat);
    LabelRussbrand->SetCaption(Zeile.Russbrand);
    LabelAbstand->SetCaption(Zeile.Abstand);
}

// Gathers the plate's data from the selected designation, the parts kept in Zeile and the values
// set from outside, then fills the plate window before showing it. Zeile must belong to the
// current selection, which ListBox1Click ensures.
void TDatenblattForm::SchildClick() {
    const int position = ListBox1->ItemIndex() + 1;
    if (position < 1) return;
    // The namespace is needed because the member of the same name hides the function. Double-wall
    // sheets pass -1 for the wall choice, and the member's previous value goes in as the last
    // argument.
    Waermedurchlass =
        tarifo::Waermedurchlass(blatt_, IstEinwandig(blatt_) ? ComboBox1->ItemIndex() : -1, Waermedurchlass);
    TSchildDaten d;
    d.Produktlinie = Produktlinie;
    d.Zertifikat = Button1->Caption();
    d.Produkt = ListBox1->Items().Strings(position - 1);
    d.Systembezeichnung = Systembezeichnung(blatt_, Zeile);
    d.Nennweite = Nennweite;
    d.Abstand = Zeile.Abstand;
    d.Waermedurchlass = Waermedurchlass;
    // A null here covers both a window that was not found and one of another class; the plate is
    // then not shown.
    auto* schild = dynamic_cast<TForm37*>(Fenster("TForm37"));
    if (!schild) return;
    schild->Fuellen(Schildzeilen(d));
    schild->ShowModal();
}

Teinwandig::Teinwandig(TComponent* AOwner)
    : TDatenblattForm(AOwner, TDatenblatt::Einwandig, "einwandig", SpaeterUebersetzt("#einwandig:einwandig#")) {
    // The certificate button gives the plate too.
    Button1->OnClick = [this](TObject*) { SchildClick(); };
}

// This sheet and the two below differ from the base in sheet type, name and caption alone; the
// behaviour follows from the TDatenblatt value.
Tew_zel::Tew_zel(TComponent* AOwner)
    : TDatenblattForm(AOwner, TDatenblatt::EinwandigZelon, "ew_zel", SpaeterUebersetzt("#ew_zel:einwandig Zelon#")) {}

Tdoppelwandig::Tdoppelwandig(TComponent* AOwner)
    : TDatenblattForm(AOwner, TDatenblatt::Doppelwandig, "doppelwandig", SpaeterUebersetzt("#doppelwandig:doppelwandig#")) {}

Tdoppelwandig_zelon::Tdoppelwandig_zelon(TComponent* AOwner)
    : TDatenblattForm(AOwner, TDatenblatt::DoppelwandigZelon, "doppelwandig_zelon",
                          SpaeterUebersetzt("#doppelwandig_zelon:doppelwandig_zelon#")) {}

// Builds the plate with its header, six text lines and a legend that starts hidden. The lines stay
// empty until Fuellen is called, so that has to happen before the window is shown.
TForm37::TForm37(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form37");
    SetCaption(SpaeterUebersetzt("#form37:Kennzeichnungsschild#"));
    SetPosition(poScreenCenter);
    SetClientWidth(640);
    SetClientHeight(470);
    SetColor(clWhite);

    Image1 = CreateControl<TImage>(this, "Image1", 16, 12, 64, 40);
    // The logo is drawn onto the image's canvas at the size of the control, so no picture file is
    // needed.
    TCanvas& c = Image1->Canvas();
    c.Brush().SetColor(clNavy);
    c.FillRect({0, 0, 64, 40});
    c.Font().SetColor(clWhite);
    c.Font().SetStyle({fsBold});
    c.TextOut(10, 12, "VARO");

    Panel1 = CreateControl<TPanel>(this, "Panel1", 96, 12, 528, 40);
    Panel1->SetCaption("Abgasanlage");
    Panel1->SetColor(clBlue);
    Panel1->Font().SetColor(clWhite);
    Panel1->Font().SetStyle({fsBold});
    // The labels are named from Label1 on and stand 22 pixels apart. The sixth starts at 66 + 22 *
    // 5 = 176 and ends at 194, just above the dividing line at 200.
    for (std::size_t i = 0; i < Zeilen.size(); ++i)
        Zeilen[i] = CreateControl<TLabel>(this, "Label" + std::to_string(i + 1), 16,
                                          66 + 22 * static_cast<int>(i), 608, 18);
    Bevel1 = CreateControl<TBevel>(this, "Bevel1", 16, 200, 608, 4);
    Bevel1->SetShape(bsTopLine);

    ListBox1 = CreateControl<TListBox>(this, "ListBox1", 16, 210, 608, 200);
    ListBox1->Font().SetName("Courier New");
    for (const std::string& z : Legende())
        ListBox1->Items().Add(z);
    ListBox1->Hide();

    Button1 = CreateControl<TButton>(this, "Button1", 16, 426, 150, 28);
    Button1->SetCaption(SpaeterUebersetzt("#form37.button:Legende einblenden#"));
    Button1->OnClick = [this](TObject*) { Button1Click(); };
    Button2 = CreateControl<TButton>(this, "Button2", 180, 426, 150, 28);
    Button2->SetCaption(SpaeterUebersetzt("#form37.button:Legende ausblenden#"));
    Button2->OnClick = [this](TObject*) { Button2Click(); };
    Button3 = CreateControl<TButton>(this, "Button3", 474, 426, 150, 28);
    Button3->SetCaption(SpaeterUebersetzt("#form37.button:Schild drucken#"));
    Button3->OnClick = [this](TObject*) { Button3Click(); };
    // Made before the language table is read: translated when shown. The plate's lines
    // stay as printed.
    OnShow = [this](TObject*) {
        if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
    };
}

void TForm37::Fuellen(const std::array<std::string, 6>& zeilen) {
    // Printing uses this copy rather than the captions, so what happens to the labels on screen
    // does not reach the printed plate.
    zeilen_ = zeilen;
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        Zeilen[i]->SetCaption(zeilen[i]);
}

void TForm37::Button1Click() {
    ListBox1->Show();
}

void TForm37::Button2Click() {
    ListBox1->Hide();
}

// Prints the plate through Word and disconnects on both paths, so a failed print does not leave
// the connection open for the next attempt.
void TForm37::Button3Click() {
    try {
        SchildblattDrucken(WordApplication1, zeilen_, PlattenOrdner());
    } catch (const std::exception& e) {
        // Disconnected before the message appears, so the connection is not held while the user
        // reads it. The error is shown here and not passed on, which leaves the plate window open.
        WordApplication1.Disconnect();
        Application->ShowException(e);
        return;
    }
    WordApplication1.Disconnect();
}

} // namespace tarifo
