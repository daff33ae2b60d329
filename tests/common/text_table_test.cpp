/*
 * Checks loading of the language and dialect files into the global text table. Each test writes
 * scrambled files into the program folder, sets language and dialect, loads, and then reads the
 * table, its key list and the lines derived from it. A text's number is its position among the
 * valid lines, so most tests guard against anything that could shift it. Loading succeeds only if
 * the end mark lands exactly on the last index.
 */
#include "common/text_table.h"

#include "common/common_services.h"
#include "tests/common/text_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace ofenix;
using ofenix::testing::TextTest;

namespace {

class TextTabelle : public TextTest {};

TEST_F(TextTabelle, SpracheMitRueckfallAufEnglischUndDeutsch) {
    struct Fall {
        int sprache;
        const char* zeile;
        const char* erwartet;
    };
    // An empty column, "0" and "#NV" count as missing; the search then goes to English and on to
    // German. For language 1 English steps in when German is missing, and if that is missing too,
    // the German column is taken as it stands, as in the case that expects "0".
    const Fall faelle[] = {
        {3, ";k;Haus;House;Maison", "Maison"},
        {3, ";k;Haus;House;#NV", "House"},
        {3, ";k;Haus;House;0", "House"},
        {3, ";k;Haus;House;", "House"},
        {3, ";k;Haus;House", "House"}, // fewer columns than the language number
        {3, ";k;Haus;#NV;#NV", "Haus"},
        {3, ";k;Haus;;0", "Haus"},
        {3, ";k;Haus;House;#nv", "#nv"}, // the comparison is case-sensitive
        {3, ";k;Haus;House; Maison ;x", "Maison"},
        {2, ";k;Haus;", "Haus"},
        {2, ";k; Haus ;  House  ", "House"},
        {1, ";k;0;House", "House"},
        {1, ";k;0;#NV", "0"},
        {1, ";k;;House", "House"},
        {19, ";k;D;E;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;Euro", "Euro"},
        {18, ";k;D;E;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;#NV;Euro", "E"},
    };
    for (const Fall& f : faelle) {
        // The language must be set before loading, because only the chosen column is kept in the
        // table.
        sprache = f.sprache;
        DatenDatei("ofe_LNG.TX$", Sprachzeilen({{5, f.zeile}}));
        EXPECT_TRUE(f_TextTabelleLaden()) << f.zeile;
        EXPECT_EQ(Tst[5], f.erwartet) << f.zeile << " language " << f.sprache;
    }
}

TEST_F(TextTabelle, EndeMarkeNurAnDerLetztenStelle) {
    // The full table, and the same "ZZZ" line one text earlier or later.
    DatenDatei("ofe_LNG.TX$", Sprachzeilen());
    EXPECT_TRUE(f_TextTabelleLaden());
    EXPECT_EQ(Tst[TextTabelleLetzter], "ZZZ");
    EXPECT_EQ(TstSchluessel.Count(), TextTabelleLetzter + 1);

    // Emptying the table keeps the "ZZZ" of the first load from remaining at the last index, which
    // the shorter file does not reach.
    Leeren();
    // One line fewer puts the mark one index too early, so the load reports failure although the
    // texts themselves are in the table.
    DatenDatei("ofe_LNG.TX$", Sprachzeilen({}, TextTabelleLetzter));
    EXPECT_FALSE(f_TextTabelleLaden());
    EXPECT_EQ(Tst[TextTabelleLetzter - 1], "ZZZ");

    Leeren();
    // One line more moves the mark past the end, and the last index holds an ordinary text
    // instead.
    DatenDatei("ofe_LNG.TX$", Sprachzeilen({}, TextTabelleLetzter + 2));
    EXPECT_FALSE(f_TextTabelleLaden());
    EXPECT_EQ(Tst[TextTabelleLetzter], "D2385");
    EXPECT_EQ(TstSchluessel.Count(), TextTabelleLetzter + 1); // the line after it is not read

    // Case does not matter, and the mark may come through the fall-back.
    Leeren();
    sprache = 2;
    DatenDatei("ofe_LNG.TX$", Sprachzeilen({{TextTabelleLetzter, ";ENDE;zzz;#NV"}}));
    EXPECT_TRUE(f_TextTabelleLaden());
}

TEST_F(TextTabelle, FehlendeDateiLaesstDieTabelleStehen) {
    Tst[7] = "alt";
    // Without a language file the load fails and leaves both texts and keys as they were.
    EXPECT_FALSE(f_TextTabelleLaden());
    EXPECT_EQ(Tst[7], "alt");
    EXPECT_EQ(TstSchluessel.Count(), 0);
    // Selection lines are rebuilt all the same.
    EXPECT_EQ(ListenzeileTrenner, "-2;;00;;;-");
    // Text 1227 is empty here, so the line ends after its fixed part.
    EXPECT_EQ(ListenzeileLoeschen, "-1;;00;Aw_Loe;;;");
}

TEST_F(TextTabelle, KommentareVerschiebenKeineNummern) {
    std::vector<std::string> zeilen = Sprachzeilen();
    // Before text 0, between texts 9 and 10, and an empty line.
    zeilen.insert(zeilen.begin() + 1, "Kommentar;;;");
    // The heading, the comment and texts 0 to 9 fill positions 0 to 11, so position 12 lies just
    // before text 10. The second insertion at the same place goes in front of the empty line.
    zeilen.insert(zeilen.begin() + 12, "");
    // Only a semicolon in the very first column makes a line count; a leading blank is enough to
    // have it skipped.
    zeilen.insert(zeilen.begin() + 12, " ;eingerueckt gilt nicht");
    DatenDatei("ofe_LNG.TX$", zeilen);
    EXPECT_TRUE(f_TextTabelleLaden());
    EXPECT_EQ(Tst[0], "D0");
    EXPECT_EQ(Tst[9], "D9");
    EXPECT_EQ(Tst[10], "D10");
    EXPECT_EQ(TstSchluessel.Strings(10), "K10");
}

TEST_F(TextTabelle, SchluesselGrossUndDoppelteBehaltenIhrenPlatz) {
    // Keys are trimmed and put in upper case by ANSI rules, so E4 becomes C4. The duplicate key
    // keeps its own index, since dropping it would move every later text down by one.
    DatenDatei("ofe_LNG.TX$", Sprachzeilen({{3, "; \xE4h ;a"}, {4, ";doppelt;b"}, {5, ";Doppelt;c"}}));
    EXPECT_TRUE(f_TextTabelleLaden());
    EXPECT_EQ(TstSchluessel.Strings(3), "\xC4H");
    EXPECT_EQ(TstSchluessel.Strings(4), "DOPPELT");
    EXPECT_EQ(TstSchluessel.Strings(5), "DOPPELT");
    EXPECT_EQ(Tst[4], "b");
    EXPECT_EQ(Tst[5], "c");
}

TEST_F(TextTabelle, DialektBegriffeUndMakrosBeimLaden) {
    DatenDatei("ofe_DLK.TX$", {"Schluessel;Dialekt 1;Dialekt 2;Dialekt 3", ";Schornstein;Schornstein;Rauchfang;Kamin",
                               ";Feger;Schornsteinfeger;Rauchfangkehrer"});
    // A macro finds only the texts before it; "$" without a name becomes "*".
    DatenDatei("ofe_LNG.TX$", Sprachzeilen({{3, ";Kessel;Heizkessel|Heizkessel"},
                                             {5, ";k;[[schornstein]] und [[FEGER]] [[unbekannt]]"},
                                             {6, ";k;$kessel, $Spaeter und $ Rest"},
                                             {7, ";spaeter;nachher"},
                                             {8, ";selbst;x $selbst"}}));
    // The dialect picks the column after the key: dialect 2 gives "Rauchfang" for "Schornstein".
    // Keys match regardless of case, and an unknown key loses only its brackets.
    dialekt = 2;
    EXPECT_TRUE(f_TextTabelleLaden());
    EXPECT_EQ(DialektBegriffAnzahl, 2);
    EXPECT_EQ(Tst[5], "Rauchfang und Rauchfangkehrer unbekannt");
    // Text 7 is not loaded yet when text 6 is prepared, so "$Spaeter" just loses its sign.
    EXPECT_EQ(Tst[6], "heizkessel, Spaeter und * Rest");
    // The text finds its own key, already entered with the raw text, and inserts it once. The
    // inserted "$selbst" is not searched again, so there is no endless loop.
    EXPECT_EQ(Tst[8], "x x $selbst");

    dialekt = 3;
    EXPECT_TRUE(f_TextTabelleLaden());
    EXPECT_EQ(Tst[5], "Kamin und  unbekannt"); // no term of dialect 3 for this key

    // Dialect 0 selects no column: the keys are still loaded, but their terms stay empty.
    dialekt = 0;
    EXPECT_TRUE(f_TextTabelleLaden());
    EXPECT_EQ(DialektBegriffe[1].Schluessel, "Schornstein");
    EXPECT_EQ(DialektBegriffe[1].Begriff, "");
}

TEST_F(TextTabelle, HoechstensHundertDialektBegriffe) {
    std::vector<std::string> zeilen;
    for (int i = 1; i <= 105; ++i) zeilen.push_back(";k" + std::to_string(i) + ";t" + std::to_string(i));
    DatenDatei("ofe_DLK.TX$", zeilen);
    // The result is ignored because no language file exists; the dialect terms are read all the
    // same. Of the 105 lines the first 100 are kept and the rest dropped.
    f_TextTabelleLaden();
    EXPECT_EQ(DialektBegriffAnzahl, DialektBegriffeMax);
    EXPECT_EQ(DialektBegriffe[100].Begriff, "t100");
}

TEST_F(TextTabelle, ListenzeilenUndBenannteTexte) {
    // The derived lines and named texts rely on fixed indices, so each entry here must sit at
    // exactly its number.
    DatenDatei("ofe_LNG.TX$", Sprachzeilen({{1227, ";k;Auswahl l\xF6schen|Auswahlen"},
                                             {780, ";k;Anderer Wert"},
                                             {1021, ";k;Ja"},
                                             {411, ";k;Bis"},
                                             {1379, ";k;((Werz))"}}));
    EXPECT_TRUE(f_TextTabelleLaden());
    // Only the part before "|" enters the selection line, behind the fixed columns.
    EXPECT_EQ(ListenzeileLoeschen, "-1;;00;Aw_Loe;;;Auswahl l\xF6schen");
    EXPECT_EQ(ListenzeileAndere, "0;;00;Aw_And;;;Anderer Wert");
    EXPECT_EQ(f_TextJa(), "Ja");
    EXPECT_EQ(f_TstText411Klein(), "bis");
    // The term in double brackets is resolved before the first letter is made small.
    EXPECT_EQ(f_TstText1379Klein(), "w\xE4rmeerzeuger");
    EXPECT_EQ(CommonServices().TextEinzahl(1227), "Auswahl l\xF6schen");
}

} // namespace
