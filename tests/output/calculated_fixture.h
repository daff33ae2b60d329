// Output of a real calculation: the print engine's fixture, started as the program starts
// (texts, messages, selection lists, pictures of the program folder, the calculation in the hooks of
// the layers below), with a project of one gas boiler entered as a user enters it and
// calculated.
#pragma once

#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "output/details/detail_lists.h"
#include "output/details/formula_symbols.h"
#include "tests/calc/boiler_project.h"
#include "tests/calc/calc_fixture.h"
#include "tests/components/component_fixture.h"
#include "tests/output/output_fixture.h"

namespace ofenix::testing {

class CalculatedTest : public OutputTest {
  protected:
    void SetUp() override {
        OutputTest::SetUp();
        komponententest::P_ZustandLeeren();
        calctest::P_RechenGlobaleLeeren();
        P_ComponentServicesStandard();
        // The formula symbols and the detail values reach the lower layers as at start.
        P_FormelZeichenInstallieren();
        P_DetailwerteInstallieren();
        ASSERT_TRUE(calctest::P_ProgrammDatenKopieren(MIVO_SUITE_DIR, prog));
        ASSERT_TRUE(
            rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/ofe_MLD.TX$", prog + "/ofe_MLD.TX$", false));
        // The user's language (German) picks the language blocks of the selection lists.
        P_UserCfgVorgaben();
        ASSERT_TRUE(calctest::P_ProgrammStarten());
        ASSERT_TRUE(f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true));
        ProgrammArchivLaden();
        DruckerEinrichten();
        calctest::P_Kesselanlage(1);
        ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
        ASSERT_EQ(ErgebnisseGueltig, 1);
    }

    void TearDown() override {
        P_ComponentServicesStandard();
        komponententest::P_ZustandLeeren();
        calctest::P_RechenGlobaleLeeren();
        calctest::P_ProgrammDatenLeeren();
        OutputTest::TearDown();
    }
};

} // namespace ofenix::testing
