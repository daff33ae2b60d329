/*
 * Checks the helpers that cut, search, wrap and convert single-byte text. Each test runs short
 * literal cases through one helper or a few related ones, and tables print the failing input.
 * Positions and field numbers count from 1, with 0 or an empty string for "not found". Several
 * helpers change their arguments in place, so those tests compare both what was taken out and what
 * is left. Two tests go beyond fixed examples: wrapping is compared with a substitute text over a
 * range of widths, and the DOS conversion is tried on all 256 byte values.
 */
#include "common/text_helpers.h"

#include "platform/rtl/strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;

TEST(Felder, CutFieldsOffALine) {
    struct Fall {
        const char* text;
        const char* sep;
        const char* feld;
        const char* rest;
    } faelle[] = {
        {"a;b;c", ";", "a", "b;c"}, {"abc", ";", "abc", ""}, {";x", ";", "", "x"},
        {"", ";", "", ""},          {"a;", ";", "a", ""},    {"a::b::c", "::", "a", "b::c"},
    };
    for (const auto& f : faelle) {
        std::string text = f.text;
        // The old content shows that the output is overwritten even when the field is empty, as
        // for ";x".
        std::string feld = "alt";
        // The separator is consumed with the field. Without a separator the whole text is the
        // field and the rest becomes empty, so "a;" and "a" cannot be told apart afterwards.
        P_SchneideFeldAb(text, f.sep, feld);
        EXPECT_EQ(feld, f.feld) << f.text;
        EXPECT_EQ(text, f.rest) << f.text;
    }

    // Field numbers start at 1. Number 0 and numbers past the last field give an empty string, the
    // same as a field that is present but empty.
    struct Csv {
        const char* line;
        int n;
        const char* feld;
    } csv[] = {
        {"1;;3", 2, ""}, {"1;2", 5, ""}, {"1;;3", 3, "3"}, {"a;b;c", 1, "a"},
        {"a;b;c", 3, "c"}, {"a;", 2, ""}, {"", 1, ""}, {"a;b", 0, ""},
    };
    for (const auto& c : csv) EXPECT_EQ(f_CsvFeld(c.line, c.n), c.feld) << c.line << " #" << c.n;
}

TEST(Marken, MarkersAndSections) {
    EXPECT_EQ(f_TextNachMarke("x [M#12] y", "[M#", {"]"}), "12");
    // Without the start marker the result is empty; without the end marker, in the next case, it
    // runs to the end of the text.
    EXPECT_EQ(f_TextNachMarke("x 12] y", "[M#", {"]"}), "");
    EXPECT_EQ(f_TextNachMarke("x [M#12 y", "[M#", {"]"}), "12 y");
    // The first cut at "|" leaves "1;2", the second at ";" leaves "1".
    EXPECT_EQ(f_TextNachMarke("a=1;2|3", "=", {"|", ";"}), "1"); // each end marker cuts in turn
    EXPECT_EQ(f_TextNachMarke("a=1;2", "=", {}), "1;2");

    // Only the first opening and the first closing marker go; a second pair stays in the text.
    EXPECT_EQ(f_OhneMarken("!<a>! !<b>!"), "a !<b>!");
    EXPECT_EQ(f_OhneMarken("ohne"), "ohne");

    std::string text = "Wert !<3,5>! m";
    std::string markiert = "alt";
    // The marked part is copied out and the text keeps it without its markers. If there are no
    // markers, the text stays and the output is emptied, so an old value cannot linger.
    P_HoleMarkiertenText(text, markiert);
    EXPECT_EQ(markiert, "3,5");
    EXPECT_EQ(text, "Wert 3,5 m");
    text = "Wert 3,5 m";
    P_HoleMarkiertenText(text, markiert);
    EXPECT_EQ(markiert, "");
    EXPECT_EQ(text, "Wert 3,5 m");

    EXPECT_EQ(f_OhneAbschnitt("a[b]c", "[", "]"), "ac");
    // A section that is not closed is removed up to the end of the text.
    EXPECT_EQ(f_OhneAbschnitt("a[bc", "[", "]"), "a");
    // The end marker only counts after the start marker, and here nothing follows "[" but "c", yet
    // the text is kept whole because "]" occurs earlier.
    EXPECT_EQ(f_OhneAbschnitt("a]b[c", "[", "]"), "a]b[c");
    EXPECT_EQ(f_OhneAbschnitt("abc", "[", "]"), "abc");
    EXPECT_EQ(f_OhneAbschnitt("x<<a>>y<<b>>", "<<", ">>"), "xy<<b>>");

    // A blank value becomes a dash without its unit. Other values are not trimmed, so "5 " and the
    // joining blank give two blanks before "m".
    EXPECT_EQ(f_WertMitEinheit("  ", "m"), "-");
    EXPECT_EQ(f_WertMitEinheit(" 5", ""), " 5");
    EXPECT_EQ(f_WertMitEinheit("5 ", "m"), "5  m");
}

