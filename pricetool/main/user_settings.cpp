/*
 * Edits the user's firm data, print switches and internal mode in one dialog and stores them in
 * the settings file. FormCreate fills the logo list, DatenZeigen copies the caller's data into the
 * controls and keeps a pointer to that data. WeiterClick checks the tax rate through Zahlen,
 * collects the controls into a copy, assigns it back whole and then has SchreibeAnwenderdaten
 * write it out. VaroADMClick works apart from this path: it asks for the staff number when the box
 * is ticked and stores the answer at once.
 */
#include "pricetool/main/user_settings.h"

#include "pricetool/main/conditions_dialog.h"
#include "pricetool/main/dialog_windows.h"
#include "pricetool/main/folder_options.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/msg_dlg.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/project_data_dialog.h"

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/inifile.h"
#include "platform/win/outside_programs.h"
#include "platform/win/shell.h"

namespace tarifo {

namespace {

// Each field limit serves twice, as the control's MaxLength and as the cut in WeiterClick, so both
// change together.
constexpr std::size_t kMwstLaenge = 5;
constexpr std::size_t kAdresseLaenge = 40;
constexpr std::size_t kKundennrLaenge = 6;
constexpr std::size_t kZahlPruefLaenge = 20;
// Index i means the same line here, in the labels of the constructor, in Adresse and in each
// zeilen array below. A changed order in one of them alone would store, for example, the phone
// number under the fax key.
constexpr const char* kAdresseSchluessel[7] = {"name1",   "name2",   "strasse", "ort",
                                               "telefon", "telefax", "mobil"};

// The settings file keeps switches as the texts "1" and "0".
const char* Schalter(bool an) {
    return an ? "1" : "0";
}

// Looks at characters instead of converting to a number: "0042" passes with its zeros, while "42",
// "12a4" and an empty answer fail.
bool VierZiffern(const std::string& s) {
    if (s.size() != 4) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

// The editor is looked up in the outside programs at each call, so no editor path is kept here.
void TextEditorStarten(const std::string& datei, int fensterZustand) {
    win::OpenWith(win::LoadOutsidePrograms().TextEditor, {datei}, fensterZustand);
}

TForm7::TForm7(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Form7");
    SetCaption(Key("#form7:Anwendereinstellungen#"));
    SetBorderStyle(vcl::bsDialog);
    SetPosition(vcl::poScreenCenter);
    SetClientWidth(560);
    SetClientHeight(420);

    // The form owns each control and frees it, so nothing here is deleted; the parent only decides
    // where the control is drawn and what its coordinates count from.
    const auto beschriftung = [this](vcl::TWinControl* parent, const std::string& text, int left, int top) {
        auto* l = new vcl::TLabel(this);
        l->SetParent(parent);
        l->SetLeft(left);
        l->SetTop(top);
        l->SetCaption(text);
        return l;
    };
    const auto feld = [this](vcl::TWinControl* parent, const std::string& name, int left, int top, int breite,
                             std::size_t laenge) {
        auto* e = new vcl::TEdit(this);
        e->SetName(name);
        e->SetParent(parent);
        e->SetBounds(left, top, breite, 22);
        e->SetMaxLength(static_cast<int>(laenge));
        return e;
    };
    auto* anwender = new vcl::TGroupBox(this);
    anwender->SetName("GroupBox1");
    anwender->SetParent(this);
    anwender->SetBounds(8, 8, 300, 220);
    anwender->SetCaption(Key("#form7.label:Anwender#"));
    const char* const labels[7] = {"#form7.label:Name 1#",   "#form7.label:Name 2#",  "#form7.label:Straße#",
                                   "#form7.label:PLZ, Ort#", "#form7.label:Telefon#", "#form7.label:Telefax#",
                                   "#form7.label:Mobil#"};
    // Rows are 26 apart and labels sit 3 lower than their fields to line up with the text. Row 6
    // gives Edit10 at top 176, ending at 198 inside the group's height of 220.
    for (int i = 0; i < 7; ++i) {
        beschriftung(anwender, Key(labels[i]), 8, 23 + 26 * i);
        Adresse[i] = feld(anwender, "Edit" + rtl::IntToStr(i + 4), 90, 20 + 26 * i, 200, kAdresseLaenge);
    }
    beschriftung(this, Key("#form7.label:% Mwst.#"), 320, 14);
    Edit1 = feld(this, "Edit1", 420, 10, 60, kMwstLaenge);
    beschriftung(this, "Kundennr.", 320, 40);
    Edit2 = feld(this, "Edit2", 420, 36, 60, kKundennrLaenge);

    const auto box = [this](const char* name, const std::string& caption, int left, int top) {
        auto* c = new vcl::TCheckBox(this);
        c->SetName(name);
        c->SetParent(this);
        c->SetBounds(left, top, 230, 20);
        c->SetCaption(caption);
        return c;
    };
    Briefkopf = box("CheckBox1", Key("#form7.label:Eigener Briefkopf#"), 320, 70);
    LvText = box("CheckBox2", Key("#form7.label:LV-Text immer drucken#"), 320, 92);
    Editor = box("CheckBox3", Key("#form7.editor:Druckausgabe mit Editor#"), 320, 114);
    Editor->SetHint(Key("#form7.Checkbox3:Verwendet Editor statt MS-Word#"));
    Editor->SetShowHint(true);
    Online = box("CheckBoxOnline", Key("#form7.Online:Über das Internet bestellen#"), 320, 136);
    Wiedervorlage = box("CheckBoxVorlage", Key("#form7.vorlage:Wiedervorlage verwenden#"), 320, 158);
    Skizzendruck = box("CheckBoxSkizze", Key("#form7.vorlage:Skizze immer drucken#"), 320, 180);
    VaroIntern = box("VaroADM", "Varo intern", 320, 202);
    VaroIntern->OnClick = [this](vcl::TObject*) { VaroADMClick(); };

    beschriftung(this, Key("#form7.logo:Logo wählen#"), 8, 244);
    Logo = new vcl::TComboBox(this);
    Logo->SetName("ComboBoxLogo");
    Logo->SetParent(this);
    Logo->SetBounds(90, 240, 200, 22);
    Logo->SetStyle(vcl::csDropDownList);
    // Hidden but filled, because DatenZeigen selects the stored index in it and WeiterClick reads
    // that index back into the data.
    Bestellung = new vcl::TComboBox(this);
    Bestellung->SetName("ComboBoxBestellung");
    Bestellung->SetParent(this);
    Bestellung->SetBounds(90, 270, 200, 22);
    Bestellung->SetStyle(vcl::csDropDownList);
    Bestellung->SetHint(Key("#form7.Adresse:Bestellung an#"));
    Bestellung->Items().Add("D-00000 Talbruck");
    Bestellung->Items().Add("D-00001 Ebersfeld");
    Bestellung->Hide();

    const auto knopf = [this](const char* name, const std::string& caption, int left, int top) {
        auto* b = new vcl::TButton(this);
        b->SetName(name);
        b->SetParent(this);
        b->SetBounds(left, top, 130, 26);
        b->SetCaption(caption);
        return b;
    };
    EKPreise = knopf("EKPreise", Key("#form1.menue.drucken:&Einkaufspreise#"), 8, 330);
    EKPreise->OnClick = [this](vcl::TObject*) { EKPreiseClick(); };
    Liefernachweis = knopf("Liefernachweis", Key("#form1.menue:&Liefernachweis#"), 146, 330);
    Liefernachweis->OnClick = [this](vcl::TObject*) { LiefernachweisClick(); };
    Ordneroptionen = knopf("Ordneroptionen", Key("#form7.button:O&rdneroptionen#"), 284, 330);
    Ordneroptionen->OnClick = [this](vcl::TObject*) { OrdnerEInstellungen(); };
    OkButton = knopf("OkButton", Key("#form10.button:&Ok#"), 146, 380);
    // Enter presses this button and Escape the one below.
    OkButton->SetDefault(true);
    OkButton->OnClick = [this](vcl::TObject*) { WeiterClick(); };
    AbbruchButton = knopf("AbbruchButton", Key("#form10.button:A&bbruch#"), 284, 380);
    AbbruchButton->SetCancel(true);
    AbbruchButton->OnClick = [this](vcl::TObject*) { AbbruchClick(); };
}

// Has to run before DatenZeigen, whose logo index needs the entries added here. The data stores
// the position, not the file name: 0 is no logo and 2 is "VaroLogo.bmp", so reordering the list
// changes what stored settings mean. Clearing first keeps a second run from doubling the entries.
void TForm7::FormCreate() {
    Logo->Items().Clear();
    Logo->Items().Add(Uebersetzt("#form7.logobox:kein Logo#"));
    for (const char* bild : {"MyLogo.bmp", "VaroLogo.bmp", "Chimney.bmp"})
        Logo->Items().Add(bild);
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

// Keeps the address of daten, not a copy, so the object must live as long as the dialog may use
// it.
void TForm7::DatenZeigen(TAnwenderdaten& daten) {
    // The box "Varo intern" is set while its question cannot come.
    daten_ = nullptr;
    Edit1->SetText(daten.Mwst);
    const std::string* zeilen[7] = {&daten.Name1,   &daten.Name2,   &daten.Strasse, &daten.Ort,
                                    &daten.Telefon, &daten.Telefax, &daten.Mobil};
    for (int i = 0; i < 7; ++i)
        Adresse[i]->SetText(*zeilen[i]);
    Edit2->SetText(daten.Kundennr);
    Briefkopf->SetChecked(daten.Briefkopf);
    LvText->SetChecked(daten.LvText);
    Editor->SetChecked(daten.Editor);
    VaroIntern->SetChecked(daten.VaroIntern);
    Online->SetChecked(daten.Onlinebestellung);
    Wiedervorlage->SetChecked(daten.Wiedervorlage);
    Skizzendruck->SetChecked(daten.Skizzendruck);
    Logo->SetItemIndex(daten.Logo);
    Bestellung->SetItemIndex(daten.Bestellung);
    // From here Daten() is the caller's object and ticking "Varo intern" asks its question again.
    daten_ = &daten;
}

// Accepts digits with at most one decimal comma and also an empty field. "19.5" is rewritten in
// the field as "19,5"; "-5" or "19 %" is refused because a sign, a space or a percent mark is
// neither digit nor comma. ZahlGueltig repeats the returned result for later readers.
bool TForm7::Zahlen() {
    ZahlGueltig = false;
    std::string text = Edit1->Text().substr(0, kZahlPruefLaenge);
    bool korrigiert = false;
    for (char& c : text) {
        if (c == '.') {
            c = ',';
            korrigiert = true;
        } else if (c != ',' && (c < '0' || c > '9')) {
            MsgDlgAnzeigen(Uebersetzt("#unit7.showmsg:Gültige Zahl eingeben#"), vcl::mtInformation, mbOk, 0);
            return false;
        }
    }
    // The corrected text goes back before the number test, so after "1.2.3" the user sees "1,2,3"
    // beside the message.
    if (korrigiert) Edit1->SetText(text);
    // Digits and commas alone can still be no number ("1,2,3"), which the price summary
    // could not read later.
    double zahl = 0;
    if (!text.empty() && !rtl::TryStrToFloat(text, zahl)) {
        MsgDlgAnzeigen(Uebersetzt("#unit7.showmsg:Gültige Zahl eingeben#"), vcl::mtInformation, mbOk, 0);
        return false;
    }
    ZahlGueltig = true;
    return true;
}

void TForm7::WeiterClick() {
    // The tax rate is checked, and a point made the comma, before anything is written:
    // the price summary reads the stored rate as a number.
    if (!Zahlen()) return;
    // Starting from a copy keeps the values that have no control here, such as Fibu, and leaves
    // the live data alone until everything is collected.
    TAnwenderdaten neu = Daten();
    // MaxLength limits typing only, so the text is cut once more to its stored length, here and
    // for the fields below.
    neu.Mwst = Edit1->Text().substr(0, kMwstLaenge);
    std::string* zeilen[7] = {&neu.Name1,   &neu.Name2,   &neu.Strasse, &neu.Ort,
                              &neu.Telefon, &neu.Telefax, &neu.Mobil};
    for (int i = 0; i < 7; ++i)
        *zeilen[i] = Adresse[i]->Text().substr(0, kAdresseLaenge);
    neu.Logo = Logo->ItemIndex();
    neu.Bestellung = Bestellung->ItemIndex();
    neu.Kundennr = Edit2->Text().substr(0, kKundennrLaenge);
    neu.Briefkopf = Briefkopf->Checked();
    neu.LvText = LvText->Checked();
    neu.Editor = Editor->Checked();
    neu.Onlinebestellung = Online->Checked();
    neu.Wiedervorlage = Wiedervorlage->Checked();
    neu.Skizzendruck = Skizzendruck->Checked();
    neu.VaroIntern = VaroIntern->Checked();
    // Leaving internal mode also drops the staff number; "0" stands for none, as after a cancelled
    // question in VaroADMClick.
    if (!neu.VaroIntern) neu.Adm = "0";
    // Must come before SchreibeAnwenderdaten, which reads Daten() and not the controls.
    Daten() = neu;
    // The open windows follow the new switches at once; either window may be absent.
    if (Form1) {
        Form1->DruckMenueSchalten(neu.Editor);
        Form1->InBC->SetVisible(neu.VaroIntern);
    }
    if (TForm2* f2 = Form2()) f2->FButton->SetVisible(neu.VaroIntern);
    SchreibeAnwenderdaten();
    SetModalResult(vcl::mrOk);
}

// Changes are collected in memory on top of the loaded file, so sections and keys not named here
// stay as they are. VaroIntern gets no key of its own; of the internal mode only adm is written.
void TForm7::SchreibeAnwenderdaten() {
    const TAnwenderdaten& d = Daten();
    win::TMemIniFile ini(ProgrammEinstellungsDatei());
    const auto schreibe = [&ini](const char* key, const std::string& wert) {
        ini.WriteString(kSektionUser, key, wert);
    };
    schreibe("mwst", d.Mwst);
    const std::string* zeilen[7] = {&d.Name1, &d.Name2, &d.Strasse, &d.Ort, &d.Telefon, &d.Telefax, &d.Mobil};
    for (int i = 0; i < 7; ++i)
        schreibe(kAdresseSchluessel[i], *zeilen[i]);
    schreibe("briefkopf", Schalter(d.Briefkopf));
    schreibe("lvtext", Schalter(d.LvText));
    schreibe("logo", rtl::IntToStr(d.Logo));
    schreibe("bestellung", rtl::IntToStr(d.Bestellung));
    schreibe("editor", Schalter(d.Editor));
    schreibe("adm", d.Adm);
    schreibe("fibu", d.Fibu);
    schreibe("Onlinebestellung", Schalter(d.Onlinebestellung));
    schreibe("kundennr", d.Kundennr);
    schreibe("Wiedervorlage", Schalter(d.Wiedervorlage));
    schreibe("Skizzendruck", Schalter(d.Skizzendruck));
    // One write of the whole file: a failed write leaves it as it was.
    ini.UpdateFile();
}

// The controls are dropped unread, since they reach the data only through WeiterClick.
void TForm7::AbbruchClick() {
    SetModalResult(vcl::mrCancel);
}

// Runs on every change of the box, including those made by code. The guard lets the question
// through only for a tick in the visible dialog with data attached. The loop then repeats until
// the user cancels or gives four digits.
void TForm7::VaroADMClick() {
    if (!Visible() || !VaroIntern->Checked() || !daten_) return;
    const std::string ini = ProgrammEinstellungsDatei();
    for (;;) {
        // Read anew on each round, so after a refused answer the input starts with the stored
        // number again.
        std::string antwort = Daten().Adm;
        if (!vcl::InputQuery(Uebersetzt("#form7.adm:Mitarbeiternummer#"), Uebersetzt("#form1.wv:Eingabe#"), antwort)) {
            // Cancelling means no number: data and file get "0" and the box is cleared.
            Daten().Adm = "0";
            IniDateiSchreiben(ini, kSektionUser, "adm", "0");
            // Clearing the box may call this handler again, which then returns at once because the
            // box is no longer checked.
            VaroIntern->SetChecked(false);
            return;
        }
        if (antwort == Zugangscode(ini, TZugangscode::Einstellungen)) {
            vcl::ShowMessage(Key("Nach Änderungen in Varokalk.ini\r\nist ein Neustart des Kalkulations-\r\n"
                                 "programms erforderlich!"));
            TextEditorStarten(ini, win::SW_SHOWMAXIMIZED);
        }
        if (VierZiffern(antwort)) {
            // Stored in data and file right here, without waiting for OK.
            Daten().Adm = antwort;
            IniDateiSchreiben(ini, kSektionUser, "adm", antwort);
            return;
        }
        vcl::ShowMessage(Uebersetzt("#form7.adm:Bitte 4-stellige Vertreternummer eingeben#"));
    }
}

// Does nothing unless both windows exist; the mode is set before the other window's handler runs,
// so the handler finds it in place.
void TForm7::EKPreiseClick() {
    TForm6* f6 = Form6();
    TForm2* f2 = Form2();
    if (!f6 || !f2) return;
    f6->Modus = kEinkaufsKonditionen;
    f2->ArtgrpClick();
}

// Without a main window there is no program folder to put in front and the bare file name is
// passed.
void TForm7::LiefernachweisClick() {
    TextEditorStarten((Form1 ? Form1->ProgrammPfad : std::string()) + "Liefernach.txt", win::SW_SHOWNORMAL);
}

void TForm7::OrdnerEInstellungen() {
    if (TForm24* f24 = Form24()) f24->ShowModal();
}

TForm7* Form7() {
    return EigenesFenster<TForm7>("TForm7");
}

} // namespace tarifo
