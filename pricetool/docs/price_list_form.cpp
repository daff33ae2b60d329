/*
 * Creates a system's price list as an Excel workbook or shows an existing one in Word. Creating
 * runs in two steps: ExcelListendruck fixes the system and file name and builds the data, then
 * PreislisteFuellen asks before replacing a file and has the workbook filled and saved. SystemName
 * and ListenName carry the result of the first step to the second, so the order matters. System
 * number 0 stands for no choice throughout, and any other number implies that Form1 exists.
 */
#include "pricetool/docs/price_list_form.h"

#include "pricetool/docs/docs_services.h"
#include "pricetool/docs/price_lists.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/main_services.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"

#include "platform/office/excel.h"
#include "platform/office/word.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/application.h"

using namespace vcl;

namespace tarifo {

namespace {

// Without a language component the key text itself is returned, so messages still appear.
std::string Uebersetzt(const char* key) {
    const std::string k = Key(key);
    const TMultiLang* sprache = SprachKomponente();
    return sprache ? sprache->Translate(k, 0) : k;
}

// The hourglass while the work runs.
struct TSanduhr {
    TSanduhr() { Screen->SetCursor(crHourGlass); }
    // The destructor restores the cursor on every way out, early returns included. It sets the
    // default cursor, not the previous one, so of two nested objects the inner one would already
    // end the hourglass.
    ~TSanduhr() { Screen->SetCursor(crDefault); }
};

} // namespace

TForm12::TForm12(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form12");
    SetCaption(Key("#form1.menue:MS-Word Preislisten#"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(420);
    SetClientHeight(190);
    ComboBox1 = CreateControl<TComboBox>(this, "ComboBox1", 16, 16, 388, 24);
    ComboBox1->SetStyle(csDropDownList);
    ComboBox1->Font().SetStyle({fsBold});
    CheckBox1 = CreateControl<TCheckBox>(this, "CheckBox1", 16, 52, 200, 20);
    CheckBox1->SetCaption(Key("#form12.check:Lagerdefinition#"));
    Label1 = CreateControl<TLabel>(this, "Label1", 16, 84, 388, 16);
    OKButton1 = CreateControl<TButton>(this, "OKButton1", 16, 146, 90, 28);
    OKButton1->SetCaption(Key("#form12.button1:&Erstellen#"));
    OKButton1->SetHint(Key("#form12.hint1:Preisliste mit MS-Word generieren#"));
    OKButton1->SetShowHint(true);
    OKButton1->OnClick = [this](TObject*) { ErstellenClick(); };
    Button2 = CreateControl<TButton>(this, "Button2", 114, 146, 90, 28);
    Button2->SetCaption("Excel EW");
    Button2->OnClick = [this](TObject*) { ErstellenClick(); };
    Button1 = CreateControl<TButton>(this, "Button1", 212, 146, 90, 28);
    Button1->SetCaption(Key("#form12.button3:An&zeigen#"));
    Button1->SetHint(Key("#form12.hint2:Preisliste aus MS-Word anzeigen#"));
    Button1->SetShowHint(true);
    // Closes the window even when no list could be shown; the message has appeared by then.
    Button1->OnClick = [this](TObject*) {
        PreislisteAnzeigen();
        Close();
    };
    AbButton2 = CreateControl<TButton>(this, "AbButton2", 314, 146, 90, 28);
    AbButton2->SetCaption(Key("#form10.button:A&bbruch#"));
    AbButton2->SetCancel(true);
    AbButton2->SetModalResult(mrCancel);
    OnActivate = [this](TObject*) { FormActivate(); };
}

void TForm12::FormCreate() {
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

// Rebuilds the list on each activation, so neither the chosen system nor the check mark carries
// over.
void TForm12::FormActivate() {
    Label1->SetCaption("");
    ComboBox1->Items().Clear();
    if (Form1)
        for (const int nr : PreislistenSysteme(Form1->SystemSlots))
            ComboBox1->Items().Add(Form1->SystemTabelle[nr].Name);
    // An empty list gets index -1, which GewaehltesSystem reports as 0.
    ComboBox1->SetItemIndex(ComboBox1->Items().Count() > 0 ? 0 : -1);
    CheckBox1->SetVisible(Form1 && Form1->IniLesen("USER", "adm") != "0");
    // Cleared even while hidden, so that a user who cannot see the box always gets the normal
    // list.
    CheckBox1->SetChecked(false);
}

// Ends in a path delimiter, so callers append the file name directly. Without a main form the
// current directory takes the place of the program folder.
std::string TForm12::ListenOrdner() const {
    const std::string programm = Form1 ? Form1->ProgrammPfad : rtl::IncludeTrailingPathDelimiter(rtl::GetCurrentDir());
    return rtl::IncludeTrailingPathDelimiter(rtl::ResolvePath(programm + "preisliste"));
}

// Finds the number by name in the same selection that filled the box, because the position in the
// box is not the system number. Of equal names the first one counts.
int TForm12::GewaehltesSystem() const {
    if (!Form1 || ComboBox1->ItemIndex() < 0) return 0;
    const std::string name = ComboBox1->Text();
    for (const int nr : PreislistenSysteme(Form1->SystemSlots))
        if (Form1->SystemTabelle[nr].Name == name) return nr;
    return 0;
}

bool TForm12::ExcelListendruck() {
    const int nr = GewaehltesSystem();
    if (nr == 0) return false;
    Label1->SetCaption("Working on database...");
    // Draws the label at once; the work that follows would otherwise hold the repaint back until
    // it is done.
    Repaint();
    TSanduhr sanduhr;
    const TSystemSatz& system = Form1->SystemTabelle[nr];
    SystemName = system.Name;
    // A code outside the stem table gets a name of its own rather than another system's.
    ListenName = ListenDatei(system.Code, CheckBox1->Checked());
    // With the code "X1" this gives "PL-X1.xlsx", or "LL-X1.xlsx" with the box checked.
    if (ListenName.empty()) ListenName = (CheckBox1->Checked() ? "LL-" : "PL-") + system.Code + ".xlsx";
    std::string fehler;
    // On failure fehler holds the text for the user, and the false result keeps ErstellenClick
    // from filling a workbook with data that was not built.
    if (!PreislisteAufbauen(Form1->ProgrammPfad, Form1->SystemTabelle, nr, CheckBox1->Checked(), fehler)) {
        Label1->SetCaption("");
        Form1->MeldungWarnung(fehler);
        return false;
    }
    return true;
}

void TForm12::PreislisteFuellen() {
    const std::string datei = ListenOrdner() + ListenName;
    if (rtl::FileExists(datei)) {
        const std::string frage = datei + " " + Uebersetzt("#unit1.frageMsg:vorhanden!#") + "\r\n\r\n" +
                                  Uebersetzt("#unit1.frageMsg:Überschreiben?#");
        // Only the answer 6 goes on to overwrite; any other leaves the existing file alone.
        if (Form1->FrageJaNeinAbbrechen(frage) != 6) return;
    }
    ExcelZellenFuellenUndSichern(datei);
}

void TForm12::ExcelZellenFuellenUndSichern(const std::string& datei) {
    Label1->SetCaption("Filling Excel ...");
    Repaint();
    office::TExcelApplication excel;
    excel.Connect();
    excel.SetVisible(true);
    office::TWorkbook* mappe = excel.AddWorkbook();
    {
        TSanduhr sanduhr;
        ExcelZellenFuellen(mappe->ActiveSheet(), SystemName, PreislisteLesen(Form1->ProgrammPfad + "Preisliste.dat"));
        // SaveAs needs the folder to be there, so it is created first if missing.
        rtl::ForceDirectories(rtl::ExcludeTrailingPathDelimiter(ListenOrdner()));
        if (!mappe->SaveAs(datei)) {
            Label1->SetCaption("");
            // The reason where the user can act on it, as a missing spreadsheet part.
            const std::string grund = mappe->Error().empty() ? std::string() : "\r\n\r\n" + mappe->Error();
            Form1->MeldungWarnung(Uebersetzt("#form12.showMsg:Preisliste nicht geschrieben:#") + "\r\n" + datei + grund);
            return;
        }
    }
    // Set only after a successful save, so it keeps its earlier value when saving fails.
    Geschrieben = datei;
    Label1->SetCaption(datei);
    excel.Disconnect();
}

// Serves both the Create button and "Excel EW". The window closes in every case, also after a
// failed build or a declined overwrite.
void TForm12::ErstellenClick() {
    if (ExcelListendruck()) PreislisteFuellen();
    Close();
}

void TForm12::PreislisteAnzeigen() {
    const int nr = GewaehltesSystem();
    const std::string name = nr ? ListenDokument(Form1->SystemTabelle[nr].Code) : std::string();
    const std::string datei = name.empty() ? std::string() : rtl::ResolvePath(ListenOrdner() + name);
    // No system chosen, a code without a document and a missing file all end in the same message.
    // Past this point nr is not 0, so Form1 can be used without a check.
    if (datei.empty() || !rtl::FileExists(datei)) {
        if (Form1) Form1->MeldungInfo(Uebersetzt("#unit1.InitMsg:Kein Abschnitt ausgewählt!#"));
        return;
    }
    office::TWordApplication word;
    word.Connect();
    if (!word.Documents().Open(datei)) {
        Form1->MeldungWarnung("not available: " + datei);
        return;
    }
    // Word is shown only once the document is open, so a failed Open brings up no empty window.
    word.SetVisible(true);
    word.Activate();
    word.Disconnect();
}

// Registers how the window is made and the service that shows it. FormCreate is passed separately
// from the constructor because it translates captions that the constructor has to set first.
void PreislistenFensterAnmelden() {
    FensterAnmelden("TForm12", {[](TComponent* owner) -> TForm* { return new TForm12(owner); },
                                [](TForm& f) { static_cast<TForm12&>(f).FormCreate(); }});
    DokumentDienste().PreislistenZeigen = [] {
        if (TForm* fenster = Fenster("TForm12")) fenster->ShowModal();
    };
}

} // namespace tarifo
