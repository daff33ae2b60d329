/*
 * Checks how RTF source becomes a Document. Many tests hand a short body to Doc, which wraps it in
 * a fixed header with Arial as font 0, and compare the Dump of the result with an expected string.
 * Para and Item then pick out paragraphs and runs whose properties a dump does not show. Tests
 * that need a header of their own call ReadRtf directly and check the returned optional before
 * they use it. The three tests at the end read whole files from the fixture directory, so their
 * block numbers and measures hold for just those files. The tests share no state and can run in
 * any order.
 */
#include "platform/rtf/reader.h"
#include "platform/rtf/text.h"
#include "tests/platform/rtf/rtf_test_util.h"

#include <gtest/gtest.h>

using namespace rtf;
using namespace rtf::test;

namespace {

// The result refers into doc, so the document must outlive it. A wrong item index throws from
// at(), which fails the test instead of reading past the end. Items are runs, pictures and fields
// counted together.
const Inline& Item(const Document& doc, int block, int item) { return Para(doc, block).items.at(item); }

} // namespace

// Dump writes one newline after each paragraph, so the number of newlines in an expected string is
// the number of paragraphs. An empty body gives "\n" and not "", because even then there is one
// paragraph.
TEST(RtfReader, TextParagraphsAndTheLastParagraphEnd) {
    struct Case {
        const char* body;
        const char* dump;
    } cases[] = {
        {"one\\par two", "one\ntwo\n"},
        {"one\\par", "one\n"},               // a final \par ends the last paragraph, adds none
        {"one\\par\\par", "one\n\n"},        // an empty last paragraph stays
        {"", "\n"},                          // always one paragraph
        {"a\\line b\\tab c\\page d", "a\vb\tc\fd\n"},
        {"\\{x\\}\\\\", "{x}\\\n"},
        {"a\r\nb\\\r\nc", "ab\nc\n"},        // line ends are no text; backslash-newline is \par
        {"x\\~y\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet",
         "x\xC2\xA0y\xE2\x80\x94\xE2\x80\x93\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\xA2\n"},
        {"soft\\-hyphen", "softhyphen\n"},
        {"{\\*\\unknown skipped {nested}}kept", "kept\n"},
        {"{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}text", "text\n"},
        {"{\\*\\generator Writer;}{\\*\\bkmkstart x}a{\\*\\bkmkend x}", "a\n"},
        {"a{\\footnote not shown}b", "ab\n"},
        {"{\\upr{ansi text}{\\*\\ud{unicode text}}}", "unicode text\n"},
        {"x\\sect y", "x\ny\n"},
    };
    // The body is streamed into the failure message, as the loop would otherwise not tell which
    // entry failed. EXPECT rather than ASSERT lets the remaining entries run.
    for (const Case& c : cases) EXPECT_EQ(Dump(Doc(c.body)), c.dump) << c.body;
}

TEST(RtfReader, CharacterFormattingWithFontAndColourTables) {
    // This font table comes on top of the one in Doc's header, so \f0 is still Arial while \f1 and
    // \f2 are added. The colour table starts with an empty entry, which is index 0, the automatic
    // colour; \cf1 is therefore the red entry and \cf2 the dark blue one.
    const Document doc = Doc("{\\fonttbl{\\f1\\froman\\fcharset0\\fprq2 Times New Roman;}{\\f2\\fmodern\\fprq1 Courier "
                             "New;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
                             "\\f1\\fs20\\b\\i\\ul\\strike\\cf1 x\\b0\\i0\\ulnone\\strike0 y\\plain z{\\f2\\cf2 w}v\\cf0 u");
    const Paragraph& p = Para(doc, 0);
    // The runs are "x", "y", "z", "w" and "vu". The space after a control word ends that word and
    // is no text, so no run contains a space. The size is asserted because the lines below index
    // the items directly.
    ASSERT_EQ(p.items.size(), 5u);
    const CharFormat& x = p.items[0].format;
    EXPECT_EQ(p.items[0].text, "x");
    EXPECT_EQ(x.fontName, "Times New Roman");
    EXPECT_EQ(x.pitch, 2);
    // \fs counts in half points: 20 is 10 pt.
    EXPECT_EQ(x.halfPoints, 20);
    EXPECT_TRUE(x.bold && x.italic && x.underline && x.strikeOut);
    EXPECT_EQ(x.color, Rgb(255, 0, 0));
    const CharFormat& y = p.items[1].format;
    EXPECT_FALSE(y.bold || y.italic || y.underline || y.strikeOut);
    EXPECT_EQ(y.color, Rgb(255, 0, 0));
    // \plain: the default font (\deff0) at 12 pt in the automatic colour.
    const CharFormat& z = p.items[2].format;
    EXPECT_EQ(z.fontName, "Arial");
    EXPECT_EQ(z.halfPoints, 24);
    EXPECT_EQ(z.color, kAutoColor);
    EXPECT_EQ(p.items[3].format.fontName, "Courier New");
    EXPECT_EQ(p.items[3].format.pitch, 1);
    EXPECT_EQ(p.items[3].format.color, Rgb(0, 0, 128));
    // The group ends, so "v" and "u" are plain again and merge into one run.
    EXPECT_EQ(p.items[4].text, "vu");
    EXPECT_EQ(p.items[4].format.fontName, "Arial");
}

