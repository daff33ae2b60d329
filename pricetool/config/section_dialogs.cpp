/*
 * Runs two modal dialogs: one assigns name, system, width and percentage to a section, the other
 * picks a new nominal width. Callers reach them through the configurator services registered at
 * the end, which copy a request into the window, show it and copy the result back. The boxes hold
 * names and texts from the system table, so a chosen system is found again by its name. Buttons
 * set flags and close the window; judging incomplete input is left to the caller. The flags must
 * therefore be cleared before each showing.
 */
#include "pricetool/config/section_dialogs.h"

#include "pricetool/config/config_services.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

using namespace vcl;

namespace tarifo {

namespace {

// "999" marks a system without widths (the lists): the user sees that, not the marker.
std::string BreitenText(const std::string& dn) {
    return dn == "999" ? Uebersetzt("#form3.ComboBoxDN:ohne#") : dn;
}

} // namespace

namespace {

// The codes whose chimney the builder can assemble.
bool MitKonfigurator(int code) {
    // A listed code is necessary but not sufficient: ButtonSetzen takes the automatic button away
    // again for certain widths.
    switch (code) {
    case 11:
    case 13:
    case 15:
    case 31:
    case 32:
    case 40:
    case 41:
    case 60:
        return true;
    default:
        return false;
    }
}

// Pascal's Val for a real: optional leading blanks, sign, digits, "." and digits, an
// exponent. 0 when the whole text was read, else the 1-based place where reading stopped.
int ValStelle(const std::string& s, double& wert) {
    // Reading "12,5" stops at the comma and returns 3, the place ProzentLesen then replaces. The
    // value is stored on success alone, so callers set wert beforehand.
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    const std::size_t anfang = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool ziffern = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ziffern = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ziffern = true;
        }
    }
    // An exponent counts when at least one digit follows; otherwise i stays on the "e", and "5e"
    // returns 2 instead of being read as 5.
    if (ziffern && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
                ++j;
            i = j;
        }
    }
    // Without digits the text is no number even if it was read to its end: "" returns 1 and "-"
    // returns 2, both one past the last character.
    if (!ziffern) return static_cast<int>(i < s.size() ? i + 1 : s.size() + 1);
    if (i < s.size()) return static_cast<int>(i + 1);
    // from_chars: strtod would follow the numeric locale of a German desktop and stop at the ".".
    const std::size_t zahl = anfang + (s[anfang] == '+' ? 1 : 0);
    // std::from_chars accepts a minus but no leading plus, so the start moves past a "+".
    std::from_chars(s.data() + zahl, s.data() + i, wert);
    return 0;
}

// Null as long as the main window does not exist; the callers test for it before they touch the
// table.
TSystemTabelle* Systeme() {
    return Form1 ? &Form1->SystemTabelle : nullptr;
}

// The small glyph of a list button: a plus or a minus.
void Zeichen(TSpeedButton* knopf, bool plus) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(12, 12);
    TCanvas& c = b.Canvas();
    // The fuchsia ground is the glyph's transparent colour, which the speed button takes from the
    // lower left pixel; the bars must leave that corner free.
    c.Brush().SetColor(clFuchsia);
    c.FillRect(Rect(0, 0, 12, 12));
    c.Brush().SetColor(plus ? RGB(30, 120, 40) : RGB(170, 30, 30));
    c.Pen().SetColor(c.Brush().Color());
    // A bar 10 wide and 2 high through the middle; the plus adds the same bar upright.
    c.Rectangle(1, 5, 11, 7);
    if (plus) c.Rectangle(5, 1, 7, 11);
    knopf->SetGlyph(&b);
}

} // namespace

