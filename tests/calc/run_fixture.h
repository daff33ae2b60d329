// Projects that calculate: a new project's defaults with one level of gas boilers of
// 24 kW (8 kW smallest output), a connecting piece of 130 mm and 2 m per boiler and a
// chimney of 180 mm and 9 m, single-walled. A progress window that counts its steps and
// aborts when told to, and a record of the systems in the order they were calculated.
#pragma once

#include "calc/calc_data.h"
#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "common/folders.h"
#include "common/numbers.h"
#include "components/component_services.h"
#include "components/load_stages.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/project_defaults.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "tests/calc/calc_fixture.h"
#include "tests/components/component_fixture.h"
#include "tests/support/ofenix_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calctest {

inline std::string Alle(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += ofenix::f_ZahlZeichen(i);
    return s;
}

inline void P_EinwandigSetzen(int abs, double d, double h, double l) {
    using namespace ofenix;
    TAKManE& m = EDaten->AKManE[abs];
    m.QS[1].QX.Wert = m.QS[1].QY.Wert = d;
    m.MArt[1].Nr = 2; // one shell of given thickness and thermal resistance
    m.Mantel[1].Dicke.Wert = 0.025;
    m.Mantel[1].Wdw.Wert = 0.4;
    m.IWRauh[1].Wert = 0.001;
    EDaten->AKGeoE[abs].H.Wert = h;
    EDaten->AKGeoE[abs].L.Wert = l;
}

// n boilers on one level, all on heat-generator record 1.
inline void P_Kesselanlage(int n) {
    using namespace ofenix;
    P_ProjektVorgaben();
    TEDaten& d = *EDaten;
    AktComData3.BerEfbAlsEfb.Nr = 2;
    d.KonzepE.AnzWiE[1].Nr = 100 + n;
    d.E2B.WerzES[1].Text = Alle(n);
    for (int i = 1; i <= n; ++i)
        d.WerzIstAngeschlossen[i].Wert = 2;
    d.E2B.VManES[1].Text = d.E2B.VGeoES[1].Text = Alle(f_AnzahlVerbindungsstuecke(-1));
    d.E2B.KnoES[1].Text = Alle(f_AnzahlKnoten());
    TWerzE& k = d.WerzE[1];
    k.QN[2].Wert = 24;
    k.QN[1].Wert = 8;
    k.QS[1].QX.Wert = k.QS[1].QY.Wert = 0.13;
    P_EinwandigSetzen(1, 0.18, 9, 9);
    P_EinwandigSetzen(34, 0.13, 1, 2);
    P_WerzAbgasWerteAbleiten(1);
}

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

// Calculation tests on a fresh machine (see OfenixTest) that start from the zero state of
// program start.
class Lauf : public ofenix::testing::OfenixTest {
  protected:
    void SetUp() override {
        OfenixTest::SetUp();
        komponententest::P_ZustandLeeren();
        P_RechenGlobaleLeeren();
        ofenix::P_ComponentServicesStandard();
        prozess.Installieren();
    }
    void TearDown() override {
        komponententest::P_ZustandLeeren();
        P_RechenGlobaleLeeren();
        OfenixTest::TearDown();
    }

    static const ofenix::TBSystem& Block(int V) {
        return static_cast<const ofenix::TBBloecke&>(ofenix::BDaten->Block)[V];
    }
    static bool Berechnet(int V) { return ofenix::BDaten->Block.Belegt(V) && Block(V).Berechnet != 0; }

    TProzess prozess;
};

} // namespace calctest
