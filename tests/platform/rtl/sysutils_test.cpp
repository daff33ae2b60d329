/*
 * Checks the number and text conversions of the run-time library: floats and integers to text,
 * Format, the parsers and the rounding functions. Most tests walk a table of inputs and print the
 * input on failure, so the failing row can be found. They run in one fixture because the
 * separators come from shared format settings, which some tests change. Unless a test sets them
 * itself, the expected texts use a comma for decimals and a point for thousands.
 */
#include "platform/rtl/locale.h"
#include "platform/rtl/sysutils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace rtl;

namespace {

class RtlNumbers : public ::testing::Test {
protected:
    // Resetting on both sides keeps the tests independent of their order. Without it, a test that
    // leaves the decimal separator at '.' would make a later one read "0.3" where it expects
    // "0,3".
    void SetUp() override { ResetFormatSettings(); }
    void TearDown() override { ResetFormatSettings(); }
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

} // namespace

// The general form rounds to 15 significant digits and drops trailing zeros: 0.1 + 0.2 is stored
// as 0.30000000000000004 and comes out as "0,3". The layout is chosen by magnitude, so 1e15 turns
// scientific although it has a single significant digit.
TEST_F(RtlNumbers, FloatToStrGeneralFormat) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1 + 0.2, "0,3"},
        {1e20, "1E20"},
        {1.2e-7, "1,2E-7"},
        {-1.5e-5, "-1,5E-5"},
        {123456789012345678.0, "1,23456789012346E17"},
        {123456789012345.0, "123456789012345"},     // 15 integer digits stay fixed
        {1234567890123456.0, "1,23456789012346E15"}, // 16 do not
        {1e15, "1E15"},
        {0.0001, "0,0001"},   // fixed down to 1E-4 ...
        {0.00001, "1E-5"},    // ... scientific below
        {0.0001 * 0.9999999, "9,999999E-5"},
        {2.0 / 3.0, "0,666666666666667"},
        {0.9999999999999999, "1"}, // rounding carries into a new digit
        {1234.5, "1234,5"},
        {100, "100"},
        {-7, "-7"},
        {0.0, "0"},
        {-0.0, "0"},
        {kNaN, "NAN"},
        {kInf, "INF"},
        {-kInf, "-INF"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
    // The separator is read when a conversion runs, so the change applies from the next call on;
    // TearDown undoes it.
    FormatSettings().DecimalSeparator = '.';
    EXPECT_EQ(FloatToStr(1.5), "1.5");
    EXPECT_EQ(FloatToStr(-2.5e-9), "-2.5E-9");
}

TEST_F(RtlNumbers, FloatToStrFFormats) {
    const struct {
        double value;
        TFloatFormat format;
        // The meaning of digits depends on the format. For ffFixed, ffNumber and ffCurrency it is
        // the number of decimals; for ffExponent it is the least number of exponent digits. So
        // 150.0 with 15 and 3 gives one digit, 14 decimals and "E+002". With precision 2, 9.99
        // rounds up to 10, which moves the exponent from 0 to 1 and gives "1,0E+1".
        int precision, digits;
        const char* text;
    } cases[] = {
        {345.6789, ffFixed, 5, 3, "345,680"}, // precision limits, digits pad with zeros
        {-0.5, ffFixed, 15, 0, "-1"},         // halves round away from zero
        {1e20, ffFixed, 15, 2, "1E20"},       // too many integer digits: general form
        {1234567.891, ffNumber, 15, 2, "1.234.567,89"},
        {123.0, ffNumber, 15, 1, "123,0"},
        {-1234567.0, ffNumber, 15, 0, "-1.234.567"},
        {150.0, ffExponent, 15, 3, "1,50000000000000E+002"},
        {0.000123, ffExponent, 3, 2, "1,23E-04"},
        {0.0, ffExponent, 4, 3, "0,000E+000"},
        {9.99, ffExponent, 2, 0, "1,0E+1"},
        {1234.5, ffCurrency, 15, 2, "1.234,50 \x80"},
        {-1234.5, ffCurrency, 15, 2, "-1.234,50 \x80"},
        {0.1 + 0.2, ffGeneral, 15, 0, "0,3"},
        {1e20, ffGeneral, 15, 0, "1E20"},
    };
    // The format is printed too, because values such as 1e20 and 1234.5 occur in more than one
    // row.
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text) << c.value << " " << c.format;
}

