// The settings rule of the tools unit: shared ini file first (only for Ofenix's keys), then
// the registry, then the default, and a value not taken from the ini file copied into it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/rtl/files.h"
#include "platform/win/inifile.h"
#include "platform/win/registry.h"
#include "tools/shared/ofenix_settings.h"

using namespace mivo_ofenix_tools;

namespace {

// Each test builds a state of registry and shared ini file, asks for a setting, then checks both
// the returned text and what the file holds afterwards. The fixture supplies the path of the
// shared file and a helper that writes registry texts; the file counts as shared once a test
// registers that path as "MivoIni". TearDown wipes both stores, and the table test also calls it
// between rows so that no row sees values copied by an earlier one.
class OfenixSettings : public ::testing::Test {
  protected:
    // MIVO_ROOT has to be set, because std::string cannot be built from a null pointer. Just the
    // path is composed here; folder and file are left for the tests to create, so that they can
    // also check the case without a file.
    void SetUp() override { ini = std::string(std::getenv("MIVO_ROOT")) + "/gemeinsam/MIVO.INI"; }
    void TearDown() override {
        win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey("SOFTWARE\\Mivo");
        std::filesystem::remove_all(std::filesystem::path(ini).parent_path());
    }
    // A failed ASSERT_TRUE leaves only this helper, not the calling test, which goes on and then
    // fails at its own expectations.
    static void Registry(const std::string& key, const std::string& name, const std::string& value) {
        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(key, true));
        reg.WriteString(name, value);
    }
    std::string ini;
};

// One row holds the state before the call, the four arguments of the call, the expected result and
// the expected file content. inDatei has an effect only together with mivoIni, since otherwise no
// file is written.
struct Fall {
    const char* name;
    bool mivoIni;                       // the registry names the shared ini file
    std::optional<std::string> inDatei; // ProgDir in section [Ofenix] of the file
    std::optional<std::string> inRegistry;
    HKEY root;
    const char* key;
    const char* wert;
    const char* standard;
    const char* ergebnis;
    std::optional<std::string> dateiDanach; // ProgDir in the file afterwards (nullopt: no file)
};

// Two rows are easy to misread. OtherKeyReadsRegistryOnly skips "/opt/ini" because its key is in
// lower case, yet the "/opt/reg" it finds still replaces the entry in the file. NoRoot, NoKey and
// NoName return an empty text even though "/opt/std" is passed as default, and leave the file as
// it was.
const Fall Faelle[] = {
    {"OnlyRegistry",
     false,
     {},
     "/opt/reg",
     win::HKEY_LOCAL_MACHINE,
     OfenixSchluessel,
     "ProgDir",
     "",
     "/opt/reg",
     {}},
    {"IniWins", true, "/opt/ini", "/opt/reg", win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "ProgDir", "",
     "/opt/ini", "/opt/ini"},
    {"RegistryCopiedIntoIni",
     true,
     {},
     "/opt/reg",
     win::HKEY_LOCAL_MACHINE,
     OfenixSchluessel,
     "ProgDir",
     "",
     "/opt/reg",
     "/opt/reg"},
    {"DefaultCopiedIntoIni",
     true,
     {},
     {},
     win::HKEY_LOCAL_MACHINE,
     OfenixSchluessel,
     "ProgDir",
     "/opt/std",
     "/opt/std",
     "/opt/std"},
    {"NothingAnywhere", true, {}, {}, win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "ProgDir", "", "", ""},
    // The ini file is read only for the suite's keys, compared exactly; the registry
    // compares without regard to case.
    {"OtherKeyReadsRegistryOnly", true, "/opt/ini", "/opt/reg", win::HKEY_LOCAL_MACHINE,
     "software\\mivo\\ofenix", "ProgDir", "", "/opt/reg", "/opt/reg"},
    {"OtherRootReadsRegistryOnly",
     true,
     "/opt/ini",
     {},
     win::HKEY_CURRENT_USER,
     OfenixSchluessel,
     "ProgDir",
     "/opt/std",
     "/opt/std",
     "/opt/std"},
    {"NoRoot", true, "/opt/ini", "/opt/reg", 0, OfenixSchluessel, "ProgDir", "/opt/std", "", "/opt/ini"},
    {"NoKey", true, "/opt/ini", "/opt/reg", win::HKEY_LOCAL_MACHINE, "", "ProgDir", "/opt/std", "",
     "/opt/ini"},
    {"NoName", true, "/opt/ini", "/opt/reg", win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "", "/opt/std", "",
     "/opt/ini"},
};

} // namespace

