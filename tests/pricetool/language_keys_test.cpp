// Translation keys: the German text a key carries, and the keys the language-table tool
// finds in a source text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pricetool/main/language_keys.h"

using namespace tarifo;

TEST(TranslationKeys, GermanTextFollowsTheContextElseTheFirstPoint) {
    const struct {
        const char* key;
        const char* german;
    } cases[] = {
        {"#form1.menue:&Beenden#", "&Beenden"},
        {"#unit1.InitMsg:Löschen von Abschnitt:#", "Löschen von Abschnitt:"}, // a colon in the text stays
        {"#form1.menue.drucken:Ski&zze#", "Ski&zze"},                         // points in the context
        {"#form3:Abschnittsbelegung#", "Abschnittsbelegung"},                 // no context
        {"#form9.Suchen#", "Suchen"},                                         // no colon
        {"#form1.label:Objekt  %:#", "Objekt  %:"},                           // blanks kept
        {"#prog:button2:&Steuerzeichen#", "&Steuerzeichen"},                  // a context after a colon
        {"#prog:button_3:Preise: alle#", "Preise: alle"},
        {"#unit1.Kopieren.label1:nach:#", "nach:"},                           // a word and a colon only
        {"#form1.label:Hinweis: Datei#", "Hinweis: Datei"},                   // a capital word is text
        {"#form1.label:bitte warten: 1 s#", "bitte warten: 1 s"},             // words with blanks are text
        {"Artikelnr.", "Artikelnr."},                                         // no key: unchanged
        {"#Form1:Gross#", "#Form1:Gross#"},                                   // a key starts in lower case
        {"#a:b#c#", "#a:b#c#"},                                               // no "#" inside a key
        {"##", "##"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeutscherText(Key(c.key)), Key(c.german)) << c.key;
}

TEST(TranslationKeys, SourceScanFindsWholeKeyLiteralsOutsideComments) {
    const std::string source = R"src(
        // "#form1.kommentar:nicht#"
        /* "#form1.block:nicht#" */
        auto a = Key("#form1.menue:&Beenden#");
        auto b = "#form1.label:Länge m:#";
        auto c = "kein #form1.label:Schlüssel# im Satz";
        auto d = "#msgdlg:\x26Ok#";          // an escape in the key
        char q = '"'; auto e = "#form1.nach:Zeichen#";
        int n = 1'000; auto f = "#form1.nach:Trenner#";
        auto g = R"x("#form1.roh:nicht#")x";
    )src";
    const std::vector<std::string> expected = {"#form1.menue:&Beenden#", "#form1.label:Länge m:#",
                                               "#msgdlg:&Ok#", "#form1.nach:Zeichen#",
                                               "#form1.nach:Trenner#"};
    EXPECT_EQ(SchluesselImQuelltext(source), expected);
}
