/*
 * Checks how paths are put together, how folder settings are read, repaired and stored, and which
 * OEM files are copied into the data folder. The first fixture answers text lookups from a map
 * that a test may alter, and reads settings back from the ini file. The second builds on it with a
 * source file, a target and a record of what was copied. A test arranges services, globals or
 * files, makes the call, then compares the result with the disk. Several path calls also create
 * folders or write settings, so those checks must follow the call.
 */
#include "common/folders.h"

#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/inifile.h"
#include "tests/support/ofenix_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace ofenix;
using ofenix::testing::OfenixTest;

namespace {

// German names of the data folder and its standard sub-folders.
const std::map<int, std::string> OrdnerTexte = {
    {528, "Daten"},          {529, "Firma"},   {530, "Notizen"},       {531, "Projekte"},
    {532, "Schornsteine"},   {533, "Rubrik"},  {534, "Textbausteine"}, {535, "Verbindungsstuecke"},
    {536, "Waermeerzeuger"}, {768, "Projekt"},
};

// Each test gets its own copy of the texts, so erasing or blanking an entry leaves the shared map
// and the other tests alone.
class Ordner : public OfenixTest {
  protected:
    void SetUp() override {
        OfenixTest::SetUp();
        texte = OrdnerTexte;
        // Looks the number up at call time, so a later texte.erase(528) takes effect without
        // installing the service again. An unknown number gives an empty string, the same as a
        // blanked entry.
        CommonServices().TextEinzahl = [this](int i) {
            const auto it = texte.find(i);
            return it == texte.end() ? std::string() : it->second;
        };
    }
    // Opens the ini file anew for each call, so it sees what the tested code has just stored. The
    // default "<fehlt>" tells a missing entry from an empty one.
    std::string Setting(const char* name) {
        return win::TIniFile(iniFile).ReadString(IniAbschnitt, name, "<fehlt>");
    }
    // The machine root's user folders, where the setup puts them.
    std::string Benutzer() const { return root + "/application data/Mivo-Ofenix/User"; }
    std::string Daten() const { return root + "/documents/Mivo-Ofenix"; }
    std::map<int, std::string> texte;
};

TEST(Pfade, JoiningAndTrailingSeparators) {
    struct Fall {
        const char* ordner;
        const char* name;
        const char* pfad;
    } faelle[] = {
        {" /home/a/Daten// ", "a.txt", "/home/a/Daten/a.txt"},
        {"/home/a/Daten", "", "/home/a/Daten"},
        {"C:\\Daten\\\\ ", "a.txt", "/Daten/a.txt"}, // a Windows name: no drive here, "\" becomes "/"
        {"Daten", "sub\\b.txt\\", "Daten/sub/b.txt"},
        {"", "a.txt", "a.txt"}, // no folder: the name stays relative
        {"/", "", "/"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f_PfadVerbinden(f.ordner, f.name), f.pfad) << f.ordner << " + " << f.name;

    // An empty folder must stay empty: turning it into "/" would make a relative name point at the
    // root.
    EXPECT_EQ(f_MitEndBackslash(""), "");
    EXPECT_EQ(f_MitEndBackslash("/a//"), "/a/");
    EXPECT_EQ(f_MitEndBackslash("a\\"), "a/");
    // A trailing run is removed as a whole even when it mixes both separators.
    EXPECT_EQ(f_OhneEndBackslash("/a/\\/"), "/a");
}

TEST_F(Ordner, MacrosReplaceTheirFirstOccurrenceInAnyLetterCase) {
    // Only the first $$prog$$ is replaced; the second, in capitals, stays as text. Macro
    // replacement also leaves the backslashes alone, unlike path joining.
    EXPECT_EQ(f_PfadMakrosErsetzen("$$prog$$\\x\\$$PROG$$"), prog + "\\x\\$$PROG$$");
    EXPECT_EQ(
        f_PfadMakrosErsetzen(
            "$$Daten$$/$$FIRMA$$/$$notiz$$/$$PROJEKT$$/$$SCHORN$$/$$TEXT$$/$$VERBST$$/$$WERZ$$/$$RUB$$"),
        "Daten/Firma/Notizen/Projekte/Schornsteine/Textbausteine/Verbindungsstuecke/Waermeerzeuger/Rubrik");
    EXPECT_EQ(f_PfadMakrosErsetzen("ohne"), "ohne");
    texte.erase(528);
    // Without text 528 the macro falls back to the fixed word DATA instead of vanishing.
    EXPECT_EQ(f_PfadMakrosErsetzen("ofenix $$DATEN$$"), "ofenix DATA");
}

TEST_F(Ordner, ProgramSubFolders) {
    EXPECT_EQ(ProgrammOrdner, prog + "/");
    EXPECT_EQ(f_ProgrammPfad("ofe_SCH.TX$"), prog + "/ofe_SCH.TX$");
    EXPECT_EQ(f_ProgrammUnterordner("x"), prog + "/x");
    EXPECT_EQ(f_UpdateOrdnerPfad("neu.zip"), prog + "/Quillon/neu.zip");
    EXPECT_EQ(f_OemDateiPfad("logo.bmp"), prog + "/ofenix OEM/logo.bmp");
    EXPECT_FALSE(rtl::DirectoryExists(prog + "/ofenix OEM")) << "read from only; the program folder may be read-only";
    EXPECT_FALSE(f_MitEndBackslash(ProgrammOrdner).empty());
}

TEST_F(Ordner, FolderSettingsFallBackToTheirDefaultsAndStoreThem) {
    // Nothing configured (the setup never ran on this root): the machine root's user folders,
    // as the setup registers them, are stored and created; nothing goes into the program folder.
    EXPECT_EQ(f_KonfigDateiPfad("a.cfg"), Benutzer() + "/a.cfg");
    // The path call above has a side effect: it resolves the missing setting to its default and
    // writes that to the ini file, which is why the setting is read only afterwards.
    EXPECT_EQ(Setting("CommonCfg"), Benutzer());
    EXPECT_EQ(f_DatenDateiPfad("b.ofp"), Daten() + "/b.ofp");
    EXPECT_EQ(Setting("CommonData"), Daten());
    EXPECT_TRUE(rtl::DirectoryExists(Daten()));
    EXPECT_TRUE(rtl::DirectoryExists(Benutzer()));
    EXPECT_FALSE(rtl::DirectoryExists(prog + "/ofenix User"));
    EXPECT_FALSE(rtl::DirectoryExists(prog + "/ofenix Daten"));

    // A configured user folder on a drive that is gone.
    ASSERT_TRUE(win::TIniFile(iniFile).WriteString(IniAbschnitt, "CommonUser", "Q:\\gibt es nicht"));
    // The unusable value is not just bypassed but overwritten with the default, as the next check
    // shows.
    EXPECT_EQ(f_BenutzerDateiPfad("c.txt"), Benutzer() + "/c.txt");
    EXPECT_EQ(Setting("CommonUser"), Benutzer());

    // A configured folder that exists is kept, macros and all.
    rtl::ForceDirectories(prog + "/eigene Daten");
    ASSERT_TRUE(win::TIniFile(iniFile).WriteString(IniAbschnitt, "CommonData", "$$PROG$$/eigene $$DATEN$$"));
    EXPECT_EQ(f_DatenDateiPfad("d.ofp"), prog + "/eigene Daten/d.ofp");
    EXPECT_EQ(Setting("CommonData"), "$$PROG$$/eigene $$DATEN$$");
    // Named in another letter case, it is found on disk.
    ASSERT_TRUE(win::TIniFile(iniFile).WriteString(IniAbschnitt, "CommonData", prog + "\\EIGENE daten"));
    // The result carries the spelling on disk, "eigene Daten", and not the configured "EIGENE
    // daten", which would lead nowhere on a file system that tells letter case apart.
    EXPECT_EQ(f_DatenDateiPfad("d.ofp"), prog + "/eigene Daten/d.ofp");
}

TEST_F(Ordner, AConfigurationFolderThatCannotBeCreatedEndsTheProgram) {
    std::vector<std::string> dialoge;
    std::vector<int> beendet;
    CommonServices().OrdnerFehlerDialog = [&](const std::string& text) { dialoge.push_back(text); };
    // Only records the exit code and returns, so the test survives the call and the function goes
    // on to hand back an empty path.
    CommonServices().ProzessBeenden = [&](int code) { beendet.push_back(code); };
    CommonServices().ProgrammTitel = [] { return std::string("Mivo Ofenix"); };
    InteraktiverModus = true;
    // A file where the folder should be: neither the setting nor the default can be made.
    ASSERT_TRUE(rtl::ForceDirectories(root + "/application data/Mivo-Ofenix"));
    ASSERT_TRUE(rtl::SafeWriteFile(Benutzer(), "kein Ordner"));

    EXPECT_EQ(f_KonfigDateiPfad("ofe_USR.cfg"), "");
    ASSERT_EQ(dialoge.size(), 1u);
    // The message opens with the folder on a line of its own, so the text up to the first line
    // break is compared.
    EXPECT_EQ(dialoge[0].substr(0, dialoge[0].find("\r\n")), Benutzer());
    EXPECT_NE(dialoge[0].find(
                  "Mivo Ofenix kann diesen Ordner nicht anlegen bzw.\r\ndie Datei ofe_USR.cfg nicht dort "
                  "speichern."),
              std::string::npos);
    EXPECT_NE(dialoge[0].find("cannot save the file ofe_USR.cfg there."), std::string::npos);
    EXPECT_EQ(beendet, std::vector<int>{1});

    // With a main window the window is closed instead; without windows no dialog.
    InteraktiverModus = false;
    bool geschlossen = false;
    // Returning true reports that the window has been closed. That takes the place of ending the
    // process, so beendet still holds its single entry from above.
    CommonServices().HauptFormSchliessen = [&] { return geschlossen = true; };
    P_OrdnerFehler("", "/x", "y");
    EXPECT_TRUE(geschlossen);
    EXPECT_EQ(dialoge.size(), 1u);
    EXPECT_EQ(beendet.size(), 1u);

    geschlossen = false;
    // A non-empty first argument is a path that was obtained, so no error handling runs.
    P_OrdnerFehler("/x/y", "/x", "y");
    EXPECT_FALSE(geschlossen);
}

TEST_F(Ordner, UserFoldersAndNumberedProjects) {
    // A negative user number counts as 0, so -3 leads to User_0 and not to a folder named User_-3.
    AktuellerBenutzer = -3;
    EXPECT_EQ(f_NutzerDateiPfad("ofe_USR.cfg"), Benutzer() + "/User_0/ofe_USR.cfg");
    EXPECT_TRUE(rtl::DirectoryExists(Benutzer() + "/User_0"));
    AktuellerBenutzer = 2;
    EXPECT_EQ(f_NummerierteProjektDatei(5), Benutzer() + "/User_2/Projekt 5.ofp");
    texte.erase(768);
    // The blank between text and number goes with the text: "Projekt 5.ofp" becomes "5.ofp",
    // without a leading space.
    EXPECT_EQ(f_NummerierteProjektDatei(5), Benutzer() + "/User_2/5.ofp");
    EXPECT_EQ(f_TestCsvPfad(), Benutzer() + "/ofe_test.csv");
    EXPECT_EQ(f_FirmenDateiPfad("logo.bmp"), Daten() + "/Firma/logo.bmp");
    // Asking for the path of a company file creates its folder as well.
    EXPECT_TRUE(rtl::DirectoryExists(Daten() + "/Firma"));

    CommonServices().AdressImportOrdner = [] { return std::string("/adressen/"); };
    CommonServices().AdressImportName = [] { return std::string("kunden.csv"); };
    EXPECT_EQ(f_AdressImportDatei(), "/adressen/kunden.csv");
}

TEST_F(Ordner, StandardSubFoldersAreCreatedOnceAndSkipEmptyNames) {
    const std::string daten = root + "/d";
    EXPECT_FALSE(f_StandardUnterordnerAnlegen(daten)); // a folder that does not exist
    rtl::ForceDirectories(daten);
    // A blank text switches its sub-folder off, so Rubrik is missing from the list below. That
    // list is compared whole, so a stray folder would show too.
    texte[533] = "";
    EXPECT_TRUE(f_StandardUnterordnerAnlegen(daten));
    EXPECT_EQ(rtl::FindFiles(daten, "*", rtl::faDirectory),
              (std::vector<std::string>{"Firma", "Notizen", "Projekte", "Schornsteine", "Textbausteine",
                                        "Verbindungsstuecke", "Waermeerzeuger"}));
    // True reports that folders were made; with all of them present the second call has nothing
    // left to do.
    EXPECT_FALSE(f_StandardUnterordnerAnlegen(daten));

    // A new data folder gets them when the user configuration asks for it.
    CommonServices().DatenUnterordnerErzwingen = [] { return true; };
    // This folder does not exist yet: the call creates it, and its sub-folders with it, before
    // returning the path.
    EXPECT_EQ(f_DateiInDatenOrdner(root + "/neu", "x"), root + "/neu/x");
    EXPECT_TRUE(rtl::DirectoryExists(root + "/neu/Firma"));
}

TEST_F(Ordner, WriteTestOfAFolder) {
    EXPECT_TRUE(f_OrdnerBeschreibbar(root));
    EXPECT_FALSE(rtl::FileExists(root + "/ofe_test.txt"));
    EXPECT_FALSE(f_OrdnerBeschreibbar(root + "/fehlt"));
    ASSERT_TRUE(rtl::SafeWriteFile(root + "/datei", "x"));
    // An existing plain file is no folder, even though the name is there.
    EXPECT_FALSE(f_OrdnerBeschreibbar(root + "/datei"));
    EXPECT_FALSE(f_OrdnerBeschreibbar(""));
}

TEST_F(Ordner, WaitingCountsTicksAcrossTheWrapOfTheCounter) {
    P_Warten(0);
    EXPECT_EQ(clock.pauses, 0);

    // The 1000 ms end at tick 744 after the wrap. Comparing the counter with that end value would
    // stop at once, while the unsigned 32-bit difference 744 - 0xFFFFFF00 still gives 1000.
    clock.now = 0xFFFFFF00u; // 256 ms before the 32-bit counter wraps
    P_Warten(1000);
    EXPECT_GE(clock.paused, 1000u);
    EXPECT_LT(clock.paused, 1010u);

    int nachrichten = 0;
    CommonServices().NachrichtenVerarbeiten = [&] { ++nachrichten; };
    P_Warten(50);
    // Messages are processed only in interactive mode; otherwise the wait must not call the
    // service.
    EXPECT_EQ(nachrichten, 0);
    InteraktiverModus = true;
    P_Warten(50);
    EXPECT_GT(nachrichten, 0);
}

class Oem : public Ordner {
  protected:
    void SetUp() override {
        Ordner::SetUp();
        oem = prog + "/ofenix OEM";
        daten = Daten();
        rtl::ForceDirectories(oem);
        // The copy does not create a missing target folder, so it is made here; a later test
        // removes it to provoke the failure.
        rtl::ForceDirectories(daten + "/Firma");
        ASSERT_TRUE(rtl::SafeWriteFile(oem + "/logo.bmp", "BM neu"));
        protokoll = Benutzer() + "/User_0/OEM_FileListDone.csv";
        ziel = daten + "/Firma/logo.bmp";
    }
    void Liste(std::initializer_list<const char*> zeilen) {
        OemDateiListe.Clear();
        for (const char* z : zeilen)
            OemDateiListe.Add(z);
    }
    std::string oem, daten, protokoll, ziel;
};

// Split at ';' this gives an empty first field, the source name, the target with its macro, the
// languages, the editions, two empty fields and the version 3, which is compared with the one in
// the record.
constexpr const char* LogoZeile = ";logo.bmp;$$FIRMA$$\\logo.bmp;/ALL;/STD/VARO;;;3";

TEST_F(Oem, AFileIsDueWhenItsRecordIsMissingOlderOrItsTargetIsGone) {
    struct Fall {
        const char* wozu;
        const char* protokollVorher; // nullptr: no record file
        bool zielDa;
        bool verteilt;
    } faelle[] = {
        {"no record", nullptr, true, true},
        {"older version", "<ziel>;2\r\n", true, true},
        {"same version", "<ziel>;3\r\n", true, false},
        {"same version, other case", "<ZIEL>;3\r\n", true, false},
        {"newer version", "<ziel>;4\r\n", true, false},
        {"same version, target gone", "<ziel>;3\r\n", false, true},
    };
    // The first entry starts with text instead of ';' and stands as a comment; its version 9 must
    // not turn up in the record.
    Liste({"Kommentar;x;y;/ALL;/STD;;;9", LogoZeile});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wozu);
        // Each case starts without target and record, or the outcome of the one before would
        // decide it.
        rtl::DeleteFile(ziel);
        rtl::DeleteFile(protokoll);
        if (f.zielDa) {
            ASSERT_TRUE(rtl::SafeWriteFile(ziel, "BM alt"));
        }
        if (f.protokollVorher) {
            // The target path is known only at run time, so the table holds placeholders. The
            // upper-case one checks that a record is matched regardless of letter case; a mismatch
            // would copy the file again.
            std::string p = f.protokollVorher;
            p = rtl::StringReplace(p, "<ziel>", ziel, rtl::rfNone);
            p = rtl::StringReplace(p, "<ZIEL>", rtl::AnsiUpperCase(ziel), rtl::rfNone);
            rtl::ForceDirectories(rtl::ExtractFileDir(protokoll));
            ASSERT_TRUE(rtl::SafeWriteFile(protokoll, "andere;1\r\n" + p));
        }
        P_OemDateienVerteilen();
        EXPECT_EQ(Read(ziel), f.verteilt ? "BM neu" : "BM alt");
        if (f.verteilt) {
            // An outdated entry is replaced, not added to: version 2 of the target becomes 3 in a
            // single line, and the unrelated "andere;1" in front of it survives the rewriting.
            EXPECT_EQ(Read(protokoll), (f.protokollVorher ? "andere;1\r\n" : "") + ziel + ";3\r\n");
        }
    }
}