// Several codes share one help text. An unknown code, including the 0 that GewaehlterCode returns
// for no selection, gives an empty name, and HilfTextSetzen then empties the description.
std::string HilfeDatei(int code) {
    switch (code) {
    case 11:
    case 13:
        return "EWFU.syh";
    case 14:
        return "EWWPG.syh";
    case 15:
        return "Venx.syh";
    case 27:
        return "Rauchrohr.syh";
    case 31:
    case 32:
        return "EWZEL.syh";
    case 34:
        return "EWZELWPG.syh";
    case 40:
        return "DWFU.syh";
    case 41:
        return "Tqdw.syh";
    case 42:
        return "DWWPG.syh";
    case 43:
        return "Air-Flumo.syh";
    case 44:
        return "DW25.syh";
    case 45:
        return "Sonder.syh";
    case 46:
        return "Montage.syh";
    case 50:
        return "Uni.syh";
    case 60:
        return "DWZEL.syh";
    case 62:
        return "DWZELWPG.syh";
    case 70:
        return "SYSL30.syh";
    case 72:
        return "PPStarr.syh";
    case 80:
    case 83:
        return "SYSL90.syh";
    case 81:
        return "PPFlex.syh";
    case 82:
        return "PPLAS-weiss.syh";
    case 90:
    case 99:
        return "Zubehoer.syh";
    case 94:
        return "LBLASFB.syh";
    case 98:
        return "Flex.syh";
    default:
        return {};
    }
}

// Accepts a decimal comma by a second attempt: "12,5" stops at place 3, becomes "12.5" and reads
// as 12.5. One character is replaced at most, so "1.234,5" turns into "1.234.5" and fails. On
// failure wert is left untouched.
bool ProzentLesen(const std::string& text, float& wert) {
    double v = 0;
    const int stelle = ValStelle(text, v);
    if (stelle == 0) {
        wert = static_cast<float>(v);
        return true;
    }
    // An empty text reports place 1, which lies beyond its size; the bounds test keeps the
    // replacement from writing there, and the second reading fails as well.
    std::string zweiter = text;
    if (stelle >= 1 && static_cast<std::size_t>(stelle) <= zweiter.size())
        zweiter[static_cast<std::size_t>(stelle) - 1] = '.';
    if (ValStelle(zweiter, v) != 0) return false;
    wert = static_cast<float>(v);
    return true;
}

// ---- the section assignment ------------------------------------------------------------

