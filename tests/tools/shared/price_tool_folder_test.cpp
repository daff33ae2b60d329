// The price tool's folder: the installed folder the program runs from, else the installed
// place the setup registered, else the program's own for the price tool and none for the
// companion tools.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/rtl/files.h"
#include "platform/win/machine.h"
#include "platform/win/registry.h"
#include "tools/shared/price_tool_folder.h"

using namespace mivo_ofenix_tools;

namespace {

TEST(PriceToolFolder, TheRegisteredPlaceWhenItExistsElseTheProgramFolder) {
    const std::string root = win::MachineRoot();
    win::SetProgramFolder(root + "/programme");
    const auto ort = [](const std::string& wert) {
        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(PreistoolSchluessel, true));
        reg.WriteString("Ort", wert);
    };
    EXPECT_EQ(PreistoolOrdner(), root + "/programme") << "not installed";
    EXPECT_EQ(InstallierterPreistoolOrdner(), "") << "not installed";
    ort(root + "/Varokalk_38/");
    EXPECT_EQ(PreistoolOrdner(), root + "/programme") << "the registered folder is gone";
    EXPECT_EQ(InstallierterPreistoolOrdner(), "") << "the registered folder is gone";
    ASSERT_TRUE(rtl::ForceDirectories(root + "/Varokalk_38"));
    EXPECT_EQ(PreistoolOrdner(), root + "/Varokalk_38");
    EXPECT_EQ(InstallierterPreistoolOrdner(), root + "/Varokalk_38");
    win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey(PreistoolSchluessel);
    win::SetProgramFolder("");
}

// The setup installed the price tool twice; the second place is registered. A copy started
// from the first keeps to its own projects, settings and invoice counter; one started from
// the suite's program folder, whose settings file names no folder, takes the registered one.
TEST(PriceToolFolder, AnInstalledCopyKeepsToItsOwnFolder) {
    const std::string root = win::MachineRoot();
    const auto einstellungen = [](const std::string& ordner, const std::string& text) {
        ASSERT_TRUE(rtl::ForceDirectories(ordner));
        ASSERT_TRUE(rtl::SafeWriteFile(ordner + "/varokalk.ini", text));
    };
    einstellungen(root + "/Varokalk_38", "[PATH]\r\nkalkpath=" + root + "/Varokalk_38/\r\n");
    einstellungen(root + "/Zweit", "[PATH]\r\nkalkpath=" + root + "/Zweit/\r\n");
    einstellungen(root + "/suite", "[GENERAL]\r\nversion=351\r\n");
    einstellungen(root + "/Kopie", "[PATH]\r\nkalkpath=" + root + "/Varokalk_38/\r\n");
    {
        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(PreistoolSchluessel, true));
        reg.WriteString("Ort", root + "/Zweit/");
    }
    struct Fall {
        const char* programmordner;
        const char* ordner;
    };
    for (const Fall& fall : {Fall{"/Varokalk_38", "/Varokalk_38"}, Fall{"/Zweit", "/Zweit"},
                             Fall{"/suite", "/Zweit"}, Fall{"/Kopie", "/Zweit"}}) {
        SCOPED_TRACE(fall.programmordner);
        win::SetProgramFolder(root + fall.programmordner);
        EXPECT_EQ(InstallierterPreistoolOrdner(), root + fall.ordner);
        EXPECT_EQ(PreistoolOrdner(), root + fall.ordner);
    }
    win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey(PreistoolSchluessel);
    win::SetProgramFolder("");
}

} // namespace
