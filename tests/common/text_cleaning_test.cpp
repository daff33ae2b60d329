/*
 * Checks the exact results of the text clean-up helpers and of the bit operations on status words.
 * Most tests feed literal inputs through a function and compare the bytes that come back, with
 * tables where the inputs follow one pattern. Functions starting with f_ return a result and those
 * starting with P_ change their argument in place, but some f_ functions also write back to the
 * string they are given, so the variable is compared as well. Umlauts are single-byte escapes: the
 * expectations hold for ANSI text, not for UTF-8.
 */
#include "common/text_cleaning.h"

#include "common/flag_words.h"
#include "model/value_records.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace ofenix;

namespace {

TEST(TextBereinigung, MarkupEntfernen) {
    const struct {
        const char* text;
        const char* ohne;
    } faelle[] = {
        {"[@F+]Titel[@F-]", "Titel"},
        {"[@f+]x", "[@f+]x"}, // tags compare exactly
        {"a[@\t]b[@N]c", "abc"},
        {"[@G10]10[@G6]6[@SACTIVEFAX]", "106"},
        {"[@STIMES]x[@SSYMBOL]y[@SWINGDINGS]z[@SARIAL]", "xyz"},
        {"[@T+][@H+][@K+][@U+]u[@U-][@K-][@H-][@T-]", "u"},
        // Removing an earlier tag can join a later one, which then goes too.
        {"[@[@N]F+]x", "x"},
        {"[@G19]", "[@G19]"},
        {"kein Markup", "kein Markup"},
        {"", ""},
    };
    for (const auto& f : faelle) {
        // The returning and the in-place form run on the same input, so the two cannot drift
        // apart.
        EXPECT_EQ(f_OhneMarkup(f.text), f.ohne) << f.text;
        std::string s = f.text;
        P_MarkupEntfernen(s);
        EXPECT_EQ(s, f.ohne) << f.text;
    }
    // Order in the tag list matters: a tag that is joined by a removal goes only if its own turn
    // is still to come.
    EXPECT_EQ(AusgabeMarkup.front(), "[@\t]");
    EXPECT_EQ(AusgabeMarkup.back(), "[@SACTIVEFAX]");
}

TEST(TextBereinigung, CsvMaskierenUndZurueck) {
    // An empty field is stored as one blank. On the way back exactly one blank means empty, while
    // two blanks stay two.
    EXPECT_EQ(f_CsvMaskiert(""), " ");
    EXPECT_EQ(f_CsvMaskiert("a;b\r\nc;"), "a[SEMI]b[CRLF]c[SEMI]");
    EXPECT_EQ(f_CsvMaskiert("a\nb"), "a\nb"); // a lone line feed stays
    EXPECT_EQ(f_CsvDemaskiert(" "), "");
    EXPECT_EQ(f_CsvDemaskiert("  "), "  ");
    EXPECT_EQ(f_CsvDemaskiert("a[semi]b"), "a;b");
    // Reading accepts more spellings than masking writes: bracketed or between slashes, in either
    // case.
    EXPECT_EQ(f_CsvDemaskiert("x/Semikolon/y/crlf/z[CRLF]"), "x;y\r\nz\r\n");
    for (const char* t : {"", "a;b", "Zeile 1\r\nZeile 2;x", " x "})
        EXPECT_EQ(f_CsvDemaskiert(f_CsvMaskiert(t)), t);
}

TEST(TextBereinigung, DateinameBereinigt) {
    // Each forbidden character of the name becomes one underscore, so the length stays the same.
    // The drive colon and the backslashes of the folder survive.
    EXPECT_EQ(f_DateinameBereinigt("C:\\Daten\\a/b?.txt", false), "C:\\Daten\\a_b_.txt");
    EXPECT_EQ(f_DateinameBereinigt("C:\\Daten\\a:b", false), "C:\\Daten\\a:b");
    EXPECT_EQ(f_DateinameBereinigt("C:\\Daten\\a:b*", false), "C:\\Daten\\a:b_");
    // The second argument decides whether a semicolon counts as forbidden too.
    EXPECT_EQ(f_DateinameBereinigt("x;y", true), "x_y");
    EXPECT_EQ(f_DateinameBereinigt("x;y", false), "x;y");
    EXPECT_EQ(f_DateinameBereinigt("\"<a>|b", false), "__a__b");
    EXPECT_EQ(f_DateinameBereinigt("", true), "");
}

TEST(TextBereinigung, PfadNameBereinigt) {
    // Only the name part of a native path; there "\\" and ":" separate nothing.
    const std::pair<const char*, const char*> faelle[] = {
        {"/home/u/a:b*c.ofp", "/home/u/a_b_c.ofp"},
        {"/home/u/a\\b.ofp", "/home/u/a_b.ofp"},
        {"/ordner:x/name.ofp", "/ordner:x/name.ofp"},
        {"\"<a>|?.txt", "__a___.txt"},
        {"/", "/"},
        {"", ""},
    };
    // The folder part passes through untouched, so "/ordner:x/" keeps its colon while the same
    // character in the name is replaced.
    for (const auto& [pfad, erwartet] : faelle)
        EXPECT_EQ(f_PfadNameBereinigt(pfad), erwartet) << pfad;
}

TEST(TextBereinigung, Zeichenmengen) {
    std::string menge = " cab ca";
    // The set is cut down to the allowed characters ignoring case, freed of duplicates and sorted:
    // " cab ca" gives "abc". The argument receives the same result.
    EXPECT_EQ(f_ZeichenMenge(menge, "ABC", 1), "abc");
    EXPECT_EQ(menge, "abc");
    menge = "xcab";
    // A negative direction sorts downwards; "x" is not allowed and drops out.
    EXPECT_EQ(f_ZeichenMenge(menge, "abcd", -1), "cba");
    menge = "cab";
    EXPECT_EQ(f_ZeichenMenge(menge, "", 1), "");
    menge = "\xE4z\xC4"; // lower and upper a umlaut: different characters, both allowed
    EXPECT_EQ(f_ZeichenMenge(menge, "\xC4", 1), "\xC4\xE4");

    std::string t = "cba";
    // Direction 0 leaves the order as it is.
    P_ZeichenSortieren(t, 0);
    EXPECT_EQ(t, "cba");
    // The literal is split because "a" is a hex digit and would otherwise be read as part of the
    // escape.
    t = "b\xFC"
        "a";
    P_ZeichenSortieren(t, 1);
    EXPECT_EQ(t, "ab\xFC"); // by code, bytes above 127 last

    std::string text = "Abcabc";
    // "a" takes the leading "A", "X" finds nothing and "c" takes the first "c": "Abcabc" becomes
    // "babc".
    EXPECT_EQ(f_ZeichenEntfernt("aXc", text), "babc"); // first occurrence each, ignoring case
    EXPECT_EQ(text, "babc");
}

TEST(TextBereinigung, Vorkommen) {
    EXPECT_EQ(f_AnzahlVorkommen("aa", "aaaa"), 2);
    // Matches do not overlap: after the first "aa" only one "a" is left.
    EXPECT_EQ(f_AnzahlVorkommen("aa", "aaa"), 1);
    EXPECT_EQ(f_AnzahlVorkommen("Ab", "abxAB"), 2);
    EXPECT_EQ(f_AnzahlVorkommen("", "abc"), 0);
    EXPECT_EQ(f_AnzahlVorkommen("x", ""), 0);
}

TEST(TextBereinigung, AdressenUndLeereTexte) {
    EXPECT_TRUE(f_IstWebAdresse("HTTP://WWW.beispiel.de"));
    EXPECT_TRUE(f_IstWebAdresse("www.beispiel.de"));
    EXPECT_TRUE(f_IstWebAdresse("http:\\www.beispiel.de"));
    EXPECT_FALSE(f_IstWebAdresse("https://www.beispiel.de"));
    EXPECT_FALSE(f_IstWebAdresse(""));
    // A mail address needs text on both sides of its first "@"; nothing more is demanded, as "a@b"
    // shows.
    EXPECT_FALSE(f_IstMailAdresse("@beispiel.de"));
    EXPECT_FALSE(f_IstMailAdresse("name@"));
    EXPECT_FALSE(f_IstMailAdresse("name"));
    EXPECT_TRUE(f_IstMailAdresse("a@b"));
    EXPECT_TRUE(f_IstMailAdresse("a@b@")); // the first "@" counts
    EXPECT_FALSE(f_TextNichtLeer(" \t\r\n"));
    EXPECT_FALSE(f_TextNichtLeer(""));
    EXPECT_TRUE(f_TextNichtLeer(" x"));
    EXPECT_TRUE(f_TextNichtLeer("\xA0")); // a byte above 127 counts
}

TEST(TextBereinigung, FlagWorte) {
    TRealWert w;
    w.Status = 1;
    // The reference aliases w.Status, so each change through f shows in the record: 1 with 6 set
    // is 7, 7 without 3 is 4, and 4 toggled by 5 is 1.
    std::int32_t& f = f_FlagWort(w);
    P_FlagsSetzen(f, 6);
    EXPECT_EQ(w.Status, 7);
    P_FlagsLoeschen(f, 3);
    EXPECT_EQ(w.Status, 4);
    P_FlagsUmschalten(f, 5);
    EXPECT_EQ(w.Status, 1);
    // An empty mask counts as set. Otherwise every bit of the mask is needed: 5 holds bit 4 of the
    // mask 6 but not bit 2.
    EXPECT_TRUE(f_FlagsGesetzt(w.Status, 0));
    EXPECT_FALSE(f_FlagsGesetzt(5, 6));
    EXPECT_TRUE(f_FlagsGesetzt(7, 6));
    EXPECT_TRUE(f_HatPruefFehler(2));
    EXPECT_TRUE(f_HatPruefFehler(4));
    // 9 is 8 + 1 and holds neither bit 2 nor bit 4, the two that count as errors here.
    EXPECT_FALSE(f_HatPruefFehler(9));
    P_FlagWortSetzen(f, 129);
    EXPECT_EQ(w.Status, 129);
}

} // namespace
