/*
 * Lets the user browse folders for pictures, preview the one clicked and open it in full size.
 * Choosing a filter sets the mask and reads the folder again; a click in the file list loads the
 * picture once and hands it to both the preview and the viewer, so the full-size button only has
 * to show a window that is already filled. The folder shown is kept in Ordner and is also made the
 * current directory of the process, which closing or cancelling the album sets back to the program
 * folder. FormCreate has to run before the album is first shown, because it sets the starting
 * folder.
 */
#include "pricetool/main/picture_dialogs.h"

#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/collation.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tarifo {

namespace {

// The row is the item index in the filter box; column 0 holds the text shown, column 1 the mask.
// FilterWaehlen accepts only 0 and 1, so a further row needs that limit raised too.
const char* const kFilter[2][2] = {{"#form25.filter:Bilddateien (*.bmp, *.jpg)#", "*.bmp;*.jpg"},
                                   {"#form25.filter:Alle Dateien(*.*)#", "*.*"}};

// A file name against a mask list such as "*.bmp;*.jpg" (letter case ignored).
bool PasstZurMaske(const std::string& name, const std::string& maske) {
    const std::string klein = rtl::LowerCase(name);
    std::size_t anfang = 0;
    // "<=" lets an empty mask pass once and match nothing; after the last part anfang is size + 1,
    // which ends the loop.
    while (anfang <= maske.size()) {
        std::size_t ende = maske.find(';', anfang);
        if (ende == std::string::npos) ende = maske.size();
        const std::string teil = rtl::LowerCase(rtl::Trim(maske.substr(anfang, ende - anfang)));
        if (teil == "*.*" || teil == "*") return true;
        // "*.jpg" is compared as the ending ".jpg": the name must be longer than these 4
        // characters, so "a.jpg" fits and a file named just ".jpg" does not. A part that does not
        // begin with "*." matches nothing.
        if (teil.rfind("*.", 0) == 0 && klein.size() > teil.size() - 1 &&
            klein.compare(klein.size() - (teil.size() - 1), teil.size() - 1, teil.substr(1)) == 0)
            return true;
        anfang = ende + 1;
    }
    return false;
}

void Uebersetzen(vcl::TForm& f) {
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(&f, true, 0);
}

} // namespace

// The width follows the picture's proportions at height 160 and is capped at 153: 300 x 400 gives
// 120, while 640 x 480 would give 213 and gets 153.
int VorschauBreite(int w, int h) {
    // A picture without a size gets the full frame, which also keeps the division from a zero
    // height.
    if (w <= 0 || h <= 0) return 153;
    const int breite = static_cast<int>(std::lround(static_cast<double>(w) / h * 160));
    return breite < 154 ? breite : 153;
}

// ---- viewer ----------------------------------------------------------------------------

TBildview::TBildview(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Bildview");
    SetPosition(vcl::poDesktopCenter);
    SetColor(vcl::clWhite);
    Image1 = new vcl::TImage(this);
    Image1->SetName("Image1");
    Image1->SetParent(this);
    Image1->SetBounds(0, 0, 100, 100);
    // Written in lower case so the table has its row; the lookup ignores the case.
    SetHint(Key("#bildview.hint:Zu Skizze mit ALT+D#"));
    SetShowHint(true);
    SetKeyPreview(true);
    OnKeyDown = [this](vcl::TObject*, std::uint16_t& taste, vcl::TShiftState shift) { FormKeyDown(taste, shift); };
}

// Image and client area both take the picture's size, so the window encloses it without a margin.
void TBildview::BildSetzen(const vcl::TPicture& bild) {
    Image1->Picture().Assign(&bild);
    Image1->SetBounds(0, 0, bild.Width(), bild.Height());
    SetClientWidth(bild.Width());
    SetClientHeight(bild.Height());
}

void TBildview::FormKeyDown(std::uint16_t& Key, vcl::TShiftState Shift) {
    // Key codes of letters are the capitals, whether or not Shift is held. Ctrl is ruled out
    // because Windows reports AltGr as Ctrl+Alt, so AltGr+D does not trigger the command.
    if (Key != 'D' || !Shift.Contains(vcl::ssAlt) || Shift.Contains(vcl::ssCtrl) || Shift.Contains(vcl::ssShift))
        return;
    // A zeroed key counts as handled and goes no further.
    Key = 0;
    try {
        // Runs before the print dialog, so cancelling the printing does not undo it.
        if (Form1) Form1->FormZuSkizze();
        // Named before the dialog, which proposes a file after it.
        vcl::Printer()->SetTitle(Caption());
        vcl::TPrintDialog dialog(nullptr);
        if (!dialog.Execute()) return;
        vcl::TBitmap bild;
        vcl::GetControlImage(this, bild);
        vcl::PrintImageFitted(bild, Caption());
    } catch (...) {
        vcl::Application->HandleException(this);
    }
}

// ---- album -----------------------------------------------------------------------------