TForm3::TForm3(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form3");
    SetCaption(Key("#form3:Abschnittsbelegung#"));
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    SetClientWidth(560);
    SetClientHeight(330);

    Label1 = CreateControl<TLabel>(this, "Label1", 16, 12, 200, 16);
    Label1->SetCaption(Key("#form3.label:Bezeichnung des Abschnitts#"));
    ComboBox1 = CreateControl<TComboBox>(this, "ComboBox1", 16, 30, 220, 24);
    // The list sorts itself, so an added name lands at its alphabetical place and not at the end.
    ComboBox1->Items().SetSorted(true);
    // The project file keeps 254 characters of a name: no more can be typed, so none are cut unseen.
    ComboBox1->SetMaxLength(254);
    SpeedButton1 = CreateControl<TSpeedButton>(this, "SpeedButton1", 240, 30, 24, 24);
    SpeedButton1->SetHint(Key("#form3.hint:Bezeichnung in die Liste aufnehmen#"));
    SpeedButton2 = CreateControl<TSpeedButton>(this, "SpeedButton2", 266, 30, 24, 24);
    SpeedButton2->SetHint(Key("#form3.hint:Bezeichnung aus der Liste löschen#"));
    Zeichen(SpeedButton1, true);
    Zeichen(SpeedButton2, false);

    Label2 = CreateControl<TLabel>(this, "Label2", 16, 64, 200, 16);
    Label2->SetCaption(Key("#form3.label:System#"));
    ComboBoxSysteme = CreateControl<TComboBox>(this, "ComboBoxSysteme", 16, 82, 274, 24);
    // A pure selection list: the text is one of the entries or empty, which the lookup by name in
    // GewaehlteNummer relies on.
    ComboBoxSysteme->SetStyle(csDropDownList);
    ComboBoxSysteme->SetDropDownCount(16);
    Label3 = CreateControl<TLabel>(this, "Label3", 16, 116, 120, 16);
    Label3->SetCaption(Key("#form3.label:Nennweite DN#"));
    ComboBoxDN = CreateControl<TComboBox>(this, "ComboBoxDN", 16, 134, 120, 24);
    ComboBoxDN->SetStyle(csDropDownList);
    // Matches the 19 width entries of a system, so the list opens without scrolling.
    ComboBoxDN->SetDropDownCount(19);
    Label4 = CreateControl<TLabel>(this, "Label4", 170, 116, 120, 16);
    Label4->SetCaption(Key("#form3.label:% Objekt#"));
    Edit2 = CreateControl<TEdit>(this, "Edit2", 170, 134, 120, 24);
    Edit2->SetText("0,00");

    Label5 = CreateControl<TLabel>(this, "Label5", 310, 12, 200, 16);
    Label5->SetCaption(Key("#form3.label:Beschreibung#"));
    Memo1 = CreateControl<TMemo>(this, "Memo1", 310, 30, 234, 232);
    Memo1->SetReadOnly(true);

    OkKnopf = CreateControl<TButton>(this, "OkKnopf", 16, 284, 120, 30);
    OkKnopf->SetCaption(Key("#form3.button:&manuell#"));
    OkKnopf->SetHint(Key("#form3.hint:Materialliste anzeigen#"));
    Button1 = CreateControl<TButton>(this, "Button1", 144, 284, 120, 30);
    Button1->SetCaption(Key("#form3.button:&automatisch#"));
    Button1->SetHint(Key("#form3.hint:Schornstein automatisch erstellen#"));
    button2 = CreateControl<TButton>(this, "button2", 272, 284, 120, 30);
    button2->SetCaption("EN 13384");
    button2->SetHint(Key("#form3.hint:Abgasanlage mit EN 13384 erstellen#"));
    AbbruchKnopf = CreateControl<TButton>(this, "AbbruchKnopf", 424, 284, 120, 30);
    AbbruchKnopf->SetCaption(Key("#form10.button:A&bbruch#"));
    AbbruchKnopf->SetCancel(true);
    SetShowHint(true);

    OkKnopf->OnClick = [this](TObject*) { OkKnopfClick(); };
    Button1->OnClick = [this](TObject*) { Button1Click(); };
    button2->OnClick = [this](TObject*) { button2Click(); };
    AbbruchKnopf->OnClick = [this](TObject*) { AbbruchKnopfClick(); };
    SpeedButton1->OnClick = [this](TObject*) { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this](TObject*) { SpeedButton2Click(); };
    // OnChange answers the user's choice, not an index set by code; that is why cSysClick and
    // InitBoxSysBoxDN call ButtonSetzen themselves.
    ComboBoxSysteme->OnChange = [this](TObject*) { cSysClick(); };
    ComboBoxDN->OnChange = [this](TObject*) { ButtonSetzen(); };
    OnShow = [this](TObject*) { InitBoxSysBoxDN(); };
}

// The translated names are a first filling. InitBoxSysBoxDN replaces them with the names file when
// the dialog is shown, and they remain if that file cannot be read.
void TForm3::FormCreate() {
    if (TMultiLang* ml = SprachKomponente()) ml->TranslateComponent(this, true, 0);
    ComboBox1->Items().Clear();
    for (const char* k : {"#form3.ComboBox1:Schornstein 1#", "#form3.ComboBox1:Verbindung 1#",
                          "#form3.ComboBox1:Zubehör 1#", "#form3.ComboBox1:Schornstein 2#",
                          "#form3.ComboBox1:Verbindung 2#", "#form3.ComboBox1:Zubehör 2#"})
        ComboBox1->Items().Add(Uebersetzt(k));
}

// Has to run before each showing: the buttons set their own flags and do not reset the others, so
// an earlier choice would otherwise be reported again.
void TForm3::ErgebnisLeeren() {
    Abgebrochen = EingabenOk = ProzentOk = Manuell = Automatisch = MitEN13384 = false;
}

std::string TForm3::NamensDatei() const {
    return (Form1 ? Form1->ProgrammPfad : std::string()) + kAbschnittsnamen;
}

