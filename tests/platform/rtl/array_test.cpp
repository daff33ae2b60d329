/*
 * Checks that an array with chosen low and high bounds maps its low bound to items[0], and that
 * at() throws outside them while operator[] ends the process.
 */
#include "platform/rtl/array.h"

#include <gtest/gtest.h>

TEST(RtlArray, IndexesFromTheLowBound) {
    rtl::Array<int, 1, 3> a{};
    a[1] = 10;
    a[3] = 30;
    EXPECT_EQ(a.items[0], 10);
    EXPECT_EQ(a.items[2], 30);
    EXPECT_EQ(a[2], 0);
    rtl::Array<int, 0, 95> s{};
    s[95] = 7;
    EXPECT_EQ(s.items[95], 7);
    EXPECT_EQ((rtl::Array<int, -2, 2>::Count), 5u);
}

TEST(RtlArray, OutOfRangeIsRefused) {
    rtl::Array<int, 1, 3> a{};
    EXPECT_THROW(a.at(0), std::out_of_range);
    EXPECT_THROW(a.at(4), std::out_of_range);
    EXPECT_DEATH(a[0] = 1, "outside 1..3");
}
