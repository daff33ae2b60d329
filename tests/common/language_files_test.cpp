// The language files as the build installs them, and the build step that turns their UTF-8
// sources into each language's code page.
#include "common/common_services.h"
#include "common/data_file_format.h"
#include "common/data_files.h"
#include "common/messages.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/win/process.h"
#include "tests/common/text_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace ofenix;
using ofenix::testing::TextTest;

namespace {

class Sprachdateien : public TextTest {
  protected:
    // Copies the installed files into the test's program folder, where the loading functions look
    // for them. The file ofe_AWL.TX$ is not needed there, as DatenZeilen reads it from the
    // installation directly.
    void Installierte() {
        for (const char* name : {"ofe_LNG.TX$", "ofe_DLK.TX$", "ofe_MLD.TX$"})
            ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false)) << name;
    }

    // Every text and message in every term variant: no unknown term key, no open dialect term.
    void AllesAufloesbar() {
        // The tables must be loaded before this runs. The services are swapped for each of the
        // four combinations, and each text is resolved again, because the chosen term can depend
        // on them.
        for (bool option2 : {false, true})
            for (bool kat100 : {false, true}) {
                CommonServices().NormOption2Gewaehlt = [option2] { return option2; };
                CommonServices().WerzKat100Vorhanden = [kat100] { return kat100; };
                for (int i = 0; i <= TextTabelleLetzter; ++i) {
                    const std::string t = f_TextMitBegriffen(Tst[i]);
                    EXPECT_EQ(t.find("***"), std::string::npos) << i << ": " << Tst[i];
                }
                for (int k = 0; k < MeldungsListe.Count(); ++k) {
                    const std::string& zeile = MeldungsListe.Strings(k);
                    // The digits before the first ';' are the message number; a line without them
                    // would make stoll throw.
                    const std::string t = f_MeldungsText(std::stoll(zeile.substr(0, zeile.find(';'))));
                    EXPECT_FALSE(t.empty()) << zeile;
                    EXPECT_EQ(t.find("***"), std::string::npos) << zeile;
                }
            }
        // Puts both services back to false, or the last combination, true and true, would stay in
        // force for the checks that follow.
        CommonServices().NormOption2Gewaehlt = [] { return false; };
        CommonServices().WerzKat100Vorhanden = [] { return false; };
    }

    // The counted lines of an installed data file, unscrambled.
    static std::vector<std::string> DatenZeilen(const std::string& name) {
        std::string inhalt;
        EXPECT_TRUE(rtl::ReadFileBytes(std::string(MIVO_SUITE_DIR) + "/" + name, inhalt)) << name;
        std::vector<std::string> zeilen;
        std::size_t anfang = 0;
        while (anfang < inhalt.size()) {
            // Without a further line break the search gives npos, which is cut to the size, so a
            // last line without an ending is still read. Between "\r" and "\n" an empty line
            // arises, which the test for ';' drops.
            const std::size_t ende = std::min(inhalt.find_first_of("\r\n", anfang), inhalt.size());
            std::string zeile = inhalt.substr(anfang, ende - anfang);
            // Splitting comes first, so this relies on the line breaks being stored plain.
            P_Entschleiern(zeile);
            if (!zeile.empty() && zeile.front() == ';') zeilen.push_back(zeile);
            anfang = ende + 1;
        }
        return zeilen;
    }

    // Loading drops the brackets of a dialect key it does not know, so only the stored cells
    // show one: every "[[key]]" of the texts, messages and lists, in every language column,
    // names a key of the dialect list that has a term in each dialect.
    static void DialektSchluesselBekannt() {
        std::set<std::string> schluessel;
        for (const std::string& zeile : DatenZeilen("ofe_DLK.TX$")) {
            const std::vector<std::string> felder = Felder(zeile);
            // Field 0 is empty because the line starts with ';', field 1 is the key and fields 2
            // to 4 are the terms of the three dialects.
            ASSERT_GE(felder.size(), 5u) << zeile;
            for (std::size_t k = 2; k <= 4; ++k)
                EXPECT_FALSE(felder[k].empty()) << zeile;
            // Keys are stored and looked up in capitals, so their letter case in the files does
            // not matter.
            schluessel.insert(rtl::AnsiUpperCase(felder[1]));
        }
        for (const char* name : {"ofe_LNG.TX$", "ofe_MLD.TX$", "ofe_AWL.TX$"})
            for (const std::string& zeile : DatenZeilen(name))
                for (std::size_t p = zeile.find("[["); p != std::string::npos; p = zeile.find("[[", p + 2)) {
                    const std::size_t ende = zeile.find("]]", p);
                    ASSERT_NE(ende, std::string::npos) << name << ": " << zeile;
                    // For "[[ab]]" at p = 0 the end is at 4, and the 2 characters from position 2
                    // are the key.
                    const std::string key = zeile.substr(p + 2, ende - p - 2);
                    EXPECT_TRUE(schluessel.contains(rtl::AnsiUpperCase(key))) << name << ": " << key;
                }
    }

    // Keeps empty fields, so positions stay fixed: ";K;0" gives "", "K" and "0". An empty line
    // gives one empty field.
    static std::vector<std::string> Felder(const std::string& zeile) {
        std::vector<std::string> felder;
        std::size_t anfang = 0;
        for (;;) {
            const std::size_t p = zeile.find(';', anfang);
            // At the last field p is npos; the count is then larger than the rest, and substr cuts
            // it to the end of the line.
            felder.push_back(zeile.substr(anfang, p - anfang));
            if (p == std::string::npos) return felder;
            anfang = p + 1;
        }
    }
};

