// The rich edit control: text and RTF in and out, lines, attributes of the selection and of
// paragraphs, default attributes and character sets, search, undo, the clipboard, keys
// and events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/rtf/reader.h"
#include "platform/rtf/writer.h"
#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/testing.h"
#include "tests/platform/rtf/rtf_test_util.h"

using namespace vcl;
namespace vt = vcl::testing;
namespace fs = std::filesystem;
using rtf::test::Dump;

namespace {

using Log = std::vector<std::string>;

// An editor that keeps what its overrides saw, as the program's editors override them.
class LoggingEdit : public TRichEdit {
public:
    LoggingEdit(TComponent* owner, Log& log) : TRichEdit(owner), log_(log) {}
    void KeyDown(uint16_t& key, TShiftState shift) override {
        log_.push_back("down " + std::to_string(key));
        TRichEdit::KeyDown(key, shift);
    }
    void DoExit() override {
        log_.push_back("exit");
        TRichEdit::DoExit();
    }

private:
    Log& log_;
};

class RichEdit : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(Application);
        form->SetBounds(50, 50, 500, 400);
        edit = Add();
    }
    void TearDown() override { vt::DestroyAllForms(); }
    TRichEdit* Add(int top = 0) {
        auto* e = new TRichEdit(form);
        e->SetParent(form);
        e->SetBounds(0, top, 480, 150);
        return e;
    }
    static std::string Root() { return std::getenv("MIVO_ROOT"); }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The runs of the first paragraph as "text:b" / "text:-" (bold or not).
    static std::string Runs(const TRichEdit& e, int paragraph = 0) {
        std::string out;
        for (const rtf::Inline& in :
             std::get<rtf::Paragraph>(e.Document().body.at(static_cast<size_t>(paragraph))).items)
            out += "[" + in.text + (in.format.bold ? ":b" : ":-") + "]";
        return out;
    }
    TForm* form = nullptr;
    TRichEdit* edit = nullptr;
};

} // namespace

TEST_F(RichEdit, PuttingTextInFiresOneChangeAndLeavesItUnmodified) {
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    edit->SetText("eins\r\nzwei");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(edit->Modified());
    EXPECT_EQ(edit->Text(), "eins\r\nzwei");
    EXPECT_EQ(Dump(edit->Document()), "eins\nzwei\n");
    // Text that reads as RTF is RTF.
    edit->SetText("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 normal {\\b fett}\\par}");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(edit->Text(), "normal fett");
    EXPECT_EQ(Runs(*edit), "[normal :-][fett:b]");
    // Programmatic edits fire too and count as modifications.
    edit->SetSelStart(0);
    edit->SetSelText("ganz ");
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(edit->Modified());
    EXPECT_EQ(edit->Text(), "ganz normal fett");
    edit->Lines().Add("neu");
    EXPECT_EQ(changes, 4);
    edit->Clear();
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_FALSE(edit->Modified());
}

