// Parsing the output markup into segments, and lines with markup in the rich text of the
// unpaged targets: attributes per segment, tab stops, rows of columns.
#include "tests/output/output_fixture.h"

#include "platform/rtf/document.h"

#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

struct SegmentFall {
    const char* zeile;
    bool seitenweise;
    std::string text;
    std::vector<TMarkupSegment> segmente;
};

TEST(MarkupZerlegen, SegmentsTileTheTextAndCarryTheirTags) {
    const SegmentFall faelle[] = {
        {"eins [@F+]zwei[@F-] drei", true, "eins zwei drei", {{0, 5, ""}, {5, 4, "F+"}, {9, 5, "F-"}}},
        // Tags without text between them share a segment.
        {"[@F+][@G12]Wort", true, "Wort", {{0, 4, "F+;G12"}}},
        // A bracketed name that is no tag is text of its segment.
        {"ab[@XY]cd[@F+]ef", true, "ab[@XY]cdef", {{0, 9, ""}, {9, 2, "F+"}}},
        // A line ending with a tag leaves a last segment without text.
        {"Text[@N]", true, "Text", {{0, 4, ""}, {4, 0, "N"}}},
        // Names are compared in upper case.
        {"a[@k+]b", true, "ab", {{0, 1, ""}, {1, 1, "K+"}}},
        // Sizes exist from 6 to 18 only.
        {"[@G19]x[@G5]", true, "[@G19]x[@G5]", {{0, 12, ""}}},
        {"[@G6]x[@G18]y", true, "xy", {{0, 1, "G6"}, {1, 1, "G18"}}},
        // Paged targets make tab characters tab tags; unpaged targets keep them.
        {"a\tb\tc", true, "abc", {{0, 1, ""}, {1, 1, "\t"}, {2, 1, "\t"}}},
        {"a\tb", false, "a\tb", {{0, 3, ""}}},
        {"[@STIMES]T", false, "T", {{0, 1, "STIMES"}}},
        {"ohne [@ Ende", true, "ohne [@ Ende", {{0, 12, ""}}},
    };
    for (const SegmentFall& f : faelle) {
        const TMarkupZeile z = P_MarkupZerlegen(f.zeile, f.seitenweise);
        EXPECT_EQ(z.Text, f.text) << f.zeile;
        EXPECT_EQ(z.Segmente, f.segmente) << f.zeile;
    }
}

TEST(MarkupZerlegen, ALongRowOfSwitchesKeepsEverySegment) {
    std::string zeile;
    for (int i = 0; i < 40; ++i)
        zeile += (i % 2 ? "[@F-]" : "[@F+]") + std::to_string(i);
    const TMarkupZeile z = P_MarkupZerlegen(zeile, true);
    ASSERT_EQ(z.Segmente.size(), 40u);
    EXPECT_EQ(z.Segmente[39].Tags, "F-");
    EXPECT_EQ(z.Segmente[38].Tags, "F+");
    EXPECT_EQ(z.Text.substr(static_cast<std::size_t>(z.Segmente[39].Start)), "39");
}

class UnpagedLines : public OutputTest {
  protected:
    void SetUp() override {
        OutputTest::SetUp();
        ASSERT_TRUE(f_AusgabeBeginnen(ZielDatei, y, "", 0, false));
    }
    // The runs of paragraph i: text and format.
    std::vector<rtf::Inline> Laeufe(std::size_t i) {
        const rtf::Story& body = AusgabeRichEdit().Dokument().body;
        return std::get<rtf::Paragraph>(body.at(i)).items;
    }
    int y = 0;
};

