/*
 * Builds the window that checks an upper cleaning opening and shows one piece of advice. Each edit
 * or list change ends in WerteHolen, which refreshes the two diameter labels and copies valid
 * fields into D1, D2 and L. WerteTesten first makes sure that no field is in error, then passes
 * those members and the diameters of the two selections to ReinigungPruefen.
 */
#include "pricetool/config/cleaning_door_form.h"

#include "pricetool/config/cleaning_door.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/multi_lang.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/dialogs.h"

using namespace vcl;

namespace tarifo {

namespace {

// Pads the number to eight characters with two decimals, so 164.706 becomes "  164.71".
std::string DhText(double dh) {
    return "Dh " + rtl::Format("%8.2f", {dh}) + " mm";
}

} // namespace

TRVTuer_Form::TRVTuer_Form(TComponent* AOwner) : TForm(AOwner) {
    SetName("RVTuer_Form");
    SetCaption(SpaeterUebersetzt("#rvtuer:Obere Reinigungsöffnung prüfen#"));
    SetPosition(poScreenCenter);
    SetClientWidth(560);
    SetClientHeight(330);

    Label1 = CreateControl<TLabel>(this, "Label1", 16, 16, 200, 16);
    Label1->SetCaption(SpaeterUebersetzt("#rvtuer.label:Wangendicke D1 mm#"));
    Edit1 = CreateControl<TEdit>(this, "Edit1", 16, 34, 120, 22);
    Edit1->SetText("115");
    Label2 = CreateControl<TLabel>(this, "Label2", 16, 64, 200, 16);
    Label2->SetCaption(SpaeterUebersetzt("#rvtuer.label:Stutzenlänge D2 mm#"));
    Edit2 = CreateControl<TEdit>(this, "Edit2", 16, 82, 120, 22);
    Edit2->SetText("20");
    Label3 = CreateControl<TLabel>(this, "Label3", 16, 112, 200, 16);
    Label3->SetCaption(SpaeterUebersetzt("#rvtuer.label:Abstand L mm#"));
    Edit3 = CreateControl<TEdit>(this, "Edit3", 16, 130, 120, 22);
    Edit3->SetText("0");

    Label4 = CreateControl<TLabel>(this, "Label4", 16, 164, 220, 16);
    Label4->SetCaption(SpaeterUebersetzt("#rvtuer.label:Äußere Reinigungstür DRa#"));
    ComboBox1 = CreateControl<TComboBox>(this, "ComboBox1", 16, 182, 150, 22);
    ComboBox1->SetStyle(csDropDownList);
    Label6 = CreateControl<TLabel>(this, "Label6", 16, 208, 150, 16);
    Label5 = CreateControl<TLabel>(this, "Label5", 16, 232, 220, 16);
    Label5->SetCaption(SpaeterUebersetzt("#rvtuer.label:Innere Reinigungsöffnung DRi#"));
    ComboBox2 = CreateControl<TComboBox>(this, "ComboBox2", 16, 250, 150, 22);
    ComboBox2->SetStyle(csDropDownList);
    ComboBox2->SetDropDownCount(kOeffnungsGroessen);
    Label7 = CreateControl<TLabel>(this, "Label7", 16, 276, 150, 16);
    // The size table counts from 1 and the items from 0, so in both lists the position is the item
    // index plus 1. The outer list takes just the first three, rectangular sizes.
    for (int i = 1; i <= kOeffnungsGroessen; ++i) {
        if (i <= kTuerGroessen) ComboBox1->Items().Add(kReinigungsGroessen[i]);
        ComboBox2->Items().Add(kReinigungsGroessen[i]);
    }

    Image1 = CreateControl<TImage>(this, "Image1", 250, 16, 290, 250);
    Button1 = CreateControl<TButton>(this, "Button1", 250, 286, 100, 28);
    Button1->SetCaption(SpaeterUebersetzt("#rvtuer.button:&Testen#"));
    Button1->OnClick = [this](TObject*) { WerteTesten(); };
    Button2 = CreateControl<TButton>(this, "Button2", 440, 286, 100, 28);
    Button2->SetCaption(SpaeterUebersetzt("#rvtuer.button:&Ende#"));
    // Made before the language table is read: translated when shown.
    OnShow = [this](TObject*) {
        if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
    };
    Button2->SetModalResult(mrOk);

    // Wired after the start texts are set, so filling the fields does not run WerteHolen while the
    // size lists are still without a selection.
    for (TEdit* e : {Edit1, Edit2, Edit3})
        e->OnChange = [this](TObject*) { WerteHolen(); };
    ComboBox1->OnChange = [this](TObject*) { AussenGeaendert(); };
    ComboBox2->OnChange = [this](TObject*) { InnenGeaendert(); };

    // Drawn once, since the sketch does not depend on the entered values.
    BildZeichnen();
    ComboBox1->SetItemIndex(0);
    ComboBox2->SetItemIndex(0);
    // Brings the members into line with the start texts: D1 becomes 115, D2 20 and L 0, and both
    // diameter labels are filled.
    AussenGeaendert();
}

// With nothing selected the index -1 becomes position 0, for which the diameter is 0.
double TRVTuer_Form::a() const {
    return HydraulischerDurchmesser(ComboBox1->ItemIndex() + 1);
}

double TRVTuer_Form::b() const {
    return HydraulischerDurchmesser(ComboBox2->ItemIndex() + 1);
}

// Choosing 200 x 300 mm outside (position 3) moves a rectangular inner opening to position 3 as
// well, while a round one, such as 100 mm at position 5, stays.
void TRVTuer_Form::AussenGeaendert() {
    ComboBox2->SetItemIndex(InnenNachAussen(ComboBox1->ItemIndex() + 1, ComboBox2->ItemIndex() + 1) - 1);
    WerteHolen();
}

// The reverse direction: picking 150 x 300 mm inside sets the outer door to the same size, and
// picking a round size leaves the door alone.
void TRVTuer_Form::InnenGeaendert() {
    ComboBox1->SetItemIndex(AussenNachInnen(ComboBox1->ItemIndex() + 1, ComboBox2->ItemIndex() + 1) - 1);
    WerteHolen();
}

// Classifies the text and writes wert only for a number of 0 or more; in the other cases the
// caller's value is untouched. The empty text is sorted out before parsing, so it is not reported
// as a wrong number.
TRVTuer_Form::TFeld TRVTuer_Form::FeldLesen(const TEdit* edit, double& wert) {
    const std::string text = edit->Text();
    if (text.empty()) return TFeld::Leer;
    double zahl = 0;
    if (!rtl::TryStrToFloat(text, zahl)) return TFeld::KeineZahl;
    if (zahl < 0) return TFeld::Negativ;
    wert = zahl;
    return TFeld::Zahl;
}

// Leer counts as in order just like Zahl, so clearing a field to retype it brings up no message.
bool TRVTuer_Form::FeldMelden(TEdit* edit, TFeld feld) {
    if (feld == TFeld::KeineZahl)
        ShowMessage(Uebersetzt("#rvtuer.msg:Nur Zahlen möglich#"));
    else if (feld == TFeld::Negativ)
        ShowMessage(Uebersetzt("#rvtuer.msg:Wert ist kleiner 0#"));
    else
        return true;
    if (edit->CanFocus()) edit->SetFocus();
    return false;
}

void TRVTuer_Form::WerteHolen() {
    // The labels come first, so the diameters are up to date even when a faulty field ends the
    // loop below early.
    Label6->SetCaption(DhText(a()));
    Label7->SetCaption(DhText(b()));
    // A text that is no number, or a negative one, leaves the value as it was; a negative
    // value also stops reading the fields after it.
    for (auto [edit, wert] : {std::pair{Edit1, &D1}, std::pair{Edit2, &D2}, std::pair{Edit3, &L}}) {
        const TFeld feld = FeldLesen(edit, *wert);
        if (!FeldMelden(edit, feld) && feld == TFeld::Negativ) return;
    }
}

void TRVTuer_Form::WerteTesten() {
    // No advice on values the fields do not show: a field in error is reported again.
    for (TEdit* edit : {Edit1, Edit2, Edit3}) {
        // The number read here is dropped; it only serves the validity test. The check below works
        // with D1, D2 and L as WerteHolen stored them.
        double wert = 0;
        if (!FeldMelden(edit, FeldLesen(edit, wert))) return;
    }
    const TReinigungsBefund befund = ReinigungPruefen(a(), b(), D1, D2, L);
    ShowMessage(BefundText(befund));
    // Only this finding names D1 as the single value to change, so the cursor goes there; the
    // other findings leave the focus where it is.
    if (befund == TReinigungsBefund::D1Verringern && Edit1->CanFocus()) Edit1->SetFocus();
}

void TRVTuer_Form::BildZeichnen() {
    // Section through the chimney wall: the cheek (D1) with the outer door, the spigot
    // (D2) with the inner opening, and the distance L between their centre lines.
    TCanvas& c = Image1->Canvas();
    c.Brush().SetColor(clWhite);
    c.FillRect({0, 0, Image1->Width(), Image1->Height()});
    c.Pen().SetColor(clBlack);
    c.Brush().SetColor(clSilver);
    // Drawing order matters: the white shapes are painted over the silver cheek. The door reaches
    // from 36 to 114 and so stands out 4 pixels on either side of the cheek, which spans 40 to
    // 110.
    c.Rectangle(40, 20, 110, 230); // cheek
    c.Brush().SetColor(clWhite);
    c.Rectangle(36, 80, 114, 170);   // outer door DRa
    c.Rectangle(110, 100, 150, 160); // spigot
    c.Rectangle(146, 110, 154, 150); // inner opening DRi
    // The dimension lines repeat the edges of the shapes: 40 to 110 is the cheek, and 110 to 150
    // further down is the spigot. Moving a shape means moving its line too.
    c.MoveTo(40, 240);
    c.LineTo(110, 240);
    c.TextOut(65, 224, "D1");
    c.MoveTo(110, 180);
    c.LineTo(150, 180);
    c.TextOut(122, 184, "D2");
    // L runs between the centre heights: the door from 80 to 170 has its centre at 125, the inner
    // opening from 110 to 150 at 130.
    c.MoveTo(170, 125);
    c.LineTo(170, 130);
    c.TextOut(176, 120, "L");
    c.TextOut(40, 62, "DRa");
    c.TextOut(150, 92, "DRi");
}

} // namespace tarifo