// The text form of tender files writes its texts as such fragments, entries without groups.
TEST(RtfReader, AFontTableWithoutEntryGroups) {
    // Doc is not used, since its header would already bring a font table with grouped entries. The
    // first text names no font and so shows that \deff0 finds \f0 in the ungrouped table. The line
    // break between the header and the text must not turn into text, nor must the "[end]" after
    // the closing brace.
    const auto doc = ReadRtf("{\\rtf1\\ansi\\deff0{\\fonttbl\\f0\\fmodern Courier New;\\f1\\fswiss Arial;}\r\n"
                             "Stck\\par\r\n\\f1 Stck\\par}[end]");
    ASSERT_TRUE(doc);
    EXPECT_EQ(Dump(*doc), "Stck\nStck\n");
    EXPECT_EQ(Para(*doc, 0).items.at(0).format.fontName, "Courier New");
    EXPECT_EQ(Para(*doc, 1).items.at(0).format.fontName, "Arial");
}

TEST(RtfReader, HexBytesAreDecodedByTheFontsCodePage) {
    struct Case {
        const char* header;
        const char* text;
        const char* utf8;
        // The charset expected on the first run. Without \fcharset it follows from the document's
        // code page: \ansicpg1251 gives 204, the same number as the Cyrillic font above it.
        int charset;
    } cases[] = {
        {"{\\fonttbl{\\f0\\fcharset0 Arial;}}", "\\'e4\\'80\\'df", "\xC3\xA4\xE2\x82\xAC\xC3\x9F", 0},
        {"{\\fonttbl{\\f0\\fcharset238 Arial CE;}}", "\\'b9\\'9a", "\xC4\x85\xC5\xA1", 238},          // ą š
        {"{\\fonttbl{\\f0\\fcharset204 Arial CYR;}}", "\\'cf\\'f0\\'e8", "\xD0\x9F\xD1\x80\xD0\xB8", 204}, // При
        {"{\\fonttbl{\\f0\\fcharset162 Arial TUR;}}", "\\'fd\\'f0", "\xC4\xB1\xC4\x9F", 162},            // ığ
        // No \fcharset: the document's code page.
        {"\\ansicpg1251{\\fonttbl{\\f0 Arial;}}", "\\'e8", "\xD0\xB8", 204},
        // Symbol fonts keep the byte in the private use area, as Windows does.
        {"{\\fonttbl{\\f0\\fcharset2 Wingdings;}}", "o\\'fd", "o\xEF\x83\xBD", 2},
        // Raw 8-bit text (no \'hh) is decoded the same way.
        {"{\\fonttbl{\\f0\\fcharset238 Arial CE;}}", "\xB9", "\xC4\x85", 238},
    };
    // The header goes directly behind \ansi, so an entry can set \ansicpg before its font table
    // and can define \f0 itself. Going through Doc would define \f0 as Arial first.
    for (const Case& c : cases) {
        auto doc = ReadRtf(std::string("{\\rtf1\\ansi") + c.header + "\\f0 " + c.text + "}");
        ASSERT_TRUE(doc) << c.text;
        // The expected texts are UTF-8. In the symbol font the byte FD becomes U+F0FD, that is
        // F000 plus the byte, written as EF 83 BD, while the "o" before it stays an ordinary
        // letter.
        EXPECT_EQ(Dump(*doc), std::string(c.utf8) + "\n") << c.text;
        EXPECT_EQ(Para(*doc, 0).items.at(0).format.charset, c.charset) << c.text;
    }
}

TEST(RtfReader, UnicodeEscapesSkipTheirFallbacks) {
    struct Case {
        const char* body;
        const char* dump;
    } cases[] = {
        {"\\u8364?x", "\xE2\x82\xAC" "x\n"},
        {"\\uc2\\u8364\\'80\\'80x", "\xE2\x82\xAC" "x\n"},
        {"\\uc0\\u8364 x", "\xE2\x82\xAC" "x\n"},
        {"{\\uc2\\u8364??}\\u8364?x", "\xE2\x82\xAC\xE2\x82\xAC" "x\n"}, // \uc is scoped by the group
        {"\\u-10179?\\u-8704?", "\xF0\x9F\x98\x80\n"},                    // a surrogate pair
        {"\\u-3843?", "\xEF\x83\xBD\n"},                                   // negative: 65536 - 3843
        {"\\u8364{}??", "\xE2\x82\xAC??\n"},                               // a brace ends the skipping
        {"\\u8364\\emdash x", "\xE2\x82\xAC" "x\n"},                       // a control word is a fallback too
        {"\\u55357?x", "x\n"},                                             // a lone high surrogate is dropped
    };
    // The numbers are signed 16-bit values, so negative ones get 65536 added. For the pair, -10179
    // becomes D83D and -8704 becomes DE00, which together are U+1F600, four bytes in UTF-8. The
    // last entry has the same D83D as 55357 without its partner and yields no character.
    for (const Case& c : cases) EXPECT_EQ(Dump(Doc(c.body)), c.dump) << c.body;
}

