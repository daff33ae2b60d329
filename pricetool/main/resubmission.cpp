/*
 * Keeps the list of projects to be looked at again on a date and shows it in a grid. The entries
 * are stored as binary records of fixed size; the read and write functions convert them, and
 * WVSortieren keeps the file in date order. TForm33 holds no copy of the list: each action reads
 * the file again, and a hidden grid column ties a row to the record's position in the file. That
 * position is valid only as long as the file keeps the order it had when the grid was filled,
 * which is why Fuellen sorts before it reads.
 */
#include "pricetool/main/resubmission.h"

#include "pricetool/main/dialog_windows.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/typed_file.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/binrec.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/win/outside_programs.h"
#include "platform/win/shell.h"

#include <algorithm>
#include <array>

namespace tarifo {

namespace {

// With its length byte a text takes 255 bytes.
constexpr std::size_t kText = 254;
constexpr int kSpalten = 10;
// The last column has width 0 and no title. It holds the entry's position in the file, counted
// from 1, which deleting and opening rely on.
constexpr std::array<int, kSpalten> kBreiten = {30, 60, 60, 100, 30, 130, 130, 130, 100, 0};
constexpr std::array<const char*, kSpalten> kTitel = {
    "#form33.grid:Nr.#",   "#form33.grid:Vorlage am#", "#form33.grid:Bearbeitet#", "#form33.grid:System#",
    "#form33.grid:DN#",    "#form33.grid:Kunde#",      "#form33.grid:BV#",         "#form33.grid:Bemerkung#",
    "#form33.grid:Projektdatei#", ""};

bool Vorhanden(const std::string& datei) {
    return rtl::FileExists(rtl::ResolvePath(datei));
}

// Depth of sub-folders searched: a link pointing back up must not make the search endless.
constexpr int kSuchtiefe = 16;

// Collects each file of that name, ignoring case, in the folder and below it. The folder must end
// with a delimiter because the entry names are appended directly. The start folder has depth 0, so
// folders down to 16 levels below it are searched.
void ProjektInOrdnerSuchen(const std::string& ordner, const std::string& name, int tiefe,
                           std::vector<std::string>& treffer) {
    for (const std::string& eintrag : rtl::FindFiles(ordner, "*", rtl::faDirectory)) {
        const std::string pfad = ordner + eintrag;
        if (rtl::DirectoryExists(pfad)) {
            if (tiefe < kSuchtiefe) ProjektInOrdnerSuchen(pfad + "/", name, tiefe + 1, treffer);
        } else if (rtl::AnsiSameText(eintrag, name)) {
            treffer.push_back(pfad);
        }
    }
}

// Compares with the start of tomorrow, so an entry for today counts as due even if its date
// carries a time. If today is day 45000, then 45000.6 is due and 45001 is not.
bool Faellig(const TWiedervorlageSatz& s) {
    return s.Vorlage < rtl::Date() + 1;
}

} // namespace

std::string WiedervorlageSatzSchreiben(const TWiedervorlageSatz& s) {
    std::string record(kWiedervorlageSatzGroesse, '\0');
    // The order of the texts fixes their place in the record and must be the same as in
    // WiedervorlageSatzLesen: the fifth text, Bemerkung, starts at 4 x 255 = 1020.
    const std::string* texte[] = {&s.Kunde, &s.BV, &s.System, &s.DN, &s.Bemerkung, &s.Projektdatei};
    for (std::size_t i = 0; i < 6; ++i)
        rtl::WriteShortString(record, i * (kText + 1), kText, *texte[i]);
    // The six texts end at 6 x 255 = 1530. The dates start at 1536, the next multiple of 8, and
    // the bytes between stay zero.
    rtl::WriteLE(record, 1536, static_cast<double>(s.Bearbeitet));
    rtl::WriteLE(record, 1544, static_cast<double>(s.Vorlage));
    return record;
}

TWiedervorlageSatz WiedervorlageSatzLesen(std::string_view record) {
    TWiedervorlageSatz s;
    std::string* texte[] = {&s.Kunde, &s.BV, &s.System, &s.DN, &s.Bemerkung, &s.Projektdatei};
    for (std::size_t i = 0; i < 6; ++i)
        rtl::ReadShortString(record, i * (kText + 1), kText, *texte[i]);
    double d = 0;
    // A date that cannot be read from the record leaves the field at its default value.
    if (rtl::ReadLE(record, 1536, d)) s.Bearbeitet = d;
    if (rtl::ReadLE(record, 1544, d)) s.Vorlage = d;
    return s;
}

std::vector<TWiedervorlageSatz> WiedervorlageLesen(const std::string& datei) {
    return SaetzeLesen<TWiedervorlageSatz>(datei, kWiedervorlageSatzGroesse, WiedervorlageSatzLesen);
}

void WiedervorlageSchreiben(const std::string& datei, const std::vector<TWiedervorlageSatz>& saetze) {
    SaetzeSchreiben(datei, saetze, WiedervorlageSatzSchreiben);
}

// Rewrites the file in order of the due date. The stable sort keeps entries of the same day in
// their previous order, so repeated sorting does not shuffle them or shift their positions.
void WVSortieren(const std::string& datei) {
    std::vector<TWiedervorlageSatz> saetze = WiedervorlageLesen(datei);
    std::stable_sort(saetze.begin(), saetze.end(),
                     [](const TWiedervorlageSatz& a, const TWiedervorlageSatz& b) { return a.Vorlage < b.Vorlage; });
    WiedervorlageSchreiben(datei, saetze);
}

// Takes the parts by their place: "05.03.2024" gives day 5, month 3, year 2024. The characters at
// the two separators are not looked at. An impossible date such as 31.02. is refused by
// TryEncodeDate.
bool DatumTTMMJJJJ(const std::string& t, rtl::TDateTime& datum) {
    if (t.size() != 10) return false;
    int tag = 0, monat = 0, jahr = 0;
    return rtl::TryStrToInt(t.substr(0, 2), tag) && rtl::TryStrToInt(t.substr(3, 2), monat) &&
           rtl::TryStrToInt(rtl::Trim(t.substr(6, 4)), jahr) && rtl::TryEncodeDate(jahr, monat, tag, datum);
}

// Tries the stored folder first and returns that single path if the file exists. Otherwise it
// searches the projects folder, which can give several hits of the same name in different folders,
// or none. The caller has to deal with each of these cases.
std::vector<std::string> WiedervorlageProjektSuchen(const std::string& projektPfad, const std::string& projekteOrdner,
                                                    const std::string& projektdatei) {
    const std::string name = rtl::Trim(projektdatei);
    if (name.empty()) return {};
    const std::string hier =
        projektPfad.empty() ? name : rtl::IncludeTrailingPathDelimiter(projektPfad) + name;
    if (Vorhanden(hier)) return {hier};
    // An entry of a name only: look for it below the projects folder.
    if (projekteOrdner.empty() || name.find_first_of("/\\") != std::string::npos) return {};
    const std::string wurzel = rtl::IncludeTrailingPathDelimiter(rtl::ResolvePath(rtl::NativePath(projekteOrdner)));
    if (!rtl::DirectoryExists(wurzel)) return {};
    std::vector<std::string> treffer;
    ProjektInOrdnerSuchen(wurzel, name, 0, treffer);
    return treffer;
}

std::string WiedervorlageDruckText(const std::vector<TWiedervorlageSatz>& saetze) {
    // The title's blanks set its words over the columns below.
    const std::string titel = "#form33.druck:Anz  Vorlage     Bearbeitet                 Kunde     Bemerkung/Datei#";
    const TMultiLang* sprache = SprachKomponente();
    std::string text = (sprache ? sprache->Translate(Key(titel)) : DeutscherText(Key(titel))) + "\r\n\r\n";
    int n = 0;
    // The number is counted here and does not come from the records. "%20s" sets the customer
    // flush right in 20 characters; a longer name is not cut and pushes the rest of its line to
    // the right.
    for (const TWiedervorlageSatz& s : saetze)
        text += rtl::Format("%3d", {++n}) + "  " + rtl::DateToStr(s.Vorlage) + "  " + rtl::DateToStr(s.Bearbeitet) +
                "  " + rtl::Format("%20s", {s.Kunde}) + "     " + s.Bemerkung + "  " + s.Projektdatei + "\r\n";
    return text;
}

// ---- window ---------------------------------------------------------------------------

TForm33::TForm33(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Form33");
    SetCaption(Key("#form33:Wiedervorlage#"));
    SetPosition(vcl::poScreenCenter);
    // One pixel of grid line is added per column: 4 + 770 + 10 = 784, and the window is 10 wider
    // to leave a margin of 5 on both sides.
    int gridBreite = 4;
    for (const int b : kBreiten)
        gridBreite += b + 1;
    SetClientWidth(gridBreite + 10);
    SetClientHeight(420);
    StringGrid1 = new vcl::TStringGrid(this);
    StringGrid1->SetName("StringGrid1");
    StringGrid1->SetParent(this);
    StringGrid1->SetBounds(5, 5, gridBreite, 360);
    StringGrid1->SetColCount(kSpalten);
    StringGrid1->SetFixedCols(0);
    // The row count comes first, because a grid must have more rows than fixed ones.
    StringGrid1->SetRowCount(3);
    StringGrid1->SetFixedRows(2);
    for (int c = 0; c < kSpalten; ++c)
        StringGrid1->SetColWidths(c, kBreiten[static_cast<std::size_t>(c)]);
    const auto knopf = [this](const char* name, const char* text, int left, int breite) {
        auto* b = new vcl::TButton(this);
        b->SetName(name);
        b->SetParent(this);
        b->SetBounds(left, 378, breite, 28);
        b->SetCaption(Key(text));
        return b;
    };
    AlleButton = knopf("AlleButton", "#form33.button:Alle WV anzeigen#", 5, 130);
    AktuelleButton = knopf("AktuelleButton", "#form33.button:Aktuelle WV anzeigen#", 140, 140);
    LoeschenButton = knopf("LoeschenButton", "#form33.button:Projekt aus WV löschen#", 285, 150);
    OeffnenButton = knopf("OeffnenButton", "#form33.button:Projekt öffnen#", 440, 110);
    DruckButton = knopf("DruckButton", "#form33.button:Druck#", 555, 80);
    SchliessenButton = knopf("SchliessenButton", "#form33.button:&Schließen#", 640, 100);
    SchliessenButton->SetCancel(true);
    AlleButton->OnClick = [this](vcl::TObject*) { OhneFilterClick(); };
    AktuelleButton->OnClick = [this](vcl::TObject*) { Zeigeclick(); };
    LoeschenButton->OnClick = [this](vcl::TObject*) { Pos_loeschenClick(); };
    OeffnenButton->OnClick = [this](vcl::TObject*) { ProjektAnzeigeClick(); };
    DruckButton->OnClick = [this](vcl::TObject*) { DruckClick(); };
    SchliessenButton->OnClick = [this](vcl::TObject*) { EndeClick(); };
    // Prepared once per showing: a message box closing over the window does not switch
    // the view back to the due entries.
    OnShow = [this](vcl::TObject*) { FormActivate(); };
}

void TForm33::FormCreate() {
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

// Without a file the grid stays as it is. Otherwise row 0 gets the titles, and the window starts
// with the due entries.
void TForm33::FormActivate() {
    if (!Vorhanden(Datei())) return;
    const TMultiLang* sprache = SprachKomponente();
    for (int c = 0; c < kSpalten; ++c) {
        const std::string titel = Key(kTitel[static_cast<std::size_t>(c)]);
        StringGrid1->SetCells(c, 0, sprache ? sprache->Translate(titel) : DeutscherText(titel));
    }
    Zeigeclick();
}

void TForm33::AnzahlZeigen(int anzahl) {
    // Row 1 holds the number of entries in the file, also in the due view: "in all" keeps it
    // from being read as the count of the rows below. One word per cell, the columns are narrow.
    StringGrid1->SetCells(0, 1, rtl::IntToStr(anzahl));
    const TMultiLang* sprache = SprachKomponente();
    const auto text = [sprache](const char* schluessel) {
        const std::string k = Key(schluessel);
        return sprache ? sprache->Translate(k) : DeutscherText(k);
    };
    StringGrid1->SetCells(1, 1, text("#form33.grid:Einträge#"));
    StringGrid1->SetCells(2, 1, text("#form33.grid:gesamt#"));
}

// Fills the grid from row 2 on, with all entries or the due ones. Sorting has to come before
// reading, so that the positions put into column 9 match the file.
void TForm33::Fuellen(bool nurFaellige) {
    WVSortieren(Datei());
    const std::vector<TWiedervorlageSatz> saetze = WiedervorlageLesen(Datei());
    // Cleared before the resize, so that no text of a longer earlier view remains in the cells.
    for (int r = 1; r < StringGrid1->RowCount(); ++r)
        for (int c = 0; c < kSpalten; ++c)
            StringGrid1->SetCells(c, r, "");
    // Room for all entries first, cut to the rows really used at the end. With five entries, two
    // of them due, the grid has 8 rows here and 4 after the loop.
    StringGrid1->SetRowCount(static_cast<int>(saetze.size()) + 3);
    AnzahlZeigen(static_cast<int>(saetze.size()));
    int zeile = 2;
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        const TWiedervorlageSatz& s = saetze[i];
        if (nurFaellige && !Faellig(s)) continue;
        // The first column numbers the visible rows from 1: row 2 shows 2 - 1 = 1. The last one
        // holds the position among all entries, whether or not the view is filtered.
        const std::string werte[kSpalten] = {rtl::IntToStr(zeile - 1),
                                             rtl::DateToStr(s.Vorlage),
                                             rtl::DateToStr(s.Bearbeitet),
                                             s.System,
                                             s.DN,
                                             s.Kunde,
                                             s.BV,
                                             s.Bemerkung,
                                             s.Projektdatei,
                                             rtl::IntToStr(static_cast<int>(i) + 1)};
        for (int c = 0; c < kSpalten; ++c)
            StringGrid1->SetCells(c, zeile, werte[c]);
        ++zeile;
    }
    // Two title rows stay fixed; without an entry one empty row stands below them.
    StringGrid1->SetRowCount(std::max(zeile, 3));
    StringGrid1->SetFixedRows(2);
    // Selects the first entry, or the empty row if there is none.
    StringGrid1->SetRow(2);
}

// Closes the window when the file is gone, since there is nothing left to show. It also withdraws
// an earlier request to open a project.
void TForm33::Zeigeclick() {
    if (!Vorhanden(Datei())) {
        Close();
        return;
    }
    Oeffnen = false;
    Fuellen(true);
}

void TForm33::OhneFilterClick() {
    if (Vorhanden(Datei())) Fuellen(false);
}

// The hidden column tells an entry from the empty row, because an entry may have no project file.
// The result is empty in both cases.
std::string TForm33::GewaehlteDatei() const {
    const int r = StringGrid1->Row();
    return r >= 2 && !StringGrid1->Cells(9, r).empty() ? StringGrid1->Cells(8, r) : std::string();
}

// Deletes the selected entry by its position in the file. The title rows and the empty row hold no
// number there and end the call.
void TForm33::Pos_loeschenClick() {
    const int r = StringGrid1->Row();
    int position = 0;
    if (r < 2 || !rtl::TryStrToInt(StringGrid1->Cells(9, r), position)) return;
    const std::vector<TWiedervorlageSatz> saetze = WiedervorlageLesen(Datei());
    // With the last entry the list file goes too, together with its copy, instead of an empty file
    // being left behind. The emptied row then has no position, so another click has no effect.
    if (saetze.size() <= 1) {
        rtl::DeleteFile(rtl::ResolvePath(Ordner + kWV2Datei));
        rtl::DeleteFile(rtl::ResolvePath(Datei()));
        for (int c = 0; c < kSpalten; ++c)
            StringGrid1->SetCells(c, 2, "");
        AnzahlZeigen(0);
        StringGrid1->SetRowCount(3);
        return;
    }
    // The list as it was is saved under the second name before the shortened one is written, so it
    // holds the state before the latest deletion.
    WiedervorlageSchreiben(Ordner + kWV2Datei, saetze);
    std::vector<TWiedervorlageSatz> rest;
    for (std::size_t i = 0; i < saetze.size(); ++i)
        if (static_cast<int>(i) + 1 != position) rest.push_back(saetze[i]);
    WiedervorlageSchreiben(Datei(), rest);
    // Fills the grid anew, because the positions behind the deleted entry have moved up by one.
    // This also switches to the view of the due entries.
    Zeigeclick();
}

// The project is not opened here: the window closes with Oeffnen set, and GewaehlteDatei still
// names the selected row's file.
void TForm33::ProjektAnzeigeClick() {
    Oeffnen = true;
    SetModalResult(vcl::mrOk);
}

// Prints the whole list, whichever view is shown, by writing it to a text file and opening that in
// the text editor.
void TForm33::DruckClick() {
    if (!Vorhanden(Datei())) return;
    WVSortieren(Datei());
    const std::vector<TWiedervorlageSatz> saetze = WiedervorlageLesen(Datei());
    // One row per entry below the two title rows; one more stood there empty.
    StringGrid1->SetRowCount(std::max(static_cast<int>(saetze.size()) + 2, 3));
    StringGrid1->SetFixedRows(2);
    AnzahlZeigen(static_cast<int>(saetze.size()));
    const std::string druck = rtl::ResolvePath(Ordner + kWVDruckDatei);
    // A failed write stops here, so the editor does not open the text of an earlier call.
    if (!rtl::SafeWriteFile(druck, WiedervorlageDruckText(saetze))) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, druck));
    win::OpenWith(win::LoadOutsidePrograms().TextEditor, {druck}, win::SW_SHOWMAXIMIZED);
}

void TForm33::EndeClick() {
    SetModalResult(vcl::mrCancel);
}

// Creates the window at the first call and registers it for later ones. FormCreate is called by
// hand for the translation. A window of another type under this name gives nullptr.
TForm33* Form33() {
    if (vcl::TForm* f = Fenster("TForm33")) return dynamic_cast<TForm33*>(f);
    auto* neu = new TForm33(vcl::Application);
    neu->FormCreate();
    FensterMerken("TForm33", neu);
    return neu;
}

} // namespace tarifo
