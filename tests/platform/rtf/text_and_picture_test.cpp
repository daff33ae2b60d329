/*
 * Pins the conversions at the edge of the document model: code-page bytes to UTF-8 and back,
 * cleaning and case folding of text, and the reading of image headers. Text goes through tables of
 * input and expected result, and each bad byte has a fixed replacement. Image tests start from
 * small valid files and patch single bytes at known header offsets, so one damaged field at a time
 * decides the outcome. A picture that cannot be understood comes back as an empty optional, a null
 * pointer or an empty string, depending on the call.
 */
#include "platform/rtf/picture.h"
#include "platform/rtf/text.h"
#include "tests/platform/rtf/rtf_test_util.h"

#include <gtest/gtest.h>

using namespace rtf;
using namespace rtf::test;

TEST(RtfText, ConversionAtTheModelsEdge) {
    EXPECT_EQ(FromAnsi("Gr\xFC\xDF \x80"), "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC");
    EXPECT_EQ(ToAnsi("Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xE2\x86\x92"), "Gr\xFC\xDF \x80 ?");
    // B9 is ą in 1250 but ¹ in 1252, so this fails if the code page argument is ignored.
    EXPECT_EQ(FromAnsi("\xB9", 1250), "\xC4\x85");
    struct Case {
        // The symbol charset 2, Shift-JIS 128 and Greek 161 give 0, which means no code page.
        int charset, codePage;
    } cases[] = {{0, 1252}, {238, 1250}, {204, 1251}, {162, 1254}, {2, 0}, {128, 0}, {161, 0}};
    for (const Case& c : cases) EXPECT_EQ(CharsetCodePage(c.charset), c.codePage) << c.charset;
    EXPECT_EQ(CodePageCharset(1250), 238);
    EXPECT_EQ(CodePageCharset(1252), 0);
}

TEST(RtfText, Utf8IsCheckedWhereTextEnters) {
    struct Case {
        const char* in;
        const char* clean;
    } cases[] = {
        {"ok \xE2\x82\xAC", "ok \xE2\x82\xAC"},
        {"a\xC3", "a\xEF\xBF\xBD"},                         // cut off
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},           // overlong '/'
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // a surrogate
        {"\xF4\x90\x80\x80x", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx"}, // past U+10FFFF
        {"t\tl\vp\f\x01\x7F\r\n", "t\tl\vp\f"},             // only tab, line and page breaks stay
    };
    // Each byte of a malformed sequence becomes its own U+FFFD, so the three bytes of the
    // surrogate give three. Control characters are dropped without a replacement.
    for (const Case& c : cases) EXPECT_EQ(CleanRunText(c.in), c.clean) << c.in;
    // Counts code points: 3 + 1 + 4 bytes make 3 characters, and the emoji is one, not a surrogate
    // pair.
    EXPECT_EQ(CharCount("\xE2\x82\xAC" "a\xF0\x9F\x98\x80"), 3);
    EXPECT_EQ(ByteOffset("\xE2\x82\xAC" "a", 1), 3u);
    // An index past the end stops at the length of the text.
    EXPECT_EQ(ByteOffset("ab", 9), 2u);
}

TEST(RtfText, CaseFoldingOfTheSuitesScripts) {
    struct Case {
        char32_t lower, upper;
    } pairs[] = {
        {U'a', U'A'},      {U'\u00E4', U'\u00C4'}, {U'\u00FE', U'\u00DE'}, {U'\u00FF', U'\u0178'},
        {U'\u0161', U'\u0160'}, {U'\u0153', U'\u0152'}, {U'\u017E', U'\u017D'}, {U'\u0105', U'\u0104'},
        {U'\u0142', U'\u0141'}, {U'\u0148', U'\u0147'}, {U'\u017A', U'\u0179'}, {U'\u011F', U'\u011E'},
        {U'\u0131', U'I'},  {U'\u0436', U'\u0416'}, {U'\u0451', U'\u0401'}, {U'\u03B1', U'\u0391'},
    };
    for (const Case& c : pairs) {
        EXPECT_EQ(FoldCase(c.lower), c.upper) << static_cast<unsigned>(c.lower);
        EXPECT_EQ(FoldCase(c.upper), c.upper) << static_cast<unsigned>(c.upper);
    }
    // These break simple offset rules: ÷ lies among the lower-case letters of Latin-1, and
    // subtracting 0x20 would turn it into ×. ß and ĸ have no single upper-case partner in the
    // tables' ranges, and µ would leave Latin for Greek.
    for (char32_t same : {U'\u00DF', U'\u00F7', U'\u00B5', U'1', U'\u20AC', U'\u0138'})
        EXPECT_EQ(FoldCase(same), same) << static_cast<unsigned>(same);
}

