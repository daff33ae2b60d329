// Text routines, the appliance key and the search through the appliance list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/rtl/files.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/sysutils.h"
#include "tools/shared/appliance_list.h"
#include "tools/shared/text_routines.h"
#include "tools/shared/tools_unit.h"

using namespace mivo_ofenix_tools;

// The tests feed literal texts to the routines and compare whole results, from splitting and
// number parsing up to the composed appliance key and the search through a loaded list. Number
// parsing depends on the process-wide format settings, so tests reset them before relying on the
// decimal comma or after changing them. The list test also sets the globals WsrcDatei, the file to
// load, and Feu, the filter applied while loading, and puts both back at its end.
TEST(ToolsText, SplittingWidthPathsAndComparisons) {
    struct Teil {
        std::string quelle, trenner, teil, rest;
    };
    for (const Teil& t : {Teil{"ab;cd", ";", "ab", "cd"}, Teil{"abcd", ";", "abcd", ""},
                          Teil{"", ";", "", ""}, Teil{";x", ";", "", "x"}, Teil{"a||b", "||", "a", "b"}}) {
        std::string quelle = t.quelle;
        // The source is changed in place: the part before the first separator is returned and the
        // source keeps what follows it. Without a separator the whole text is returned and the
        // source ends up empty, so a loop can run until nothing is left.
        EXPECT_EQ(TeilAbtrennen(quelle, t.trenner), t.teil) << t.quelle;
        EXPECT_EQ(quelle, t.rest) << t.quelle;
    }
    // The result is exactly 40 characters: 24 get 16 fill characters on the right, while 50 lose
    // their last 10.
    EXPECT_EQ(AufBreite(std::string(24, 'x'), 40, ' '), std::string(24, 'x') + std::string(16, ' '));
    EXPECT_EQ(AufBreite(std::string(30, 'x') + std::string(20, 'y'), 40, ' '),
              std::string(30, 'x') + std::string(10, 'y'));
    // Outer spaces are dropped and the two trailing backslashes become one. An empty folder adds
    // no backslash, so the bare file name stays relative.
    EXPECT_EQ(PfadVerbinden("  c:\\Mivo\\User\\\\ ", "ofe_autoimp.txt"), "c:\\Mivo\\User\\ofe_autoimp.txt");
    EXPECT_EQ(PfadVerbinden("", "ofe_autoimp.txt"), "ofe_autoimp.txt");
    EXPECT_EQ(MitEndBackslash(""), "");
    // Spaces, brackets, hyphen, section sign and hash vanish, letters become upper case including
    // the umlaut, and the digit stays. The expected literal is split because "\xC41" would be read
    // as one longer hex escape.
    EXPECT_EQ(SuchText("Vaillant (eco-TEC) [\xE4] \xA7 #1"), "VAILLANTECOTEC\xC4"
                                                             "1");
    EXPECT_EQ(TextZuInt("?"), 0);
    // A text that is not a number as a whole gives 0; the leading 12 is not used.
    EXPECT_EQ(TextZuInt("12a"), 0);
    EXPECT_EQ(TextZuInt("-7"), -7);
    EXPECT_DOUBLE_EQ(TextZuFloat("24,9"), 24.9);
    EXPECT_DOUBLE_EQ(TextZuFloat("24.9"), 0); // not the locale's separator

    // The comparisons have a tolerance: a difference of 5e-10 counts as equal, one of 2e-9 does
    // not.
    EXPECT_TRUE(KleinerGleich(1.0, 1.0 - 5e-10));
    EXPECT_FALSE(Groesser(1.0 + 5e-10, 1.0));
    EXPECT_TRUE(GroesserGleich(1.0 - 5e-10, 1.0));
    EXPECT_FALSE(GroesserGleich(1.0 - 2e-9, 1.0));
}

// What a fitter types: the comma, or a point wherever it cannot group thousands.
TEST(ToolsText, TypedNumbersTakeTheCommaAndAPointThatGroupsNoThousands) {
    // In "12.345.678" two points with three digits after each can only group thousands. "0.125"
    // also has three digits after its point, but no thousands group follows a lone zero, so it is
    // a decimal.
    const struct {
        const char* text;
        double wert;
    } gut[] = {
        {"2,5", 2.5},       {"2.5", 2.5},           {" 1020.5 ", 1020.5}, {"-0.25", -0.25},
        {"0.125", 0.125},   {".5", 0.5},            {"1.000,5", 1000.5},  {"12.345.678", 12345678},
        {"-1.250,75", -1250.75}, {"2.5e3", 2500},   {"130", 130},
    };
    for (const auto& f : gut) {
        double wert = -99;
        EXPECT_TRUE(EingabeZuFloat(f.text, wert)) << f.text;
        EXPECT_DOUBLE_EQ(wert, f.wert) << f.text;
    }
    // "1.000" and "2.500" may mean a thousand or one: refused, as are texts of no number,
    // thousands groups that are not three digits and a point behind the comma.
    for (const char* falsch : {"", "abc", "1.000", "2.500", "1.2.3", "2.5,3", "1,000.5", "12.34,5", "0.500,1",
                               "1..5", "5,5,5"}) {
        // -99 is a marker: a refused text must leave the caller's variable untouched.
        double wert = -99;
        EXPECT_FALSE(EingabeZuFloat(falsch, wert)) << falsch;
        EXPECT_EQ(wert, -99) << falsch;
    }

    // The other way round on a system with the decimal point.
    rtl::FormatSettings().DecimalSeparator = '.';
    // With the separators swapped, "1,000" becomes the ambiguous text that "1.000" was before,
    // while "2,5" still passes because a single digit is no thousands group.
    rtl::FormatSettings().ThousandSeparator = ',';
    double wert = 0;
    EXPECT_TRUE(EingabeZuFloat("2,5", wert));
    EXPECT_DOUBLE_EQ(wert, 2.5);
    EXPECT_TRUE(EingabeZuFloat("1,000.5", wert));
    EXPECT_DOUBLE_EQ(wert, 1000.5);
    EXPECT_FALSE(EingabeZuFloat("1,000", wert));
    EXPECT_FALSE(EingabeZuFloat("1.000,5", wert));
    rtl::ResetFormatSettings();
}

