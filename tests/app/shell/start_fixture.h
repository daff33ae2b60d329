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
#include "common/folders.h"
#include "components/component_state.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/vcl/extctrls.h"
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

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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

// The program run as main runs it, up to its end: the start, the loop, and whatever the test
// does from the loop once the start is over.
class ProgrammLaufTest : public StartTest {
  protected:
    // `nachDemStart` runs once from the loop; the program must end after it, or the test
    // fails with `fehler` instead of waiting for ever.
    int Ausfuehren(std::function<void()> nachDemStart, const char* fehler) {
        using namespace ofenix;
        const std::string programm = prog + "/ofenix";
        const char* argv[] = {programm.c_str()};
        vcl::TTimer wecker(nullptr);
        wecker.SetInterval(50);
        int runden = 0;
        wecker.SetOnTimer([&](vcl::TObject*) {
            // The start lets messages through too: the loop is reached once it is over.
            if (StartLaeuft || StartLaeuftZwei || !HauptForm) return;
            if (++runden > 1) {
                ADD_FAILURE() << fehler;
                vcl::Application->Terminate();
                return;
            }
            wecker.SetInterval(20000);
            sitzung = f_NummerierteProjektDatei(0);
            konfiguration = f_NutzerDateiPfad(UserCfgDateiName);
            nachDemStart();
        });
        return P_ProgrammStart(1, argv);
    }

    // A message as the window shows it, wrapped or not. A message's own text is read while
    // the program runs: its end frees the message list.
    static std::string OhneLeerraum(std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
        return text;
    }

    static bool Enthaelt(const std::string& datei, const std::string& text) {
        std::string inhalt;
        return rtl::ReadFileBytes(datei, inhalt) && inhalt.find(text) != std::string::npos;
    }

    // The newest last-session file and the user configuration, as the started program names them.
    std::string sitzung;
    std::string konfiguration;
};

} // namespace apptest
