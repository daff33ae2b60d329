/*
 * Checks the lookups that turn numeric codes, letters and language codes into text keys, groups
 * and file rows. The tests set up no state and call the functions with literal values; several run
 * a table of cases and print the input on failure, since the line alone would not tell which case
 * broke. Unknown input is expected to give a defined fallback, such as an empty string or row 12.
 */
#include "common/code_maps.h"

#include <gtest/gtest.h>

#include <string>

using namespace ofenix;

namespace {

// From 200000 up, each block of 100000 has its own row, the leading digit plus 2: 650000 gives 6 +
// 2 = 8. Row 3 starts early, at 90000, and runs to 199999. Numbers outside 90000 to 999999,
// negative ones included, fall to row 12.
TEST(CodeMaps, DatenDateiNachZehntausendern) {
    const struct {
        std::int32_t nummer;
        int zeile;
    } faelle[] = {
        {85000, 12},  {90000, 3},   {199999, 3},   {200000, 4}, {299999, 4},
        {300000, 5},  {450000, 6},  {500000, 7},   {650000, 8}, {700000, 9},
        {899999, 10}, {999999, 11}, {1000000, 12}, {0, 12},     {-90000, 12},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f_DatenDateiNummer(f.nummer), f.zeile) << f.nummer;
}

// The tens digit alone does not decide the key: 30 and 35 give WKat_ATM but 31 gives WKat_OF.
// Different tens can also share a key, as 43, 53 and 91 do.
TEST(CodeMaps, KategorieSchluessel) {
    const struct {
        std::int32_t code;
        bool flag;
        const char* schluessel;
    } faelle[] = {
        {10, false, "WKat_GEBL"}, {15, true, "WKat_GEBL"}, {16, false, "WKat_MOT"}, {26, false, "WKat_MOT"},
        {30, false, "WKat_ATM"},  {35, false, "WKat_ATM"}, {31, false, "WKat_OF"},  {42, false, "WKat_KA"},
        {43, false, "WKat_KC"},   {44, false, "WKat_KE"},  {55, false, "WKat_FB"},  {56, false, "WKat_FB"},
        {57, false, "WKat_PH"},   {58, false, "WKat_PH"},  {53, false, "WKat_KC"},  {65, true, "WKat_BW_RSS"},
        {70, false, "WKat_BW"},   {90, false, "WKat_FB"},  {91, false, "WKat_KC"},  {100, false, "WKat_Tr"},
        {105, false, "WKat_Tr"},  {85, false, ""},         {5, false, ""},          {110, false, ""},
        {-15, false, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f_WKatSchluessel(f.code, f.flag), f.schluessel) << f.code;
    EXPECT_EQ(f_WKatAwSchluessel(34, false), "WKatAw_KE");
    EXPECT_EQ(f_WKatAwSchluessel(10, false), "WKatAw_GEBL");
    EXPECT_EQ(f_WKatAwSchluessel(65, true), "WKatAw_BW_RSS");
    EXPECT_EQ(f_WKatAwSchluessel(85, false), "");
}

// The round-trip string at the end is split after \xD6 because a hex escape swallows the hex
// digits that follow it, and the D would be one.
TEST(CodeMaps, BrennstoffSchluesselUndBuchstaben) {
    EXPECT_EQ(f_BstSchluessel(13), "BST_SOel");
    EXPECT_EQ(f_BstSchluessel(81), "BST_Holz");
    EXPECT_EQ(f_BstSchluessel(102), "BST_Luft2");
    // Only the selection-line variant is renamed; the rest keeps its case.
    EXPECT_EQ(f_BstAwSchluessel(40), "BstAw_FGas");
    EXPECT_EQ(f_BstAwSchluessel(70), "BstAw_Braunkohle");
    // Mixed gas and the special fuel have letters but no text key.
    EXPECT_EQ(f_BstSchluessel(25), "");
    EXPECT_EQ(f_BstSchluessel(90), "");
    EXPECT_EQ(f_BstAwSchluessel(25), "");
    EXPECT_EQ(f_BrennstoffBuchstabe(25), "M");
    EXPECT_EQ(f_BrennstoffBuchstabe(90), "X");

    EXPECT_EQ(f_BrennstoffCode('\xD6'), 10);
    EXPECT_EQ(f_BrennstoffCode('H'), 80);
    EXPECT_EQ(f_BrennstoffCode('h'), 0);
    EXPECT_EQ(f_BrennstoffCode('\xF6'), 0); // lower-case o umlaut
    EXPECT_EQ(f_BrennstoffCode('2'), 102);
    EXPECT_EQ(f_BrennstoffBuchstabe(14), "W");
    EXPECT_EQ(f_BrennstoffBuchstabe(31), "S");
    EXPECT_EQ(f_BrennstoffBuchstabe(10), "\xD6");
    EXPECT_EQ(f_BrennstoffBuchstabe(16), "");
    // A letter's code maps back to the letter.
    for (char c : std::string("\xD6"
                              "DWBELMSFKTRHZPGX12"))
        EXPECT_EQ(f_BrennstoffBuchstabe(f_BrennstoffCode(c)), std::string(1, c));
}

TEST(CodeMaps, SchornsteinKategorien) {
    EXPECT_EQ(f_SKatCode(41001), 31001);
    EXPECT_EQ(f_SKatCode(-1), 29999); // the remainder keeps the sign
    EXPECT_EQ(f_TypCodeRest(41001), 1001);
    // The ten-thousands do not affect the key: 41001 is looked up by its remainder 1001, 17001 by
    // 7001 and 48000 by 8000. A remainder without a form, such as 3, leaves the bare prefix
    // instead of an empty string.
    EXPECT_EQ(f_SKatSchluessel(41001), "SKat_R1xR1");
    EXPECT_EQ(f_SKatSchluessel(2002), "SKat_R1xR1");
    EXPECT_EQ(f_SKatSchluessel(30001), "SKat_R1");
    EXPECT_EQ(f_SKatSchluessel(16000), "SKat_S1");
    EXPECT_EQ(f_SKatSchluessel(17001), "SKat_S1xR1");
    EXPECT_EQ(f_SKatSchluessel(6002), "SKat_S1xR2");
    EXPECT_EQ(f_SKatSchluessel(48000), "SKat_S3");
    EXPECT_EQ(f_SKatSchluessel(30003), "SKat_");
}

TEST(CodeMaps, KlassifizierungsSchluessel) {
    EXPECT_EQ(f_FeuchteKorrosionsSchluessel("", ""), "S_FE");
    EXPECT_EQ(f_FeuchteKorrosionsSchluessel("3", "W"), "BST_FestFU");
    EXPECT_EQ(f_FeuchteKorrosionsSchluessel("2", "W"), "S_FU");
    EXPECT_EQ(f_FeuchteKorrosionsSchluessel("3", ""), "BST_Fest");
    EXPECT_EQ(f_FeuchteKorrosionsSchluessel("31", "Wx"), "BST_FestFU"); // first characters only
    EXPECT_EQ(f_DruckSchluessel(""), "S_DruckN");
    EXPECT_EQ(f_DruckSchluessel("Ho"), "S_DruckH");
    EXPECT_EQ(f_DruckSchluessel("P"), "S_DruckP");
    // The letter is case-sensitive, so "h" falls back to the default key just as an empty string
    // does.
    EXPECT_EQ(f_DruckSchluessel("h"), "S_DruckN");
}

TEST(CodeMaps, LaenderUndFlaggen) {
    EXPECT_EQ(f_LandKuerzel(10), "D");
    EXPECT_EQ(f_LandKuerzel(110), "FIN");
    EXPECT_EQ(f_LandKuerzel(190), "BUK");
    EXPECT_EQ(f_LandKuerzel(15), "");
    EXPECT_EQ(f_FlaggenName("deu"), "FLAG_DEU");
    EXPECT_EQ(f_FlaggenName(""), "");
}

TEST(CodeMaps, KategorieGruppen) {
    EXPECT_TRUE(f_WKatGruppeA(100));
    EXPECT_FALSE(f_WKatGruppeA(16));
    EXPECT_TRUE(f_WKatGruppeB(91));
    EXPECT_FALSE(f_WKatNichtGruppeB(80));
    EXPECT_TRUE(f_WKatNichtGruppeB(30));
    EXPECT_TRUE(f_WKatGruppeC(30));
    EXPECT_FALSE(f_WKatGruppeC(16));
    EXPECT_FALSE(f_WKatGruppeC(10));
    EXPECT_TRUE(f_WKatGruppeD(0));
    EXPECT_TRUE(f_WKatGruppeD(40));
    EXPECT_FALSE(f_WKatGruppeD(10));
    // 256 would wrap to 0 in a byte, and 0 belongs to the group, so the range has to be checked
    // before a set lookup.
    EXPECT_FALSE(f_WKatGruppeD(256));
    EXPECT_FALSE(f_WKatGruppeD(356)); // a byte set would wrap 356 to 100
    EXPECT_TRUE(f_WKatGruppeDWenn(50, true));
    EXPECT_FALSE(f_WKatGruppeDWenn(50, false));
    // The C++ remainder keeps the sign: -2 % 10 is -2, which equals neither 2 nor 4.
    EXPECT_FALSE(f_EndetAuf2Oder4(-2));
    EXPECT_TRUE(f_EndetAuf2Oder4(52));
    EXPECT_TRUE(f_WKatUnterart24(44));
    EXPECT_FALSE(f_WKatUnterart24(43));
}

} // namespace
