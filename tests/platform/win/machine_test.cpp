/*
 * Checks against the real file system where the machine layer puts its folders, how it guards
 * private ones, how it names programs and what it reports about the system. The tests steer it
 * through environment variables, and a change takes effect on the next call, so a test that sets
 * one holds an EnvGuard for it. MIVO_ROOT must be set before the program runs, because its value
 * goes straight into a std::string. Fixed names are created under that root and stay there, so a
 * run needs a root without them.
 */
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/machine.h"
#include "platform/win/registry.h"
#include "platform/win/system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Restores an environment variable at the end of a test.
class EnvGuard {
public:
    // Copies the value, since the pointer from getenv can go stale once setenv runs. The name is
    // kept as a bare pointer and must outlive the guard, as a literal does.
    explicit EnvGuard(const char* name) : name_(name) {
        const char* v = std::getenv(name);
        had_ = v != nullptr;
        if (had_) value_ = v;
    }
    ~EnvGuard() {
        if (had_) ::setenv(name_, value_.c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    // Tells an unset variable from one set to empty text, which the destructor must restore
    // differently.
    bool had_ = false;
    std::string value_;
};

TEST(WinMachine, FoldersLieInTheRootNamedByMivoRoot) {
    const std::string base = std::getenv("MIVO_ROOT");
    EnvGuard guard("MIVO_ROOT");
    // The variable is set to this path plus a slash, while the expectations use it without one, so
    // the root has to come back trimmed.
    const std::string other = base + "/other-machine";
    ::setenv("MIVO_ROOT", (other + "/").c_str(), 1);

    EXPECT_EQ(win::MachineRoot(), other);
    EXPECT_EQ(win::WindowsFolder(), other + "/windows");
    EXPECT_EQ(win::TempFolder(), other + "/temp");
    EXPECT_EQ(win::RegistryFolder(), other + "/registry");
    EXPECT_EQ(win::MachineFolder(win::MachineFolderKind::CommonPrograms), other + "/all users/start menu/programs");
    // The test creates none of these folders itself, so asking for one must also make it.
    for (auto kind : {win::MachineFolderKind::Windows, win::MachineFolderKind::Temp, win::MachineFolderKind::Desktop,
                      win::MachineFolderKind::Programs, win::MachineFolderKind::CommonPrograms})
        EXPECT_TRUE(rtl::DirectoryExists(win::MachineFolder(kind)));

    // Settings follow the root: a value written here is not seen in another root.
    win::TRegistry reg(win::HKEY_CURRENT_USER);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Mivo\\ofenix", true));
    reg.WriteString("LastUser", "3");
    EXPECT_EQ(win::RegistryFileName(win::HKEY_CURRENT_USER), other + "/registry/HKEY_CURRENT_USER.ini");
    EXPECT_TRUE(rtl::FileExists(other + "/registry/HKEY_CURRENT_USER.ini"));
    ::setenv("MIVO_ROOT", base.c_str(), 1);
    win::TRegistry fresh(win::HKEY_CURRENT_USER);
    EXPECT_FALSE(fresh.KeyExists("\\SOFTWARE\\Mivo\\ofenix"));
}

TEST(WinMachine, DefaultRootIsUnderHome) {
    EnvGuard root("MIVO_ROOT");
    EnvGuard home("HOME");
    // Read before MIVO_ROOT is unset; afterwards getenv gives null, from which no std::string may
    // be built.
    const std::string fakeHome = std::string(std::getenv("MIVO_ROOT")) + "/home";
    ::unsetenv("MIVO_ROOT");
    ::setenv("HOME", fakeHome.c_str(), 1);
    EXPECT_EQ(win::MachineRoot(), fakeHome + "/.local/share/mivo");
    EXPECT_TRUE(rtl::DirectoryExists(fakeHome + "/.local/share/mivo"));
}

// Gives the permission bits, or -1 if the path cannot be examined, which no real mode equals.
// lstat looks at a link itself, not at its target.
int ModeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

TEST(WinMachine, PrivateFolderIsMadeForTheUserAloneAndRefusesWhatOthersCouldHold) {
    const std::string base = std::getenv("MIVO_ROOT");
    const std::string fresh = base + "/fresh";
    EXPECT_EQ(win::PrivateFolder(fresh), fresh);
    EXPECT_EQ(ModeOf(fresh), 0700);

    const std::string open = base + "/open";
    ASSERT_EQ(::mkdir(open.c_str(), 0755), 0);
    ::chmod(open.c_str(), 0755);               // past the umask
    EXPECT_EQ(win::PrivateFolder(open), open); // the user's own: closed to others
    EXPECT_EQ(ModeOf(open), 0700);

    // The target is a folder accepted above, so only the link itself can be the reason for the
    // refusal.
    const std::string link = base + "/link";
    ASSERT_EQ(::symlink(fresh.c_str(), link.c_str()), 0);
    EXPECT_EQ(win::PrivateFolder(link), "");
    const std::string file = base + "/file";
    std::ofstream(file) << "x";
    EXPECT_EQ(win::PrivateFolder(file), "");
    // Only the last level of a path is made; a missing parent gives the empty result.
    EXPECT_EQ(win::PrivateFolder(base + "/missing/parent"), "");
    EXPECT_EQ(win::PrivateFolder(""), "");

    // One made beforehand by another user (only root can make one for the test).
    if (::geteuid() == 0) {
        // Already closed with 0700, so the owner alone decides here.
        const std::string foreign = base + "/foreign";
        ASSERT_EQ(::mkdir(foreign.c_str(), 0700), 0);
        ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
        EXPECT_EQ(win::PrivateFolder(foreign), "");
        EXPECT_EQ(ModeOf(foreign), 0700);
    }
}

TEST(WinMachine, RuntimeFolderFollowsANamedRootElseTheDesktopsFolder) {
    const std::string base = std::getenv("MIVO_ROOT");
    const std::string own = base + "/run-" + std::to_string(::geteuid());
    EXPECT_EQ(win::RuntimeFolder(), own);
    EXPECT_EQ(ModeOf(own), 0700);

    EnvGuard root("MIVO_ROOT");
    // HOME is moved too, because the default root lies under it and the test must not touch the
    // real one.
    EnvGuard home("HOME");
    EnvGuard xdg("XDG_RUNTIME_DIR");
    ::unsetenv("MIVO_ROOT");
    ::setenv("HOME", (base + "/home").c_str(), 1);
    const std::string desktop = base + "/xdg";
    ASSERT_EQ(::mkdir(desktop.c_str(), 0700), 0);
    ::setenv("XDG_RUNTIME_DIR", desktop.c_str(), 1);
    EXPECT_EQ(win::RuntimeFolder(), desktop);
    EXPECT_EQ(win::UserRuntimeFolder(), desktop);
}

TEST(WinMachine, ProgramFolderAndNames) {
    const std::string exe = win::ProgramFileName();
    EXPECT_EQ(rtl::ExtractFileName(exe), "test_win");
    EXPECT_EQ(win::ProgramFolder() + "/test_win", exe);

    // The override holds for the whole process. The empty name further down brings back the real
    // folder for the tests that follow.
    win::SetProgramFolder("/opt/suite/");
    EXPECT_EQ(win::ProgramFolder(), "/opt/suite");
    EXPECT_EQ(win::ProgramFileName(), "/opt/suite/test_win");
    EXPECT_EQ(win::SuiteProgramPath("Quillon\\Fetchora.exe"), "/opt/suite/fetchora");
    win::SetProgramFolder("");
    EXPECT_EQ(win::ProgramFileName(), exe);

    // Suite names lose folder and .exe and turn lower-case. Others lose only .exe and keep their
    // case, and another extension such as .txt stays.
    const struct {
        const char* windows;
        const char* native;
        bool suite;
    } cases[] = {
        {"Ofenix.exe", "ofenix", true},
        {"C:\\Programme\\Mivo\\OFENIX.EXE", "ofenix", true},
        {"tarifo.exe", "tarifo", true},
        {"VAROAUSLEGUNG", "varoauslegung", true},
        {"Werkhelfer.Exe", "werkhelfer", true},
        {"AcroRd32.exe", "AcroRd32", false},
        {"gast_4.exe", "gast_4", false},
        {"readme.txt", "readme.txt", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(win::ExecutableName(c.windows), c.native) << c.windows;
        EXPECT_EQ(win::IsSuiteProgram(c.windows), c.suite) << c.windows;
    }
}

TEST(WinSystem, FactsOfTheMachine) {
    EXPECT_TRUE(win::IsWindowsVistaOrLater());
    const auto v = win::GetWindowsVersion();
    EXPECT_GE(v.Major, 6);
    EXPECT_FALSE(v.Text.empty());
    EXPECT_FALSE(win::GetUserName().empty());
    EXPECT_FALSE(win::GetComputerName().empty());

    const std::uint64_t t0 = win::GetTickCount64();
    // Unsigned subtraction carries over the wrap: from 0xFFFFFFF0 to 0x00000010 gives 0x20, that
    // is 32 ms.
    const std::uint32_t s0 = win::GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::uint64_t elapsed = win::GetTickCount64() - t0;
    EXPECT_GE(elapsed, 30u);
    // Generous for a loaded machine, yet a counter in microseconds would show at least 30000 and
    // fail.
    EXPECT_LT(elapsed, 5000u);
    // The 32-bit counter is the low half; differences survive its wrap.
    EXPECT_GE(static_cast<std::uint32_t>(win::GetTickCount() - s0), 30u);
}

} // namespace
