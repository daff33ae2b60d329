/*
 * Builds the window where position and height are chosen, passes both to the TAuslegung object and
 * shows what it delivers. Button1Click writes the choice into auslegung_ and calls Lauf; Anzeigen
 * copies the other way, from auslegung_ into the lists, the memo and the boiler fields. The
 * callbacks given to auslegung_ let it show messages, refresh the window and open the price
 * request. Click and change handlers run inside Ausfuehren, which passes an exception to the
 * application's handler. Form2 and msg stay null when the start-up check reports an error.
 */
#include "tools/sizing/forms/main_form.h"

#include "platform/rtl/files.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"
#include "tools/shared/text_routines.h"
#include "tools/shared/tools_unit.h"
#include "tools/sizing/core/handover.h"

#include <string>
#include <vector>

using namespace vcl;

namespace varoauslegung {

namespace mot = mivo_ofenix_tools;

namespace {

std::string Ansi(std::string_view utf8) {
    return rtl::FromUtf8(utf8, 1252);
}

// Each line, the last included, ends in CR LF: "a" and "b" give "a\r\nb\r\n", and no lines give an
// empty text.
std::string Zeilentext(const std::vector<std::string>& zeilen) {
    std::string r;
    for (const std::string& z : zeilen)
        r += z + "\r\n";
    return r;
}

void Fuellen(TListBox* box, const std::vector<std::string>& zeilen) {
    box->Items().Clear();
    for (const std::string& z : zeilen)
        box->Items().Add(z);
}

} // namespace

// The callbacks capture this before any control exists, so auslegung_ may call them only once the
// constructor is through; the one that uses msg needs the window created at its very end.
TForm1::TForm1(TComponent* AOwner)
    : TForm(AOwner), auslegung_(TAuslegungAnzeige{
                         [](const std::string& text) { ShowMessage(text); },
                         [this](const std::string& text) { msg->Zeigen(text); },
                         [this] { Anzeigen(); },
                         [this] {
                             Anzeigen();
                             Button3Click();
                         },
                     }) {
    SetName("Form1");
    SetCaption("SCHORNSTEINBERECHNUNG");
    SetPosition(poDesigned);
    SetBounds(0, 0, 700, 550);

    GroupBox1 = CreateControl<TGroupBox>(this, "GroupBox1", 8, 8, 260, 156);
    GroupBox1->SetCaption(Ansi("Auswahl (Lage/Höhe)"));
    RadioButton1 = CreateControl<TRadioButton>(GroupBox1, "RadioButton1", 10, 20, 240, 22);
    RadioButton1->SetCaption(Ansi("Im Gebäude / Sanierung"));
    RadioButton1->SetChecked(true);
    RadioButton2 = CreateControl<TRadioButton>(GroupBox1, "RadioButton2", 10, 44, 240, 22);
    RadioButton2->SetCaption(Ansi("Am Gebäude / Doppelwandig"));
    ComboBox3 = CreateControl<TComboBox>(GroupBox1, "ComboBox3", 10, 74, 60, 24);
    ComboBox3->Items().Add("EW");
    ComboBox3->Items().Add("DW");
    ComboBox3->SetEnabled(false);
    TLabel* hoehe = CreateControl<TLabel>(GroupBox1, "Label1", 84, 78, 80, 16);
    hoehe->SetCaption(Ansi("Höhe in m"));
    ComboBox1 = CreateControl<TComboBox>(GroupBox1, "ComboBox1", 170, 74, 60, 24);
    ComboBox1->SetStyle(csDropDownList);
    Button1 = CreateControl<TButton>(GroupBox1, "Button1", 10, 112, 240, 30);
    Button1->SetCaption("Starte Berechnung");

    Image1 = CreateControl<TImage>(this, "Image1", 280, 8, 150, 156);
    Image1->SetStretch(true);
    Image1->SetProportional(true);

    TLabel* ergebnisse = CreateControl<TLabel>(this, "Label2", 444, 8, 240, 16);
    ergebnisse->SetCaption("Ergebnisse der Berechnung      DN in mm");
    // Each row refers to the member pointers themselves, so the loop fills the members; nr sets
    // the row's top, 38, 68 and 98 for boilers 1 to 3.
    const struct {
        TLabel*& label;
        TComboBox*& feld;
        const char* name;
        int nr;
    } felder[] = {{Kessel1, ComboBox2, "ComboBox2", 1},
                  {Kessel2, ComboBox5, "ComboBox5", 2},
                  {Kessel3, ComboBox6, "ComboBox6", 3}};
    for (const auto& f : felder) {
        const int top = 8 + 30 * f.nr;
        f.label = CreateControl<TLabel>(this, "", 444, top + 4, 70, 16);
        f.label->SetCaption("Kessel " + std::to_string(f.nr));
        f.feld = CreateControl<TComboBox>(this, f.name, 520, top, 90, 24);
    }
    Button3 = CreateControl<TButton>(this, "Button3", 444, 134, 120, 28);
    Button3->SetCaption("Druckversion");
    Button3->SetVisible(false);

    ListBox1 = CreateControl<TListBox>(this, "ListBox1", 8, 172, 676, 120);
    ListBox1->Font().SetName("Courier New");
    TLabel* korb = CreateControl<TLabel>(this, "Label3", 8, 298, 120, 16);
    korb->SetCaption("Warenkorb");
    ListBox2 = CreateControl<TListBox>(this, "ListBox2", 8, 316, 676, 140);
    // From 172 to 456 Memo1 covers the same area as ListBox1 and ListBox2 together, so it must
    // stay hidden for them to be seen.
    Memo1 = CreateControl<TMemo>(this, "Memo1", 8, 172, 676, 284);
    Memo1->SetVisible(false);

    // The printout of the results had no control of its own.
    Button2 = CreateControl<TButton>(this, "Button2", 490, 470, 94, 30);
    Button2->SetCaption("Drucken");
    ENDE = CreateControl<TButton>(this, "ENDE", 590, 470, 94, 30);
    ENDE->SetCaption("ENDE");
    termi_al = CreateControl<TButton>(this, "termi_al", 8, 470, 94, 30);
    termi_al->SetCaption("termi_al");
    termi_al->SetVisible(false);
    filIni = CreateControl<TButton>(this, "filIni", 110, 470, 94, 30);
    filIni->SetCaption("filIni");
    filIni->SetVisible(false);

    // The returned lambda keeps this and the handler pointer by value, as the parameter is gone
    // when the event fires.
    const auto ereignis = [this](void (TForm1::*handler)()) {
        return [this, handler](TObject*) { Ausfuehren([this, handler] { (this->*handler)(); }); };
    };
    Button1->OnClick = ereignis(&TForm1::Button1Click);
    RadioButton1->OnClick = ereignis(&TForm1::RadioButton1Click);
    RadioButton2->OnClick = ereignis(&TForm1::RadioButton2Click);
    ComboBox3->OnChange = ereignis(&TForm1::ComboBox3Change);
    Button3->OnClick = ereignis(&TForm1::Button3Click);
    Button2->OnClick = ereignis(&TForm1::Button2Click);
    ENDE->OnClick = ereignis(&TForm1::ENDEClick);
    termi_al->OnClick = ereignis(&TForm1::termi_alClick);
    filIni->OnClick = ereignis(&TForm1::filIniClick);
    // However the window closes, a run waiting for Ofenix stops.
    OnClose = [](TObject*, TCloseAction&) { mot::AutomatAbbruch = true; };

    Ausfuehren([this] { FormCreate(); });
    if (startFehler_) return;
    Form2 = new TForm2(AOwner, this);
    msg = new Tmsg(AOwner);
}

void TForm1::Ausfuehren(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        Application->HandleException(this);
    }
}

