/*
 * Converts row counts to pixel heights to place a block of rows at the foot of a form, and centres
 * rectangles on the usable screen.
 */
#include "common/page_layout.h"

#include "platform/rtl/sysutils.h"

namespace ofenix {

std::int32_t BildschirmBreite = 0;
std::int32_t BildschirmHoehe = 0;

namespace {

constexpr int ZeilenHoehe = 18;

int BlockHoehe(double zeilen) {
    return static_cast<int>(rtl::Round(zeilen * ZeilenHoehe));
}

} // namespace

int f_ZeilenHoehe() {
    return ZeilenHoehe;
}

int f_BlockOben(int nutzHoehe, int oben, double zeilen) {
    const int h = nutzHoehe - BlockHoehe(zeilen);
    return oben < 0 || h >= oben ? h : oben;
}

int f_RestHoehe(int nutzHoehe, int oben, double zeilen) {
    // With 300 high, oben 50 and 4 rows of 18: 300 - 72 - 50 = 178.
    const int h = nutzHoehe - BlockHoehe(zeilen) - oben;
    return h < 0 ? 10 : h;
}

void P_MitteAufBildschirm(int links, int oben, int rechts, int unten, int& x, int& y) {
    x = (BildschirmBreite - (rechts - links)) / 2;
    y = (BildschirmHoehe - (unten - oben)) / 2;
}

} // namespace ofenix