TEST(RtfReader, ParagraphFormatting) {
    // A tab stop's kind is written before its position: \tqr applies to the \tx5000 that follows
    // and not to the stops after it. The first stop has no kind word and is a left tab.
    const Document doc = Doc("\\pard\\qc\\li720\\fi-360\\ri144\\sb120\\sa240\\tx1440\\tqr\\tx5000\\tqc\\tx6000\\tqdec\\tx7000 "
                             "a\\par\\qr b\\par\\pard\\qj c\\par\\pard d");
    const ParaFormat& a = Para(doc, 0).format;
    EXPECT_EQ(a.alignment, Alignment::Center);
    EXPECT_EQ(a.leftIndent, 720);
    EXPECT_EQ(a.firstIndent, -360);
    EXPECT_EQ(a.rightIndent, 144);
    EXPECT_EQ(a.spaceBefore, 120);
    EXPECT_EQ(a.spaceAfter, 240);
    const std::vector<TabStop> tabs = {{1440, TabAlign::Left},
                                       {5000, TabAlign::Right},
                                       {6000, TabAlign::Center},
                                       {7000, TabAlign::Decimal}};
    // The vectors are compared whole, so the order of the stops and the absence of extra ones are
    // checked as well.
    EXPECT_EQ(a.tabs, tabs);
    // Paragraph properties carry on until \pard.
    EXPECT_EQ(Para(doc, 1).format.alignment, Alignment::Right);
    // The second paragraph sets \qr without a \pard before it, so it changes the alignment and
    // keeps the indent of the first.
    EXPECT_EQ(Para(doc, 1).format.leftIndent, 720);
    EXPECT_EQ(Para(doc, 2).format.alignment, Alignment::Justify);
    // \pard clears the indent before \qj is read; the \qj after it must survive, which is why the
    // order of these two words matters.
    EXPECT_EQ(Para(doc, 2).format.leftIndent, 0);
    EXPECT_TRUE(Para(doc, 3).format.tabs.empty());
}

TEST(RtfReader, TheFormatAtTheParagraphEndGoesToTheMark) {
    // The size changes between the last letter and \par. The run "a" was already written with 20,
    // so the 32 can be seen only on the paragraph mark.
    const Document doc = Doc("\\fs20 a\\fs32\\par\\qc b");
    EXPECT_EQ(Para(doc, 0).mark.halfPoints, 32);
    EXPECT_EQ(Para(doc, 0).items.at(0).format.halfPoints, 20);
    // The last paragraph, ended by the document, takes the properties in force there.
    EXPECT_EQ(Para(doc, 1).format.alignment, Alignment::Center);
}

TEST(RtfReader, BulletsFromThePnGroupWithoutTheirText) {
    // The bullet byte appears twice, in \pntext for readers that do not know \pn and in \pntxtb as
    // part of the definition. Neither may reach the text; what remains is the flag in the
    // paragraph format, which the \pard of the next paragraph clears.
    const Document doc = Doc("{\\fonttbl{\\f1\\fcharset2 Symbol;}}"
                             "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}"
                             "\\fi-360\\li720 item\\par\\pard plain\\par");
    EXPECT_EQ(Dump(doc), "item\nplain\n");
    EXPECT_TRUE(Para(doc, 0).format.bullet);
    EXPECT_FALSE(Para(doc, 1).format.bullet);
}

// Word writes the list text before the paragraph's \pard, Writer after it; a lone symbol is
// a bullet, a number stays as text, an empty one (a numbered heading without a number) is nothing.
TEST(RtfReader, ListTextsOfWordAndWriter) {
    struct Case {
        const char* name;
        const char* body;
        const char* dump;
        // One entry per block of the body, in order. An entry that falls on a table is not
        // compared.
        std::vector<bool> bullets;
    } cases[] = {
        {"Word",
         "{\\listtext\\pard\\plain\\f1 \\'b7\\tab}\\pard\\fi-360\\li720\\ls1 a\\par"
         "{\\listtext\\pard\\plain\\f1 \\'b7\\tab}b\\par\\pard c\\par",
         "a\nb\nc\n",
         {true, true, false}},
        {"Writer",
         "\\pard{\\listtext\\pard\\plain  \\u8226\\'95\\tab}\\ls2 \\li720\\fi-360 a\\par\\pard c\\par",
         "a\nc\n",
         {true, false}},
        {"numbered",
         "{\\listtext\\pard\\plain 1.\\tab}\\pard\\ls3 eins\\par{\\listtext 10)\\tab}zehn\\par",
         "1.\teins\n10)\tzehn\n",
         {false, false}},
        {"empty list text of a heading",
         "\\pard\\b{\\listtext\\pard\\plain \\tab}\\ls1 Titel\\par",
         "Titel\n",
         {false}},
        {"list text in a cell",
         "\\trowd\\cellx2000\\pard\\intbl{\\listtext \\'b7\\tab}x\\cell\\row\\pard y",
         "[x]\ny\n",
         {false}},
    };
    // The symbol font is put in front of each body because the first entries select \f1 for their
    // bullet. In the Writer entry a blank comes before the bullet and a tab after it, and the list
    // text must still count as a lone symbol.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Document doc = Doc(std::string("{\\fonttbl{\\f1\\fcharset2 Symbol;}}") + c.body);
        EXPECT_EQ(Dump(doc), c.dump);
        // The loop runs over the expected flags, not over the blocks, so the paragraph after the
        // table in the last entry needs no flag. The at() throws if a body yields fewer blocks
        // than there are flags.
        for (size_t i = 0; i < c.bullets.size(); ++i) {
            if (const auto* p = std::get_if<Paragraph>(&doc.body.at(i))) {
                EXPECT_EQ(p->format.bullet, c.bullets[i]) << i;
            }
        }
    }
    // The loop above passes over tables, so the paragraph inside the cell is looked up here by
    // hand.
    const Document cell = Doc("\\trowd\\cellx2000\\pard\\intbl{\\listtext \\'b7\\tab}x\\cell\\row\\pard y");
    EXPECT_TRUE(std::get<Table>(cell.body.at(0)).rows.at(0).cells.at(0).paragraphs.at(0).format.bullet);
}