TEST_F(Sprachdateien, InstallierteDateienInJederSprache) {
    Installierte();
    for (sprache = 1; sprache <= 19; ++sprache) {
        EXPECT_TRUE(f_TextTabelleLaden()) << "language " << sprache;
        EXPECT_FALSE(Tst[1021].empty());
        EXPECT_NE(Tst[1021], Tst[1415]);
    }
    // The table does not follow sprache by itself; each change needs a reload before texts are
    // read.
    sprache = 1;
    ASSERT_TRUE(f_TextTabelleLaden());
    EXPECT_EQ(f_TextJa(), "Ja");
    EXPECT_EQ(f_TextNein(), "Nein");
    sprache = 2;
    ASSERT_TRUE(f_TextTabelleLaden());
    EXPECT_EQ(f_TextJa(), "Yes");
    EXPECT_EQ(f_TextNein(), "No");
}

TEST_F(Sprachdateien, BegriffeUndMeldungenDerInstalliertenDateien) {
    Installierte();
    for (dialekt = 1; dialekt <= 3; ++dialekt) {
        ASSERT_TRUE(f_TextTabelleLaden());
        // The messages are loaded again for each dialect, since loading already deals with the
        // dialect keys in them.
        ASSERT_TRUE(f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true));
        // An empty message list would let the loop in AllesAufloesbar pass without checking
        // anything, hence the counts.
        EXPECT_GT(DialektBegriffAnzahl, 0);
        EXPECT_GT(MeldungsListe.Count(), 0);
        AllesAufloesbar();
    }
    // Once is enough: it reads the stored files, whatever dialect is set, and checks the three
    // dialect columns together.
    DialektSchluesselBekannt();
    dialekt = 2;
    ASSERT_TRUE(f_TextTabelleLaden());
    EXPECT_EQ(f_TextEinzahl(f_TextAbgasanlage(3)), "Rauchfang");
    dialekt = 3;
    ASSERT_TRUE(f_TextTabelleLaden());
    EXPECT_EQ(f_TextEinzahl(f_TextAbgasanlage(3)), "Kamin");
}