bool TForm3::NamenLaden() {
    std::string bytes;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(NamensDatei()), bytes)) return false;
    // Replacing the items can disturb the edit text, so the name entered or set by the caller is
    // kept aside and put back.
    const std::string text = ComboBox1->Text();
    ComboBox1->Items().SetText(bytes);
    ComboBox1->SetText(text);
    return true;
}

void TForm3::NamenSchreiben() {
    // A list that cannot be written stays in the box; the section is assigned all the same.
    rtl::SafeWriteFile(rtl::ResolvePath(NamensDatei()), ComboBox1->Items().Text());
}

// Fills the dialog from AktSystem and AktDN, which must be set beforehand. It runs once from the
// service and again from OnShow, so it rebuilds the lists from scratch and keeps the section name.
void TForm3::InitBoxSysBoxDN() {
    TSystemTabelle* systeme = Systeme();
    if (!systeme || !Form1) return;
    ComboBoxSysteme->Items().Clear();
    for (int slot = 1; slot <= kSlotAnzahl; ++slot) {
        const int nr = Form1->SystemSlots[slot];
        // The range test guards the table access. Skipped slots get no entry, so an entry's index
        // is its slot minus 1 only while no skipped slot comes before it.
        if (nr != kLeererSlot && TSystemTabelle::InRange(nr)) ComboBoxSysteme->Items().Add((*systeme)[nr].Name);
    }
    ComboBoxSysteme->SetItemIndex(-1);
    // Under that rule the system in slot 3 is selected as entry 2. If no slot matches, the
    // selection stays at -1 and the width list below remains empty.
    for (int slot = 1; slot <= kSlotAnzahl; ++slot)
        if (Form1->SystemSlots[slot] == AktSystem) ComboBoxSysteme->SetItemIndex(slot - 1);

    ComboBoxDN->Items().Clear();
    const std::string name = ComboBoxSysteme->Text();
    if (ComboBoxSysteme->ItemIndex() >= 0)
        for (int nr = 1; nr <= kSystemAnzahl; ++nr)
            if ((*systeme)[nr].Name == name)
                for (int k = 1; k <= 19; ++k)
                    if ((*systeme)[nr].DN[k] != "X") ComboBoxDN->Items().Add(BreitenText((*systeme)[nr].DN[k]));
    // AktDN counts from 1: a 3 selects entry 2, a 0 selects nothing, and a number beyond the list
    // also gives -1.
    ComboBoxDN->SetItemIndex(AktDN - 1 < ComboBoxDN->Items().Count() ? AktDN - 1 : -1);

    ButtonSetzen();
    HilfTextSetzen();
    // Must follow ButtonSetzen, which clears the flag; set earlier, the untouched dialog would
    // report a changed system.
    SystemUnveraendert = true;

    // A missing file is created with three sample names first, so that the load below has
    // something to read.
    if (!rtl::FileExists(rtl::ResolvePath(NamensDatei())))
        rtl::SafeWriteFile(rtl::ResolvePath(NamensDatei()), "Pos 1\r\nPos 2\r\nPos 3\r\n");
    NamenLaden();
    // Writes the list straight back, so the file takes over the order of the sorted box.
    NamenSchreiben();
}

// Another system makes the old widths meaningless: the list is built anew and its first width
// selected. The call to ButtonSetzen also marks the system as changed, even if the user picked the
// same one again.
void TForm3::cSysClick() {
    TSystemTabelle* systeme = Systeme();
    Memo1->Clear();
    ComboBoxDN->Items().Clear();
    ComboBoxDN->SetText("");
    if (systeme) {
        const std::string name = ComboBoxSysteme->Text();
        for (int nr = 1; nr <= kSystemAnzahl; ++nr)
            if ((*systeme)[nr].Name == name)
                for (int k = 1; k <= 19; ++k) {
                    const std::string& dn = (*systeme)[nr].DN[k];
                    // The entry "214" is shown as "200+140" and "999" as a word, so the box text
                    // is not necessarily the table's text; the caller also gets the entry's index.
                    if (dn != "X") ComboBoxDN->Items().Add(dn == "214" ? "200+140" : BreitenText(dn));
                }
    }
    ComboBoxDN->SetItemIndex(ComboBoxDN->Items().Count() > 0 ? 0 : -1);
    ButtonSetzen();
    HilfTextSetzen();
}

