/*
 * Checks linear interpolation between two points, over a table of six points and along a text of
 * x,y pairs, including values outside the points and undefined input.
 */
#include "common/interpolation.h"

#include "common/numbers.h"

#include <gtest/gtest.h>

using namespace ofenix;

namespace {

TEST(Interpolation, ZweiPunkte) {
    EXPECT_DOUBLE_EQ(f_Interpolation(5, 0, 10, 1, 2), 1.5);
    EXPECT_DOUBLE_EQ(f_Interpolation(20, 0, 10, 1, 2), 3); // extrapolates
    EXPECT_DOUBLE_EQ(f_Interpolation(5, 3, 3, 7, 9), 7);   // one point: its y
}

double Tabelle(double x) {
    // y = 10 * x between the points, with a kink at x = 3.
    return f_InterpolationTabelle(x, 1, 10, 2, 20, 3, 30, 4, 20, 5, 10, 6, 0);
}

TEST(Interpolation, TabelleSechsPunkte) {
    const struct {
        // Outside the table the end values hold: 0 gives 10 and 100 gives 0. In the last section
        // 5.999 gives 10 - 0.999 * 10 = 0.01.
        double x, y;
    } faelle[] = {{0, 10}, {1, 10}, {1.5, 15}, {3, 30}, {3.5, 25}, {5.999, 0.01}, {6, 0}, {100, 0}};
    for (const auto& f : faelle)
        EXPECT_NEAR(Tabelle(f.x), f.y, 1e-9) << f.x;
    EXPECT_TRUE(f_Undefiniert(Tabelle(Undefiniert)));
    // One undefined x spoils the result, even though x = 2 lies on a point far from it.
    EXPECT_TRUE(f_Undefiniert(f_InterpolationTabelle(2, 1, 10, 2, 20, 3, 30, 4, 20, 5, 10, Undefiniert, 0)));
    // Only the x values are tested.
    EXPECT_EQ(f_InterpolationTabelle(0, 1, 10, 2, 20, 3, Undefiniert, 4, 20, 5, 10, 6, 0), 10);
}

TEST(Interpolation, Kennlinie) {
    const struct {
        const char* kennlinie;
        double x, y;
    } faelle[] = {
        {"0,1,10,2", 5, 1.5},
        {"0,1,10,2", -1, 1},
        {"0,1,10,2", 20, 2},
        {"0,1,10,2", 10, 2},
        {"5,7", 9, 7},
        {"5,7", 1, 7},
        {"0,0,3,1", 1, 0.33}, // two decimals
        {"0,0,10,10,20,0", 15, 5},
        {"0.5,1.25,1.5,2.25", 1, 1.75},
    };
    // Results are rounded to two decimals, so 1/3 becomes 0.33.
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(f_KennlinienWert(f.kennlinie, f.x), f.y) << f.kennlinie << " " << f.x;
    EXPECT_TRUE(f_Undefiniert(f_KennlinienWert("0,1,10,2", Undefiniert)));
    EXPECT_TRUE(f_Undefiniert(f_KennlinienWert("", 3)));
}

} // namespace
