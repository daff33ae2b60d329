/*
 * Pins down the number helpers: recognising the undefined value, comparing with a tolerance,
 * rounding, arithmetic with domain limits, and converting between numbers and text. Undefined is a
 * particular NaN pattern that most helpers pass on, so results are compared through GleicherWert
 * instead of a plain equality. Rounding ties the parts together, since writing and reading a
 * number both keep 12 significant digits and at most 8 decimals. The decimal separator is global
 * state, so tests that depend on it use the MitTrennzeichen fixture, which restores the settings
 * afterwards.
 */
#include "common/numbers.h"

#include "platform/rtl/locale.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

using namespace ofenix;

namespace {

constexpr double U = Undefiniert;

// Builds a double from its exact bits, because the tests must tell one NaN pattern from another.
double AusBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

// Exact comparison for rounded results; an undefined expectation needs the undefined pattern.
::testing::AssertionResult GleicherWert(double erwartet, double ist) {
    // The undefined case comes first: it is a NaN, and a NaN never equals itself in the comparison
    // below.
    if (f_Undefiniert(erwartet)) {
        if (f_Undefiniert(ist)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "expected undefined, got " << ist;
    }
    if (f_Undefiniert(ist)) return ::testing::AssertionFailure() << "expected " << erwartet << ", got undefined";
    // Plain equality treats 0.0 and -0.0 as the same, so the sign of a zero has to be checked
    // separately with std::signbit.
    if (erwartet == ist) return ::testing::AssertionSuccess();
    // Hexadecimal output shows differences in the last bit that decimal output would hide.
    return ::testing::AssertionFailure() << std::hexfloat << "expected " << erwartet << ", got " << ist;
}

class MitTrennzeichen : public ::testing::Test {
protected:
    // The settings outlive a test, so a separator left behind would change the results of the next
    // one.
    void TearDown() override { rtl::ResetFormatSettings(); }
    static void Trennzeichen(char c) { rtl::FormatSettings().DecimalSeparator = c; }
};

} // namespace

TEST(Undefiniert, RecognisedOnTheTwoHalvesOnly) {
    // The rows fit one rule: the exponent bits and the top mantissa bit are set and the low word
    // is zero. The sign and the remaining high bits do not count. A quiet NaN with low word 1, as
    // ordinary code may carry, is therefore not undefined.
    struct Fall {
        std::uint64_t bits;
        bool undefiniert;
    } faelle[] = {
        {0xFFF8000000000000ULL, true},  // the constant itself
        {0x7FF8000000000000ULL, true},  // positive sign
        {0x7FFFFFFF00000000ULL, true},  // other high-word bits do not matter
        {0x7FF8000000000001ULL, false}, // low word not zero
        {0x7FF8000100000000ULL, true},
        {0x7FF0000000000000ULL, false}, // +infinity
        {0x7FF0000000000001ULL, false}, // signalling NaN
        {0x7FF4000000000000ULL, false}, // signalling NaN, low word zero
        {0x0000000000000000ULL, false},
    };
    for (const auto& f : faelle) EXPECT_EQ(f_Undefiniert(AusBits(f.bits)), f.undefiniert) << std::hex << f.bits;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Undefiniert), 0xFFF8000000000000ULL);
}