// A page break before a paragraph (\pagebb) is a page break at the paragraph's start.
TEST(RtfReader, PageBreakBeforeAParagraph) {
    // Dump shows a page break as the form feed in the paragraph's text. It must come before the
    // first run, even when that run sits in a group of its own as in the entry with {\b a}.
    struct Case {
        const char* body;
        const char* dump;
    } cases[] = {
        {"a\\par\\pard\\pagebb b\\par\\pard c", "a\n\fb\nc\n"},
        {"a\\par\\pard\\pagebb\\pagebb b", "a\n\fb\n"},
        {"a\\par\\pard\\pagebb\\pagebb0 b", "a\nb\n"},
        {"\\pagebb{\\b a}\\par b\\par\\pard c", "\fa\n\fb\nc\n"}, // a paragraph property, kept until \pard
        {"\\trowd\\cellx1000\\pard\\intbl\\pagebb a\\cell\\row", "[a]\n\n"}, // not in a cell
    };
    // Repeating \pagebb gives a single break, and \pagebb0 takes it back before the text starts.
    // In the fourth entry "b" gets a break too, since \par does not reset the property.
    for (const Case& c : cases)
        EXPECT_EQ(Dump(Doc(c.body)), c.dump) << c.body;
}

// As in a word processor, a paragraph always follows a table.
TEST(RtfReader, TablesInTheStylesOfSeveralWriters) {
    // Dump writes a row as [a|b], with "/" between the paragraphs of a cell, and ends the whole
    // table with one newline. Rows that follow each other directly belong to one table, so "Word
    // 97" has both rows on one line. Where the body ends with a table, the second newline is the
    // empty paragraph behind it.
    struct Case {
        const char* name;
        const char* body;
        const char* dump;
    } cases[] = {
        {"Word 97", "\\trowd\\trgaph70\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\pard\\intbl\\row"
                    "\\trowd\\trgaph70\\cellx2000\\cellx4000\\pard\\intbl c\\par d\\cell e\\cell\\row\\pard after",
         "[a|b][c/d|e]\nafter\n"},
        // Word 2002 and later repeat the row definition before \row.
        {"Word 2002", "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell"
                      "{\\trowd\\cellx2000\\cellx4000\\row}\\pard after",
         "[a|b]\nafter\n"},
        {"empty cells", "\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl\\cell x\\cell\\cell\\row\\pard",
         "[|x|]\n\n"},
        {"no \\row at the end", "\\trowd\\cellx1000\\intbl a\\cell", "[a]\n\n"},
        {"text after the last cell", "\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\row", "[a|b]\n\n"},
        {"two tables", "\\trowd\\cellx1000\\intbl a\\cell\\row\\pard between\\par\\trowd\\cellx1000\\intbl b\\cell\\row",
         "[a]\nbetween\n[b]\n\n"},
        {"nested table flattened", "\\trowd\\cellx3000\\intbl x\\par\\itap2 n1\\nestcell n2\\nestcell"
                                   "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}"
                                   "{\\nonesttables n1 n2}\\itap1 y\\cell\\row",
         "[x/n1/n2/y]\n\n"},
        {"\\cell outside a row", "a\\cell b\\row\\pard c", "[a|b]\nc\n"},
        {"\\row alone", "\\row x", "x\n"},
    };
    // In the nested entry the inner cells become paragraphs of the outer cell: x, n1, n2 and y
    // give [x/n1/n2/y]. The \nonesttables group repeats the inner text for readers without nesting
    // and would double it if it were read.
    for (const Case& c : cases) EXPECT_EQ(Dump(Doc(c.body)), c.dump) << c.name;
    // The nested row's definition in a skipped group does not replace the outer one.
    const Document nested = Doc(cases[6].body);
    // The index 6 is the position of the nested entry in the list above, so an entry added before
    // it moves it. The inner definition has edges at 1000 and 2000; seeing 3000 means the outer
    // \cellx was used.
    EXPECT_EQ(std::get<Table>(nested.body.at(0)).rows.at(0).cells.at(0).rightEdge, 3000);
}

TEST(RtfReader, CellEdgesAndBorders) {
    // The properties written before a \cellx belong to the cell which that \cellx closes, and a
    // border word such as \clbrdrt decides where the following \brdrs and \brdrw go. The row has
    // two \cellx but three \cell, so the last cell comes without a definition.
    const Document doc = Doc("\\trowd\\trgaph108\\trleft-108\\trbrdrt\\brdrs\\brdrw30"
                             "\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrdb\\cellx2000"
                             "\\clbrdrl\\brdrs\\clbrdrr\\brdrnone\\clvertalb\\cellx4500\\intbl a\\cell b\\cell c\\cell\\row");
    const Row& row = std::get<Table>(doc.body.at(0)).rows.at(0);
    EXPECT_EQ(row.gap, 108);
    EXPECT_EQ(row.left, -108);
    ASSERT_EQ(row.cells.size(), 3u);
    EXPECT_EQ(row.cells[0].rightEdge, 2000);
    EXPECT_EQ(row.cells[0].borderTop, 10);
    EXPECT_EQ(row.cells[0].borderBottom, 10); // a style without width: a thin line
    EXPECT_EQ(row.cells[0].borderLeft, 0);
    EXPECT_EQ(row.cells[1].rightEdge, 4500);
    // \brdrs without \brdrw again gives 10, while \brdrnone on the right side gives 0, the same as
    // a side that is not mentioned.
    EXPECT_EQ(row.cells[1].borderLeft, 10);
    EXPECT_EQ(row.cells[1].borderRight, 0);
    EXPECT_EQ(row.cells[1].borderTop, 0); // the row border is not a cell border
    EXPECT_FALSE(row.cells[0].alignBottom);
    // \clvertalb stands between the first and the second \cellx, so it concerns the second cell
    // and must not reach back to the first.
    EXPECT_TRUE(row.cells[1].alignBottom);
    EXPECT_GT(row.cells[2].rightEdge, 4500); // a cell the row does not define
}

