/*
 * Builds the installation window and drives the run from it. The first activation fills the fields
 * from the defaults for the medium; Start turns the fields back into an order, runs it and shows
 * the result, closing the window only after a complete installation. The run knows nothing of the
 * window: it reports through service functions, which are connected here to the global form and to
 * the message loop.
 */
#include "setup/forms/install_form.h"

#include "platform/office/excel.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/machine.h"
#include "platform/win/outside_programs.h"
#include "platform/win/shell.h"
#include "platform/win/system.h"
#include "pricetool/run/run_thread.h"
#include "setup/core/file_steps.h"
#include "setup/core/setup_services.h"
#include "setup/forms/setup_dialogs.h"

using namespace vcl;

namespace montano {

// The service functions look at this pointer each time they are called and do nothing to the
// window while it is null.
TForm1* Form1 = nullptr;

namespace {

TLabel* Beschriftung(TWinControl* parent, const std::string& name, const std::string& caption, int left,
                     int top, int width) {
    TLabel* l = CreateControl<TLabel>(parent, name, left, top, width, 18);
    l->SetCaption(caption);
    return l;
}

TCheckBox* Option(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                  int width) {
    TCheckBox* c = CreateControl<TCheckBox>(parent, name, left, top, width, 22);
    c->SetCaption(caption);
    return c;
}

} // namespace

void BildLaden(TImage* bild, const std::string& medium) {
    const std::string datei = Unterpfad(medium, "setup.bmp");
    if (!rtl::FileExists(datei)) return;
    try {
        bild->Picture().LoadFromFile(rtl::OsName(datei));
    } catch (const std::exception&) {
        // A damaged picture leaves the place empty.
    }
}

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form1");
    SetCaption("Installation");
    SetPosition(poDesktopCenter);
    SetWidth(641);
    SetHeight(394);
    SetColor(clBtnFace);
    SetKeyPreview(true);

    // The captions hold single-byte characters, 0xFC for "ü" and 0xC4 for "Ä". A hex escape takes
    // in every hex digit that follows, so a next letter from a to f would need a split string.
    Label1 = Beschriftung(this, "Label1", "Ordner f\xFCr Varo Kalkulation", 24, 20, 300);
    NachEdit = CreateControl<TEdit>(this, "NachEdit", 24, 40, 420, 24);
    NachEdit->SetEnabled(false);
    CheckBox6 = Option(this, "CheckBox6", "\xC4ndern", 460, 41, 80);
    // Handlers that can fail run through Ausfuehren, so that an exception ends in a message and
    // not in the event loop.
    CheckBox6->OnClick = [this](TObject*) { Ausfuehren([this] { AenderKalkDir(); }); };
    DurchSuchen = Option(this, "DurchSuchen", "Suchen", 545, 41, 80);
    DurchSuchen->OnClick = [this](TObject*) { Ausfuehren([this] { DurchsuchenClick(); }); };

    Label2 = Beschriftung(this, "Label2", "Quelle", 24, 76, 300);
    VonEdit = CreateControl<TEdit>(this, "VonEdit", 24, 96, 420, 24);
    VonEdit->SetEnabled(false);
    Label6 = Beschriftung(this, "Label6", "Desktop", 24, 132, 300);
    Edit1 = CreateControl<TEdit>(this, "Edit1", 24, 152, 420, 24);
    Edit1->SetEnabled(false);

    Label3 = Beschriftung(this, "Label3", "Optionen", 24, 194, 200);
    Label3->Font().SetStyle({fsBold});
    CheckBox1 = Option(this, "CheckBox1", "Querschnittsberechnung EN 13384", 24, 216, 300);
    CheckBox3 = Option(this, "CheckBox3", "Varo Kalkulation", 24, 240, 300);
    CheckBox3->SetChecked(true);
    CheckBox5 = Option(this, "CheckBox5", "Windows NT", 24, 264, 200);
    // Never shown, but still in use: holeinfo stores the detected system in it and Auftrag reads
    // it back.
    CheckBox5->SetVisible(false);

    Label4 = Beschriftung(this, "Label4", "Version 3.8", 470, 92, 140);
    Image1 = CreateControl<TImage>(this, "Image1", 470, 114, 140, 90);
    Image1->SetCenter(true);

    LabelStatus = Beschriftung(this, "LabelStatus", "", 40, 326, 560);
    // It names files and folders: an "&" in them is shown, not taken as an access key.
    LabelStatus->SetShowAccelChar(false);