TEST_F(OfenixSettings, RuleTable) {
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.name);
        // Clears what the previous row left. SetUp need not run again, as the path in ini stays
        // valid, but the folder is gone and must be created anew below.
        TearDown();
        if (f.mivoIni) {
            Registry(MivoSchluessel, "MivoIni", ini);
            std::filesystem::create_directories(std::filesystem::path(ini).parent_path());
            // This unrelated entry makes the file and its section exist even in rows without
            // ProgDir, so those rows test a missing entry and not a missing file.
            win::TIniFile(ini).WriteString("Ofenix", "Andere", "x");
            if (f.inDatei) win::TIniFile(ini).WriteString("Ofenix", "ProgDir", *f.inDatei);
        }
        // Stored under the regular key whatever key the row asks for, so the lower-case row can
        // find it only through the registry's case-blind comparison.
        if (f.inRegistry) Registry(OfenixSchluessel, "ProgDir", *f.inRegistry);

        EXPECT_EQ(OfenixEinstellung(f.root, f.key, f.wert, f.standard), f.ergebnis);
        // The section was written as "Ofenix" and is read as "ofenix", so the lookup must ignore
        // case. An expected empty text also fits a missing entry, because the default passed is
        // empty.
        if (f.dateiDanach)
            EXPECT_EQ(win::TIniFile(ini).ReadString("ofenix", "ProgDir", ""), *f.dateiDanach);
        else
            EXPECT_FALSE(rtl::FileExists(ini));
    }
}

TEST_F(OfenixSettings, MissingSharedIniIsCreatedAndFilled) {
    Registry(MivoSchluessel, "MivoIni", ini);
    Registry(OfenixSchluessel, "CommonUser", "/home/u/ofenix User");
    // The folder is made but not the file, so the first lookup has to create the file itself.
    std::filesystem::create_directories(std::filesystem::path(ini).parent_path());
    ASSERT_FALSE(rtl::FileExists(ini));
    EXPECT_EQ(OfenixCommonUser(), "/home/u/ofenix User");
    ASSERT_TRUE(rtl::FileExists(ini));
    const win::TIniFile datei(ini);
    EXPECT_FALSE(datei.ReadString("ofenix", "Create", "").empty());
    EXPECT_EQ(datei.ReadString("ofenix", "CommonUser", ""), "/home/u/ofenix User");
    EXPECT_EQ(GemeinsameIniLesen("Ofenix", "CommonUser"), "/home/u/ofenix User");
    EXPECT_TRUE(GemeinsameIniSchreiben("Ofenix", "ProgExe", "/opt/ofenix/ofenix"));
    // No ProgExe was put in the registry, so this answer can come only from the entry just written
    // to the file.
    EXPECT_EQ(OfenixProgExe(), "/opt/ofenix/ofenix");
}

TEST_F(OfenixSettings, UnreadableValuesGiveEmptyTexts) {
    // No "MivoIni" is registered in this test, so there is no shared file: reading gives an empty
    // text and writing reports false.
    EXPECT_EQ(GemeinsameIni(), "");
    EXPECT_EQ(GemeinsameIniLesen("ofenix", "ProgDir"), "");
    EXPECT_FALSE(GemeinsameIniSchreiben("ofenix", "ProgDir", "x"));
    {
        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(OfenixSchluessel, true));
        // The value exists under the right name but as an integer; the read below must give an
        // empty text, not "7" and not an exception.
        reg.WriteInteger("ProgDir", 7); // no text
    }
    EXPECT_EQ(RegistryWertLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "ProgDir"), "");
    EXPECT_EQ(RegistryWertLesen(win::HKEY_LOCAL_MACHINE, "SOFTWARE\\Fehlt", "ProgDir"), "");
    EXPECT_EQ(OfenixProgDir(), "");
}