TEST_F(UnpagedLines, EachSegmentTakesOnlyItsOwnTagsAndTabStopsFollowThePrintWidth) {
    P_AusgabeZeile(y, "Ab[@F+]fett[@G12]gross[@N]normal?\tWert[@SARIAL]A[@H+]2", false, false);
    EXPECT_EQ(y, 0); // unpaged targets never move y
    const std::vector<rtf::Inline> runs = Laeufe(0);
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "Ab");
    EXPECT_FALSE(runs[0].format.bold);
    EXPECT_EQ(runs[0].format.halfPoints, 18);
    EXPECT_EQ(runs[1].text, "fett");
    EXPECT_TRUE(runs[1].format.bold);
    // "G12" does not keep the bold of the segment before it.
    EXPECT_EQ(runs[2].text, "gross");
    EXPECT_FALSE(runs[2].format.bold);
    EXPECT_EQ(runs[2].format.halfPoints, 24);
    // "N" has no effect in rich text: the standard attributes.
    EXPECT_EQ(runs[3].text, "normal?\tWert");
    EXPECT_EQ(runs[3].format, AusgabeRichEdit().StandardFormat());
    EXPECT_EQ(runs[4].format.fontName, "ARIAL");
    EXPECT_EQ(runs[5].format.halfPoints, 16);
    // Standard stops 50, 95, 120, 145, 170 on the 170 mm print width, in points.
    const rtf::ParaFormat& para = std::get<rtf::Paragraph>(AusgabeRichEdit().Dokument().body.at(0)).format;
    ASSERT_EQ(para.tabs.size(), 5u);
    EXPECT_EQ(para.tabs[0].position, 142 * 20);
    EXPECT_EQ(para.tabs[4].position, 482 * 20);
}

TEST_F(UnpagedLines, RowsOfColumnsWriteTheValuesTheirFlagsChoose) {
    P_AusgabeSpalten2(y, "Leer", "", "", 3, false);
    EXPECT_EQ(AusgabeRichEdit().Zeilenanzahl(), 0);
    P_AusgabeSpalten2(y, "Immer", "", "", 3, true);
    P_AusgabeSpalten2(y, "[@F+]Nur erste", "A", "B", 1, false);
    P_AusgabeSpalten3(y, "Drei|Mehrzahl", "1", "2", "3", 7, false);
    const std::string werte[6] = {"a", "", "c", "", "", "f"};
    P_AusgabeSpalten6(y, "Sechs", werte, 0x3F, false);
    const TAusgabeRichEdit& a = AusgabeRichEdit();
    ASSERT_EQ(a.Zeilenanzahl(), 4);
    EXPECT_EQ(a.Zeile(0), "Immer\t\t");
    EXPECT_EQ(a.Zeile(1), "Nur erste\tA");
    // The caption in its singular form.
    EXPECT_EQ(a.Zeile(2), "Drei\t1\t2\t3");
    EXPECT_EQ(a.Zeile(3), "Sechs\ta\t\tc\t\t\tf");
    // The caption's bold ends where the value's "[@N]" begins its own segment.
    const std::vector<rtf::Inline> runs = Laeufe(1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].format.bold);
    EXPECT_FALSE(runs[1].format.bold);
}

TEST_F(UnpagedLines, SpacingWritesBlankLinesOnlyToFilesAndTitlesAreBold) {
    P_DruckLeerzeile(y);
    P_DruckHalbeZeile(y);
    P_DruckTrennLinie(y, 0, 0);
    P_HauptTitel(y, "Titel|Titel der Anlage");
    EXPECT_EQ(y, 0);
    ASSERT_EQ(AusgabeRichEdit().Zeilenanzahl(), 2);
    EXPECT_EQ(AusgabeRichEdit().Zeile(0), " ");
    // Titles are written in their plural form.
    EXPECT_EQ(AusgabeRichEdit().Zeile(1), "Titel der Anlage");
    EXPECT_TRUE(Laeufe(1).at(0).format.bold);
    // The clipboard target writes no blank lines.
    P_AusgabeBeenden();
    int y2 = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielZwischenablage, y2, "", 0, false));
    P_DruckLeerzeile(y2);
    EXPECT_TRUE(AusgabeRichEdit().Leer());
}

TEST_F(UnpagedLines, SwitchingToTheAddressFontKeepsWhatWasWritten) {
    P_AusgabeZeile(y, "erste Zeile", false, false);
    UserCfg.Drucker[1].AdrSchriftIdSchrift.Wert = 1;
    UserCfg.Drucker[1].AdrSchrift.Text = "Times New Roman";
    P_StandardSchriftSetzen(true);
    P_AusgabeZeile(y, "Adresse", false, false);
    ASSERT_EQ(AusgabeRichEdit().Zeilenanzahl(), 2);
    EXPECT_EQ(AusgabeRichEdit().Zeile(0), "erste Zeile");
    EXPECT_EQ(Laeufe(1).at(0).format.fontName, "Times New Roman");
}

} // namespace
} // namespace ofenix::testing
