#include "platform/rtf/reader.h"
#include "platform/rtf/text.h"
#include "tests/platform/rtf/rtf_test_util.h"

#include <gtest/gtest.h>

using namespace rtf;
using namespace rtf::test;

namespace {

const Inline& Item(const Document& doc, int block, int item) { return Para(doc, block).items.at(item); }

} // namespace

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
    for (const Case& c : cases) EXPECT_EQ(Dump(Doc(c.body)), c.dump) << c.body;
}

TEST(RtfReader, CharacterFormattingWithFontAndColourTables) {
    const Document doc = Doc("{\\fonttbl{\\f1\\froman\\fcharset0\\fprq2 Times New Roman;}{\\f2\\fmodern\\fprq1 Courier "
                             "New;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
                             "\\f1\\fs20\\b\\i\\ul\\strike\\cf1 x\\b0\\i0\\ulnone\\strike0 y\\plain z{\\f2\\cf2 w}v\\cf0 u");
    const Paragraph& p = Para(doc, 0);
    ASSERT_EQ(p.items.size(), 5u);
    const CharFormat& x = p.items[0].format;
    EXPECT_EQ(p.items[0].text, "x");
    EXPECT_EQ(x.fontName, "Times New Roman");
    EXPECT_EQ(x.pitch, 2);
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
    for (const Case& c : cases) {
        auto doc = ReadRtf(std::string("{\\rtf1\\ansi") + c.header + "\\f0 " + c.text + "}");
        ASSERT_TRUE(doc) << c.text;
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
    for (const Case& c : cases) EXPECT_EQ(Dump(Doc(c.body)), c.dump) << c.body;
}

TEST(RtfReader, ParagraphFormatting) {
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
    EXPECT_EQ(a.tabs, tabs);
    // Paragraph properties carry on until \pard.
    EXPECT_EQ(Para(doc, 1).format.alignment, Alignment::Right);
    EXPECT_EQ(Para(doc, 1).format.leftIndent, 720);
    EXPECT_EQ(Para(doc, 2).format.alignment, Alignment::Justify);
    EXPECT_EQ(Para(doc, 2).format.leftIndent, 0);
    EXPECT_TRUE(Para(doc, 3).format.tabs.empty());
}

TEST(RtfReader, TheFormatAtTheParagraphEndGoesToTheMark) {
    const Document doc = Doc("\\fs20 a\\fs32\\par\\qc b");
    EXPECT_EQ(Para(doc, 0).mark.halfPoints, 32);
    EXPECT_EQ(Para(doc, 0).items.at(0).format.halfPoints, 20);
    // The last paragraph, ended by the document, takes the properties in force there.
    EXPECT_EQ(Para(doc, 1).format.alignment, Alignment::Center);
}

TEST(RtfReader, BulletsFromThePnGroupWithoutTheirText) {
    const Document doc = Doc("{\\fonttbl{\\f1\\fcharset2 Symbol;}}"
                             "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}"
                             "\\fi-360\\li720 item\\par\\pard plain\\par");
    EXPECT_EQ(Dump(doc), "item\nplain\n");
    EXPECT_TRUE(Para(doc, 0).format.bullet);
    EXPECT_FALSE(Para(doc, 1).format.bullet);
}

// As in a word processor, a paragraph always follows a table.
TEST(RtfReader, TablesInTheStylesOfSeveralWriters) {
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
    for (const Case& c : cases) EXPECT_EQ(Dump(Doc(c.body)), c.dump) << c.name;
    // The nested row's definition in a skipped group does not replace the outer one.
    const Document nested = Doc(cases[6].body);
    EXPECT_EQ(std::get<Table>(nested.body.at(0)).rows.at(0).cells.at(0).rightEdge, 3000);
}

TEST(RtfReader, CellEdgesAndBorders) {
    const Document doc = Doc("\\trowd\\trgaph108\\trleft-108\\trbrdrt\\brdrs\\brdrw30"
                             "\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrdb\\cellx2000"
                             "\\clbrdrl\\brdrs\\clbrdrr\\brdrnone\\cellx4500\\intbl a\\cell b\\cell c\\cell\\row");
    const Row& row = std::get<Table>(doc.body.at(0)).rows.at(0);
    EXPECT_EQ(row.gap, 108);
    EXPECT_EQ(row.left, -108);
    ASSERT_EQ(row.cells.size(), 3u);
    EXPECT_EQ(row.cells[0].rightEdge, 2000);
    EXPECT_EQ(row.cells[0].borderTop, 10);
    EXPECT_EQ(row.cells[0].borderBottom, 10); // a style without width: a thin line
    EXPECT_EQ(row.cells[0].borderLeft, 0);
    EXPECT_EQ(row.cells[1].rightEdge, 4500);
    EXPECT_EQ(row.cells[1].borderLeft, 10);
    EXPECT_EQ(row.cells[1].borderRight, 0);
    EXPECT_EQ(row.cells[1].borderTop, 0); // the row border is not a cell border
    EXPECT_GT(row.cells[2].rightEdge, 4500); // a cell the row does not define
}

TEST(RtfReader, PicturesOfTheKindsWeShow) {
    const std::string png = Png3x2();
    const std::string bmp = Bmp2x2();
    const std::string dib = bmp.substr(14);
    const Document doc =
        Doc("a{\\pict\\pngblip\\picw3\\pich2\\picwgoal600\\pichgoal400\\picscalex50 " + Hex(png) + "}" +
            // Word: the PNG in \shppict, a metafile copy in \nonshppict.
            "{\\*\\shppict{\\pict\\pngblip " + Hex(png) + "}}{\\nonshppict{\\pict\\wmetafile8 0100}}" +
            "{\\pict\\wmetafile8\\picw100\\pich100 010009000003}" + "{\\pict\\dibitmap0 " + Hex(dib) + "}" +
            "{\\pict\\pngblip\\bin" + std::to_string(png.size()) + " " + png + "}b");
    EXPECT_EQ(Dump(doc), "a<pic><pic><pic><pic>b\n");
    const Picture& first = *Item(doc, 0, 1).picture;
    EXPECT_EQ(first.kind, PictureKind::Png);
    EXPECT_EQ(first.bytes, png);
    EXPECT_EQ(first.width, 3);
    EXPECT_EQ(first.height, 2);
    EXPECT_EQ(first.goalWidth, 600);
    EXPECT_EQ(first.goalHeight, 400);
    EXPECT_EQ(first.scaleX, 50);
    EXPECT_EQ(first.scaleY, 100);
    // Without a goal size the picture's own resolution (150 dpi) gives it.
    EXPECT_EQ(Item(doc, 0, 2).picture->goalWidth, 3 * 1440 / 150);
    // A DIB becomes a BMP file with its file header.
    const Picture& b = *Item(doc, 0, 3).picture;
    EXPECT_EQ(b.kind, PictureKind::Bmp);
    EXPECT_EQ(b.bytes, bmp);
    EXPECT_EQ(b.goalWidth, 2 * 20); // 72 dpi
    EXPECT_EQ(Item(doc, 0, 4).picture->bytes, png); // \bin data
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
    for (const Case& c : cases) EXPECT_EQ(Dump(Doc("a" + c.pict + "b")), "ab\n") << c.name;
}

TEST(RtfReader, PageFieldsAreKeptOtherFieldsShowTheirResult) {
    const Document doc = Doc("{\\field{\\*\\fldinst{\\b PAGE \\\\* MERGEFORMAT}}{\\fldrslt{\\b 3}}} von "
                             "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 9}}, "
                             "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt{\\ul link}}}"
                             "{\\field{\\*\\fldinst {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}{\\fldrslt outer}}");
    EXPECT_EQ(Dump(doc), "<page> von <numpages>, linkouter\n");
    const Inline& page = Item(doc, 0, 0);
    EXPECT_EQ(page.field, FieldKind::Page);
    EXPECT_EQ(page.text, "3");
    EXPECT_TRUE(page.format.bold);
    EXPECT_EQ(Item(doc, 0, 2).text, "9");
    EXPECT_TRUE(Item(doc, 0, 4).format.underline);
}

TEST(RtfReader, HeaderFooterAndPageSetup) {
    const Document doc = Doc("\\paperw11906\\paperh16838\\margl1134\\margr567\\margt851\\margb1701\\headery400\\footery500"
                             "{\\header \\pard head\\par}{\\headerf first page only\\par}"
                             "{\\footer \\pard\\qc Seite {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}"
                             "{\\footerl left pages\\par}body\\par");
    EXPECT_EQ(Dump(doc.body), "body\n");
    EXPECT_EQ(Dump(doc.header), "head\n");
    EXPECT_EQ(Dump(doc.footer), "Seite <page>\n");
    EXPECT_EQ(std::get<Paragraph>(doc.footer.at(0)).format.alignment, Alignment::Center);
    EXPECT_EQ(doc.page.paperWidth, 11906);
    EXPECT_EQ(doc.page.paperHeight, 16838);
    EXPECT_EQ(doc.page.marginLeft, 1134);
    EXPECT_EQ(doc.page.marginRight, 567);
    EXPECT_EQ(doc.page.marginTop, 851);
    EXPECT_EQ(doc.page.marginBottom, 1701);
    EXPECT_EQ(doc.page.headerDistance, 400);
    EXPECT_EQ(doc.page.footerDistance, 500);
    EXPECT_TRUE(Doc("x").header.empty());
}

TEST(RtfReader, TextThatIsNotRtf) {
    EXPECT_TRUE(IsRtf("  \r\n{\\rtf1 x}"));
    EXPECT_FALSE(IsRtf("{\\rt"));
    EXPECT_FALSE(ReadRtf("plain {\\rtf1 x}").has_value());
    // A rich edit control takes such text as plain text in code page 1252.
    const Document plain = DocumentFromText("Gr\xFC\xDF" "e\r\nzweite Zeile\ndritte");
    EXPECT_EQ(Dump(plain), "Gr\xC3\xBC\xC3\x9F" "e\nzweite Zeile\ndritte\n");
    EXPECT_EQ(Dump(DocumentFromText("{\\rtf1 x\\par}")), "x\n");
}

TEST(RtfReader, AWordPadLetter) {
    const auto doc = ReadRtf(ReadFixture("wordpad_letter.rtf"));
    ASSERT_TRUE(doc);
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
    EXPECT_EQ(Para(*doc, 5).format.tabs, (std::vector<TabStop>{{5670, TabAlign::Right}}));
    EXPECT_EQ(Para(*doc, 5).items.at(1).format.color, Rgb(0, 0, 255));
}

TEST(RtfReader, AWordTemplate) {
    const auto doc = ReadRtf(ReadFixture("word_template.rtf"));
    ASSERT_TRUE(doc);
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
    const Picture& logo = *Para(*doc, 1).items.at(1).picture;
    EXPECT_EQ(logo.kind, PictureKind::Png);
    EXPECT_EQ(logo.bytes, Png3x2());
    EXPECT_EQ(doc->page.paperWidth, 11906);
    EXPECT_EQ(doc->page.marginLeft, 1417);
    EXPECT_EQ(Para(*doc, 5).items.at(0).format.fontName, "Times New Roman");
}
