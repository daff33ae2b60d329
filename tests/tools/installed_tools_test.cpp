// The companion tools installed with the price tool: their data lie in the price tool's
// folder, which the setup registered; the program folder stays read-only and untouched
// while they save.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win/registry.h"
#include "tests/support/read_only_folder.h"
#include "tests/tools/tool_fixture.h"
#include "tools/offset/core/leg_table.h"
#include "tools/offset/forms/main_form.h"
#include "tools/shared/price_tool_folder.h"
#include "tools/zazez/core/address_file.h"
#include "tools/zazez/forms/main_form.h"

namespace vt = vcl::testing;

namespace {

// Each sample lies in both folders, so a tool that took its data from beside the program could
// still run here; the saved values and the unchanged program folder tell the two apart.
class InstalledTools : public tooltest::ToolFixture {
  protected:
    void SetUp() override {
        ToolFixture::SetUp();
        installed = std::string(std::getenv("MIVO_ROOT")) + "/Varokalk_38";
        std::filesystem::create_directories(installed);
        // The samples lie in the program folder too, as the build leaves them there.
        for (const char* name : {"zazez.mbf", "DWSchenkel.Dat"}) {
            CopySample(name);
            // Without options copy_file throws when the target is there already, so the program
            // folder must not hold these names yet.
            std::filesystem::copy_file(folder + "/" + name, programm + "/" + name);
            std::filesystem::copy_file(folder + "/" + name, installed + "/" + name);
        }
        Register(installed);
    }
    void TearDown() override {
        knickplan::StartenProg("");
        ToolFixture::TearDown();
        std::filesystem::remove_all(installed);
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(programm);
    }
    std::string installed;
};

TEST_F(InstalledTools, AddressesAndLegTablesAreSavedInThePriceToolsFolder) {
    // Takes its picture after SetUp has placed the samples, and gives the write bits back when the
    // test body ends, before TearDown removes the folder.
    mivotest::ReadOnlyFolder programmOrdner(programm);

    auto* zazez = new zazez::TForm1(vcl::Application);
    zazez->Show();
    zazez->ZeigeClick();
    zazez->Edit6->SetText("07000 999999");
    vt::Click(zazez->Button2);
    vt::Click(zazez->Button7);
    // Reads the file again from disk: what the window shows would prove no save.
    const auto adressen = zazez::AdressenLesen(installed + "/zazez.mbf");
    EXPECT_TRUE(std::any_of(adressen.begin(), adressen.end(),
                            [](const zazez::TZazezAdresse& a) { return a.Telefon == "07000 999999"; }));
    EXPECT_TRUE(rtl::FileExists(installed + "/Dat4705.dat")) << "the hand-over to the price tool";

    knickplan::StartenProg("");
    auto* knick = new knickplan::TForm1(vcl::Application);
    knick->Show();
    knick->Form2->StringGrid1->SetCells(5, 2, "140,4");
    vt::Click(knick->Form2->speichern);
    // The grid takes 5 before 2, the index 2 before 5. The typed 140,4 comes back as 140, without
    // its fraction.
    EXPECT_EQ(knickplan::SchenkelTabelleLesen(installed + "/DWSchenkel.Dat")[knickplan::SchenkelIndex(2, 5)], 140);

    // The text after << is evaluated only on failure, so front() never meets an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(programmOrdner.Changes(), std::vector<std::string>{});
}

} // namespace