TEST(Vergleiche, ToleranceBoundariesAndUndefined) {
    const double nan = AusBits(0x7FF8000000000001ULL); // a NaN that is not undefined
    // Equal means less than 1e-9 apart, unequal means more. Exactly at 1e-9 both are false, as
    // they are for a NaN that is not undefined, so f_Ungleich must not be replaced by the negation
    // of f_Gleich. Two undefined values are equal, yet each ordering with an undefined side is
    // false, even less-or-equal.
    struct Fall {
        double x, y;
        bool gleich, ungleich, kleinerGleich, kleiner, groesser, groesserGleich;
    } faelle[] = {
        {1, 1 + 5e-10, true, false, true, false, false, true},
        {1 + 5e-10, 1, true, false, true, false, false, true},
        {1, 1 + 2e-9, false, true, true, true, false, false},
        {1 + 2e-9, 1, false, true, false, false, true, true},
        // exactly the tolerance apart: neither equal nor unequal
        {0, 1e-9, false, false, true, false, false, false},
        {1e-9, 0, false, false, false, false, false, true},
        {-3, 2, false, true, true, true, false, false},
        {U, U, true, false, false, false, false, false},
        {U, 1, false, true, false, false, false, false},
        {1, U, false, true, false, false, false, false},
        {AusBits(0x7FF8000000000000ULL), U, true, false, false, false, false, false},
        {nan, nan, false, false, false, false, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.x << " vs " << f.y);
        EXPECT_EQ(f_Gleich(f.x, f.y), f.gleich);
        EXPECT_EQ(f_Ungleich(f.x, f.y), f.ungleich);
        EXPECT_EQ(f_KleinerGleich(f.x, f.y), f.kleinerGleich);
        EXPECT_EQ(f_Kleiner(f.x, f.y), f.kleiner);
        EXPECT_EQ(f_Groesser(f.x, f.y), f.groesser);
        EXPECT_EQ(f_GroesserGleich(f.x, f.y), f.groesserGleich);
    }
}

TEST(Zahlen, SignBoundsAndIntegerParts) {
    EXPECT_EQ(f_Vorzeichen(-3), -1);
    // Values within the tolerance of zero have no sign, in either direction.
    EXPECT_EQ(f_Vorzeichen(5e-10), 0);
    EXPECT_EQ(f_Vorzeichen(-5e-10), 0);
    EXPECT_EQ(f_Vorzeichen(2e-9), 1);
    EXPECT_EQ(f_Vorzeichen(U), 0);

    // An undefined bound leaves that side open, while an undefined value stays undefined. A value
    // beyond a bound by less than the tolerance is still set to the bound exactly: 0.9999999995
    // becomes 1.
    struct Begrenzt {
        double x, lo, hi, erwartet;
    } grenzen[] = {
        {5, 1, 3, 3},  {0.9999999995, 1, 3, 1}, {2, U, 3, 2}, {2, 1, U, 2},
        {0, 1, 3, 1},  {2, 1, 3, 2},             {U, 1, 3, U}, {3.0000000005, 1, 3, 3},
    };
    for (const auto& b : grenzen)
        EXPECT_TRUE(GleicherWert(b.erwartet, f_Begrenzt(b.x, b.lo, b.hi))) << b.x << " in " << b.lo << ".." << b.hi;

    // The distance from 273 is cut to whole steps toward zero: 23.7 holds four steps of 5, giving
    // 293. For 262 the distance -11 holds two steps, giving 263.
    EXPECT_NEAR(f_KelvinAbgerundet(296.7, 5), 293, 1e-12);
    EXPECT_NEAR(f_KelvinAbgerundet(270.5, 5), 273, 1e-12); // toward 273 K
    EXPECT_NEAR(f_KelvinAbgerundet(262.0, 5), 263, 1e-12);
    EXPECT_TRUE(f_Undefiniert(f_KelvinAbgerundet(U, 5)));

    // The fraction is cut toward zero and the range is limited symmetrically, so -3e9 gives
    // -2147483647 and not the smallest int32. Undefined and other NaN values give 0, which a
    // caller cannot tell from a real 0.
    struct Ganz {
        double x;
        std::int32_t erwartet;
    } ganz[] = {
        {2147483646.5, 2147483646}, {3e9, 2147483647}, {-3e9, -2147483647}, {-2.7, -2},
        {2.7, 2}, {-2147483646.5, -2147483646}, {U, 0}, {std::numeric_limits<double>::infinity(), 2147483647},
        {AusBits(0x7FF8000000000001ULL), 0},
    };
    for (const auto& g : ganz) EXPECT_EQ(f_ZuGanzzahl(g.x), g.erwartet) << g.x;

    EXPECT_EQ(f_GanzzahlAnteil(-2.7), -2);
    EXPECT_EQ(f_Betrag(-2.5), 2.5);
    EXPECT_TRUE(f_Undefiniert(f_GanzzahlAnteil(U)));
    EXPECT_TRUE(f_Undefiniert(f_Betrag(U)));
    EXPECT_EQ(f_Minimum(1, 2), 1);
    EXPECT_EQ(f_Maximum(1, 2), 2);
    // One undefined argument is enough to make the result undefined, whichever side it is on.
    EXPECT_TRUE(f_Undefiniert(f_Minimum(U, 2)));
    EXPECT_TRUE(f_Undefiniert(f_Maximum(1, U)));
    EXPECT_EQ(f_MinimumInt(-1, 4), -1);
    EXPECT_EQ(f_MaximumInt(-1, 4), 4);
}

