// Fixture of the input-check tests: a new project completed so that the check finds
// nothing (one heat generator with entered values, a connecting piece, one chimney section
// in a shaft), and the findings of the last check read back from the message list.
#pragma once

#include "calc/calc_state.h"
#include "calc/input_check_generators.h"
#include "common/common_services.h"
#include "components/component_services.h"
#include "components/installed_services.h"
#include "model/common_data.h"
#include "model/defaults_services.h"
#include "model/project_defaults.h"
#include "model/project_record.h"
#include "platform/rtl/strings.h"
#include "tests/calc/calc_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace calctest {

// One line of the check-message list.
struct TBefund {
    int Nr = 0;     // message number
    int Klasse = 0; // 2 warning, 3 error
    int Seite = 0;
    int Nr1 = 0;
    int Nr2 = 0;
    std::uintptr_t Feld = 0; // address of the marked value record
    std::string Wert;        // the value shown
};

inline std::vector<TBefund> Befunde() {
    std::vector<TBefund> out;
    for (int i = 0; i < ofenix::PruefMeldungen.Count(); ++i) {
        const std::string& zeile = ofenix::PruefMeldungen.Strings(i);
        std::vector<std::string> f;
        std::size_t a = 0;
        for (std::size_t p; (p = zeile.find(';', a)) != std::string::npos; a = p + 1)
            f.push_back(zeile.substr(a, p - a));
        TBefund b;
        b.Seite = std::stoi(f[10]);
        b.Nr1 = std::stoi(f[11]);
        b.Nr2 = std::stoi(f[12]);
        b.Feld = std::stoull(f[14]);
        b.Wert = f[15];
        b.Klasse = std::stoi(f[16]);
        b.Nr = std::stoi(f[17]) - 1;
        out.push_back(b);
    }
    return out;
}

inline std::uintptr_t Adresse(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

// Findings of message nr (on field `feld` when given).
inline int Anzahl(int nr, const void* feld = nullptr) {
    int n = 0;
    for (const TBefund& b : Befunde())
        n += b.Nr == nr && (feld == nullptr || b.Feld == Adresse(feld));
    return n;
}

inline std::string Liste() {
    std::string s;
    for (const TBefund& b : Befunde())
        s += std::to_string(b.Nr) + "(" + std::to_string(b.Klasse) + ") ";
    return s;
}

inline void Eingabe(ofenix::TRealWert& w, double x) {
    w.Wert = x;
    w.Status = 0;
}

class Pruefprojekt : public Rechnung {
  protected:
    void SetUp() override {
        Rechnung::SetUp();
        ofenix::P_ComponentServicesStandard();
        ofenix::P_CommonServicesStandard();
        // The new-project defaults derive values through the models, as in the program.
        ofenix::P_VorgabenModelleInstallieren();
        P_Vollstaendig();
    }
    void TearDown() override {
        ofenix::P_ComponentServicesStandard();
        ofenix::P_CommonServicesStandard();
        ofenix::P_VorgabenDiensteStandard();
        Rechnung::TearDown();
    }

    static void P_Vollstaendig() {
        using namespace ofenix;
        P_ProjektVorgaben();
        // The entered value of each pair is the one that stays.
        AktComData1.AlterQFEta.Nr = 1;
        AktComData1.AlterCo2O2.Nr = 1;
        AktComData1.AltermV.Nr = 1;
        TWerzE& w = EDaten->WerzE[1];
        Eingabe(w.QN[2], 20);
        Eingabe(w.QF[2], 22);
        Eingabe(w.Co2W[2], 0.1);
        Eingabe(w.mW[2], 0.012);
        Eingabe(w.TW[2], 433);
        Eingabe(w.QS[1].QX, 0.13);
        EDaten->AKManE[34].QS[1].QX.Wert = 0.13;
        TAKManE& schornstein = EDaten->AKManE[1];
        schornstein.QS[1].QX.Wert = 0.16;
        schornstein.QS[2].QX.Wert = schornstein.QS[2].QY.Wert = 0.3;
        TAKGeoE& verb = EDaten->AKGeoE[34];
        verb.L.Wert = 1;
        verb.H.Wert = verb.HX.Wert = 0.5;
        TAKGeoE& geo = EDaten->AKGeoE[1];
        geo.L.Wert = 8;
        geo.H.Wert = geo.HX.Wert = 8;
    }

    static int Pruefen() { return ofenix::f_EingabenPruefen(true); }
};

} // namespace calctest
