// Fixture for tests of the global records: every test starts from the zero state of program
// start, the headless services and a list service whose texts name list and entry.
#pragma once

#include "model/common_data.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/state_reset.h"
#include "model/user_config.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace modeltest {

inline void P_GlobaleDatenLeeren() {
    using namespace ofenix;
    P_ModellZustandZuruecksetzen();
    // "L<list>/<entry>": shows which list a default named.
    ModelServices().AuswahlText = [](const TAuswahl& wert, std::span<const std::int32_t> listen) {
        return "L" + std::to_string(listen[0]) + "/" + std::to_string(wert.Nr);
    };
}

inline void P_Kundenversion(int code) {
    ofenix::ShellServices().Kundenversion = [code] { return code; };
}

class GlobaleDaten : public ::testing::Test {
protected:
    void SetUp() override { P_GlobaleDatenLeeren(); }
    void TearDown() override { P_GlobaleDatenLeeren(); }
};

} // namespace modeltest
