// The index file of a project folder and the project search over it.
#include "ui/pages/project_index.h"
#include "ui/pages/project_search.h"

#include "common/common_services.h"
#include "common/messages.h"
#include "common/text_table.h"
#include "model/user_config.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "tests/support/ofenix_fixture.h"
#include "ui/pages/state_reset.h"

#include <gtest/gtest.h>

namespace {

using namespace ofenix;

// Fixture for the index and search tests. The test cases share one project folder, the global
// AuswahlListe and the search settings in UserCfg, all put into a known state before each test.
class ProjectIndexTest : public ofenix::testing::OfenixTest {
  protected:
    void SetUp() override {
        OfenixTest::SetUp();
        // A test may replace these services with lambdas that refer to its own local variables.
        // Restoring the standard ones here keeps such a lambda from being called in the next test.
        P_ProjektIndexDiensteStandard();
        // The path ends in a slash because the tests append bare file names to it.
        ordner = root + "/projekte/";
        rtl::ForceDirectories(ordner);
        AuswahlListe.Clear();
        UserCfg.ProjektSuchOrdner = {'D', 0, 0, ordner};
        UserCfg.ProjektSuchBegriff = {'A', 0, 0, ""};
        Tst[1437] = "Nichts gefunden";
    }
    void TearDown() override {
        P_EingabeSeitenZuruecksetzen();
        OfenixTest::TearDown();
    }

    // A project file: the identification line, then the summary line padded to 1000.
    void Projekt(const std::string& name, const std::string& suchzeile, int tag = 1) {
        // 78 characters and the newline make 79 bytes, so the summary line starts at offset 79.
        std::string inhalt = std::string(78, 'K') + "\n";
        std::string s = suchzeile;
        // resize pads a short summary and would also cut a longer one, so the file is 79 + 1000 +
        // 5 = 1084 bytes whatever the text.
        s.resize(1000, ' ');
        inhalt += s + "DATEN";
        const std::string pfad = ordner + name;
        ASSERT_TRUE(rtl::SafeWriteFile(pfad, inhalt));
        // The time is set to noon of the given day in March 2024. The index recognises a changed
        // file by its time, so writing a file again with the same tag looks unchanged, and another
        // tag looks new.
        ASSERT_TRUE(rtl::FileSetDate(pfad, rtl::EncodeDate(2024, 3, tag) + 0.5));
    }

    // Each call starts from an empty list, so the result comes only from the files and the index
    // left on disk by earlier calls.
    rtl::TStringList Aktualisieren() {
        rtl::TStringList liste;
        P_ProjektIndexAktualisieren(liste, ordner, false, {});
        return liste;
    }

    std::string Index() const { return Read(ordner + "@Projektinformation.oxp"); }
    static std::string Name(const std::string& zeile) {
        std::string name;
        std::int32_t zeit = 0;
        P_ProjektIndexZeileLesen(zeile, name, zeit);
        return name;
    }