TEST(Runden, HalvesAwayFromZeroOnTheDecimalExpansion) {
    struct Fall {
        int n;
        double x, erwartet;
    };
    // First argument is the number of decimals, but no more than 8 significant digits survive:
    // 1234567890.12 with 2 decimals gives 1234567900. Halves go away from zero, judged on the
    // exact value of the double. 0.125 is stored exactly and gives 0.13, while 2.675 is stored
    // slightly below the half and gives 2.67.
    const Fall gerundet[] = {
        {3, 123456.78912, 123456.79},  // only 8 significant digits
        {2, 0.125, 0.13},
        {2, -0.125, -0.13},
        {0, 2.5, 3},
        {0, -2.5, -3},
        {0, 0.5, 1},
        {1, 0.05, 0.1},                // 0.05000000000000000277
        {2, 2.675, 2.67},              // 2.67499999999999982236
        {3, 9.9996, 10},               // carry through every digit
        {2, 1234567890.12, 1234567900},
        {2, 0.001, 0},
        {10, 0.000000001234, 0},       // read back as a text with at most 8 decimals
        {4, 1.23456789, 1.2346},
        {2, 0, 0},
        {2, U, U},
    };
    for (const auto& f : gerundet)
        EXPECT_TRUE(GleicherWert(f.erwartet, f_Gerundet(f.n, f.x))) << "f_Gerundet(" << f.n << ", " << f.x << ")";

    // Here the count means significant digits, with the limit of 8 decimals on top.
    // 1.23456789012345e-5 asked for 12 digits keeps only 0.00001235, and 4.9e-9 disappears while
    // 6e-9 is rounded up to 1e-8.
    const Fall signifikant[] = {
        {3, 123456.78912, 123000},
        {12, 0.1 + 0.2, 0.3},
        {8, 1234567890.12, 1234567900},
        {2, -0.0456, -0.046},
        {3, 999.5, 1000},
        {1, 0.95, 0.9},                // 0.94999999999999995559
        {15, 0.1, 0.1},
        {20, 1.0 / 3.0, 0.33333333},   // never more than 8 decimals
        {12, 4.9e-9, 0},
        {12, 6e-9, 1e-8},
        {12, -6e-9, -1e-8},
        {12, 1e300, 1e300},
        {12, 1.23456789012345e-5, 1.235e-5},
        {4, U, U},
    };
    for (const auto& f : signifikant)
        EXPECT_TRUE(GleicherWert(f.erwartet, f_GerundetSignifikant(f.n, f.x)))
            << "f_GerundetSignifikant(" << f.n << ", " << f.x << ")";
    EXPECT_FALSE(std::signbit(f_GerundetSignifikant(12, -1e-12))); // a rounded-away value is plain 0
    // Zero of either sign is plain 0 at every decimal count.
    for (const int n : {0, 2, 8, 10, -1}) {
        EXPECT_EQ(f_Gerundet(n, -0.0), 0.0) << n;
        EXPECT_FALSE(std::signbit(f_Gerundet(n, -0.0))) << n;
        EXPECT_FALSE(std::signbit(f_Gerundet(n, 0.0))) << n;
    }
}

