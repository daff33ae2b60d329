// The single-instance guard: parameter text, hand-over from a second process to this
// one, copies of other programs, and a guard left by a copy that ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/instance.h"
#include "platform/vcl/testing.h"
#include "tests/platform/vcl/helper_process.h"

using namespace vcl;
namespace vt = vcl::testing;

TEST(SingleInstance, ParameterTextRestartsAfterAProgramName) {
    struct Case {
        std::vector<std::string> params;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{"/daten/Projekt 1.klx"}, "/daten/Projekt 1.klx "},
        {{"/a", "tarifo.EXE", "/b", "/c"}, "/b /c "},
        {{"x.exe"}, ""},
        {{"/pfad/Setup.Exe/", "p"}, "p "}, // ".EXE" anywhere in the text so far
        {{"a", "b"}, "a b "},
    };
    for (const Case& c : cases) EXPECT_EQ(InstanceParameterText(c.params), c.text);
}

namespace {
// The first copy's main window; notes the hand-over messages it gets.
class MainWindow : public TForm {
public:
    using TForm::TForm;
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_INSTANCEPARAMS) texts.push_back(reinterpret_cast<const char*>(m.WParam));
        TForm::WndProc(m);
    }
    std::vector<std::string> texts;
};
} // namespace

TEST(SingleInstance, ASecondCopyHandsItsParametersOverAndTheFirstComesToTheFront) {
    MainWindow* main = nullptr;
    Application->CreateForm(main);
    ASSERT_EQ(Application->MainForm(), main);
    main->Show();
    main->SetWindowState(wsMinimized);
    std::vector<std::string> handled;
    SetInstanceHandOverHandler([&](const std::string& t) { handled.push_back(t); });

    ASSERT_TRUE(AcquireInstanceGuard("tarifo"));
    EXPECT_TRUE(AcquireInstanceGuard("tarifo")); // this copy holds it already

    EXPECT_EQ(helper::Run({"instance-second", "tarifo", "/opt/varo/tarifo.exe", "/daten/Projekt 1.klx"}), 0);
    EXPECT_EQ(main->texts, (std::vector<std::string>{"/daten/Projekt 1.klx "}));
    EXPECT_EQ(handled, main->texts);
    EXPECT_EQ(main->WindowState(), wsNormal); // restored
    EXPECT_TRUE(main->Active());

    // Without parameters nothing is handed over, but the second copy still ends.
    EXPECT_EQ(helper::Run({"instance-second", "tarifo"}), 0);
    EXPECT_EQ(main->texts.size(), 1u);
    EXPECT_EQ(handled.size(), 1u);

    // A text longer than the platform's 255 characters arrives whole.
    const std::string longPath = "/daten/" + std::string(300, 'p') + ".klx";
    EXPECT_EQ(helper::Run({"instance-second", "tarifo", longPath}), 0);
    EXPECT_EQ(main->texts.back(), longPath + " ");

    // Another program is not counted: its copy finds no other and would start.
    EXPECT_EQ(helper::Run({"instance-second", "preisliste"}), 3);
    SetInstanceHandOverHandler(nullptr);
    vt::DestroyAllForms();
}

TEST(SingleInstance, AGuardLeftByACopyThatEndedIsFreeAgain) {
    const std::string ready = std::string(std::getenv("MIVO_ROOT")) + "/zazez.ready";
    const pid_t first = helper::Start({"instance-first", "zazez", "30"});
    ASSERT_GT(first, 0);
    for (int i = 0; i < 1000 && !std::filesystem::exists(ready); ++i) vt::Pump(10);
    ASSERT_TRUE(std::filesystem::exists(ready));
    EXPECT_FALSE(AcquireInstanceGuard("zazez"));
    EXPECT_TRUE(HandOverToFirstInstance("zazez", "/x ", 5000));
    kill(first, SIGKILL); // dies without cleaning up: its socket file stays
    EXPECT_EQ(helper::Wait(first), -1);
    EXPECT_TRUE(AcquireInstanceGuard("zazez"));
    EXPECT_FALSE(HandOverToFirstInstance("nobody", "/x ", 300)); // no first copy: gives up in time
}

// A first copy on its way out (its main window closed, or it told the user it ends) must
// not take a later copy's start with it: it refuses the hand-over, and the later copy
// starts as soon as the first has ended.
TEST(SingleInstance, ACopyThatIsEndingRefusesAndALaterCopyStartsOnceItHasEnded) {
    const std::string ready = std::string(std::getenv("MIVO_ROOT")) + "/fetchora.ready";
    const pid_t first = helper::Start({"instance-ending", "fetchora", "3000"});
    ASSERT_GT(first, 0);
    for (int i = 0; i < 1000 && !std::filesystem::exists(ready); ++i) vt::Pump(10);
    ASSERT_TRUE(std::filesystem::exists(ready));
    EXPECT_FALSE(AcquireInstanceGuard("fetchora"));
    EXPECT_FALSE(HandOverToFirstInstance("fetchora", "/daten/a.klx ", 5000));
    EXPECT_FALSE(HandOverToFirstInstance("fetchora", "", 5000));
    EXPECT_FALSE(WaitForInstanceGuard("fetchora", 100)); // still running
    EXPECT_TRUE(WaitForInstanceGuard("fetchora", 15000));
    EXPECT_EQ(helper::Wait(first), 0);
    ReleaseInstanceGuards();

    // In this copy: once its main window has closed it refuses too.
    MainWindow* main = nullptr;
    Application->CreateForm(main);
    main->Show();
    ASSERT_TRUE(AcquireInstanceGuard("tarifo"));
    EXPECT_FALSE(InstanceEnding());
    main->Close();
    EXPECT_TRUE(InstanceEnding());
    EXPECT_EQ(helper::Run({"instance-second", "tarifo", "/daten/b.klx"}), 4);
    EXPECT_TRUE(main->texts.empty());
    vt::DestroyAllForms();
    ReleaseInstanceGuards();
    EXPECT_FALSE(InstanceEnding());
}

