// Fixture of the shell tests: a fresh machine root with a program folder, the zero state of
// the project, the calculation and the component models, the start globals and the
// headless services of every layer.
#pragma once

#include "app/action_services.h"
#include "app/state_reset.h"
#include "app/actions.h"
#include "app/app_services.h"
#include "app/automat_modes.h"
#include "app/command_line.h"
#include "app/editions.h"
#include "app/exception_capture.h"
#include "app/exchange_reader.h"
#include "app/program_version.h"
#include "app/update_check.h"
#include "app/users.h"
#include "app/varo_interface.h"
#include "app/web_links.h"
#include "app/window_services.h"
#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/text_table.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "model/file_dialogs.h"
#include "model/file_services.h"
#include "model/manufacturer_filter.h"
#include "model/project_files.h"
#include "platform/rtl/locale.h"
#include "tests/model/global_state.h"
#include "tests/support/ofenix_fixture.h"

#include <string>

namespace apptest {

inline void P_ShellZustandLeeren() {
    using namespace ofenix;
    modeltest::P_GlobaleDatenLeeren();
    P_RechenZustandZuruecksetzen();
    P_KomponentenZustandZuruecksetzen();
    P_CalcServicesStandard();
    P_ComponentServicesStandard();
    for (std::string& t : *Tst)
        t.clear();
    MeldungsListe.Clear();
    MeldRec = {};
    rtl::ResetFormatSettings();

    P_AppZustandZuruecksetzen();
    AutomatikModus = false;
    AutomatikAuftrag = {};
    TestModus = false;
    ProgrammEndet = false;
    ProgrammVersionText = "2.5.1";
    ProgrammBuildText = "0";
}

class ShellTest : public ofenix::testing::OfenixTest {
  protected:
    void SetUp() override {
        OfenixTest::SetUp();
        P_ShellZustandLeeren();
    }
    void TearDown() override {
        ofenix::P_AppZuruecksetzen();
        OfenixTest::TearDown();
    }
};

} // namespace apptest