// Away from a half the rounded value is the correctly rounded decimal, as printf gives it
// from the exact binary value; within the 8 significant digits, for every decimal count.
TEST(Runden, AwayFromHalvesEqualsTheCorrectlyRoundedDecimal) {
    // A fixed seed draws the same values on each run, so a failure can be repeated.
    std::mt19937_64 zufall(20261217);
    int geprueft = 0;
    for (int n = 0; n <= 8; ++n) {
        // The exponents cover values from a tenth of the last kept decimal up to 8 digits in
        // total; for n = 2 that is 0.001 to 1000000.
        std::uniform_real_distribution<double> stellen(-n - 1.0, 8.0 - n);
        for (int k = 0; k < 4000; ++k) {
            const double x = std::pow(10.0, stellen(zufall)) * (k % 2 ? -1 : 1);
            // Scaled so that the last kept decimal is the units digit; the fraction of y then
            // shows how close x is to a half.
            const double y = std::fabs(x) * std::pow(10.0, n);
            // Close to a half the two methods may differ by design: printf can round an exact tie
            // to the even digit, f_Gerundet goes away from zero.
            if (std::fabs(y - std::floor(y) - 0.5) < 1e-3) continue;
            char text[64];
            std::snprintf(text, sizeof text, "%.*f", n, x);
            const double erwartet = std::strtod(text, nullptr);
            // Beyond 8 significant digits the rounding is to those: left to the table above.
            if (std::fabs(erwartet) >= 1e8 / std::pow(10.0, n)) continue;
            ASSERT_TRUE(GleicherWert(erwartet, f_Gerundet(n, x)))
                << "f_Gerundet(" << n << ", " << std::hexfloat << x << ")";
            ++geprueft;
        }
    }
    // Makes sure the skips above have not emptied the test; 9 * 4000 = 36000 values are drawn.
    EXPECT_GT(geprueft, 30000);
}

TEST(Arithmetik, UndefinedPassesThroughAndDomainLimits) {
    EXPECT_TRUE(f_Undefiniert(f_Exp(U)));
    EXPECT_EQ(f_Exp(0), 1);
    // Arguments this close to zero count as zero, for which there is no logarithm. 2e-9 lies
    // outside the tolerance and is computed.
    EXPECT_TRUE(f_Undefiniert(f_Ln(0.5e-9)));
    EXPECT_TRUE(f_Undefiniert(f_Ln(0)));
    EXPECT_FALSE(f_Undefiniert(f_Ln(2e-9)));
    EXPECT_TRUE(f_Undefiniert(f_Ln(U)));
    EXPECT_NEAR(f_Ln(std::exp(2.0)), 2, 1e-12);
    EXPECT_NEAR(f_Log10(1000), 3, 1e-12);
    EXPECT_TRUE(f_Undefiniert(f_Log10(-1)));

    // A negative base is refused even for a whole exponent, where the power itself would exist.
    EXPECT_TRUE(f_Undefiniert(f_Potenz(-2, 2)));
    EXPECT_EQ(f_Potenz(0, 2), 0);
    EXPECT_EQ(f_Potenz(2, 10), 1024);
    EXPECT_TRUE(f_Undefiniert(f_Potenz(U, 2)));
    EXPECT_TRUE(f_Undefiniert(f_Potenz(2, U)));
    // Within the tolerance of zero but negative: no real root, and no stray NaN either.
    EXPECT_TRUE(f_Undefiniert(f_Potenz(-5e-10, 0.5)));

    EXPECT_NEAR(f_SinGrad(30), 0.5, 1e-9);
    EXPECT_NEAR(f_CosGrad(60), 0.5, 1e-9);

    // The result is the angle whose cosine is a / b, in degrees: 1 / 2 gives 60, 0 gives 90 and
    // equal lengths give 0.
    EXPECT_NEAR(f_ArcSinGrad(1, 2), 60, 1e-9);
    EXPECT_NEAR(f_ArcSinGrad(0, 2), 90, 1e-9);
    EXPECT_NEAR(f_ArcSinGrad(3, 3), 0, 1e-9);
    // Undefined unless a is not negative, b is above zero and a does not exceed b by more than the
    // tolerance.
    EXPECT_TRUE(f_Undefiniert(f_ArcSinGrad(2, 1)));
    EXPECT_TRUE(f_Undefiniert(f_ArcSinGrad(1, 0)));
    EXPECT_TRUE(f_Undefiniert(f_ArcSinGrad(-1, 2)));
    // a above b within the tolerance: 0 degrees, not a NaN from a negative root
    const double w = f_ArcSinGrad(1 + 5e-10, 1);
    EXPECT_FALSE(std::isnan(w));
    EXPECT_NEAR(w, 0, 1e-9);
}

