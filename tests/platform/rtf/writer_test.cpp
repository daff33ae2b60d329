/*
 * Checks the RTF that WriteRtf makes from document models. Most tests write a model, read it back
 * with ReadRtf and compare the two deeply. That alone would miss a mistake which reader and writer
 * share, so other tests search the raw output for exact control words or decode it with a separate
 * reader. The last test starts from fixture files and requires that a second writing repeats the
 * first byte for byte.
 */
#include "platform/rtf/picture.h"
#include "platform/rtf/reader.h"
#include "platform/rtf/writer.h"
#include "tests/platform/rtf/rtf_test_util.h"

#include "tests/support/foreign_rtf_text.h"

#include <gtest/gtest.h>

using namespace rtf;
using namespace rtf::test;

namespace {

Document WithBody(Story body) {
    Document doc;
    doc.body = std::move(body);
    return doc;
}

// A function that returns a value cannot use ASSERT, so a failed read is recorded here and an
// empty document goes back, which lets the caller's comparison run on without touching an empty
// optional.
Document RoundTrip(const Document& doc) {
    auto back = ReadRtf(WriteRtf(doc));
    EXPECT_TRUE(back.has_value());
    return back ? std::move(*back) : Document{};
}

} // namespace

TEST(RtfWriter, AForeignReaderDecodesEveryCharsetOfTheFontTable) {
    // The printout's font carries the language's charset; 1 (the default charset) has no code
    // page of its own, so the table must name the one the bytes were written in.
    const std::string german = "Unterdruck gegen\xC3\xBC" "ber \xC3\x84 \xC3\x96 \xC3\x9F 20 \xC2\xB0" "C 2 m\xC2\xB2";
    const std::string polish = "\xC5\x82\xC4\x85\xC5\xBC";
    const std::string russian = "\xD0\x9F\xD1\x80\xD0\xB8";
    for (int charset : {1, 0}) {
        SCOPED_TRACE(charset);
        // The second paragraph changes from 1250 to 1251 between two runs of the same font name,
        // so the decoder has to follow the charset of each font entry, not the name.
        const Document doc = WithBody({P({R(german, Font("Arial", charset))}),
                                       P({R(polish, Font("Arial", 238)), R(russian, Font("Arial", 204))})});
        const std::string rtf = WriteRtf(doc);
        // The trailing space keeps the search from matching longer numbers such as 162.
        EXPECT_EQ(rtf.find("\\fcharset1 "), std::string::npos) << rtf;
        EXPECT_EQ(mivo::testing::ForeignRtfText(rtf), german + "\n" + polish + russian + "\n");
    }
}

