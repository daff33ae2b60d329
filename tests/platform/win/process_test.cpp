/*
 * Runs real child processes, mostly /bin/sh, to check how programs are found, started, waited for,
 * listed and tied to their caller, and how command lines are split. Results come back as exit
 * codes and as files which the children write into the test's own folder. RunAndWait serves where
 * the end result is enough, TProcess where a child is watched, timed or killed. Children run at
 * their own pace, so the tests poll for an effect up to a limit instead of expecting it at once.
 */
#include "platform/rtl/files.h"
#include "platform/win/machine.h"
#include "platform/win/process.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace win;
using namespace std::chrono_literals;

namespace {

class WinProcess : public ::testing::Test {
protected:
    // The folder bears the test's name, so tests sharing a root do not meet each other's files. It
    // is not removed afterwards.
    void SetUp() override {
        dir_ = std::string(std::getenv("MIVO_ROOT")) + "/" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_TRUE(rtl::ForceDirectories(dir_));
    }
    // Runs even when an ASSERT ends the test early, so a changed program folder cannot leak into
    // the next test.
    void TearDown() override { SetProgramFolder(""); }

    // Writes a shell script and gives it the execute right. A failing ASSERT leaves only this
    // helper; the calling test goes on.
    void Script(const std::string& path, const std::string& body) {
        ASSERT_TRUE(rtl::SafeWriteFile(path, "#!/bin/sh\n" + body + "\n"));
        ::chmod(path.c_str(), 0755);
    }
    // A file that cannot be read gives empty text, because the result of the read is ignored. The
    // polling loops rely on this while a child has not written yet.
    static std::string Read(const std::string& path) {
        std::string s;
        rtl::ReadFileBytes(path, s);
        return s;
    }

