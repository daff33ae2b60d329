/*
 * Gives the RTF tests their common tools. Small builders put a document model together by hand,
 * Doc gets one by parsing, and Dump turns either into a short text. ExpectSameStory compares the
 * dumps of two stories first and then walks both in step down to the single run, where the Compare
 * functions check formats and pictures; ExpectSameDocument does this for body, header and footer
 * and adds the page setup. The rest makes small sample images in memory and loads fixture files.
 */
#include "tests/platform/rtf/rtf_test_util.h"

#include "platform/rtf/picture.h"

#include <fstream>
#include <sstream>

namespace rtf::test {

// The kind is not set here and stays at the default of Inline.
Inline R(std::string text, CharFormat format) {
    Inline in;
    in.text = std::move(text);
    in.format = std::move(format);
    return in;
}

// The picture is built from the bytes alone; unlike one read from RTF, it gets no goal size or
// scale from control words.
Inline Pic(std::string bytes) {
    Inline in;
    in.kind = Inline::Kind::Picture;
    in.picture = MakePicture(std::move(bytes));
    return in;
}

// The shown text is the stored result, such as "3" for a page number. Dump ignores it, but Compare
// checks it.
Inline Field(FieldKind kind, std::string shown) {
    Inline in;
    in.kind = Inline::Kind::Field;
    in.field = kind;
    in.text = std::move(shown);
    return in;
}

Paragraph P(std::vector<Inline> items, ParaFormat format, CharFormat mark) {
    Paragraph p;
    p.items = std::move(items);
    p.format = std::move(format);
    p.mark = std::move(mark);
    return p;
}

// Sets just the name and the charset. Compare also looks at pitch and size, so a test that expects
// other values than the defaults must set them itself.
CharFormat Font(std::string name, int charset) {
    CharFormat f;
    f.fontName = std::move(name);
    f.charset = charset;
    return f;
}

// The edge is the position of the cell's right side within the row, not its width.
Cell C(std::vector<Paragraph> paragraphs, int edge) {
    Cell c;
    c.paragraphs = std::move(paragraphs);
    c.rightEdge = edge;
    return c;
}

// The body follows directly on the font table's closing brace, so plain text needs no space in
// front. It must keep its own braces balanced, since the last one added here closes the document.
Document Doc(std::string_view body) {
    auto doc = ReadRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + std::string(body) + "}");
    // ASSERT cannot be used in a function that returns a value. After a failure the empty Document
    // keeps the test running as far as its own checks allow.
    EXPECT_TRUE(doc.has_value());
    return doc ? std::move(*doc) : Document{};
}

namespace {

// Adds no line end, as the same text is used inside table cells. Formats do not show here, so two
// paragraphs that differ in nothing else give the same text.
void DumpParagraph(std::string& out, const Paragraph& p) {
    for (const Inline& in : p.items) {
        switch (in.kind) {
        case Inline::Kind::Text: out += in.text; break;
        case Inline::Kind::Picture: out += "<pic>"; break;
        case Inline::Kind::Field: out += in.field == FieldKind::Page ? "<page>" : "<numpages>"; break;
        }
    }
}

// Goes through the members one by one so that a failure names the property that differs. A member
// added to CharFormat has to be added here too, or a difference in it stays unnoticed.
void Compare(const CharFormat& a, const CharFormat& b, const std::string& where) {
    EXPECT_EQ(a.fontName, b.fontName) << where;
    EXPECT_EQ(a.charset, b.charset) << where;
    EXPECT_EQ(a.pitch, b.pitch) << where;
    EXPECT_EQ(a.halfPoints, b.halfPoints) << where;
    EXPECT_EQ(a.bold, b.bold) << where;
    EXPECT_EQ(a.italic, b.italic) << where;
    EXPECT_EQ(a.underline, b.underline) << where;
    EXPECT_EQ(a.strikeOut, b.strikeOut) << where;
    EXPECT_EQ(a.color, b.color) << where;
}

void Compare(const Paragraph& a, const Paragraph& b, const std::string& where) {
    EXPECT_TRUE(a.format == b.format) << where << ": paragraph format";
    Compare(a.mark, b.mark, where + " mark");
    // The loop below uses one index for both lists, so unequal lengths must stop here. ASSERT
    // leaves just this function; the caller goes on with its next paragraph.
    ASSERT_EQ(a.items.size(), b.items.size()) << where;
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        const Inline& x = a.items[i];
        const Inline& y = b.items[i];
        const std::string w = where + " item " + std::to_string(i);
        ASSERT_EQ(x.kind, y.kind) << w;
        EXPECT_EQ(x.text, y.text) << w;
        Compare(x.format, y.format, w);
        if (x.kind == Inline::Kind::Field) {
            EXPECT_EQ(x.field, y.field) << w;
        }
        if (x.kind == Inline::Kind::Picture) {
            // Both pointers are checked before they are followed, as an Inline of kind Picture
            // could still hold none.
            ASSERT_TRUE(x.picture && y.picture) << w;
            EXPECT_EQ(x.picture->kind, y.picture->kind) << w;
            EXPECT_EQ(x.picture->bytes, y.picture->bytes) << w;
            EXPECT_EQ(x.picture->width, y.picture->width) << w;
            EXPECT_EQ(x.picture->height, y.picture->height) << w;
            EXPECT_EQ(x.picture->goalWidth, y.picture->goalWidth) << w;
            EXPECT_EQ(x.picture->goalHeight, y.picture->goalHeight) << w;
            EXPECT_EQ(x.picture->scaleX, y.picture->scaleX) << w;
            EXPECT_EQ(x.picture->scaleY, y.picture->scaleY) << w;
        }
    }
}

} // namespace