TEST(Suche, IgnoresCaseByWindowsAnsiRules) {
    // Six letters of "DUNKEL" come first, so the match starts at 7. The umlaut pair FC and DC must
    // be folded for it to be found.
    EXPECT_EQ(f_GrossKleinPos("gr\xFCn", "DUNKELGR\xDCN"), 7);
    EXPECT_EQ(f_GrossKleinPos("", "abc"), 0);
    EXPECT_EQ(f_GrossKleinPos("abcd", "abc"), 0);
    EXPECT_EQ(f_GrossKleinPos("C", "abc"), 3);
    EXPECT_EQ(f_GrossKleinPos("ss", "stra\xDF" "e"), 0); // ß has no upper-case pair
    EXPECT_TRUE(f_TextGleich("Gr\xF6\xDF" "e", "GR\xD6\xDF" "E"));
    EXPECT_FALSE(f_TextGleich("abc", "abcd"));
    EXPECT_EQ(f_GrossBuchstabe('\xE4'), '\xC4');
    // The upper-case partner of FF lies at 9F in Windows-1252, not 32 below as for most accented
    // letters.
    EXPECT_EQ(f_GrossBuchstabe('\xFF'), '\x9F');
    EXPECT_EQ(f_GrossBuchstabe('\xDF'), '\xDF');

    // The first argument is a comma-separated list, and one term found anywhere in the second is
    // enough. Terms are trimmed before the search.
    EXPECT_TRUE(f_EinerEnthalten("rot, gr\xFCn", "DUNKELGR\xDCN"));
    EXPECT_FALSE(f_EinerEnthalten("rot, gr\xFCn", ""));
    EXPECT_FALSE(f_EinerEnthalten("rot, gr\xFCn", "blau"));
    EXPECT_FALSE(f_EinerEnthalten(" , ,", "blau")); // empty terms never match
    EXPECT_TRUE(f_EinerEnthalten("x,, blau ", "  hellblau  "));
}

TEST(Umformen, DuplicatesBlanksAndPadding) {
    std::string s = "  abcabd ";
    // Blanks vanish along with the repeats; the first occurrence of each character keeps its
    // place.
    P_OhneDoppelteZeichen(s);
    EXPECT_EQ(s, "abcd");
    s = "aAa";
    P_OhneDoppelteZeichen(s);
    EXPECT_EQ(s, "aA");
    s = " a b  c \t";
    P_OhneLeerzeichen(s);
    EXPECT_EQ(s, "abc");

    EXPECT_EQ(f_LinksAufgefuellt("7", 3, '0'), "007");
    // The width is a minimum: longer text is not shortened.
    EXPECT_EQ(f_LinksAufgefuellt("1234", 3, '0'), "1234");
    EXPECT_EQ(f_LinksAufgefuellt("", 2, ' '), "  ");
}

TEST(Umbrechen, WrapsAfterBreakCharacters) {
    struct Fall {
        const char* text;
        int breite;
        const char* erwartet;
    } faelle[] = {
        {"abcdefghijklmnopqrstuvwxyzABCD", 10, "abcdefghijklmnopqrstuvwxyzABCD"}, // no break: not cut
        {"Das ist ein Test", 8, "Das ist \r\nein \r\nTest"},
        {"ab\r\ncd ef", 4, "ab\r\ncd \r\nef"},        // a line break in the text restarts the count
        {"abc   def", 4, "abc \r\ndef"},              // following blanks are dropped
        {"abc \r\ndef", 4, "abc \r\ndef"},            // as is one line break after them
        {"abc \r\n\r\ndef", 4, "abc \r\n\r\ndef"},    // but only one
        {"abcd ", 4, "abcd "},                        // nothing added at the very end
        {"Vor-Ort.Termin", 5, "Vor-\r\nOrt.\r\nTermin"},
        {"a\tb c", 3, "a\t\r\nb \r\nc"},
        {"", 5, ""},
    };
    // A line that reaches the width is broken after its last break character: "ein Test" fills 8
    // columns and splits at width 8, although "Test" would just fit. The break character stays at
    // the end of its line.
    for (const auto& f : faelle) EXPECT_EQ(f_Umgebrochen(f.text, f.breite), f.erwartet) << f.text << " / " << f.breite;
}

