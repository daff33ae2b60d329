// A fresh machine for each Ofenix base-layer test: its own machine root (registry, Windows
// folder), a program folder inside it, a shared ini file named by the registry, the
// headless services and a clock that only moves when the code pauses.
#pragma once

#include "common/common_services.h"
#include "common/folders.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "platform/rtl/files.h"
#include "platform/rtl/folder_watch.h"
#include "platform/win/machine.h"
#include "platform/win/registry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace ofenix::testing {

struct FakeClock {
    std::uint32_t now = 1000;
    std::uint64_t paused = 0; // milliseconds paused in all
    int pauses = 0;

    void Install() {
        CommonServices().Ticks = [this] { return now; };
        CommonServices().Ruhen = [this](std::uint32_t ms) {
            now += ms;
            paused += ms;
            ++pauses;
        };
        // A file already complete ends the pause; none arrives while it lasts.
        CommonServices().AufOrdnerWarten = [this](rtl::FolderWatch& wache, std::uint32_t ms) {
            if (wache.Poll()) return true;
            now += ms;
            paused += ms;
            ++pauses;
            return false;
        };
    }
};

class OfenixTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static const std::string base = std::getenv("MIVO_ROOT");
        baseRoot_ = base;
        std::string name =
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "." +
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        root = base + "/" + name;
        rtl::ForceDirectories(root);
        setenv("MIVO_ROOT", root.c_str(), 1);

        P_CommonServicesStandard();
        InteraktiverModus = ProgrammOrdnerBeschreibbar = TexteNummerieren = MeldungenAktiv =
            ProgrammKonfigFlag = false;
        AktuellerBenutzer = 0;
        OemDateiListe.Clear();

        prog = root + "/prog";
        rtl::ForceDirectories(prog);
        win::SetProgramFolder(prog);
        P_SetzeProgrammOrdner();

        iniFile = root + "/MIVO.INI";
        ASSERT_TRUE(f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, MivoSchluessel, "MivoIni", iniFile));
        clock.Install();
    }

    void TearDown() override {
        rtl::SetWriteFaultHook(nullptr);
        for (auto r : {win::HKEY_LOCAL_MACHINE, win::HKEY_CURRENT_USER})
            win::SetRegistryRootWritable(r, true);
        P_CommonServicesStandard();
        win::SetProgramFolder("");
        ProgrammOrdner.clear();
        setenv("MIVO_ROOT", baseRoot_.c_str(), 1);
    }

    static std::string Read(const std::string& path) {
        std::string s;
        rtl::ReadFileBytes(path, s);
        return s;
    }

    std::string root;
    std::string prog;
    std::string iniFile;
    FakeClock clock;

  private:
    std::string baseRoot_;
};

} // namespace ofenix::testing