// A table whose first cell has the paragraphs c and d and whose second has e becomes "[c/d|e]".
// Further rows follow on the same line, and the newline comes after the last one.
std::string Dump(const Story& story) {
    std::string out;
    for (const Block& b : story) {
        if (const auto* p = std::get_if<Paragraph>(&b)) {
            DumpParagraph(out, *p);
        } else {
            for (const Row& r : std::get<Table>(b).rows) {
                out += '[';
                for (std::size_t c = 0; c < r.cells.size(); ++c) {
                    // The separator is written before each cell but the first, so empty cells
                    // still count: three cells with just the middle one filled give "[|x|]".
                    if (c) out += '|';
                    for (std::size_t k = 0; k < r.cells[c].paragraphs.size(); ++k) {
                        if (k) out += '/';
                        DumpParagraph(out, r.cells[c].paragraphs[k]);
                    }
                }
                out += ']';
            }
        }
        out += '\n';
    }
    return out;
}

void ExpectSameStory(const Story& a, const Story& b, const std::string& what) {
    // Comes before the detailed comparison because the loops below index b with the positions of
    // a. It also gives the most readable message when the texts differ.
    ASSERT_EQ(Dump(a), Dump(b)) << what;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string where = what + " block " + std::to_string(i);
        if (const auto* p = std::get_if<Paragraph>(&a[i])) {
            Compare(*p, std::get<Paragraph>(b[i]), where);
            continue;
        }
        const auto& ra = std::get<Table>(a[i]).rows;
        const auto& rb = std::get<Table>(b[i]).rows;
        for (std::size_t r = 0; r < ra.size(); ++r) {
            EXPECT_EQ(ra[r].gap, rb[r].gap) << where;
            EXPECT_EQ(ra[r].left, rb[r].left) << where;
            EXPECT_EQ(ra[r].keepTogether, rb[r].keepTogether) << where;
            EXPECT_EQ(ra[r].header, rb[r].header) << where;
            for (std::size_t c = 0; c < ra[r].cells.size(); ++c) {
                const Cell& x = ra[r].cells[c];
                const Cell& y = rb[r].cells[c];
                // The label grows on the way down, for example "body block 5 cell 1,2 paragraph
                // 0", with the row before the column.
                const std::string w = where + " cell " + std::to_string(r) + "," + std::to_string(c);
                EXPECT_EQ(x.rightEdge, y.rightEdge) << w;
                EXPECT_EQ(x.borderTop, y.borderTop) << w;
                EXPECT_EQ(x.borderLeft, y.borderLeft) << w;
                EXPECT_EQ(x.borderBottom, y.borderBottom) << w;
                EXPECT_EQ(x.borderRight, y.borderRight) << w;
                EXPECT_EQ(x.alignBottom, y.alignBottom) << w;
                for (std::size_t k = 0; k < x.paragraphs.size(); ++k)
                    Compare(x.paragraphs[k], y.paragraphs[k], w + " paragraph " + std::to_string(k));
            }
        }
    }
}

