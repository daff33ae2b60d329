// Fixture of the detailed protocol and the formula symbols: the program started as the
// calculation tests start it (texts and lists of the program folder, calc_services of the
// program), with the detail lists and formula symbols of the output installed, German, and a
// detail level that writes.
#pragma once

#include "common/program_state.h"
#include "model/user_config.h"
#include "output/details/detail_lists.h"
#include "output/details/formula_symbols.h"
#include "platform/rtl/codepage.h"
#include "tests/calc/run_fixture.h"

#include <string>
#include <vector>

namespace ofenix::testing {

class DetailTest : public calctest::Lauf {
  protected:
    void SetUp() override {
        calctest::Lauf::SetUp();
        P_DetailwerteInstallieren();
        P_FormelZeichenInstallieren();
        UserCfg.Sprache.Nr = 1;
        UserCfg.DetailStufe.Nr = 10;
        TestModus = false;
        P_DetailListenLeeren();
        DetailFall = -1;
    }

    void TearDown() override {
        P_DetailListenLeeren();
        DetailFall = -1;
        TestModus = false;
        calctest::Lauf::TearDown();
    }

    // Program texts are code page 1252; the tests are written in UTF-8.
    static std::string A(const std::string& utf8) { return rtl::FromUtf8(utf8); }

    static std::vector<std::string> Zeilen(int V) {
        std::vector<std::string> z;
        for (int i = 0; i < DetailListen[V].Count(); ++i)
            z.push_back(DetailListen[V].Strings(i));
        return z;
    }
};

} // namespace ofenix::testing
