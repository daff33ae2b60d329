/*
 * Checks how built data files are opened and read. A test builds its catalogue into the program
 * folder, opens it by its row in the global DatenDateien table and fetches records by number
 * through the loaded index. Records come back as stored, so catalogue lines must be unscrambled
 * before they are compared, while rich text is plain. The tests also cover language fallback,
 * damaged or missing files, locking, and the loaders for plain text and language lists. The last
 * test reads the samples made by the build instead of its own.
 */
#include "common/data_files.h"

#include "common/data_file_builder.h"
#include "common/data_file_format.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"
#include "tests/support/ofenix_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;
using ofenix::testing::OfenixTest;

namespace {

// The lines of a record, unscrambled.
std::vector<std::string> Zeilen(const std::string& satz) {
    rtl::TStringList l;
    l.SetText(satz);
    std::vector<std::string> z;
    for (int i = 0; i < l.Count(); ++i)
        z.push_back(f_Entschleiert(l.Strings(i)));
    return z;
}

class DatenDateienTest : public OfenixTest {
  protected:
    void SetUp() override {
        OfenixTest::SetUp();
        quelle = root + "/quelle";
        rtl::ForceDirectories(quelle);
    }
    // The table of open files is global and outlives a test. It is signed off first, while the
    // environment of the base class still stands.
    void TearDown() override {
        f_DatenDateienAbmelden();
        OfenixTest::TearDown();
    }
    // Builds straight into the program folder, where opening looks for the files. The extension
    // comes from the table row, so zeile and basis must belong together. A failed ASSERT here
    // leaves just this helper, and the test itself goes on.
    void Baue(int zeile, const std::string& basis, const std::string& text) {
        ASSERT_TRUE(
            rtl::SafeWriteFile(quelle + "/" + basis + std::string(DatenDateiTabelle[zeile].Quelle), text));
        std::string meldung;
        ASSERT_TRUE(P_BaueDatenDatei(zeile, basis, quelle, prog, meldung)) << meldung;
    }
    void Sprache(int nr) {
        // The number is captured by value because the service calls the lambda long after this
        // function has returned.
        CommonServices().SprachNummer = [nr] { return nr; };
    }
    std::string quelle;
};

TEST_F(DatenDateienTest, RecordsAreReadThroughTheIndex) {
    Baue(3, "ofe_SCH", "Kopf;x\n#90100\n1;EWD 80\n2;EWD 100\n#90200\n1;KSS 140\n#90300\n");
    EXPECT_TRUE(f_DatenDateiOeffnen(3));
    EXPECT_TRUE(DatenDateien[3].Offen);
    EXPECT_EQ(DatenDateien[3].DatName, "ofe_SCH.TX$");
    EXPECT_EQ(DatenDateien[3].IdxName, "ofe_SCH.IDX");
    // Record 0 for the part before the first marker counts as well, next to 90100, 90200 and
    // 90300.
    EXPECT_EQ(Indexliste[3].Count(), 4);

    std::string satz;
    // The later record is read first to show that reading does not depend on file order.
    ASSERT_TRUE(f_DatenSatzLesen(3, 90200, satz));
    EXPECT_EQ(Zeilen(satz), std::vector<std::string>{"1;KSS 140"});
    ASSERT_TRUE(f_DatenSatzLesen(3, 90100, satz));
    EXPECT_EQ(Zeilen(satz), (std::vector<std::string>{"1;EWD 80", "2;EWD 100"}));
    EXPECT_TRUE(f_DatenSatzLesen(3, 90300, satz)); // in the index, with no lines
    EXPECT_EQ(satz, "");
    EXPECT_TRUE(f_DatenSatzLesen(3, 0, satz));
    EXPECT_EQ(satz, "");

    // The old content shows that a failed read clears the string. An unknown number and an empty
    // record both leave it empty, so just the return value tells them apart.
    satz = "alt";
    EXPECT_FALSE(f_DatenSatzLesen(3, 90400, satz));
    EXPECT_EQ(satz, "");
    EXPECT_FALSE(f_DatenSatzLesen(4, 200100, satz)); // not open
    // Rows 0 and 12 have no indexed catalogue behind them; reading, opening and closing must
    // refuse them without touching a file.
    EXPECT_FALSE(f_DatenSatzLesen(12, 1, satz));
    EXPECT_FALSE(f_DatenSatzLesen(0, 1, satz));

    EXPECT_TRUE(f_DatenDateiSchliessen(3));
    EXPECT_FALSE(DatenDateien[3].Offen);
    EXPECT_FALSE(f_DatenSatzLesen(3, 90100, satz));
    EXPECT_FALSE(f_DatenDateiSchliessen(12));
    EXPECT_FALSE(f_DatenDateiOeffnen(12));
    EXPECT_FALSE(f_DatenDateiOeffnen(0));
}

TEST_F(DatenDateienTest, MissingFilesOrIndexesLeaveTheFileClosed) {
    EXPECT_FALSE(f_DatenDateiOeffnen(5));
    Baue(5, "ofe_AKL", "#300100\n1;AK 130\n");
    // The data file is still there, but without its index no record could be found, so opening has
    // to fail as a whole.
    ASSERT_TRUE(rtl::DeleteFile(prog + "/ofe_AKL.IDX"));
    EXPECT_FALSE(f_DatenDateiOeffnen(5));
    EXPECT_FALSE(DatenDateien[5].Offen);
    EXPECT_FALSE(f_DatenDateienOeffnen()); // every file is tried; most are missing
    // Signing off succeeds even when no file was opened.
    EXPECT_TRUE(f_DatenDateienAbmelden());
}

TEST_F(DatenDateienTest, ADamagedIndexFailsCleanly) {
    Baue(6, "ofe_WTS", "#400100\n1;WT 1\n#400200\n1;WT 2\n");
    // Each of the two lines takes 6 + 1 + 2 = 9 bytes, so the size is 18. The bad entries below
    // are built around it: 400300 starts right at the end, and 400400 runs from 4 to 22.
    const std::string groesse = std::to_string(rtl::FileSize(prog + "/ofe_WTS.TX$"));
    // Read at the first line of a number; lines that are no numbers, or that point outside
    // the data file, give no record.
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_WTS.IDX", "0;0;0\r\n"
                                                          "400100;0;9\r\n"
                                                          "400100;9;9\r\n"
                                                          "400200;9;9\r\n"
                                                          "400300;" +
                                                              groesse +
                                                              ";1\r\n"
                                                              "400400;4;" +
                                                              groesse +
                                                              "\r\n"
                                                              "400500;-4;4\r\n"
                                                              "400600;9999999999999999999;1\r\n"
                                                              "x;0;8\r\n"
                                                              "400700;0\r\n"
                                                              "400800;0;8 \r\n"
                                                              "400900;0;99999999999999\r\n"));
    // Bad index lines do not keep the file from opening; they fail one by one when their record is
    // asked for.
    ASSERT_TRUE(f_DatenDateiOeffnen(6));
    std::string satz;
    // The number appears twice. The first entry, offset 0, wins; the second would give the line of
    // 400200.
    ASSERT_TRUE(f_DatenSatzLesen(6, 400100, satz));
    EXPECT_EQ(Zeilen(satz), std::vector<std::string>{"1;WT 1"});
    ASSERT_TRUE(f_DatenSatzLesen(6, 400200, satz));
    EXPECT_EQ(Zeilen(satz), std::vector<std::string>{"1;WT 2"});
    // Besides offsets and lengths outside the file, these cover a negative offset, one too large
    // for 64 bits, a missing length and a trailing blank after the length.
    for (int nr : {400300, 400400, 400500, 400600, 400700, 400800, 400900}) {
        satz = "alt";
        EXPECT_FALSE(f_DatenSatzLesen(6, nr, satz)) << nr;
        EXPECT_EQ(satz, "") << nr;
    }
}