TEST(RtfPicture, KindSizeAndResolutionOfImageFiles) {
    struct Case {
        const char* name;
        std::string bytes;
        PictureKind kind;
        int width, height, dpi;
    } cases[] = {
        {"PNG with pHYs", Png3x2(), PictureKind::Png, 3, 2, 150},
        {"BMP of 72 dpi", Bmp2x2(), PictureKind::Bmp, 2, 2, 72},
        {"JPEG with JFIF density", JpegHeader7x5(), PictureKind::Jpeg, 7, 5, 72},
    };
    for (const Case& c : cases) {
        const auto info = ProbeImage(c.bytes);
        ASSERT_TRUE(info) << c.name;
        EXPECT_EQ(info->kind, c.kind) << c.name;
        EXPECT_EQ(info->width, c.width) << c.name;
        EXPECT_EQ(info->height, c.height) << c.name;
        EXPECT_EQ(info->dpiX, c.dpi) << c.name;
        const auto pic = MakePicture(c.bytes);
        ASSERT_TRUE(pic) << c.name;
        // Twips, 1440 to the inch, cut to a whole number: the PNG gives 3 * 1440 / 150 = 28, the
        // JPEG 7 * 1440 / 72 = 140.
        EXPECT_EQ(pic->goalWidth, c.width * 1440 / c.dpi) << c.name;
        EXPECT_EQ(pic->bytes, c.bytes) << c.name;
    }
}

TEST(RtfPicture, DamagedOrForeignDataIsNoPicture) {
    std::string bmp = Bmp2x2();
    std::string shortBmp = bmp.substr(0, bmp.size() - 4); // pixel rows cut off
    std::string zeroWidth = bmp;
    // Offset 18 is the low byte of the little-endian width, so 2 becomes 0.
    zeroWidth[18] = 0;
    std::string png = Png3x2();
    std::string noIhdr = png;
    // The chunk type follows the 8-byte signature and the 4-byte length.
    noIhdr[12] = 'X';
    std::string oddDpi = png;
    // The pHYs data starts at 41, after signature (8), IHDR chunk (25), length and type (8); this
    // is the top byte of the horizontal density.
    oddDpi[41] = 1; // a pHYs of some 426 000 dpi: not believed
    // The JPEG has only its start and end markers and so no frame with a size; the cut PNG stops
    // between width and height.
    const std::string cases[] = {"",     "GIF89a",  shortBmp, zeroWidth, noIhdr, std::string("\xFF\xD8\xFF\xD9", 4),
                                 "BM12", png.substr(0, 20)};
    for (const std::string& c : cases) {
        EXPECT_FALSE(ProbeImage(c).has_value()) << Hex(c);
        EXPECT_EQ(MakePicture(c), nullptr) << Hex(c);
    }
    const auto info = ProbeImage(oddDpi);
    ASSERT_TRUE(info);
    // An implausible density does not reject the picture, it falls back to 96 dpi.
    EXPECT_EQ(info->dpiX, 96);
}

TEST(RtfPicture, DibAndBmpFiles) {
    const std::string bmp = Bmp2x2();
    // A DIB is the BMP without its 14-byte file header.
    const std::string dib = bmp.substr(14);
    EXPECT_EQ(BmpFromDib(dib), bmp);
    EXPECT_EQ(DibFromBmp(bmp), dib);
    // A file with a gap between the palette and the bits: the DIB closes it.
    std::string gap = bmp.substr(0, 54) + "GAP!" + bmp.substr(54);
    // The offset of the bits must follow the four inserted bytes: 54 + 4 = 58.
    gap[10] = 58;
    gap[2] = static_cast<char>(gap.size());
    EXPECT_EQ(DibFromBmp(gap), dib);
    // An 8-bit DIB: the bits start after the 256-entry palette.
    std::string dib8 = dib;
    dib8[14] = 8;
    dib8.insert(40, std::string(1024, '\0'));
    // Two rows of two one-byte pixels, each padded to 4 bytes, take 8 bytes.
    dib8.resize(40 + 1024 + 8);
    const std::string bmp8 = BmpFromDib(dib8);
    ASSERT_FALSE(bmp8.empty());
    // 1078 needs two bytes of the little-endian offset; the casts keep a byte of 0x80 or more from
    // turning negative.
    EXPECT_EQ(static_cast<unsigned char>(bmp8[10]) | (static_cast<unsigned char>(bmp8[11]) << 8), 14 + 40 + 1024);
    EXPECT_TRUE(BmpFromDib("garbage").empty());
    EXPECT_TRUE(DibFromBmp("BM").empty());
}
