/*
 * Checks where a setting is read from and written to, either the shared ini file or the registry,
 * and what the error messages say. Most settings cases prepare a store directly, call the function
 * under test, then look into the stores again with the helpers, so a value that landed in the
 * wrong place shows up. The cases work on shared state: the path in iniFile, the flag
 * MeldungenAktiv, the hooks in CommonServices() and the write fault hook. The order of steps
 * within a case therefore matters, because a read can itself copy a value into the ini file.
 */
#include "common/settings.h"

#include "platform/win/inifile.h"
#include "tests/support/ofenix_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;
using ofenix::testing::OfenixTest;
using win::HKEY_CURRENT_USER;
using win::HKEY_LOCAL_MACHINE;

namespace {

class Einstellungen : public OfenixTest {
  protected:
    // The default "<fehlt>" keeps a missing entry apart from one that exists but is empty.
    std::string Ini(const std::string& name) {
        return win::TIniFile(iniFile).ReadString(IniAbschnitt, name, "<fehlt>");
    }
    // A failing ASSERT leaves just this helper, not the calling test, which then runs on with the
    // failure recorded. The same holds for SetReg and DeleteReg.
    void SetIni(const std::string& name, const std::string& wert) {
        ASSERT_TRUE(win::TIniFile(iniFile).WriteString(IniAbschnitt, name, wert));
    }
    void SetReg(HKEY root, const std::string& key, const std::string& name, const std::string& wert) {
        ASSERT_TRUE(f_RegistrySchreiben(root, key, name, wert));
    }
    // Both steps are asserted so that a later read cannot find the value merely because it was
    // never removed.
    void DeleteReg(HKEY root, const std::string& key, const std::string& name) {
        win::TRegistry reg(root);
        ASSERT_TRUE(reg.OpenKey(key, false));
        ASSERT_TRUE(reg.DeleteValue(name));
    }
};

// The rows share one ini file and one registry, so each uses a name of its own; a value copied by
// one row would otherwise change the result of another.
TEST_F(Einstellungen, ReadRuleIniFirstForOwnKeysThenRegistryThenDefaultAndCopyIntoIni) {
    struct Fall {
        const char* wozu;
        // With root 0 the result is empty even though row K offers the default "std", and its ini
        // entry stays untouched.
        HKEY root;
        // A key other than the two constants gets the registry rule even under HKEY_LOCAL_MACHINE:
        // row G has both values, and "reg" wins and replaces "ini".
        const char* key;
        const char* name;
        const char* ini; // nullptr: not in the ini file
        const char* reg; // nullptr: not in the registry
        // A default that is used is also copied into the ini file (D, I), but an empty one is not:
        // E stays missing and J keeps "ini".
        const char* standard;
        const char* ergebnis;
        // The ini entry after the read, "<fehlt>" for none. Row H shows that a user value
        // overwrites an existing entry: "ini" becomes "reg".
        const char* iniDanach;
    } faelle[] = {
        {"own key: ini wins", HKEY_LOCAL_MACHINE, OfenixSchluessel, "A", "ini", "reg", "std", "ini", "ini"},
        {"own key: registry copied", HKEY_LOCAL_MACHINE, OfenixSchluessel, "B", nullptr, "reg", "std", "reg",
         "reg"},
        {"own key: empty ini value", HKEY_LOCAL_MACHINE, OfenixSchluessel, "C", "", "reg", "std", "reg",
         "reg"},
        {"own key: default copied", HKEY_LOCAL_MACHINE, OfenixSchluessel, "D", nullptr, nullptr, "std", "std",
         "std"},
        {"own key: nothing at all", HKEY_LOCAL_MACHINE, OfenixSchluessel, "E", nullptr, nullptr, "", "",
         "<fehlt>"},
        {"bill of materials key", HKEY_LOCAL_MACHINE, StuecklistenSchluessel, "F", "ini", "reg", "", "ini",
         "ini"},
        {"key compared exactly", HKEY_LOCAL_MACHINE, "SOFTWARE\\Mivo\\OFENIX", "G", "ini", "reg", "", "reg",
         "reg"},
        {"current user: registry", HKEY_CURRENT_USER, OfenixSchluessel, "H", "ini", "reg", "", "reg", "reg"},
        {"current user: default", HKEY_CURRENT_USER, OfenixSchluessel, "I", "ini", nullptr, "std", "std",
         "std"},
        {"current user: nothing", HKEY_CURRENT_USER, OfenixSchluessel, "J", "ini", nullptr, "", "", "ini"},
        {"no root", 0, OfenixSchluessel, "K", "ini", nullptr, "std", "", "ini"},
        {"no name", HKEY_LOCAL_MACHINE, OfenixSchluessel, "", nullptr, nullptr, "std", "", "<fehlt>"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wozu);
        // The test is for null, not for empty text, so row C really writes an empty entry and
        // proves that it counts as not set.
        if (f.ini) SetIni(f.name, f.ini);
        if (f.reg) SetReg(f.root, f.key, f.name, f.reg);
        EXPECT_EQ(f_EinstellungLesen(f.root, f.key, f.name, f.standard), f.ergebnis);
        // The row without a name has no entry that could be looked up afterwards.
        if (*f.name) {
            EXPECT_EQ(Ini(f.name), f.iniDanach);
        }
    }
}

TEST_F(Einstellungen, ACopiedOwnValueOutlivesTheRegistryButAUserValueDoesNot) {
    SetReg(HKEY_LOCAL_MACHINE, OfenixSchluessel, "CommonData", "/daten");
    EXPECT_EQ(f_EinstellungLesen(HKEY_LOCAL_MACHINE, OfenixSchluessel, "CommonData", ""), "/daten");
    // With the registry value gone, the second read can get "/daten" only from the ini copy that
    // the first read made.
    DeleteReg(HKEY_LOCAL_MACHINE, OfenixSchluessel, "CommonData");
    EXPECT_EQ(f_EinstellungLesen(HKEY_LOCAL_MACHINE, OfenixSchluessel, "CommonData", ""), "/daten");

    SetReg(HKEY_CURRENT_USER, OfenixSchluessel, "LastUser", "3");
    EXPECT_EQ(f_EinstellungLesen(HKEY_CURRENT_USER, OfenixSchluessel, "LastUser", ""), "3");
    // The copy in the ini file exists here too, yet the next read must return the changed "4": for
    // the user's root the registry leads and the copy does not.
    EXPECT_EQ(Ini("LastUser"), "3");
    SetReg(HKEY_CURRENT_USER, OfenixSchluessel, "LastUser", "4");
    EXPECT_EQ(f_EinstellungLesen(HKEY_CURRENT_USER, OfenixSchluessel, "LastUser", ""), "4");
}

TEST_F(Einstellungen, WriteRuleOwnKeysIntoTheIniOthersIntoTheRegistry) {
    EXPECT_TRUE(f_EinstellungSchreiben(HKEY_LOCAL_MACHINE, OfenixSchluessel, "Quillon", "740000"));
    EXPECT_EQ(Ini("Quillon"), "740000");
    // An empty result proves that the value was not written to both places.
    EXPECT_EQ(f_RegistryLesen(HKEY_LOCAL_MACHINE, OfenixSchluessel, "Quillon"), "");

    EXPECT_TRUE(f_EinstellungSchreiben(HKEY_CURRENT_USER, OfenixSchluessel, "Version", "2.3.4"));
    EXPECT_EQ(f_RegistryLesen(HKEY_CURRENT_USER, OfenixSchluessel, "Version"), "2.3.4");
    EXPECT_EQ(Ini("Version"), "<fehlt>");

    // A text the ini file cannot hold goes to the registry instead.
    EXPECT_TRUE(f_EinstellungSchreiben(HKEY_LOCAL_MACHINE, OfenixSchluessel, "Zwei", "a\r\nb"));
    EXPECT_EQ(f_RegistryLesen(HKEY_LOCAL_MACHINE, OfenixSchluessel, "Zwei"), "a\r\nb");

    // A missing name, root or key is refused with false.
    EXPECT_FALSE(f_EinstellungSchreiben(HKEY_LOCAL_MACHINE, OfenixSchluessel, "", "x"));
    EXPECT_FALSE(f_EinstellungSchreiben(0, OfenixSchluessel, "Name", "x"));
    EXPECT_FALSE(f_EinstellungSchreiben(HKEY_CURRENT_USER, "", "Name", "x"));
    // The complete list of names shows that neither the refused writes nor "Version" and "Zwei"
    // left an entry. "Create" comes from the creation of the file.
    EXPECT_EQ(win::TIniFile(iniFile).ReadSection(IniAbschnitt),
              (std::vector<std::string>{"Create", "Quillon"}));
}

TEST_F(Einstellungen, TheSharedIniFileIsCreatedWhenTheRegistryNamesAMissingOne) {
    // Without this the later check for existence would prove nothing about the call in between.
    ASSERT_FALSE(rtl::FileExists(iniFile));
    EXPECT_EQ(f_GemeinsameIniDatei(), iniFile);
    ASSERT_TRUE(rtl::FileExists(iniFile));
    EXPECT_NE(Ini("Create"), "<fehlt>");
    EXPECT_NE(Ini("Create"), "");
    // An existing file is used as it is.
    SetIni("Create", "alt");
    // The text "alt" survives only if the second call leaves the file's content alone.
    EXPECT_EQ(f_GemeinsameIniDatei(), iniFile);
    EXPECT_EQ(Ini("Create"), "alt");
}

TEST_F(Einstellungen, WithoutASharedIniPathTheProgramEndsWithError40) {
    win::TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(MivoSchluessel, false));
    ASSERT_TRUE(reg.DeleteValue("MivoIni"));
    // Messages are shown only while this is on, and the exit check below matches the text the
    // ending program prints.
    MeldungenAktiv = true;
    // EXPECT_EXIT runs the call in a child process, so the test itself lives on and can check the
    // message text afterwards.
    EXPECT_EXIT(f_EinstellungLesen(HKEY_LOCAL_MACHINE, OfenixSchluessel, "CommonCfg", ""),
                ::testing::ExitedWithCode(1), "FEHLER / PROGRAMMABBRUCH.*MIVO.INI");
    // The message says what to do on this system: set the suite up, then start again.
    CommonServices().ProgrammTitel = [] { return std::string("Mivo-Ofenix"); };
    const std::string text = f_FehlerMeldungText(40, "MIVO.INI");
    EXPECT_NE(text.find("Datei MIVO.INI fehlt."), std::string::npos) << text;
    EXPECT_NE(text.find("Mivo-Ofenix ist auf diesem Rechner noch nicht eingerichtet."), std::string::npos) << text;
    EXPECT_NE(text.find("\"montano /S\""), std::string::npos) << text;
    EXPECT_NE(text.find("./run.sh"), std::string::npos) << text;
    EXPECT_EQ(text.find("Vista"), std::string::npos) << text;
}