// Language 3 has no file here, so the English one is taken, and once that is deleted, the German
// one. Opening a row that is already open chooses anew, so a changed language takes effect by
// opening again.
TEST_F(DatenDateienTest, InformationTextsFallBackToEnglishThenGerman) {
    Baue(1, "ofe_INF_DEU", "{\\rtf1 deutsch\r\n##1\r\nHilfe\r\n");
    Baue(1, "ofe_INF_ENG", "{\\rtf1 english\r\n##1\r\nHelp\r\n");
    Sprache(3); // French: no French file
    ASSERT_TRUE(f_DatenDateiOeffnen(1));
    EXPECT_EQ(DatenDateien[1].DatName, "ofe_INF_ENG.TX$");
    // The text before the first marker is kept as the header, apart from the records. A record
    // such as "Help" therefore carries no rich-text header of its own.
    EXPECT_EQ(RtfKopf1, "{\\rtf1 english\r\n");
    EXPECT_EQ(RtfEnde, "}}");
    std::string satz;
    ASSERT_TRUE(f_DatenSatzLesen(1, 1, satz));
    EXPECT_EQ(satz, "Help\r\n"); // rich-text records are stored as they are

    ASSERT_TRUE(rtl::DeleteFile(prog + "/ofe_INF_ENG.TX$"));
    ASSERT_TRUE(f_DatenDateiOeffnen(1));
    EXPECT_EQ(DatenDateien[1].DatName, "ofe_INF_DEU.TX$");
    EXPECT_EQ(RtfKopf1, "{\\rtf1 deutsch\r\n");

    Sprache(1);
    Baue(2, "ofe_UPD", "{\\rtf1 neu\r\n##3\r\nNeu in 3\r\n");
    ASSERT_TRUE(f_DatenDateiOeffnen(2));
    EXPECT_EQ(RtfKopf2, "{\\rtf1 neu\r\n");
}