// The check comes first: when it returns a text, Ofenix is not started and the lists stay
// unfilled.
void TForm1::FormCreate() {
    const std::string fehler = StartPruefung();
    if (!fehler.empty()) {
        startFehler_ = true;
        ShowMessage(fehler);
        return;
    }
    mot::OfenixAutomatStarten();

    // The boiler count decides which rows show: 2 leaves rows 1 and 2 visible, 0 hides all three,
    // and anything above 3 shows three.
    const int n = mot::TextZuInt(KesselIniLesen("Kesseluebergabe", "Anzahl"));
    for (int k = 1; k <= 3; ++k) {
        TComboBox* feld = Ergebnisfeld(k);
        feld->SetVisible(k <= n);
        (k == 1 ? Kessel1 : k == 2 ? Kessel2 : Kessel3)->SetVisible(k <= n);
        feld->Clear();
        // The simple style lets Anzeigen put in a text that is not among the listed 0 to 1000;
        // disabling the field keeps the user from changing a result.
        feld->SetStyle(csSimple);
        feld->SetEnabled(false);
        for (int dn = 0; dn <= 1000; dn += 100)
            feld->Items().Add(std::to_string(dn));
        feld->SetItemIndex(0);
    }
    ListBox1->Clear();
    ListBox2->Clear();
    Memo1->Clear();
    // As a drop-down list the box accepts only these entries, so Button1Click can convert its text
    // to a number; the first, 7, is preselected.
    for (int m = 7; m <= 30; ++m)
        ComboBox1->Items().Add(std::to_string(m));
    ComboBox1->SetItemIndex(0);
    Memo1->SetVisible(false);
    ComboBox3->SetItemIndex(0);
    ComboBox3Change();
}

