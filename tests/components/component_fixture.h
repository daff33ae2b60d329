// Fixture for tests of the component models: every test starts from the zero state of
// program start (project, working common data, user configuration, calculation data,
// module state, services) and can build a small project of heat generators on one level.
#pragma once

#include "calc/calc_state.h"
#include "common/common_services.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "components/component_state.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"

#include <gtest/gtest.h>

#include <memory>

namespace komponententest {

inline void P_ZustandLeeren() {
    using namespace ofenix;
    *EDaten = *std::make_unique<TEDaten>();
    AktComData0 = {};
    AktComData1 = {};
    AktComData2 = {};
    AktComData3 = {};
    UserCfg = *std::make_unique<TUserCfg>();
    P_BDatenFreigeben();
    P_RechenZustandZuruecksetzen();
    P_KomponentenZustandZuruecksetzen();
    P_ShellServicesStandard();
    P_CommonServicesStandard();
    P_ModelServicesStandard();
    AutomatikModus = false;
    AutomatikAuftrag = {};
    MeldungenAktiv = false;
    MeldungsListe.Clear();
    MeldRec = {};
}

class ModellTest : public ::testing::Test {
  protected:
    void SetUp() override { P_ZustandLeeren(); }
    void TearDown() override { P_ZustandLeeren(); }

    // n heat generators on one level of a domestic (1) or industrial (2) system; heat
    // generator i uses data record i. One heat generator is calculated by the
    // one-appliance method.
    static void Anlage(int n, int hausIndustrie = 1) {
        using namespace ofenix;
        TKonzepE& k = EDaten->KonzepE;
        k.xAnzE.Nr = 1;
        k.AnzWiE[1].Nr = 100 + n;
        k.VerbSubAbs[1].Nr = 1;
        k.SchoSubAbs.Nr = 1;
        k.HausIndustrie.Nr = hausIndustrie;
        AktComData3.BerEfbAlsEfb.Nr = 2;
        EDaten->E2B.WerzEN = n;
        for (int i = 1; i <= n; ++i)
            EDaten->E2B.WerzES[i].Text = std::string(1, f_ZahlZeichen(i));
    }

    // The standard options of all four calculation cases.
    static void Normoptionen(int efbHaus, int mfbHaus, int efbIndustrie, int mfbIndustrie) {
        using namespace ofenix;
        AktComData2.NormEFB[1].Nr = efbHaus;
        AktComData2.NormMFB[1].Nr = mfbHaus;
        AktComData2.NormEFB[2].Nr = efbIndustrie;
        AktComData2.NormMFB[2].Nr = mfbIndustrie;
    }

    static ofenix::TWerzE& W(int r) { return ofenix::EDaten->WerzE[r]; }

    static void Automatisch(ofenix::TRealWert& w, double wert = 0) {
        w.Status = 3;
        w.Wert = wert;
    }
    static void Eingabe(ofenix::TRealWert& w, double wert) {
        w.Status = 0;
        w.Wert = wert;
    }
};

} // namespace komponententest