// While another holder has the exclusive lock, opening fails instead of waiting, and a read on the
// closed row still clears the string. The lock must be released before the second attempt can
// succeed.
TEST_F(DatenDateienTest, AFileThatAnotherProgramHoldsExclusivelyDoesNotOpen) {
    Baue(7, "ofe_NLV", "#500100\n1;NL 1\n");
    rtl::FileLock sperre;
    ASSERT_TRUE(sperre.Acquire(prog + "/ofe_NLV.TX$", rtl::FileLock::Exclusive));
    EXPECT_FALSE(f_DatenDateiOeffnen(7));
    std::string satz = "alt";
    EXPECT_FALSE(f_DatenSatzLesen(7, 500100, satz));
    EXPECT_EQ(satz, "");
    sperre.Release();
    EXPECT_TRUE(f_DatenDateiOeffnen(7));
    EXPECT_TRUE(f_DatenSatzLesen(7, 500100, satz));
}

TEST_F(DatenDateienTest, AnOpenFileKeepsReadingItsOwnDataWhenRebuilt) {
    Baue(8, "ofe_ASD", "#600100\n1;alt\n");
    ASSERT_TRUE(f_DatenDateiOeffnen(8));
    // The rebuild must replace the file, not overwrite it in place. The index already loaded says
    // 8 bytes for this record, but the new line takes 20, so old offsets on new data would return
    // a cut line. Opening again loads both anew.
    Baue(8, "ofe_ASD", "#600100\n1;neu und laenger\n");
    std::string satz;
    ASSERT_TRUE(f_DatenSatzLesen(8, 600100, satz));
    EXPECT_EQ(Zeilen(satz), std::vector<std::string>{"1;alt"});
    ASSERT_TRUE(f_DatenDateiOeffnen(8));
    ASSERT_TRUE(f_DatenSatzLesen(8, 600100, satz));
    EXPECT_EQ(Zeilen(satz), std::vector<std::string>{"1;neu und laenger"});
}

TEST_F(DatenDateienTest, TextFilesUnscrambledAndWithMacros) {
    const std::string datei = root + "/liste.txt";
    // The empty line is stored as a lone salt byte, so it still counts as a line when loaded.
    ASSERT_TRUE(rtl::SafeWriteFile(datei, f_Verschleiert("$Haus eins") + "\r\n" + f_Verschleiert("") +
                                              "\r\n" + f_Verschleiert("zwei") + "\r\n"));
    std::vector<std::string> aufrufe;
    // The callback refers to the local aufrufe, so it may run only as long as this test does. It
    // changes the text in place and is called once per line, after unscrambling, for the empty
    // line too.
    CommonServices().TextMakrosErsetzen = [&](std::string& text, int teil, bool begriffe) {
        aufrufe.push_back(text + "/" + std::to_string(teil) + "/" + (begriffe ? "B" : "-"));
        text = rtl::StringReplace(text, "$Haus", "Geb\xE4ude", rtl::rfNone);
    };
    rtl::TStringList liste;
    // Loading must replace what the list held before; the count of 3 below would be 4 if this
    // entry survived.
    liste.Add("alt");
    ASSERT_TRUE(f_TextDateiLaden(datei, &liste, true, true, true));
    ASSERT_EQ(liste.Count(), 3);
    EXPECT_EQ(liste.Strings(0), "Geb\xE4ude eins");
    EXPECT_EQ(liste.Strings(1), "");
    EXPECT_EQ(liste.Strings(2), "zwei");
    EXPECT_EQ(aufrufe, (std::vector<std::string>{"$Haus eins/1/B", "/1/B", "zwei/1/B"}));

    aufrufe.clear();
    ASSERT_TRUE(f_TextDateiLaden(datei, &liste, false, false, false));
    EXPECT_EQ(f_Entschleiert(liste.Strings(2)), "zwei"); // lines as stored
    EXPECT_TRUE(aufrufe.empty());

    EXPECT_FALSE(f_TextDateiLaden(root + "/fehlt.txt", &liste, false, false, false));
    EXPECT_FALSE(f_TextDateiLaden(datei, nullptr, false, false, false));
}

