/*
 * Checks how a stored text is made ready for display: macros are filled from the text table,
 * bracketed dialect keys are replaced by terms, and special spellings are converted. The fixture
 * fills the global tables directly instead of loading files, so each expected text can be traced
 * to its few entries. Language and program title come through service callbacks, which read the
 * fixture's members at the time of the call.
 */
#include "common/text_preparation.h"

#include "common/common_services.h"
#include "tests/common/text_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace ofenix;
using ofenix::testing::TextTest;

namespace {

class Aufbereitung : public TextTest {
  protected:
    void SetUp() override {
        TextTest::SetUp();
        const std::pair<const char*, const char*> eintraege[] = {
            {"KESSEL", "Heizkessel|Heizkessel (mehrere)"},
            {"WERZ", "((Werz))|((Werz1P))"},
            {"SELBST", "immer $selbst"},
        };
        int i = 0;
        // Key and text must share one index, since a macro is looked up in the key list and its
        // text is taken from the table. The keys are stored in upper case.
        for (const auto& [schluessel, text] : eintraege) {
            TstSchluessel.Add(schluessel);
            Tst[i++] = text;
        }
        // Dialect terms count from 1; entry 0 stays unused.
        DialektBegriffe[1] = {"Schornstein", "Rauchfang"};
        DialektBegriffe[2] = {"Feger", "Rauchfangkehrer"};
        DialektBegriffAnzahl = 2;
    }

    // Takes the text by value because the procedure works in place; "teil" picks the part between
    // the "|" signs.
    static std::string Aufbereitet(std::string text, int teil = 1) {
        P_TextAufbereiten(text, teil);
        return text;
    }
};

// The case of the macro's first letter carries over: "$Kessel" gives "Heizkessel" and "$kessel"
// gives "heizkessel". "$WERZ." first becomes "((Werz))." and then the full term, with the period
// kept.
TEST_F(Aufbereitung, Schritte) {
    CommonServices().ProgrammTitel = [] { return std::string("Ofenix NK"); };
    const std::pair<const char*, const char*> faelle[] = {
        {"", ""},
        {"a\xB7" "b", "a b"},
        {"Zeile 1//Zeile 2", "Zeile 1\r\nZeile 2"},
        {"$Kessel und $kessel.", "Heizkessel und heizkessel."},
        {"$WERZ.", "W\xE4rmeerzeuger."},
        {"$ oder $", "* oder *"},
        {"$Unbekannt, bleibt", "Unbekannt, bleibt"},
        {"$selbst", "immer $selbst"}, // an inserted text is not searched again
        {"Der [[schornstein]] und der [[FEGER]] [[Rest]]", "Der Rauchfang und der Rauchfangkehrer Rest"},
        {"Reduzierungen und reduzierung", "\xDC" "berg\xE4nge und \xDC" "bergang"},
        {"Mivo-Ofenix und mivo-ofenix", "Ofenix NK und Ofenix NK"},
        {"nur mivo-ofenix", "nur mivo-ofenix"},
        {"Gr{\xFC}n{\xDF}", "Gr\xFCn\xDF"},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(Aufbereitet(text), erwartet) << text;
    EXPECT_EQ(Aufbereitet("$Kessel", 2), "Heizkessel (mehrere)");
    EXPECT_EQ(Aufbereitet("$werz", 2), "w\xE4rmeerzeuger");
}

TEST_F(Aufbereitung, UmlautKlammernAusserhalbDesDeutschen) {
    // The umlaut is spelled out only in braces and outside German; the braces themselves go in
    // either language.
    sprache = 2;
    EXPECT_EQ(Aufbereitet("Gr{\xFC}n {\xC4}{\xE4}{\xD6}{\xF6}{\xDC}{\xDF}"), "Gruen AeaeOeoeUesz");
}

TEST_F(Aufbereitung, MakrosOhneBegriffe) {
    std::string text = "$Werz";
    // With the last argument false the macro is filled in but the inserted "((Werz))" stays for a
    // later step.
    P_TextMakrosErsetzen(text, 1, false);
    EXPECT_EQ(text, "((Werz))");
}

TEST_F(Aufbereitung, ZeichensaetzeUndCodePagesDerSprachen) {
    struct Fall {
        int sprache, zeichensatz, codePage;
    };
    const Fall faelle[] = {{1, 1, 1252}, {2, 1, 1252}, {11, 1, 1252}, {12, 0, 1250},  {13, 238, 1250},
                           {14, 162, 1254}, {15, 204, 1251}, {16, 1, 1250}, {17, 238, 1250}, {18, 1, 1250},
                           {19, 1, 1252}};
    for (const Fall& f : faelle) {
        // The character set follows the current language through the callback, while the code page
        // takes the number as an argument. The two are not derived from each other: language 16
        // has set 1 but page 1250.
        sprache = f.sprache;
        EXPECT_EQ(f_SprachZeichensatz(), f.zeichensatz) << f.sprache;
        EXPECT_EQ(f_SprachCodePage(f.sprache), f.codePage) << f.sprache;
    }
}

} // namespace