TEST_F(Einstellungen, RegistryReadsAndVerifiedWrites) {
    EXPECT_EQ(f_RegistryLesen(HKEY_CURRENT_USER, "SOFTWARE\\Fehlt", "x"), "");
    EXPECT_TRUE(f_RegistrySchreiben(HKEY_CURRENT_USER, "SOFTWARE\\Mivo\\Neu", "Wert", "\xE4\xF6\xFC"));
    // The three single bytes above ASCII must come back unchanged, without any conversion of the
    // character set.
    EXPECT_EQ(f_RegistryLesen(HKEY_CURRENT_USER, "SOFTWARE\\Mivo\\Neu", "Wert"), "\xE4\xF6\xFC");
    EXPECT_FALSE(f_RegistrySchreiben(HKEY_CURRENT_USER, "SOFTWARE\\Mivo\\Neu", "", "x"));

    EXPECT_TRUE(f_BenutzerRegistrySchreibbar());
    EXPECT_FALSE(f_RegistrySchreibbar(HKEY_LOCAL_MACHINE)); // a Windows after XP
    EXPECT_FALSE(f_RegistrySchreibbar(0));
    win::SetRegistryRootWritable(HKEY_CURRENT_USER, false);
    EXPECT_FALSE(f_BenutzerRegistrySchreibbar());
    EXPECT_FALSE(f_RegistrySchreiben(HKEY_CURRENT_USER, "SOFTWARE\\Mivo\\Neu", "Wert", "y"));
    // The refused write of "y" must leave the earlier value in place.
    EXPECT_EQ(f_RegistryLesen(HKEY_CURRENT_USER, "SOFTWARE\\Mivo\\Neu", "Wert"), "\xE4\xF6\xFC");
}

