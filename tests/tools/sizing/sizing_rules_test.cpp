// The nominal width from the flue connection, the parts key and the oversize parts lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/locale.h"
#include "tests/tools/sizing/sizing_fixture.h"
#include "tools/sizing/core/sizing_rules.h"

using namespace varoauslegung;
using sizingtest::A;

// The tests call the sizing functions directly, without window or files: the step from flue
// connection to nominal width, the key for the parts tables, the written-out lists for large
// widths and the small text helpers beneath. Expected lines are compared as whole strings, so the
// decimal comma, the padding and the order of the parts belong to what is checked.
TEST(SizingRules, NominalWidthFromTheConnection) {
    // Pairs sit on both sides of the steps: 85 still gives 80 and 86 gives 100, 259 gives 250 and
    // 260 gives 300. At the ends the result is held, with 0 giving 80 and 5000 giving 1000.
    const std::pair<int, int> faelle[] = {
        {0, 80},    {85, 80},   {86, 100},  {109, 100}, {110, 113},  {126, 130},  {168, 150}, {190, 180},
        {210, 200}, {259, 250}, {260, 300}, {309, 300}, {310, 400},  {360, 400},  {409, 400}, {509, 500},
        {609, 600}, {709, 700}, {809, 800}, {909, 900}, {910, 1000}, {5000, 1000}};
    for (const auto& [anschluss, dn] : faelle)
        EXPECT_EQ(Durchmesserstufe(anschluss), dn) << anschluss;
}

TEST(SizingRules, PartsKey) {
    // The last argument, 1 or 2, becomes 0 or 1 after the third field, and the pair before the
    // final 14 is 0.1 for EW and 1.0 for DW. The keys must match the first field of the parts
    // tables character for character.
    EXPECT_EQ(TeileSchluessel("15", "180", "8", EW, 1), "15.180.8.0.1.0.0.1.14");
    EXPECT_EQ(TeileSchluessel("15", "180", "8", EW, 2), "15.180.8.1.1.0.0.1.14");
    EXPECT_EQ(TeileSchluessel("41", "180", "8", DW, 1), "41.180.8.0.1.0.1.0.14");
    EXPECT_EQ(TeileSchluessel("41", "180", "8", DW, 2), "41.180.8.1.1.0.1.0.14");
}

TEST(SizingRules, OversizePartsLists) {
    rtl::ResetFormatSettings();
    std::vector<std::string> memo;
    // DW, 10 m, DN 300: L 11200 after the fixed parts, one console, no intermediate support.
    UebergroesseTeile(memo, "Kessel 1", "300", DW, 10000);
    // There is no line for intermediate supports: a part with quantity zero is left out, not
    // listed as 0,00.
    const std::vector<std::string> dw = {
        "",
        "Kessel 1",
        "",
        " 1,00   DN 300  DW  Fussteil",
        " 1,00   DN 300  DW  Reinigung",
        " 1,00   DN 300  DW  Feuerungsanschluss",
        A(" 1,00   DN 300  DW  Abschlussstück"),
        " 1,00   DN 300  DW  Konsole Abstand 60mm",
        " 2,00   DN 300  DW  Wandhalter Abstand 60mm",
        " 9,00   DN 300  DW  Rohrelement 1m",
        " 1,00   DN 300  DW  Rohrelement 0,5m",
        "",
    };
    EXPECT_EQ(memo, dw);

    // EW, 30 m, DN 700: seven spacers, no consoles.
    memo.clear();
    UebergroesseTeile(memo, "Kessel 2", "700", EW, 30000);
    // Quantities are right-aligned to five characters, so " 7,00" has a leading space and "28,00"
    // has none.
    const std::vector<std::string> ew = {
        "",
        "Kessel 2",
        "",
        " 1,00   DN 700  EW  Kondensatschale",
        " 1,00   DN 700  EW  Reinigung",
        " 1,00   DN 700  EW  Feuerungsanschluss",
        " 1,00   DN 700  EW  Schachtabdeckung",
        " 1,00   DN 700  EW  Regenkragen",
        " 7,00   DN 700  EW  Abstandhalter",
        "28,00   DN 700  EW  Rohrelement 1m",
        " 1,00   DN 700  EW  Rohrelement 0,5m",
        "",
    };
    EXPECT_EQ(memo, ew);

    // DW, 30 m, DN 700: support every 6 m, so intermediate supports.
    memo.clear();
    UebergroesseTeile(memo, "Kessel 3", "700", DW, 30000);
    // One line more than the twelve of the 10 m list, because the intermediate supports now
    // appear.
    ASSERT_EQ(memo.size(), 13u);
    EXPECT_EQ(memo[7], " 6,00   DN 700  DW  Konsole Abstand 60mm"); // 31200 / 6000 = 5, rest 1200
    // One fewer than the consoles: 6 consoles give 5 supports, just as the single console above
    // gave none.
    EXPECT_EQ(memo[8], A(" 5,00   DN 700  DW  Fußteil offen als Zwischenstütze"));
    EXPECT_EQ(memo[9], " 7,00   DN 700  DW  Wandhalter Abstand 60mm");
}

TEST(SizingRules, SmallTextHelpers) {
    EXPECT_EQ(OhneNullen("0047110"), "4711");
    EXPECT_EQ(ErstesErsetzen("60.5.1", ".", ","), "60,5.1");
    EXPECT_EQ(ErstesErsetzen("60", ".", ","), "60");
    const std::vector<std::string> felder = Zerlegen("a||b|", "|");
    // The empty field between two separators is kept, but the separator at the end opens no
    // further field.
    EXPECT_EQ(felder, (std::vector<std::string>{"a", "", "b"}));
    // Fields are counted from 1; 0 and numbers past the end give an empty text, so callers need no
    // length check.
    EXPECT_EQ(Feld(felder, 3), "b");
    EXPECT_EQ(Feld(felder, 4), "");
    EXPECT_EQ(Feld(felder, 0), "");
}