TEST_F(RichEdit, LinesFollowTheParagraphsAndAFinalEmptyOneIsNoLine) {
    const struct {
        const char* text;
        int count;
        const char* afterAdd;
    } cases[] = {
        {"", 0, "x\r\n"},
        {"a", 1, "a\r\nx"},
        {"a\r\n", 1, "a\r\nx\r\n"},
        {"a\r\nb", 2, "a\r\nb\r\nx"},
        {"a\r\n\r\n", 2, "a\r\n\r\nx\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        edit->SetText(c.text);
        EXPECT_EQ(edit->Lines().Count(), c.count);
        edit->Lines().Add("x");
        EXPECT_EQ(edit->Text(), c.afterAdd);
        EXPECT_EQ(edit->Lines().Strings(c.count), "x");
    }
    EXPECT_THROW(edit->Lines().Strings(9), EInvalidOperation);
    // An added line is in the default attributes, whatever ends the text before it.
    edit->SetText("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\b fett}");
    edit->Lines().Add("normal");
    EXPECT_EQ(Runs(*edit, 1), "[normal:-]");
}

TEST_F(RichEdit, SelectionAttributesFormatTheSelectionOrWhatIsTypedNext) {
    edit->SetText("abcdef");
    edit->SetSelStart(1);
    edit->SetSelLength(3);
    EXPECT_EQ(edit->SelText(), "bcd");
    TTextAttributes& a = edit->SelAttributes();
    a.SetStyle({fsBold, fsUnderline});
    a.SetSize(14);
    a.SetName("Times New Roman");
    a.SetColor(clRed);
    EXPECT_EQ(Runs(*edit), "[a:-][bcd:b][ef:-]");
    const rtf::Inline& run = std::get<rtf::Paragraph>(edit->Document().body[0]).items[1];
    EXPECT_EQ(run.format.fontName, "Times New Roman");
    EXPECT_EQ(run.format.halfPoints, 28);
    EXPECT_TRUE(run.format.underline);
    EXPECT_EQ(run.format.color, rtf::Rgb(255, 0, 0));
    EXPECT_EQ(a.Style(), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_EQ(a.Size(), 14);
    EXPECT_EQ(a.Name(), "Times New Roman");
    EXPECT_EQ(a.Color(), clRed);
    // The reader's colour reads as the window text colour and can be set back.
    a.SetColor(clWindowText);
    EXPECT_EQ(std::get<rtf::Paragraph>(edit->Document().body[0]).items[1].format.color, rtf::kAutoColor);
    // Without a selection the attributes are those of the text typed next.
    edit->SetSelStart(6);
    a.SetStyle({fsItalic});
    EXPECT_EQ(Runs(*edit), "[a:-][bcd:b][ef:-]");
    edit->SetSelText("X");
    const auto& items = std::get<rtf::Paragraph>(edit->Document().body[0]).items;
    EXPECT_EQ(items.back().text, "X");
    EXPECT_TRUE(items.back().format.italic);
    // A font from a font dialog and back.
    TFont font;
    font.SetName("Courier New");
    font.SetSize(9);
    font.SetStyle({fsBold});
    edit->SelectAll();
    a.Assign(font);
    TFont back;
    a.AssignTo(back);
    EXPECT_EQ(back.Name(), "Courier New");
    EXPECT_EQ(back.Size(), 9);
    EXPECT_EQ(back.Style(), TFontStyles{fsBold});
}

TEST_F(RichEdit, ParagraphAttributesChangeTheParagraphsTheSelectionTouches) {
    edit->SetText("eins\r\nzwei\r\ndrei");
    edit->SetSelStart(2);      // inside "eins"
    edit->SetSelLength(5);     // into "zwei"
    TParaAttributes& p = edit->Paragraph();
    p.SetAlignment(taCenter);
    p.SetFirstIndent(36);
    p.SetLeftIndent(18); // the following lines, relative to the first
    p.SetRightIndent(10);
    p.SetNumbering(nsBullet);
    p.SetTabCount(2);
    p.SetTab(0, 72);
    p.SetTab(1, 144);
    p.SetTab(5, 300); // past TabCount: nothing
    EXPECT_EQ(p.Alignment(), taCenter);
    EXPECT_EQ(p.FirstIndent(), 36);
    EXPECT_EQ(p.LeftIndent(), 18);
    EXPECT_EQ(p.RightIndent(), 10);
    EXPECT_EQ(p.Numbering(), nsBullet);
    EXPECT_EQ(p.TabCount(), 2);
    EXPECT_EQ(p.Tab(1), 144);
    EXPECT_EQ(p.Tab(2), 0);
    const rtf::Story& body = edit->Document().body;
    for (int i : {0, 1}) {
        const rtf::ParaFormat& f = std::get<rtf::Paragraph>(body[static_cast<size_t>(i)]).format;
        EXPECT_EQ(f.alignment, rtf::Alignment::Center) << i;
        EXPECT_EQ(f.leftIndent, (36 + 18) * 20) << i;
        EXPECT_EQ(f.firstIndent, -18 * 20) << i;
        EXPECT_EQ(f.rightIndent, 200) << i;
        EXPECT_TRUE(f.bullet) << i;
        EXPECT_EQ(f.tabs, (std::vector<rtf::TabStop>{{1440, rtf::TabAlign::Left}, {2880, rtf::TabAlign::Left}})) << i;
    }
    EXPECT_TRUE(std::get<rtf::Paragraph>(body[2]).format == rtf::ParaFormat{});
    // Moving the first line keeps the offset of the following ones.
    edit->SetSelStart(0);
    p.SetFirstIndent(0);
    EXPECT_EQ(p.LeftIndent(), 18);
    p.SetNumbering(nsNone);
    p.SetTabCount(40);
    EXPECT_EQ(p.TabCount(), TParaAttributes::MaxTabs);
    EXPECT_FALSE(std::get<rtf::Paragraph>(edit->Document().body[0]).format.bullet);
    EXPECT_TRUE(std::get<rtf::Paragraph>(edit->Document().body[1]).format.bullet);
}

TEST_F(RichEdit, DefaultAttributesFormatPlainTextAndNameItsCodePage) {
    // The control's font is its default format.
    edit->Font().SetName("Courier New");
    edit->Font().SetSize(10);
    EXPECT_EQ(edit->DefAttributes().Name(), "Courier New");
    EXPECT_EQ(edit->DefAttributes().Size(), 10);
    edit->SetText("Zeile");
    const rtf::CharFormat& f = std::get<rtf::Paragraph>(edit->Document().body[0]).items[0].format;
    EXPECT_EQ(f.fontName, "Courier New");
    EXPECT_EQ(f.halfPoints, 20);
    // Plain text is read and written in the code page of its character set.
    edit->DefAttributes().SetCharset(EASTEUROPE_CHARSET);
    edit->SetText("P\xf8\xedli\x9a");       // "Příliš" in code page 1250
    EXPECT_EQ(Dump(edit->Document()), "P\xc5\x99\xc3\xadli\xc5\xa1\n");
    EXPECT_EQ(edit->Text(), "P\xf8\xedli\x9a");
    edit->DefAttributes().SetCharset(ANSI_CHARSET);
    edit->SetText("\xe4\xf6\xfc");
    EXPECT_EQ(Dump(edit->Document()), "\xc3\xa4\xc3\xb6\xc3\xbc\n");
    // Set on an empty control, the default formats what is typed.
    edit->Clear();
    edit->DefAttributes().SetStyle({fsBold});
    EXPECT_FALSE(edit->CanUndo());
    EXPECT_FALSE(edit->Modified());
    edit->SetSelText("fett");
    EXPECT_EQ(Runs(*edit), "[fett:b]");
    EXPECT_EQ(edit->Lines().Count(), 1);
}

TEST_F(RichEdit, RtfAndPlainTextGoThroughStreamsAndFiles) {
    const std::string rtfIn = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 A {\\b B}\\par\\qc Mitte\\par}";
    TMemoryStream in(rtfIn);
    edit->Lines().LoadFromStream(in);
    EXPECT_EQ(Dump(edit->Document()), "A B\nMitte\n");
    TMemoryStream out;
    edit->Lines().SaveToStream(out);
    auto back = rtf::ReadRtf(out.Bytes());
    ASSERT_TRUE(back.has_value());
    rtf::test::ExpectSameDocument(*back, edit->Document());
    // Plain-text mode writes the text and reads RTF as text.
    edit->SetPlainText(true);
    TMemoryStream plain;
    edit->Lines().SaveToStream(plain);
    EXPECT_EQ(plain.Bytes(), "A B\r\nMitte");
    TMemoryStream asText(rtfIn);
    edit->Lines().LoadFromStream(asText);
    EXPECT_EQ(edit->Text(), rtfIn);
    edit->SetPlainText(false);

    const std::string dir = Root() + "/texte";
    fs::create_directories(dir);
    edit->SetText(rtfIn);
    edit->Lines().SaveToFile(dir + "/brief.rtf");
    EXPECT_TRUE(rtf::IsRtf(Read(dir + "/brief.rtf")));
    edit->SetPlainText(true);
    edit->Lines().SaveToFile(dir + "/brief.txt");
    EXPECT_EQ(Read(dir + "/brief.txt"), "A B\r\nMitte");
    edit->SetPlainText(false);
    auto* other = Add(160);
    other->Lines().LoadFromFile(dir + "/brief.rtf");
    rtf::test::ExpectSameDocument(edit->Document(), other->Document());
    other->Lines().LoadFromFile(dir + "/brief.txt");
    EXPECT_EQ(Dump(other->Document()), "A B\nMitte\n");
    EXPECT_THROW(other->Lines().LoadFromFile(dir + "/fehlt.rtf"), EFOpenError);
    // A failed save keeps the old file and leaves nothing beside it.
    EXPECT_THROW(edit->Lines().SaveToFile(dir + "/fehlt/brief.rtf"), EFCreateError);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(dir.c_str(), W_OK) != 0) { // not when the tests run as root
        edit->SetText("anders");
        EXPECT_THROW(edit->Lines().SaveToFile(dir + "/brief.txt"), EFCreateError);
        EXPECT_EQ(Read(dir + "/brief.txt"), "A B\r\nMitte");
    }
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// The lines take the system's names (UTF-8); a file that cannot be read or written is named
// in the message by the program's name (code page 1252), not by its UTF-8 bytes.
TEST_F(RichEdit, AFileErrorNamesTheFileInTheProgramsLetters) {
    auto* edit = Add(0);
    edit->SetText("Text");
    const char* const namen[] = {"B\xFCro M\xFCller & S\xF6hne/Wei\xDF.rtf", "Daten \xE4'\xF6/Stra\xDFe.txt"};
    for (const char* name : namen) {
        SCOPED_TRACE(name);
        const std::string datei = Root() + "/fehlt/" + name;
        std::string lesen, schreiben;
        try {
            edit->Lines().LoadFromFile(rtl::OsName(datei));
        } catch (const EFOpenError& e) {
            lesen = e.what();
        }
        try {
            edit->Lines().SaveToFile(rtl::OsName(datei));
        } catch (const EFCreateError& e) {
            schreiben = e.what();
        }
        for (const std::string& meldung : {lesen, schreiben}) {
            EXPECT_NE(meldung.find("\"" + datei + "\""), std::string::npos) << meldung;
            EXPECT_EQ(meldung.find('\xC3'), std::string::npos) << meldung;
        }
    }
}

TEST_F(RichEdit, FindTextIgnoresCaseAndCountsModelPositions) {
    rtf::Document doc;
    rtf::Table t;
    rtf::Row row;
    row.cells = {rtf::test::C({rtf::test::P({rtf::test::R("Zelle")})}, 1500)};
    t.rows = {row};
    doc.body = {t, rtf::test::P({rtf::test::R("\xf0\x9f\x98\x80 Hallo Welt, hallo!")})};
    rtf::NormalizeStory(doc.body, false);
    edit->SetDocument(doc);
    // "Zelle" and its end take 0..5; the smiley is 6, the first "Hallo" starts at 8.
    const struct {
        const char* what;
        int start, length;
        TSearchTypes options;
        int found;
    } cases[] = {
        {"HALLO", 0, 100, {}, 8},
        {"hallo", 9, 100, {}, 20},
        {"hallo", 9, 14, {}, -1}, // the match would end past the range
        {"hallo", 9, 16, {}, 20},
        {"Hallo", 9, 100, {stMatchCase}, -1},
        {"hallo", 0, 100, {stMatchCase}, 20},
        {"hall", 0, 100, {stWholeWord}, -1},
        {"welt", 0, -1, {stWholeWord}, 14},
        {"zelle", 0, 100, {}, 0},
        {"fehlt", 0, 100, {}, -1},
        {"", 0, 100, {}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edit->FindText(c.what, c.start, c.length, c.options), c.found) << c.what << " " << c.start;
    // A match found can be selected and replaced as such.
    edit->SetSelStart(edit->FindText("welt", 0, -1));
    edit->SetSelLength(4);
    EXPECT_EQ(edit->SelText(), "Welt");
    edit->SetSelText("Erde");
    EXPECT_EQ(Dump(edit->Document()), "[Zelle]\n\xf0\x9f\x98\x80 Hallo Erde, hallo!\n");
}

TEST_F(RichEdit, UndoTakesBackEditsAndPuttingTextInClearsIt) {
    edit->SetText("Text");
    EXPECT_FALSE(edit->CanUndo());
    edit->SetSelStart(4);
    edit->SetSelText(" mehr");
    edit->SelectAll();
    edit->SelAttributes().SetStyle({fsBold});
    ASSERT_TRUE(edit->CanUndo());
    edit->Undo();
    EXPECT_EQ(Runs(*edit), "[Text mehr:-]");
    edit->Undo();
    EXPECT_EQ(edit->Text(), "Text");
    edit->SetSelText("!");
    edit->ClearUndo();
    EXPECT_FALSE(edit->CanUndo());
    edit->SetSelText("?");
    edit->SetText("neu");
    EXPECT_FALSE(edit->CanUndo());
}

TEST_F(RichEdit, ClipboardCarriesRichTextAndPlainText) {
    edit->SetText("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 eins {\\b zwei} drei\\par vier}");
    edit->SetSelStart(5);
    edit->SetSelLength(4);
    edit->CopyToClipboard();
    EXPECT_TRUE(Clipboard()->HasFormat(CF_RTF));
    EXPECT_EQ(Clipboard()->AsText(), "zwei");
    auto* other = Add(160);
    other->SetText("[]");
    other->SetSelStart(1);
    other->PasteFromClipboard();
    EXPECT_EQ(Runs(*other), "[[:-][zwei:b][]:-]");
    // A copied paragraph end comes out as one.
    edit->SetSelStart(5);
    edit->SetSelLength(15);
    EXPECT_EQ(edit->SelText(), "zwei drei\r\nvier");
    edit->SetSelStart(10);
    edit->SetSelLength(5);
    EXPECT_EQ(edit->SelText(), "drei\r\n");
    edit->CopyToClipboard();
    other->SetText("ab");
    other->SetSelStart(1);
    other->PasteFromClipboard();
    EXPECT_EQ(other->Text(), "adrei\r\nb");
    // Cut takes the text away; plain text pastes in the format where it goes.
    edit->SetSelStart(0);
    edit->SetSelLength(5);
    edit->CutToClipboard();
    EXPECT_EQ(edit->Text(), "zwei drei\r\nvier");
    Clipboard()->SetAsText("neu\r\n");
    edit->SetSelStart(0);
    edit->SetSelLength(0);
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), "neu\r\nzwei drei\r\nvier");
    EXPECT_EQ(Runs(*edit, 1), "[zwei:b][ drei:-]");
    EXPECT_EQ(Runs(*edit, 0), "[neu:b]");
    // Nothing goes into a read-only control.
    edit->SetReadOnly(true);
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), "neu\r\nzwei drei\r\nvier");
}