// Boilers 1, 2 and 3 map to ComboBox2, ComboBox5 and ComboBox6; any other number also ends at
// ComboBox6, so callers stay within 1 to 3.
TComboBox* TForm1::Ergebnisfeld(int kessel) const {
    return kessel == 1 ? ComboBox2 : kessel == 2 ? ComboBox5 : ComboBox6;
}

void TForm1::Anzeigen() {
    Fuellen(ListBox1, auslegung_.Liste1);
    Fuellen(ListBox2, auslegung_.Warenkorb);
    Memo1->SetText(Zeilentext(auslegung_.Memo));
    for (int k = 1; k <= 3; ++k)
        Ergebnisfeld(k)->SetText(auslegung_.Ergebnisfeld[static_cast<std::size_t>(k - 1)]);
    // Repaint draws at once instead of waiting for the next paint message, as a callback may come
    // while Button1Click is still inside Lauf.
    ListBox1->Repaint();
}

void TForm1::Button1Click() {
    // If messages are processed during a run, a second click can arrive here; it is dropped, so
    // Lage and HoeheM do not change under the running calculation.
    if (auslegung_.LaeuftGerade()) return;
    auslegung_.Lage = ComboBox3->ItemIndex() == 1 ? DW : EW;
    auslegung_.HoeheM = rtl::StrToInt(ComboBox1->Text());
    // The destructor refreshes the controls even when Lauf throws, so whatever was reached is
    // shown before Ausfuehren handles the error.
    struct Danach {
        TForm1* form;
        ~Danach() { form->Anzeigen(); }
    } danach{this};
    auslegung_.Lauf();
}

// ComboBox3 is disabled, so the radio buttons drive it: index 0 is "EW", index 1 "DW".
// ComboBox3Change is then called to bring the picture in line.
void TForm1::RadioButton1Click() {
    ComboBox3->SetItemIndex(RadioButton1->Checked() ? 0 : 1);
    ComboBox3Change();
}

void TForm1::RadioButton2Click() {
    ComboBox3->SetItemIndex(RadioButton2->Checked() ? 1 : 0);
    ComboBox3Change();
}

void TForm1::ComboBox3Change() {
    // Any text other than "DW" gets the ew picture.
    const char* bild = ComboBox3->Text() == "DW" ? ".\\bilder\\dw_am_geb.bmp" : ".\\bilder\\ew_im_geb.bmp";
    Image1->Picture().LoadFromFile(rtl::OsName(Pfad(bild)));
}

// Form2 is kept between calls: its memo is replaced each time, while the sender's fields keep what
// was typed.
void TForm1::Button3Click() {
    Form2->Memo1->SetText(Memo1->Text());
    Form2->ShowModal();
}

void TForm1::ENDEClick() {
    mot::OfenixAutomatBeenden();
    mot::AutomatAbbruch = true;
    Close();
}

// Unlike ENDEClick this leaves the window open and the abort flag untouched.
void TForm1::termi_alClick() {
    mot::OfenixAutomatBeenden();
}

void TForm1::filIniClick() {
    SetWindowState(wsMinimized);
    // Restores the window even when KesselDreiAusVdi throws.
    struct Zurueck {
        TForm1* form;
        ~Zurueck() { form->SetWindowState(wsNormal); }
    } zurueck{this};
    ShowMessage(KesselDreiAusVdi());
}

void TForm1::Button2Click() {
    // Named before the dialog, which proposes a file after it.
    Printer()->SetTitle(Caption());
    TPrintDialog dialog(nullptr);
    if (!dialog.Execute()) return;
    TBitmap bild;
    GetControlImage(this, bild);
    PrintImageFitted(bild, Caption());
}

} // namespace varoauslegung