// Table numbers start at 1, which leaves 0 free for no table or no system of that name. If two
// systems share a name, the lower number wins.
int TForm3::GewaehlteNummer() const {
    const TSystemTabelle* systeme = Systeme();
    if (!systeme) return 0;
    const std::string name = ComboBoxSysteme->Text();
    for (int nr = 1; nr <= kSystemAnzahl; ++nr)
        if ((*systeme)[nr].Name == name) return nr;
    return 0;
}

int TForm3::GewaehlterCode() const {
    const int nr = GewaehlteNummer();
    // A number other than 0 means that Systeme() was not null a moment ago, so it can be
    // dereferenced here. A code that is no number gives 0, like no selection.
    return nr == 0 ? 0 : rtl::StrToIntDef(rtl::Trim((*Systeme())[nr].Code), 0);
}

// Runs after each change of system or width and clears SystemUnveraendert, so a change of width
// alone counts as a change too. The manual way stays open in each case; the other two depend on
// code and width.
void TForm3::ButtonSetzen() {
    SystemUnveraendert = false;
    OkKnopf->SetEnabled(true);
    button2->SetEnabled(true);
    Button1->SetEnabled(false);
    const int code = GewaehlterCode();
    if (MitKonfigurator(code)) Button1->SetEnabled(true);
    const std::string dn = ComboBoxDN->Text();
    // Code 11 with width 80 leaves just the manual button, while code 31 with width 80 keeps the
    // builder. Width 99 closes both other ways whatever the code.
    if ((dn == "80" && (code == 11 || code == 15 || code == 40 || code == 41)) || dn == "99") {
        Button1->SetEnabled(false);
        button2->SetEnabled(false);
    }
}

void TForm3::HilfTextSetzen() {
    // The Pyronal line shares its code with the accessories list but has a text of its own.
    const std::string datei = GewaehlteNummer() == kPyronal ? std::string("Pyronal.syh") : HilfeDatei(GewaehlterCode());
    if (datei.empty()) {
        Memo1->Clear();
        return;
    }
    try {
        const std::string pfad = (Form1 ? Form1->ProgrammPfad : std::string()) + datei;
        std::string bytes;
        // Thrown into the handler below, so a missing text is reported as a message and the dialog
        // stays usable.
        if (!rtl::ReadFileBytes(rtl::ResolvePath(pfad), bytes)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotFound, pfad));
        rtl::TStringList zeilen;
        zeilen.SetText(bytes);
        std::string text;
        // Rejoining the lines gives the memo CR LF breaks, whatever kind of line break the file
        // uses.
        for (int i = 0; i < zeilen.Count(); ++i)
            text += zeilen.Strings(i) + "\r\n";
        Memo1->SetText(text);
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
}

// The placeholder texts count as missing just like empty ones. The percentage is tested here for
// presence alone; ProzentNormieren decides whether it is a number.
bool TForm3::EingabenVollstaendig() const {
    for (const std::string& t : {ComboBox1->Text(), Edit2->Text(), ComboBoxSysteme->Text(), ComboBoxDN->Text()})
        if (t.empty() || t == kLeererAbschnitt || t == kLeerMarke) return false;
    return true;
}

bool TForm3::ProzentNormieren() {
    float wert = 0;
    if (!ProzentLesen(Edit2->Text(), wert)) return false;
    // Writes the value back with two decimals, so the caller gets one uniform form. A text that
    // cannot be read stays as typed.
    Edit2->SetText(rtl::Format("%2.2f", {wert}));
    return true;
}

// Closes even when the inputs are incomplete: the two check results go to the caller, and Manuell
// tells which way was chosen.
void TForm3::OkKnopfClick() {
    EingabenOk = EingabenVollstaendig();
    ProzentOk = ProzentNormieren();
    Manuell = true;
    Close();
}

void TForm3::Button1Click() {
    EingabenOk = EingabenVollstaendig();
    ProzentOk = ProzentNormieren();
    Automatisch = true;
    Close();
}