TEST_F(RichEdit, KeysReachTheOverridesTabsAsTheControlWantsThem) {
    Log log;
    auto* e = new LoggingEdit(form, log);
    e->SetParent(form);
    e->SetBounds(0, 160, 480, 100);
    auto* next = Add(270);
    int selections = 0;
    e->OnSelectionChange = [&](TObject*) { ++selections; };
    form->Show();
    e->SetFocus();
    vt::TypeText("ab");
    EXPECT_EQ(e->Text(), "ab");
    EXPECT_TRUE(e->Modified());
    EXPECT_EQ(selections, 2);
    vt::SendKey(VK_LEFT);
    EXPECT_EQ(e->SelStart(), 1);
    EXPECT_EQ(selections, 3);
    e->SetSelStart(0);
    EXPECT_EQ(selections, 4);
    // Esc reaches the control's key handler (the help window closes on it).
    log.clear();
    vt::SendKey(VK_ESCAPE);
    EXPECT_EQ(log, Log{"down 27"});
    // With WantTabs a tab is typed, without it moves the focus on.
    e->SetWantTabs(true);
    vt::SendKey(VK_TAB);
    EXPECT_EQ(e->Text(), "\tab");
    EXPECT_TRUE(e->Focused());
    e->SetWantTabs(false);
    log.clear();
    vt::SendKey(VK_TAB);
    EXPECT_EQ(e->Text(), "\tab");
    EXPECT_TRUE(next->Focused());
    EXPECT_EQ(log, Log{"exit"});
    // The editor's own copy and paste keys use the control's flavours.
    e->SetFocus();
    e->SelectAll();
    e->SelAttributes().SetStyle({fsBold});
    vt::SendKey('C', {ssCtrl});
    EXPECT_TRUE(Clipboard()->HasFormat(CF_RTF));
    EXPECT_EQ(Clipboard()->AsText(), "\tab");
    e->SetSelStart(1);
    vt::SendKey('V', {ssCtrl});
    EXPECT_EQ(e->Text(), "\t\tabab");
    EXPECT_EQ(Runs(*e), "[\t\tabab:b]");
    // Read-only text takes no typing.
    next->SetText("fest");
    next->SetReadOnly(true);
    vt::TypeText("x");
    EXPECT_EQ(next->Text(), "fest");
}