TEST(Arithmetik, EllipsePolynomialAndPowerLaw) {
    const double pi = 3.141592653589793;
    // The arguments are full axes and not half axes: 2 and 2 describe a circle of radius 1.
    EXPECT_NEAR(f_EllipsenUmfang(2, 2), 2 * pi, 1e-12);
    // With either axis zero the result is 0, without using the series.
    EXPECT_EQ(f_EllipsenUmfang(2, 0), 0);
    EXPECT_EQ(f_EllipsenUmfang(0, 2), 0);
    // Exact equality on purpose: swapping the axes must not change even the last bit.
    EXPECT_EQ(f_EllipsenUmfang(1, 2), f_EllipsenUmfang(2, 1));
    // Full axes 2 and 1: six terms of the series give 4.8512 (worked by hand; the exact
    // perimeter is 4.8442).
    EXPECT_NEAR(f_EllipsenUmfang(2, 1), 4.8512, 0.0005);

    // Coefficients start with the constant term: 1 + 2 * 2 + 3 * 4 = 17. An empty list is an empty
    // sum and gives 0.
    EXPECT_EQ(f_Polynom({1, 2, 3}, 2), 17);
    EXPECT_EQ(f_Polynom({5}, 7), 5);
    EXPECT_EQ(f_Polynom({}, 7), 0);
    EXPECT_EQ(f_Polynom({0, 0, 0, 1}, -2), -8);

    // Computes a + b * x^c, limited above by the last argument: 1 + 2 * 4^0.5 = 5, while 1 + 2 *
    // 100 is cut to 10. At x = 0 a negative exponent grows without bound, so the limit itself is
    // returned. An undefined limit or a negative x gives undefined.
    EXPECT_EQ(f_PotenzAnsatz({1, 2, -0.5}, 0, 10), 10);
    EXPECT_EQ(f_PotenzAnsatz({1, 2, 0.5}, 0, 10), 1);
    EXPECT_EQ(f_PotenzAnsatz({1, 2, 1}, 100, 10), 10);
    EXPECT_NEAR(f_PotenzAnsatz({1, 2, 0.5}, 4, 10), 5, 1e-12);
    EXPECT_TRUE(f_Undefiniert(f_PotenzAnsatz({1, 2, 0.5}, 4, U)));
    EXPECT_TRUE(f_Undefiniert(f_PotenzAnsatz({1, 2, 0.5}, -1, 10)));
}