    std::string ordner;
};

TEST_F(ProjectIndexTest, IndexFollowsTheFilesOfTheFolder) {
    // No projects, no index: nothing is written.
    EXPECT_EQ(Aktualisieren().Count(), 0);
    EXPECT_FALSE(rtl::FileExists(ordner + "@Projektinformation.oxp"));

    // b.ofp is written before a.ofp, yet a.ofp is expected first in the list. The other two files
    // must drop out: one has a different extension, the other has the field separator in its name.
    Projekt("b.ofp", "/TD/;01.02.2024;/A/;Berta;");
    Projekt("a.ofp", "/TD/;01.02.2024;/A/;Anton;");
    Projekt("notiz.txt", "/TD/;kein Projekt;");
    Projekt("x;y.ofp", "/TD/;Semikolon;");
    rtl::TStringList liste = Aktualisieren();
    ASSERT_EQ(liste.Count(), 2);
    const std::int32_t zeitA = f_DateiZeit(ordner + "a.ofp");
    // The text before the time is 25 characters long. With a time of ten digits the cut at 40
    // falls right behind "/TD/", so number, name and time are all compared.
    EXPECT_EQ(liste.Strings(0).substr(0, 40),
              (";1;;00;;;;a.ofp;;;;a.ofp;" + std::to_string(zeitA) + ";/TD/;01.02").substr(0, 40));
    EXPECT_EQ(Name(liste.Strings(1)), "b.ofp");
    const std::string index = Index();
    EXPECT_EQ(index.substr(0, index.find("\r\n")), ProjektIndexKopf);
    // The two semicolons at the end of the prefix stand before and after the time. The added 1000
    // proves that the summary is kept with its padding.
    EXPECT_EQ(liste.Strings(1).size(), std::string(";2;;00;;;;b.ofp;;;;b.ofp;;").size() +
                                            std::to_string(f_DateiZeit(ordner + "b.ofp")).size() + 1000);

    // A file with a new time gets a fresh line at the end; one whose name differs only in
    // case but whose time is the same keeps its line unread.
    Projekt("a.ofp", "/TD/;neu;", 5);
    ASSERT_TRUE(rtl::RenameFile(ordner + "b.ofp", ordner + "B.OFP"));
    // The default tag 1 gives the file the time it had before, while its content differs. Finding
    // "Berta" below therefore shows that the old index line was used.
    Projekt("B.OFP", "/TD/;nicht gelesen;", 1);
    liste = Aktualisieren();
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(Name(liste.Strings(0)), "b.ofp");
    EXPECT_NE(liste.Strings(0).find("Berta"), std::string::npos);
    EXPECT_EQ(Name(liste.Strings(1)), "a.ofp");
    EXPECT_NE(liste.Strings(1).find("/TD/;neu;"), std::string::npos);

    // The program folder never gets an index.
    ASSERT_TRUE(rtl::CopyFile(ordner + "a.ofp", prog + "/a.ofp", false));
    rtl::TStringList imProgramm;
    P_ProjektIndexAktualisieren(imProgramm, prog, false, {});
    // The project is still listed; only the writing of the index file is left out.
    EXPECT_EQ(imProgramm.Count(), 1);
    EXPECT_FALSE(rtl::FileExists(prog + "/@Projektinformation.oxp"));

    // Deleting every project deletes the index.
    rtl::DeleteFile(ordner + "a.ofp");
    rtl::DeleteFile(ordner + "B.OFP");
    EXPECT_EQ(Aktualisieren().Count(), 0);
    EXPECT_FALSE(rtl::FileExists(ordner + "@Projektinformation.oxp"));
}

TEST_F(ProjectIndexTest, DamagedLinesAndShortFilesAreNotKeptNorReported) {
    Projekt("a.ofp", "/TD/;gut;");
    ASSERT_TRUE(rtl::SafeWriteFile(ordner + "kurz.ofp", "zu kurz"));
    const std::string zeitA = std::to_string(f_DateiZeit(ordner + "a.ofp"));
    // The first line has the right name and time but a summary that does not begin with "/TD/";
    // the second has a time that is no number. Both must be dropped and a.ofp read again, which
    // brings "gut" into the list.
    ASSERT_TRUE(rtl::SafeWriteFile(ordner + "@Projektinformation.oxp",
                                   std::string(ProjektIndexKopf) + "\r\n;00;;;;a.ofp;;;;a.ofp;" + zeitA +
                                       ";/XX/;fremd\r\n;00;;;;a.ofp;;;;a.ofp;abc;/TD/;zeit kaputt\r\n"));
    std::vector<std::pair<int, std::string>> meldungen;
    CommonServices().MeldungNrVorbereiten = [&](int nr, int, const std::string&, const std::string& p) {
        meldungen.emplace_back(nr, p);
    };
    const rtl::TStringList liste = Aktualisieren();
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_NE(liste.Strings(0).find("/TD/;gut;"), std::string::npos);
    // The short file is left out unannounced: the index is brought up to date while another
    // project is saved or opened, and a message would name a file the user did not touch.
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(ProjectIndexTest, FileThatIsNoProjectStaysOutOfIndexAndSearch) {
    Projekt("a.ofp", "/TD/;01.02.2024;/A/;Anton;");
    // Long enough to be read, but no summary line: a renamed file of another program.
    std::string fremd;
    // 3000 bytes are more than the 1079 needed for both header lines. At offset 79 the pattern
    // gives (79 * 37 + 11) % 256 = 118, a "v", so no "/TD/" starts there.
    for (int i = 0; i < 3000; ++i) fremd += static_cast<char>((i * 37 + 11) % 256);
    ASSERT_TRUE(rtl::SafeWriteFile(ordner + "fremd.ofp", fremd));
    // The second update meets the index written by the first and must reach the same result.
    for (int lauf = 1; lauf <= 2; ++lauf) {
        const rtl::TStringList liste = Aktualisieren();
        ASSERT_EQ(liste.Count(), 1) << "update " << lauf;
        EXPECT_EQ(Name(liste.Strings(0)), "a.ofp");
        EXPECT_EQ(Index().find("fremd.ofp"), std::string::npos) << "update " << lauf;
    }
}

TEST_F(ProjectIndexTest, IndexIsOffForWebOrdersAndOneCustomer) {
    Projekt("a.ofp", "/TD/;x;");
    rtl::TStringList liste;
    liste.Add("bleibt");
    struct Fall {
        int modus;
        std::string kunde;
        bool aktiv;
    } faelle[] = {{9, "000000", false}, {0, "", false}, {0, "9000", false}, {0, "900001", false},
                  {0, "123456", true},  {3, "000000", true}};
    // Modes 9 and 3 are tried with the same customer number, so the mode alone decides there. The
    // rows with mode 0 differ only in the number.
    for (const Fall& f : faelle) {
        ProjektIndexDienste().AutomatModus = [&f] { return f.modus; };
        ProjektIndexDienste().KundenNummer = [&f] { return f.kunde; };
        EXPECT_EQ(f_ProjektIndexAktiv(), f.aktiv) << f.modus << " " << f.kunde;
    }
    // The customer number is still that of the last row, which was active with mode 3, so only the
    // mode switches the index off here. The caller's list must then keep its entry.
    ProjektIndexDienste().AutomatModus = [] { return 9; };
    P_ProjektIndexAktualisieren(liste, ordner, false, {});
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste.Strings(0), "bleibt");
    EXPECT_FALSE(rtl::FileExists(ordner + "@Projektinformation.oxp"));
    // Case is ignored in the file name, but the leading "@" is required.
    EXPECT_TRUE(f_IstProjektIndexDatei("/x/@PROJEKTINFORMATION.OXP"));
    EXPECT_FALSE(f_IstProjektIndexDatei("/x/Projektinformation.oxp"));
}

TEST_F(ProjectIndexTest, SearchListsProjectsHoldingAllTerms) {
    Projekt("a.ofp", "/TD/;01.01.2000;/A/;Anna Berg;;Hauptstr. 1;80331 M\xfcnchen;/K/;Kessel;Schiedel-Rohr;", 7);
    Projekt("b.ofp", "/TD/;01.01.2000;/A/;Bernd Berg;;Weg 2;80331 M\xfcnchen;/K/;Ofen;", 8);
    Projekt("c.ofp", "/TD/;01.01.2000;/A/;Carla Stein;;Weg 3;10115 Berlin;/K/;Kessel;", 9);
    // Plus, comma and semicolon separate terms, a blank does not. In the second case b.ofp fails
    // for want of "kessel" and c.ofp for want of "berg". In the last, c.ofp holds the first four
    // terms but not "anna".
    struct Fall {
        std::string begriffe;
        std::vector<std::string> namen;
    } faelle[] = {
        {"", {"a.ofp", "b.ofp", "c.ofp"}},
        {"berg+m\xfcnchen,kessel", {"a.ofp"}},
        {"BERG; muenchen", {}}, // umlauts are not folded
        {"weg;berg", {"b.ofp"}},
        {"schiedel rohr", {"a.ofp"}}, // blanks and "-" do not count
        {"kessel,weg,3,berlin,anna", {"c.ofp"}}, // a fifth term is ignored
    };
    for (const Fall& f : faelle) {
        UserCfg.ProjektSuchBegriff.Text = f.begriffe;
        const int n = P_ProjektSucheListeFuellen();
        EXPECT_EQ(n, static_cast<int>(f.namen.size())) << f.begriffe;
        if (f.namen.empty()) {
            // Without a hit the function returns 0, yet the list holds one row with the value -1
            // and the text set in SetUp.
            ASSERT_EQ(AuswahlListe.Count(), 1);
            EXPECT_EQ(AuswahlListe.Strings(0), "-1;;00;Aw_Loe;;;Nichts gefunden;;;");
            continue;
        }
        ASSERT_EQ(AuswahlListe.Count(), static_cast<int>(f.namen.size())) << f.begriffe;
        for (int i = 0; i < AuswahlListe.Count(); ++i) {
            TAuswRec rec;
            P_KatalogZeileLesen(AuswahlListe.Strings(i), 0, false, rec);
            EXPECT_EQ(rec.Wert, i + 1);
            EXPECT_EQ(rec.Text1, f.namen[static_cast<std::size_t>(i)]) << f.begriffe;
            EXPECT_EQ(rec.Bild1, "AW_LOGO");
        }
    }
    // The date shown is the file's, not the one stored in the project.
    UserCfg.ProjektSuchBegriff.Text = "carla";
    // c.ofp was written with tag 9, hence 09.03.2024, while its summary says 01.01.2000.
    ASSERT_EQ(P_ProjektSucheListeFuellen(), 1);
    EXPECT_NE(AuswahlListe.Strings(0).find(";09.03.2024;"), std::string::npos) << AuswahlListe.Strings(0);
}

} // namespace
