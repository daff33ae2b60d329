// A fresh machine for each Ofenix base-layer test: its own machine root (registry, Windows
// folder), a program folder inside it, a shared ini file named by the registry, the base
// services as at a fresh start and a clock that only moves when the code pauses.
#pragma once

#include "common/common_services.h"
#include "common/folders.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "common/state_reset.h"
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
        // tests/support/test_main.cpp gives every test a fresh machine root of its own.
        root = std::getenv("MIVO_ROOT");
        P_BasisZuruecksetzen();

        prog = root + "/prog";
        rtl::ForceDirectories(prog);
        win::SetProgramFolder(prog);
        P_SetzeProgrammOrdner();

        iniFile = root + "/MIVO.INI";
        ASSERT_TRUE(f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, MivoSchluessel, "MivoIni", iniFile));
        clock.Install();
    }

    void TearDown() override { P_BasisZuruecksetzen(); }

    static std::string Read(const std::string& path) {
        std::string s;
        rtl::ReadFileBytes(path, s);
        return s;
    }

    std::string root;
    std::string prog;
    std::string iniFile;
    FakeClock clock;
};

} // namespace ofenix::testing
