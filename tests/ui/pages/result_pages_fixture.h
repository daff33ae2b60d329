// Fixture of the result-page tests: the input pages' fixture with the two result windows,
// the calculation in the hooks of the layers below, the result tables of the output and the
// builders of the check, result and concept pages registered; the project is the one-boiler
// (or n-boiler) project of the calculation's end-to-end test, entered as a user enters it.
#pragma once

#include "model/calc_data.h"
#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/installed_services.h"
#include "calc/pages/check_result_page.h"
#include "calc/pages/result_page.h"
#include "output/engine/result_tables.h"
#include "tests/calc/boiler_project.h"
#include "tests/calc/calc_fixture.h"
#include "tests/components/component_fixture.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/framework/page_controls.h"

#include <string>
#include <vector>

namespace ofenix::testing {

class ErgebnisSeitenTest : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_BerechnungsDiensteInstallieren();
        P_ErgebnisTabellenInstallieren();
        P_PruefSeitenRegistrieren();
        P_ErgebnisSeitenRegistrieren();
        Tabelle();
        erg0 = new TErg0Form(vcl::Application);
        erg1 = new TErg1Form(vcl::Application);
    }

    void TearDown() override {
        komponententest::P_ZustandLeeren();
        calctest::P_RechenGlobaleLeeren();
        EingabeSeitenTest::TearDown();
    }

    // The boilers' project calculated as the calculate action does; false when the input
    // check stopped it.
    static bool Berechnen() {
        const bool ok = f_BerechnungAusfuehren(true, "");
        return ok && ErgebnisseGueltig == 1;
    }

    static const TBSystem& Block(int V) { return std::as_const(BDaten->Block)[V]; }

    // The row of the page's result grid whose first cells hold these texts; -1 for none.
    static int GitterZeile(const TzqForm* form, int gitter, const std::string& erste) {
        const TDGrid* g = form->Gitter[gitter];
        for (int r = 0; r < g->RowCount(); ++r)
            if (g->Zellen[0][static_cast<std::size_t>(r)].Inhalt == erste) return r;
        return -1;
    }

    // The fields of the script line that begins with the keyword; none when missing.
    static std::vector<std::string> SkriptZeile(const rtl::TStringList& skript, const std::string& anfang) {
        for (int i = 0; i < skript.Count(); ++i) {
            const std::string& z = skript.Strings(i);
            if (z.rfind(anfang, 0) != 0) continue;
            std::vector<std::string> felder;
            std::string rest = z;
            for (std::size_t p; (p = rest.find(';')) != std::string::npos; rest.erase(0, p + 1))
                felder.push_back(rest.substr(0, p));
            felder.push_back(rest);
            return felder;
        }
        return {};
    }

    TErg0Form* erg0 = nullptr;
    TErg1Form* erg1 = nullptr;
};

} // namespace ofenix::testing
