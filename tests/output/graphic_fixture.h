// Fixture of the schematic's tests: the program started with the data files, the bitmap
// archive and the design of its program folder, the page windows with the page table, and
// the graphics window, sized so that the whole drawing fits without scroll bars. Projects
// are entered as a user enters them (tests/calc/boiler_project.h).
#pragma once

#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/user_config.h"
#include "output/graphic/element_pictures.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/graphic_services.h"
#include "output/graphic/schematic.h"
#include "platform/vcl/application.h"
#include "platform/vcl/testing.h"
#include "tests/calc/boiler_project.h"
#include "tests/calc/calc_fixture.h"
#include "tests/components/component_fixture.h"
#include "tests/ui/framework/page_fixture.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/field_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ofenix::testing {

class GrafikTest : public SeitenTest {
  protected:
    void SetUp() override {
        SeitenTest::SetUp();
        ASSERT_TRUE(calctest::P_ProgrammDatenKopieren(MIVO_SUITE_DIR, prog));
        ASSERT_TRUE(calctest::P_ProgrammStarten());
        ASSERT_TRUE(P_BitmapArchivLaden(MIVO_SUITE_DIR));
        P_DesignSetzen();
        GrafZustandLeeren();
        FensterAnlegen();
        P_GrafikDiensteInstallieren();
        graf = new TGrafForm(vcl::Application);
        graf->SetBounds(0, 0, 700, 700);
    }

    void TearDown() override {
        vcl::testing::DestroyAllForms();
        GrafZustandLeeren();
        P_GrafikDiensteStandard();
        komponententest::P_ZustandLeeren();
        calctest::P_RechenGlobaleLeeren();
        calctest::P_ProgrammDatenLeeren();
        SeitenTest::TearDown();
    }

    static void GrafZustandLeeren() {
        GrafikDruckModus = 0;
        ZeichnenAngehalten = ProgrammStartet = FarbschemaGeaendert = false;
        AktionMouseDown = 1;
    }

    // A project of n gas boilers on one level, drawn.
    void Anlage(int kessel) {
        calctest::P_Kesselanlage(kessel);
        P_GrafikNeuZeichnen();
    }

    TGrafForm* graf = nullptr;
};

} // namespace ofenix::testing
