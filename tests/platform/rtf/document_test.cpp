/*
 * Checks the model that edits RTF text by whole-number positions, where each character, picture,
 * field and paragraph end takes one. Positions are mapped to places in paragraphs and table cells
 * and back, and ranges are then read, deleted, copied, inserted and formatted by them. Most tests
 * parse a small document, make one call and compare the text dump together with the position
 * returned. The expected numbers rest on the layout noted above Sample(), so a change to that text
 * shifts nearly all of them.
 */
#include "platform/rtf/document.h"
#include "tests/platform/rtf/rtf_test_util.h"

#include <gtest/gtest.h>

using namespace rtf;
using namespace rtf::test;

namespace {

// "one" 0-3, "two" 4-7, [a|b] 8-11, [c|d] 12-15, "three" 16-21; 22 positions.
Document Sample() { return Doc("one\\par two\\par\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row"
                               "\\intbl c\\cell d\\cell\\row\\pard three"); }

} // namespace

// Outside a table, row and cell are -1. A position on a paragraph end has the text length as its
// offset: position 3 is offset 3 in "one".
TEST(RtfDocument, PositionsCountCharactersAndParagraphEnds) {
    const Document doc = Sample();
    EXPECT_EQ(StoryLength(doc.body), 22);
    struct Case {
        int pos;
        int block, row, cell, paragraph, offset;
    } cases[] = {
        {0, 0, -1, -1, 0, 0}, {3, 0, -1, -1, 0, 3}, {4, 1, -1, -1, 0, 0}, {8, 2, 0, 0, 0, 0},
        {9, 2, 0, 0, 0, 1},   {10, 2, 0, 1, 0, 0},  {15, 2, 1, 1, 0, 1},  {16, 3, -1, -1, 0, 0},
        {21, 3, -1, -1, 0, 5}, {99, 3, -1, -1, 0, 5}, {-5, 0, -1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        // Positions outside the story are clamped: -5 lands on the first character, 99 on the last
        // paragraph end.
        const Location loc = Locate(doc.body, c.pos);
        EXPECT_EQ(loc.block, c.block) << c.pos;
        EXPECT_EQ(loc.row, c.row) << c.pos;
        EXPECT_EQ(loc.cell, c.cell) << c.pos;
        EXPECT_EQ(loc.offset, c.offset) << c.pos;
        // Clamped positions do not map back to themselves (99 would return as 21), so only real
        // ones take the way back.
        if (c.pos >= 0 && c.pos < 22) {
            EXPECT_EQ(PositionOf(doc.body, loc), c.pos);
        }
    }
    EXPECT_EQ(CellStart(doc.body, 2, 1, 0), 12);
    // The end is the position of the cell's closing paragraph end itself, not the one after it:
    // "c" is at 12, its end at 13.
    EXPECT_EQ(CellEnd(doc.body, 2, 1, 0), 13);
    EXPECT_EQ(BlockStart(doc.body, 3), 16);
    // Multi-byte characters, pictures and fields count one each.
    const Document mixed = Doc("\\u8364?a{\\field{\\*\\fldinst PAGE}{\\fldrslt 12}}b{\\pict\\pngblip " + Hex(Png3x2()) + "}");
    EXPECT_EQ(StoryLength(mixed.body), 6);
    // A field or picture reads as U+FFFC, which keeps one character for each position. The literal
    // is split because "a" and "b" would otherwise count as hex digits of the escape before them.
    EXPECT_EQ(TextRange(mixed.body, 0, 6), "\xE2\x82\xAC" "a\xEF\xBF\xBC" "b\xEF\xBF\xBC\r");
    // The end is exclusive: positions 2 to 9 give eight characters, with cell ends read as "\r"
    // like other paragraph ends.
    EXPECT_EQ(TextRange(doc.body, 2, 10), "e\rtwo\ra\r");
}

TEST(RtfDocument, PlainTextForTheClipboard) {
    const Document doc = Doc("Seite {\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}\\line zwei{\\pict\\pngblip " + Hex(Png3x2()) +
                             "}\\tab x\\par\\trowd\\cellx1000\\cellx2000\\intbl a\\par a2\\cell b\\cell\\row\\pard end\\page");
    // A field gives its stored result, a picture gives nothing, cells are parted by a tab and rows
    // by a line end. The last paragraph adds no line end.
    EXPECT_EQ(PlainText(doc), "Seite 3\r\nzwei\tx\r\na\r\na2\tb\r\nend\f");
    EXPECT_EQ(PlainText(DocumentFromPlainText("a\r\nb\nc")), "a\r\nb\r\nc");
}

// The result is where the cursor belongs after the deletion. It can lie before the start: deleting
// 14 to 18 takes the whole row from 12 on, so the result is 12.
TEST(RtfDocument, DeletingRanges) {
    struct Case {
        const char* name;
        int start, end;
        const char* dump;
        int result;
    } cases[] = {
        {"inside a paragraph", 1, 2, "oe\ntwo\n[a|b][c|d]\nthree\n", 1},
        {"across a paragraph end", 2, 5, "onwo\n[a|b][c|d]\nthree\n", 2},
        {"a whole paragraph", 4, 8, "one\n[a|b][c|d]\nthree\n", 4},
        {"into a row: the whole row goes", 5, 9, "one\nt\n[c|d]\nthree\n", 5},
        {"inside a cell", 10, 11, "one\ntwo\n[a|][c|d]\nthree\n", 10},
        {"a cell's end stays", 10, 12, "one\ntwo\n[a|][c|d]\nthree\n", 10},
        {"the whole table", 8, 16, "one\ntwo\nthree\n", 8},
        {"from a row into a paragraph", 14, 18, "one\ntwo\n[a|b]\nree\n", 12},
        {"the last paragraph end stays", 16, 22, "one\ntwo\n[a|b][c|d]\n\n", 16},
        {"everything", 0, 22, "\n", 0},
        {"an empty range", 5, 5, "one\ntwo\n[a|b][c|d]\nthree\n", 5},
    };
    for (const Case& c : cases) {
        // A fresh document for each case, as the deletion changes it.
        Document doc = Sample();
        EXPECT_EQ(DeleteRange(doc.body, c.start, c.end), c.result) << c.name;
        EXPECT_EQ(Dump(doc), c.dump) << c.name;
    }
}

TEST(RtfDocument, DeletingTheParagraphBetweenTwoTablesJoinsThem) {
    Document doc = Doc("\\trowd\\cellx1000\\intbl a\\cell\\row\\pard x\\par\\trowd\\cellx1000\\intbl b\\cell\\row\\pard");
    ASSERT_EQ(Dump(doc), "[a]\nx\n[b]\n\n");
    // Positions 2 and 3 are "x" and its paragraph end.
    DeleteRange(doc.body, 2, 4);
    EXPECT_EQ(Dump(doc), "[a][b]\n\n");
    // One joined table and the closing paragraph; two tables side by side would make three blocks.
    EXPECT_EQ(doc.body.size(), 2u);
}

// openEnd says that the last paragraph came without its end, so text after the insertion joins it.
// A range that touches a row copies the whole row, but one within a single cell copies only text,
// even when it includes the cell's end.
TEST(RtfDocument, CopyingRanges) {
    struct Case {
        const char* name;
        int start, end;
        const char* dump;
        bool openEnd;
    } cases[] = {
        {"inside a paragraph", 1, 3, "ne\n", true},
        {"with a paragraph end", 1, 6, "ne\ntw\n", true},
        {"ending after a paragraph end", 4, 8, "two\n", false},
        {"the cells of a row", 8, 12, "[a|b]\n", false},
        {"into a row", 6, 9, "o\n[a|b]\n", false},
        {"inside a cell", 14, 15, "d\n", true},
        {"a cell with its end", 14, 16, "d\n", true},
        {"from a row on", 13, 19, "[c|d]\nthr\n", true},
        {"to the end", 16, 22, "three\n", false},
    };
    const Document doc = Sample();
    for (const Case& c : cases) {
        const Fragment f = CopyRange(doc.body, c.start, c.end);
        EXPECT_EQ(Dump(f.blocks), c.dump) << c.name;
        EXPECT_EQ(f.openEnd, c.openEnd) << c.name;
    }
}

// The end returned is the position behind the inserted content. Two characters at 5 give 7; a
// four-position row at 18 gives 23, because splitting "three" adds a paragraph end.
TEST(RtfDocument, InsertingFragments) {
    const Document source = Sample();
    struct Case {
        const char* name;
        int pos;
        Fragment fragment;
        const char* dump;
        int end;
    } cases[] = {
        {"text into a paragraph", 5, CopyRange(source.body, 0, 2), "one\ntonwo\n[a|b][c|d]\nthree\n", 7},
        {"paragraphs into a paragraph", 5, CopyRange(source.body, 1, 6), "one\ntne\ntwwo\n[a|b][c|d]\nthree\n", 10},
        {"whole paragraphs at a paragraph start", 4, CopyRange(source.body, 0, 4), "one\none\ntwo\n[a|b][c|d]\nthree\n", 8},
        {"a table into a paragraph", 18, CopyRange(source.body, 12, 16),
         "one\ntwo\n[a|b][c|d]\nth\n[c|d]\nree\n", 23},
        {"a table at a paragraph start", 4, CopyRange(source.body, 8, 12), "one\n[a|b]\ntwo\n[a|b][c|d]\nthree\n", 8},
        // Rows come with their ends, so the rest of the cell starts a paragraph of its own.
        {"a table into a cell is flattened", 15, CopyRange(source.body, 8, 16), "one\ntwo\n[a|b][c|da\tb/c\td/]\nthree\n", 23},
        {"nothing", 5, Fragment{}, "one\ntwo\n[a|b][c|d]\nthree\n", 5},
    };
    for (const Case& c : cases) {
        Document doc = Sample();
        EXPECT_EQ(InsertFragment(doc.body, c.pos, c.fragment), c.end) << c.name;
        EXPECT_EQ(Dump(doc), c.dump) << c.name;
    }
}

TEST(RtfDocument, InsertedParagraphEndsBringTheirFormat) {
    Document doc = Doc("\\qc xy");
    // The copied range holds "A", its end and "B" without an end, so the alignment of "B" stays
    // behind.
    const Document source = Doc("\\qr A\\par\\qj B");
    InsertFragment(doc.body, 1, CopyRange(source.body, 0, 3));
    ASSERT_EQ(Dump(doc), "xA\nBy\n");
    EXPECT_EQ(Para(doc, 0).format.alignment, Alignment::Right); // the end of "A" came along
    EXPECT_EQ(Para(doc, 1).format.alignment, Alignment::Center); // the end of "xy" stays
}

TEST(RtfDocument, InsertingTextSplitsAtLineEnds) {
    Document doc = Doc("\\tx500 [] end");
    CharFormat bold;
    bold.bold = true;
    // "\r\n", "\r" and "\n" each make one paragraph end, and the control character \x01 is
    // dropped. That leaves 14 positions, so the end is 1 + 14 = 15.
    const int end = InsertText(doc.body, 1, "a\r\nb\rc\nd\te\vf\fg\x01h", bold);
    EXPECT_EQ(Dump(doc), "[a\nb\nc\nd\te\vf\fgh] end\n");
    EXPECT_EQ(end, 15);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Para(doc, k).format.tabs.size(), 1u) << "the new paragraphs keep the format";
    EXPECT_TRUE(Para(doc, 1).items.at(0).format.bold);
    // The last run is the old text behind the insertion point, which must not turn bold.
    EXPECT_FALSE(Para(doc, 3).items.back().format.bold);
    // Broken UTF-8 is replaced, not passed on.
    Document broken = Doc("");
    // \xC3 opens a two-byte character that "(" does not complete; the byte becomes U+FFFD and the
    // "(" stays.
    InsertText(broken.body, 0, "a\xC3(b", {});
    EXPECT_EQ(Dump(broken), "a\xEF\xBF\xBD(b\n");
}

