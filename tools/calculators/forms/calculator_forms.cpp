#include "tools/calculators/forms/calculator_forms.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "tools/calculators/core/calculators.h"

using namespace vcl;

namespace werkhelfer {

namespace {

std::string Ansi(std::string_view utf8) {
    return rtl::FromUtf8(utf8, 1252);
}

TLabel* Beschriftung(TWinControl* parent, const std::string& caption, int left, int top, int width) {
    TLabel* l = CreateControl<TLabel>(parent, "", left, top, width, 16);
    l->SetCaption(caption);
    return l;
}

TEdit* Eingabe(TWinControl* parent, const std::string& name, const std::string& wert, int left, int top) {
    TEdit* e = CreateControl<TEdit>(parent, name, left, top, 90, 24);
    e->SetText(wert);
    return e;
}

TButton* Knopf(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
               int width = 100) {
    TButton* b = CreateControl<TButton>(parent, name, left, top, width, 28);
    b->SetCaption(caption);
    return b;
}

std::string Zahl(const char* format, double wert) {
    return rtl::Format(format, {wert});
}

} // namespace

TRechnerForm::TRechnerForm(TComponent* AOwner) : TForm(AOwner) {
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

void TRechnerForm::Ausfuehren(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        Application->HandleException(this);
    }
}

TNotifyEvent TRechnerForm::Ereignis(std::function<void()> handler) {
    return [this, handler = std::move(handler)](TObject*) { Ausfuehren(handler); };
}

// ---- offset ----------------------------------------------------------------------------

TForm2::TForm2(TComponent* AOwner) : TRechnerForm(AOwner) {
    SetName("Form2");
    SetCaption("Versatzberechnung bei Aussenanlagen");
    SetClientWidth(420);
    SetClientHeight(290);

    auto* winkel = CreateControl<TGroupBox>(this, "GroupBox1", 16, 16, 160, 104);
    winkel->SetCaption("Winkel");
    RadioButton1 = CreateControl<TRadioButton>(winkel, "RadioButton1", 12, 20, 130, 22);
    RadioButton1->SetCaption(Ansi("2 x 15°"));
    RadioButton1->SetChecked(true);
    RadioButton2 = CreateControl<TRadioButton>(winkel, "RadioButton2", 12, 46, 130, 22);
    RadioButton2->SetCaption(Ansi("2 x 30°"));
    RadioButton3 = CreateControl<TRadioButton>(winkel, "RadioButton3", 12, 72, 130, 22);
    RadioButton3->SetCaption(Ansi("2 x 45°"));

    Beschriftung(this, "Versatz X (mm)", 196, 22, 120);
    Edit4 = Eingabe(this, "Edit4", "400", 316, 18);
    Beschriftung(this, "Zuschlag A1 (mm)", 196, 54, 120);
    Edit1 = Eingabe(this, "Edit1", "120", 316, 50);
    Beschriftung(this, "Zuschlag A2 (mm)", 196, 86, 120);
    Edit3 = Eingabe(this, "Edit3", "70", 316, 82);
    Beschriftung(this, Ansi("Rohrlänge L (mm)"), 196, 142, 120);
    Edit2 = Eingabe(this, "Edit2", "1020", 316, 138);
    Beschriftung(this, Ansi("Höhe (mm)"), 196, 174, 120);
    Label2 = CreateControl<TLabel>(this, "Label2", 316, 174, 90, 16);
    Label2->SetCaption("");

    Button2 = Knopf(this, "Button2", "Be&rechnen", 196, 240);
    Button1 = Knopf(this, "Button1", Ansi("&Schließen"), 306, 240);

    const TNotifyEvent rechnen = Ereignis([this] { Button2Click(); });
    Button2->OnClick = rechnen;
    RadioButton1->OnClick = rechnen;
    RadioButton2->OnClick = rechnen;
    RadioButton3->OnClick = rechnen;
    Button1->OnClick = [this](TObject*) { Close(); };
    // Computed when shown, so the results match the inputs; not on every activation, which
    // would show an error box again each time the last one closes.
    OnShow = rechnen;
}

void TForm2::Button2Click() {
    const int winkel = RadioButton3->Checked() ? 45 : RadioButton2->Checked() ? 30 : 15;
    const TVersatzErgebnis e = VersatzBerechnen(ZahlLesen(Edit4->Text()), ZahlLesen(Edit1->Text()),
                                                ZahlLesen(Edit3->Text()), winkel);
    Edit2->SetText(Zahl("%7.2f", e.laenge));
    Label2->SetCaption(Zahl("%7.2f", e.hoehe));
}

// ---- height difference -------------------------------------------------------------------

TForm3::TForm3(TComponent* AOwner) : TRechnerForm(AOwner) {
    SetName("Form3");
    SetCaption(Ansi("Höhenunterschied berechnen"));
    SetClientWidth(380);
    SetClientHeight(200);

    Beschriftung(this, Ansi("Neigungswinkel a (°):"), 16, 22, 160);
    Edit1 = Eingabe(this, "Edit1", "3", 180, 18);
    Beschriftung(this, Ansi("Leitungslänge l:"), 16, 54, 160);
    Edit2 = Eingabe(this, "Edit2", "1000", 180, 50);
    Label3 = CreateControl<TLabel>(this, "Label3", 16, 100, 348, 18);
    Label3->SetCaption(Ansi("Höhenunterschied h:"));
    Label3->Font().SetStyle({fsBold});

    Button2 = Knopf(this, "Button2", "Berechnen", 16, 150);
    Button1 = Knopf(this, "Button1", Ansi("&Schließen"), 126, 150);
    Button2->OnClick = Ereignis([this] { Button2Click(); });
    Button1->OnClick = [this](TObject*) { Close(); };
}

void TForm3::Button2Click() {
    const float h = HoehenunterschiedBerechnen(EinfachLesen(Edit1->Text()), EinfachLesen(Edit2->Text()));
    Label3->SetCaption(Ansi("Höhenunterschied h: ") + Zahl("%7.2f", h));
}

// ---- expansion and diameter -------------------------------------------------------------

TErgebnisForm::TErgebnisForm(TComponent* AOwner, const Texte& texte) : TRechnerForm(AOwner) {
    SetName(texte.name);
    SetCaption(texte.caption);
    SetClientWidth(380);
    SetClientHeight(200);

    Beschriftung(this, texte.eingabe1, 16, 22, 160);
    Edit1 = Eingabe(this, "Edit1", texte.wert1, 180, 18);
    Beschriftung(this, texte.eingabe2, 16, 54, 160);
    Edit2 = Eingabe(this, "Edit2", texte.wert2, 180, 50);
    Button3 = Knopf(this, "Button3", texte.ergebnis, 16, 96, 348);
    Button3->Font().SetStyle({fsBold});

    Button2 = Knopf(this, "Button2", "Berechne", 16, 150);
    Button1 = Knopf(this, "Button1", "ESC", 126, 150);
    Button1->SetCancel(true);
    Button2->OnClick = Ereignis([this] { Button2Click(); });
    Button1->OnClick = [this](TObject*) { Close(); };
    OnShow = Ereignis([this] { Button2Click(); });
}

TForm4::TForm4(TComponent* AOwner)
    : TErgebnisForm(AOwner, {"Form4", Ansi("Ausdehnung bei Wärme"), Ansi("Länge in mm"), "1020",
                             Ansi("Temperaturdifferenz  (°)"), "130", "Ausdehnung in mm :"}) {}

void TForm4::Button2Click() {
    const float e = DehnungBerechnen(EinfachLesen(Edit1->Text()), EinfachLesen(Edit2->Text()));
    Button3->SetCaption("Ausdehnung in mm :   " + Zahl("%10.5f", e));
}

TForm5::TForm5(TComponent* AOwner)
    : TErgebnisForm(AOwner, {"Form5", "Berechnung   Betriebs-Volumenstrom", Ansi("Volumenstrom in m³/h"),
                             "1000", "Geschwindigkeit in m/s", "8", "Durchmesser  (rund)  in mm :"}) {}

void TForm5::Button2Click() {
    const float d = DurchmesserBerechnen(ZahlLesen(Edit1->Text()), ZahlLesen(Edit2->Text()));
    Button3->SetCaption("Durchmesser  (rund)  in mm : " + Zahl("%7.2f", d));
}

// ---- menu --------------------------------------------------------------------------------

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form1");
    SetCaption("Varo Spezial Hilfen");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientWidth(320);
    SetClientHeight(244);

    Button1 = Knopf(this, "Button1", "Versatz  (Aussenanlage)", 16, 16, 288);
    Button2 = Knopf(this, "Button2", Ansi("Höhenunterschied Verbindungsleitung"), 16, 56, 288);
    Button3 = Knopf(this, "Button3", Ansi("Dehnung bei Wärme"), 16, 96, 288);
    Button4 = Knopf(this, "Button4", "Volumenstrom - DN", 16, 136, 288);
    Button5 = Knopf(this, "Button5", "&Ende", 16, 196, 288);

    Form2 = new TForm2(AOwner);
    Form3 = new TForm3(AOwner);
    Form4 = new TForm4(AOwner);
    Form5 = new TForm5(AOwner);
    Button1->OnClick = [this](TObject*) { Form2->ShowModal(); };
    Button2->OnClick = [this](TObject*) { Form3->ShowModal(); };
    Button3->OnClick = [this](TObject*) { Form4->ShowModal(); };
    Button4->OnClick = [this](TObject*) { Form5->ShowModal(); };
    Button5->OnClick = [this](TObject*) { Close(); };
}

} // namespace werkhelfer
