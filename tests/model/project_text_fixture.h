// Fixture for the texts that read the project: a zeroed project record and working common
// data, a text table whose entry i reads "T<i>|P<i>" (singular and plural told apart) and a
// list service whose texts name list and number.
#pragma once

#include "common/common_services.h"
#include "common/program_state.h"
#include "common/text_table.h"
#include "model/common_data.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/shell_services.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ofenix::testing {

class ProjektTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Leeren();
        for (int i = 0; i <= TextTabelleLetzter; ++i)
            Tst[i] = "T" + std::to_string(i) + "|P" + std::to_string(i);
        ModelServices().AuswahlText = [this](const TAuswahl& wert, std::span<const std::int32_t> listen) {
            for (std::int32_t l : listen) {
                gefragt.emplace_back(l, wert.Nr);
                const auto it = listenTexte.find({l, wert.Nr});
                if (it != listenTexte.end()) return it->second;
            }
            return "L" + std::to_string(listen.empty() ? 0 : listen[0]) + "/" + std::to_string(wert.Nr);
        };
    }
    void TearDown() override { Leeren(); }

    void Leeren() {
        for (std::string& t : *Tst)
            t.clear();
        *EDaten = *std::make_unique<TEDaten>();
        AktComData2 = {};
        AktComData3 = {};
        ProgrammKonfigFlag = false;
        P_CommonServicesStandard();
        P_ModelServicesStandard();
        P_ShellServicesStandard();
        gefragt.clear();
        listenTexte.clear();
    }

    static TWerzE& Werz(int r) { return EDaten->WerzE[r]; }

    static TRealWert Wert(double w, std::uint8_t gruppe, std::uint8_t einheit) {
        TRealWert r;
        r.Art = 'R';
        r.Wert = w;
        r.Gruppe = gruppe;
        r.Einheit = einheit;
        return r;
    }

    // (list, number) -> text of the list service; anything else "L<list>/<number>".
    std::map<std::pair<std::int32_t, std::int32_t>, std::string> listenTexte;
    std::vector<std::pair<std::int32_t, std::int32_t>> gefragt;
};

} // namespace ofenix::testing
