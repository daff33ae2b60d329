/*
 * Shows the ten folder and program paths of the settings file in a grid and lets all but the first
 * be changed. TForm24 loads the full values into Werte when it is shown, hands the selected row to
 * the chooser TForm11 and writes the values back on OK, so Cancel leaves the file untouched. The
 * chooser gets its mode, mask and start folder from the caller before it is shown and answers
 * through Ergebnis. A row number means the same entry in the tables, the arrays and the grid.
 */
#include "pricetool/main/folder_options.h"

#include "pricetool/main/dialog_windows.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/settings_file.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/inifile.h"

namespace tarifo {

namespace {

// A value of 55 characters is shown whole. From 56 on the result has 3 + 3 + 50 = 56 characters,
// so the shown text never grows beyond that.
constexpr std::size_t kAnzeigeAb = 56;
constexpr std::size_t kAnzeigeEnde = 50;
constexpr int kPfadZeilen = 10;

// The order matters: index 0 is the entry that cannot be changed, and index 1 is the project
// folder OKClick passes to the main window. Rows 3 and 6 have no label but are loaded and saved
// like the others.
constexpr const char* kPfadSchluessel[kPfadZeilen] = {
    "kalkpath",   "projektpath", "gaebpath",  "dinpath",   "ProjektPathMivo",
    "readerpath", "pdfpath",     "excelpath", "paintpath", "fibupath"};
constexpr const char* kPfadBeschriftung[kPfadZeilen] = {
    "Varo Kalkulation", "Varo Projekte",   "Gaeb Export",      "", "Ofenix Projekte", "Acrobat Reader", "",
    "Microsoft Excel",  "Microsoft Paint", "Finanzbuchhaltung"};

// Decides the chooser's mode for a row that has no value yet; a filled row is judged by its final
// delimiter.
bool IstProgramm(const std::string& schluessel) {
    return schluessel == "readerpath" || schluessel == "excelpath" || schluessel == "paintpath";
}

// Stored folders end in a delimiter and stored programs do not, which is how the two are told
// apart.
bool EndetMitTrenner(const std::string& s) {
    return !s.empty() && (s.back() == '\\' || s.back() == '/');
}

} // namespace

std::string OrdnerAnzeige(const std::string& wert) {
    if (wert.size() < kAnzeigeAb) return wert;
    // A value of 60 characters keeps its first 3 and last 50, so 7 in the middle give way to the
    // dots.
    return wert.substr(0, 3) + "..." + wert.substr(wert.size() - kAnzeigeEnde);
}

// ---- TForm11 ----------------------------------------------------------------------------

TForm11::TForm11(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Form11");
    SetBorderStyle(vcl::bsDialog);
    SetPosition(vcl::poScreenCenter);
    SetClientWidth(460);
    SetClientHeight(340);
    Label1 = new vcl::TLabel(this);
    Label1->SetName("Label1");
    Label1->SetParent(this);
    Label1->SetBounds(8, 8, 440, 16);
    // The chosen folder whole: the "&" of "Müller & Söhne" is no access key.
    Label1->SetShowAccelChar(false);
    const auto liste = [this](const char* name, int left) {
        auto* l = new vcl::TListBox(this);
        l->SetName(name);
        l->SetParent(this);
        l->SetBounds(left, 30, 216, 260);
        return l;
    };
    OrdnerListe = liste("DirectoryListBox1", 8);
    OrdnerListe->OnDblClick = [this](vcl::TObject*) {
        const int i = OrdnerListe->ItemIndex();
        if (i < 0) return;
        const std::string eintrag = OrdnerListe->Items().Strings(i);
        // The final delimiter has to go before the parent is taken: "/daten/projekte/" becomes
        // "/daten/projekte" and then "/daten/". With the delimiter left on, the folder would yield
        // itself.
        OrdnerSetzen(eintrag == ".." ? rtl::ExtractFilePath(rtl::ExcludeTrailingPathDelimiter(ordner_))
                                     : ordner_ + eintrag + rtl::PathDelim);
    };
    DateiListe = liste("FileListBox1", 236);
    DateiListe->OnClick = [this](vcl::TObject*) { PfadLabelAendern(); };
    const auto knopf = [this](const char* name, const char* key, int left) {
        auto* b = new vcl::TButton(this);
        b->SetName(name);
        b->SetParent(this);
        b->SetBounds(left, 302, 100, 26);
        b->SetCaption(Key(key));
        return b;
    };
    Button1 = knopf("Button1", "#form10.button:&Ok#", 120);
    Button1->SetDefault(true);
    Button1->OnClick = [this](vcl::TObject*) { Button1Click(); };
    Button2 = knopf("Button2", "#form10.button:A&bbruch#", 240);
    Button2->SetCancel(true);
    Button2->OnClick = [this](vcl::TObject*) { Button2Click(); };
}

void TForm11::FormCreate() {
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

// Reads ProgrammModus and Maske, so both must be set before the call; a later change shows only
// after the next call.
void TForm11::OrdnerSetzen(const std::string& ordner) {
    // GewaehlteDatei and the double click append names directly to ordner_, so it must end in a
    // delimiter.
    ordner_ = rtl::IncludeTrailingPathDelimiter(ordner);
    OrdnerListe->Items().Clear();
    // The root has no parent to go up to.
    if (ordner_ != "/") OrdnerListe->Items().Add("..");
    for (const std::string& name : rtl::FindFiles(ordner_, "*", rtl::faDirectory))
        if (rtl::DirectoryExists(ordner_ + name)) OrdnerListe->Items().Add(name);
    DateiListe->Items().Clear();
    if (ProgrammModus)
        for (const std::string& name : rtl::FindFiles(ordner_, Maske))
            if (rtl::FileExists(ordner_ + name)) DateiListe->Items().Add(name);
    DateiListe->SetVisible(ProgrammModus);
    // The refilled file list has no selection, so in program mode the label is empty until a file
    // is clicked.
    PfadLabelAendern();
}

// Empty while no file is selected, which Button1Click treats as an incomplete entry.
std::string TForm11::GewaehlteDatei() const {
    const int i = DateiListe->ItemIndex();
    return i < 0 ? std::string() : ordner_ + DateiListe->Items().Strings(i);
}

void TForm11::PfadLabelAendern() {
    Label1->SetCaption(ProgrammModus ? GewaehlteDatei() : ordner_);
}

// Existence is tested again here because the folder or file may have gone since the lists were
// filled. If the test fails, Ergebnis is empty and the window stays open after the message.
void TForm11::Button1Click() {
    if (ProgrammModus) {
        const std::string datei = GewaehlteDatei();
        Ergebnis = !datei.empty() && rtl::FileExists(datei) ? datei : std::string();
    } else {
        Ergebnis = rtl::DirectoryExists(ordner_) ? ordner_ : std::string();
    }
    if (!Ergebnis.empty()) {
        SetModalResult(vcl::mrOk);
        return;
    }
    // The main window may not exist yet; the text then comes from the key itself.
    vcl::ShowMessage(Form1 ? Form1->msgEingabeUnvollstaendig
                           : Uebersetzt("#unit1.InitMsg:Eingabe ist unvollständig!#"));
}

// Leaves Ergebnis alone; the caller has emptied it before showing the window, so a cancelled
// choice reads as none.
void TForm11::Button2Click() {
    SetModalResult(vcl::mrCancel);
}

// ---- TForm24 ----------------------------------------------------------------------------

TForm24::TForm24(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Form24");
    SetCaption(Key("#form24:Ordneroptionen#"));
    SetBorderStyle(vcl::bsDialog);
    SetPosition(vcl::poScreenCenter);
    SetClientWidth(440);
    SetClientHeight(330);
    const auto titel = [this](const char* name, const char* key, int left) {
        auto* l = new vcl::TLabel(this);
        l->SetName(name);
        l->SetParent(this);
        l->SetLeft(left);
        l->SetTop(8);
        l->SetCaption(Key(key));
        return l;
    };
    LabelEintrag = titel("LabelEintrag", "#form24.label:Eintrag#", 10);
    LabelSpeicherort = titel("LabelSpeicherort", "#form24.label:Speicherort#", 111);
    StringGrid1 = new vcl::TStringGrid(this);
    StringGrid1->SetName("StringGrid1");
    StringGrid1->SetParent(this);
    StringGrid1->SetBounds(8, 26, 424, 252);
    StringGrid1->SetColCount(2);
    StringGrid1->SetOptions(StringGrid1->Options().Include(vcl::goRowSelect));
    StringGrid1->OnDblClick = [this](vcl::TObject*) { PfadAendernClick(); };
    const auto knopf = [this](const char* name, const char* key, int left) {
        auto* b = new vcl::TButton(this);
        b->SetName(name);
        b->SetParent(this);
        b->SetBounds(left, 292, 100, 26);
        b->SetCaption(Key(key));
        return b;
    };
    AendernButton = knopf("AendernButton", "#form24.button:&Ändern#", 8);
    AendernButton->OnClick = [this](vcl::TObject*) { PfadAendernClick(); };
    OkButton = knopf("OkButton", "#form10.button:&Ok#", 220);
    OkButton->SetDefault(true);
    OkButton->OnClick = [this](vcl::TObject*) { OKClick(); };
    AbbruchButton = knopf("AbbruchButton", "#form10.button:A&bbruch#", 330);
    AbbruchButton->SetCancel(true);
    AbbruchButton->OnClick = [this](vcl::TObject*) { AbbruchClick(); };
    OnShow = [this](vcl::TObject*) { FormShow(); };
}

void TForm24::FormCreate() {
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

// Reads the file afresh at each showing, so changes dropped by an earlier Cancel do not come back.
void TForm24::FormShow() {
    StringGrid1->SetRowCount(kOrdnerEintraege);
    StringGrid1->SetColWidths(0, 100);
    StringGrid1->SetColWidths(1, 315);
    Beschriftungen.fill({});
    Schluessel.fill({});
    Werte.fill({});
    // One read of the settings file for the ten values.
    const win::TMemIniFile ini(ProgrammEinstellungsDatei());
    for (int i = 0; i < kPfadZeilen; ++i) {
        Beschriftungen[i] = kPfadBeschriftung[i];
        Schluessel[i] = kPfadSchluessel[i];
        Werte[i] = ini.ReadString(kSektionPath, Schluessel[i], "");
        StringGrid1->SetCells(0, i, Beschriftungen[i]);
        StringGrid1->SetCells(1, i, OrdnerAnzeige(Werte[i]));
    }
    StringGrid1->SetRow(0);
}

void TForm24::PfadAendernClick() {
    TForm11* wahl = Form11();
    if (!wahl) return;
    const int r = StringGrid1->Row();
    // The arrays have eleven entries but only ten have a key, so row 10 cannot be changed.
    if (r < 0 || r >= kPfadZeilen) return;
    const auto vorhanden = [](const std::string& wert) {
        const std::string pfad = rtl::ResolvePath(wert);
        return !wert.empty() && (rtl::DirectoryExists(pfad) || rtl::FileExists(pfad));
    };
    // A missing or empty path falls back to the folder of row 0 as the starting point.
    const std::string start = vorhanden(Werte[r]) ? rtl::ResolvePath(Werte[r]) : rtl::ResolvePath(Werte[0]);
    // For a program the stored path names a file, so the chooser opens in the folder that holds
    // it.
    const std::string startOrdner = rtl::DirectoryExists(start) ? start : rtl::ExtractFilePath(start);
    wahl->ProgrammModus = false;
    // The price tool's own folder is not changed here.
    if (r == 0) return;
    // An empty value says nothing; its key does.
    wahl->ProgrammModus = Werte[r].empty() ? IstProgramm(Schluessel[r]) : !EndetMitTrenner(Werte[r]);
    wahl->Maske = "*.exe";
    wahl->SetCaption(Beschriftungen[r]);
    // Comes after mode and mask, since filling the lists depends on both.
    wahl->OrdnerSetzen(startOrdner.empty() ? rtl::GetCurrentDir() : startOrdner);
    // The chooser keeps its last result, and Cancel does not reset it; without this an old choice
    // would be taken for a new one.
    wahl->Ergebnis.clear();
    wahl->ShowModal();
    if (wahl->Ergebnis.empty()) return;
    std::string neu = wahl->Ergebnis;
    // Without the final delimiter the next change of this row would take the folder for a program
    // file.
    if (!wahl->ProgrammModus) neu = rtl::IncludeTrailingPathDelimiter(neu);
    // The full path goes into Werte and only the grid gets the short form; the file is not written
    // before OKClick.
    Werte[r] = neu;
    StringGrid1->SetCells(1, r, OrdnerAnzeige(neu));
}

void TForm24::OKClick() {
    // The full values, never the shortened texts of the grid; all in one write.
    win::TMemIniFile ini(ProgrammEinstellungsDatei());
    for (int i = 0; i < kPfadZeilen; ++i)
        ini.WriteString("Path", Schluessel[i], Werte[i]);
    // The memory ini file holds the new values until this call; without it they would be lost.
    ini.UpdateFile();
    // The main window keeps its own copy of the project folder, which would otherwise stay at the
    // old value.
    if (Form1) Form1->ProjektPfad = Werte[1];
    SetModalResult(vcl::mrOk);
}

void TForm24::AbbruchClick() {
    SetModalResult(vcl::mrCancel);
}

TForm11* Form11() {
    return EigenesFenster<TForm11>("TForm11");
}

TForm24* Form24() {
    return EigenesFenster<TForm24>("TForm24");
}

} // namespace tarifo
