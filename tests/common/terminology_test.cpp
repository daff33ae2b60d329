/*
 * Checks how placeholders in double round brackets become declined German terms with adjective,
 * article and preposition, and how the helpers for articles, word tests and text parts behave. The
 * fixture installs four callbacks in the shared CommonServices() object, and these read the
 * fixture's own project record. A test therefore picks dialect and options through Setzen before
 * it calls the function under test. The first test does this for each row of a table, while the
 * others run with the defaults from SetUp.
 */
#include "common/terminology.h"

#include "common/common_services.h"

#include <gtest/gtest.h>

#include <string>

using namespace ofenix;

namespace {

// The project facts that choose the term variants.
struct Projekt {
    int dialekt = 1;
    bool option2 = false;
    bool kat100 = false;
    bool festbrennstoff = false;
};

class Begriffe : public ::testing::Test {
  protected:
    void SetUp() override { Setzen({}); }
    // The installed lambdas hold a pointer to this fixture, so they must not be called once the
    // test object is gone.
    void TearDown() override { P_CommonServicesStandard(); }

    void Setzen(const Projekt& p) {
        // Copied because the argument may be a temporary, as in Setzen({}), while the callbacks
        // read the values later.
        projekt = p;
        // Taken by reference, so that the assignments reach the shared object and not a local
        // copy.
        auto& d = CommonServices();
        d.DialektNummer = [this] { return projekt.dialekt; };
        d.NormOption2Gewaehlt = [this] { return projekt.option2; };
        d.WerzKat100Vorhanden = [this] { return projekt.kat100; };
        d.FestbrennstoffWerzVorhanden = [this] { return projekt.festbrennstoff; };
    }