TEST(RtfReader, PicturesOfTheKindsWeShow) {
    const std::string png = Png3x2();
    const std::string bmp = Bmp2x2();
    // A BMP file starts with a 14-byte file header; what follows is the DIB that \dibitmap0
    // carries.
    const std::string dib = bmp.substr(14);
    // Most of the pictures are hex digits, but \bin is followed by raw bytes. Its number must be
    // the exact length, because the reader cannot look for the closing brace inside data that may
    // contain any byte.
    const Document doc =
        Doc("a{\\pict\\pngblip\\picw3\\pich2\\picwgoal600\\pichgoal400\\picscalex50 " + Hex(png) + "}" +
            // Word: the PNG in \shppict, a metafile copy in \nonshppict.
            "{\\*\\shppict{\\pict\\pngblip " + Hex(png) + "}}{\\nonshppict{\\pict\\wmetafile8 0100}}" +
            "{\\pict\\wmetafile8\\picw100\\pich100 010009000003}" + "{\\pict\\dibitmap0 " + Hex(dib) + "}" +
            "{\\pict\\pngblip\\bin" + std::to_string(png.size()) + " " + png + "}b");
    // Six \pict groups are written and four pictures arrive: both metafiles leave nothing behind,
    // not even a gap in the numbering of the items.
    EXPECT_EQ(Dump(doc), "a<pic><pic><pic><pic>b\n");
    const Picture& first = *Item(doc, 0, 1).picture;
    EXPECT_EQ(first.kind, PictureKind::Png);
    EXPECT_EQ(first.bytes, png);
    EXPECT_EQ(first.width, 3);
    EXPECT_EQ(first.height, 2);
    EXPECT_EQ(first.goalWidth, 600);
    EXPECT_EQ(first.goalHeight, 400);
    EXPECT_EQ(first.scaleX, 50);
    // \picscaley is not written, so the height keeps the full 100 percent although the width is
    // halved. The goal size is stored unscaled.
    EXPECT_EQ(first.scaleY, 100);
    // Without a goal size the picture's own resolution (150 dpi) gives it.
    EXPECT_EQ(Item(doc, 0, 2).picture->goalWidth, 3 * 1440 / 150);
    // A DIB becomes a BMP file with its file header.
    const Picture& b = *Item(doc, 0, 3).picture;
    EXPECT_EQ(b.kind, PictureKind::Bmp);
    // The comparison covers the whole file, so the rebuilt header must match the one of Bmp2x2
    // byte for byte, with its file size and the offset of the pixels.
    EXPECT_EQ(b.bytes, bmp);
    // At 72 dpi a pixel is 1440 / 72 = 20 twips wide, so two pixels make 40.
    EXPECT_EQ(b.goalWidth, 2 * 20); // 72 dpi
    EXPECT_EQ(Item(doc, 0, 4).picture->bytes, png); // \bin data
}

// Writer and Word keep floating and some inline pictures as shapes: the shape's picture
// property holds the picture, the result group the same for older readers.
TEST(RtfReader, PicturesOfShapes) {
    const std::string png = Hex(Png3x2());
    // The fill picture is a different image from the logo. If the reader took the picture of the
    // wrong property, the comparison of kind and bytes below would show it.
    const std::string other = Hex(Bmp2x2().substr(14));
    const std::string shape = "{\\shp{\\*\\shpinst\\shpleft100\\shptop-900\\shpright1540\\shpbottom60"
                              "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn fillBlip}{\\sv {\\pict\\dibitmap0 " +
                              other + "}}}{\\sp{\\sn pib}{\\sv {\\pict\\pngblip " + png +
                              "}}}{\\sp{\\sn wzName}{\\sv Logo}}{\\shptxt Text im Rahmen\\par}}"
                              "{\\shprslt{\\*\\shppict{\\pict\\pngblip " + png + "}}}}";
    // A shape with a goal size of its picture's own, and one without a picture.
    const std::string sized = "{\\shp{\\*\\shpinst\\shpright5000\\shpbottom5000{\\sp{\\sn pib}{\\sv "
                              "{\\pict\\pngblip\\picwgoal300\\pichgoal200 " + png + "}}}}}";
    // A shape without a pib property has no picture to show, so here the content of the result
    // group is read and its "c" appears in the text.
    const std::string box = "{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 202}}}{\\shprslt c}}";
    const Document doc = Doc("a" + shape + "b" + sized + box + "\\par");
    // The logo stands in the property and in the result group but shows once. The text in \shptxt
    // and the value of wzName do not appear.
    EXPECT_EQ(Dump(doc), "a<pic>b<pic>c\n");
    const Picture& logo = *Item(doc, 0, 1).picture;
    EXPECT_EQ(logo.kind, PictureKind::Png);
    EXPECT_EQ(logo.bytes, Png3x2());
    // The picture has no \picwgoal, so the edges of the shape give its size: 1540 - 100 = 1440
    // wide and 60 - (-900) = 960 high.
    EXPECT_EQ(logo.goalWidth, 1440); // the shape's size
    EXPECT_EQ(logo.goalHeight, 960);
    // This shape is 5000 by 5000, but the goal size written with the picture itself comes first.
    EXPECT_EQ(Item(doc, 0, 3).picture->goalWidth, 300);
    EXPECT_EQ(Item(doc, 0, 3).picture->goalHeight, 200);
}

