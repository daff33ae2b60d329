/*
 * Pins the pixel arithmetic for blocks of 18-pixel rows at the end of a form and for centring a
 * rectangle on the screen.
 */
#include "common/page_layout.h"

#include <gtest/gtest.h>

using namespace ofenix;

namespace {

TEST(Seitenlayout, BloeckeAmFormularende) {
    EXPECT_EQ(f_ZeilenHoehe(), 18);
    EXPECT_EQ(f_BlockOben(500, -1, 2), 464);
    EXPECT_EQ(f_BlockOben(500, 480, 2), 480); // never above the given top
    EXPECT_EQ(f_BlockOben(500, 400, 2), 464);
    EXPECT_EQ(f_BlockOben(500, 464, 2), 464);
    // Rows round halves to even: 1.25 rows are 22.5 pixels, 22; 0.75 rows 13.5, 14.
    EXPECT_EQ(f_BlockOben(500, -1, 1.25), 478);
    EXPECT_EQ(f_BlockOben(500, -1, 0.75), 486);
    // A one-row block would start at 482, above 490, so only the 10 pixels to 500 remain.
    EXPECT_EQ(f_RestHoehe(500, 490, 1), 10);
    EXPECT_EQ(f_RestHoehe(500, 100, 2), 364);
    EXPECT_EQ(f_RestHoehe(500, 464, 2), 0);
}

TEST(Seitenlayout, MitteAufBildschirm) {
    BildschirmBreite = 1280;
    BildschirmHoehe = 1024;
    int x = 0, y = 0;
    P_MitteAufBildschirm(100, 50, 501, 350, x, y);
    EXPECT_EQ(x, 439); // (1280 - 401) / 2, truncated
    EXPECT_EQ(y, 362);
    P_MitteAufBildschirm(0, 0, 1301, 1100, x, y);
    EXPECT_EQ(x, -10); // toward zero
    EXPECT_EQ(y, -38);
    // The screen size is global state, so it is zeroed for tests that run later.
    BildschirmBreite = BildschirmHoehe = 0;
}

} // namespace