// A source line holds number, key, then German, English and French text; the result keeps number,
// key and one trimmed text. An empty text, "0" or "#NV" counts as missing and falls back to
// English, then to German. For language 3, WKat_3 has neither French nor a usable English text and
// ends at "Herd". Language 4 has no column and starts with English.
TEST_F(DatenDateienTest, LanguageListsPickTheUserLanguageWithFallbacks) {
    const std::string datei = root + "/sprachen.csv";
    // The last three entries must vanish: one lacks the leading semicolon, the others hold no
    // data.
    const std::string zeilen[] = {
        "; 1 ; WKat_1 ; Kessel ; boiler ; chaudi\xE8re",
        ";2;WKat_2;Ofen;#NV;po\xEAle",
        ";3;WKat_3;Herd;0;",
        ";4;WKat_4;Therme",
        "5;ohne;Semikolon;vorne",
        ";",
        "",
    };
    std::string text;
    for (const std::string& z : zeilen)
        text += f_Verschleiert(z) + "\r\n";
    ASSERT_TRUE(rtl::SafeWriteFile(datei, text));

    struct Fall {
        int sprache;
        std::vector<std::string> liste;
    } faelle[] = {
        {1, {"1;WKat_1;Kessel", "2;WKat_2;Ofen", "3;WKat_3;Herd", "4;WKat_4;Therme"}},
        {2, {"1;WKat_1;boiler", "2;WKat_2;Ofen", "3;WKat_3;Herd", "4;WKat_4;Therme"}},
        {3, {"1;WKat_1;chaudi\xE8re", "2;WKat_2;po\xEAle", "3;WKat_3;Herd", "4;WKat_4;Therme"}},
        {4, {"1;WKat_1;boiler", "2;WKat_2;Ofen", "3;WKat_3;Herd", "4;WKat_4;Therme"}},
    };
    for (const Fall& f : faelle) {
        Sprache(f.sprache);
        rtl::TStringList liste;
        ASSERT_TRUE(f_SprachListeLaden(datei, &liste, true));
        std::vector<std::string> ist;
        for (int i = 0; i < liste.Count(); ++i)
            ist.push_back(liste.Strings(i));
        EXPECT_EQ(ist, f.liste) << "language " << f.sprache;
    }
    rtl::TStringList liste;
    EXPECT_FALSE(f_SprachListeLaden(root + "/fehlt.csv", &liste, true));
    EXPECT_FALSE(f_SprachListeLaden(datei, nullptr, true));
}

// The catalogue samples that the build puts into the program folder.
TEST_F(DatenDateienTest, TheBuiltCatalogueSamplesReadBack) {
    // Points away from the test's own folder to the build's output. P_SetzeProgrammOrdner has to
    // follow so that the data files are looked up there. The expectations below quote the
    // catalogue texts, so changes to the samples must be carried over here.
    win::SetProgramFolder(MIVO_SUITE_DIR);
    P_SetzeProgrammOrdner();
    std::string satz;

    ASSERT_TRUE(f_DatenDateiOeffnen(3));
    ASSERT_TRUE(f_DatenSatzLesen(3, 90100, satz));
    const std::vector<std::string> sch = Zeilen(satz);
    ASSERT_EQ(sch.size(), 3u);
    EXPECT_EQ(sch[0], "1;EWD 80;00;;;;Edelstahl doppelwandig DN 80;;;;80;0,5;0,22");

    ASSERT_TRUE(f_DatenDateiOeffnen(4));
    ASSERT_TRUE(f_DatenSatzLesen(4, 200170, satz));
    const std::vector<std::string> wrz = Zeilen(satz);
    // Stops the test before wrz[0] would read past the end of an empty vector.
    ASSERT_FALSE(wrz.empty());
    // The marker line opens the record, in code page 1252.
    EXPECT_EQ(wrz[0], rtl::FromUtf8("#200170;Musterwerk: Gas-Brennwertkessel, raumluftunabhängig", 1252));

    ASSERT_TRUE(f_DatenDateiOeffnen(5));
    // Flue dampers of manufacturer 1 with their resistance coefficients open and closed; the
    // quotes of the source are gone.
    ASSERT_TRUE(f_DatenSatzLesen(5, 300001, satz));
    const std::vector<std::string> akl = Zeilen(satz);
    ASSERT_EQ(akl.size(), 3u);
    EXPECT_EQ(akl[2], "3;MAK 130;K;;;;Motorische Abgasklappe DN 130;;;Stellmotor 230 V, Endschalter f\xFCr die "
                      "Brennerfreigabe;0,25;90");

    // Silencers of manufacturer 3: input mode, loss coefficient, then the product's sizes.
    ASSERT_TRUE(f_DatenDateiOeffnen(8));
    ASSERT_TRUE(f_DatenSatzLesen(8, 600003, satz));
    const std::vector<std::string> asd = Zeilen(satz);
    ASSERT_EQ(asd.size(), 3u);
    EXPECT_EQ(asd[0], "1;RSD 130;V;;;;Rohrschalld\xE4mpfer DN 130;;;Edelstahl, Absorptionsd\xE4mpfer mit "
                      "Mineralwollpackung;1;1,2;;0,001;0,13;0,6;5;35;18;0,13;0,13;;1");
}

} // namespace
