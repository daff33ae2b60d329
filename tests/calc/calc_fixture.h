// Fixture for tests of the calculation engine: the global records, the engine's module
// state, the calculation data and the services as the program starts.
#pragma once

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "model/flow_paths.h"
#include "tests/model/global_state.h"

#include <gtest/gtest.h>

#include <string>

namespace calctest {

inline void P_RechenGlobaleLeeren() {
    using namespace ofenix;
    modeltest::P_GlobaleDatenLeeren();
    P_RechenZustandZuruecksetzen();
    P_CalcServicesStandard();
    MeldungsListe.Clear();
    AutomatikLaeuft = false;
}

// A numbered message in the language list: "number;;text".
inline void Meldung(long long nr, const std::string& text) {
    ofenix::MeldungsListe.Add(std::to_string(nr) + ";;" + text);
}

class Rechnung : public testing::Test {
  protected:
    void SetUp() override { P_RechenGlobaleLeeren(); }
    void TearDown() override { P_RechenGlobaleLeeren(); }
};

} // namespace calctest