void TForm3::button2Click() {
    // This way skips the completeness check and reports the inputs as complete; the percentage is
    // still checked.
    EingabenOk = true;
    ProzentOk = ProzentNormieren();
    MitEN13384 = true;
    Close();
}

void TForm3::AbbruchKnopfClick() {
    // Cancelling outranks the other flags, since the service combines each of them with
    // Abgebrochen.
    Abgebrochen = true;
    Manuell = false;
    Close();
}

void TForm3::SpeedButton1Click() {
    // The new name goes to the file at once, so it is kept even if the dialog is cancelled
    // afterwards.
    ComboBox1->Items().Add(ComboBox1->Text());
    NamenSchreiben();
}

void TForm3::SpeedButton2Click() {
    // The index is -1 when the text is no selected entry; nothing is deleted then, but the list is
    // still written and read back.
    const int i = ComboBox1->ItemIndex();
    if (i >= 0) ComboBox1->Items().Delete(i);
    NamenSchreiben();
    NamenLaden();
    // NamenLaden puts the previous text back, which may be the deleted name, so the first
    // remaining entry is shown instead, or nothing if the list is empty.
    ComboBox1->SetText(ComboBox1->Items().Count() > 0 ? ComboBox1->Items().Strings(0) : std::string());
}

// ---- the nominal-width change ------------------------------------------------------------

TForm19::TForm19(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form19");
    SetCaption("DIM");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    SetClientWidth(300);
    SetClientHeight(120);
    Label1 = CreateControl<TLabel>(this, "Label1", 16, 16, 200, 16);
    Label1->SetCaption(Key("#form19.label:Neue Nennweite#"));
    ComboBox1 = CreateControl<TComboBox>(this, "ComboBox1", 16, 36, 120, 24);
    ComboBox1->SetStyle(csDropDownList);
    // These widths are a first filling; activeclick replaces them with those of the system when
    // the window is shown.
    for (const char* dn : {"80", "100", "113", "120"})
        ComboBox1->Items().Add(dn);
    Label2 = CreateControl<TLabel>(this, "Label2", 144, 40, 40, 16);
    Label2->SetCaption("mm");
    Button1 = CreateControl<TButton>(this, "Button1", 16, 78, 120, 28);
    Button1->SetCaption(Key("#form10.button:&Ok#"));
    Button1->SetDefault(true);
    Button2 = CreateControl<TButton>(this, "Button2", 164, 78, 120, 28);
    Button2->SetCaption(Key("#form10.button:A&bbruch#"));
    Button2->SetCancel(true);
    // Each button sets its own flag. Closing by the frame sets neither, and the service treats
    // that as cancelled.
    Button1->OnClick = [this](TObject*) {
        Bestaetigt = true;
        Close();
    };
    Button2->OnClick = [this](TObject*) {
        Abgebrochen = true;
        Close();
    };
    OnShow = [this](TObject*) { activeclick(); };
}

void TForm19::FormCreate() {
    if (TMultiLang* ml = SprachKomponente()) ml->TranslateComponent(this, true, 0);
}

// Lists the widths of the system named in SystemName, without unused entries and without the "999"
// marker, which is no width to change to. An unknown name leaves the list empty.
void TForm19::activeclick() {
    ComboBox1->Items().Clear();
    if (const TSystemTabelle* systeme = Systeme())
        for (int nr = 1; nr <= kSystemAnzahl; ++nr)
            if ((*systeme)[nr].Name == SystemName)
                for (int k = 1; k <= 19; ++k) {
                    const std::string& dn = (*systeme)[nr].DN[k];
                    if (dn != "X" && dn != "999") ComboBox1->Items().Add(dn);
                }
    // Setting the focus on a control that cannot take it raises an exception, hence the test.
    if (ComboBox1->CanFocus()) ComboBox1->SetFocus();
    // VorwahlIndex counts from 0 among the listed widths; one beyond the end selects nothing.
    ComboBox1->SetItemIndex(VorwahlIndex < ComboBox1->Items().Count() ? VorwahlIndex : -1);
}