TEST_F(MitTrennzeichen, ZahlTextGeneralFormat) {
    // The value is first rounded to 12 significant digits and at most 8 decimals, and the form is
    // chosen after that. From 1E15 upward and below 0.0001 the exponent form is used, without a
    // plus sign or leading zeros. What rounds away is written as "0", never "-0", and undefined as
    // "?".
    struct Fall {
        double x;
        const char* punkt;
        const char* komma;
    } faelle[] = {
        {0.1 + 0.2, "0.3", "0,3"},
        {1e-10, "0", "0"},
        {U, "?", "?"},
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {-1e-12, "0", "0"},
        {1.5, "1.5", "1,5"},
        {-1.5, "-1.5", "-1,5"},
        {100, "100", "100"},
        {1e14, "100000000000000", "100000000000000"},
        {1e15, "1E15", "1E15"},
        {1e20, "1E20", "1E20"},
        {-1.25e20, "-1.25E20", "-1,25E20"},
        {0.00000012, "1.2E-7", "1,2E-7"},
        {0.0001, "0.0001", "0,0001"},
        {0.00012345, "0.00012345", "0,00012345"},
        {0.00009, "9E-5", "9E-5"},
        {-2.5e-5, "-2.5E-5", "-2,5E-5"},
        {123456789012345, "123456789012000", "123456789012000"},
        {1234567.891234567, "1234567.89123", "1234567,89123"},
        {2.0 / 3.0, "0.66666667", "0,66666667"},
        {0.00123456789, "0.00123457", "0,00123457"},
        {999999999999.5, "1000000000000", "1000000000000"},
    };
    for (const auto& f : faelle) {
        Trennzeichen('.');
        EXPECT_EQ(f_ZahlText(f.x), f.punkt);
        // Switching between two calls shows that the separator is read on each call and not kept
        // from an earlier one.
        Trennzeichen(',');
        EXPECT_EQ(f_ZahlText(f.x), f.komma);
    }
}

TEST_F(MitTrennzeichen, TextZahlAcceptsBothMarksWhateverTheSeparator) {
    // These three lengthen the digits instead of using an exponent: a 1 with 1000 zeros exceeds
    // the range of double and is undefined, a 1 behind 1000 zeros rounds to 0, and 200 digits
    // still give a normal value.
    const std::string tausendNullen = "1" + std::string(1000, '0');
    const std::string winzig = "0." + std::string(1000, '0') + "1";
    std::string lang;
    for (int i = 0; i < 20; ++i) lang += "1234567890";
    // Point and comma both count as decimal mark, but only one may occur, so "1.234,5" is
    // undefined and not a number with a thousands mark. Blanks at the ends are ignored, anything
    // else left over makes the text undefined. The result is rounded like f_ZahlText, hence
    // "9,9999999999999" gives 10.
    struct Fall {
        std::string text;
        double erwartet;
    } faelle[] = {
        {"1,5", 1.5},
        {"1.5", 1.5},
        {"+1.5e0", 1.5},
        {"1.234,5", U},
        {"abc", U},
        {"  ?  ", U},
        {"", U},
        {"   ", U},
        {"x1", U},
        {",5", 0.5},
        {"-,5", -0.5},
        {"1.", 1},
        {".", U},
        {"-", U},
        {"+", U},
        {"1e", U},
        {"1e+", U},
        {"1,5 m", U},
        {"1 5", U},
        {" \t12\r\n", 12},
        {"1E3", 1000},
        {"2.5e-3", 0.0025},
        {"0.1", 0.1},
        {"0,05", 0.05},
        {"100", 100},
        {"100.50", 100.5},
        {"007", 7},
        {"-0", 0},
        {"0.000000001", 0},            // below 8 decimals
        {"0.000000006", 1e-8},
        {"0.123456789012345", 0.12345679},  // 8 decimals at most
        {"1234,56789012345", 1234.56789012},
        {"123456789012345", 123456789012000},
        {"0,30000000000000004", 0.3},
        {"9,9999999999999", 10},
        {"1e400", U},
        {"1e-400", 0},
        {"-1e-400", 0},
        {tausendNullen, U},
        {winzig, 0},
        {lang, 1.23456789012e199},
    };
    for (char sep : {',', '.'}) {
        Trennzeichen(sep);
        for (const auto& f : faelle)
            EXPECT_TRUE(GleicherWert(f.erwartet, f_TextZahl(f.text))) << "'" << f.text << "' with separator " << sep;
    }
}

