// Calculation runs on projects entered as a user enters them (boiler_project.h): a
// progress window that counts its steps and aborts when told to, and a record of the
// systems in the order they were calculated.
#pragma once

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "common/folders.h"
#include "common/numbers.h"
#include "components/component_services.h"
#include "components/load_stages.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/project_defaults.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "tests/calc/boiler_project.h"
#include "tests/calc/calc_fixture.h"
#include "tests/components/component_fixture.h"
#include "tests/support/ofenix_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calctest {

// The progress window of a run: counts its steps and aborts at step AbbruchBei (0 never).
struct TProzess {
    int Starts = 0;
    int Schritte = 0;
    int AbbruchBei = 0;
    bool Abgebrochen = false;
    std::vector<std::pair<bool, bool>> Beendet; // message, close
    std::vector<int> Systeme;                   // in the order of their detail values

    void Installieren() {
        using namespace ofenix;
        TCalcServices& s = CalcServices();
        s.ProzessStarten = [this](int, int, int, bool) {
            ++Starts;
            return true;
        };
        s.ProzessSchritt = [this](int, bool) {
            ++Schritte;
            if (AbbruchBei > 0 && Schritte >= AbbruchBei) Abgebrochen = true;
        };
        s.ProzessAbgebrochen = [this] { return Abgebrochen; };
        s.ProzessBeenden = [this](bool meldung, bool schliessen) {
            Beendet.emplace_back(meldung, schliessen);
        };
        s.DetailwerteAusgeben = [this](int V) { Systeme.push_back(V); };
    }
};

// Calculation tests on a fresh machine (see OfenixTest) with the program folder's data
// files, started as the program starts.
class Lauf : public ofenix::testing::OfenixTest {
  protected:
    void SetUp() override {
        OfenixTest::SetUp();
        ASSERT_TRUE(P_ProgrammDatenKopieren(MIVO_SUITE_DIR, prog));
        Programmstart();
        prozess.Installieren();
    }
    void TearDown() override {
        komponententest::P_ZustandLeeren();
        P_RechenGlobaleLeeren();
        P_ProgrammDatenLeeren();
        OfenixTest::TearDown();
    }

    // From the zero state of program start: texts, selection lists and common settings.
    static void Programmstart() {
        komponententest::P_ZustandLeeren();
        P_RechenGlobaleLeeren();
        ofenix::P_ComponentServicesStandard();
        ASSERT_TRUE(P_ProgrammStarten());
    }

    static const ofenix::TBSystem& Block(int V) {
        return static_cast<const ofenix::TBBloecke&>(ofenix::BDaten->Block)[V];
    }
    static bool Berechnet(int V) { return ofenix::BDaten->Block.Belegt(V) && Block(V).Berechnet != 0; }
    // The input check builds the network in the blocks a run can use; only a system step
    // marks one calculated.
    static int Berechnete() {
        int n = 0;
        for (int V = 0; V <= ofenix::SystemeMax; ++V)
            n += Berechnet(V);
        return n;
    }

    TProzess prozess;
};

} // namespace calctest
