/*
 * Finds, starts and watches programs through the POSIX process calls. A start resolves the name
 * with FindProgram and uses posix_spawn, or fork and exec when the child is to end with its
 * caller. TProcess then keeps the pid until waitpid has reaped the child and Record has turned its
 * status into an exit code; letting go of a live child hands the reaping to a detached thread.
 * ProcessRunning and ProcessesRunning judge processes by pid and /proc, without a TProcess, and
 * SplitCommandLine cuts a command text into arguments.
 */
#include "platform/win/process.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/machine.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>
#include <limits.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <thread>

extern char** environ;

namespace win {

namespace {

// Folders can carry the execute bit too, so access alone would not do. stat follows links, so a
// link to a program counts as one.
bool IsExecutableFile(const std::string& path) {
    struct stat st;
    const std::string os = rtl::OsName(path);
    return !path.empty() && ::stat(os.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(os.c_str(), X_OK) == 0;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// posix_spawn cannot tie the child's life to ours, so a helper is forked by hand. Between
// fork and exec only async-signal-safe calls; a failed exec comes back through the pipe.
pid_t SpawnTiedToCaller(const std::string& program, const std::string& folder, char* const argv[]) {
    int fehler[2];
    // Both ends close on exec: after a successful execve the parent reads 0 bytes, while a failed
    // step sends its errno first.
    if (::pipe2(fehler, O_CLOEXEC) != 0) return -1;
    // Taken before the fork, because the child compares it with getppid to notice that the caller
    // is already gone.
    const pid_t caller = ::getpid();
    sigset_t all, none, old;
    // All signals stay blocked across the fork, so no handler of this program can run in the child
    // before the handlers are reset. The parent gets its old mask back afterwards.
    sigfillset(&all);
    sigemptyset(&none);
    ::pthread_sigmask(SIG_SETMASK, &all, &old);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fehler[0]);
        int err = 0;
        if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0) err = errno;
        // The caller may have ended before the tie was made.
        else if (::getppid() != caller) ::_exit(0);
        else if (!folder.empty() && ::chdir(folder.c_str()) != 0) err = errno;
        if (err == 0) {
            struct sigaction dfl {};
            dfl.sa_handler = SIG_DFL;
            // The call fails for SIGKILL and SIGSTOP, which keep their default action anyway, so
            // its result is not needed.
            for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &dfl, nullptr);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::execve(program.c_str(), argv, environ);
            err = errno;
        }
        [[maybe_unused]] const ssize_t n = ::write(fehler[1], &err, sizeof err);
        ::_exit(127);
    }
    ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
    ::close(fehler[1]);
    if (pid < 0) {
        ::close(fehler[0]);
        return -1;
    }
    // The parent's own write end had to be closed above, or this read would never see the end of
    // the pipe.
    int err = 0;
    ssize_t n;
    while ((n = ::read(fehler[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    ::close(fehler[0]);
    // An error number means that the program never ran. The child is reaped here, since the caller
    // gets no pid to wait for.
    if (n > 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return -1;
    }
    return pid;
}

} // namespace

// A name with a separator is tried as that path, then under its mapped name in the same folder,
// then as the suite's copy, but never in PATH. A bare name is looked up in the program folder
// before PATH. The result is empty when no executable file turns up.
std::string FindProgram(std::string_view program) {
    if (program.empty()) return std::string();
    if (program.find_first_of("/\\") != std::string_view::npos) {
        const std::string path = rtl::ResolvePath(program);
        if (IsExecutableFile(path)) return path;
        const std::string mapped = rtl::ResolvePath(rtl::ExtractFilePath(path) + ExecutableName(rtl::ExtractFileName(path)));
        if (IsExecutableFile(mapped)) return mapped;
        // A folder that holds a suite program's data without the program (Ofenix's
        // companions stay in its program folder) starts the program folder's copy.
        const std::string suite = SuiteProgramPath(rtl::ExtractFileName(path));
        return IsSuiteProgram(rtl::ExtractFileName(path)) && IsExecutableFile(suite) ? suite : std::string();
    }
    const std::string name = ExecutableName(program);
    const std::string local = rtl::ResolvePath(ProgramFolder() + "/" + name);
    if (IsExecutableFile(local)) return local;
    const char* pathEnv = std::getenv("PATH");
    std::string_view dirs = pathEnv ? pathEnv : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        // Without a further colon, substr(0, npos) takes the last entry whole, and the list
        // emptied below ends the loop.
        const std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        if (dir.empty()) continue; // an empty entry would mean the current folder
        const std::string candidate = rtl::NameFromOs(dir) + "/" + name;
        if (IsExecutableFile(candidate)) return candidate;
    }
    return std::string();
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> args;
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) return args;

    // The program name: quotes group, backslashes are plain characters.
    std::string program;
    // "C:\My Tools\x.exe" in quotes stays one name. If the closing quote is missing, the rest of
    // the line belongs to the name.
    if (line[i] == '"') {
        const auto close = line.find('"', i + 1);
        program = line.substr(i + 1, (close == std::string_view::npos ? line.size() : close) - i - 1);
        i = close == std::string_view::npos ? line.size() : close + 1;
    } else {
        while (i < line.size() && !IsBlank(line[i])) program += line[i++];
    }
    args.push_back(std::move(program));

    for (;;) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) break;
        std::string arg;
        bool quoted = false;
        while (i < line.size() && (quoted || !IsBlank(line[i]))) {
            if (line[i] == '\\') {
                std::size_t n = 0;
                while (i < line.size() && line[i] == '\\') ++n, ++i;
                // Backslashes are special only before a quote, where each pair gives one. Three
                // and a quote give 3 / 2 = 1 backslash and a literal quote; two and a quote give
                // one backslash, and the quote is left for the next turn to open or close a group.
                if (i < line.size() && line[i] == '"') {
                    arg.append(n / 2, '\\');
                    if (n % 2 == 1) {
                        arg += '"';
                        ++i;
                    }
                } else {
                    arg.append(n, '\\');
                }
            } else if (line[i] == '"') {
                // Inside quotes a doubled quote is one literal quote and the group stays open:
                // "a""b" gives a"b.
                if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    arg += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                arg += line[i++];
            }
        }
        // Added even when empty, so that "" on the line arrives as an empty argument.
        args.push_back(std::move(arg));
    }
    return args;
}