TEST(RtfReader, DamagedPicturesAreDropped) {
    struct Case {
        const char* name;
        std::string pict;
    } cases[] = {
        {"PNG data that is not a PNG", "{\\pict\\pngblip 00112233}"},
        {"PNG data of a JPEG", "{\\pict\\pngblip " + Hex(JpegHeader7x5()) + "}"},
        {"a DIB header of nonsense", "{\\pict\\dibitmap0 0500000001000000}"},
        {"no data", "{\\pict\\jpegblip}"},
        {"a picture without a kind", "{\\pict " + Hex(Png3x2()) + "}"},
    };
    // A dropped picture must leave no item of its own, and the text behind it has to go on as if
    // the group were not there. The last entry holds a valid PNG, which shows that good data
    // without a kind word is dropped as well.
    for (const Case& c : cases) EXPECT_EQ(Dump(Doc("a" + c.pict + "b")), "ab\n") << c.name;
}

TEST(RtfReader, PageFieldsAreKeptOtherFieldsShowTheirResult) {
    // The instruction is matched by its field name, past formatting and switches such as \*
    // MERGEFORMAT. In the last field a PAGE field sits inside the instruction of another one; it
    // is not shown, and the outer field gives its result text.
    const Document doc = Doc("{\\field{\\*\\fldinst{\\b PAGE \\\\* MERGEFORMAT}}{\\fldrslt{\\b 3}}} von "
                             "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 9}}, "
                             "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt{\\ul link}}}"
                             "{\\field{\\*\\fldinst {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}{\\fldrslt outer}}");
    EXPECT_EQ(Dump(doc), "<page> von <numpages>, linkouter\n");
    const Inline& page = Item(doc, 0, 0);
    EXPECT_EQ(page.field, FieldKind::Page);
    // The page number stored in the file is kept as the text of the field, although Dump prints
    // <page> in its place.
    EXPECT_EQ(page.text, "3");
    EXPECT_TRUE(page.format.bold);
    EXPECT_EQ(Item(doc, 0, 2).text, "9");
    EXPECT_TRUE(Item(doc, 0, 4).format.underline);
}

TEST(RtfReader, HeaderFooterAndPageSetup) {
    // \headerf and \footerl hold text for special pages. They must neither replace the header and
    // footer nor add to them, wherever they stand among the other groups.
    const Document doc = Doc("\\paperw11906\\paperh16838\\margl1134\\margr567\\margt851\\margb1701\\headery400\\footery500"
                             "{\\header \\pard head\\par}{\\headerf first page only\\par}"
                             "{\\footer \\pard\\qc Seite {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}"
                             "{\\footerl left pages\\par}body\\par");
    EXPECT_EQ(Dump(doc.body), "body\n");
    EXPECT_EQ(Dump(doc.header), "head\n");
    EXPECT_EQ(Dump(doc.footer), "Seite <page>\n");
    // Para looks into the body, so the footer's paragraph is taken from its story directly.
    EXPECT_EQ(std::get<Paragraph>(doc.footer.at(0)).format.alignment, Alignment::Center);
    EXPECT_EQ(doc.page.paperWidth, 11906);
    EXPECT_EQ(doc.page.paperHeight, 16838);
    EXPECT_EQ(doc.page.marginLeft, 1134);
    EXPECT_EQ(doc.page.marginRight, 567);
    EXPECT_EQ(doc.page.marginTop, 851);
    EXPECT_EQ(doc.page.marginBottom, 1701);
    EXPECT_EQ(doc.page.headerDistance, 400);
    EXPECT_EQ(doc.page.footerDistance, 500);
    // Without a \header group the story has no blocks at all, unlike the body, which has at least
    // one paragraph.
    EXPECT_TRUE(Doc("x").header.empty());
}

TEST(RtfReader, TextThatIsNotRtf) {
    // Blanks and line ends before the opening brace are accepted, other text is not, even if RTF
    // follows it.
    EXPECT_TRUE(IsRtf("  \r\n{\\rtf1 x}"));
    EXPECT_FALSE(IsRtf("{\\rt"));
    EXPECT_FALSE(ReadRtf("plain {\\rtf1 x}").has_value());
    // A rich edit control takes such text as plain text in code page 1252.
    const Document plain = DocumentFromText("Gr\xFC\xDF" "e\r\nzweite Zeile\ndritte");
    EXPECT_EQ(Dump(plain), "Gr\xC3\xBC\xC3\x9F" "e\nzweite Zeile\ndritte\n");
    // Text that does start as RTF is parsed and not shown as source, so callers need not tell the
    // two apart themselves.
    EXPECT_EQ(Dump(DocumentFromText("{\\rtf1 x\\par}")), "x\n");
}