TEST_F(RtlNumbers, FormatFloatsLikeTheRuntime) {
    EXPECT_EQ(Format("%e", {150.0}), "1,50000000000000E+002");
    EXPECT_EQ(Format("%e", {-1.5e-10}), "-1,50000000000000E-010");
    EXPECT_EQ(Format("%.2f", {3.14159}), "3,14");
    EXPECT_EQ(Format("%8.3f", {3.14159}), "   3,142");
    EXPECT_EQ(Format("%f", {2.0}), "2,00"); // two decimals by default
    EXPECT_EQ(Format("%n", {1234567.891}), "1.234.567,89");
    // The width counts separators as well: "1.234,6" has seven characters, so one blank is put in
    // front.
    EXPECT_EQ(Format("%8.1n", {1234.56}), " 1.234,6");
    EXPECT_EQ(Format("%m", {1234.5}), "1.234,50 \x80");
    EXPECT_EQ(Format("%g", {0.1 + 0.2}), "0,3");
    EXPECT_EQ(Format("%.3g", {2.0 / 3.0}), "0,667");
    // The zero amount, also when the caller passes an integer.
    EXPECT_EQ(Format("%3.2f", {0.0}), "0,00");
    // An integer is accepted where a float is wanted, but not the reverse: "%d" with 1.5 throws in
    // the refusal test below.
    EXPECT_EQ(Format("%3.2f", {0}), "0,00");
    // Nine significant digits with a three-digit exponent.
    EXPECT_EQ(Format("%0.9e", {123.456}), "1,23456000E+002");
    // For %e the precision counts all significant digits, including the one before the comma, so 9
    // leaves eight decimals.
    EXPECT_EQ(Format("%0.9e", {-0.000123456789}), "-1,23456789E-004");
    // Halves of the decimal expansion round up; binary values just below a half do not.
    EXPECT_EQ(Format("%.2f", {0.125}), "0,13");
    // 1.005 is stored as about 1.00499999999999989, so it rounds down. 0.125 and 12.5 are exact in
    // binary, so they are true halves and go up.
    EXPECT_EQ(Format("%.2f", {1.005}), "1,00");
    EXPECT_EQ(Format("%4.0f", {12.5}), "  13");
    EXPECT_EQ(Format("%.2f", {-0.001}), "0,00"); // no negative zero
    EXPECT_EQ(Format("%.1f", {kNaN}), "NAN");
    // Single precision values print their exact binary value.
    EXPECT_EQ(Format("%.10f", {0.1f}), "0,1000000015");
    FormatSettings().DecimalSeparator = '.';
    FormatSettings().ThousandSeparator = ',';
    EXPECT_EQ(Format("%.2f|%n", {3.14159, 1234567.891}), "3.14|1,234,567.89");
}

TEST_F(RtlNumbers, FormatIntegersTextsAndLayout) {
    EXPECT_EQ(Format("%d.%d.%d", {8, 1, 12}), "8.1.12");
    EXPECT_EQ(Format("%-5d|", {42}), "42   |");
    // A star takes its number from the argument list ahead of the value: 6 is the width and 42 is
    // printed.
    EXPECT_EQ(Format("%*d", {6, 42}), "    42");
    EXPECT_EQ(Format("%-*d|", {4, 7}), "7   |");
    // A negative width from the list left-aligns, just like the '-' flag.
    EXPECT_EQ(Format("%*d|", {-4, 7}), "7   |");
    EXPECT_EQ(Format("%.*f", {1, 2.25}), "2,3");
    // For integers the precision is a minimum number of digits, filled with zeros and not counting
    // the sign. "-007" is built first and then padded to a width of 5.
    EXPECT_EQ(Format("%5.3d", {-7}), " -007");
    EXPECT_EQ(Format("%3d", {1}), "  1");
    EXPECT_EQ(Format("%x", {255}), "FF");
    EXPECT_EQ(Format("%.4x", {255}), "00FF");
    // The argument's type decides how many digits a negative value gets: a 32-bit -1 prints eight,
    // a 64-bit one sixteen.
    EXPECT_EQ(Format("%x", {-1}), "FFFFFFFF");
    EXPECT_EQ(Format("%x", {std::int64_t{-1}}), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Format("%u", {-1}), "4294967295");
    EXPECT_EQ(Format("%d", {kMin64}), "-9223372036854775808");
    EXPECT_EQ(Format("%D|%S", {5, "a"}), "5|a");
    EXPECT_EQ(Format("100%%", {}), "100%");
    EXPECT_EQ(Format("%20s|", {"abc"}), "                 abc|");
    EXPECT_EQ(Format("%2s|", {"abcdef"}), "abcdef|"); // widths pad, never cut
    EXPECT_EQ(Format("%.3s|", {"abcdef"}), "abc|");
    EXPECT_EQ(Format("%s%s", {'x', std::string("yz")}), "xyz");
    // Indexes; unindexed specifiers continue after the last index.
    EXPECT_EQ(Format("%1:s %0:s %s", {"a", "b"}), "b a b");
    // An export line layout: key padded to 10, value to 20.
    EXPECT_EQ(Format("%-10s %-1s %-20s %-1s %-s", {"Hoehe", "=", "12,5", "|", "m"}),
              "Hoehe      = 12,5                 | m");
    // The name fills 30 columns, and "%2d" and "%8.1n" align their numbers to the right, so 1536.0
    // / 1024 becomes "1,5" behind five blanks.
    EXPECT_EQ(Format("%-30s %2d %8.1n kByte   ", {"datei.txt", 3, 1536.0 / 1024}),
              "datei.txt                       3      1,5 kByte   ");
}

