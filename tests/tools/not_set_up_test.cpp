// The companion tools on a machine root where the setup never ran: no price tool's folder
// is registered, so they have no folder of the user's. Each says the setup comes first and
// creates nothing, neither in the program folder it was started from (which holds the
// samples the build left) nor anywhere else.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/win/registry.h"
#include "tests/support/read_only_folder.h"
#include "tests/tools/tool_fixture.h"
#include "tools/offset/forms/main_form.h"
#include "tools/shared/price_tool_folder.h"
#include "tools/zazez/forms/main_form.h"

namespace vt = vcl::testing;

namespace {

class NotSetUp : public tooltest::ToolFixture {
  protected:
    void SetUp() override {
        ToolFixture::SetUp();
        win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey(mivo_ofenix_tools::PreistoolSchluessel);
        for (const char* name : {"zazez.mbf", "DWSchenkel.Dat"})
            std::filesystem::copy_file(std::string(MIVO_SUITE_DIR) + "/" + name, programm + "/" + name);
        vorher = std::filesystem::current_path();
        std::filesystem::current_path(programm);
    }
    void TearDown() override {
        std::filesystem::current_path(vorher);
        knickplan::StartenProg("");
        ToolFixture::TearDown();
    }
    // The one message shown: it names the program and the setup.
    void ExpectSetupMessage(const std::string& program) {
        ASSERT_EQ(errors.size(), 1u) << errors.back();
        EXPECT_EQ(errors[0].rfind(program + " ist auf diesem Rechner noch nicht eingerichtet", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find("montano /S"), std::string::npos) << errors[0];
    }
    std::filesystem::path vorher;
};

TEST_F(NotSetUp, ZazezNamesTheSetupAndWritesNoAddressOrHandOver) {
    mivotest::ReadOnlyFolder ordner(programm);
    auto* form = new zazez::TForm1(vcl::Application);
    form->Show();
    form->Edit2->SetText("Schlotter");
    for (vcl::TButton* knopf : {form->Button3, form->Button2, form->Button7})
        vt::Click(knopf);
    EXPECT_TRUE(form->StartFehler());
    ExpectSetupMessage("zazez");
    EXPECT_EQ(form->ListBox1->Items().Count(), 0) << "the program folder's sample is not shown as the user's";
    EXPECT_EQ(ordner.Changes(), std::vector<std::string>{});
}

// Neither without a parameter nor with the program folder as one (the price tool passes its
// folder, which is the program folder where the setup never ran).
TEST_F(NotSetUp, KnickplanNamesTheSetupAndSavesNoLegTable) {
    for (const std::string& parameter : {std::string(), programm}) {
        errors.clear();
        mivotest::ReadOnlyFolder ordner(programm);
        knickplan::StartenProg(parameter);
        auto* form = new knickplan::TForm1(vcl::Application);
        form->Show();
        vt::Click(form->Tabelle);
        // Where the table editor exists, its save is what the user would do.
        if (form->Form2) vt::Click(form->Form2->speichern);
        EXPECT_TRUE(form->StartFehler()) << parameter;
        ExpectSetupMessage("Knickplan");
        EXPECT_EQ(ordner.Changes(), std::vector<std::string>{}) << parameter;
        vt::DestroyAllForms();
        vt::SetModalResponder([this](vcl::TForm& f) { Answer(f); }); // the forms' end took it
    }
}

} // namespace