TEST(RtfReader, AWordPadLetter) {
    const auto doc = ReadRtf(ReadFixture("wordpad_letter.rtf"));
    ASSERT_TRUE(doc);
    // The literals are split after some escapes because \x takes in as many hex digits as follow:
    // in "\x9Fen" the "e" would become part of the number.
    EXPECT_EQ(Dump(*doc), "Angebot Nr. 4711\n"
                          "Sehr geehrte Damen und Herren,\n"
                          "wir bieten Ihnen an:\n"
                          "Edelstahl-Schornstein \xC3\xB8 150 mm\n"
                          "Reinigungst\xC3\xBCr\n"
                          "Preis:\t1.234,50 \xE2\x82\xAC\n"
                          "Mit freundlichen Gr\xC3\xBC\xC3\x9F" "en\n");
    const Paragraph& title = Para(*doc, 0);
    EXPECT_EQ(title.format.alignment, Alignment::Center);
    EXPECT_TRUE(title.items.at(0).format.bold);
    EXPECT_EQ(title.items.at(0).format.halfPoints, 28);
    EXPECT_EQ(title.items.at(0).format.fontName, "Arial");
    EXPECT_TRUE(Para(*doc, 3).format.bullet);
    EXPECT_EQ(Para(*doc, 3).format.leftIndent, 720);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(Para(*doc, 5).format.tabs, (std::vector<TabStop>{{5670, TabAlign::Right}}));
    EXPECT_EQ(Para(*doc, 5).items.at(1).format.color, Rgb(0, 0, 255));
}

// Written by LibreOffice Writer 7.4 from writer_letter.fodt (soffice --headless --convert-to rtf).
TEST(RtfReader, ALetterFromLibreOfficeWriter) {
    const auto doc = ReadRtf(ReadFixture("writer_letter.rtf"));
    ASSERT_TRUE(doc);
    // The text fixes the block numbers used below: 0 is the letterhead, 2 the heading, 5 the
    // table, 6 the sum line, and 8 and 9 the list. A table counts as one block whatever its number
    // of rows.
    EXPECT_EQ(
        Dump(*doc),
        "<pic> Ofenbau M\xC3\xBCller GmbH \xC2\xB7 Hauptstra\xC3\x9F"
        "e 12 \xC2\xB7 79098 Freiburg\n"
        "Freiburg, 14.03.2025\n"
        "Angebot Nr. 2025-017: Kachelofen\n"
        "Sehr geehrte Frau Sch\xC3\xA4"
        "fer,\n"
        "vielen Dank f\xC3\xBCr Ihre Anfrage. Wir bieten Ihnen den Grundofen \xE2\x80\x9EH\xC3\xBCttenzauber"
        "\xE2\x80\x9C mit keramischer Verkleidung zu folgenden Preisen an:\n"
        "[Pos.|Bezeichnung|Preis][1|Feuerraum aus Schamotte, Zugumlenkung|3.450,00 \xE2\x82\xAC]"
        "[2|Kacheln, glasiert, Farbe \xE2\x80\x9EMoosgr\xC3\xBCn\xE2\x80\x9C|2.180,50 \xE2\x82\xAC]\n"
        "Summe netto:\tzzgl. 19 % MwSt.\t5.630,50 \xE2\x82\xAC\n"
        "Im Preis enthalten sind:\n"
        "Lieferung und Aufbau\n"
        "Abnahme durch den Schornsteinfeger\n"
        "Mit freundlichen Gr\xC3\xBC\xC3\x9F"
        "en\n"
        "J\xC3\xB6rg M\xC3\xBCller\n"
        "\fAnlage: Allgemeine Gesch\xC3\xA4"
        "ftsbedingungen\n"
        "Die Preise gelten vier Wochen ab Angebotsdatum.\n");
    EXPECT_EQ(Dump(doc->footer), "Seite <page> von <numpages>\n");
    EXPECT_TRUE(doc->header.empty());
    // The letterhead's picture, written as a shape, at the size it was placed at (2.4 x 1.2 cm).
    const Inline& logo = Para(*doc, 0).items.at(0);
    // Asserted, as the lines after it follow the picture pointer.
    ASSERT_EQ(logo.kind, Inline::Kind::Picture);
    EXPECT_EQ(logo.picture->kind, PictureKind::Png);
    EXPECT_EQ(logo.picture->width, 24);
    EXPECT_EQ(logo.picture->height, 12);
    // 2.4 cm are 1360.6 twips and 1.2 cm are 680.3; the expected values are the slightly smaller
    // ones that result from the shape in the file.
    EXPECT_EQ(logo.picture->goalWidth, 1359);
    EXPECT_EQ(logo.picture->goalHeight, 679);
    // Body text in the default font, 11 pt.
    const CharFormat& body = Para(*doc, 3).items.at(0).format;
    EXPECT_EQ(body.fontName, "Liberation Serif");
    EXPECT_EQ(body.halfPoints, 22);
    EXPECT_FALSE(body.bold || body.italic);
    EXPECT_EQ(Para(*doc, 1).format.alignment, Alignment::Right);
    // The heading: 16 pt bold sans with its spacing; its empty list number adds nothing.
    const Paragraph& heading = Para(*doc, 2);
    // A single item means the empty number left neither a tab nor an empty run before the heading
    // text.
    ASSERT_EQ(heading.items.size(), 1u);
    EXPECT_EQ(heading.items[0].format.fontName, "Liberation Sans");
    EXPECT_EQ(heading.items[0].format.halfPoints, 32);
    EXPECT_TRUE(heading.items[0].format.bold);
    EXPECT_EQ(heading.format.spaceBefore, 238);
    EXPECT_FALSE(heading.format.bullet);
    // Bold and italic runs.
    const Paragraph& offer = Para(*doc, 4);
    // The bold and the italic words cut the sentence into five runs, with the emphasis at 1 and 3.
    ASSERT_EQ(offer.items.size(), 5u);
    EXPECT_TRUE(offer.items[1].format.bold);
    EXPECT_EQ(offer.items[1].text, "Grundofen \xE2\x80\x9EH\xC3\xBCttenzauber\xE2\x80\x9C");
    EXPECT_TRUE(offer.items[3].format.italic);
    EXPECT_FALSE(offer.items[3].format.bold);
    // The table: three rows of three bordered cells, bold heads, prices right-aligned.
    const Table& table = std::get<Table>(doc->body.at(5));
    ASSERT_EQ(table.rows.size(), 3u);
    for (const Row& row : table.rows) {
        ASSERT_EQ(row.cells.size(), 3u);
        // Right edges are positions, not widths: the second column is 6236 - 1134 = 5102 twips
        // wide and the third 8504 - 6236 = 2268.
        EXPECT_EQ(row.cells[0].rightEdge, 1134);
        EXPECT_EQ(row.cells[1].rightEdge, 6236);
        EXPECT_EQ(row.cells[2].rightEdge, 8504);
        EXPECT_EQ(row.cells[1].borderTop, 10);
        EXPECT_EQ(row.cells[2].paragraphs.at(0).format.alignment, Alignment::Right);
    }
    EXPECT_TRUE(table.rows[0].cells[1].paragraphs.at(0).items.at(0).format.bold);
    EXPECT_FALSE(table.rows[1].cells[1].paragraphs.at(0).items.at(0).format.bold);
    // The tab stops of the sum line, its amount bold in dark red.
    const Paragraph& sum = Para(*doc, 6);
    // The right tab at 8504 is also the right edge of the table, so the total lines up with the
    // price column.
    EXPECT_EQ(sum.format.tabs, (std::vector<TabStop>{{2268, TabAlign::Left}, {8504, TabAlign::Right}}));
    EXPECT_TRUE(sum.items.at(1).format.bold);
    EXPECT_EQ(sum.items.at(1).format.color, Rgb(192, 0, 0));
    // The bulleted list.
    EXPECT_FALSE(Para(*doc, 7).format.bullet);
    for (int i : {8, 9}) {
        EXPECT_TRUE(Para(*doc, i).format.bullet) << i;
        EXPECT_EQ(Para(*doc, i).format.leftIndent, 720) << i;
        // A negative first indent makes a hanging one: the first line starts at 720 - 360 = 360,
        // the others at 720.
        EXPECT_EQ(Para(*doc, i).format.firstIndent, -360) << i;
    }
    EXPECT_FALSE(Para(*doc, 10).format.bullet);
    // A4 with the margins set in the document.
    EXPECT_EQ(doc->page.paperWidth, 11906);
    EXPECT_EQ(doc->page.paperHeight, 16838);
    EXPECT_EQ(doc->page.marginLeft, 1417);
    EXPECT_EQ(doc->page.marginRight, 1134);
}

