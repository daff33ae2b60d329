// Fixture of the automatic-mode tests: the shell's fresh machine with the program folder's
// data files, started as the program starts, so that jobs are imported and calculated by
// the real engine; one-boiler projects as a user enters them, saved as project files that
// jobs name; the graphic window, whose timer ticks drive the automat, made at the first tick.
#pragma once

#include "app/app_services.h"
#include "app/automat_modes.h"
#include "app/automat_result.h"
#include "app/shell/start_up.h"
#include "common/folders.h"
#include "model/project_files.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/graphic_services.h"
#include "platform/rtl/files.h"
#include "platform/rtl/stringlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/testing.h"
#include "tests/app/app_fixture.h"
#include "tests/calc/boiler_project.h"
#include "tests/components/component_fixture.h"
#include "ui/framework/page_display.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace apptest {

class AutomatTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(calctest::P_ProgrammDatenKopieren(MIVO_SUITE_DIR, prog));
        ASSERT_TRUE(calctest::P_ProgrammStarten());
        ofenix::P_AppDiensteInstallieren();
        ofenix::P_GrafikFensterDiensteInstallieren();
        ofenix::CommonServices().HauptFormSchliessen = [this] {
            ++geschlossen;
            return true;
        };
        ofenix::ComponentServices().SeiteAktualisieren = [this] { ++seitenAufgebaut; };
        userOrdner = ofenix::f_BenutzerDateiPfad("");
    }
    void TearDown() override {
        vcl::testing::DestroyAllForms();
        ofenix::P_GrafikDiensteStandard();
        ofenix::P_SeitenDiensteStandard();
        calctest::P_ProgrammDatenLeeren();
        komponententest::P_ZustandLeeren();
        ShellTest::TearDown();
    }

    // The one-boiler (or n-boiler) project of the calculation tests, saved under the name in
    // the folder (the user's data folder, where jobs may name projects, when none is given).
    std::string ProjektSpeichern(const std::string& name, int kessel = 1, const std::string& ordner = "") {
        calctest::P_Kesselanlage(kessel);
        const std::string datei = ordner.empty() ? ofenix::f_DatenDateiPfad(name) : ordner + "/" + name;
        EXPECT_TRUE(ofenix::f_DateiSpeichern(datei, ofenix::DateiArtProjektSpeichern, false));
        // The automat starts from another project: the job must load its own.
        ofenix::P_NeuesProjekt();
        return datei;
    }

    static void Schreiben(const std::string& pfad, const std::string& text) {
        ASSERT_TRUE(rtl::WriteFileBytes(pfad, text));
    }

    // The key=value lines of a result file; "[...]" and empty lines left out.
    static std::map<std::string, std::string> Werte(const std::string& pfad) {
        std::map<std::string, std::string> werte;
        rtl::TStringList l;
        l.SetText(Read(pfad));
        for (int i = 0; i < l.Count(); ++i) {
            const std::string& z = l.Strings(i);
            const std::size_t p = z.find('=');
            if (p != std::string::npos) werte[z.substr(0, p)] = z.substr(p + 1);
        }
        return werte;
    }

    static std::vector<std::string> Zeilen(const std::string& pfad) {
        rtl::TStringList l;
        l.SetText(Read(pfad));
        std::vector<std::string> z;
        for (int i = 0; i < l.Count(); ++i)
            z.push_back(l.Strings(i));
        return z;
    }

    // n ticks of the graphic window's timer, as the message loop delivers them.
    static void Takt(int n = 1) {
        if (!ofenix::GrafForm) {
            new ofenix::TGrafForm(vcl::Application);
            // Only the ticks the test gives.
            ofenix::GrafForm->Timer->SetEnabled(false);
        }
        for (int i = 0; i < n; ++i)
            ofenix::GrafForm->GrafTimerEreignis(nullptr);
    }
    // A graphic window made anew, whose first tick is still to come.
    static void NeuesGrafikFenster() {
        delete ofenix::GrafForm;
        Takt(0);
    }

    std::string userOrdner;
    int geschlossen = 0;
    int seitenAufgebaut = 0;
};

} // namespace apptest
