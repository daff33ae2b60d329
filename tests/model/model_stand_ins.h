// Stand-ins for the component models that the defaults of a new project call, so that the
// defaults can be tested apart from the models. Each gives only the values the models give
// for the default case, refuses any other arguments, and records the calls in order so that
// a test can see when each model ran.
#pragma once

#include "common/undefined.h"
#include "model/defaults_services.h"
#include "model/project_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace modeltest {

class ModellStandIns {
  public:
    ModellStandIns() {
        using namespace ofenix;
        TVorgabenDienste& d = VorgabenDienste();
        d.UmgebungsTempFall = [this] {
            Aufruf("UmgebungsTempFall");
            return 1; // no industrial chimney, no wet operation, no two-flue gap
        };
        d.StandardUmgebungsTempSetzen = [this](int fall) {
            Aufruf("StandardUmgebungsTempSetzen " + std::to_string(fall));
            TUmgE& u = EDaten->UmgE;
            if (u.TuStandard.Wert != 2) return;
            const auto automatisch = [](TRealWert& r, double wert) {
                if (r.Status & 1) r.Wert = wert;
            };
            automatisch(u.TuD, 288);
            automatisch(u.TuV[0], 288);
            automatisch(u.TuV[1], 293);
            automatisch(EDaten->NL.T, 288);
            automatisch(EDaten->NL.H2oRel, 0.6);
        };
        d.WerzAbgasWerteSperren = [this](int werz) {
            Aufruf("WerzAbgasWerteSperren " + std::to_string(werz));
        };
        // Air routing 11: connecting pieces without air space and with gap 500, the extension
        // piece without both.
        d.LuftfuehrungAnwenden = [this] {
            Aufruf("LuftfuehrungAnwenden");
            EXPECT_EQ(EDaten->KonzepE.Luftfuehrung.Nr, 11);
            for (int i = 34; i <= 95; ++i) {
                EDaten->xLRVorhB[i] = 0;
                EDaten->RiSpaMatB[i] = 500;
            }
            EDaten->xLRVorhB[33] = 0;
            EDaten->RiSpaMatB[33] = -1;
        };
        // Numbers only; kind letters, flags and units stay.
        d.TBQStandardwerte = [this] {
            Aufruf("TBQStandardwerte");
            TRuBE& r = EDaten->RuBE;
            r.UmgTempE.Wert = r.AbgTemp1E.Wert = r.AbgTemp2E.Wert = 293;
            r.RubTempE.Wert = 1273;
            r.KriTempE.Wert = 353;
            r.AnstiegE.Wert = 10;
            r.DauerE.Wert = 30;
            r.AbfallE.Wert = 0;
            r.DurchmesserE.Wert = 0.2;
            r.alfiE.Wert = 17;
            r.alfaE.Wert = 24;
            r.SchichtDmaxE.Wert = 0.005;
            r.AnzLayerE.Nr = 4;
            r.MitGrenzschichtenE.Wert = 2;
            r.MitRussbrandVerlaufE.Wert = 2;
        };
        d.StroemungsAnteil = [this](int art, double steg, double frei) {
            Aufruf("StroemungsAnteil");
            if (art == 1 && steg == 0.00095445 && frei == 0.01) return 0.1666665;
            ADD_FAILURE() << "grille " << art << " " << steg << " " << frei;
            return ofenix::Undefiniert;
        };
        d.VerhaeltnisGerundet = [this](double a, double b) {
            Aufruf("VerhaeltnisGerundet");
            EXPECT_EQ(a, 0);
            EXPECT_EQ(b, 0);
            return ofenix::Undefiniert; // a ratio to nothing
        };
        d.O2AusCO2 = [this](int brennstoff, double co2) {
            Aufruf("O2AusCO2");
            EXPECT_EQ(brennstoff, 20);
            EXPECT_EQ(co2, 0);
            return 0.21;
        };
        d.VolumenstromAusMassenstrom = [this](int brennstoff, double m, double co2, double phi) {
            Aufruf("VolumenstromAusMassenstrom");
            EXPECT_EQ(brennstoff, 20);
            EXPECT_EQ(m, 0);
            EXPECT_EQ(co2, 0);
            EXPECT_TRUE(ofenix::f_Undefiniert(phi));
            return 0.0; // no mass flow, no volume flow
        };
        d.WerzKennlinienSetzen = [this](int werz, int umg, bool zuruecksetzen) {
            Aufruf("WerzKennlinienSetzen " + std::to_string(werz) + " " + std::to_string(umg) + " " +
                   (zuruecksetzen ? "ja" : "nein"));
        };
        d.SchornsteinAktualisieren = [this] { Aufruf("SchornsteinAktualisieren"); };
    }

    ~ModellStandIns() {
        ofenix::P_VorgabenDiensteStandard();
    }

    // Calls of a model whose name starts with `name`.
    int Anzahl(const std::string& name) const {
        int n = 0;
        for (const std::string& a : aufrufe)
            if (a.rfind(name, 0) == 0) ++n;
        return n;
    }

    std::vector<std::string> aufrufe;
    // Runs at every call, before it is recorded: lets a test look at the record then.
    std::function<void(const std::string& aufruf)> beobachter;

  private:
    void Aufruf(const std::string& a) {
        if (beobachter) beobachter(a);
        aufrufe.push_back(a);
    }
};

} // namespace modeltest
