// The end from outside: a signal while a modal window waits brings the loop back to the top
// and closes the main form with nobody to ask; the desktop session's end runs the main
// form's close query when the session manager lets the program ask; the window system's
// quit is such an end too.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/end_request.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/testing.h"
#include "tests/platform/vcl/helper_process.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace vcl;
namespace vt = vcl::testing;

namespace {

class EndFromOutside : public ::testing::Test {
  protected:
    void SetUp() override {
        Application->Initialize();
        Application->CreateForm(haupt);
        ASSERT_EQ(Application->MainForm(), haupt);
        haupt->OnCloseQuery = [this](TObject*, bool& darf) {
            log.push_back("CloseQuery");
            darf = schliessen;
        };
        haupt->OnClose = [this](TObject*, TCloseAction&) {
            log.push_back(Application->EndsFromOutside() ? "Close from outside" : "Close");
        };
        haupt->Show();
    }
    void TearDown() override { ResetState(); }

    // Once the loop runs, a modal window is shown: `vorher` prepares it, `waehrend` runs
    // `nach` ms into its modal loop, `danach` gets its result once it is closed and freed.
    void ModalAusDerSchleife(int nach, std::function<void(TForm&)> vorher, std::function<void(TForm&)> waehrend,
                             std::function<void(TModalResult)> danach) {
        zeigen = std::make_unique<TTimer>(nullptr);
        zeigen->SetInterval(20);
        zeigen->SetOnTimer([this, nach, vorher, waehrend, danach](TObject*) {
            zeigen->SetEnabled(false);
            auto* dialog = new TForm(Application);
            if (vorher) vorher(*dialog);
            TTimer tick(nullptr);
            tick.SetInterval(nach);
            tick.SetOnTimer([&](TObject*) {
                tick.SetEnabled(false);
                waehrend(*dialog);
            });
            const TModalResult r = dialog->ShowModal();
            delete dialog;
            danach(r);
        });
    }

    std::unique_ptr<TTimer> zeigen;
    TForm* haupt = nullptr;
    std::vector<std::string> log;
    bool schliessen = true;
};

} // namespace

TEST_F(EndFromOutside, ASignalWhileAModalWindowWaitsEndsTheProgramFromItsLoop) {
    // Without the catch the process would end with the signal: nothing below would run.
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        ResetState();
        log.clear();
        Application->Initialize();
        Application->CreateForm(haupt);
        haupt->OnClose = [this](TObject*, TCloseAction&) {
            log.push_back(Application->EndsFromOutside() ? "Close from outside" : "Close");
        };
        TModalResult antwort = mrNone;
        ModalAusDerSchleife(
            50, {},
            [&](TForm&) {
                log.push_back("signal");
                ::raise(sig);
            },
            [&](TModalResult r) {
                antwort = r;
                log.push_back("modal over");
            });
        Application->Run();
        // The modal window closed as cancelled, then the main form closed, once.
        EXPECT_EQ(antwort, mrCancel) << sig;
        EXPECT_EQ(log, (std::vector<std::string>{"signal", "modal over", "Close from outside"})) << sig;
        EXPECT_TRUE(Application->Terminated());
        EXPECT_FALSE(Application->EndRequestPending());
        EXPECT_EQ(rtl::EndRequestSignal(), sig);
    }
}

TEST_F(EndFromOutside, AModalWindowThatRefusesToCloseIsClosedOnceAllTheSame) {
    // Its close query refuses, as an input window does while a field is wrong; asked again
    // it would refuse again. The signal comes while it waits.
    int gefragt = 0;
    TModalResult antwort = mrNone;
    ModalAusDerSchleife(
        50,
        [&](TForm& dialog) {
            dialog.OnCloseQuery = [&](TObject*, bool& darf) {
                ++gefragt;
                darf = false;
            };
        },
        [](TForm&) { ::raise(SIGTERM); },
        [&](TModalResult r) {
            antwort = r;
            log.push_back("modal over");
        });
    Application->Run();
    EXPECT_EQ(antwort, mrCancel);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"modal over", "CloseQuery", "Close from outside"}));
}

