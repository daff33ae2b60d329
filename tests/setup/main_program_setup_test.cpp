// The main program's own setup on the medium: where it finds Ofenix and what it registers.
#include "setup/core/main_program_setup.h"
#include "tests/setup/setup_fixture.h"

#include "platform/win/inifile.h"

using namespace montano;
using namespace montanotest;

namespace {

using MainProgramSetup = SetupFixture;

// The steps build on each other: with only varoparam.dat present the search gives an empty string,
// then a program in the root is found from the sub-folder, and finally one in the sub-folder
// itself wins over the root's, which is still there. Creating the nearer program first would hide
// the step to the root.
TEST_F(MainProgramSetup, FindsTheProgramBesideItselfOrInTheMediumsRoot) {
    Schreiben(medium_ + "4705/Mivo/varoparam.dat", "");
    EXPECT_EQ(HauptprogrammOrdnerSuchen(medium_ + "4705/Mivo"), "");
    Schreiben(medium_ + "ofenix", "programm");
    // The argument ends in a slash here and not in the other calls, yet the folder comes back
    // without a trailing delimiter.
    EXPECT_EQ(HauptprogrammOrdnerSuchen(medium_ + "4705/Mivo/"), rtl::ExcludeTrailingPathDelimiter(medium_));
    Schreiben(medium_ + "4705/Mivo/ofenix", "programm");
    EXPECT_EQ(HauptprogrammOrdnerSuchen(medium_ + "4705/Mivo"), medium_ + "4705/Mivo");
}

TEST_F(MainProgramSetup, RegistersTheProgramAndPutsItsFoldersIntoTheUsersFolders) {
    // The program's texts name the data folder's sub-folders.
    ASSERT_TRUE(rtl::ForceDirectories(medium_));
    ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/ofe_LNG.TX$", medium_ + "ofe_LNG.TX$", false));
    std::string fehler;
    ASSERT_TRUE(HauptprogrammRegistrieren(medium_, fehler)) << fehler;
    const std::string ini = win::WindowsFolder() + "/MIVO.INI";
    EXPECT_EQ(RegistryLesen("SOFTWARE\\Mivo", "MivoIni"), ini);
    const std::string daten = win::DocumentsFolder() + "/Mivo-Ofenix";
    const std::string benutzer = win::AppDataFolder() + "/Mivo-Ofenix/User";
    // No program file is written in this test, so ProgExe is expected from the folder alone.
    // medium_ ends in a delimiter, but ProgDir must not. CommonCfg and CommonUser share one
    // folder.
    for (const auto& [name, wert] : {std::pair<const char*, std::string>{"ProgDir", basis_ + "medium"},
                                     {"ProgExe", basis_ + "medium/ofenix"},
                                     {"CommonData", daten},
                                     {"CommonCfg", benutzer},
                                     {"CommonUser", benutzer}}) {
        // Registry and INI file must hold the same value under the same name.
        EXPECT_EQ(RegistryLesen("SOFTWARE\\Mivo\\ofenix", name), wert) << name;
        EXPECT_EQ(win::TIniFile(ini).ReadString("ofenix", name, ""), wert) << name;
    }
    EXPECT_TRUE(rtl::DirectoryExists(benutzer));
    // The literal is split after \xFC because the c that follows is a hex digit and would be read
    // as part of the escape.
    for (const char* unter : {"Projekte", "Notizen", "Texte", "Verbindungsst\xFC" "cke"})
        EXPECT_TRUE(rtl::DirectoryExists(rtl::ResolvePath(daten + "/" + unter))) << unter;

    // A second setup keeps the folders the user has chosen since.
    win::TIniFile(ini).WriteString("ofenix", "CommonData", basis_ + "Projekte der Firma");
    ASSERT_TRUE(HauptprogrammRegistrieren(medium_, fehler)) << fehler;
    EXPECT_EQ(win::TIniFile(ini).ReadString("ofenix", "CommonData", ""), basis_ + "Projekte der Firma");
}

TEST_F(MainProgramSetup, AMachineThatCannotBeWrittenIsReported) {
    win::SetRegistryRootWritable(win::HKEY_LOCAL_MACHINE, false);
    std::string fehler;
    EXPECT_FALSE(HauptprogrammRegistrieren(medium_, fehler));
    // The message ends with the name of the value that could not be written, here the one directly
    // under SOFTWARE\Mivo.
    EXPECT_EQ(fehler, "Registrierung nicht geschrieben: MivoIni");
}

} // namespace