TEST(RtfWriter, RoundTripsEveryPartOfTheModel) {
    CharFormat big = Font("Times New Roman");
    big.halfPoints = 32;
    big.bold = big.italic = big.underline = big.strikeOut = true;
    big.color = Rgb(200, 10, 20);
    CharFormat mono = Font("Courier New");
    mono.pitch = 1;
    mono.halfPoints = 18;
    mono.color = Rgb(0, 0, 255);
    ParaFormat centred;
    centred.alignment = Alignment::Center;
    // A negative first indent hangs: the first line starts at 567 - 283 = 284 twips, the others at
    // 567.
    centred.firstIndent = -283;
    centred.leftIndent = 567;
    centred.rightIndent = 100;
    centred.spaceBefore = 120;
    centred.spaceAfter = 60;
    centred.keepWithNext = true;
    centred.tabs = {{1134, TabAlign::Left}, {2268, TabAlign::Center}, {4536, TabAlign::Right}, {6000, TabAlign::Decimal}};
    ParaFormat bullet;
    bullet.bullet = true;
    bullet.leftIndent = 720;
    ParaFormat right;
    right.alignment = Alignment::Right;
    ParaFormat justified;
    justified.alignment = Alignment::Justify;
    // The paragraph mark gets a size that no run has, so a mark that merely took over the last
    // run's format would show up as a difference.
    CharFormat markFormat = Font("Courier New");
    markFormat.halfPoints = 40;

    Row row;
    row.gap = 70;
    row.left = -70;
    // The numbers are right edges, not widths, so they must rise along the row. The cells cover
    // two paragraphs with different formats, an empty cell and one that holds only a picture.
    row.cells = {C({P({R("a1")}), P({R("a2", mono)}, right)}, 2000), C({P({})}, 4000),
                 C({P({Pic(Png3x2())})}, 9000)};
    row.cells[0].borderTop = 10;
    row.cells[0].borderLeft = 15;
    row.cells[1].borderBottom = 30;
    row.cells[2].borderRight = 10;
    row.cells[2].alignBottom = true;
    row.header = true;
    row.keepTogether = true;
    // The copy keeps the borders but clears the header flag, which shows that a row's properties
    // do not leak into the next row.
    Row second = row;
    second.header = false;
    second.cells[1].paragraphs = {P({R("b2")})};

    struct Case {
        const char* name;
        Document doc;
    } cases[] = {
        {"formatting", WithBody({P({R("plain "), R("big", big), R(" mono", mono)}, centred, markFormat),
                                 P({R("bullet")}, bullet), P({R("justified")}, justified), P({})})},
        {"code pages",
         WithBody({P({R("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xE2\x82\xAC", Font("Arial")),
                      R("\xC4\x85\xC4\x87\xC4\x99\xC5\x82\xC5\x84\xC5\xBA\xC5\xBC", Font("Arial", 238)),
                      R("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", Font("Arial", 204)),
                      R("\xC4\xB1\xC4\x9F\xC5\x9F", Font("Arial", 162)),
                      R("o\xEF\x83\xBD\xEF\x81\xAF", Font("Wingdings", 2))})})},
        {"beyond the code page", WithBody({P({R("\xE2\x86\x92\xE2\x98\x92 \xF0\x9F\x98\x80 \xCE\xB1", Font("Arial")),
                                              R("\xD0\x96\xE2\x82\xAC", Font("Arial", 238))})})},
        {"special characters", WithBody({P({R("{braces} back\\slash; tab\tline\vpage\fend")})})},
        {"tables", WithBody({P({R("before")}), Table{{row, second}}, P({R("between")}), Table{{row}}, P({})})},
        {"pictures", WithBody({P({R("x"), Pic(Png3x2()), Pic(Bmp2x2()), Pic(JpegHeader7x5()), R("y")})})},
        {"empty", Document{}},
    };
    // Scaled pictures and a page set-up with header and footer.
    cases[5].doc.page.marginLeft = 1134;
    // The indices below count the table above from 0: 5 is "pictures" and 6 is "empty", so a case
    // added before them shifts both. The picture is copied into an object of its own before it is
    // changed.
    auto scaled = std::make_shared<Picture>(*MakePicture(Bmp2x2()));
    scaled->scaleX = 50;
    scaled->scaleY = 200;
    // Differs from the 40 twips that the file's own 72 dpi give, so the size must come from the
    // model and not from probing the bytes again.
    scaled->goalWidth = 1000;
    // Item 2 is the BMP, after the text and the PNG.
    std::get<Paragraph>(cases[5].doc.body[0]).items[2].picture = scaled;
    // A4 in twips; the remaining values all differ, so two swapped ones cannot pass unnoticed.
    cases[6].doc.page = PageSetup{11906, 16838, 1134, 567, 851, 1701, 400, 500};
    cases[6].doc.header = {P({R("head")}, right)};
    // The footer holds fields, a table and an empty paragraph, so block content is also checked
    // outside the body.
    cases[6].doc.footer = {P({R("Seite "), Field(FieldKind::Page, "3"), R(" von "), Field(FieldKind::NumPages, "9")}),
                           Table{{row}}, P({})};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameDocument(RoundTrip(c.doc), c.doc);
    }
}

TEST(RtfWriter, EscapesAndCodePagesInTheOutput) {
    const Document doc = WithBody({P({R("{a}\\b \xC3\xA4\xE2\x82\xAC\xE2\x86\x92", Font("Arial")),
                                      R("\xC5\x82", Font("Arial", 238)), R("\xEF\x83\xBD", Font("Wingdings", 2))})});
    const std::string rtf = WriteRtf(doc);
    // rfind from position 0 matches only at the very start, so this pins the head of the file.
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}", 0), 0u) << rtf;
    // The same font name with another charset needs an entry of its own, because the charset
    // decides how the escaped bytes are read.
    EXPECT_NE(rtf.find("{\\f1\\fnil\\fcharset238 Arial;}"), std::string::npos) << rtf;
    // Braces and backslashes escaped; ä and € as bytes of 1252, → beyond it as \u.
    EXPECT_NE(rtf.find("\\{a\\}\\\\b \\'e4\\'80\\u8594?"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\'b3"), std::string::npos) << rtf; // ł in 1250
    // Only the low byte of U+F0FD is written.
    EXPECT_NE(rtf.find("\\'fd"), std::string::npos) << rtf; // the Wingdings byte
    for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "RTF is 7-bit text";
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
}

TEST(RtfWriter, WritingWhatWasReadChangesNothingMore) {
    // What the writer makes of a real document reads back to the same model and the same text.
    for (const char* name : {"word_template.rtf", "wordpad_letter.rtf", "writer_letter.rtf"}) {
        SCOPED_TRACE(name);
        const auto doc = ReadRtf(ReadFixture(name));
        ASSERT_TRUE(doc);
        const std::string once = WriteRtf(*doc);
        const auto back = ReadRtf(once);
        ASSERT_TRUE(back);
        ExpectSameDocument(*back, *doc);
        // The fixture's own bytes are not compared, since one model can be spelled in many ways;
        // from the first writing on, the output must stay the same.
        EXPECT_EQ(WriteRtf(*back), once);
    }
}
