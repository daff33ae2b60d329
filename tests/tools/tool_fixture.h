// What the companion tools' window tests share: a program folder of their own inside the
// test's machine root, the price tool's folder the setup registered (where the tools keep
// their files) with the suite's sample data copied there, and a modal responder that
// answers error boxes and records their texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/testing.h"
#include "platform/win/machine.h"
#include "platform/win/registry.h"
#include "tools/shared/price_tool_folder.h"

namespace tooltest {

class ToolFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test starts with an empty program folder: the tests of one program share
        // the machine root, and a file one test copied must not be found by the next.
        const std::string root = std::getenv("MIVO_ROOT");
        programm = root + "/programm";
        folder = root + "/Varokalk";
        for (const std::string& f : {programm, folder}) {
            std::filesystem::remove_all(f);
            std::filesystem::create_directories(f);
        }
        win::SetProgramFolder(programm);
        Register(folder);
        vcl::testing::SetModalResponder([this](vcl::TForm& f) { Answer(f); });
    }
    void TearDown() override {
        vcl::testing::DestroyAllForms();
        win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey(mivo_ofenix_tools::PreistoolSchluessel);
        win::SetProgramFolder("");
    }

    // The price tool's folder as the setup registers it.
    static void Register(const std::string& ort) {
        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(mivo_ofenix_tools::PreistoolSchluessel, true));
        reg.WriteString("Ort", ort + "/");
    }

    // Copies a sample data file of the suite into the price tool's folder.
    void CopySample(const std::string& name) {
        std::filesystem::copy_file(std::string(MIVO_SUITE_DIR) + "/" + name, folder + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::string Bytes(const std::string& name) const {
        std::string bytes;
        rtl::ReadFileBytes(folder + "/" + name, bytes);
        return bytes;
    }

    // Message boxes are recorded and closed; every other modal window goes to onModal.
    void Answer(vcl::TForm& f) {
        if (vcl::TControl* text = vcl::testing::FindControl(&f, "Message")) {
            errors.push_back(text->Caption());
            f.SetModalResult(vcl::mrOk);
            return;
        }
        if (onModal)
            onModal(f);
        else
            f.SetModalResult(vcl::mrCancel);
    }

    std::string programm; // the program folder
    std::string folder;   // the price tool's folder
    std::vector<std::string> errors;
    std::function<void(vcl::TForm&)> onModal;
};

} // namespace tooltest