// Typed text takes the format of the character before it, except at a paragraph start, where there
// is none in the paragraph.
TEST(RtfDocument, FormatOfTypedTextAndOfRanges) {
    Document doc = Doc("{\\b ab}c\\par{\\fs40\\par}");
    EXPECT_TRUE(FormatAt(doc.body, 0).bold);  // start of a paragraph: the first character
    EXPECT_TRUE(FormatAt(doc.body, 2).bold);  // after "b"
    EXPECT_FALSE(FormatAt(doc.body, 3).bold); // after "c"
    EXPECT_EQ(FormatAt(doc.body, 4).halfPoints, 40); // an empty paragraph: its end
    // The range covers "b", "c" and the paragraph end at 3. The bold run "ab" has to be split at
    // position 1, which gives three runs.
    FormatChars(doc.body, 1, 4, [](CharFormat& f) { f.italic = true; });
    const Paragraph& p = Para(doc, 0);
    ASSERT_EQ(p.items.size(), 3u);
    EXPECT_EQ(p.items[0].text, "a");
    EXPECT_FALSE(p.items[0].format.italic);
    EXPECT_EQ(p.items[1].text, "b");
    EXPECT_TRUE(p.items[1].format.italic && p.items[1].format.bold);
    EXPECT_TRUE(p.items[2].format.italic);
    // The paragraph end has a character format of its own, changed here because position 3 is
    // inside the range.
    EXPECT_TRUE(p.mark.italic);
    EXPECT_FALSE(Para(doc, 1).mark.italic); // its end is position 4, past the range
    // An empty range still formats the paragraph it stands in.
    FormatParagraphs(doc.body, 3, 3, [](ParaFormat& f) { f.alignment = Alignment::Right; });
    EXPECT_EQ(Para(doc, 0).format.alignment, Alignment::Right);
    EXPECT_EQ(Para(doc, 1).format.alignment, Alignment::Left);
}