TForm25::TForm25(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Form25");
    SetCaption(Key("#form25:Bilder#"));
    SetBorderStyle(vcl::bsDialog);
    SetPosition(vcl::poScreenCenter);
    SetClientWidth(560);
    SetClientHeight(300);
    const auto liste = [this](const char* name, int left, int top, int w, int h) {
        auto* l = new vcl::TListBox(this);
        l->SetName(name);
        l->SetParent(this);
        l->SetBounds(left, top, w, h);
        return l;
    };
    DirectoryListBox1 = liste("DirectoryListBox1", 8, 8, 180, 244);
    FileListBox1 = liste("FileListBox1", 196, 36, 180, 216);
    Maske = new vcl::TEdit(this);
    Maske->SetName("Maske");
    Maske->SetParent(this);
    Maske->SetBounds(196, 8, 180, 24);
    Maske->SetReadOnly(true);
    FilterComboBox1 = new vcl::TComboBox(this);
    FilterComboBox1->SetName("FilterComboBox1");
    FilterComboBox1->SetParent(this);
    FilterComboBox1->SetBounds(8, 262, 368, 24);
    FilterComboBox1->SetStyle(vcl::csDropDownList);
    for (const auto& f : kFilter)
        FilterComboBox1->Items().Add(Key(f[0]));
    Panel1 = new vcl::TPanel(this);
    Panel1->SetName("Panel1");
    Panel1->SetParent(this);
    Panel1->SetBounds(388, 8, 153, 160);
    Panel1->SetBevelOuter(vcl::bvLowered);
    Panel1->SetCaption("");
    Image1 = new vcl::TImage(this);
    Image1->SetName("Image1");
    Image1->SetParent(Panel1);
    Image1->SetAlign(vcl::alClient);
    Image1->SetStretch(true);
    Button1 = new vcl::TButton(this);
    Button1->SetName("Button1");
    Button1->SetParent(this);
    Button1->SetBounds(400, 190, 140, 28);
    Button1->SetCaption(Key("#form25.button1:&Vollbild#"));
    Button2 = new vcl::TButton(this);
    Button2->SetName("Button2");
    Button2->SetParent(this);
    Button2->SetBounds(400, 226, 140, 28);
    Button2->SetCaption(Key("#form10.button:A&bbruch#"));
    Button2->SetCancel(true);
    Button1->OnClick = [this](vcl::TObject*) { Button1Click(); };
    Button2->OnClick = [this](vcl::TObject*) { Button2Click(); };
    // A file that cannot be loaded raises in the handler; the error is reported here and the album
    // stays open.
    FileListBox1->OnClick = [this](vcl::TObject*) {
        try {
            FileListBox1Click();
        } catch (...) {
            vcl::Application->HandleException(this);
        }
    };
    DirectoryListBox1->OnDblClick = [this](vcl::TObject*) { OrdnerWechseln(); };
    FilterComboBox1->OnChange = [this](vcl::TObject*) { FilterWaehlen(FilterComboBox1->ItemIndex()); };
    OnShow = [this](vcl::TObject*) { FormShow(); };
    // The viewer goes with the album, and the current directory that OrdnerZeigen moved is set
    // back, so that relative paths resolve from the program folder again.
    OnClose = [this](vcl::TObject*, vcl::TCloseAction&) {
        if (TBildview* v = Bildview(); v && v->Visible()) v->Close();
        if (Form1) rtl::SetCurrentDir(Form1->ProgrammPfad);
    };
}

void TForm25::FormCreate() {
    Uebersetzen(*this);
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateTStrings(FilterComboBox1->Items(), 0);
    // "images" is appended directly, so the fallback path needs its trailing delimiter added.
    const std::string programm = Form1 ? Form1->ProgrammPfad : rtl::IncludeTrailingPathDelimiter(rtl::GetCurrentDir());
    Ordner = rtl::IncludeTrailingPathDelimiter(rtl::ResolvePath(programm + "images"));
    Panel1->SetHeight(160);
    Panel1->SetWidth(153);
}

// The second call decides: each showing starts with the picture mask, in the folder that was shown
// last.
void TForm25::FormShow() {
    FilterWaehlen(1);
    FilterWaehlen(0);
}

// The mask has to be in its field before OrdnerZeigen runs, since the files are matched against
// that text.
void TForm25::FilterWaehlen(int eintrag) {
    if (eintrag < 0 || eintrag > 1) return;
    FilterComboBox1->SetItemIndex(eintrag);
    Maske->SetText(kFilter[eintrag][1]);
    OrdnerZeigen(Ordner);
}