TProcess::~TProcess() { Detach(); }

TProcess::TProcess(TProcess&& other) noexcept : pid_(other.pid_), ended_(other.ended_), exitCode_(other.exitCode_) {
    // The source gives up its pid, so its destructor finds nothing to hand over and one object
    // alone waits for the child.
    other.pid_ = -1;
}

TProcess& TProcess::operator=(TProcess&& other) noexcept {
    if (this != &other) {
        // The child held so far must be let go before its pid is overwritten, or nothing would
        // reap it.
        Detach();
        pid_ = other.pid_;
        ended_ = other.ended_;
        exitCode_ = other.exitCode_;
        other.pid_ = -1;
    }
    return *this;
}

// An earlier child is let go first, so one object can start several programs in turn. After a
// false result pid_ is -1, and Wait answers NotStarted.
bool TProcess::Start(const TStartInfo& info) {
    Detach();
    pid_ = -1;
    ended_ = false;
    exitCode_ = -1;

    const std::string program = FindProgram(info.Program);
    if (program.empty()) return false;
    std::string folder;
    if (!info.WorkingFolder.empty()) {
        folder = rtl::ResolvePath(info.WorkingFolder);
        if (!rtl::DirectoryExists(folder)) return false;
    }

    std::vector<std::string> osArgs;
    osArgs.reserve(info.Arguments.size() + 1);
    osArgs.push_back(rtl::OsName(program));
    for (const auto& a : info.Arguments) osArgs.push_back(rtl::OsName(a));
    // These pointers lead into the strings of osArgs, which must not change or go away before the
    // spawn. The first one is the resolved path, not the name as asked.
    std::vector<char*> argv;
    for (auto& a : osArgs) argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string osFolder = rtl::OsName(folder);
    if (info.EndsWithCaller) {
        pid_ = SpawnTiedToCaller(osArgs[0], osFolder, argv.data());
        return pid_ > 0;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, osFolder.c_str());
    // The child starts with default signal handling, whatever this program changed.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    // The two signal sets take effect only with these flags.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, osArgs[0].c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    pid_ = pid;
    return true;
}

// Death by a signal becomes 128 plus its number, as shells report it: SIGKILL, 9, gives 137.
// ended_ also keeps later calls from waiting on a pid that the system may have given to another
// process.
void TProcess::Record(int status) {
    ended_ = true;
    if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) exitCode_ = 128 + WTERMSIG(status);
    else exitCode_ = -1;
}

// More than a query: it reaps a child that has ended, after which the answer comes from ended_.
bool TProcess::Running() {
    if (pid_ <= 0 || ended_) return false;
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == 0) return true;
    if (r == pid_) Record(status);
    else ended_ = true; // reaped elsewhere: gone, code unknown
    return false;
}