TEST_F(Sprachdateien, SpaltenInDerCodePageIhrerSprache) {
    // UTF-8 sources with a column per language; the build converts each by its language.
    const std::string quellen = root + "/quellen";
    rtl::ForceDirectories(quellen);
    const std::string kopf = "Text;Schluessel;Index;Verwendung;-;DEU;ENG;FRA;ITA;SPA;POR;NLD;DAN;SVE;NOR;FIN;UNG;"
                             "POL;TUR;RUS;SLK;SLO;CZE;EUR\r\n";
    // Language n stands in field n + 4, counted from 0: French, number 3, in field 7. The literal
    // is split before the "e" because a hex escape takes in all hex digits that follow it.
    const std::string zeile = ";K;0;;;Schornstein;Chimney;Chemin\xC3\xA9" "e;;;;;;;;;"
                              "K\xC3\xA9m\xC3\xA9ny \xC5\x91;Komin \xC4\x85;Baca \xC5\x9F;"
                              "\xD0\x94\xD1\x8B\xD0\xBC\xD0\xBE\xD1\x85\xD0\xBE\xD0\xB4;"
                              "Kom\xC3\xADn \xC4\xBE;Dimnik \xC4\x8D;Kom\xC3\xADn \xC5\x99;\r\n";
    ASSERT_TRUE(rtl::SafeWriteFile(quellen + "/ofe_LNG.CSV", kopf + zeile));
    const auto bauen = [&] {
        // Waits for the build tool to end; it gets the source folder, a working folder and the
        // program folder, where the result is written.
        return win::RunAndWait(win::TStartInfo(MIVO_DATABUILD, {quellen, root + "/zwischen", prog})).ExitCode;
    };
    ASSERT_EQ(bauen(), 0);

    struct Fall {
        int sprache;
        int codePage;
        const char* utf8;
    };
    const Fall faelle[] = {
        {3, 1252, "Chemin\xC3\xA9" "e"},
        {12, 1250, "K\xC3\xA9m\xC3\xA9ny \xC5\x91"},
        {13, 1250, "Komin \xC4\x85"},
        {14, 1254, "Baca \xC5\x9F"},
        {15, 1251, "\xD0\x94\xD1\x8B\xD0\xBC\xD0\xBE\xD1\x85\xD0\xBE\xD0\xB4"},
        {16, 1250, "Kom\xC3\xADn \xC4\xBE"},
        {17, 1250, "Dimnik \xC4\x8D"},
        {18, 1250, "Kom\xC3\xADn \xC5\x99"},
    };
    for (const Fall& f : faelle) {
        sprache = f.sprache;
        f_TextTabelleLaden();
        // Index 0 comes from the third field of the row. In code page 1252 the accented letter of
        // the French text is the single byte E9 instead of C3 A9.
        EXPECT_EQ(Tst[0], rtl::FromUtf8(f.utf8, f.codePage)) << f.sprache;
        // The way back catches a lost letter: if the conversion put a substitute in its place, the
        // check above could agree on both sides, but the UTF-8 text would not return.
        EXPECT_EQ(rtl::ToUtf8(Tst[0], f.codePage), f.utf8) << f.sprache;
    }

    // A letter the column's code page cannot hold fails the build and keeps the old file.
    const std::string vorher = Read(prog + "/ofe_LNG.TX$");
    ASSERT_TRUE(rtl::SafeWriteFile(quellen + "/ofe_LNG.CSV", kopf + ";K;0;;;Schornstein;Chimney;Chemin\xC4\x85\r\n"));
    EXPECT_EQ(bauen(), 1);
    EXPECT_EQ(Read(prog + "/ofe_LNG.TX$"), vorher);
}

// The count of appliances in a project's summary line (shown by the project search's help):
// one text serves every count, so it must not read "1 Feuerstätten".
TEST_F(Sprachdateien, TheSummaryLinesCountOfAppliancesReadsRightForOneAndMore) {
    Installierte();
    struct Fall {
        int sprache;
        int anzahl;
        const char* erwartet;
    };
    const Fall faelle[] = {{1, 1, "Feuerst\xE4tten: 1"}, {1, 3, "Feuerst\xE4tten: 3"},
                           {2, 1, "appliances: 1"}, {2, 3, "appliances: 3"}};
    for (const Fall& f : faelle) {
        sprache = f.sprache;
        ASSERT_TRUE(f_TextTabelleLaden());
        // The count is put in for "%%" only here; the stored text is the same for 1 and 3, which
        // is why the number stands behind the noun.
        EXPECT_EQ(rtl::StringReplace(f_TextEinzahl(Tst[26]), "%%", std::to_string(f.anzahl), rtl::rfReplaceAll),
                  f.erwartet);
    }
    sprache = 1;
}

} // namespace