TEST(ToolsText, ApplianceKey) {
    rtl::ResetFormatSettings();
    // Index and output are padded to six digits, and 24,9 loses its fraction instead of being
    // rounded to 25. The two words are turned into numbers, and the remaining two texts pass
    // unchanged.
    EXPECT_EQ(TGASchluessel("4711", "Gebl\xE4se", "BW", "2", "1", "24,9"), "004711|1|3|2|1|000024");
    EXPECT_EQ(TGASchluessel("1", "ATM", "Hochdruck-Hei\xDFwasser)", "5", "3", "1200"),
              "000001|2|11|5|3|001200");
    // An unknown word becomes 999 in its place and the key is still built, whereas a number that
    // cannot be read throws, as checked below.
    EXPECT_EQ(TGASchluessel("1", "Turbo", "Brennwert-Kombi", "5", "3", "0"), "000001|999|6|5|3|000000");
    EXPECT_EQ(TGASchluessel("1", "gebl", "Kachelofen", "5", "3", "0"), "000001|1|999|5|3|000000");
    EXPECT_THROW(TGASchluessel("47a", "gebl", "bw", "2", "1", "24"), rtl::EConvertError);
    EXPECT_THROW(TGASchluessel("4711", "gebl", "bw", "2", "1", "viel"), rtl::EConvertError);
}

TEST(ToolsAppliances, ListFilterAndSearch) {
    rtl::ResetFormatSettings();
    WsrcDatei = std::string(std::getenv("MIVO_ROOT")) + "/ofe_wsrc.txt";
    // The second line is blank and must not count as an entry, which is why three are expected
    // from four lines.
    ASSERT_TRUE(rtl::WriteFileBytes(WsrcDatei, "1;10;0;Varo^Therm 24;W;3;24,9;0;a;b;180;2010;d1;d2\r\n"
                                               "\r\n"
                                               "1;11;K2;Atmo-Kessel 18;B;3;18;-1;a;b;125;2008\r\n"
                                               "2;12;0;Industrie 620;B;1;620;0;a;b;260;1999;x\r\n"));
    TFeu feu;
    FeuListeLaden(feu.Liste, "");
    ASSERT_EQ(feu.Liste.Count(), 3);
    FeuListeLaden(feu.Liste, "2");
    ASSERT_EQ(feu.Liste.Count(), 1);
    FeuListeLaden(feu.Liste, "");

    // With the filter cleared only lines whose key is "0" match.
    ASSERT_TRUE(feu.ErsterTreffer());
    // The caret in the file's name column is removed when the record is read.
    EXPECT_EQ(feu.Name, "VaroTherm 24");
    EXPECT_EQ(feu.Anschluss, 180);
    EXPECT_DOUBLE_EQ(feu.Spalte7, 24.9);
    EXPECT_EQ(feu.Spalte12, "2010");
    // Everything after the twelfth column is kept together, separators included.
    EXPECT_EQ(feu.Details, "d1;d2");
    ASSERT_TRUE(feu.NaechsterTreffer());
    EXPECT_EQ(feu.Name, "Industrie 620");
    EXPECT_FALSE(feu.NaechsterTreffer());

    feu.FilterLeeren();
    // An empty key filter lets every key pass; the "0" left by clearing would still exclude the K2
    // line.
    feu.FilterSchluessel.clear();
    // Matches "Atmo-Kessel 18", so case and the hyphen do not matter and a part of the name is
    // enough.
    feu.FilterName = "atmo kessel";
    feu.FilterVon = 10;
    feu.FilterBis = 20;
    ASSERT_TRUE(feu.ErsterTreffer());
    EXPECT_EQ(feu.Schluessel, "K2");
    EXPECT_EQ(feu.Spalte8, -1);
    EXPECT_EQ(feu.Details, "");

    // No match: record and filter are cleared.
    feu.FilterSchluessel = "fehlt";
    EXPECT_FALSE(feu.ErsterTreffer());
    EXPECT_EQ(feu.Anschluss, 0);
    EXPECT_EQ(feu.Schluessel, "0");
    EXPECT_EQ(feu.Spalte12, "1993");
    EXPECT_EQ(feu.FilterSchluessel, "0");
    EXPECT_EQ(feu.FilterName, "");

    // A filter while loading keeps only the lines that pass.
    Feu = TFeu();
    // Loading takes its filter from the global Feu, not from the local object whose list is
    // filled. Column one equal to 1 holds for two of the three lines.
    Feu.FilterAktiv = true;
    Feu.FilterSpalte1 = 1;
    Feu.FilterSchluessel.clear();
    FeuListeLaden(feu.Liste, "");
    EXPECT_EQ(feu.Liste.Count(), 2);
    Feu = TFeu();

    WsrcDatei += ".fehlt";
    // A missing file leaves an empty list; the two entries loaded before must not survive.
    FeuListeLaden(feu.Liste, "");
    EXPECT_EQ(feu.Liste.Count(), 0);
    WsrcDatei.clear();
}