void TForm25::OrdnerZeigen(const std::string& ordner) {
    Ordner = rtl::IncludeTrailingPathDelimiter(ordner);
    DirectoryListBox1->Items().Clear();
    FileListBox1->Items().Clear();
    std::vector<std::string> ordnerNamen, dateien;
    std::error_code fehler;
    // With the error code, a folder that cannot be opened does not raise here; the lists then hold
    // just the ".." entry, which still leads back up.
    for (const auto& e : std::filesystem::directory_iterator(rtl::OsName(Ordner), fehler)) {
        const std::string name = rtl::NameFromOs(e.path().filename().string());
        if (e.is_directory(fehler))
            ordnerNamen.push_back(name);
        else if (PasstZurMaske(name, Maske->Text()))
            dateien.push_back(name);
    }
    // The platform's folder and file lists are sorted lists: letter case ignored, umlauts
    // beside their base letters.
    vcl::SortTextsLocale(ordnerNamen);
    vcl::SortTextsLocale(dateien);
    // Added after the sorting so that it stays on top. The brackets around the folder names are
    // taken off again in OrdnerWechseln.
    DirectoryListBox1->Items().Add("..");
    for (const std::string& n : ordnerNamen)
        DirectoryListBox1->Items().Add("[" + n + "]");
    for (const std::string& n : dateien)
        FileListBox1->Items().Add(n);
    rtl::SetCurrentDir(Ordner);
}

void TForm25::OrdnerWechseln() {
    const int i = DirectoryListBox1->ItemIndex();
    if (i < 0) return;
    const std::string eintrag = DirectoryListBox1->Items().Strings(i);
    if (eintrag == "..") {
        // Without its last delimiter the folder counts as a file name, so ExtractFilePath yields
        // the parent: "/a/b/" becomes "/a/b" and then "/a/". An empty result means there is
        // nothing above, and the list stays.
        std::string ohne = Ordner.substr(0, Ordner.size() - 1);
        const std::string oben = rtl::ExtractFilePath(ohne);
        if (!oben.empty()) OrdnerZeigen(oben);
        return;
    }
    // Cuts the first and last character: "[Urlaub]" has 8, and the 6 from position 1 are "Urlaub".
    OrdnerZeigen(Ordner + eintrag.substr(1, eintrag.size() - 2));
}

void TForm25::FileListBox1Click() {
    const int i = FileListBox1->ItemIndex();
    if (i < 0) return;
    const std::string name = FileListBox1->Items().Strings(i);
    // Loaded into a local picture first, so that preview, frame width and viewer change only after
    // the loading has succeeded.
    vcl::TPicture bild;
    // A file that is no picture raises here and the preview keeps what it showed.
    bild.LoadFromFile(rtl::OsName(Ordner + name));
    Image1->Picture().Assign(&bild);
    Panel1->SetWidth(VorschauBreite(bild.Width(), bild.Height()));
    if (TBildview* v = Bildview()) {
        // This caption also serves as the print title in TBildview::FormKeyDown.
        v->SetCaption(name + rtl::Format(" (%d x %d)", {bild.Width(), bild.Height()}));
        v->BildSetzen(bild);
    }
}

void TForm25::Button1Click() {
    // Until a picture has been picked the viewer has no graphic, and the button does nothing.
    if (TBildview* v = Bildview(); v && v->Image1->Picture().Graphic()) v->ShowModal();
}

void TForm25::Button2Click() {
    if (TBildview* v = Bildview(); v && v->Visible()) v->Close();
    SetModalResult(vcl::mrCancel);
    if (Form1) rtl::SetCurrentDir(Form1->ProgrammPfad);
}

// Creates the viewer on first use and hands out the remembered one afterwards, so the album fills
// and shows the same window. The cast gives null if a window of another type is kept under the
// name, which is why callers test the result.
TBildview* Bildview() {
    if (vcl::TForm* f = Fenster("TBildview")) return dynamic_cast<TBildview*>(f);
    auto* neu = new TBildview(vcl::Application);
    Uebersetzen(*neu);
    FensterMerken("TBildview", neu);
    return neu;
}

TForm25* Form25() {
    if (vcl::TForm* f = Fenster("TForm25")) return dynamic_cast<TForm25*>(f);
    auto* neu = new TForm25(vcl::Application);
    // Comes before the window is remembered, so an album found by name already has its starting
    // folder.
    neu->FormCreate();
    FensterMerken("TForm25", neu);
    return neu;
}

// A name that is already registered is left alone, so a repeated call changes nothing. Each entry
// pairs the creation with the preparation that Bildview() and Form25() do themselves; the two ways
// have to stay alike.
void BildfensterAnmelden() {
    if (!FensterArt("TBildview"))
        FensterAnmelden("TBildview", {[](vcl::TComponent* owner) -> vcl::TForm* { return new TBildview(owner); },
                                      [](vcl::TForm& f) { Uebersetzen(f); }});
    if (!FensterArt("TForm25"))
        FensterAnmelden("TForm25", {[](vcl::TComponent* owner) -> vcl::TForm* { return new TForm25(owner); },
                                    [](vcl::TForm& f) { static_cast<TForm25&>(f).FormCreate(); }});
}

} // namespace tarifo
