/*
 * Searches the project files of a folder for a text and lets the user pick one of the hits.
 * ProjekteSuchen does the work without a window: it reads the first record of each candidate and
 * compares its text lines. TForm9 runs that search when it is shown and again on Start, and maps
 * the chosen row back to a file name through the index stored with the row. ProjektsucheAnmelden
 * connects this to the main window, whose service sets folder and text, shows the form and takes
 * Ergebnis if Akzeptiert was set.
 */
#include "pricetool/main/project_search.h"

#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_services.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/section_record.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"

#include <algorithm>
#include <filesystem>

namespace tarifo {

namespace {

// Changes the letters a to z only and does not depend on the locale. Other bytes stay as they are,
// so "ü" and "Ü" count as different.
std::string GrossAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The first record of a project file, or false when the file holds none.
bool ErsterSatz(const std::string& datei, TAbschnittSatz& satz) {
    std::string bytes;
    if (!rtl::ReadFileBytes(datei, bytes)) return false;
    const bool alt = rtl::LowerCase(rtl::ExtractFileExt(datei)) == ".klk";
    const std::size_t groesse = alt ? kAbschnittSatzAltGroesse : kAbschnittSatzGroesse;
    // Checked before the cut, so that the readers get exactly one full record. The view below
    // points into bytes, which therefore has to live until the record is converted.
    if (bytes.size() < groesse) return false;
    const std::string_view satzBytes = std::string_view(bytes).substr(0, groesse);
    satz = alt ? AltSatzKonvertieren(satzBytes) : AbschnittSatzLesen(satzBytes);
    return true;
}

} // namespace

std::vector<std::string> ProjekteSuchen(const std::string& ordner, const std::string& text) {
    std::vector<std::string> namen;
    if (text.empty()) return namen;
    const std::string gesucht = GrossAscii(text);
    // An empty folder means the current directory.
    const std::string pfad = rtl::OsName(rtl::ResolvePath(ordner.empty() ? rtl::GetCurrentDir() : ordner));
    std::error_code fehler;
    // With the error code a folder that cannot be opened gives an empty range instead of an
    // exception, and the result is simply empty.
    for (const auto& eintrag : std::filesystem::directory_iterator(pfad, fehler)) {
        if (!eintrag.is_regular_file(fehler)) continue;
        const std::string name = rtl::NameFromOs(eintrag.path().filename().string());
        // Tests the beginning of the extension in either case: ".klk" and ".KLA" pass, ".txt" does
        // not.
        if (rtl::LowerCase(rtl::ExtractFileExt(name)).rfind(".kl", 0) != 0) continue;
        TAbschnittSatz satz;
        if (!ErsterSatz(rtl::NameFromOs(eintrag.path().string()), satz)) continue;
        for (int i = 1; i <= 15; ++i)
            if (GrossAscii(satz.Zeilen[i]).find(gesucht) != std::string::npos) {
                namen.push_back(name);
                // One matching line is enough; without the break a file would be listed once per
                // matching line.
                break;
            }
    }
    // The directory is read in no defined order. Sorting compares bytes, so capital letters come
    // before small ones.
    std::sort(namen.begin(), namen.end());
    return namen;
}

TForm9::TForm9(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Form9");
    SetCaption(Key("#form9.Suchen#"));
    SetBorderStyle(vcl::bsDialog);
    SetPosition(vcl::poScreenCenter);
    SetFormStyle(vcl::fsStayOnTop);
    SetClientWidth(420);
    SetClientHeight(330);
    ComboBox1 = new vcl::TComboBox(this);
    ComboBox1->SetName("ComboBox1");
    ComboBox1->SetParent(this);
    ComboBox1->SetBounds(8, 10, 300, 24);
    StartButton = new vcl::TButton(this);
    StartButton->SetName("StartButton");
    StartButton->SetParent(this);
    StartButton->SetBounds(316, 8, 96, 26);
    StartButton->SetCaption("Start");
    StartButton->SetDefault(true);
    Label1 = new vcl::TLabel(this);
    Label1->SetName("Label1");
    Label1->SetParent(this);
    Label1->SetBounds(8, 44, 404, 18);
    // It repeats the search text: a typed "Müller & Söhne" keeps its "&".
    Label1->SetShowAccelChar(false);
    ListBox1 = new vcl::TListBox(this);
    ListBox1->SetName("ListBox1");
    ListBox1->SetParent(this);
    ListBox1->SetBounds(8, 66, 404, 214);
    // Sorted as the platform sorts a list box (the locale's order, case ignored); each row
    // keeps the index of its file in Dateien.
    ListBox1->SetSorted(true);
    OeffnenButton = new vcl::TButton(this);
    OeffnenButton->SetName("OeffnenButton");
    OeffnenButton->SetParent(this);
    OeffnenButton->SetBounds(100, 292, 100, 28);
    OeffnenButton->SetCaption(Key("#form9.button:&Öffnen#"));
    AbbruchButton = new vcl::TButton(this);
    AbbruchButton->SetName("AbbruchButton");
    AbbruchButton->SetParent(this);
    AbbruchButton->SetBounds(220, 292, 100, 28);
    AbbruchButton->SetCaption(Key("#form10.button:A&bbruch#"));
    AbbruchButton->SetCancel(true);
    StartButton->OnClick = [this](vcl::TObject*) { StartClick(); };
    OeffnenButton->OnClick = [this](vcl::TObject*) { nameClick(); };
    ListBox1->OnDblClick = [this](vcl::TObject*) { nameClick(); };
    AbbruchButton->OnClick = [this](vcl::TObject*) { AbClick(); };
    // The search runs as soon as the window appears, with the folder and text set beforehand.
    OnShow = [this](vcl::TObject*) { suchProz(); };
    suchenInit();
}

void TForm9::suchenInit() {
    Gefunden = false;
    Dateien.clear();
}

void TForm9::suchProz() {
    Gefunden = false;
    ListBox1->Items().Clear();
    Label1->SetCaption("< " + Suchtext + " > " + Uebersetzt("#unit9.Label:gefunden in:#"));
    // A row shows at most 80 characters of the name; the file opened is the whole one.
    Dateien = ProjekteSuchen(Ordner, Suchtext);
    // The list box sorts for itself, so a row number is no index into Dateien. With "Zoo.kla" at
    // index 0 and "adam.kla" at 1, the list shows "adam.kla" first, and its row carries the 1.
    for (std::size_t i = 0; i < Dateien.size(); ++i)
        ListBox1->Items().AddObject(Dateien[i].substr(0, 80), static_cast<intptr_t>(i));
    // SetFocus raises an exception on a control that cannot take the focus, for instance while it
    // is not visible.
    if (ListBox1->CanFocus()) ListBox1->SetFocus();
    if (ListBox1->Items().Count() > 0) {
        // The first hit is selected so that Open works without a click into the list.
        ListBox1->SetItemIndex(0);
        Gefunden = true;
    }
}

void TForm9::StartClick() {
    const std::string text = ComboBox1->Text();
    // A text searched before is not entered a second time.
    if (ComboBox1->Items().IndexOf(text) < 0) ComboBox1->Items().Add(text);
    Suchtext = text;
    suchProz();
}

// Does nothing without a hit or a selected row. Otherwise it takes the whole name from Dateien
// rather than the shortened row text. With an empty Ordner the bare name is returned, which fits a
// search in the current directory.
void TForm9::nameClick() {
    const int zeile = ListBox1->ItemIndex();
    if (!Gefunden || zeile < 0 || zeile >= ListBox1->Items().Count()) return;
    const intptr_t datei = ListBox1->Items().Objects(zeile);
    if (datei < 0 || datei >= static_cast<intptr_t>(Dateien.size())) return;
    const std::string& name = Dateien[static_cast<std::size_t>(datei)];
    Ergebnis = Ordner.empty() ? name : rtl::IncludeTrailingPathDelimiter(Ordner) + name;
    Akzeptiert = true;
    SetModalResult(vcl::mrOk);
}

void TForm9::AbClick() {
    SetModalResult(vcl::mrCancel);
}

// Creates the window at the first call and registers it, so later calls return the same one with
// its last search text. The result is nullptr when the window registered under this name has
// another type.
TForm9* Form9() {
    if (vcl::TForm* f = Fenster("TForm9")) return dynamic_cast<TForm9*>(f);
    auto* neu = new TForm9(vcl::Application);
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(neu, true, 0);
    FensterMerken("TForm9", neu);
    return neu;
}

// Each entry is made only where none exists yet, so a second call changes nothing and a service
// installed earlier stays in force.
void ProjektsucheAnmelden() {
    if (!FensterArt("TForm9"))
        FensterAnmelden("TForm9", {[](vcl::TComponent* owner) -> vcl::TForm* { return new TForm9(owner); },
                                   [](vcl::TForm& f) {
                                       if (TMultiLang* sprache = SprachKomponente())
                                           sprache->TranslateComponent(&f, true, 0);
                                   }});
    THauptfensterDienste& haupt = HauptfensterDienste();
    if (!haupt.SuchtextLeeren)
        haupt.SuchtextLeeren = [] {
            if (TForm9* f = Form9()) f->Suchtext.clear();
        };
    if (!haupt.ProjektSuchen)
        haupt.ProjektSuchen = [](const std::string& ordner, const std::string& text, std::string& datei) {
            TForm9* f = Form9();
            if (!f) return false;
            f->Ordner = ordner;
            // An empty text keeps the last one. Without any, the box shows "suche" as a mere
            // suggestion: Suchtext stays empty, and the search at the showing finds nothing until
            // Start takes over the text of the box.
            if (!text.empty()) f->Suchtext = text;
            f->ComboBox1->SetText(f->Suchtext.empty() ? std::string("suche") : f->Suchtext);
            f->Ergebnis.clear();
            f->Akzeptiert = false;
            f->ShowModal();
            if (!f->Akzeptiert) return false;
            datei = f->Ergebnis;
            return true;
        };
}

} // namespace tarifo
