// Fixture of the value-field and layout tests: one data window hosting a test page whose
// builder the test gives, the real value fields, layout kit and page display installed, and
// a log that the shell's hooks write into.
#pragma once

#include "common/messages.h"
#include "common/program_state.h"
#include "model/common_data.h"
#include "model/project_files.h"
#include "model/shell_services.h"
#include "platform/vcl/application.h"
#include "tests/ui/framework/framework_fixture.h"
#include "ui/framework/field_controls.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/page_windows.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"
#include "ui/framework/value_services.h"

#include <functional>
#include <string>
#include <vector>

namespace ofenix::testing {

class WertSeitenTest : public FrameworkTest {
  protected:
    static constexpr int Testseite = 2;
    static constexpr int Nebenseite = 9;
    static constexpr int Layoutbreite = 1000;

    void SetUp() override {
        FrameworkTest::SetUp();
        P_WertFelderInstallieren();
        P_LayoutDiensteInstallieren();
        P_SeitenverwaltungInstallieren();
        InteraktiverModus = true;
        AktComData1.Grenzen.Nr = 1;
        Geaendert = false;
        SitzungAktuell = true;
        ShellServices().SchalterAktualisieren = [this](int gruppe) {
            if (gruppe == 1) log.push_back("geaendert");
        };
        SeitenDienste().GrafikNeuZeichnen = [this] { log.push_back("neuaufbau"); };
        SeitenDienste().MenueAktualisieren = [this] { log.push_back("menue"); };

        form = new TDat1Form(vcl::Application);
        TAblaRec& e = AblaTab[Testseite];
        e = TAblaRec{};
        e.Definiert = 1;
        e.Formtyp = FormtypDat1;
        e.Form = form;
        e.Titel = "Testseite";
        e.Aufbau = [](TzqForm* f) {
            RahmenSetzen(f);
            if (Aufbau()) Aufbau()(f);
        };
    }

    void TearDown() override {
        Aufbau() = nullptr;
        AblaTab[Testseite] = TAblaRec{};
        AblaTab[Nebenseite] = TAblaRec{};
        P_WertDiensteStandard();
        P_SeitenDiensteStandard();
        AlterWert = NeuerWert = {};
        NeuAufbauErlaubt = true;
        ListenUebernahme = LetzteUebernahmeGeaendert = false;
        AktComData1 = {};
        Geaendert = false;
        SitzungAktuell = true;
        SeiteBereit = true;
        MeldungenAktiv = false;
        FrameworkTest::TearDown();
    }

    // The frame a builder asks for first, at fixed sizes.
    static void RahmenSetzen(TzqForm* f) {
        f->SollLinks = f->SollOben = 0;
        f->SollBreite = Layoutbreite + 16;
        f->SollHoehe = 600;
        f->InnenBreite = Layoutbreite + 8;
        f->InnenHoehe = 560;
        f->NutzBreite = Layoutbreite;
    }

    // The page's builder; the fixture sets the window's frame first.
    static std::function<void(TzqForm*)>& Aufbau() {
        static std::function<void(TzqForm*)> aufbau;
        return aufbau;
    }

    // Shows the test page with the builder.
    void Zeigen(std::function<void(TzqForm*)> aufbau) {
        Aufbau() = std::move(aufbau);
        P_ZeigeSeite(Testseite, false, true, nullptr, 0, -1, -1, -1);
    }

    TMV* Feld(int i) const { return form->Felder[i]; }

    // Types a text into the field's edit as the user would, then leaves the field.
    void Eingeben(TMV* feld, const std::string& text) {
        ASSERT_NE(feld->Edit(), nullptr);
        feld->Edit()->SetText(text);
        P_FeldUebernehmen(true);
    }

    TzqForm* form = nullptr;
    std::vector<std::string> log;
};

} // namespace ofenix::testing