// A fatal mismatch in one story ends the comparison of that story, while the other two and the
// page setup are still checked.
void ExpectSameDocument(const Document& a, const Document& b) {
    ExpectSameStory(a.body, b.body, "body");
    ExpectSameStory(a.header, b.header, "header");
    ExpectSameStory(a.footer, b.footer, "footer");
    EXPECT_EQ(a.page.paperWidth, b.page.paperWidth);
    EXPECT_EQ(a.page.paperHeight, b.page.paperHeight);
    EXPECT_EQ(a.page.marginLeft, b.page.marginLeft);
    EXPECT_EQ(a.page.marginRight, b.page.marginRight);
    EXPECT_EQ(a.page.marginTop, b.page.marginTop);
    EXPECT_EQ(a.page.marginBottom, b.page.marginBottom);
    EXPECT_EQ(a.page.headerDistance, b.page.headerDistance);
    EXPECT_EQ(a.page.footerDistance, b.page.footerDistance);
}

// Counts tables as blocks too. An index past the end or one that hits a table throws, and the
// reference is valid as long as doc is.
const Paragraph& Para(const Document& doc, int block) { return std::get<Paragraph>(doc.body.at(block)); }

namespace {

// Takes two digits per byte and expects nothing between them; blanks or line ends are not skipped.
std::string FromHex(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

// Lowest byte first, as BMP wants it: 70 becomes 46 00 00 00.
void U32(std::string& s, unsigned v) {
    for (int k = 0; k < 4; ++k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
}

void U16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

} // namespace

// Tests rely on its size of 3 by 2 pixels and its resolution of 150 dpi, from which they work out
// a goal width of 3 * 1440 / 150 = 28 twips.
std::string Png3x2() {
    return FromHex("89504e470d0a1a0a0000000d49484452000000030000000208020000001216f14d0000000970485973000017120000"
                   "171201679fd2520000001049444154789c63f8cfc0c000c17016003bd805fbde1037650000000049454e44ae426082");
}

std::string Bmp2x2() {
    std::string s = "BM";
    // File header, DIB header and pixels make 70 bytes. The pixels take 16, because a row of two
    // 3-byte pixels is padded from 6 to a multiple of four, 8 bytes, and there are two rows.
    U32(s, 14 + 40 + 16);
    U32(s, 0);
    // The pixels start right behind both headers, at 54. The fields from here on must keep their
    // order and width, since the format has no names for them.
    U32(s, 14 + 40);
    U32(s, 40);
    U32(s, 2);
    U32(s, 2);
    U16(s, 1);
    U16(s, 24);
    U32(s, 0);
    U32(s, 16);
    U32(s, 2835); // 72 dpi
    U32(s, 2835);
    U32(s, 0);
    U32(s, 0);
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    for (int row = 0; row < 2; ++row) s += std::string("\x00\x00\xFF\xFF\xFF\xFF\x00\x00", 8);
    return s;
}

// Serves as picture data that is not a PNG, to be refused behind \pngblip.
std::string JpegHeader7x5() {
    return FromHex("ffd8ffe000104a46494600010101004800480000"
                   "ffc0001108000500070301220002110103110" "1"
                   "ffd9");
}

// The reverse of FromHex, high half of the byte first: E4 becomes "e4".
std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        out += digits[(static_cast<unsigned char>(c) >> 4) & 0xF];
        out += digits[static_cast<unsigned char>(c) & 0xF];
    }
    return out;
}

// Opened in binary mode so that line ends and raw bytes arrive unchanged on every platform. A
// missing file is reported by name and gives an empty string.
std::string ReadFixture(const std::string& name) {
    std::ifstream f(std::string(MIVO_SOURCE_DIR) + "/tests/fixtures/rtf/" + name, std::ios::binary);
    EXPECT_TRUE(f.good()) << name;
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

} // namespace rtf::test