TEST_F(Einstellungen, FailedWritesFallBackOrReturnFalseInsteadOfRaising) {
    // The shared ini file cannot be written (a full disk): own keys go to the registry.
    ASSERT_EQ(f_GemeinsameIniDatei(), iniFile);
    const std::string ini = iniFile;
    // Returning true makes the write to that path fail. The path is captured by value, so the hook
    // does not depend on the fixture's member.
    rtl::SetWriteFaultHook([ini](const std::string& path) { return path == ini; });
    EXPECT_FALSE(f_IniSchreiben(IniAbschnitt, "Quillon", "740000"));
    EXPECT_TRUE(f_EinstellungSchreiben(HKEY_LOCAL_MACHINE, OfenixSchluessel, "Quillon", "740000"));
    EXPECT_EQ(f_RegistryLesen(HKEY_LOCAL_MACHINE, OfenixSchluessel, "Quillon"), "740000");
    EXPECT_EQ(Ini("Quillon"), "<fehlt>");
    // A read whose copy into the ini file fails still gives the value.
    SetReg(HKEY_CURRENT_USER, OfenixSchluessel, "Version", "2.5.1");
    EXPECT_EQ(f_EinstellungLesen(HKEY_CURRENT_USER, OfenixSchluessel, "Version", ""), "2.5.1");

    // Nothing can be written at all: false, and the registry keeps its old value.
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    EXPECT_FALSE(f_RegistrySchreiben(HKEY_CURRENT_USER, OfenixSchluessel, "Version", "9"));
    EXPECT_FALSE(f_EinstellungSchreiben(HKEY_LOCAL_MACHINE, OfenixSchluessel, "Quillon", "1"));
    EXPECT_FALSE(f_EinstellungSchreiben(HKEY_CURRENT_USER, OfenixSchluessel, "Version", "9"));
    EXPECT_EQ(f_RegistryLesen(HKEY_CURRENT_USER, OfenixSchluessel, "Version"), "2.5.1");
    // Has to be removed before the file and folder operations below, which would otherwise fail as
    // well.
    rtl::SetWriteFaultHook(nullptr);

    // The ini path names a folder (in place of a file): no shared ini file, so settings
    // are read from and written to the registry alone.
    rtl::DeleteFile(iniFile);
    // The file had to be deleted first, since a folder cannot be created under the name of an
    // existing file.
    ASSERT_TRUE(rtl::ForceDirectories(iniFile));
    EXPECT_EQ(f_GemeinsameIniDatei(), "");
    EXPECT_FALSE(f_IniSchreiben(IniAbschnitt, "A", "1"));
    EXPECT_TRUE(f_EinstellungSchreiben(HKEY_LOCAL_MACHINE, OfenixSchluessel, "Quillon", "2"));
    // The registry still held "740000" from above, so "2" proves that the write arrived there.
    EXPECT_EQ(f_EinstellungLesen(HKEY_LOCAL_MACHINE, OfenixSchluessel, "Quillon", ""), "2");
    rtl::RemoveDir(iniFile);
}

