// Fixture of the component-model tests: every test starts from the zero project of program
// start, the module state's start values, the headless services and an empty message list,
// and records the messages the code prepares.
#pragma once

#include "common/common_services.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "model/common_data.h"
#include "model/flow_paths.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/array.h"
#include "model/state_reset.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace komponententest {

struct TVorbereiteteMeldung {
    int Nr;
    int Art;
    std::string Parameter;
};

inline void P_AllesLeeren() {
    using namespace ofenix;
    P_ModellZustandZuruecksetzen();
    P_CommonServicesStandard();
    P_ComponentServicesStandard();
    P_KomponentenZustandZuruecksetzen();
    MeldungsListe.Clear();
    MeldungenAktiv = false;
    AutomatikModus = false;
}

class KomponentenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        P_AllesLeeren();
        ofenix::CommonServices().MeldungNrVorbereiten = [this](int nr, int art, const std::string&,
                                                               const std::string& parameter) {
            meldungen.push_back({nr, art, parameter});
        };
    }
    void TearDown() override { P_AllesLeeren(); }

    // The component models' tests have no edition layer above them: the edition is given.
    static void Kundenversion(int code) {
        ofenix::ShellServices().Kundenversion = [code] { return code; };
    }
    static void Varo(bool ja) {
        ofenix::CommonServices().IstVaroVersion = [ja] { return ja; };
    }

    std::vector<TVorbereiteteMeldung> meldungen;
};

// Element string of the numbers given.
inline std::string E(std::initializer_list<int> nummern) {
    std::string s;
    for (int n : nummern)
        s += ofenix::f_ZahlZeichen(n);
    return s;
}

// Records 1.. of an assignment list, and its count.
template <class A>
void P_Saetze(A& liste, std::int32_t& anzahl, std::initializer_list<std::initializer_list<int>> saetze) {
    int i = 0;
    for (const auto& s : saetze)
        liste[++i].Text = E(s);
    anzahl = i;
}

template <class A> std::vector<std::string> f_Saetze(const A& liste, std::int32_t anzahl) {
    std::vector<std::string> out;
    for (int i = 1; i <= anzahl; ++i)
        out.push_back(liste[i].Text);
    return out;
}

} // namespace komponententest
