/*
 * Checks how catalogue sources become data files: the line scrambling, the language codes and the
 * builder that writes a .TX$ data file and, for record-based catalogues, an .IDX index. The
 * Builder fixture writes a source into one folder, builds into another and reads the result back.
 * An index line holds record number, byte offset and byte length, so the expected numbers follow
 * from the stored lines. A scrambled line takes its text plus one salt byte plus CR LF, a
 * rich-text line just its text plus CR LF. The failure test relies on the write-fault hook to
 * break one output file at a time.
 */
#include "common/data_file_builder.h"
#include "common/data_file_format.h"

#include "platform/rtl/stringlist.h"
#include "tests/support/ofenix_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace ofenix;
using ofenix::testing::OfenixTest;

namespace {

// The salt is the first byte of the scrambled line, hence the size of one more than the input.
// Since control characters stay as they are and other characters never become one, scrambling
// cannot create a CR or LF that would split a stored line. The salt varies from call to call, so
// 20 repetitions try several on the same line.
TEST(Verschleierung, RoundTripsEveryLineWithASaltFrom133To255) {
    std::string alleBytes;
    for (int c = 0; c < 256; ++c)
        alleBytes += static_cast<char>(c);
    const std::vector<std::string> zeilen = {"100;a;b",
                                             "\tTab;\x01Steuer\x1F",
                                             "Gr\xF6\xDF"
                                             "e \xE4\xFC\xDF \xA7\xFF",
                                             alleBytes,
                                             std::string(300, 'x'),
                                             "#"};
    for (const std::string& zeile : zeilen) {
        for (int wiederholung = 0; wiederholung < 20; ++wiederholung) {
            const std::string v = f_Verschleiert(zeile);
            ASSERT_EQ(v.size(), zeile.size() + 1);
            const auto salz = static_cast<unsigned char>(v[0]);
            EXPECT_GE(salz, 133);
            // Characters below 32 pass unchanged, all others stay at 32 or above.
            for (std::size_t i = 0; i < zeile.size(); ++i) {
                const auto vor = static_cast<unsigned char>(zeile[i]),
                           nach = static_cast<unsigned char>(v[i + 1]);
                if (vor < 32) {
                    EXPECT_EQ(nach, vor);
                } else {
                    EXPECT_GE(nach, 32);
                }
            }
            EXPECT_EQ(f_Entschleiert(v), zeile);
        }
    }
    EXPECT_NE(f_Verschleiert("100;a;b").substr(1), "100;a;b"); // something is scrambled
}

// An empty line is stored as its salt alone, so both a lone salt byte (\x85 is 133, the lowest)
// and a string with no salt at all must unscramble to nothing.
TEST(Verschleierung, EmptyLinesAndSingleCharacters) {
    const std::string leer = f_Verschleiert("");
    ASSERT_EQ(leer.size(), 1u);
    EXPECT_GE(static_cast<unsigned char>(leer[0]), 133);
    EXPECT_EQ(f_Entschleiert(leer), "");
    std::string s;
    P_Entschleiern(s);
    EXPECT_EQ(s, "");
    s = "\x85";
    P_Entschleiern(s);
    EXPECT_EQ(s, "");
}

TEST(Verschleierung, DifferentSaltsGiveDifferentTextsOfTheSameLine) {
    const std::string zeile = "Edelstahl doppelwandig DN 130";
    std::set<unsigned char> salze;
    std::set<std::string> texte;
    for (int i = 0; i < 400; ++i) {
        const std::string v = f_Verschleiert(zeile);
        salze.insert(static_cast<unsigned char>(v[0]));
        texte.insert(v);
        EXPECT_EQ(f_Entschleiert(v), zeile);
    }
    // There are 123 possible salts, 133 to 255, so 400 draws should show far more than 50 of them.
    EXPECT_GT(salze.size(), 50u); // the salts are spread over 133..255
    // Different salts give different texts already by their first byte. Equal set sizes therefore
    // show that the same salt gives the same text each time.
    EXPECT_EQ(texte.size(), salze.size());
    EXPECT_EQ(*salze.begin() >= 133, true);

    // The core is its own inverse for every salt.
    for (int salz = 0; salz < 256; ++salz) {
        std::string t = zeile;
        P_XorSchluessel(static_cast<unsigned char>(salz), t);
        P_XorSchluessel(static_cast<unsigned char>(salz), t);
        EXPECT_EQ(t, zeile);
    }
}

// The index counts from 1, and 0 means that no language was found. Just the first three characters
// are compared, in either letter case, so "XYZ;ENG", "EN;G" and the indented " ENG;x" find
// nothing. In the other direction, f_SprachCode(0) falls back to DEU.
TEST(Sprachen, CodesAndLanguageIndexOfALine) {
    struct Fall {
        const char* zeile;
        int index;
    } faelle[] = {{"eng;x", 2}, {"XYZ;ENG", 0}, {"DEU", 1},   {"Eur;;", 19},
                  {"", 0},      {"EN;G", 0},    {" ENG;x", 0}};
    for (const Fall& f : faelle)
        EXPECT_EQ(f_SprachIndex(f.zeile), f.index) << f.zeile;
    EXPECT_EQ(f_SprachCode(13), "POL");
    EXPECT_EQ(f_SprachCode(0), "DEU");
    EXPECT_EQ(SprachFlaggen[19], "flag_eu");
    // The slashes around the code keep a search from matching across two neighbouring codes.
    EXPECT_NE(ErsteDokumentSprachen.find("/FIN/"), std::string_view::npos);
    EXPECT_EQ(ErsteDokumentSprachen.find("/POL/"), std::string_view::npos);
}

class Builder : public OfenixTest {
  protected:
    void SetUp() override {
        OfenixTest::SetUp();
        quelle = root + "/quelle";
        ziel = root + "/ziel";
        rtl::ForceDirectories(quelle);
        rtl::ForceDirectories(ziel);
    }
    // Writes the source, then returns the builder's own result and leaves its text in meldung. The
    // write is checked with EXPECT_TRUE because ASSERT_TRUE needs a function returning void.
    bool Baue(int zeile, const std::string& basis, const std::string& ext, const std::string& text) {
        EXPECT_TRUE(rtl::SafeWriteFile(quelle + "/" + basis + ext, text));
        return P_BaueDatenDatei(zeile, basis, quelle, ziel, meldung);
    }
    // The data file's lines, unscrambled when asked.
    std::vector<std::string> Daten(const std::string& basis, bool entschleiern = true) {
        rtl::TStringList l;
        l.SetText(Read(ziel + "/" + basis + ".TX$"));
        std::vector<std::string> z;
        for (int i = 0; i < l.Count(); ++i)
            z.push_back(entschleiern ? f_Entschleiert(l.Strings(i)) : l.Strings(i));
        return z;
    }
    std::string quelle, ziel, meldung;
};

using Zeilen = std::vector<std::string>;

TEST_F(Builder, CsvCatalogueWithItsIndex) {
    ASSERT_TRUE(Baue(5, "ofe_AKL", ".CSV", "#100\r\n100;\"a\";\"b\"\r\n#101\r\n101;c\r\n"));
    EXPECT_EQ(meldung, "Datei " + quelle + "/ofe_AKL.CSV ok");
    // Record 0 stands for what precedes the first marker, here nothing. "100;a;b" has 7 characters
    // and is stored in 7 + 1 + 2 = 10 bytes, "101;c" in 8, so record 101 starts at offset 10 and
    // the data file has 18 bytes.
    EXPECT_EQ(Read(ziel + "/ofe_AKL.IDX"), "0;0;0\r\n100;0;10\r\n101;10;8\r\n");
    EXPECT_EQ(Daten("ofe_AKL"), (Zeilen{"100;a;b", "101;c"}));
    EXPECT_EQ(Read(ziel + "/ofe_AKL.TX$").size(), 18u);
}

TEST_F(Builder, HeatGeneratorMarkersAreStoredInTheirRecord) {
    ASSERT_TRUE(Baue(4, "ofe_WRZ", ".TXT", "Kopf;Zeile\n#200100;Kessel\n1;GBK\n#200200\n"));
    EXPECT_EQ(Daten("ofe_WRZ"), (Zeilen{"#200100;Kessel", "1;GBK", "#200200"}));
    // "#200100;Kessel" is 14 bytes, 17 stored; "1;GBK" 8; "#200200" 10.
    EXPECT_EQ(Read(ziel + "/ofe_WRZ.IDX"), "0;0;0\r\n200100;0;25\r\n200200;25;10\r\n");
    // In other catalogues the marker is not stored.
    ASSERT_TRUE(Baue(3, "ofe_SCH", ".TXT", "#90100;Edelstahl\n1;EWD\n"));
    EXPECT_EQ(Daten("ofe_SCH"), (Zeilen{"1;EWD"}));
    EXPECT_EQ(Read(ziel + "/ofe_SCH.IDX"), "0;0;0\r\n90100;0;8\r\n");
}

// A line counts as data when its first field is a number, with or without a sign; other lines are
// dropped as comments. Blanks are not trimmed uniformly: the two before b stay, while the two
// before y go.
TEST_F(Builder, CatalogueLinesLoseCommentsAndBlanksAroundFields) {
    ASSERT_TRUE(Baue(6, "ofe_WTS", ".CSV",
                     "Typ;Hersteller\n" // comment
                     "Ohne Semikolon\n" // comment
                     "#1\n"
                     ";5;x\n" // empty first field: kept without it
                     "12 ; a ;  b ; c \n"
                     "-1 ;x\n"
                     "+2;  y\n"
                     "\n"
                     "\"\"\n")); // empty after unquoting
    EXPECT_EQ(Daten("ofe_WTS"), (Zeilen{"5;x", "12;a;  b;c ", "-1;x", "+2;y"}));
    // The four stored lines take 6 + 14 + 7 + 7 = 34 bytes, with the kept blanks counted.
    EXPECT_EQ(Read(ziel + "/ofe_WTS.IDX"), "0;0;0\r\n1;0;34\r\n");
}

TEST_F(Builder, RichTextRecordsAndJoinedMarkerLines) {
    const std::string rtf = "{\\rtf1\\ansi\r\n"
                            "\r\n"
                            "\\par \\b0 ##12\r\n" // marker at the end: joined with the next line
                            "\\plain Titel von Satz 12\r\n"
                            "Inhalt 12\r\n"
                            "##13\r\n" // short: not joined
                            "Inhalt 13\r\n";
    ASSERT_TRUE(Baue(2, "ofe_UPD", ".RTF", rtf));
    // The title disappears with the marker line it was joined to. The text before the first marker
    // becomes record 0: 11 + 2 bytes for the header and 2 for the blank line make 15, where record
    // 12 starts.
    EXPECT_EQ(Daten("ofe_UPD", false), (Zeilen{"{\\rtf1\\ansi", "", "Inhalt 12", "Inhalt 13"}));
    EXPECT_EQ(Read(ziel + "/ofe_UPD.IDX"), "0;0;15\r\n12;15;11\r\n13;26;11\r\n");

    // A marker far from the end of its line opens a record without taking the next line.
    ASSERT_TRUE(Baue(1, "ofe_INF_DEU", ".RTF", "{\\rtf1\r\n##7 \\par langer Text dahinter\r\nInhalt\r\n"));
    EXPECT_EQ(Daten("ofe_INF_DEU", false), (Zeilen{"{\\rtf1", "Inhalt"}));
    EXPECT_EQ(Read(ziel + "/ofe_INF_DEU.IDX"), "0;0;8\r\n7;8;8\r\n");
}

// In the ofe_LNG table the columns 3 to 5 of the source are dropped, in ofe_MLD the fourth one.
// Blank lines go too, and neither table needs an index because it has no records.
TEST_F(Builder, TextAndMessageTablesWithAndWithoutNumbering) {
    const std::string lng = ";Sprache;3;4;5;DEU;ENG;FRA\r\n"
                            ";t1;x;x;x;Haus;house;maison\r\n"
                            "\r\n"
                            ";t3;x;x;x;Ende;ZZZ\r\n";
    ASSERT_TRUE(Baue(15, "ofe_LNG", ".CSV", lng));
    EXPECT_EQ(Daten("ofe_LNG"), (Zeilen{";Sprache;DEU;ENG;FRA", ";t1;Haus;house;maison", ";t3;Ende;ZZZ"}));
    EXPECT_FALSE(rtl::FileExists(ziel + "/ofe_LNG.IDX"));

    // The switch stays on for the following builds until it is reset below. It puts the source
    // line's number before the foreign text: t1 is the second line, so "house" becomes "2 house".
    // The header of ofe_LNG and the ZZZ entry get no number, whereas ofe_MLD has no header and
    // counts from its first line.
    TexteNummerieren = true;
    ASSERT_TRUE(Baue(15, "ofe_LNG", ".CSV", lng));
    EXPECT_EQ(Daten("ofe_LNG"), (Zeilen{";Sprache;DEU;ENG;FRA", ";t1;Haus;2 house;maison", ";t3;Ende;ZZZ"}));

    // A table whose first column is French gets one filler column.
    ASSERT_TRUE(Baue(15, "ofe_LNG", ".CSV", ";k;3;4;5;6;FRA;ITA\r\n;a;3;4;5;6;b;c\r\n"));
    EXPECT_EQ(Daten("ofe_LNG"), (Zeilen{";k;6;;FRA;ITA", ";a;6;;2 b;c"}));

    ASSERT_TRUE(Baue(16, "ofe_MLD", ".CSV",
                     ";20040;7,8;x;Datei fehlt;ENG\r\n  ;20050;;x;nicht gespeichert;not saved  \r\n"));
    EXPECT_EQ(Daten("ofe_MLD"),
              (Zeilen{";20040;7,8;Datei fehlt;1 ENG", ";20050;;nicht gespeichert;2 not saved"}));
    TexteNummerieren = false;
    ASSERT_TRUE(Baue(16, "ofe_MLD", ".CSV", ";20040;7,8;x;Datei fehlt;ENG\r\n"));
    EXPECT_EQ(Daten("ofe_MLD"), (Zeilen{";20040;7,8;Datei fehlt;ENG"}));

    // Other list files: trimmed lines as they are.
    ASSERT_TRUE(Baue(12, "ofe_AWL", ".CSV", "  #1110;Sprachen \r\n\r\n;1;;00\r\n"));
    EXPECT_EQ(Daten("ofe_AWL"), (Zeilen{"#1110;Sprachen", ";1;;00"}));
}

TEST_F(Builder, FailedBuildsKeepTheOldFilesAndSaySo) {
    EXPECT_FALSE(P_BaueDatenDatei(3, "ofe_SCH", quelle, ziel, meldung));
    EXPECT_EQ(meldung, "Datei " + quelle + "/ofe_SCH.TXT nicht gefunden");
    EXPECT_FALSE(rtl::FileExists(ziel + "/ofe_SCH.TX$"));
    EXPECT_FALSE(rtl::FileExists(ziel + "/ofe_SCH.IDX"));

    ASSERT_TRUE(Baue(3, "ofe_SCH", ".TXT", "#1\n1;alt\n"));
    const std::string altDaten = Read(ziel + "/ofe_SCH.TX$"), altIndex = Read(ziel + "/ofe_SCH.IDX");

    // A marker without a number.
    EXPECT_FALSE(Baue(3, "ofe_SCH", ".TXT", "#1\n1;neu\n#ohne\n2;neu\n"));
    EXPECT_NE(meldung.find("fehlerhaft"), std::string::npos);
    EXPECT_EQ(Read(ziel + "/ofe_SCH.TX$"), altDaten);
    EXPECT_EQ(Read(ziel + "/ofe_SCH.IDX"), altIndex);

    // The disk fills up while the data file is written.
    rtl::SetWriteFaultHook([](const std::string& p) { return p.find(".TX$") != std::string::npos; });
    EXPECT_FALSE(Baue(3, "ofe_SCH", ".TXT", "#1\n1;neu\n"));
    EXPECT_EQ(meldung, "Datei " + ziel + "/ofe_SCH.TX$ nicht geschrieben");
    EXPECT_EQ(Read(ziel + "/ofe_SCH.TX$"), altDaten);
    EXPECT_EQ(Read(ziel + "/ofe_SCH.IDX"), altIndex);

    // ... or while the index is written: the new data file stays, but no stale index with it.
    rtl::SetWriteFaultHook([](const std::string& p) { return p.find(".IDX") != std::string::npos; });
    EXPECT_FALSE(Baue(3, "ofe_SCH", ".TXT", "#1\n1;neu, laenger\n"));
    EXPECT_EQ(meldung, "Datei " + ziel + "/ofe_SCH.IDX nicht geschrieben");
    // The old offsets and lengths would cut the new, longer lines in the wrong places, so having
    // no index is better than keeping the old one.
    EXPECT_FALSE(rtl::FileExists(ziel + "/ofe_SCH.IDX"));
    // The hook would go on failing .IDX writes in later builds if it stayed set.
    rtl::SetWriteFaultHook(nullptr);

    EXPECT_FALSE(P_BaueDatenDatei(18, "ofe_X", quelle, ziel, meldung));
    EXPECT_FALSE(meldung.empty());
}

// The source is written directly, not through Baue, so that its name differs in case from the
// ofe_RSS and .CSV the builder looks for. The output still takes the requested spelling.
TEST_F(Builder, ASourceInAnotherLetterCaseIsFound) {
    ASSERT_TRUE(rtl::SafeWriteFile(quelle + "/ofe_rss.csv", "#900100\n1;RV 130\n"));
    ASSERT_TRUE(P_BaueDatenDatei(11, "ofe_RSS", quelle, ziel, meldung)) << meldung;
    EXPECT_EQ(Daten("ofe_RSS"), (Zeilen{"1;RV 130"}));
}

} // namespace