class Fehlermeldungen : public OfenixTest {
  protected:
    void SetUp() override {
        // The base class comes first, so the hook is set on top of whatever it prepares.
        OfenixTest::SetUp();
        CommonServices().SystemMeldung = [this](const std::string& text, const std::string& caption) {
            // Joining caption and text lets one comparison check both.
            gezeigt.push_back(caption + "|" + text);
        };
    }
    std::vector<std::string> gezeigt;
};

// The same call (4, 33) is made with messages off and on, so the flag alone makes the difference;
// kind 3 stays silent even with messages on.
TEST_F(Fehlermeldungen, OnlyKind4IsShownAndOnlyWhileMessagesAreOn) {
    P_FehlerMelden(4, 33, "/daten");
    EXPECT_TRUE(gezeigt.empty());

    MeldungenAktiv = true;
    P_FehlerMelden(3, 32, "/daten");
    EXPECT_TRUE(gezeigt.empty());
    P_FehlerMelden(4, 33, "/daten");
    // An ASSERT, because the next check reads element 0.
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0],
              "FEHLER / PROGRAMMABBRUCH|   Ordner /daten   \r\n   In diesem Ordner k\xF6nnen keine Daten "
              "gespeichert werden.   \r\n   Daher k\xF6nnen die Benutzereinstellungen nicht gesichert "
              "werden!   ");
}

TEST_F(Fehlermeldungen, TextsWithLineBreaksParameterAndMargins) {
    // Every line gets a margin of three blanks on both sides, so the empty line in the middle
    // consists of six.
    EXPECT_EQ(f_FehlerMeldungText(41, "MIVO.INI"),
              "   Datei MIVO.INI fehlt.   \r\n      \r\n   Missing file MIVO.INI.   ");
    EXPECT_EQ(f_FehlerMeldungText(7, "x"), "   Unbekannter Fehler.   ");
    // The parameter goes in after the line breaks, so its own "//" stays.
    EXPECT_EQ(f_FehlerMeldungText(32, "//srv/d"),
              "   Im Ordner //srv/d k\xF6nnen keine Daten gespeichert werden.   ");
    // Three blanks, 13 characters of text, three blanks and the line break make 21.
    EXPECT_EQ(f_FehlerMeldungText(11, "c").substr(0, 21), "   CommonCfg = c   \r\n");

    CommonServices().ProgrammTitel = [] { return std::string("Mivo Ofenix"); };
    const std::string t40 = f_FehlerMeldungText(40, "MIVO.INI");
    EXPECT_NE(t40.find("Mivo Ofenix ist auf diesem Rechner noch nicht eingerichtet."), std::string::npos);
    EXPECT_NE(t40.find("Mivo Ofenix is not set up on this machine yet."), std::string::npos);
    // No placeholder may be left, although the text uses the program title more than once.
    EXPECT_EQ(t40.find("%%"), std::string::npos);
}

} // namespace
