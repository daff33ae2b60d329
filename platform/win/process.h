// Starting other programs. A program always starts from a path and an argument list, never
// from a command text handed to a shell, so nothing in a name or an argument can change
// what runs.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace win {

// Show states of a started program's window. Only a hint: this system cannot hand it on.
enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_SHOWMINNOACTIVE = 7,
    SW_SHOWNA = 8,
    SW_RESTORE = 9,
    SW_SHOWDEFAULT = 10,
};

struct TStartInfo {
    TStartInfo() = default;
    TStartInfo(std::string program, std::vector<std::string> arguments = {}, std::string workingFolder = {},
               int showState = SW_SHOWNORMAL)
        : Program(std::move(program)), Arguments(std::move(arguments)), WorkingFolder(std::move(workingFolder)),
          ShowState(showState) {}

    // A path (Windows-style names are resolved, "Ofenix.exe" becomes "ofenix") or a bare
    // name, looked up in the program folder and then in PATH, as Windows looks in the
    // application's folder first.
    std::string Program;
    std::vector<std::string> Arguments;
    std::string WorkingFolder; // empty: the caller's current folder
    int ShowState = SW_SHOWNORMAL;
    // A helper that serves only this program: it is sent SIGTERM when this program ends,
    // however it ends (a session's logout ends programs with SIGTERM). The tie is to the
    // starting thread, so start such a helper from the main thread.
    bool EndsWithCaller = false;
};

// The executable a program name means; empty when there is none.
std::string FindProgram(std::string_view program);

// Splits a Windows command line into its arguments by the rules of the Windows C runtime
// (blanks separate, double quotes group, backslashes escape only before a quote), for the
// places that are given a whole command line.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// A started program. A handle dropped while its program still runs lets it run on.
class TProcess {
public:
    enum class WaitResult { Ended, TimedOut, NotStarted };

    TProcess() = default;
    ~TProcess();
    TProcess(TProcess&& other) noexcept;
    TProcess& operator=(TProcess&& other) noexcept;
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;

    // False when the program or the working folder does not exist or cannot be run.
    bool Start(const TStartInfo& info);
    bool Started() const { return pid_ > 0; }
    int Pid() const { return pid_; }
    bool Running();
    // Without a limit it waits until the program has ended.
    WaitResult Wait(std::optional<std::chrono::milliseconds> limit = std::nullopt);
    // After Ended: the exit code; 128 plus the signal number for a program killed by a
    // signal; -1 when not known.
    int ExitCode() const { return exitCode_; }
    // Gives the program up; it runs on and is reaped when it ends.
    void Detach();

private:
    void Record(int status);

    int pid_ = -1;
    bool ended_ = false;
    int exitCode_ = -1;
};

// Starts without waiting.
bool StartProgram(const TStartInfo& info);

struct TRunResult {
    bool Started = false;
    bool Ended = false;
    int ExitCode = -1;
};
// Starts and waits; a program still running at the limit runs on (Ended false).
TRunResult RunAndWait(const TStartInfo& info, std::optional<std::chrono::milliseconds> limit = std::nullopt);

// Whether any process with this id is alive (an ended, unreaped one is not).
bool ProcessRunning(int pid);

// Ids of the live processes that run this executable file (a native path), as far as the
// system lets this user see them: the own user's processes. A process still counts after
// its file was replaced or deleted. Stands in for looking for a program's open window.
std::vector<int> ProcessesRunning(const std::string& executable);

} // namespace win