TEST_F(RtlNumbers, FormatRefusesWhatDoesNotFit) {
    const struct {
        const char* fmt;
        // An initializer_list does not own its elements. The braced lists below live as long as
        // the table because they initialise its members directly; a list assigned later or
        // returned from a helper would dangle.
        std::initializer_list<TVarRec> args;
    } cases[] = {
        {"%d", {1.5}},       {"%x", {"a"}},     {"%s", {3}},      {"%f", {"x"}},
        {"%d %d", {1}},      {"%y", {1}},       {"abc%", {1}},    {"%*d", {"a", 1}},
        {"%5:d", {1, 2}},    {"%s", {}},
    };
    // The rows cover wrong argument types, too few arguments, an unknown letter, a lone '%' at the
    // end, a text as star width and an index past the list. They all have to raise the same
    // exception type.
    for (const auto& c : cases) EXPECT_THROW(Format(c.fmt, c.args), EConvertError) << c.fmt;
}

TEST_F(RtlNumbers, IntegerTexts) {
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(kMin64), "-9223372036854775808");
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    // The digit count is only a minimum, so the eight digits of a 32-bit -1 are not cut to 2.
    EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
    EXPECT_EQ(IntToHex(std::int64_t{-1}, 1), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(IntToHex(short{-1}, 1), "FFFFFFFF"); // small types widen to 32 bits
    EXPECT_EQ(IntToStr(4000000000u), "4000000000");
    EXPECT_EQ(IntToStr(7LL), "7");

    // Leading blanks are accepted, trailing ones are not. Decimal texts must fit the signed range,
    // while hex texts may fill all 32 bits: "$FFFFFFFF" is -1, but "2147483648" fails.
    const struct {
        const char* text;
        bool ok;
        int value;
    } ints[] = {
        {"12", true, 12},          {"  -12", true, -12},     {"+7", true, 7},
        {"$FF", true, 255},        {"$ff", true, 255},       {"0x10", true, 16},
        {"-$10", true, -16},       {"$FFFFFFFF", true, -1},  {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"007", true, 7},          {"2147483648", false, 0}, {"-2147483649", false, 0},
        {"$100000000", false, 0},  {"12 ", false, 0},        {"1a", false, 0},
        {"", false, 0},            {" ", false, 0},          {"-", false, 0},
        {"$", false, 0},           {"1.0", false, 0},        {"- 1", false, 0},
    };
    for (const auto& c : ints) {
        // No row expects -99, so a parser that reports success without storing a value is caught.
        // After a failure v is not checked.
        int v = -99;
        EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
        EXPECT_EQ(StrToIntDef(c.text, -99), c.ok ? c.value : -99) << c.text;
    }
    EXPECT_THROW(StrToInt("x"), EConvertError);

    // The same rules at 64 bits: sixteen F digits give -1, and a seventeenth hex digit overflows.
    const struct {
        const char* text;
        bool ok;
        std::int64_t value;
    } int64s[] = {
        {"9223372036854775807", true, kMax64},
        {"-9223372036854775808", true, kMin64},
        {"9223372036854775808", false, 0},
        {"$FFFFFFFFFFFFFFFF", true, -1},
        {"$10000000000000000", false, 0},
        {" 4294967296", true, 4294967296LL},
    };
    for (const auto& c : int64s) {
        std::int64_t v = 0;
        EXPECT_EQ(TryStrToInt64(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_EQ(StrToInt64("-5"), -5);
    EXPECT_EQ(StrToInt64Def("5x", 3), 3);
    EXPECT_THROW(StrToInt64("5x"), EConvertError);
}

// Unlike the integer parsers, this one accepts trailing blanks. Thousand separators are refused,
// so "1.000,5" fails. Underflow counts as success and gives 0, whereas overflow such as "1e400" is
// a failure.
TEST_F(RtlNumbers, StrToFloatWithTheSeparatorInForce) {
    const struct {
        char separator;
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {',', "1,5", true, 1.5},      {',', "  -1,5  ", true, -1.5}, {',', "+3", true, 3},
        {',', ",5", true, 0.5},       {',', "5,", true, 5},          {',', "-1,5E3", true, -1500},
        {',', "1e-3", true, 0.001},   {',', "2E+2", true, 200},      {',', "1e-400", true, 0},
        {',', "1.5", false, 0},       {',', ",", false, 0},          {',', "", false, 0},
        {',', "   ", false, 0},       {',', "1,2,3", false, 0},      {',', "1 5", false, 0},
        {',', "1E", false, 0},        {',', "1E+", false, 0},        {',', "E5", false, 0},
        {',', "abc", false, 0},       {',', "1e400", false, 0},      {',', "1.000,5", false, 0},
        {',', "INF", false, 0},       {',', "NAN", false, 0},
        {'.', "1.5", true, 1.5},      {'.', "-.25e1", true, -2.5},   {'.', "1,5", false, 0},
    };
    for (const auto& c : cases) {
        // Set for each row because the table mixes both separators. The last rows leave '.' in
        // force, so the comma is restored after the loop.
        FormatSettings().DecimalSeparator = c.separator;
        double v = -99;
        EXPECT_EQ(TryStrToFloat(c.text, v), c.ok) << c.separator << " '" << c.text << "'";
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
        EXPECT_EQ(StrToFloatDef(c.text, -99), c.ok ? c.value : -99) << c.text;
    }
    FormatSettings().DecimalSeparator = ',';
    EXPECT_THROW(StrToFloat("1.5"), EConvertError);
    // Long texts: many leading zeros, many decimals, a huge mantissa with a small exponent.
    EXPECT_EQ(StrToFloat(std::string(300, '0') + "1,5"), 1.5);
    // Compared with a small tolerance, unlike its neighbours, because the text is a cut-off
    // expansion of 1/3.
    EXPECT_DOUBLE_EQ(StrToFloat("0," + std::string(300, '3')), 1.0 / 3.0);
    // The exponent does not rescue this text: 1e400 times 1e-10 is 1e390, still beyond the largest
    // double of about 1.8e308.
    EXPECT_THROW(StrToFloat("1" + std::string(400, '0') + "e-10"), EConvertError);
    // What FloatToStr writes reads back exactly where 15 digits suffice.
    for (double x : {0.1, 1234.5678, -2.5e-9, 1e20, 123456789012345.0})
        EXPECT_EQ(StrToFloat(FloatToStr(x)), x) << x;
}

// Round sends halves to the even neighbour, 2.5 to 2 and 3.5 to 4, whereas Format takes 12.5 to
// 13; the two must not be swapped. Trunc cuts toward zero. Both return 0 for NaN and clamp values
// out of range to the 64-bit limits, since a plain C++ cast would be undefined there.
TEST_F(RtlNumbers, RoundingAndGuardedConversions) {
    const struct {
        double x;
        std::int64_t round, trunc;
    } cases[] = {
        {2.5, 2, 2},           {3.5, 4, 3},          {-2.5, -2, -2},        {-3.5, -4, -3},
        {0.5, 0, 0},           {1.5, 2, 1},          {2.4999999, 2, 2},     {-2.7, -3, -2},
        {kNaN, 0, 0},          {kInf, kMax64, kMax64}, {-kInf, kMin64, kMin64},
        {1e300, kMax64, kMax64}, {-1e300, kMin64, kMin64},
        {9223372036854775808.0, kMax64, kMax64}, // 2^63 is just out of range
        {-9223372036854775808.0, kMin64, kMin64}, // -2^63 is in range
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.x), c.round) << c.x;
        EXPECT_EQ(Trunc(c.x), c.trunc) << c.x;
    }
    EXPECT_EQ(Int(-2.7), -2.0);
    // Frac keeps the sign of its argument, so Int and Frac add up to the input: -2 and -0.75 give
    // -2.75. Quarters are exact in binary, which allows an exact comparison.
    EXPECT_EQ(Frac(-2.75), -0.75);
    EXPECT_EQ(Frac(2.75), 0.75);
    EXPECT_TRUE(std::isnan(Int(kNaN)));
}
