/*
 * Two windows that show text files of the program folder are built, filled and registered here.
 * StartInfoAnmelden makes both known to the window registry and hooks the start information into
 * the main window's services. ZeigeStartInfo then shows the start text if the setting asks for it
 * and centres the listed windows. The result window reads its page anew at each activation, sends
 * it through HtmlAlsText to the memo and uses HtmlErstesBild to find the picture beside it.
 */
#include "pricetool/main/start_info.h"

#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/main_services.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"

#include <cctype>

namespace tarifo {

// These are class names handed to Fenster, apart from "TForm1", which stands for the main window
// itself. The header fixes the size: a further name needs the number raised there, and fewer names
// would leave empty entries that the centring loop still looks up.
const std::array<std::string_view, 36> kZentrierteFenster = {
    "TForm1",       "TForm2",          "TForm3",    "TForm6",       "TForm7",      "TForm8",
    "TForm9",       "TForm10",         "TForm11",   "TForm12",      "TForm13",     "TForm14",
    "TForm15",      "TForm16",         "TForm17",   "TForm18",      "TForm19",     "TForm21",
    "TForm22",      "TForm23",         "TForm24",   "TForm25",      "TForm10_1",   "TForm10_2",
    "TForm10_3",    "TForm10_4",       "TForm10_5", "TRVTuer_Form", "TExportGaeb", "TBildview",
    "TForm10_TQDW", "TForm10_Vennoxa", "TForm29",   "TForm30",      "TForm31",     "TForm33"};

namespace {

// Each line of the text as a line of the memo.
void ZeilenZeigen(vcl::TMemo& memo, std::string_view text) {
    rtl::TStringList zeilen;
    zeilen.SetText(text);
    // The result window fills the same memo again at each activation; without this the page would
    // be appended to itself.
    memo.Lines().Clear();
    for (int i = 0; i < zeilen.Count(); ++i)
        memo.Lines().Add(zeilen.Strings(i));
}

} // namespace

std::string HtmlErstesBild(std::string_view html) {
    // The copy makes the search blind to letter case. Its offsets are used on the original page,
    // which relies on LowerCase keeping every byte in its place.
    const std::string klein = rtl::LowerCase(std::string(html));
    const std::size_t src = klein.find("src=\"");
    if (src == std::string::npos) return {};
    // Five is the length of the searched text with its opening quote. With src="a.bmp" found at
    // offset 5, the name starts at 10, the closing quote is at 15, and 15 - 5 - 5 = 5 characters
    // are taken.
    const std::size_t ende = html.find('"', src + 5);
    if (ende == std::string_view::npos) return {};
    return HtmlAlsText(html.substr(src + 5, ende - src - 5));
}

// One pass from left to right in which every branch moves i forward or ends the loop. Tags yield a
// line break, a rule or nothing; other characters are copied unless they are line ends or start a
// known entity.
std::string HtmlAlsText(std::string_view html) {
    static const std::pair<std::string_view, char> entitaeten[] = {
        {"&nbsp;", ' '}, {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    std::string text;
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t ende = html.find('>', i);
            // A tag that is never closed ends the conversion; the text gathered so far is still
            // returned.
            if (ende == std::string_view::npos) break;
            std::string tag;
            // The name stops at the first blank, so attributes do not disturb the comparison
            // below. The casts are needed because isspace and tolower are undefined for the
            // negative values a char above 127 may have.
            for (std::size_t k = i + 1; k < ende && !std::isspace(static_cast<unsigned char>(html[k])); ++k)
                tag += static_cast<char>(std::tolower(static_cast<unsigned char>(html[k])));
            i = ende + 1;
            if (tag == "head") {
                // Title and style are not part of what the page shows.
                const std::size_t kopfEnde = rtl::LowerCase(html).find("</head>", i);
                // Seven is the length of the closing head tag. A head that is never closed takes
                // the rest of the page with it.
                i = kopfEnde == std::string::npos ? html.size() : kopfEnde + 7;
            } else if (tag == "br" || tag == "/h2") {
                text += "\r\n";
            } else if (tag == "hr") {
                text += "\r\n" + std::string(60, '-') + "\r\n";
            }
            continue;
        }
        // Line ends of the source carry no meaning in the shown text; only the tags above start a
        // new line.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        // An unknown entity falls through and its ampersand is copied like any other character.
        // Decoded text is not scanned again, because i jumps past the whole entity.
        if (c == '&') {
            bool erkannt = false;
            for (const auto& [name, zeichen] : entitaeten)
                if (html.substr(i, name.size()) == name) {
                    text += zeichen;
                    i += name.size();
                    erkannt = true;
                    break;
                }
            if (erkannt) continue;
        }
        text += c;
        ++i;
    }
    return text;
}

// ---- start information ----------------------------------------------------------------

TStartInfoForm::TStartInfoForm(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("StartInfoForm");
    SetCaption(Key("#startinfoform:Information#"));
    SetPosition(vcl::poDesktopCenter);
    SetBounds(0, 0, 400, 376);
    // The form is the owner of its controls in the VCL manner, so these pointers are not deleted
    // here.
    Memo1 = new vcl::TMemo(this);
    Memo1->SetName("Memo1");
    Memo1->SetParent(this);
    Memo1->SetBounds(8, 8, 376, 260);
    Memo1->SetReadOnly(true);
    Memo1->SetScrollBars(vcl::ssVertical);
    CheckBox1 = new vcl::TCheckBox(this);
    CheckBox1->SetName("CheckBox1");
    CheckBox1->SetParent(this);
    CheckBox1->SetBounds(8, 276, 376, 20);
    CheckBox1->SetCaption(Key("#startinfoform:Diesen Hinweis nicht mehr zeigen#"));
    Button1 = new vcl::TButton(this);
    Button1->SetName("Button1");
    Button1->SetParent(this);
    Button1->SetBounds(152, 304, 90, 26);
    Button1->SetCaption(Key("#form10.button:&Ok#"));
    Button1->OnClick = [this](vcl::TObject*) { Button1Click(); };
}

// Without a language component the texts stay as the constructor set them.
void TStartInfoForm::FormCreate() {
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

void TStartInfoForm::Button1Click() {
    // Ticking the box alone stores nothing; the setting is written only here. ZeigeStartInfo asks
    // for exactly "1", so "0" keeps the window away from then on. Without a main window the choice
    // is dropped and the window still closes.
    if (CheckBox1->Checked() && Form1) Form1->IniSchreiben("General", "StartInfoForm", "0");
    Close();
}

void TForm1::ZeigeStartInfo() {
    // Closing the start information activates the main window again: that is no new
    // activation to show it for.
    if (StartInfoLaeuft) return;
    // The cast gives null when there is no such window, and then only the placing below is done.
    auto* info = dynamic_cast<TStartInfoForm*>(Fenster("TStartInfoForm"));
    std::string text;
    // A missing file shows nothing; the windows are placed all the same.
    if (info && IniLesen("GENERAL", "StartInfoForm") == "1" &&
        rtl::ReadFileBytes(rtl::ResolvePath(ProgrammPfad + "StartInfo.txt"), text)) {
        ZeilenZeigen(*info->Memo1, text);
        // Set before ShowModal, because the activation to be ignored can arrive before that call
        // returns. It must be cleared on the exception path too: left set, it would end every
        // later call at the top, and the windows would no longer be placed either.
        StartInfoLaeuft = true;
        try {
            info->ShowModal();
        } catch (...) {
            StartInfoLaeuft = false;
            throw;
        }
        StartInfoLaeuft = false;
    }
    for (std::string_view klasse : kZentrierteFenster) {
        vcl::TForm* fenster = klasse == "TForm1" ? this : Fenster(klasse);
        if (!fenster) continue;
        // With any other position mode the form could work out its own place when shown and
        // override Left and Top.
        fenster->SetPosition(vcl::poDesigned);
        // Whole-number halves: a screen 1920 wide and a window 966 wide give 960 - 483 = 477. A
        // window wider than the screen gets a negative left edge, so it sticks out equally on both
        // sides.
        fenster->SetLeft(vcl::Screen->Width() / 2 - fenster->Width() / 2);
        fenster->SetTop(vcl::Screen->Height() / 2 - fenster->Height() / 2);
    }
}

// ---- result window ----------------------------------------------------------------------

TForm35::TForm35(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Form35");
    SetCaption("Varo QB");
    SetPosition(vcl::poDesktopCenter);
    SetBounds(0, 0, 966, 618);
    Image1 = new vcl::TImage(this);
    Image1->SetName("Image1");
    Image1->SetParent(this);
    // The picture takes a fixed strip on the right and the memo, aligned to the client area, the
    // remainder; while the picture is hidden the memo has the full width.
    Image1->SetAlign(vcl::alRight);
    Image1->SetWidth(420);
    Image1->SetCenter(true);
    Image1->SetProportional(true);
    Image1->Hide();
    Memo1 = new vcl::TMemo(this);
    Memo1->SetName("Memo1");
    Memo1->SetParent(this);
    Memo1->SetAlign(vcl::alClient);
    Memo1->SetReadOnly(true);
    Memo1->SetScrollBars(vcl::ssBoth);
    Memo1->SetWordWrap(false);
    // The calculation's printout is laid out in columns.
    Memo1->Font().SetName("Courier New");
    OnActivate = [this](vcl::TObject*) { ini(); };
}

void TForm35::ini() {
    // Without a main window the current directory serves as the program folder. The path must end
    // in a delimiter, since the file name is simply appended.
    const std::string pfad =
        Form1 ? Form1->ProgrammPfad : rtl::IncludeTrailingPathDelimiter(rtl::GetCurrentDir());
    std::string html;
    rtl::ReadFileBytes(rtl::ResolvePath(pfad + "qb.htm"), html);
    ZeilenZeigen(*Memo1, HtmlAlsText(html));
    // The system picture the page names, when it is there and can be read.
    const std::string bild = rtl::ResolvePath(HtmlErstesBild(html));
    // Becomes true only after the load has returned. A failed load, or a page without a picture,
    // therefore also hides the one left from an earlier call.
    bool gezeigt = false;
    if (!bild.empty() && rtl::FileExists(bild)) {
        try {
            Image1->Picture().LoadFromFile(rtl::OsName(bild));
            gezeigt = true;
        } catch (const std::exception&) {
            // A damaged picture is left out as a missing one is.
        }
    }
    Image1->SetVisible(gezeigt);
}

void ErgebnisFensterZeigen() {
    auto* fenster = dynamic_cast<TForm35*>(Fenster("TForm35"));
    if (!fenster) return;
    // Fills the window before it appears; its activation then loads the page once more.
    fenster->ini();
    fenster->ShowModal();
}

void StartInfoAnmelden() {
    // The checks here and below make a repeated call harmless: an entry or handler already in
    // place is kept.
    if (!FensterArt("TStartInfoForm"))
        FensterAnmelden("TStartInfoForm",
                        {[](vcl::TComponent* owner) -> vcl::TForm* { return new TStartInfoForm(owner); },
                         [](vcl::TForm& f) { static_cast<TStartInfoForm&>(f).FormCreate(); }});
    if (!FensterArt("TForm35"))
        FensterAnmelden("TForm35",
                        {[](vcl::TComponent* owner) -> vcl::TForm* { return new TForm35(owner); }, {}});
    THauptfensterDienste& haupt = HauptfensterDienste();
    if (!haupt.ZeigeStartInfo)
        haupt.ZeigeStartInfo = [] {
            // Form1 is tested when the service is called, not when it is installed, so
            // registration may come before the main window is created.
            if (Form1) Form1->ZeigeStartInfo();
        };
}

} // namespace tarifo