    std::string dir_;
};

TEST_F(WinProcess, ExitCodesComeBack) {
    // A child ended by a signal reports 128 plus the signal number, as shells do: SIGTERM is 15,
    // so 143. In the script $$ is the shell's own pid.
    const struct {
        const char* script;
        int code;
    } cases[] = {{"exit 0", 0}, {"exit 3", 3}, {"exit 255", 255}, {"kill -TERM $$", 128 + SIGTERM}};
    for (const auto& c : cases) {
        const TRunResult r = RunAndWait({"/bin/sh", {"-c", c.script}});
        EXPECT_TRUE(r.Started) << c.script;
        EXPECT_TRUE(r.Ended) << c.script;
        EXPECT_EQ(r.ExitCode, c.code) << c.script;
    }
}

TEST_F(WinProcess, ArgumentsArriveAsGivenWithoutAShell) {
    const std::string out = dir_ + "/args.txt";
    const std::vector<std::string> args = {
        "two words", "\"quoted\"", "it's", "back\\slash\\", "$HOME", "; rm -rf /", "`id`", "", "Z\xE4hl", "*",
    };
    // With -c, sh takes the first argument after the script as $0, here the output path, and the
    // rest as "$@". printf repeats its format for each argument, so each gets its own bracketed
    // line and an empty one still shows as [].
    std::vector<std::string> argv = {"-c", "printf '[%s]\\n' \"$@\" > \"$0\"", out};
    argv.insert(argv.end(), args.begin(), args.end());
    const TRunResult r = RunAndWait({"/bin/sh", argv});
    ASSERT_TRUE(r.Ended);
    ASSERT_EQ(r.ExitCode, 0);
    std::string expected;
    // Program text is single-byte and reaches the child as UTF-8: the byte E4 becomes C3 A4. The
    // other arguments are plain ASCII and stay as they are.
    for (const auto& a : args) expected += "[" + (a == "Z\xE4hl" ? std::string("Z\xC3\xA4hl") : a) + "]\n";
    EXPECT_EQ(Read(out), expected);
}

TEST_F(WinProcess, WorkingFolderIsResolvedAndMustExist) {
    ASSERT_TRUE(rtl::ForceDirectories(dir_ + "/Quillon"));
    // Backslashes, wrong case and a trailing separator must still lead to the Quillon folder made
    // above.
    TStartInfo info{"/bin/sh", {"-c", "pwd > pwd.txt"}, dir_ + "\\QUILLON\\"};
    const TRunResult r = RunAndWait(info);
    ASSERT_TRUE(r.Ended);
    // Compared in canonical form, since the root may itself be reached through a link that pwd
    // shows resolved.
    EXPECT_EQ(Read(dir_ + "/Quillon/pwd.txt"), std::filesystem::canonical(dir_ + "/Quillon").string() + "\n");

    // A missing folder stops the start; the program must not run in some other folder instead.
    info.WorkingFolder = dir_ + "/missing";
    EXPECT_FALSE(RunAndWait(info).Started);
}

TEST_F(WinProcess, ProgramsThatCannotStart) {
    EXPECT_FALSE(RunAndWait({dir_ + "/none.exe"}).Started);
    EXPECT_FALSE(RunAndWait({"no-such-program-anywhere"}).Started);
    EXPECT_FALSE(RunAndWait({""}).Started);
    ASSERT_TRUE(rtl::SafeWriteFile(dir_ + "/plain.txt", "not a program"));
    EXPECT_FALSE(RunAndWait({dir_ + "/plain.txt"}).Started) << "no execute right";
    ::chmod((dir_ + "/plain.txt").c_str(), 0755);
    // Without a #! line the kernel refuses the file with ENOEXEC. execvp would then retry it
    // through /bin/sh, so the start must not fall back that way.
    EXPECT_FALSE(RunAndWait({dir_ + "/plain.txt"}).Started) << "never handed to a shell";
    TProcess p;
    // Waiting without a limit on something never started must return at once instead of blocking.
    EXPECT_EQ(p.Wait(), TProcess::WaitResult::NotStarted);
    EXPECT_FALSE(p.Running());
}

TEST_F(WinProcess, SuiteProgramsAreFoundInTheProgramFolder) {
    Script(dir_ + "/zazez", "exit 7");
    SetProgramFolder(dir_);
    // Upper case, a folder with a backslash, and .exe or no extension all lead to the one
    // lower-case file. Exit code 7 shows that it was this script that ran.
    for (const std::string& name : std::vector<std::string>{"zazez.exe", "ZAZEZ.EXE", dir_ + "\\Zazez.exe", dir_ + "/zazez"}) {
        const TRunResult r = RunAndWait({name});
        EXPECT_TRUE(r.Ended) << name;
        EXPECT_EQ(r.ExitCode, 7) << name;
    }
    EXPECT_EQ(FindProgram("zazez.exe"), dir_ + "/zazez");
    // Named in a folder the suite was installed into, which holds its data only.
    ASSERT_TRUE(rtl::ForceDirectories(dir_ + "/installed"));
    // The named path does not exist, so its file name is looked up in the program folder.
    EXPECT_EQ(FindProgram(dir_ + "/installed/zazez.exe"), dir_ + "/zazez");
    EXPECT_EQ(FindProgram(dir_ + "/installed/other.exe"), "") << "only the suite's programs";
    // Not in the program folder: looked up in PATH.
    EXPECT_FALSE(FindProgram("sh").empty());
    EXPECT_EQ(RunAndWait({"sh", {"-c", "exit 4"}}).ExitCode, 4);
}

TEST_F(WinProcess, TimeLimitAndRunningState) {
    TProcess p;
    // exec puts sleep in the shell's place under the same pid, so killing that pid leaves no
    // orphaned sleep behind.
    ASSERT_TRUE(p.Start({"/bin/sh", {"-c", "exec sleep 30"}}));
    EXPECT_TRUE(p.Running());
    EXPECT_TRUE(ProcessRunning(p.Pid()));
    const auto t0 = std::chrono::steady_clock::now();
    // Running out of time neither ends nor releases the child, so it can still be killed and
    // waited for below.
    EXPECT_EQ(p.Wait(100ms), TProcess::WaitResult::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 5s);
    EXPECT_TRUE(p.Running());
    ASSERT_EQ(::kill(p.Pid(), SIGKILL), 0);
    EXPECT_EQ(p.Wait(), TProcess::WaitResult::Ended);
    // SIGKILL is 9, so the code is 137.
    EXPECT_EQ(p.ExitCode(), 128 + SIGKILL);
    EXPECT_FALSE(p.Running());

    // Left running at the limit; it tells its id so the test can end it.
    const std::string pidFile = dir_ + "/pid.txt";
    // $0 carries the file path. The pid written by echo stays valid because exec keeps it.
    const TRunResult r = RunAndWait({"/bin/sh", {"-c", "echo $$ > \"$0\"; exec sleep 30", pidFile}}, 200ms);
    EXPECT_TRUE(r.Started);
    EXPECT_FALSE(r.Ended);
    // On a loaded machine the shell may write its id only after the limit.
    for (int i = 0; i < 500 && Read(pidFile).empty(); ++i) std::this_thread::sleep_for(10ms);
    const int pid = std::atoi(Read(pidFile).c_str());
    // Must stop the test here: atoi gives 0 for empty text, and kill with pid 0 would hit the
    // test's whole process group.
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(ProcessRunning(pid));
    ::kill(pid, SIGKILL);
}

TEST_F(WinProcess, StartWithoutWaitingAndAliveTest) {
    const std::string flag = dir_ + "/done.txt";
    ASSERT_TRUE(StartProgram({"/bin/sh", {"-c", "sleep 0.2; echo done > \"$0\"", flag}}));
    EXPECT_FALSE(rtl::FileExists(flag)) << "returned before the program ended";
    // Waits at most 500 times 10 ms, about 5 s, for a script that needs 0.2 s.
    for (int i = 0; i < 500 && Read(flag) != "done\n"; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(Read(flag), "done\n");

    EXPECT_TRUE(ProcessRunning(::getpid()));
    // kill() takes 0 and negative numbers as process groups, so they must be answered here as no
    // process.
    EXPECT_FALSE(ProcessRunning(0));
    EXPECT_FALSE(ProcessRunning(-5));
    TProcess quick;
    ASSERT_TRUE(quick.Start({"/bin/sh", {"-c", "exit 0"}}));
    const int pid = quick.Pid();
    // The child is not reaped before Wait below, so it stays a zombie and its pid cannot be given
    // to another process meanwhile. A bare kill(pid, 0) would still succeed on it.
    for (int i = 0; i < 500 && ProcessRunning(pid); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(ProcessRunning(pid)) << "an ended, unreaped child is not running";
    EXPECT_EQ(quick.Wait(), TProcess::WaitResult::Ended);
    EXPECT_EQ(quick.ExitCode(), 0);
}

TEST_F(WinProcess, ProcessesAreFoundByTheirExecutableFile) {
    // A copy of a real program: a script would show its interpreter as the executable.
    const std::string exe = dir_ + "/prog/ofenix";
    const std::string other = dir_ + "/other/ofenix";
    ASSERT_TRUE(rtl::ForceDirectories(dir_ + "/prog") && rtl::ForceDirectories(dir_ + "/other"));
    // Needs a sleep that does not look at its own name; a multi-call binary would not work as
    // ofenix.
    ASSERT_TRUE(rtl::CopyFile("/bin/sleep", exe, false));
    ASSERT_TRUE(rtl::CopyFile("/bin/sleep", other, false));
    EXPECT_TRUE(ProcessesRunning(exe).empty());

    TProcess p;
    ASSERT_TRUE(p.Start({exe, {"30"}}));
    std::vector<int> found;
    // Gives the new process up to about 2 s to show under its own executable.
    for (int i = 0; i < 200 && found.empty(); ++i) {
        found = ProcessesRunning(exe);
        if (found.empty()) std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(found, std::vector<int>{p.Pid()});
    EXPECT_EQ(ProcessesRunning(dir_ + "/prog/../prog/ofenix"), std::vector<int>{p.Pid()})
        << "same file, other spelling";
    EXPECT_TRUE(ProcessesRunning(other).empty()) << "a program of the same name elsewhere is another program";
    EXPECT_TRUE(ProcessesRunning("").empty());

    // Replacing the file (as an update does) leaves the running copy counted.
    ASSERT_TRUE(rtl::SafeWriteFile(exe, "new version"));
    // The path now names a different file from the one being executed, so comparing the two files
    // would miss the process.
    EXPECT_EQ(ProcessesRunning(exe), std::vector<int>{p.Pid()});

    ::kill(p.Pid(), SIGKILL);
    EXPECT_EQ(p.Wait(), TProcess::WaitResult::Ended);
    EXPECT_TRUE(ProcessesRunning(exe).empty());
}

// Backslashes count only before a quote: two give one backslash and the quote still opens or
// closes, while an odd one makes the quote literal. So a\\"b c" becomes a\b c, and a\"b becomes
// a"b. Inside quotes a doubled quote gives one quote. Empty quotes make an empty argument, an
// empty line makes none, and an unclosed quote runs to the end.
TEST(WinCommandLine, SplitsByTheWindowsRules) {
    const struct {
        const char* line;
        std::vector<std::string> args;
    } cases[] = {
        {"C:\\Prog\\AcroRd32.exe C:\\Varo\\HANDBUCH.PDF", {"C:\\Prog\\AcroRd32.exe", "C:\\Varo\\HANDBUCH.PDF"}},
        {"\"C:\\Program Files\\x.exe\" \"a b\"  c", {"C:\\Program Files\\x.exe", "a b", "c"}},
        {"p a\\\\\"b c\" d", {"p", "a\\b c", "d"}},
        {"p a\\\"b", {"p", "a\"b"}},
        {"p \"\" x", {"p", "", "x"}},
        {"p \"say \"\"hi\"\"\"", {"p", "say \"hi\""}},
        {"p a\\b\\", {"p", "a\\b\\"}},
        {"  notepad   file.txt  ", {"notepad", "file.txt"}},
        {"", {}},
        {"\"unclosed name", {"unclosed name"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

} // namespace

namespace {

// A caller that starts a helper and then ends as a session's logout ends it; returns the
// helper's pid, or 0.
int HelperOfEndedCaller(bool endsWithCaller) {
    // Carries the helper's pid from the forked caller to the test. The test closes its write end
    // before reading, so if the caller dies early the read ends with 0 bytes instead of blocking
    // for good.
    int rohr[2];
    if (::pipe(rohr) != 0) return 0;
    const pid_t caller = ::fork();
    if (caller == 0) {
        ::close(rohr[0]);
        TStartInfo info{"/bin/sh", {"-c", "sleep 30"}};
        info.EndsWithCaller = endsWithCaller;
        TProcess helper;
        int pid = helper.Start(info) ? helper.Pid() : 0;
        // Sent only once Start has returned, so the SIGTERM that follows cannot come before the
        // helper exists. A failed start sends 0.
        [[maybe_unused]] const ssize_t n = ::write(rohr[1], &pid, sizeof pid);
        ::pause(); // until SIGTERM
        ::_exit(0);
    }
    ::close(rohr[1]);
    int pid = 0;
    if (::read(rohr[0], &pid, sizeof pid) != sizeof pid) pid = 0;
    ::close(rohr[0]);
    ::kill(caller, SIGTERM);
    // Waiting here means the caller is gone before the pid is returned, so the time measured
    // afterwards starts from its death. The status itself is not used.
    int status = 0;
    ::waitpid(caller, &status, 0);
    return pid;
}

// Polls every 10 ms and returns as soon as the process is gone; false means it was still running
// when the limit had passed.
bool EndsWithin(int pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (ProcessRunning(pid)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

} // namespace

// SIGTERM ends the caller at once, without destructors or exit handlers, so the tie has to work
// without any help from the dying caller.
TEST(WinProcessTie, AHelperTiedToItsCallerEndsWhenTheCallerIsTerminated) {
    const int tied = HelperOfEndedCaller(true);
    ASSERT_GT(tied, 0);
    EXPECT_TRUE(EndsWithin(tied, 5s));

    // Without the tie a started program runs on, as a program started for the user must.
    const int free = HelperOfEndedCaller(false);
    ASSERT_GT(free, 0);
    EXPECT_FALSE(EndsWithin(free, 300ms));
    ::kill(free, SIGKILL);
}

TEST_F(WinProcess, ATiedStartKeepsTheWorkingFolderAndReportsAProgramThatCannotRun) {
    TStartInfo info{"/bin/sh", {"-c", "pwd > pwd.txt; exit 4"}, dir_};
    info.EndsWithCaller = true;
    TProcess p;
    ASSERT_TRUE(p.Start(info));
    // The limit turns a hanging child into a failure instead of a test that never ends.
    ASSERT_EQ(p.Wait(5s), TProcess::WaitResult::Ended);
    EXPECT_EQ(p.ExitCode(), 4);
    EXPECT_EQ(Read(dir_ + "/pwd.txt"), std::filesystem::canonical(dir_).string() + "\n");

    // Executable, but its interpreter is missing: the exec fails in the child.
    ASSERT_TRUE(rtl::SafeWriteFile(dir_ + "/broken", "#!/nonexistent/interpreter\n"));
    ::chmod((dir_ + "/broken").c_str(), 0755);
    info = TStartInfo{dir_ + "/broken"};
    // The assignment above replaced the whole struct, so the tie has to be set again.
    info.EndsWithCaller = true;
    // The child already exists when exec fails, so the failure must travel back to Start and not
    // appear later as an exit code.
    EXPECT_FALSE(p.Start(info));
}
