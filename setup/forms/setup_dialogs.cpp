/*
 * Builds three forms in code and answers their events. Zeigen loads the agreement text, runs
 * TForm2 modally and returns akzeptiert_, the flag that CheckBox1Click and FormShow write and
 * Button1Click turns into the modal result. TForm3 hands its clicks on to the namespace's
 * start-menu functions, with the folder and option taken from Form1, while TForm5 is a fixed
 * message with one button.
 */
#include "setup/forms/setup_dialogs.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "setup/core/file_steps.h"
#include "setup/core/shortcuts.h"
#include "setup/forms/install_form.h"

using namespace vcl;

namespace montano {

TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm5* Form5 = nullptr;

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form2");
    SetPosition(poDesktopCenter);
    SetClientWidth(560);
    SetClientHeight(420);
    Label1 = CreateControl<TLabel>(this, "Label1", 16, 12, 330, 90);
    Label2 = CreateControl<TLabel>(this, "Label2", 440, 12, 100, 18);
    Memo1 = CreateControl<TMemo>(this, "Memo1", 16, 110, 528, 240);
    Memo1->SetReadOnly(true);
    Memo1->SetScrollBars(ssVertical);
    CheckBox1 = CreateControl<TCheckBox>(this, "CheckBox1", 16, 366, 330, 22);
    CheckBox1->OnClick = [this](TObject*) { CheckBox1Click(); };
    Button1 = CreateControl<TButton>(this, "Button1", 444, 362, 100, 28);
    Button1->OnClick = [this](TObject*) { Button1Click(); };
    OnShow = [this](TObject*) { FormShow(); };
}

bool TForm2::Zeigen(const TMedium& medium) {
    // Stored before ShowModal because FormShow runs during the showing and checks it.
    medium_ = medium;
    std::string text;
    const std::string lizenz = Unterpfad(medium.Wurzel, "Lizenz.txt");
    if (!rtl::ReadFileBytes(lizenz, text)) throw EInstallation("Datei nicht lesbar: " + lizenz);
    std::string memo;
    std::size_t start = 0;
    // Splits at "\n", drops one "\r" before it and ends each line with "\r\n": "a\nb\r\nc" becomes
    // "a\r\nb\r\nc\r\n". A last line without a line break still counts, and an empty file leaves
    // the memo empty.
    while (start < text.size()) {
        std::size_t ende = text.find('\n', start);
        if (ende == std::string::npos) ende = text.size();
        std::string zeile = text.substr(start, ende - start);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        memo += zeile + "\r\n";
        start = ende + 1;
    }
    SetCaption("Lizenzvereinbarung");
    Label1->SetCaption(kHerstellerAnschrift);
    Label2->SetCaption(rtl::DateToStr(rtl::Date()));
    CheckBox1->SetCaption("Ich akzeptiere die Lizenzbedingungen");
    // The same form can be shown again, so box, caption and flag go back to "not accepted" each
    // time.
    CheckBox1->SetChecked(false);
    Button1->SetCaption("A&bbruch");
    Memo1->SetText(memo);
    akzeptiert_ = false;
    ShowModal();
    return akzeptiert_;
}

// A contradictory medium ends the dialog as it appears: the flag is cleared, so Zeigen returns
// false, and the main window is closed too.
void TForm2::FormShow() {
    if (!medium_.Widerspruechlich()) return;
    ShowMessage("CD-Ordner nicht korrekt angelegt, neue CD erstellen...");
    akzeptiert_ = false;
    SetModalResult(mrCancel);
    if (Form1) Form1->Close();
}

void TForm2::CheckBox1Click() {
    akzeptiert_ = CheckBox1->Checked();
    Button1->SetCaption(akzeptiert_ ? "&Ok" : "A&bbruch");
}

void TForm2::Button1Click() {
    SetModalResult(akzeptiert_ ? mrOk : mrCancel);
}

TForm3::TForm3(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form3");
    SetCaption("Programmgruppen und Shell-Links erzeugen");
    SetClientWidth(300);
    SetClientHeight(80);
    Button3 = CreateControl<TButton>(this, "Button3", 16, 24, 120, 28);
    Button3->SetCaption("Varo l\xF6schen");
    Button3->OnClick = [this](TObject*) { StartmenuLoeschen(); };
    Button4 = CreateControl<TButton>(this, "Button4", 160, 24, 120, 28);
    Button4->SetCaption("Varo Neu");
    Button4->OnClick = [this](TObject*) { StartmenuNeu(); };
}

void TForm3::StartmenuLoeschen() {
    // The qualification is needed: without it the name would find this method and call itself
    // without end.
    montano::StartmenuLoeschen();
}

void TForm3::StartmenuNeu() {
    if (!Form1) return;
    // The method's name hides the free function here as well. Folder and option are read at the
    // click, so later edits in Form1 count.
    montano::StartmenuNeu(MitTrenner(Form1->NachEdit->Text()), Form1->CheckBox3->Checked());
}

TForm5::TForm5(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form5");
    SetCaption("Installation erfolgreich");
    SetPosition(poDesktopCenter);
    SetFormStyle(fsStayOnTop);
    SetClientWidth(520);
    SetClientHeight(160);
    Image1 = CreateControl<TImage>(this, "Image1", 16, 16, 140, 90);
    Label1 = CreateControl<TLabel>(this, "Label1", 170, 20, 334, 56);
    // A box of its own: sized to its text, the label would run out of the window in one line.
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    // A hex escape takes in every hex digit after it, so a letter from a to f directly behind one
    // needs a split literal.
    Label1->SetCaption(
        "Die Installation wurde erfolgreich abgeschlossen. Wir w\xFCnschen Ihnen viel Spa\xDF...");
    Label2 = CreateControl<TLabel>(this, "Label2", 170, 84, 334, 20);
    Label2->SetCaption("... Ihr Varo-Team");
    Button1 = CreateControl<TButton>(this, "Button1", 404, 120, 100, 28);
    Button1->SetCaption("&Ok");
    // The button's own modal result closes the dialog, so no click handler is needed.
    Button1->SetModalResult(mrOk);
}

} // namespace montano