TEST(Umbrechen, QuotesCountAsTwoColumnsAndDoNotHoldWords) {
    // Seven characters fit a width of 8, but the apostrophe counts twice.
    EXPECT_EQ(f_Umgebrochen("abxc de", 8), "abxc de");
    // Six letters and blanks plus two columns for the quote make 8, which reaches the width and
    // forces the break.
    EXPECT_EQ(f_Umgebrochen("ab'c de", 8), "ab'c \r\nde");
    EXPECT_EQ(f_Umgebrochen("ab\"c de", 8), "ab\"c \r\nde");
    // A quoted phrase wraps like any other text.
    EXPECT_EQ(f_Umgebrochen("\"eins zwei\" drei", 6), "\"eins \r\nzwei\" \r\ndrei");

    // For every width the text wraps as if each quote were two letters.
    const std::string mitQuotes = "Rock'n'Roll ist \"toll\" und 'laut' - sagt er.";
    // Each quote is replaced by two letters that occur nowhere else in the sentence, so the
    // replacement can be undone after wrapping.
    const std::string ersatz = rtl::StringReplace(rtl::StringReplace(mitQuotes, "'", "QQ", rtl::rfReplaceAll), "\"",
                                                  "WW", rtl::rfReplaceAll);
    // The sentence has 44 characters and 6 quotes, so it counts as 50 columns; the widths run from
    // one column up to that full length.
    for (int breite = 1; breite <= 50; ++breite) {
        const std::string erwartet = rtl::StringReplace(
            rtl::StringReplace(f_Umgebrochen(ersatz, breite), "QQ", "'", rtl::rfReplaceAll), "WW", "\"", rtl::rfReplaceAll);
        EXPECT_EQ(f_Umgebrochen(mitQuotes, breite), erwartet) << breite;
    }

    // Byte pairs CC CC and CD CD already in the text come back as quotes.
    EXPECT_EQ(f_Umgebrochen("a\xCC\xCC" "b\xCD\xCD", 40), "a'b\"");
}

TEST(DosNachAnsi, OnePassOverTheTable) {
    // 81 becomes FC, and FC itself maps to B3. Replacing entry by entry over the whole text could
    // turn the first byte into B3 as well.
    EXPECT_EQ(f_DosNachAnsi("\x81\xE1\xFC"), "\xFC\xDF\xB3");
    const std::string dos = "\x81\x82\x84\x8A\x8E\x94\x99\x9A\x9B\x9D\xAE\xAF\xE1\xF8\xFC\xFD";
    const std::string ansi = "\xFC\xE9\xE4\xE8\xC4\xF6\xD6\xDC\xD8\xD8\xAB\xBB\xDF\xB0\xB3\xB2";
    EXPECT_EQ(f_DosNachAnsi(dos), ansi);
    int geaendert = 0;
    // Counting the changed bytes over the full range proves that no byte outside the 16 listed
    // ones is touched.
    for (int c = 0; c < 256; ++c) {
        const std::string ein(1, static_cast<char>(c));
        geaendert += f_DosNachAnsi(ein) != ein;
    }
    EXPECT_EQ(geaendert, 16);
    // The explicit length keeps the zero byte in the string, which must not end the conversion.
    EXPECT_EQ(f_DosNachAnsi(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(CsvEntquotet, SpreadsheetQuotesRemoved) {
    struct Fall {
        const char* line;
        const char* erwartet;
    } faelle[] = {
        {"\"a\";\"b\";\"c\"", "a;b;c"},
        {"\"x\"\"y\"", "x\"\"y"},     // doubled quotes stay
        {"", ""},
        {"\"", ""},
        {"a;\"b\"", "a;b"},
        {"\"a\";b", "a;b"},
        {"a;b", "a;b"},
        {"\"a;b\";\"\";c", "a;b;;c"},
    };
    // Only the quotes around a field go. A semicolon inside them is not marked in any way, so
    // "a;b" in quotes reads as two fields afterwards.
    for (const auto& f : faelle) EXPECT_EQ(f_CsvEntquotet(f.line), f.erwartet) << f.line;
}

TEST(Zeilen, EveryLineEndEndsALine) {
    const struct {
        std::string text;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\n\nb\r\n\r\n", {"a", "", "b", ""}},
        {"\n\r", {"", ""}},
        {"", {}},
    };
    for (const auto& f : faelle) {
        std::vector<std::string> zeilen;
        // The callback gets a view of each line, which is copied into the vector. CR LF is one
        // line end, but LF CR is two, and an end at the very end of the text adds no further line.
        P_JedeTextzeile(f.text, [&](std::string_view z) { zeilen.emplace_back(z); });
        EXPECT_EQ(zeilen, f.zeilen) << f.text;
    }
}