TProcess::WaitResult TProcess::Wait(std::optional<std::chrono::milliseconds> limit) {
    if (pid_ <= 0) return WaitResult::NotStarted;
    if (ended_) return WaitResult::Ended;
    int status = 0;
    if (!limit) {
        pid_t r;
        while ((r = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
        }
        if (r == pid_) Record(status);
        else ended_ = true;
        return WaitResult::Ended;
    }
    // waitpid knows no time limit, so the child is polled with pauses of 1, 2, 4, 8, 16 and from
    // then on 32 ms. The child is checked before the deadline, so a limit of 0 asks once without
    // sleeping. A time-out leaves it running.
    const auto deadline = std::chrono::steady_clock::now() + *limit;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (!Running()) return WaitResult::Ended;
        if (std::chrono::steady_clock::now() >= deadline) return WaitResult::TimedOut;
        std::this_thread::sleep_for(pause);
        if (pause < std::chrono::milliseconds(20)) pause *= 2;
    }
}

// Does not end the child, only stops tracking it. The thread gets the pid by value, because this
// object may be gone before the child ends.
void TProcess::Detach() {
    if (pid_ > 0 && !ended_) {
        const pid_t pid = pid_;
        try {
            std::thread([pid] {
                int status = 0;
                while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                }
            }).detach();
        } catch (const std::system_error&) {
            // No thread to spare: the ended program stays a zombie until this one ends.
        }
    }
    pid_ = -1;
    ended_ = false;
}

bool StartProgram(const TStartInfo& info) {
    // The local object's destructor passes the reaping to a thread on return, so the caller has
    // nothing to clean up.
    TProcess p;
    return p.Start(info);
}

TRunResult RunAndWait(const TStartInfo& info, std::optional<std::chrono::milliseconds> limit) {
    TRunResult result;
    TProcess p;
    result.Started = p.Start(info);
    // After a time-out no exit code is taken, and the program runs on when the local object lets
    // go of it.
    if (result.Started && p.Wait(limit) == TProcess::WaitResult::Ended) {
        result.Ended = true;
        result.ExitCode = p.ExitCode();
    }
    return result;
}

bool ProcessRunning(int pid) {
    if (pid <= 0) return false;
    // Signal 0 only tests whether the process exists; EPERM means that it does but belongs to
    // another user.
    if (::kill(pid, 0) != 0 && errno != EPERM) return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // If the stat file cannot be read, the answer rests on kill alone.
    if (!std::getline(stat, line)) return true;
    // The state follows the parenthesised command name, which may itself hold blanks.
    const auto close = line.rfind(')');
    // In "42 (a) b) Z 1" the last parenthesis ends the name, and the state letter stands two
    // places after it. Z and X, a zombie and a dead process, count as not running.
    return close == std::string::npos || close + 2 >= line.size() || (line[close + 2] != 'Z' && line[close + 2] != 'X');
}

namespace {

// The file a process runs; the system marks one whose file is gone with " (deleted)".
std::string ExecutableOf(const std::string& pid) {
    char buf[PATH_MAX + 16];
    const ssize_t n = ::readlink(("/proc/" + pid + "/exe").c_str(), buf, sizeof buf - 1);
    // An unreadable link, common for other users' processes, gives an empty name that matches no
    // program.
    if (n <= 0) return {};
    std::string exe(buf, static_cast<std::size_t>(n));
    // With the mark cut off, a program whose file was removed or replaced while it runs is still
    // found under its old path.
    constexpr std::string_view kDeleted = " (deleted)";
    if (exe.size() > kDeleted.size() &&
        exe.compare(exe.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0)
        exe.resize(exe.size() - kDeleted.size());
    return exe;
}

} // namespace

std::vector<int> ProcessesRunning(const std::string& executable) {
    std::vector<int> pids;
    if (executable.empty()) return pids;
    // When realpath fails, for instance because the file is gone, the name is compared as given.
    std::string wanted = rtl::OsName(executable);
    // The link of a running process names the real file: links and ".." in the asked
    // name must not hide it.
    if (char* real = ::realpath(wanted.c_str(), nullptr)) {
        wanted = real;
        std::free(real);
    }
    DIR* proc = ::opendir("/proc");
    if (!proc) return pids;
    while (const dirent* e = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        // /proc also holds entries such as "self" and "meminfo"; only a name that is a number to
        // its end is a process.
        if (pid <= 0 || *end != '\0') continue;
        if (ExecutableOf(e->d_name) == wanted && ProcessRunning(static_cast<int>(pid)))
            pids.push_back(static_cast<int>(pid));
    }
    ::closedir(proc);
    return pids;
}

} // namespace win
