// Fixture of the start and main-window tests: a fresh machine root whose program folder holds
// the data files the build made (texts, messages, selection lists, start template, pictures),
// a responder that records every modal window and answers it, and afterwards every window,
// service and start global put back.
#pragma once

#include "app/shell/main_form.h"
#include "app/shell/start_up.h"
#include "app/shell/state_reset.h"
#include "app/shell/toolbar_table.h"
#include "calc/calc_state.h"
#include "common/data_files.h"
#include "components/component_state.h"
#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/testing.h"
#include "tests/app/app_fixture.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/form_services.h"
#include "ui/framework/key_filter.h"
#include "ui/framework/message_form.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_history.h"
#include "ui/framework/page_table.h"
#include "ui/framework/start_form.h"
#include "ui/framework/value_services.h"

#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

class StartTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Every data file and index the build made, as in the installed program folder.
        std::vector<std::string> namen = {"ofe_INI.ofp", "ofe_PIC.bms"};
        for (const auto& e : std::filesystem::directory_iterator(MIVO_SUITE_DIR)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("ofe_", 0) == 0 &&
                (e.path().extension() == ".TX$" || e.path().extension() == ".IDX"))
                namen.push_back(name);
        }
        for (const std::string& name : namen)
            ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false))
                << name;
        vcl::testing::SetModalResponder([this](vcl::TForm& form) { Antworten(form); });
    }

    void TearDown() override {
        vcl::testing::SetModalResponder(nullptr);
        // Back to a fresh start as at the program's end.
        ofenix::P_OfenixZuruecksetzen();
        ShellTest::TearDown();
    }

    // Starts with the given arguments after the program name.
    bool Starten(std::vector<std::string> argumente = {}) {
        using namespace ofenix;
        argumente.insert(argumente.begin(), prog + "/ofenix");
        P_KommandozeileSetzen(argumente);
        P_OfenixDiensteInstallieren();
        return f_StartAblauf();
    }

    // The text of a modal window: the message window's text, or a message box's.
    static std::string FensterText(vcl::TForm& form) {
        if (auto* meld = dynamic_cast<ofenix::TMeldForm*>(&form)) return meld->TextLabel->Caption();
        if (auto* c = vcl::testing::FindControl(&form, "Message")) return c->Caption();
        return form.Caption();
    }

    // Records the window's text and answers it: the left button (OK, yes) unless `Nein`.
    void Antworten(vcl::TForm& form) {
        Fenster.push_back(FensterText(form));
        StartFensterBeiMeldung.push_back(ofenix::StartFenster && ofenix::StartFenster->Visible());
        if (auto* meld = dynamic_cast<ofenix::TMeldForm*>(&form)) {
            if (Nein)
                meld->RechterKnopf->Click();
            else
                meld->LinkerKnopf->Click();
            return;
        }
        form.SetModalResult(Nein ? vcl::mrNo : vcl::mrOk);
    }

    std::vector<std::string> Fenster;
    // Whether the start window was shown when each of them came.
    std::vector<bool> StartFensterBeiMeldung;
    bool Nein = false;
};

} // namespace apptest