// ---- joining the program -------------------------------------------------------------------

void AbschnittsdialogeAnmelden() {
    // Each registration pairs the function that makes a window with one that runs its FormCreate.
    // The casts hold because the first function makes exactly that type.
    TFensterArt abschnitt{[](TComponent* o) -> TForm* { return new TForm3(o); },
                          [](TForm& f) { static_cast<TForm3&>(f).FormCreate(); }};
    FensterAnmelden("TForm3", std::move(abschnitt));
    TFensterArt weite{[](TComponent* o) -> TForm* { return new TForm19(o); },
                      [](TForm& f) { static_cast<TForm19&>(f).FormCreate(); }};
    FensterAnmelden("TForm19", std::move(weite));

    TKonfiguratorDienste& dienste = KonfiguratorDienste();
    dienste.EN13384KnopfZeigen = [](bool sichtbar) {
        // Changes the visibility alone; ButtonSetzen decides separately whether the button is
        // enabled.
        if (auto* f = dynamic_cast<TForm3*>(Fenster("TForm3"))) f->button2->SetVisible(sichtbar);
    };
    dienste.AbschnittsdialogZeigen = [](TAbschnittsdialog& d) {
        auto* f = dynamic_cast<TForm3*>(Fenster("TForm3"));
        if (!f || !Form1) return;
        f->SetCaption(d.Caption);
        // The name is set before the lists are filled, and NamenLaden carries it over the
        // reloading of the names.
        f->ComboBox1->SetText(d.Name);
        f->Edit2->SetText(d.ObjektRabatt);
        // Entries count from 0 and slots from 1: entry 0 is slot 1, and the -1 of no selection
        // becomes slot 0, which fails the range test and gives system 0.
        const int slot = d.SystemEintrag + 1;
        f->AktSystem = slot >= 1 && slot <= kSlotAnzahl ? Form1->SystemSlots[slot] : 0;
        f->AktDN = d.DnEintrag + 1;
        f->ErgebnisLeeren();
        f->InitBoxSysBoxDN();
        f->ShowModal();
        // Closed by its frame: cancelled, not an incomplete input to be asked again.
        d.Abbruch = f->Abgebrochen || !(f->Manuell || f->Automatisch || f->MitEN13384);
        // At most one of the three ways is reported, and none after a cancel.
        d.Manuell = f->Manuell && !f->Abgebrochen;
        d.Automatisch = f->Automatisch && !f->Abgebrochen;
        d.EN13384 = f->MitEN13384 && !f->Abgebrochen;
        d.EingabeVollstaendig = f->EingabenOk;
        d.RabattGueltig = f->ProzentOk;
        d.SystemUnveraendert = f->SystemUnveraendert;
        // Texts and indices are handed back after a cancel too, so the caller has to look at
        // Abbruch first. An index of -1 means nothing was selected.
        d.Name = f->ComboBox1->Text();
        d.SystemEintrag = f->ComboBoxSysteme->ItemIndex();
        d.DnEintrag = f->ComboBoxDN->ItemIndex();
        d.ObjektRabatt = f->Edit2->Text();
    };
    dienste.NennweitendialogZeigen = [](TNennweitendialog& d) {
        auto* f = dynamic_cast<TForm19*>(Fenster("TForm19"));
        if (!f) {
            d.Abbruch = true;
            return;
        }
        // Both flags are cleared before showing, so that an answer from an earlier showing cannot
        // count for this one.
        f->Abgebrochen = f->Bestaetigt = false;
        f->SetCaption(d.Caption);
        f->SystemName = d.System;
        f->VorwahlIndex = d.VorwahlIndex;
        f->ShowModal();
        // Closed by its frame: nothing chosen.
        d.Abbruch = f->Abgebrochen || !f->Bestaetigt;
        // Index and text are filled in even when cancelled; they count as a choice only if Abbruch
        // is false.
        d.Index = f->ComboBox1->ItemIndex();
        d.Eintrag = f->ComboBox1->Text();
    };
}

} // namespace tarifo
