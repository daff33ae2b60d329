// The price tool's folder: the installed place the setup registered, else the program's own
// for the price tool and none for the companion tools.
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

} // namespace