    Button1 = CreateControl<TButton>(this, "Button1", 300, 284, 100, 28);
    Button1->SetCaption("&Start");
    Button1->OnClick = [this](TObject*) { Ausfuehren([this] { StarteInstallationClick(); }); };
    Button4 = CreateControl<TButton>(this, "Button4", 410, 284, 100, 28);
    Button4->SetCaption("&Info");
    Button4->OnClick = [this](TObject*) { Ausfuehren([this] { HelpClick(); }); };
    Button2 = CreateControl<TButton>(this, "Button2", 520, 284, 100, 28);
    Button2->SetCaption("&Ende");
    Button2->OnClick = [this](TObject*) { ExitClick(); };

    OnKeyUp = [this](TObject*, uint16_t& key, TShiftState) { FormKeyUp(key); };
}

void TForm1::Ausfuehren(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        Application->HandleException(this);
    }
}

void TForm1::Activate() {
    TForm::Activate();
    // A window is activated again whenever it regains the focus; filling the fields each time
    // would wipe out what the user typed. The flag is set before holeinfo, so a failed attempt is
    // not repeated either.
    if (aktiviert_) return;
    aktiviert_ = true;
    Ausfuehren([this] { holeinfo(); });
}

void TForm1::holeinfo() {
    // A source set beforehand wins; otherwise the medium is taken to be the folder the setup was
    // started from.
    standard_ = StandardAuftrag(quelle_.empty() ? win::ProgramFolder() : quelle_);
    // The spreadsheet program as the office layer finds it; its setting when it cannot.
    if (const std::string tabelle = office::SpreadsheetProgram(); !tabelle.empty())
        standard_.Tabellenprogramm = tabelle;
    VonEdit->SetText(standard_.Quelle);
    CheckBox1->SetChecked(standard_.Hauptprogramm);
    // Without the main program in the defaults the option is unchecked and hidden, so the user
    // cannot tick it.
    CheckBox1->SetVisible(standard_.Hauptprogramm);
    NachEdit->SetText(standard_.Ziel);
    CheckBox5->SetChecked(standard_.WindowsNT);
    Edit1->SetText(standard_.Desktop);
    BildLaden(Image1, standard_.Quelle);
}

void TForm1::AenderKalkDir() {
    NachEdit->SetEnabled(CheckBox6->Checked());
}

void TForm1::DurchsuchenClick() {
    // The check box serves as a button: ticking it opens the dialog, and the last line clears it
    // again. A click event with the box cleared must therefore do nothing.
    if (!DurchSuchen->Checked()) return;
    NachEdit->SetText(MitTrenner(NachEdit->Text()));
    TFolderDialog dialog(this);
    dialog.SetTitle("Installation in Ordner ");
    // The dialog takes and gives the system's names; the field holds the program's.
    const std::string ziel = rtl::ExcludeTrailingPathDelimiter(NachEdit->Text());
    // A target that does not exist yet cannot be opened in the dialog, which then starts at the
    // root.
    dialog.SetDirectory(rtl::DirectoryExists(ziel) ? rtl::OsName(ziel) : "/");
    if (dialog.Execute()) NachEdit->SetText(MitTrenner(rtl::NameFromOs(dialog.Directory())));
    DurchSuchen->SetChecked(false);
}

// F10 switches the source field between locked and editable, so another medium can be named by
// hand.
void TForm1::FormKeyUp(uint16_t key) {
    if (key == VK_F10) {
        if (VonEdit->Enabled()) {
            VonEdit->SetEnabled(false);
        } else {
            // Enabling comes first, because a disabled control cannot take the focus.
            VonEdit->SetEnabled(true);
            VonEdit->SetFocus();
        }
    }
}

// Starts from the defaults so that values without a field of their own, such as the spreadsheet
// program, reach the run; the fields then override the rest.
TInstallationsAuftrag TForm1::Auftrag() const {
    TInstallationsAuftrag a = standard_;
    a.Ziel = NachEdit->Text();
    a.Desktop = Edit1->Text();
    a.Quelle = VonEdit->Text();
    a.Hauptprogramm = CheckBox1->Checked();
    a.Preistool = CheckBox3->Checked();
    a.WindowsNT = CheckBox5->Checked();
    return a;
}

