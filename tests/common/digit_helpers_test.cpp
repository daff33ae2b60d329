/*
 * Checks small number helpers: cutting and raising to significant digits, decades, sums over an
 * index range, single decimal digits, stepping through positive list entries and runs of
 * characters. The tests are independent, keep no shared state and mostly walk tables of input and
 * expected result.
 */
#include "common/digit_helpers.h"

#include "common/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace ofenix;

namespace {

TEST(Stellen, SignifikanteStellen) {
    const struct {
        int n;
        double x, gekuerzt, aufgerundet;
    } faelle[] = {
        {2, 1234.5, 1200, 1300},
        {2, 9.99, 9.9, 10}, // carry: one digit more before the point
        {2, 2.5, 2.5, 2.6}, // already two digits: still raised one step
        {3, 0.012345, 0.0123, 0.0124},
        {2, -1234.5, -1200, -1300}, // raised in magnitude
        {0, 1234.5, 1000, 2000},    // n counts as 1
        {12, 1234.5, 1234.5, 1234.50001},
        {1, 0, 0, 1},
        {3, 0, 0, 1},
        // One digit with a carry: raising never lands below the value.
        {1, 99, 90, 100},
        {1, 9.5, 9, 10},
    };
    for (const auto& f : faelle) {
        EXPECT_DOUBLE_EQ(f_SignifikantGekuerzt(f.n, f.x), f.gekuerzt) << f.n << " " << f.x;
        EXPECT_DOUBLE_EQ(f_SignifikantAufgerundet(f.n, f.x), f.aufgerundet) << f.n << " " << f.x;
    }
    // With nine digits only the ninth changes.
    EXPECT_DOUBLE_EQ(f_SignifikantAufgerundet(9, 1.23456789), 1.2345679);
    EXPECT_DOUBLE_EQ(f_SignifikantAufgerundet(9, 123456789.0), 123456790.0);
}

// The count is the number of whole decades in x plus one: 350 / 100 gives 3, so 4. Below 1 the
// decade stays at 1. Starting both outputs at -1 shows that they are set for 0 and Undefiniert
// too.
TEST(Stellen, Dekade) {
    const struct {
        double x, dekade;
        int anzahl;
    } faelle[] = {{350, 100, 4}, {0.35, 1, 1}, {1000, 1000, 2}, {7, 1, 8}, {0, 0, 0}, {Undefiniert, 0, 0}};
    for (const auto& f : faelle) {
        double d = -1;
        int n = -1;
        P_Dekade(f.x, d, n);
        EXPECT_EQ(d, f.dekade) << f.x;
        EXPECT_EQ(n, f.anzahl) << f.x;
    }
}

// -1 leaves that end of the range open, so 2 to -1 adds 4 + 8 = 12. A start after the end sums
// nothing.
TEST(Stellen, SummeBereich) {
    const std::array<double, 4> w{1, 2, 4, 8};
    EXPECT_EQ(f_SummeBereich(w, -1, -1), 15);
    EXPECT_EQ(f_SummeBereich(w, 1, 2), 6);
    EXPECT_EQ(f_SummeBereich(w, 2, -1), 12);
    EXPECT_EQ(f_SummeBereich(w, 3, 1), 0);
    EXPECT_EQ(f_SummeBereich(w, 0, 9), 15); // never beyond the list
    EXPECT_EQ(f_SummeBereich({}, -1, -1), 0);
}

// Position 0 is the units digit. Setting digit 3 at position 9 of 5 would give 3000000005, above
// 2147483647.
TEST(Stellen, ZifferLesenUndSetzen) {
    EXPECT_EQ(f_Ziffer(4711, 2), 7);
    EXPECT_EQ(f_Ziffer(4711, 0), 1);
    EXPECT_EQ(f_Ziffer(4711, 5), 0);
    EXPECT_EQ(f_Ziffer(-4711, 2), -7);
    EXPECT_EQ(f_Ziffer(2147483647, 9), 2);
    const struct {
        std::int32_t n;
        int position, ziffer;
        std::int32_t ergebnis;
    } faelle[] = {
        {4711, 0, 9, 4719},   {4711, 2, 0, 4011}, {4711, 5, 3, 304711},
        {0, 8, 1, 100000000}, {1001, 3, 2, 2001}, {5, 9, 3, 5}, // beyond the int32 range: unchanged
    };
    for (const auto& f : faelle) {
        std::int32_t n = f.n;
        P_ZifferSetzen(n, f.position, f.ziffer);
        EXPECT_EQ(n, f.ergebnis) << f.n << " " << f.position;
    }
}

// The list is walked as a ring, skipping values that are not positive, but entry 0 always stops
// the walk. From 5 the next is 7, past -1; from 0 the previous is 7, around the end. A value not
// in the list, like 4, starts from the ends.
TEST(Stellen, PositiveWerteDurchlaufen) {
    const std::array<std::int32_t, 4> w{0, 5, -1, 7};
    EXPECT_EQ(f_IntIndex(w, 7), 3);
    EXPECT_EQ(f_IntIndex(w, 4), -1);
    const struct {
        std::int32_t von, naechster, voriger;
    } faelle[] = {{5, 7, 0}, {7, 0, 5}, {0, 5, 7}, {-1, 7, 5}, {4, 0, 7}};
    for (const auto& f : faelle) {
        std::int32_t n = f.von, v = f.von;
        P_NaechsterPositiverWert(w, n);
        P_VorigerPositiverWert(w, v);
        EXPECT_EQ(n, f.naechster) << f.von;
        EXPECT_EQ(v, f.voriger) << f.von;
    }
    // Entry 0 ends the search whatever its value.
    const std::array<std::int32_t, 3> ohneNull{3, -2, -4};
    std::int32_t c = 3;
    P_NaechsterPositiverWert(ohneNull, c);
    EXPECT_EQ(c, 3);
    std::int32_t leer = 4;
    P_NaechsterPositiverWert(std::span<const std::int32_t>(), leer);
    EXPECT_EQ(leer, 4);
}

// Values run through 0-9, A-Z, then a-z: 34 is Y, and after Z (35) comes a.
TEST(Stellen, ZeichenFolge) {
    EXPECT_EQ(f_ZeichenFolge(8, 5), "89ABC");
    EXPECT_EQ(f_ZeichenFolge(34, 4), "YZab");
    EXPECT_EQ(f_ZeichenFolge(1, 0), "");
    EXPECT_EQ(f_ZeichenFolge(1, -3), "");
}

} // namespace
