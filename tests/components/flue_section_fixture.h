// Fixture for the tests of flue sections, walls, fittings, outlet and variants: every test
// starts from the zero state of program start with the headless services, and builds its
// small project with the helpers below.
#pragma once

#include "calc/calc_state.h"
#include "common/common_services.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/shell_services.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace flue {

inline void P_AllesLeeren() {
    using namespace ofenix;
    *EDaten = *std::make_unique<TEDaten>();
    AktComData0 = {};
    AktComData1 = {};
    AktComData2 = {};
    AktComData3 = {};
    P_ShellServicesStandard();
    P_CommonServicesStandard();
    P_ModelServicesStandard();
    P_ComponentServicesStandard();
    P_KomponentenZustandZuruecksetzen();
    P_RechenZustandZuruecksetzen();
    MeldungenAktiv = false;
    MeldungsListe.Clear();
    P_MeldungZuruecksetzen();
    AutomatikLaeuft = false;
}

// Element string of the numbers given.
inline std::string E(std::initializer_list<int> nummern) {
    std::string s;
    for (int n : nummern)
        s += ofenix::f_ZahlZeichen(n);
    return s;
}

// A round cross-section of diameter d entered by its dimensions.
inline void Rund(ofenix::TQuerschnittE& q, double d, int zuege = 1) {
    q.AlterXY.Nr = 1;
    q.QForm.Nr = 1;
    q.QX.Wert = d;
    q.QY.Wert = d;
    q.QZ.Nr = zuege;
}

// A rectangular cross-section a x b without rounded corners.
inline void Rechteck(ofenix::TQuerschnittE& q, double a, double b, int zuege = 1) {
    q.AlterXY.Nr = 1;
    q.QForm.Nr = 4;
    q.QX.Wert = a;
    q.QY.Wert = b;
    q.QZ.Nr = zuege;
}

// A layered wall of cross-section nr: the layers given (material, thickness, conductivity),
// the rest without material.
struct TSchichtAngabe {
    int Mat;
    double Dicke;
    double Wlz;
};
inline ofenix::TSchichtE Schicht(int mat, double dicke, double wlz) {
    ofenix::TSchichtE s;
    s.Mat.Nr = mat;
    s.Dicke.Wert = dicke;
    s.Wlz.Wert = wlz;
    return s;
}
inline void Schichten(ofenix::TAKManE& m, int nr, std::initializer_list<TSchichtAngabe> schichten) {
    m.MArt[nr].Nr = 1;
    for (auto& s : m.Schicht[nr]) {
        s = {};
        s.Mat.Nr = -1;
    }
    int i = 1;
    for (const TSchichtAngabe& a : schichten)
        m.Schicht[nr][i++] = Schicht(a.Mat, a.Dicke, a.Wlz);
}

// A concept of one level with n appliances (domestic, one appliance calculated by the
// one-appliance method) and the given chimney sections above it.
inline void Anlage(int werz, int schoAbschnitte = 1) {
    using namespace ofenix;
    TKonzepE& k = EDaten->KonzepE;
    k.xAnzE.Nr = 1;
    k.AnzWiE[1].Nr = 100 + werz;
    k.VerbSubAbs[1].Nr = 1;
    k.SchoSubAbs.Nr = schoAbschnitte;
    k.HausIndustrie.Nr = 1;
    k.Verlaengerung.Wert = 1;
    AktComData3.BerEfbAlsEfb.Nr = 2;
    EDaten->E2B.WerzEN = werz;
    for (int n = 1; n <= werz; ++n) {
        EDaten->E2B.WerzES[n].Text = E({n});
        EDaten->WerzIstAngeschlossen[n].Wert = 2;
    }
}

class FlueTest : public ::testing::Test {
  protected:
    void SetUp() override { P_AllesLeeren(); }
    void TearDown() override { P_AllesLeeren(); }
};

} // namespace flue