void TForm1::StarteInstallationClick() {
    // One run at a time, also while an outside installer is waited for.
    if (laeuft_) return;
    // Set before the first dialog opens: messages are still handled during dialogs and waits, so a
    // second click could otherwise start a run inside this one.
    laeuft_ = true;
    Button1->SetEnabled(false);
    // The destructor unlocks the button on every way out, including the early returns and
    // exceptions that pass through to Ausfuehren.
    struct Frei {
        TForm1* f;
        ~Frei() {
            f->laeuft_ = false;
            f->Button1->SetEnabled(true);
        }
    } frei{this};

    if (!Form2 || !Form2->Zeigen(MediumOeffnen(VonEdit->Text()))) return;
    TLaufErgebnis ergebnis;
    try {
        ergebnis = Installieren(Auftrag());
    } catch (const EInstallationBeendet&) {
        // Ended from outside after a whole file: the program ends from its loop, and the
        // next run completes the installation.
        return;
    }
    // The run may have changed the paths, so the fields take them over and a repeated start uses
    // the same ones. An empty target leaves the fields alone.
    if (!ergebnis.Ziel.empty()) {
        NachEdit->SetText(ergebnis.Ziel);
        Edit1->SetText(ergebnis.Desktop);
        VonEdit->SetText(ergebnis.Quelle);
    }
    // The desktop folder was not found: a proposal is entered and the field unlocked. The user can
    // correct it and press Start again, since Auftrag reads this field.
    if (ergebnis.Ende == TLaufEnde::DesktopFehlt) {
        Edit1->SetText(win::MachineRoot() + "/all users");
        Edit1->SetEnabled(true);
        Edit1->SetFocus();
        return;
    }
    // Any other unfinished end leaves the window open with nothing further said here.
    if (ergebnis.Ende != TLaufEnde::Fertig) return;
    eintragGemacht_ = ergebnis.EintragGemacht;
    if (!ergebnis.Fehler.empty()) {
        // Not a success: the window stays, so the run can be repeated after a repair.
        std::string text = "Die Installation ist nicht vollst\xE4ndig. Fehler:\r\n";
        for (const std::string& f : ergebnis.Fehler)
            text += "\r\n" + f;
        MessageDlg(text, mtWarning, {mbOK});
        return;
    }
    if (Form5) {
        BildLaden(Form5->Image1, VonEdit->Text());
        Form5->ShowModal();
    }
    // Reached only after a run without errors, once the closing window has been dismissed.
    Close();
}

void TForm1::HelpClick() {
    // The source field can be edited by hand, so its trailing separator is made sure of before the
    // name is joined.
    const std::string liesmich = Unterpfad(MitTrenner(VonEdit->Text()), "Liesmich.txt");
    win::OpenWith(win::LoadOutsidePrograms().TextEditor, {liesmich});
}

void TForm1::ExitClick() {
    Close();
}

// Replaces the silent defaults by functions that work on the window. They can be installed before
// Form1 exists, because the pointer is read at call time.
void DiensteEinrichten() {
    TSetupDienste& d = SetupDienste();
    d.Meldung = [](const std::string& text) { ShowMessage(text); };
    d.FrageJaNein = [](const std::string& text) {
        // Every answer other than Yes counts as No, also when the box is simply closed.
        return MessageDlg(text, mtConfirmation, {mbYes, mbNo}) == mrYes;
    };
    d.Statuszeile = [](const std::string& text) {
        if (!Form1) return;
        Form1->LabelStatus->SetCaption(text);
        // The run occupies the thread that paints the window, so the new text is drawn at once
        // instead of waiting for the message loop.
        Form1->LabelStatus->Repaint();
    };
    d.OptionMarkieren = [](TOption option, bool laeuft) {
        if (!Form1) return;
        // TOption has two values; the one that is not Hauptprogramm belongs to the price tool's
        // box.
        TCheckBox* box = option == TOption::Hauptprogramm ? Form1->CheckBox1 : Form1->CheckBox3;
        box->Font().SetColor(laeuft ? clRed : clGreen);
        box->Repaint();
    };
    d.Sanduhr = [](bool an) { Screen->SetCursor(an ? crHourGlass : crDefault); };

    tarifo::TWarteDienste& w = tarifo::WarteDienste();
    // Keeps the window alive while an outside program is waited for. Clicks get through as well,
    // which is why the start handler guards itself with laeuft_.
    w.NachrichtenBearbeiten = [] { Application->ProcessMessages(); };
    w.AnwendungEndet = [] { return Application->Terminated(); };
    w.NichtGestartet = [] { ShowMessage("could not start copy..."); };
}

} // namespace montano