    Projekt projekt;
};

struct Fall {
    const char* text;
    const char* erwartet;
    // Rows that leave this out run with the Projekt defaults. A row such as {.dialekt = 2} changes
    // that one field only.
    Projekt projekt = {};
};

// Texts are code page 1252: \xE4 is "ä", \xC4 "Ä".
TEST_F(Begriffe, PlatzhalterWerdenAufgeloest) {
    // A placeholder holds the key, a case digit 1 to 4 and S or P, then adjective, article and
    // preposition split by commas. The output reverses the extras: in "((Werz2S, neu, der))" the
    // 2S asks for genitive singular, so "der" becomes "des" and "neu" becomes "neuen". An unused
    // slot still needs its comma, as in "((Werz4S, , diese))".
    const Fall faelle[] = {
        {"((Werz1P))", "W\xE4rmeerzeuger"},
        {"((werz3P))", "w\xE4rmeerzeugern"},
        {"((Werz2S, neu, der))", "des neuen W\xE4rmeerzeugers"},
        {"((Schornstein3, alt, dem, in))", "im alten Schornstein"},
        {"((Schornstein3, , Dem, In))", "Im Schornstein"},
        {"((Schornstein3, , dem, mit))", "mit dem Schornstein"},
        {"((Abgasanlage3, , dem, in))", "in der Abgasanlage"},
        {"((Abgasanlage1P, , ein))", "Abgasanlagen"},
        {"((Werz1S, neu, ein))", "ein neuer W\xE4rmeerzeuger"},
        {"((Werz1P, alt))", "alte W\xE4rmeerzeuger"},
        {"((Werz1S, Neu.xyz, Ein))", "Ein Neuer W\xE4rmeerzeuger"},
        {"((Schornstein1S, Edelstahl-, der))", "der Edelstahl-Schornstein"},
        {"((Werz4S, , diese))", "diesen W\xE4rmeerzeuger"},
        {"((Wer-z{}1P))", "W\xE4rmeerzeuger"},
        {"((  Abgasanlage 1S  ))", "Abgasanlage"},
        {"((Werzk2P))", "W\xE4rmeerz."},
        // A pronoun agrees with the term before it; without one it is masculine.
        {"((Werz)) und ((der2))", "W\xE4rmeerzeuger und dessen"},
        {"((Abgasanlage)), ((welcher1))", "Abgasanlage, welche"},
        {"((Abgasanlage)), ((der3P))", "Abgasanlage, denen"},
        {"((Der2))", "Dessen"},
        {"((er4S))", "ihn"},
        // Unknown keys are marked; empty placeholders vanish.
        {"x ((Unbekannt2P)) y", "x ***Unbekannt*** y"},
        {"a(())b", "ab"},
        {"((WerzS1))", "***WerzS***"},
        // Without closing brackets the rest of the text is the placeholder.
        {"x ((Werz", "x W\xE4rmeerzeuger"},
        {"x ((Werz y", "x ***Werz y***"},
        {"(((Werz)))", "(W\xE4rmeerzeuger)"},
        {"((Werz))|((Werz1P))", "W\xE4rmeerzeuger|W\xE4rmeerzeuger"},
        {"", ""},
        {"ohne Platzhalter", "ohne Platzhalter"},
        // Dialects.
        {"((Schornstein2S, , der))", "des Rauchfangs", {.dialekt = 2}},
        {"((Abgasanlage))", "Feuerungsanlage", {.dialekt = 2}},
        {"((Abgasleitung1P))", "Abgasf\xE4nge", {.dialekt = 2}},
        {"((Schornstein3S, , dem, zu))", "zum Kamin", {.dialekt = 3}},
        {"((Abgasleitung))", "Abgaskamin", {.dialekt = 3}},
        {"((Schornx3P, , dem))", "den Kaminen", {.dialekt = 3}},
        // Variants chosen by the project.
        {"((Werz))", "Ger\xE4t", {.kat100 = true}},
        {"((Werz2S, , der))", "des Ger\xE4ts", {.option2 = true, .kat100 = true}},
        {"((Werz1S, neu, ein))", "eine neue Feuerst\xE4tte", {.option2 = true}},
        {"((Schornx))", "Abgasleitung", {.option2 = true}},
        {"((Schornx))", "Schornstein", {.option2 = true, .festbrennstoff = true}},
        {"((Schornx))", "Schornstein", {.kat100 = true}},
        {"((Schornx))", "Rauchfang", {.dialekt = 2}},
        {"((Abgasanlage))", "Abgasanlage", {.dialekt = 2, .kat100 = true}},
    };
    for (const Fall& f : faelle) {
        // Set for every row, since the options of the row before would otherwise stay in force.
        Setzen(f.projekt);
        EXPECT_EQ(f_TextMitBegriffen(f.text), f.erwartet) << f.text << " dialect " << f.projekt.dialekt;
    }
}

TEST_F(Begriffe, ZusammenzugNurMitDemDativArtikelDem) {
    // "von dem" contracts only when the article really is "dem" after declension.
    EXPECT_EQ(f_BegriffMitArtikel("Schornstein", 3, 1, "", "der", "von"), "vom Schornstein");
    // The noun is feminine, so the given "dem" is declined to "der" and the preposition stays
    // separate.
    EXPECT_EQ(f_BegriffMitArtikel("Abgasanlage", 3, 1, "", "dem", "von"), "von der Abgasanlage");
    EXPECT_EQ(f_BegriffMitArtikel("Schornstein", 3, 2, "", "dem", "bei"), "bei den Schornsteinen");
    // The contraction keeps the capital of the preposition.
    EXPECT_EQ(f_BegriffMitArtikel("Schornstein", 3, 1, "", "dem", "An"), "Am Schornstein");
    // A key the dialect does not know keeps every item as written.
    EXPECT_EQ(f_BegriffMitArtikel("Kessel", 3, 1, "alt", "Dem", "in"), "in Dem alt Kessel");
    // An empty key yields nothing, even with adjective, article and preposition given.
    EXPECT_EQ(f_BegriffMitArtikel("", 1, 1, "alt", "der", "in"), "");
}

// The numbers are case, number (1 singular, 2 plural) and gender (1 masculine, 2 feminine, 3
// neuter). The given form only selects the word family: "dessen" with 2, 1, 2 gives the feminine
// genitive "deren".
TEST_F(Begriffe, ArtikelFormenDerLetztenPassendenFamilie) {
    EXPECT_EQ(f_ArtikelForm("dessen", 2, 1, 2), "deren");
    EXPECT_EQ(f_ArtikelForm("ihrer", 3, 1, 1), "seinem");
    // The indefinite article has no plural, so the form is empty.
    EXPECT_EQ(f_ArtikelForm("einer", 1, 2, 1), "");
    EXPECT_EQ(f_ArtikelForm("Jener", 4, 1, 3), "Jenes");
    // A word of no known family comes back unchanged.
    EXPECT_EQ(f_ArtikelForm("xyz", 2, 1, 1), "xyz");
    EXPECT_EQ(f_ArtikelForm("", 2, 1, 1), "");
}

TEST_F(Begriffe, WortPruefungen) {
    // Keys match whatever their case, but only as a whole: "schorn" below fails.
    EXPECT_TRUE(f_IstBegriff("SchornX"));
    EXPECT_FALSE(f_IstBegriff("schorn"));
    EXPECT_TRUE(f_IstArtikel("Welcher"));
    EXPECT_TRUE(f_IstArtikel("")); // the empty plural forms count too
    EXPECT_FALSE(f_IstArtikel("ein"));
    EXPECT_TRUE(f_IstBestimmungswort(" Diesem "));
    EXPECT_TRUE(f_IstBestimmungswort("di")); // a leading part of a listed word
    EXPECT_FALSE(f_IstBestimmungswort("ein"));
    EXPECT_TRUE(f_IstGrossGeschrieben("\xC4rger"));
    // A leading digit counts as upper case, an empty text does not.
    EXPECT_TRUE(f_IstGrossGeschrieben("1a"));
    EXPECT_FALSE(f_IstGrossGeschrieben("\xE4rger"));
    EXPECT_FALSE(f_IstGrossGeschrieben(""));
    EXPECT_EQ(f_ZeichenGross('\xFC'), '\xDC');
}

TEST_F(Begriffe, EinzahlUndMehrzahlTeile) {
    EXPECT_EQ(f_TextEinzahl("a|b|c"), "a");
    // The split is at the first bar, so a further bar stays in the plural part.
    EXPECT_EQ(f_TextMehrzahl("a|b|c"), "b|c");
    EXPECT_EQ(f_TextEinzahl("ohne"), "ohne");
    EXPECT_EQ(f_TextMehrzahl("ohne"), "ohne");
    // Asking for a part that does not exist returns the whole text.
    EXPECT_EQ(f_TextTeil("a|b", 3, false), "a|b");
    // With false the placeholder comes back as written, while the calls below resolve it.
    EXPECT_EQ(f_TextTeil("((Werz))|((Werz1P))", 2, false), "((Werz1P))");
    EXPECT_EQ(f_TextMehrzahl("((Werz))|((Werz3P, , dem, mit))"), "mit den W\xE4rmeerzeugern");
    EXPECT_EQ(f_TextEinzahlAusgabe("((Werz))|x"), "W\xE4rmeerzeuger");
}

} // namespace