TEST_F(EndFromOutside, NobodyAnswersDuringTheEnd) {
    // A close query that asks: the question counts as cancelled, and the program ends
    // all the same, without the close handler.
    haupt->OnCloseQuery = [this](TObject*, bool& darf) {
        const int a = MessageDlg("Beenden?", mtConfirmation, {mbYes, mbNo});
        log.push_back(a == mrCancel ? "question cancelled" : "question answered");
        darf = a == mrYes;
    };
    bool gefragt = false;
    vt::SetDialogResponder([&](TCommonDialog&) { return gefragt = true; });
    ::raise(SIGTERM);
    TOpenDialog oeffnen(nullptr);
    EXPECT_FALSE(oeffnen.Execute());
    EXPECT_FALSE(gefragt);
    Application->Run();
    EXPECT_EQ(log, std::vector<std::string>{"question cancelled"});
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(EndFromOutside, AProgramsOwnEndReplacesClosingTheMainForm) {
    int eigenes = 0;
    Application->OnEndRequest = [&](TObject*) { ++eigenes; };
    ::raise(SIGTERM);
    Application->Run();
    Application->EndAsRequested();
    EXPECT_EQ(eigenes, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(EndFromOutside, AnEndThatRanItsOwnWayIsNotRepeated) {
    // The user closed the main form; the signal came during its close.
    haupt->OnClose = [this](TObject*, TCloseAction&) {
        log.push_back("Close");
        ::raise(SIGTERM);
    };
    haupt->Close();
    Application->Run();
    EXPECT_EQ(log, (std::vector<std::string>{"CloseQuery", "Close"}));
}

TEST_F(EndFromOutside, TheSessionsEndRunsTheCloseQueryWhenThePlatformLetsTheProgramAsk) {
    struct Fall {
        const char* name;
        bool darfFragen;
        bool schliessen;
        bool endet;
        std::vector<std::string> log;
        bool beendet;
    };
    const Fall faelle[] = {
        {"no leave to ask", false, true, true, {}, false},
        {"refused", true, false, false, {"CloseQuery"}, false},
        {"granted", true, true, true, {"CloseQuery", "Close from outside"}, true},
    };
    for (const Fall& f : faelle) {
        ResetState();
        log.clear();
        SetUp();
        schliessen = f.schliessen;
        int gebeten = 0;
        EXPECT_EQ(Application->QueryEndSession([&] {
            ++gebeten;
            return f.darfFragen;
        }),
                  f.endet)
            << f.name;
        EXPECT_EQ(gebeten, 1) << f.name;
        EXPECT_EQ(log, f.log) << f.name;
        EXPECT_EQ(Application->Terminated(), f.beendet) << f.name;
        // A session's end that was refused or not asked leaves no end behind.
        if (!f.beendet) {
            EXPECT_FALSE(Application->EndsFromOutside()) << f.name;
            EXPECT_FALSE(Application->EndRequestPending()) << f.name;
        }
    }
}

TEST_F(EndFromOutside, TheSessionsEndDoesNotInterruptAModalWindow) {
    bool ergebnis = false;
    int gebeten = 0;
    ModalAusDerSchleife(
        30, {},
        [&](TForm& dialog) {
            ergebnis = Application->QueryEndSession([&] { return ++gebeten > 0; });
            dialog.SetModalResult(mrOk);
        },
        [this](TModalResult) { haupt->Close(); });
    Application->Run();
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(gebeten, 0);
    // The close query ran once, by the program's own close after the modal window.
    EXPECT_EQ(log, (std::vector<std::string>{"CloseQuery", "Close"}));
}

TEST_F(EndFromOutside, TheWindowSystemsQuitIsAnEndFromOutside) {
    vt::QuitFromWindowSystem();
    // The toolkit did not close the windows as by their close boxes.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(haupt->Visible());
    EXPECT_TRUE(rtl::EndRequested());
    EXPECT_EQ(rtl::EndRequestSignal(), 0);
    EXPECT_TRUE(Application->EndRequestPending());
    Application->Run();
    EXPECT_EQ(log, (std::vector<std::string>{"CloseQuery", "Close from outside"}));
}

namespace {

// An X server of its own on a free display, started from PATH; its pid and display name,
// or pid -1 where there is none.
std::pair<pid_t, std::string> XServerStarten() {
    int p[2];
    if (::pipe(p) != 0) return {-1, ""};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&aktionen, p[0]);
    std::string fd = std::to_string(p[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "640x480x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int fehler = posix_spawnp(&pid, "Xvfb", &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(p[1]);
    std::string nummer;
    char c;
    while (fehler == 0 && ::read(p[0], &c, 1) == 1 && c != '\n')
        nummer += c;
    ::close(p[0]);
    if (fehler != 0 || nummer.empty()) {
        if (fehler == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        return {-1, ""};
    }
    return {pid, ":" + nummer};
}

} // namespace

TEST(DisplayLost, TheProgramKeepsItsWorkBeforeTheToolkitEndsTheProcess) {
    const auto [server, display] = XServerStarten();
    if (server < 0) GTEST_SKIP() << "no Xvfb on this machine";
    const std::string root = std::getenv("MIVO_ROOT");
    std::remove((root + "/display.ready").c_str());
    std::remove((root + "/display-lost.log").c_str());
    const std::string altDisplay = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    const std::string altPlattform = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    const pid_t programm = helper::Start({"display-lost"});
    ::setenv("DISPLAY", altDisplay.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", altPlattform.c_str(), 1);
    ASSERT_GT(programm, 0);
    for (int i = 0; i < 1000 && !std::ifstream(root + "/display.ready"); ++i)
        ::usleep(10000);
    const bool bereit = static_cast<bool>(std::ifstream(root + "/display.ready"));
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    const int code = helper::Wait(programm);
    ASSERT_TRUE(bereit) << "the window was not shown";
    std::stringstream log;
    log << std::ifstream(root + "/display-lost.log").rdbuf();
    // Kept once, as an end from outside, before the toolkit's exit; the loop never came back.
    EXPECT_EQ(log.str(), "kept\n");
    EXPECT_EQ(code, 1);
}