// The short path for plain texts must agree with the full conversion (forced by an exponent).
TEST_F(MitTrennzeichen, TextZahlShortPathMatchesFullConversion) {
    Trennzeichen(',');
    // The texts lie on both sides of the rounding limits, with 12 and 13 digits or 8 and 9
    // decimals, where a shortcut that skips the rounding would first differ.
    const char* texte[] = {"0,1",         "0.3",           "123456789012",  "1234567890123", "0,00000001",
                           "0,000000015", "0,000000005",   "99999999,99",   "1,10000000",    "-5000,25",
                           "0,12345678",  "0,123456785",   "4503599627370497", "12345678,9012"};
    for (const char* t : texte) {
        // The exponent e0 leaves the value as it is.
        const std::string lang = std::string(t) + "e0";
        EXPECT_TRUE(GleicherWert(f_TextZahl(lang), f_TextZahl(t))) << t;
    }
}

// Writing a number and reading it back gives the 12-digit rounding of the number.
TEST_F(MitTrennzeichen, ZahlTextRoundTrip) {
    std::mt19937_64 zufall(20240611);
    std::uniform_real_distribution<double> mantisse(-10.0, 10.0);
    // Reaches from values that round to 0 over the plain form to the exponent form on both sides.
    std::uniform_int_distribution<int> exponent(-12, 22);
    for (char sep : {',', '.'}) {
        Trennzeichen(sep);
        for (int i = 0; i < 20000; ++i) {
            const double x = mantisse(zufall) * std::pow(10.0, exponent(zufall));
            const std::string t = f_ZahlText(x);
            // The comparison is exact, so the text must lose nothing beyond the rounding itself.
            ASSERT_TRUE(GleicherWert(f_GerundetSignifikant(12, x), f_TextZahl(t))) << std::hexfloat << x << " -> " << t;
        }
    }
}

TEST_F(MitTrennzeichen, LiesGanzzahlQuirks) {
    // Digits are collected across other characters, so "a1b2" gives 12. A minus counts only before
    // the digits. The current separator makes the text invalid, while the other mark is skipped:
    // "12.5" gives 125 with a comma set. The error value is -1, also for overflow, so the text
    // "-1" cannot be told from a failure.
    struct Fall {
        const char* text;
        std::int32_t komma; // separator ","
        std::int32_t punkt; // separator "."
    } faelle[] = {
        {"", -1, -1},
        {"-", -1, -1},
        {"+", -1, -1},
        {"   ", -1, -1},
        {"- 12", -12, -12},
        {"12-", 12, 12},
        {"12,5", -1, 125},
        {"12.5", 125, -1},
        {"1,2,3", -1, 123},
        {"12 mm", 12, 12},
        {"mm", -1, -1},
        {"a1b2", 12, 12},
        {"+7", 7, 7},
        {"-1", -1, -1},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", -1, -1},
        {"-2147483648", -2147483647 - 1, -2147483647 - 1},
        {"00042", 42, 42},
    };
    for (const auto& f : faelle) {
        Trennzeichen(',');
        EXPECT_EQ(f_LiesGanzzahl(f.text), f.komma) << "'" << f.text << "' with ','";
        Trennzeichen('.');
        EXPECT_EQ(f_LiesGanzzahl(f.text), f.punkt) << "'" << f.text << "' with '.'";
    }
}

