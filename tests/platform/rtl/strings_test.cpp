/*
 * Pins the one-based string helpers, the case rules for code page 1252 and the conversions between
 * UTF-8 and single-byte code pages. The tests call the functions directly on literals and share no
 * state. Bytes above 127 are written as hex escapes, so the expected results do not depend on the
 * encoding of the source file.
 */
#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"

#include <gtest/gtest.h>

using namespace rtl;

TEST(RtlStrings, OneBasedHelpersClipAtTheEdges) {
    EXPECT_EQ(Copy("abcdef", 0, 2), "ab");
    EXPECT_EQ(Copy("abcdef", 5, 10), "ef");
    EXPECT_EQ(Copy("abcdef", 7, 1), "");
    EXPECT_EQ(Copy("abcdef", 2, -1), "");
    EXPECT_EQ(Pos("cd", "abcdcd"), 3);
    EXPECT_EQ(Pos("", "abc"), 0);
    // The search starts at position 4, so the match at 3 is skipped and the one at 5 is found. A
    // start of 0 or past the end gives 0.
    EXPECT_EQ(PosEx("cd", "abcdcd", 4), 5);
    EXPECT_EQ(PosEx("cd", "abcdcd", 0), 0);
    EXPECT_EQ(PosEx("cd", "abcdcd", 7), 0);
    std::string s = "abcdef";
    // Delete ignores an index of 0, whereas Copy and Insert treat it as position 1.
    Delete(s, 0, 2);
    EXPECT_EQ(s, "abcdef");
    Delete(s, 5, 10);
    EXPECT_EQ(s, "abcd");
    Insert("XY", s, 0);
    EXPECT_EQ(s, "XYabcd");
    Insert("Z", s, 99);
    EXPECT_EQ(s, "XYabcdZ");
    // The explicit length takes in all nine characters; Trim strips control characters as well as
    // blanks.
    EXPECT_EQ(Trim(std::string("\t a b \r\n\x01", 9)), "a b");
    EXPECT_EQ(StringOfChar('x', -3), "");
}

TEST(RtlStrings, AnsiCaseRulesOfCodePage1252) {
    // à..þ except ÷, š œ ž ÿ; ß and ÷ stay.
    EXPECT_EQ(AnsiUpperCase("\xE4\xF6\xFC\x9A\x9C\x9E\xFF\xDF\xF7"), "\xC4\xD6\xDC\x8A\x8C\x8E\x9F\xDF\xF7");
    EXPECT_EQ(AnsiLowerCase("\xC4\x8A\x9F\xD7"), "\xE4\x9A\xFF\xD7");
    EXPECT_EQ(UpperCase("\xE4x"), "\xE4X");
    EXPECT_TRUE(AnsiSameText("Gr\xFCn", "GR\xDCN"));
    EXPECT_LT(AnsiCompareText("abc", "ABD"), 0);
    EXPECT_GT(AnsiCompareText("abcd", "ABC"), 0);
    EXPECT_EQ(StringReplace("aXbxc", "x", "-", rfReplaceAll | rfIgnoreCase), "a-b-c");
    EXPECT_EQ(StringReplace("aXbxc", "x", "-", rfReplaceAll), "aXb-c");
    EXPECT_EQ(StringReplace("xx", "x", "y", rfNone), "yx");
}

TEST(RtlCodePage, RoundTripsAndSubstitutes) {
    EXPECT_EQ(ToUtf8("\xE4\x80\x9F"), "\xC3\xA4\xE2\x82\xAC\xC5\xB8"); // ä € Ÿ
    EXPECT_EQ(FromUtf8("\xC3\xA4\xE2\x82\xAC"), "\xE4\x80");
    EXPECT_EQ(FromUtf8("\xE4\xB8\xAD"), "?");     // a CJK character
    EXPECT_EQ(FromUtf8("a\xC3"), "a?");          // broken sequence
    EXPECT_EQ(FromUtf8(ToUtf8("\x81\x8D")), "\x81\x8D"); // undefined bytes survive
    EXPECT_EQ(ToUtf8("\xE8", 1251), "\xD0\xB8");  // Cyrillic и
    EXPECT_EQ(ConvertCodePage("\x81", 850, 1252), "\xFC"); // DOS ü
}
