/*
 * Checks the helpers that build display texts: joining values, wrapping them, changing the first
 * letter, shortening, and listing numbers. A text may hold singular and plural split by a bar, and
 * many of the helpers work on both sides and put the bar back. Tests that depend on the text table
 * or the language fill Tst or set sprache before the call.
 */
#include "common/text_assembly.h"

#include "tests/common/text_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace ofenix;
using ofenix::testing::TextTest;

namespace {

// Adds nothing to TextTest; it only gives these tests a suite name of their own.
class Zusammensetzen : public TextTest {};

TEST_F(Zusammensetzen, VerketteUeberspringtLeereWerte) {
    // Values and separators alternate. The empty middle value drops out together with one
    // separator, so only one " - " remains.
    EXPECT_EQ(f_Verkette({"a", " - ", "", " - ", "b"}), "a - b");
    EXPECT_EQ(f_Verkette({"", " - ", "b"}), "b");
    // A closing separator is kept when a value stands before it, but not after an empty one, as
    // the next line shows.
    EXPECT_EQ(f_Verkette({"a", "?"}), "a?");
    EXPECT_EQ(f_Verkette({"", "?"}), "");
    EXPECT_EQ(f_Verkette({"a", ", ", "b", ", ", ""}), "a, b");
    EXPECT_EQ(f_Verkette({}), "");
    EXPECT_EQ(f_VerketteMitLeeren({"a", ", ", "", ", ", "b"}), "a, , b");
    // Even here an empty value at the start takes its separator with it.
    EXPECT_EQ(f_VerketteMitLeeren({"", ", ", "b"}), "b");
}

TEST_F(Zusammensetzen, EinzahlUndMehrzahlBleibenGetrennt) {
    EXPECT_EQ(f_Verkette({"Rohr|Rohre", " ", "neu"}), "Rohr neu|Rohre neu");
    EXPECT_EQ(f_Verkette({"a|b"}), "a|b");
    // A value without a bar serves both sides. The singular joins "x" with nothing and gives "x",
    // the plural joins "x" with "b".
    EXPECT_EQ(f_Verkette({"x", " - ", "|b"}), "x|x - b");
    // Values are resolved; separators are not.
    EXPECT_EQ(f_Verkette({"((Werz))|((Werz1P))", "((x))", "alt"}), "W\xE4rmeerzeuger((x))alt|W\xE4rmeerzeuger((x))alt");
    // The bar is plain text here, so "!" is added once at the end and not on both sides.
    EXPECT_EQ(f_VerketteSchlicht(std::array<std::string_view, 4>{"((Werz))|y", " ", "", "!"}, false), "((Werz))|y!");
    // With false only the first value comes back, unresolved; with true all are joined and
    // resolved.
    EXPECT_EQ(f_VerketteWenn({"((Werz))", " ", "b"}, false), "((Werz))");
    EXPECT_EQ(f_VerketteWenn({"((Werz))", " ", "b"}, true), "W\xE4rmeerzeuger b");
}

TEST_F(Zusammensetzen, EinfassungenAufBeidenTeilen) {
    EXPECT_EQ(f_InKlammern("x|y", "(", ")"), "(x)|(y)");
    EXPECT_EQ(f_InKlammern("", "(", ")"), "");
    // A text that resolves to nothing stays empty instead of showing a lone ")".
    EXPECT_EQ(f_InKlammern("(())", "(", ")"), "");
    EXPECT_EQ(f_InKlammern("((Werz1P))", "[", "]"), "[W\xE4rmeerzeuger]");
    EXPECT_EQ(f_TextMitFragezeichen("a|b"), "a?|b?");
    EXPECT_EQ(f_TextMitFragezeichen(""), "");
    EXPECT_EQ(f_TextMitAusrufezeichen("Achtung"), "Achtung!");
    // Unlike brackets and question marks, the bold marks are set even around an empty text.
    EXPECT_EQ(f_TextFett(""), "[@F+][@F-]");
    EXPECT_EQ(f_TextFett("a|b"), "[@F+]a[@F-]|[@F+]b[@F-]");
    EXPECT_EQ(f_TextFettOffen(""), "[@F+]");
    EXPECT_EQ(f_TextFettOffen("x"), "[@F+]x");
}

TEST_F(Zusammensetzen, ErsterBuchstabe) {
    EXPECT_EQ(f_ErsterGross("abc"), "Abc");
    EXPECT_EQ(f_ErsterGross("abc|def"), "Abc|Def");
    // The literal is split because "b" and "e" are hex digits and would be read as part of the
    // escape.
    EXPECT_EQ(f_ErsterGross("\xFC" "ber"), "\xDC" "ber");
    EXPECT_EQ(f_ErsterGross(""), "");
    EXPECT_EQ(f_ErsterGross("((werz))"), "((werz))"); // without a bar not resolved
    // With a bar the placeholder is resolved first, then both sides are lowered.
    EXPECT_EQ(f_ErsterKlein("((Werz))|X"), "w\xE4rmeerzeuger|x");
    EXPECT_EQ(f_ErsterKlein("Abc"), "abc");
}

// A label set into a message sentence: lower case in every language but German, whose nouns
// keep their capital.
TEST_F(Zusammensetzen, WortImSatz) {
    const struct {
        int sprache;
        const char* wort;
        const char* soll;
    } faelle[] = {
        {1, "W\xE4rmeerzeuger 2", "W\xE4rmeerzeuger 2"},
        {2, "Heat generator 2", "heat generator 2"},
        {2, "Installation room", "installation room"},
        {3, "G\xE9n\xE9rateur", "g\xE9n\xE9rateur"},
        {2, "", ""},
    };
    for (const auto& f : faelle) {
        // The function takes only the word, so the language has to be set before the call.
        sprache = f.sprache;
        EXPECT_EQ(f_WortImSatz(f.wort), f.soll) << f.sprache << " " << f.wort;
    }
}

TEST_F(Zusammensetzen, AuswahlTexte) {
    Tst[1021] = "Ja|Jawohl";
    Tst[1415] = "Nein";
    // Only the singular part of a text goes into the choice, which is why "Ja|Jawohl" shows as
    // "Ja" below.
    EXPECT_EQ(f_ZweiTexte("a|b", "c"), "a~c");
    EXPECT_EQ(f_NeinJaAuswahl(), "Nein~Ja");
    EXPECT_EQ(f_JaNeinText(2), "Ja");
    EXPECT_EQ(f_JaNeinText(1), "Nein");
    EXPECT_EQ(f_JaNeinText(0), "Nein");
    EXPECT_EQ(f_ZustandsSymbol(4, 4, 5), "SB_F5Alter1");
    EXPECT_EQ(f_ZustandsSymbol(5, 4, 5), "SB_F5Alter2");
    EXPECT_EQ(f_ZustandsSymbol(6, 4, 5), "");
}

TEST_F(Zusammensetzen, KuerzenAufBreite) {
    // A fixed width of 7 per character makes the results independent of any font.
    const auto siebenProZeichen = [](std::string_view t) { return static_cast<int>(t.size()) * 7; };
    // 6 characters times 7 is exactly 42, and a text that just fits is not cut.
    EXPECT_EQ(f_KuerzeAufBreite(siebenProZeichen, "Kessel", 42), "Kessel");
    // The dots are not counted in the width: 6 characters fill the 42, then "..." is added.
    EXPECT_EQ(f_KuerzeAufBreite(siebenProZeichen, "Heizkessel", 42), "Heizke...");
    EXPECT_EQ(f_KuerzeAufBreite(siebenProZeichen, "Heizkessel", 3), "...");
}

TEST_F(Zusammensetzen, NummernListe) {
    // The lists below use the part after the bar.
    Tst[2080] = "Und|und";
    // Each character stands for one number. Three or more consecutive ones shrink to a range, two
    // stay separate. A range at the end follows a comma instead of "und": "1345" gives "1, 3...5".
    const std::pair<const char*, const char*> faelle[] = {
        {"135", "1, 3 und 5"},     {"12345", "1...5"}, {"1235", "1...3 und 5"},
        {"1345", "1, 3...5"},      {"1245", "1, 2, 4 und 5"}, {"12", "1 und 2"},
        {"7", "7"},                {"", ""},            {"9ABC", "9...C"},
        {"Za", "Z und a"}, // 35 and 36 are consecutive in the code alphabet
        {"aA", "a und A"},
    };
    for (const auto& [elemente, erwartet] : faelle) EXPECT_EQ(f_NummernListeText(elemente), erwartet) << elemente;
}

TEST_F(Zusammensetzen, KleineHelfer) {
    EXPECT_EQ(f_VersionsJahr(), "2009");
    // Only the last dot starts the extension, so the one inside the name stays.
    EXPECT_EQ(f_DateinameOhneEndung("c:\\Projekte\\Haus.Mueller.ofp"), "Haus.Mueller");
    EXPECT_EQ(f_DateinameOhneEndung("/tmp/ohne"), "ohne");
}

TEST_F(Zusammensetzen, FesteBeschriftungenUnaufgeloest) {
    // Each text carries its own index, so a wrong table entry shows up in the result, and the
    // placeholder shows that nothing was resolved.
    for (int i : {1824, 1825, 1814, 1815, 2119, 1543}) Tst[i] = "((Schornx))#" + std::to_string(i);
    EXPECT_EQ(f_TextAbgasanlage(3), "((Schornx))#1824");
    EXPECT_EQ(f_TextAbgasanlage(1), "((Schornx))#1825");
    EXPECT_EQ(f_TextAbgasanlageAbschnitte(), "((Schornx))#1814");
    EXPECT_EQ(f_TextAbgasanlageAbschnitt(), "((Schornx))#1815");
    EXPECT_EQ(f_TextVerbindungsstueck(), "((Schornx))#2119");
    EXPECT_EQ(f_TextOhneVerbindungsstueck(), "((Schornx))#1543");
}

} // namespace
