/*
 * Collects the head data of a project in a modal dialog and hands them back to the caller.
 * ProjektdatenZeigen fills the edit fields, points Kopf at the caller's record, shows the window
 * and reads the fields back once Akzeptiert is set. The conditions button and the customer
 * take-over work on that record through ZielSatz and share the conditions dialog Form6, whose
 * Modus decides which conditions are edited. FormShow sets this mode, so it has to run before the
 * conditions button is used. The take-over reads a binary record of fixed layout, fills the
 * address fields and then merges pairs of discounts into single ones.
 */
#include "pricetool/main/project_data_dialog.h"

#include "pricetool/main/conditions_dialog.h"
#include "pricetool/main/dialog_windows.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/msg_dlg.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/settings_file.h"
#include "pricetool/main/user_settings.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/binrec.h"
#include "platform/rtl/files.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"
#include "platform/win/inifile.h"

#include <algorithm>

namespace tarifo {

namespace {

// A text takes 41 bytes, one for its length and 40 for characters. The two discount tables lie
// back to back: 943 + 23 x 41 = 1886, where the second one starts.
constexpr std::size_t kKedoText = 40;
constexpr std::size_t kKedoFeld = kKedoText + 1;
constexpr std::size_t kKedoRabatt1 = 943;
constexpr std::size_t kKedoRabatt2 = 1886;
constexpr int kKedoGruppen = 23;
// Rows of the conditions grid that the hand-over fills: 27 groups.
constexpr int kKedoZeilen = 28;
constexpr std::size_t kFeldLaenge = 80; // of a text line of the record
constexpr std::size_t kKonditionLaenge = 12;
// The date goes into the record's own date field too, which holds no more: a longer date
// would print cut in every document while the dialog still showed it whole.
constexpr std::size_t kDatumLaenge = 12;

// Drops the first character whatever it is, so it suits a caption that begins with its access-key
// mark: "&Konditionen" becomes "Konditionen". The empty check is needed because substr(1) throws
// on an empty string.
std::string OhneAccelerator(const std::string& caption) {
    return caption.empty() ? caption : caption.substr(1);
}

} // namespace

// The size check covers the offsets used below: the last text starts at 3170 and takes 41 bytes,
// which ends inside the 3252 bytes of a record. Bytes behind the first record are ignored.
bool KedoLesen(std::string_view bytes, TKedoSatz& satz) {
    if (bytes.size() < kKedoSatzGroesse) return false;
    const auto text = [&](std::size_t offset) {
        std::string s;
        rtl::ReadShortString(bytes, offset, kKedoText, s);
        return s;
    };
    // Filled aside and moved out in one step at the end, so the caller's record is not left half
    // filled.
    TKedoSatz s;
    for (int i = 1; i <= kKedoGruppen; ++i) {
        // Groups count from 1, the tables from 0: group 3 has its first discount at 943 + 2 x 41 =
        // 1025.
        const auto n = static_cast<std::size_t>(i - 1);
        s.Rabatt1[i] = text(kKedoRabatt1 + n * kKedoFeld);
        s.Rabatt2[i] = text(kKedoRabatt2 + n * kKedoFeld);
    }
    s.Kundennr = text(2924);
    s.Name1 = text(2965);
    s.Name2 = text(3006);
    s.Strasse = text(3047);
    s.Ort = text(3088);
    s.Telefon = text(3129);
    s.Telefax = text(3170);
    satz = std::move(s);
    return true;
}

// The second discount applies to what the first one leaves, so the two are not simply added: "20"
// and "10" give 100 - 80 x 90 / 100 = 28, not 30.
double KedoRabatt(const std::string& a, const std::string& b) {
    // Both marks become the separator of the current format settings, which is the one StrToFloat
    // expects. A text with a thousands mark such as "1.234,5" ends up with two separators and is
    // therefore no number.
    const auto zahl = [](std::string text) {
        const char komma = rtl::FormatSettings().DecimalSeparator;
        for (char& c : text)
            if (c == '.' || c == ',') c = komma;
        return rtl::StrToFloat(text);
    };
    const double ra = zahl(a);
    const double rb = zahl(b);
    return 100 - (100 - ra) * (100 - rb) / 100;
}

// The controls are created with the form as owner, which frees them with it, so the pointers kept
// in the class must not be deleted. Captions are set as language keys; FormCreate has them
// translated.
TForm2::TForm2(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Form2");
    SetCaption(Key("#form2:Projektdaten#"));
    SetBorderStyle(vcl::bsDialog);
    SetPosition(vcl::poScreenCenter);
    SetClientWidth(640);
    SetClientHeight(420);

    const auto beschriftung = [this](vcl::TWinControl* parent, const std::string& text, int left, int top) {
        auto* l = new vcl::TLabel(this);
        l->SetParent(parent);
        l->SetLeft(left);
        l->SetTop(top);
        l->SetCaption(text);
        return l;
    };
    beschriftung(this, Key("#form2.label:Ordner#"), 8, 8);
    PathLabel = beschriftung(this, "", 80, 8);
    PathLabel->SetName("PathLabel");
    // A folder such as "Büro Müller & Söhne" shows its "&", which is no access key here.
    PathLabel->SetShowAccelChar(false);

    const auto gruppe = [this](const char* name, const std::string& caption, int left) {
        auto* g = new vcl::TGroupBox(this);
        g->SetName(name);
        g->SetParent(this);
        g->SetBounds(left, 32, 308, 330);
        g->SetCaption(caption);
        return g;
    };
    vcl::TGroupBox* kunde = gruppe("GroupBox1", Key("#form2.label:Kundendaten#"), 8);
    vcl::TGroupBox* projekt = gruppe("GroupBox2", Key("#form2.label:Projektdaten#"), 324);
    // k is the number of the text line in the project data, not the position on the screen.
    // DatenSetzen and Daten walk through 1 to 15 without a null check, so each number needs its
    // call below.
    const auto feld = [&](int k, vcl::TWinControl* parent, const std::string& label, int top) {
        beschriftung(parent, label, 8, top + 3);
        auto* e = new vcl::TEdit(this);
        e->SetName("Edit" + rtl::IntToStr(k));
        e->SetParent(parent);
        e->SetBounds(100, top, 198, 22);
        e->SetMaxLength(static_cast<int>(kFeldLaenge));
        Felder[k] = e;
    };
    feld(4, kunde, Key("#form2.label:Name 1#"), 20);
    feld(5, kunde, Key("#form2.label:Name 2#"), 46);
    feld(6, kunde, Key("#form2.label:Straße#"), 72);
    feld(7, kunde, Key("#form2.label:PLZ, Ort#"), 98);
    feld(8, kunde, Key("#form2.label:Telefon#"), 124);
    feld(9, kunde, Key("#form2.label:Telefax#"), 150);
    feld(14, kunde, Key("#form2.label:Mobiltel.#"), 176);
    feld(2, kunde, Key("#form2.label:E-mail#"), 202);
    feld(15, kunde, Key("#form2.label:Kundennr.#"), 228);
    feld(1, projekt, Key("#form2.label:Projektdatei#"), 20);
    feld(10, projekt, Key("#form2.label:Text 1#"), 46);
    feld(11, projekt, Key("#form2.label:Text 2#"), 72);
    feld(12, projekt, Key("#form2.label:Text 3#"), 98);
    feld(13, projekt, Key("#form2.label:Text 4#"), 124);
    feld(3, projekt, Key("#form2.label:Datum#"), 150);
    // Has to follow the call of feld for the date, which set the general limit of 80.
    Felder[3]->SetMaxLength(static_cast<int>(kDatumLaenge));
    // Typing in one of the four project texts rebuilds the file name from them at each key
    // release.
    for (int k = 10; k <= 13; ++k)
        Felder[k]->OnKeyUp = [this](vcl::TObject*, std::uint16_t&, vcl::TShiftState) {
            AngebotsNummerClick();
        };

    ComboBox1 = new vcl::TComboBox(this);
    ComboBox1->SetName("ComboBox1");
    ComboBox1->SetParent(projekt);
    ComboBox1->SetBounds(100, 180, 198, 22);
    ComboBox1->SetStyle(vcl::csDropDownList);
    // Stored as the index; the texts follow the language.
    for (const char* art : {"#form2.combo:Standardangebot#", "#form2.combo:NettopreisAngebot#",
                            "#form2.combo:Festpreisangebot#"})
        ComboBox1->Items().Add(Key(art));
    ComboBox1->SetItemIndex(0);

    const auto knopf = [this](vcl::TWinControl* parent, const char* name, const std::string& caption,
                              int left, int top) {
        auto* b = new vcl::TButton(this);
        b->SetName(name);
        b->SetParent(parent);
        b->SetBounds(left, top, 100, 26);
        b->SetCaption(caption);
        return b;
    };
    Button5 = knopf(kunde, "Button5", Key("#form2.button:&Konditionen#"), 8, 270);
    Button5->OnClick = [this](vcl::TObject*) { ArtgrpClick(); };
    FButton = knopf(kunde, "FButton", Key("#form2.button:K&edo#"), 116, 270);
    FButton->OnClick = [this](vcl::TObject*) { VaroKedoButtonClick(); };
    // Hidden from the start, so the take-over can be reached only after the button has been shown
    // explicitly.
    FButton->Hide();
    Button3 = knopf(this, "Button3", Key("#form10.button:&Ok#"), 200, 378);
    Button3->SetDefault(true);
    Button3->OnClick = [this](vcl::TObject*) { WeiterClick(); };
    Button4 = knopf(this, "Button4", Key("#form10.button:A&bbruch#"), 310, 378);
    Button4->SetCancel(true);
    Button4->OnClick = [this](vcl::TObject*) { AbbruchClick(); };
    BitBtn1 = knopf(this, "BitBtn1", Key("#form23.Button:&Drucken#"), 530, 378);
    BitBtn1->OnClick = [this](vcl::TObject*) { BitBtn1Click(); };
    OnShow = [this](vcl::TObject*) { FormShow(); };
}

void TForm2::FormCreate() {
    if (TMultiLang* sprache = SprachKomponente()) {
        sprache->TranslateComponent(this, true, 0);
        // Translating replaces the texts of the list, which can lose the selection, so the index
        // is kept and set again.
        const int gewaehlt = ComboBox1->ItemIndex();
        sprache->TranslateTStrings(ComboBox1->Items(), 0);
        ComboBox1->SetItemIndex(gewaehlt);
    }
}

// The mode is set again at each showing, so a purchase mode left over in the shared conditions
// dialog does not carry over to a new project.
void TForm2::FormShow() {
    SetActiveControl(Felder[4]);
    if (TForm6* f6 = Form6()) f6->Modus = kKundenKonditionen;
}

// Closes the dialog only with a file name and a date of at least 10 characters: "01.02.2024"
// passes, "1.2.2024" with its 8 does not. On a refusal the window stays open with the cursor in
// the field concerned.
void TForm2::WeiterClick() {
    if (Felder[1]->Text().empty()) {
        vcl::ShowMessage(Form1 ? Form1->msgKeinProjektname
                               : Uebersetzt("#unit1.InitMsg:Kein gültiger Projektname!#"));
        SetActiveControl(Felder[1]);
        return;
    }
    // Only the length of the date is looked at.
    if (Felder[3]->Text().size() >= 10) {
        Akzeptiert = true;
        SetModalResult(vcl::mrOk);
        return;
    }
    vcl::ShowMessage("Invalid date");
    SetActiveControl(Felder[3]);
}

// Closing the window by its frame runs neither this nor WeiterClick; the false set by
// ProjektdatenZeigen before the showing then still stands.
void TForm2::AbbruchClick() {
    Akzeptiert = false;
    SetModalResult(vcl::mrCancel);
}

// Joins fields 10 to 13 with blanks and skips empty ones from field 11 on: "A-17", "", "Halle", ""
// give "A-17 Halle". The result replaces a file name typed by hand. An Adm of "0" in the user data
// switches this off.
void TForm2::AngebotsNummerClick() {
    if (Form1 && Form1->Anwenderdaten.Adm == "0") return;
    std::string name = Felder[10]->Text();
    for (int k = 11; k <= 13; ++k)
        if (!Felder[k]->Text().empty()) name += " " + Felder[k]->Text();
    Felder[1]->SetText(name);
}

// Returns a usable reference in each case: the record set by the caller, else record 1 of the main
// window, else a scratch record that lives as long as the program and is shared by the calls that
// reach it.
TAbschnittSatz& TForm2::ZielSatz() {
    static TAbschnittSatz ohneProjekt;
    if (Kopf) return *Kopf;
    return Form1 ? Form1->Abschnitte[1] : ohneProjekt;
}

void TForm2::ArtgrpClick() {
    TForm6* f6 = Form6();
    if (!f6) return;
    // Read once, before the dialogs, because it selects the access code, the caption and the place
    // the result goes to; these must agree.
    const bool kunde = f6->Modus == kKundenKonditionen;
    const std::string ini = ProgrammEinstellungsDatei();
    std::string antwort;
    // Cancelling leaves the mask text, which is no code.
    KennwortDialog(Uebersetzt("#unit2.ArtgrpClick:Kennwortdialog#"),
                   Uebersetzt("#unit2.ArtgrpClick:Eingabeaufforderung#"), std::string(16, '*'), antwort);
    const std::string erwartet = Zugangscode(ini, kunde ? TZugangscode::Konditionen : TZugangscode::Einkauf);
    if (rtl::UpperCase(antwort) != rtl::UpperCase(erwartet)) {
        MsgDlgAnzeigen(Uebersetzt("#unit2.ArtgrpClick:Kennwort ist falsch#"), vcl::mtInformation, mbOk, 0);
        return;
    }
    // Copies the grid into a project record, with texts cut to the 12 characters a condition may
    // have. The check box is stored as a percentage, "0,00" when ticked and "100,00" otherwise.
    const auto uebernehmen = [f6](TAbschnittSatz& satz) {
        for (int r = 1; r <= f6->GruppenAnzahl(); ++r) {
            satz.Rabatt[r] = f6->Rabatt(r).substr(0, kKonditionLaenge);
            satz.TZ[r] = f6->Zuschlag(r).substr(0, kKonditionLaenge);
        }
        satz.LzProzent = f6->CheckBox1->Checked() ? "0,00" : "100,00";
    };
    f6->Einstellungsdatei = ini;
    if (kunde) {
        TAbschnittSatz& satz = ZielSatz();
        // The conditions dialog sees the record only while it is shown. The pointer is cleared
        // right after, since the record belongs to the caller of ProjektdatenZeigen and may not
        // outlive it.
        f6->Kopf = &satz;
        f6->SetCaption(OhneAccelerator(Button5->Caption()));
        f6->ShowModal();
        f6->Kopf = nullptr;
        if (f6->Akzeptiert) uebernehmen(satz);
        return;
    }
    TForm7* f7 = Form7();
    f6->SetCaption(f7 ? OhneAccelerator(f7->EKPreise->Caption()) : std::string());
    f6->ShowModal();
    if (!f6->Akzeptiert) return;
    // Purchase conditions belong to record 2, customer conditions to record 1. Without an open
    // project they go to the settings file alone.
    if (Form1 && Form1->ProjektOffen) uebernehmen(Form1->Abschnitte[2]);
    // All purchase discounts in one write: a failure leaves the file as it was.
    win::TMemIniFile datei(ini);
    for (int r = 1; r <= f6->GruppenAnzahl(); ++r)
        datei.WriteString(kSektionWG, "W" + rtl::IntToStr(r), f6->Rabatt(r));
    datei.UpdateFile();
}

// Runs in two stages: first the address fields are replaced, then the discounts are converted and
// put into grid and record. If a discount is no number, the exception comes after the first stage,
// so the new address is already in the fields.
void TForm2::VaroKedoButtonClick() {
    const std::string pfad = rtl::ResolvePath([] {
        const std::string wert = IniDateiLesen(ProgrammEinstellungsDatei(), kSektionPath, kKedoSchluessel);
        return wert.empty() ? std::string(kKedoVorgabe) : wert;
    }());
    if (!rtl::FileExists(pfad)) {
        MsgDlgAnzeigen(Key("Varo Kedo ist nicht installiert,\r\nkeine Datenübernahme möglich..."),
                       vcl::mtInformation, mbOk, 0);
        return;
    }
    std::string bytes;
    TKedoSatz satz;
    // An unreadable file and one shorter than a record are reported by the same error, before a
    // field has changed.
    if (!rtl::ReadFileBytes(pfad, bytes) || !KedoLesen(bytes, satz))
        throw EInOutError(rtl::ErrorText(rtl::RtlError::ReadBeyondEnd, pfad));
    // Field 14, the mobile number, has no counterpart in the hand-over. It is cleared all the same
    // so that the previous customer's number does not stay beside the new address.
    for (int k : {4, 5, 6, 7, 8, 9, 14, 15})
        Felder[k]->SetText("");
    Felder[4]->SetText(rtl::Trim(satz.Name1));
    Felder[5]->SetText(rtl::Trim(satz.Name2));
    Felder[6]->SetText(rtl::Trim(satz.Strasse));
    Felder[7]->SetText(rtl::Trim(satz.Ort));
    Felder[8]->SetText(rtl::Trim(satz.Telefon));
    Felder[9]->SetText(rtl::Trim(satz.Telefax));
    Felder[15]->SetText(Uebersetzt("#unit2.FButtonClick:Kd.-Nr:           #") + rtl::Trim(satz.Kundennr));

    // Every discount is read before the grid changes: a text that is no number ends the
    // take-over with the conditions as they were.
    rtl::Array<double, 1, kKedoGruppen> d{};
    for (int i = 1; i <= kKedoGruppen; ++i)
        d[i] = KedoRabatt(satz.Rabatt1[i], satz.Rabatt2[i]);
    TForm6* f6 = Form6();
    if (!f6) return;
    f6->ZeilenSetzen(kKedoZeilen);
    const auto betrag = [](double x) { return rtl::Format("%2.2f", {x}); };
    // The 23 discounts are spread over 26 rows: 1 to 20 go to the rows of the same number, 21 to
    // 23 move down by three.
    for (int r = 1; r <= 20; ++r)
        f6->StringGrid2->SetCells(0, r, betrag(d[r]));
    // Motorised dampers, large silencers and draught fans have no discount of their own.
    for (int r = 21; r <= 23; ++r)
        f6->StringGrid2->SetCells(0, r, rtl::Format("%3.2f", {0.0}));
    // Row 24 takes discount 21, row 26 takes discount 23.
    for (int r = 24; r <= 26; ++r)
        f6->StringGrid2->SetCells(0, r, betrag(d[r - 3]));
    // Group 27 is not in the hand-over: the record keeps its own discount rather than
    // whatever the grid last showed.
    TAbschnittSatz& kopf = ZielSatz();
    // 28 - 2 = 26, the last row filled above. The record gets the formatted texts as the
    // conditions dialog returns them.
    for (int r = 1; r <= kKedoZeilen - 2; ++r)
        kopf.Rabatt[r] = f6->Rabatt(r).substr(0, kKonditionLaenge);
}

void TForm2::BitBtn1Click() {
    // Named before the dialog, which proposes a file after it.
    vcl::Printer()->SetTitle(Caption());
    vcl::TPrintDialog dialog(nullptr);
    if (!dialog.Execute()) return;
    vcl::TBitmap bild;
    // The page is a picture of the window with its present contents, taken only after the print
    // dialog was confirmed.
    vcl::GetControlImage(this, bild);
    vcl::PrintImageFitted(bild, Caption());
}

void TForm2::DatenSetzen(const TProjektdaten& daten) {
    PathLabel->SetCaption(daten.Ordner);
    for (int k = 1; k <= 15; ++k)
        Felder[k]->SetText(daten.Felder[k]);
    // An offer kind outside the list, for example 3 with three entries, falls back to the first
    // one.
    ComboBox1->SetItemIndex(
        daten.Angebotsart >= 0 && daten.Angebotsart < ComboBox1->Items().Count() ? daten.Angebotsart : 0);
}

TProjektdaten TForm2::Daten() const {
    TProjektdaten d;
    d.Ordner = PathLabel->Caption();
    // The length limit of an edit field holds for typing, not for texts set by code. The composed
    // file name can reach 4 x 80 + 3 = 323 characters, so the cut to 80 happens here.
    for (int k = 1; k <= 15; ++k)
        d.Felder[k] = Felder[k]->Text().substr(0, kFeldLaenge);
    // A box without a selection reports -1, which is stored as 0.
    d.Angebotsart = std::max(0, ComboBox1->ItemIndex());
    return d;
}

TForm2* Form2() {
    return EigenesFenster<TForm2>("TForm2");
}

bool ProjektdatenZeigen(TProjektdaten& daten, TAbschnittSatz& kopf) {
    TForm2* f2 = Form2();
    // Without the dialog the prepared data count as accepted.
    if (!f2) return true;
    // Akzeptiert must be cleared before the showing, because the window is used again and would
    // still hold the last answer. The conditions button writes into kopf while the dialog is open;
    // daten change only after OK.
    f2->DatenSetzen(daten);
    f2->Kopf = &kopf;
    f2->Akzeptiert = false;
    f2->ShowModal();
    f2->Kopf = nullptr;
    if (!f2->Akzeptiert) return false;
    daten = f2->Daten();
    return true;
}

} // namespace tarifo
