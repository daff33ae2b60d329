/*
 * Drives the Word application object from start to finish against real files in the test's own
 * folder. A test connects, adds or opens a document, edits it through the application's current
 * selection and saves it; the saved RTF is then read back and compared as a text dump. Visibility,
 * the program that opens files and the question about files in use are checked through recorded
 * calls and hooks. Those hooks are global state, so the tests put them back before they end.
 */
#include "platform/office/document_files.h"
#include "platform/office/office_services.h"
#include "platform/office/word.h"
#include "platform/rtf/reader.h"
#include "platform/rtl/files.h"
#include "platform/win/outside_programs.h"
#include "platform/win/shell.h"
#include "tests/platform/office/office_test_util.h"
#include "tests/platform/rtf/rtf_test_util.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace office;
using rtf::test::Dump;

namespace {

// A template as the price tool's data carry it: RTF under a ".doc" name, with placeholders
// in the text and in a table.
const char* kTemplate = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                        "\\pard \\{_A1\\}\\par"
                        "\\pard Datum: \\{_Datum\\}\\par"
                        "\\trowd\\cellx2000\\cellx6000\\intbl \\{_AN\\}\\cell\\intbl x\\cell\\row"
                        "\\pard \\{_SUM\\} \\{_Datum\\}\\par}";

// Each test starts with the RTF template already in its own folder, so a test may save beside it
// and count the files there.
class OfficeWord : public officetest::OfficeTest {
  protected:
    // The base class goes first because Path() builds on the folder it provides. A failed ASSERT
    // here makes gtest skip the test body, so no test runs without its template.
    void SetUp() override {
        OfficeTest::SetUp();
        ASSERT_TRUE(rtl::SafeWriteFile(Path("_LV_WORD_KLK.doc"), kTemplate));
    }
    // Reads a saved file back from disk. It uses EXPECT because ASSERT cannot be used in a
    // function that returns a value; an unreadable file yields an empty document, so the caller's
    // comparison fails as well.
    rtf::Document Saved(const std::string& name) {
        auto doc = rtf::ReadRtf(Content(Path(name)));
        EXPECT_TRUE(doc.has_value()) << name;
        return doc ? *doc : rtf::Document{};
    }
    // Must run before the first document is shown, as the opener is taken from the saved settings.
    // Each opened file then adds one line to the call log.
    void UseRecordingOpener() {
        win::TOutsidePrograms programs;
        programs.Opener = Recorder("opener");
        ASSERT_TRUE(win::SaveOutsidePrograms(programs));
    }
};

// Walks through filling a template: placeholders, table cells, a second save over the first, and a
// second document from the same template.
TEST_F(OfficeWord, DocumentFromTemplateIsFilledAndSavedAsRtfUnderItsName) {
    TWordApplication word;
    ASSERT_TRUE(word.Connect());
    // The data name the template the Windows way, in another letter case.
    TWordDocument* doc = word.Documents().Add(dir_ + "\\_lv_word_klk.DOC");
    // Success needs both the backslash and the different letter case to be resolved to the file
    // written in SetUp.
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(word.ActiveDocument(), doc);
    EXPECT_TRUE(doc->FullName().empty()) << "a new document has no file yet";
    ASSERT_TRUE(doc->SaveAs(dir_ + "\\AN-Muster.doc"));
    // The name comes back with a forward slash although it was given with a backslash, so later
    // comparisons can use Path().
    EXPECT_EQ(doc->FullName(), Path("AN-Muster.doc"));

    rtf::Selection& sel = word.Selection();
    // Starts the replacing from the top of the document, whatever the selection was before.
    sel.HomeKey();
    ASSERT_TRUE(sel.ReplaceOne("{_A1}", "M\xC3\xBCller Heizungsbau"));
    // Two hits: one in the "Datum:" line and one behind {_SUM} in the last line, with the table
    // between them.
    EXPECT_EQ(sel.ReplaceAll("{_Datum}", "5. M\xC3\xA4rz 2027"), 2);
    // Replacing with nothing leaves the selection in the emptied cell, which is why the next
    // TypeText puts "1.2" there.
    ASSERT_TRUE(sel.ReplaceOne("{_AN}", ""));
    sel.TypeText("1.2");
    // Moving to a cell also selects what it holds: the text typed next replaces the "x" of the
    // template instead of joining it.
    ASSERT_TRUE(sel.MoveRightCell());
    sel.TypeText("Rohr 1000 mm");
    ASSERT_TRUE(sel.MoveRightCell()) << "moving on from the last cell adds a row";
    sel.TypeText("1.10");
    ASSERT_TRUE(doc->SaveAs(dir_ + "\\an-muster.DOC")) << "saved again over the same file";

    // Two names, not three: the save as "an-muster.DOC" went to the existing file, which kept its
    // first spelling.
    EXPECT_EQ(rtl::FindFiles(dir_, "*.doc"), (std::vector<std::string>{"AN-Muster.doc", "_LV_WORD_KLK.doc"}));
    const std::string bytes = Content(Path("AN-Muster.doc"));
    EXPECT_TRUE(rtf::IsRtf(bytes));
    // {_SUM} was not replaced and must survive the save as plain text. The second row comes from
    // the move past the last cell and has only its first cell filled.
    EXPECT_EQ(Dump(Saved("AN-Muster.doc")), "M\xC3\xBCller Heizungsbau\n"
                                            "Datum: 5. M\xC3\xA4rz 2027\n"
                                            "[1.2|Rohr 1000 mm][1.10|]\n"
                                            "{_SUM} 5. M\xC3\xA4rz 2027\n");
    EXPECT_EQ(Content(Path("_LV_WORD_KLK.doc")), kTemplate) << "the template stays as it was";

    // A second document from the same template starts from the template again.
    TWordDocument* second = word.Documents().Add(Path("_LV_WORD_KLK.doc"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(word.Documents().Count(), 2);
    EXPECT_EQ(Dump(second->Content()), "{_A1}\nDatum: {_Datum}\n[{_AN}|x]\n{_SUM} {_Datum}\n");
}

// A failed Add or Open returns null and leaves no half-made document in the list.
TEST_F(OfficeWord, MissingOrForeignTemplatesGiveNoDocument) {
    // This file exists, so the null result below comes from its content and not from a missing
    // file.
    ASSERT_TRUE(
        rtl::SafeWriteFile(Path("_WORD_KLK.doc"), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)));
    TWordApplication word;
    word.Connect();
    EXPECT_EQ(word.Documents().Add(Path("missing.doc")), nullptr);
    EXPECT_EQ(word.Documents().Add(Path("_WORD_KLK.doc")), nullptr) << "a binary Word file is not read";
    EXPECT_EQ(word.Documents().Open(Path("missing.doc")), nullptr);
    EXPECT_EQ(word.Documents().Count(), 0);
    // With no document there is nothing to select in, so the call throws instead of returning a
    // reference.
    EXPECT_THROW(word.Selection(), std::logic_error);

    TWordDocument* blank = word.Documents().Add();
    ASSERT_NE(blank, nullptr);
    // A blank document is not empty: it has one paragraph without text, which dumps as a single
    // line end.
    EXPECT_EQ(Dump(blank->Content()), "\n");
    // Sizes are in twips, 1440 to the inch: 210 mm / 25.4 * 1440 = 11905.5, rounded to 11906, and
    // 297 mm gives 16838.
    EXPECT_EQ(blank->PageSetup().paperWidth, 11906) << "A4, not the RTF default of US Letter";
    EXPECT_EQ(blank->PageSetup().paperHeight, 16838);
    // The folder in this path does not exist, so the write fails.
    EXPECT_FALSE(blank->SaveAs(Path("no folder/schild.doc")));
    EXPECT_TRUE(blank->FullName().empty()) << "a failed save names no file";
}

// Builds a document without a template and checks that page, paragraph and character settings all
// survive saving and reading.
TEST_F(OfficeWord, PlainDocumentWithPageSetupTabsAndFooterFields) {
    TWordApplication word;
    word.Connect();
    word.SetVisible(true);
    TWordDocument* doc = word.Documents().Add();
    ASSERT_NE(doc, nullptr);
    rtf::Selection& sel = word.Selection();
    sel.SetFontName("Arial");
    sel.SetFontSize(10);
    doc->PageSetup().marginTop = rtf::CmToTwips(0);
    doc->PageSetup().marginLeft = rtf::CmToTwips(2);
    doc->PageSetup().marginBottom = rtf::CmToTwips(0.8);
    doc->PageSetup().marginRight = rtf::CmToTwips(2);
    sel.TypeText("\t");
    // Tab stops belong to the paragraph, so they also apply to the tab typed just before.
    sel.ClearTabStops();
    sel.AddTabStop(rtf::CmToTwips(2), rtf::TabAlign::Right);
    // The first line end closes paragraph 0 and the second leaves paragraph 1 empty, so the bold
    // line below is paragraph 2.
    sel.TypeText("Bestellung        Q-Roriz\r\n\r\n");
    // Nothing is selected here, so the toggle takes effect on the text typed next.
    sel.ToggleBold();
    sel.TypeText("DN 150  DW-FU\r\n");

    // Changes which selection the application hands out. It has to be fetched again after the
    // switch, while the earlier reference still points into the main text.
    doc->SeekView(rtf::StoryKind::Footer);
    rtf::Selection& footer = word.Selection();
    EXPECT_NE(&footer, &sel) << "the footer has its own selection";
    footer.SetFontSize(8);
    footer.InsertField(rtf::FieldKind::Page);
    footer.TypeText("   von   ");
    footer.InsertField(rtf::FieldKind::NumPages);
    footer.TypeText("     05.03.2027");
    doc->SeekView(rtf::StoryKind::Body);
    EXPECT_EQ(&word.Selection(), &sel) << "back in the main text where it was";
    sel.TypeText("  2,50\t\tBogen 45\xC2\xB0");
    ASSERT_TRUE(doc->SaveAs(Path("05.03.2027.doc")));

    const rtf::Document saved = Saved("05.03.2027.doc");
    EXPECT_EQ(Dump(saved), "\tBestellung        Q-Roriz\n\nDN 150  DW-FU\n  2,50\t\tBogen 45\xC2\xB0\n");
    EXPECT_EQ(Dump(saved.footer), "<page>   von   <numpages>     05.03.2027\n");
    // RTF's default top margin is 1440 twips, so a margin of zero has to be in the file to come
    // back as zero.
    EXPECT_EQ(saved.page.marginTop, 0);
    // 2 cm / 2.54 * 1440 = 1133.9, rounded to 1134; the 0.8 cm at the bottom become 454 in the
    // same way.
    EXPECT_EQ(saved.page.marginLeft, 1134);
    EXPECT_EQ(saved.page.marginBottom, 454);
    EXPECT_EQ(saved.page.marginRight, 1134);
    const auto& first = std::get<rtf::Paragraph>(saved.body.at(0));
    EXPECT_EQ(first.format.tabs, (std::vector<rtf::TabStop>{{1134, rtf::TabAlign::Right}}));
    // RTF counts font sizes in half points, so 10 points are stored as 20.
    EXPECT_EQ(first.items.at(0).format.halfPoints, 20);
    EXPECT_TRUE(std::get<rtf::Paragraph>(saved.body.at(2)).items.at(0).format.bold);
}

TEST_F(OfficeWord, InsertedResultFileAndPictures) {
    ASSERT_TRUE(rtl::ForceDirectories(Path("Projekte")));
    ASSERT_TRUE(
        rtl::SafeWriteFile(Path("Projekte/Muster.rtf"),
                           "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}\\f0 Ergebnis\\par Zeile 2\\par}"));
    ASSERT_TRUE(rtl::SafeWriteFile(Path("SK-Muster.bmp"), rtf::test::Bmp2x2()));
    ASSERT_TRUE(rtl::SafeWriteFile(Path("notes.txt"), "plain text"));

    TWordApplication word;
    word.Connect();
    ASSERT_NE(word.Documents().Add(Path("_LV_WORD_KLK.doc")), nullptr);
    rtf::Selection& sel = word.Selection();
    sel.HomeKey();
    // The later placeholder is filled first. The search for {_A1} afterwards must still find it,
    // although it lies before the selection.
    ASSERT_TRUE(sel.ReplaceOne("{_SUM}", ""));
    // The picture goes where {_SUM} stood, in front of the remaining " {_Datum}".
    EXPECT_TRUE(AddPicture(sel, dir_ + "\\sk-muster.BMP"));
    ASSERT_TRUE(sel.ReplaceOne("{_A1}", ""));
    // Folder and file name both differ in letter case. The emptied {_A1} paragraph stays behind
    // the inserted lines and shows up as the blank line in the dump.
    EXPECT_TRUE(InsertFile(sel, dir_ + "\\projekte\\MUSTER.rtf"));

    EXPECT_FALSE(InsertFile(sel, Path("Projekte/missing.rtf")));
    EXPECT_FALSE(InsertFile(sel, Path("notes.txt"))) << "only RTF is inserted";
    EXPECT_FALSE(AddPicture(sel, Path("notes.txt")));
    EXPECT_FALSE(AddPicture(sel, Path("missing.bmp")));
    // Also proves that the four refused calls changed nothing in the document.
    EXPECT_EQ(Dump(word.ActiveDocument()->Content()),
              "Ergebnis\nZeile 2\n\nDatum: {_Datum}\n[{_AN}|x]\n<pic> {_Datum}\n");
}

// Follows one target file through refusal, consent, no question at all and a failed write.
TEST_F(OfficeWord, AFileOpenInAnOfficeProgramIsOnlyWrittenWhenTheUserAgrees) {
    const std::string target = Path("AN-Muster.doc");
    // The content is not RTF, so IsRtf later tells whether the file was overwritten.
    ASSERT_TRUE(rtl::SafeWriteFile(target, "the user's open copy"));
    EXPECT_FALSE(OpenInOfficeProgram(target));
    EXPECT_EQ(LockFileName(target), Path(".~lock.AN-Muster.doc#"));
    ASSERT_TRUE(rtl::SafeWriteFile(Path(".~lock.AN-Muster.doc#"), ",user,host,05.03.2027 10:00,user;"));
    EXPECT_TRUE(OpenInOfficeProgram(target));

    std::vector<std::string> asked;
    bool answer = false;
    // Both variables are captured by reference, so setting answer further down changes the reply
    // without installing the hook again.
    OfficeServices().WriteFileInUse = [&](const std::string& path) {
        asked.push_back(path);
        return answer;
    };
    TWordApplication word;
    word.Connect();
    TWordDocument* doc = word.Documents().Add(Path("_LV_WORD_KLK.doc"));
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->SaveAs(target));
    EXPECT_EQ(Content(target), "the user's open copy");
    EXPECT_TRUE(doc->FullName().empty());
    // Asked once, with the full path, and the refusal left both the file and the document's name
    // alone.
    EXPECT_EQ(asked, std::vector<std::string>{target});

    answer = true;
    EXPECT_TRUE(doc->SaveAs(target));
    EXPECT_TRUE(rtf::IsRtf(Content(target)));
    // Consent is not remembered from one save to the next; the second save asked again.
    EXPECT_EQ(asked.size(), 2u);

    ASSERT_TRUE(doc->SaveAs(Path("LS-Muster.doc"))) << "no lock file, no question";
    EXPECT_EQ(asked.size(), 2u);

    // The lock file is still there, but without a hook there is nobody to ask. It also drops the
    // references to this test's local variables.
    ResetOfficeServices();
    EXPECT_TRUE(doc->SaveAs(target)) << "headless, the file is written";

    // Fails writes to this one path only. The hook is global and is cleared again right after the
    // save.
    rtl::SetWriteFaultHook([&](const std::string& p) { return p == target; });
    EXPECT_FALSE(doc->SaveAs(target)) << "a full disk";
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_TRUE(rtf::IsRtf(Content(target))) << "keeps the last good file";
}

TEST_F(OfficeWord, AVisibleApplicationShowsSavedDocumentsOnce) {
    UseRecordingOpener();
    TWordApplication word;
    word.Connect();
    word.SetVisible(true);
    TWordDocument* doc = word.Documents().Add(Path("_LV_WORD_KLK.doc"));
    ASSERT_NE(doc, nullptr);
    word.Activate(); // nothing saved yet: nothing to show
    ASSERT_TRUE(doc->SaveAs(dir_ + "\\AN-Muster.doc"));
    word.Activate();
    word.Disconnect(); // already shown in this state
    // Exact comparison: Activate and Disconnect together led to one start of the opener.
    EXPECT_EQ(Calls(1), "opener [" + Path("AN-Muster.doc") + "]\n");
    EXPECT_EQ(word.Documents().Count(), 0) << "the documents stay with the user";

    // Let go without activating: shown on disconnect; an invisible one never.
    word.Connect();
    word.SetVisible(true);
    ASSERT_TRUE(word.Documents().Add()->SaveAs(Path("schild.doc")));
    word.Disconnect();
    EXPECT_EQ(Calls(2), "opener [" + Path("AN-Muster.doc") + "]\nopener [" + Path("schild.doc") + "]\n");
    word.Connect();
    EXPECT_FALSE(word.Visible()) << "a new connection starts invisible";
    ASSERT_TRUE(word.Documents().Add()->SaveAs(Path("LS-Muster.doc")));
    word.Activate();
    word.Disconnect();
    word.Connect();
    word.SetVisible(true);
    ASSERT_TRUE(word.Documents().Add()->SaveAs(Path("RE-Muster.doc")));
    // Quitting before the disconnect keeps RE-Muster.doc from being shown, although it was saved
    // while visible.
    word.Quit();
    word.Disconnect();

    // Showing an existing document: open it and activate the application.
    word.Connect();
    word.SetVisible(true);
    TWordDocument* existing = word.Documents().Open(dir_ + "\\an-muster.doc");
    ASSERT_NE(existing, nullptr);
    EXPECT_EQ(existing->FullName(), Path("AN-Muster.doc"));
    word.Activate();
    // Three lines in all: neither the document saved while invisible nor the one ended with Quit
    // was opened. The first file appears again because a new connection opened it.
    EXPECT_EQ(Calls(3), "opener [" + Path("AN-Muster.doc") + "]\nopener [" + Path("schild.doc") +
                            "]\nopener [" + Path("AN-Muster.doc") + "]\n");
    EXPECT_TRUE(ShowDocument(Path("AN-Muster.doc")));
    // Cuts out the last line of the log, as only the newest call matters here.
    EXPECT_EQ(Calls(4).substr(Calls(4).rfind("opener")), "opener [" + Path("AN-Muster.doc") + "]\n");

    // Without the opener the document is written but not shown, and the user is told which.
    std::vector<std::string> gemeldet;
    win::OpenFailureReport() = [&](const std::string& text) { gemeldet.push_back(text); };
    win::TOutsidePrograms ohne;
    ohne.Opener = Path("bin/xdg-open");
    ASSERT_TRUE(win::SaveOutsidePrograms(ohne));
    // The result is kept and the report hook reset before any check, so a failing ASSERT cannot
    // leave a hook that refers to a local vector.
    const bool gezeigt = ShowDocument(Path("AN-Muster.doc"));
    win::ResetOpenFailureReport();
    EXPECT_FALSE(gezeigt);
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_NE(gemeldet[0].find(Path("AN-Muster.doc")), std::string::npos) << gemeldet[0];

    // A document the opener cannot show is reported once, not again when the application
    // lets it go: the user answers one message box, not two alike.
    gemeldet.clear();
    win::OpenFailureReport() = [&](const std::string& text) { gemeldet.push_back(text); };
    word.Connect();
    word.SetVisible(true);
    TWordDocument* neu = word.Documents().Add(Path("_LV_WORD_KLK.doc"));
    ASSERT_NE(neu, nullptr);
    ASSERT_TRUE(neu->SaveAs(Path("AB-Muster.doc")));
    word.Activate();
    EXPECT_FALSE(neu->Show());
    word.Disconnect();
    win::ResetOpenFailureReport();
    // Activate, Show and Disconnect each had reason to report the same document, yet only one
    // message arrived.
    EXPECT_EQ(gemeldet.size(), 1u);
}

} // namespace