TEST(SingleInstance, GuardStaysInTheMachineRootAndADeepRootStillHandsOver) {
    namespace fs = std::filesystem;
    const std::string base = std::getenv("MIVO_ROOT");
    const std::string run = "/run-" + std::to_string(::geteuid());
    // Too deep for a socket name inside it: the socket moves, the lock stays.
    const std::string deep = base + "/" + std::string(100, 'd');
    fs::create_directories(deep);
    ::setenv("MIVO_ROOT", deep.c_str(), 1);
    const pid_t first = helper::Start({"instance-until-handover", "knickplan", "30"});
    ASSERT_GT(first, 0);
    for (int i = 0; i < 1000 && !fs::exists(deep + "/knickplan.ready"); ++i)
        vt::Pump(10);
    EXPECT_EQ(helper::Run({"instance-second", "knickplan", "/daten/a.klx"}), 0);
    EXPECT_EQ(helper::Wait(first), 0);
    ::setenv("MIVO_ROOT", base.c_str(), 1);
    std::ifstream got(deep + "/knickplan.got");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(got), {}), "/daten/a.klx ");

    // Each guard lies in the root it ran on: lock and socket together, or the lock alone
    // when the socket name would not fit.
    ASSERT_TRUE(AcquireInstanceGuard("roriz"));
    auto names = [](const std::string& dir) {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(dir)) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    };
    const std::vector<std::string> deepNames = names(deep + run), baseNames = names(base + run);
    ASSERT_EQ(deepNames.size(), 1u);
    EXPECT_EQ(deepNames[0].rfind("knickplan-", 0), 0u);
    EXPECT_EQ(deepNames[0].substr(deepNames[0].size() - 5), ".lock");
    const auto lock = std::find_if(baseNames.begin(), baseNames.end(),
                                   [](const std::string& n) { return n.rfind("roriz-", 0) == 0; });
    ASSERT_NE(lock, baseNames.end());
    EXPECT_EQ(lock->substr(lock->size() - 5), ".lock");
    ASSERT_NE(lock + 1, baseNames.end());
    EXPECT_EQ(*(lock + 1), lock->substr(0, lock->size() - 5) + ".sock");
}

// A copy that ends the usual way, returning from main without giving its guard up, leaves
// no socket file behind: not in its root, and not in the user's runtime folder, where a
// deep root's socket goes and where nothing else would ever remove it.
TEST(SingleInstance, ACopyThatEndsTakesItsSocketAlong) {
    namespace fs = std::filesystem;
    const std::string base = std::getenv("MIVO_ROOT");
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    const std::string altesXdg = xdg ? xdg : "";
    const std::string laufzeit = base + "/xdg";
    fs::create_directories(laufzeit);
    fs::permissions(laufzeit, fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("XDG_RUNTIME_DIR", laufzeit.c_str(), 1);
    auto sockets = [](const std::string& dir) {
        int n = 0;
        if (fs::exists(dir))
            for (const auto& e : fs::directory_iterator(dir)) n += e.path().extension() == ".sock";
        return n;
    };
    const std::string run = "/run-" + std::to_string(::geteuid());
    for (const std::string& root : {base + "/flach", base + "/" + std::string(100, 't')}) {
        SCOPED_TRACE(root.size());
        fs::create_directories(root);
        ::setenv("MIVO_ROOT", root.c_str(), 1);
        const pid_t first = helper::Start({"instance-until-handover", "werkhelfer", "30"});
        ASSERT_GT(first, 0);
        for (int i = 0; i < 1000 && !fs::exists(root + "/werkhelfer.ready"); ++i) vt::Pump(10);
        EXPECT_EQ(sockets(root + run) + sockets(laufzeit), 1); // it listens
        EXPECT_EQ(helper::Run({"instance-second", "werkhelfer", "/daten/a.klx"}), 0);
        EXPECT_EQ(helper::Wait(first), 0);
        EXPECT_EQ(sockets(root + run), 0);
        EXPECT_EQ(sockets(laufzeit), 0);
    }
    ::setenv("MIVO_ROOT", base.c_str(), 1);
    if (xdg) ::setenv("XDG_RUNTIME_DIR", altesXdg.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
}