// In the cases /DEU goes with language 1 and /ENG with 2, in either letter case; language 3
// matches neither. /STD needs both edition flags off, /VARO is met with only varo on, and /DVN
// with both on.
TEST_F(Oem, LanguagesAndEditionsChooseWhatIsDeployed) {
    struct Fall {
        const char* sprachen;
        const char* ausgaben;
        int sprache;
        bool edition40;
        bool varo;
        bool verteilt;
    } faelle[] = {
        {"/ALL", "/STD/VARO", 1, false, false, true}, {"/ALL", "/STD/VARO", 1, true, false, false},
        {"/ALL", "/std", 1, false, false, true},      {"/ALL", "/STD", 1, false, true, false},
        {"/ALL", "/VARO", 1, false, true, true},      {"/ALL", "/DVN", 1, true, true, true},
        {"/eng", "/STD", 2, false, false, true},      {"/ENG", "/STD", 1, false, false, false},
        {"/DEU/ENG", "/STD", 3, false, false, false}, {"/DEU/ENG", "/STD", 1, false, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.sprachen) + " " + f.ausgaben + " language " + std::to_string(f.sprache));
        // A copy left by the case before would break a case that expects no file.
        rtl::DeleteFile(ziel);
        rtl::DeleteFile(protokoll);
        const std::string zeile =
            std::string(";logo.bmp;$$FIRMA$$\\logo.bmp;") + f.sprachen + ";" + f.ausgaben + ";;;3";
        OemDateiListe.Clear();
        OemDateiListe.Add(zeile);
        CommonServices().SprachNummer = [&f] { return f.sprache; };
        CommonServices().IstKundenversion40 = [&f] { return f.edition40; };
        CommonServices().IstVaroVersion = [&f] { return f.varo; };
        P_OemDateienVerteilen();
        EXPECT_EQ(rtl::FileExists(ziel), f.verteilt);
    }
}