TEST(Ganzzahltexte, StrictConversionsAndTests) {
    // Stricter than f_LiesGanzzahl: blanks are accepted only in front, and the sign must touch the
    // digits. Failure and overflow give 0, the same as the text "0".
    struct Null {
        const char* text;
        std::int32_t erwartet;
    } nullFaelle[] = {
        {"  42", 42}, {"-42", -42}, {"+42", 42}, {"42 ", 0},         {"4x", 0},
        {"", 0},      {"-", 0},     {"2147483648", 0}, {"-2147483648", -2147483647 - 1}, {" - 4", 0},
    };
    for (const auto& f : nullFaelle) EXPECT_EQ(f_GanzzahlOderNull(f.text), f.erwartet) << "'" << f.text << "'";

    // Exactly -1 stands for a missing value and is replaced by the text; -2 is printed as a
    // number.
    EXPECT_EQ(f_ZahlOderText(-1, "k.A."), "k.A.");
    EXPECT_EQ(f_ZahlOderText(0, "k.A."), "0");
    EXPECT_EQ(f_ZahlOderText(-2, "k.A."), "-2");

    // Both tests ignore blanks at either end, so a text with a trailing blank passes f_IstGanzzahl
    // although f_GanzzahlOderNull turns it into 0. f_IstZahl takes one decimal mark but no
    // exponent, which makes it narrower than f_TextZahl.
    struct Test {
        const char* text;
        bool ganzzahl, zahl;
    } tests[] = {
        {" -12 ", true, true}, {"+", false, false},   {"1 2", false, false},  {"", false, false},
        {"007", true, true},   {"+-1", false, false}, {"\t5\r\n", true, true}, {"1,5", false, true},
        {"1.2.3", false, false}, {".5", false, true}, {"-,5", false, true},   {".", false, false},
        {"1.", false, true},   {"abc", false, false}, {"1,5e3", false, false}, {"1.234,5", false, false},
    };
    for (const auto& t : tests) {
        EXPECT_EQ(f_IstGanzzahl(t.text), t.ganzzahl) << "'" << t.text << "'";
        EXPECT_EQ(f_IstZahl(t.text), t.zahl) << "'" << t.text << "'";
    }
}

TEST(CodeAlphabet, OrderIsTheStoredOne) {
    // The position is the number: "0" is 0, "A" is 10, "a" is 36. A character inserted in the
    // middle would shift the numbers of all those behind it.
    const std::string alphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
        "\xFC\xE9\xE2\xE4\xE0\xE5\xE7\xEA\xEB\xE8\xEF\xEE\xEC\xC4\xC5\xC9\xE6\xC6\xF4\xF6"
        "\xF2\xFB\xF9\xFF\xD6\xDC\xF8\xA3\xD8\xD7\x83\xE1\xED\xF3\xFA\xF1\xD1\xAA\xBA";
    // Stops here on a wrong length, because the loop below indexes up to 100.
    ASSERT_EQ(alphabet.size(), 101u);
    for (int n = 0; n <= 100; ++n) {
        EXPECT_EQ(f_ZahlZeichen(n), alphabet[static_cast<std::size_t>(n)]) << n;
        EXPECT_EQ(f_ZeichenZahl(alphabet[static_cast<std::size_t>(n)]), n) << n;
    }
    // The loop above proves the 101 known characters; counting over all 256 byte values proves
    // that no further one is accepted.
    int bekannt = 0;
    for (int c = 0; c < 256; ++c) bekannt += f_ZeichenZahl(static_cast<char>(c)) >= 0;
    EXPECT_EQ(bekannt, 101);
    EXPECT_EQ(f_ZeichenZahl(':'), -1);
    EXPECT_EQ(f_ZeichenZahl('\xDF'), -1); // ß is not in it
}

TEST(Ziffern, EndDigitsAndAllDigits) {
    // The digits at the end are returned as text, so "007" keeps its zeros. Without a digit in the
    // last place the answer is the text "-1".
    EXPECT_EQ(f_EndZiffern("Abschnitt12"), "12");
    EXPECT_EQ(f_EndZiffern("12a"), "-1");
    EXPECT_EQ(f_EndZiffern(""), "-1");
    EXPECT_EQ(f_EndZiffern("007"), "007");
    EXPECT_EQ(f_EndZiffern("a1b23"), "23");

    // Gathers the digits of the whole text and skips the rest, including a minus, so "-12" gives
    // 12 and the result is not negative. No digits give 0.
    EXPECT_EQ(f_ZiffernInt64("M#4 711"), 4711);
    EXPECT_EQ(f_ZiffernInt64("abc"), 0);
    EXPECT_EQ(f_ZiffernInt64("-12"), 12);
    EXPECT_EQ(f_ZiffernInt64("9223372036854775807"), 9223372036854775807LL);
    // Too many digits stop at the largest 64-bit value instead of wrapping around.
    EXPECT_EQ(f_ZiffernInt64("99999999999999999999"), 9223372036854775807LL);
}
