// The start template the build writes into the program folder: it reads as the program's
// template and holds exactly the new project that the built-in defaults make with the
// program's texts, selection lists and component models.
#include "common/common_services.h"
#include "common/text_table.h"
#include "components/installed_services.h"
#include "model/common_data.h"
#include "model/defaults_services.h"
#include "model/file_identification.h"
#include "model/file_services.h"
#include "model/model_services.h"
#include "model/new_project.h"
#include "model/project_defaults.h"
#include "model/project_record.h"
#include "platform/rtl/files.h"
#include "tests/common/text_fixture.h"
#include "tests/model/field_text.h"
#include "tests/model/global_state.h"
#include "tests/model/record_walk.h"
#include "ui/data/selection_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace ofenix;

namespace {

class StartVorlage : public ofenix::testing::TextTest {
  protected:
    void SetUp() override {
        TextTest::SetUp();
        modeltest::P_GlobaleDatenLeeren();
        for (const char* name : {"ofe_INI.ofp", "ofe_AWL.TX$", "ofe_LNG.TX$", "ofe_DLK.TX$"})
            ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false))
                << name;
        ASSERT_TRUE(f_TextTabelleLaden());
        ASSERT_TRUE(f_KatalogLaden());
        P_AuswahlListenInstallieren();
        // The template was written with the models the new-project defaults call.
        P_VorgabenModelleInstallieren();
        P_CommonDataVorgaben();
    }
    void TearDown() override {
        Katalog.Clear();
        AuswahlListe.Clear();
        P_AuswahlDiensteStandard();
        P_DateiServicesStandard();
        modeltest::P_GlobaleDatenLeeren();
        P_ModelServicesStandard();
        P_VorgabenDiensteStandard();
        ProjektBez = {};
        ProjektDatei = {};
        TextTest::TearDown();
    }
};

TEST_F(StartVorlage, InstalledTemplateHoldsTheNewProjectOfTheDefaults) {
    std::string datei;
    ASSERT_TRUE(rtl::ReadFileBytes(prog + "/ofe_INI.ofp", datei));
    // A template of the program folder: both lines, the data unpacked, and a version that
    // asks for none of the fixes of older files.
    ASSERT_TRUE(f_IstProjektKennung(datei));
    EXPECT_EQ(f_KennungFormat(datei), 'C');
    EXPECT_EQ(DateiServices().VersionVergleich(f_KennungVersion(datei), "2.3.4"), 1);
    EXPECT_TRUE(f_ProjektDatenLesbar(std::string_view(datei).substr(ProjektDatenStart)));

    P_ProjektVorgaben();
    auto vorgaben = std::make_unique<TEDaten>(*EDaten);
    modeltest::P_WieGelesen(*vorgaben);

    modeltest::Fuelle(*EDaten, 100);
    P_StartVorlageLaden();
    EXPECT_EQ(modeltest::ErsterUnterschied(*vorgaben, *EDaten), "");

    const modeltest::TErwartet erwartet[] = {
        {"WerzE[1].Brennstoff", "A 20 Erdgas E (H)"},
        {"WerzE[1].O2W[1]", "R 0.21 g13 u2 s1"},
        {"UmgE.TuD", "R 288 g12 u2 s131"},
        {"RuBE.DauerE", "R 30 g22 u1"},
        {"RuBE.AnstiegE", "R 10 g22 u1"},
        {"RuBE.DurchmesserE", "R 0.2 g1 u3"},
        {"AKManE[1].Kategorie", "A 36001 Schacht mit Innenrohr"},
        {"LvbE[1].RaumE[1].RBezE", "A 1 Heizraum"},
        {"WTE[1].ZugBedarfKompensieren", "C 2"},
    };
    for (const modeltest::TErwartet& e : erwartet)
        EXPECT_EQ(modeltest::WertText(*EDaten, e.Pfad), e.Text) << e.Pfad;
}

} // namespace
