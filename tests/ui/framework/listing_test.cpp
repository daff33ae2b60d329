// The calculation listing's lines: lists picked by code, the detail-level filter, markup,
// rule lines and the columns of "TAB" lines.
#include "ui/framework/listing.h"

#include "platform/rtl/stringlist.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

class Listing : public ::testing::Test {
  protected:
    // List n with the given lines.
    void Liste(int n, std::initializer_list<const char*> zeilen) {
        for (const char* z : zeilen)
            listen[n].Add(z);
    }

    std::vector<std::string> Zeilen(std::string_view codes, int stufe = 99, bool alle = false) {
        return f_ListingZeilen(
            codes,
            [this](int n) -> const rtl::TStringList* {
                const auto it = listen.find(n);
                return it == listen.end() ? nullptr : &it->second;
            },
            stufe, alle);
    }

    static std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

    std::map<int, rtl::TStringList> listen;
};

TEST_F(Listing, ATabLineSetsColumnsInMillimetres) {
    // 20 mm is column round(20 x 44 / 85) = 10, 40 mm column 21.
    Liste(1, {"0TAB20;40", "0a;b;c", "0tab85", "0links;rechts"});
    const std::vector<std::string> z = Zeilen("1");
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0], "a" + Blanks(9) + "b" + Blanks(10) + "c");
    EXPECT_EQ(z[1], "links" + Blanks(39) + "rechts") << "a lower-case tab line sets column 44";
}

TEST_F(Listing, TextPastItsColumnIsCutToTheColumnAndOne) {
    Liste(1, {"0TAB10", "0abcdefghijk;X"});
    // Column 5: the first cell is cut to 6 characters before the next one follows.
    EXPECT_EQ(Zeilen("1"), std::vector<std::string>{"abcdefX"});
}

TEST_F(Listing, CellsWithoutAColumnAreKept) {
    // Before any tab line, and past the columns a tab line sets, a cell follows after a
    // blank rather than overwriting the text before it.
    Liste(1, {"0a;b;c", "0TAB20", "0x;y;z"});
    EXPECT_EQ(Zeilen("1"), (std::vector<std::string>{"a b c", "x" + Blanks(9) + "y z"}));
}

TEST_F(Listing, MoreThanElevenPositionsFillElevenColumns) {
    // 10 mm steps give the columns 5, 10, 16, 21, 26, 31, 36, 41, 47, 52 and 57; the twelfth
    // position is beyond the table.
    Liste(1, {"0TAB10;20;30;40;50;60;70;80;90;100;110;120", "00;1;2;3;4;5;6;7;8;9;10;11;12;13"});
    const std::vector<std::string> z = Zeilen("1");
    ASSERT_EQ(z.size(), 1u);
    const int spalten[] = {5, 10, 16, 21, 26, 31, 36, 41, 47, 52, 57};
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(z[0].substr(static_cast<std::size_t>(spalten[k - 1]), std::to_string(k).size()),
                  std::to_string(k))
            << k;
    EXPECT_EQ(z[0].substr(57), "11 12 13");
}

TEST_F(Listing, TheDetailLevelFilterAndTheTestSwitch) {
    Liste(1, {"1eins", "2zwei", "3drei", "Aelf"});
    // User detail level 12 shows levels up to 2.
    EXPECT_EQ(Zeilen("1", 12 - 10), (std::vector<std::string>{"eins", "zwei"}));
    EXPECT_EQ(Zeilen("1", 2, true), (std::vector<std::string>{"eins", "zwei", "drei", "elf"}));
}

TEST_F(Listing, RulesMarkupAndTheOrderOfTheCodes) {
    Liste(1, {"0-", "0*", "0=", "0--"});
    Liste(2, {"0[@F+]Fett[@F-]", ""});
    const std::vector<std::string> z = Zeilen("2x1");
    ASSERT_EQ(z.size(), 5u);
    EXPECT_EQ(z[0], "Fett");
    EXPECT_EQ(z[1], std::string(88, '-'));
    EXPECT_EQ(z[2], std::string(88, '*'));
    EXPECT_EQ(z[3], std::string(88, '='));
    EXPECT_EQ(z[4], "--") << "only a line of one rule character is widened";
}

} // namespace
} // namespace ofenix::testing