TEST(RtfReader, AWordTemplate) {
    const auto doc = ReadRtf(ReadFixture("word_template.rtf"));
    ASSERT_TRUE(doc);
    // The braces of the placeholders belong to the text and must come through whole. The last line
    // has letters that code page 1252 lacks, such as the Polish L with stroke, next to ones it
    // contains, so one code page for the whole file would not do.
    EXPECT_EQ(Dump(doc->body), "{_A1}\n"
                               "{_A2}<pic>\n"
                               "\n"
                               "[Pos.|Menge|Bezeichnung|Preis][{_AN}|||]\n"
                               "Summe: {_SUM} \xE2\x82\xAC\n"
                               "Stra\xC3\x9F" "e \xE2\x80\x93 \xC5\x81\xC3\xB3" "d\xC5\xBA\n");
    EXPECT_EQ(Dump(doc->footer), "Seite <page> von <numpages>\n");
    const Row& head = std::get<Table>(doc->body.at(3)).rows.at(0);
    EXPECT_EQ(head.cells.at(3).rightEdge, 9072);
    EXPECT_EQ(head.cells.at(0).borderTop, 10);
    EXPECT_TRUE(head.cells.at(0).paragraphs.at(0).items.at(0).format.bold);
    EXPECT_EQ(head.cells.at(3).paragraphs.at(0).format.alignment, Alignment::Right);
    // The picture is item 1, which also shows that the placeholder before it arrived as one single
    // run.
    const Picture& logo = *Para(*doc, 1).items.at(1).picture;
    EXPECT_EQ(logo.kind, PictureKind::Png);
    EXPECT_EQ(logo.bytes, Png3x2());
    EXPECT_EQ(doc->page.paperWidth, 11906);
    EXPECT_EQ(doc->page.marginLeft, 1417);
    EXPECT_EQ(Para(*doc, 5).items.at(0).format.fontName, "Times New Roman");
}