TEST_F(Oem, NothingIsDeployedWithoutADataFolderText) {
    Liste({LogoZeile});
    texte.erase(528);
    P_OemDateienVerteilen();
    // The macro alone would fall back to DATA, so the missing text has to stop the run before a
    // file or a record is written.
    EXPECT_FALSE(rtl::FileExists(ziel));
    EXPECT_FALSE(rtl::FileExists(protokoll));
}

TEST_F(Oem, TargetsOutsideTheDataFolderAreRefused) {
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofenix.exe.ini", "unangetastet"));
    // In order: climbing out, climbing out behind a macro, a macro for another folder, absolute
    // names with either separator, a drive and an empty target. The valid entry comes last, so a
    // refusal must skip one entry and not end the run.
    Liste({
        ";logo.bmp;..\\ofenix.exe.ini;/ALL;/STD;;;9",
        ";logo.bmp;$$FIRMA$$\\..\\..\\ofenix.exe.ini;/ALL;/STD;;;9",
        ";logo.bmp;$$PROG$$\\ofenix.exe.ini;/ALL;/STD;;;9",
        ";logo.bmp;/tmp/ofenix-oem-test.txt;/ALL;/STD;;;9",
        ";logo.bmp;\\tmp\\ofenix-oem-test.txt;/ALL;/STD;;;9",
        ";logo.bmp;C:\\ofenix-oem-test.txt;/ALL;/STD;;;9",
        ";logo.bmp;;/ALL;/STD;;;9",
        LogoZeile,
    });
    P_OemDateienVerteilen();
    EXPECT_EQ(Read(prog + "/ofenix.exe.ini"), "unangetastet");
    EXPECT_FALSE(rtl::FileExists("/tmp/ofenix-oem-test.txt"));
    // A refused absolute name must not be reinterpreted as one below the data folder either.
    EXPECT_FALSE(rtl::FileExists(daten + "/tmp/ofenix-oem-test.txt"));
    EXPECT_FALSE(rtl::FileExists(daten + "/ofenix-oem-test.txt"));
    // The harmless entry is deployed, and the record holds nothing else.
    EXPECT_EQ(Read(ziel), "BM neu");
    EXPECT_EQ(Read(protokoll), ziel + ";3\r\n");

    // A name that climbs out and back in stays inside and is allowed.
    Liste({";logo.bmp;$$FIRMA$$\\..\\Firma\\zwei.bmp;/ALL;/STD;;;1"});
    P_OemDateienVerteilen();
    EXPECT_EQ(Read(daten + "/Firma/zwei.bmp"), "BM neu");
}

TEST_F(Oem, CreatingSubFoldersDeploysTheFilesThatWaitForThem) {
    rtl::RemoveDir(daten + "/Firma");
    Liste({LogoZeile});
    P_OemDateienVerteilen(); // no company folder yet: the copy fails, the file stays due
    EXPECT_FALSE(rtl::FileExists(ziel));
    // Making the folders starts the distribution itself, so no second call to
    // P_OemDateienVerteilen is needed here.
    EXPECT_TRUE(f_StandardUnterordnerAnlegen(daten));
    EXPECT_EQ(Read(ziel), "BM neu");
}

} // namespace
