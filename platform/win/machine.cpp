/*
 * Maps the folders and program names of a Windows machine onto the local file system. A folder
 * request works out the root anew on each call, appends a fixed subfolder and creates it; the
 * runtime folder alone goes through checks of owner and mode instead. Program paths join the
 * executable's folder, or the one set in its place, with a name mapped by ExecutableName. That
 * replacement folder is the state shared between calls, and a mutex guards it.
 */
#include "platform/win/machine.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <mutex>

namespace win {

namespace {

std::mutex& ProgramMutex() {
    static std::mutex m;
    return m;
}

// Empty means that no other folder is set. Callers hold ProgramMutex for as long as they use the
// reference.
std::string& ProgramFolderOverride() {
    static std::string folder;
    return folder;
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return rtl::NameFromOs(home);
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return rtl::NameFromOs(pw->pw_dir);
    return "/tmp";
}

std::string RunningExecutable() {
    std::array<char, 4096> buf{};
    // readlink adds no terminating zero, so its result has to bound the text.
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    return n > 0 ? rtl::NameFromOs(std::string_view(buf.data(), static_cast<std::size_t>(n))) : std::string();
}

constexpr std::array<std::string_view, 9> kSuitePrograms = {
    "ofenix", "tarifo", "montano", "fetchora", "roriz", "varoauslegung", "zazez", "knickplan", "werkhelfer",
};

} // namespace

std::string PrivateFolder(const std::string& path) {
    if (path.empty()) return {};
    const std::string os = rtl::OsName(path);
    // EEXIST is no failure here: whatever already stands at the path goes through the checks
    // below. lstat does not follow links, so a link to a folder fails S_ISDIR.
    if (::mkdir(os.c_str(), 0700) != 0 && errno != EEXIST) return {};
    struct stat st {};
    if (::lstat(os.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return {};
    // 077 masks the rights of group and others: mode 0755 leaves 055, so the folder is closed to
    // 0700, while 0700 leaves 0 and needs no change.
    if ((st.st_mode & 077) != 0 && ::chmod(os.c_str(), 0700) != 0) return {};
    return path;
}

std::string UserRuntimeFolder() {
    // The desktop's folder is used as it is, never altered.
    if (const char* x = std::getenv("XDG_RUNTIME_DIR"); x && *x && x[0] == '/') {
        struct stat st {};
        if (::stat(x, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & 077) == 0 && ::access(x, W_OK) == 0)
            return rtl::ExcludeTrailingPathDelimiter(rtl::NameFromOs(x));
    }
    return PrivateFolder("/tmp/mivo-" + std::to_string(::geteuid()));
}

std::string MachineFolder(MachineFolderKind kind) {
    std::string root;
    const char* env = std::getenv("MIVO_ROOT");
    const bool rootNamed = env && *env;
    if (rootNamed)
        root = rtl::ExcludeTrailingPathDelimiter(rtl::ExpandFileName(rtl::NameFromOs(env)));
    else
        root = HomeFolder() + "/.local/share/mivo";
    if (root.empty()) root = "/";

    if (kind == MachineFolderKind::Runtime) {
        if (!rootNamed)
            if (std::string user = UserRuntimeFolder(); !user.empty()) return user;
        // PrivateFolder makes a single level only, so the root has to exist before it is called.
        rtl::ForceDirectories(root);
        return PrivateFolder(root + "/run-" + std::to_string(::geteuid()));
    }

    std::string folder;
    switch (kind) {
    case MachineFolderKind::Root: folder = root; break;
    case MachineFolderKind::Registry: folder = root + "/registry"; break;
    case MachineFolderKind::Windows: folder = root + "/windows"; break;
    case MachineFolderKind::Temp: folder = root + "/temp"; break;
    case MachineFolderKind::Desktop: folder = root + "/desktop"; break;
    case MachineFolderKind::Programs: folder = root + "/start menu/programs"; break;
    case MachineFolderKind::CommonPrograms: folder = root + "/all users/start menu/programs"; break;
    case MachineFolderKind::Documents: folder = root + "/documents"; break;
    case MachineFolderKind::AppData: folder = root + "/application data"; break;
    case MachineFolderKind::Runtime: break; // above
    }
    rtl::ForceDirectories(folder);
    return folder;
}

std::string ProgramFolder() {
    {
        std::lock_guard<std::mutex> lock(ProgramMutex());
        if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
    }
    return rtl::ExtractFileDir(RunningExecutable());
}

void SetProgramFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(ProgramMutex());
    ProgramFolderOverride() = folder.empty() ? std::string() : rtl::ExcludeTrailingPathDelimiter(folder);
}

std::string ProgramFileName() {
    const std::string exe = RunningExecutable();
    std::lock_guard<std::mutex> lock(ProgramMutex());
    if (ProgramFolderOverride().empty()) return exe;
    return ProgramFolderOverride() + "/" + rtl::ExtractFileName(exe);
}

std::string ExecutableName(std::string_view windowsName) {
    const auto delim = windowsName.find_last_of("\\/");
    std::string name(delim == std::string_view::npos ? windowsName : windowsName.substr(delim + 1));
    // "C:\Suite\Ofenix.EXE" has lost its folder by now; it drops the last four characters and is
    // returned as "ofenix". "Notepad.exe" becomes "Notepad", its case kept.
    if (rtl::EndsText(".exe", name)) name.resize(name.size() - 4);
    for (std::string_view suite : kSuitePrograms)
        if (rtl::SameText(name, suite)) return std::string(suite);
    return name;
}

bool IsSuiteProgram(std::string_view windowsName) {
    const std::string name = ExecutableName(windowsName);
    // An exact comparison is enough, since ExecutableName has already returned the table's own
    // spelling for a match.
    for (std::string_view suite : kSuitePrograms)
        if (name == suite) return true;
    return false;
}

std::string SuiteProgramPath(std::string_view windowsName) {
    return ProgramFolder() + "/" + ExecutableName(windowsName);
}

} // namespace win
