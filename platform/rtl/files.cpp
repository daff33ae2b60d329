#include "platform/rtl/files.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace rtl {

namespace {

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}

WriteFaultHook& Hook() {
    static WriteFaultHook hook;
    return hook;
}

bool FaultFor(const std::string& path) {
    std::lock_guard<std::mutex> lock(HookMutex());
    return Hook() && Hook()(path);
}

// A file size limit (ulimit -f, a quota) is a full disk to the program: the write fails and
// is reported, the old file stays, instead of the signal ending the program unsaved.
void SizeLimitFailsWrites() {
    static const bool once = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)once;
}

// Before anything else writes, the class library's own files included.
[[maybe_unused]] const bool kSizeLimitFailsWrites = (SizeLimitFailsWrites(), true);

// Writes everything, or half of it and fails when a fault is simulated.
bool WriteAll(int fd, std::string_view bytes, bool fault) {
    SizeLimitFailsWrites();
    const std::size_t limit = fault ? bytes.size() / 2 : bytes.size();
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd, bytes.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return !fault;
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

bool TryLock(int fd, int how) {
    while (::flock(fd, how | LOCK_NB) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

mode_t DefaultFileMode() {
    // New files get 0666 less the umask, as open() would give them; read without
    // changing the umask, which other threads may rely on.
    static const mode_t mode = [] {
        mode_t mask = 022;
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("Umask:", 0) == 0) {
                mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
                break;
            }
        }
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

void SyncFolder(const std::string& osDir) {
    Fd d(::open(osDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.ok()) ::fsync(d.get());
}

std::string OsFolderOf(const std::string& osPath) {
    const auto slash = osPath.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return osPath.substr(0, slash);
}

bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without the flag: check first.
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// When this process began: a temporary file older than that belongs to an earlier run.
const std::time_t ProcessStart = std::time(nullptr);

constexpr std::string_view TempSuffix = ".XXXXXX";

// The name of a temporary file of ours for the target's file name, without the six
// characters mkostemp fills in.
std::string TempPrefix(std::string base) {
    if (base.size() > 200) base.resize(200);
    return "." + base + ".";
}

// A save's temporary file is locked by a record lock of its own open file, which the share
// locks that readers test (flock) do not see: a reader never waits for it.
bool LockTemp(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool TempLocked(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &fl) != 0 || fl.l_type != F_UNLCK;
}

// Removes the temporary files a save of the target left when its process was killed: named
// as ours for this target, older than this process and locked by no writer (a live save
// holds its lock until its rename is done).
void RemoveStaleTemps(const std::string& dir, const std::string& prefix) {
    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.c_str()), ::closedir);
    if (!d) return;
    const std::string folder = dir == "/" ? std::string("/") : dir + "/";
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(d.get())) {
        const std::string_view name = e->d_name;
        if (name.size() != prefix.size() + TempSuffix.size() - 1 || !name.starts_with(prefix)) continue;
        if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
            continue;
        stale.push_back(folder + std::string(name));
    }
    for (const std::string& path : stale) {
        Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        struct stat st;
        if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_mtime >= ProcessStart) continue;
        if (!TempLocked(fd.get())) ::unlink(path.c_str());
    }
}

// A temporary file beside the target that becomes the target on Commit and disappears
// otherwise. It is locked while it lives, so that a later save can tell it from one that
// a killed process left behind, which that save removes.
class TempBeside {
public:
    explicit TempBeside(const std::string& osTarget) : target_(osTarget) {
        const std::string dir = OsFolderOf(osTarget);
        const auto slash = osTarget.rfind('/');
        const std::string prefix = TempPrefix(slash == std::string::npos ? osTarget : osTarget.substr(slash + 1));
        // Only beside a file that is there: a folder of many new files (answers, each saved
        // once) is not read through for every one of them. What a killed first save of a
        // file left goes with a later save of that file.
        struct stat st;
        if (::lstat(osTarget.c_str(), &st) == 0) RemoveStaleTemps(dir, prefix);
        path_ = (dir == "/" ? std::string("/") : dir + "/") + prefix + std::string(TempSuffix.substr(1));
        fd_.reset(::mkostemp(path_.data(), O_CLOEXEC));
        if (!fd_.ok()) {
            path_.clear();
            return;
        }
        // A lock of its own, held past the close of the data until the rename.
        lock_.reset(::open(path_.c_str(), O_RDWR | O_CLOEXEC));
        if (lock_.ok()) LockTemp(lock_.get());
    }
    ~TempBeside() {
        fd_.reset();
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    bool ok() const { return fd_.ok(); }
    int fd() const { return fd_.get(); }

    bool Commit(mode_t mode, bool noReplace, WriteSync sync = WriteSync::FileAndFolder) {
        if (::fchmod(fd_.get(), mode) != 0) return false;
        if (sync != WriteSync::None && ::fsync(fd_.get()) != 0) return false;
        if (::close(fd_.release()) != 0) return false;
        const bool renamed = noReplace ? RenameNoReplace(path_, target_) : ::rename(path_.c_str(), target_.c_str()) == 0;
        if (!renamed) return false;
        path_.clear();
        lock_.reset();
        if (sync == WriteSync::FileAndFolder) SyncFolder(OsFolderOf(target_));
        return true;
    }

private:
    std::string target_;
    std::string path_;
    Fd fd_;
    Fd lock_;
};

// Writes through links to the file they name, so a save never replaces a link by a copy.
std::string SaveTarget(const std::string& osPath) {
    struct stat st;
    if (::lstat(osPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(osPath.c_str(), nullptr)) {
            std::string r = real;
            std::free(real);
            return r;
        }
    }
    return osPath;
}

constexpr long DaysFromCivil(long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, long& y, unsigned& m, unsigned& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

constexpr long kDelphiEpoch = DaysFromCivil(1899, 12, 30);

// Before the epoch the fraction still counts forward from midnight, as TDateTime has it.
TDateTime ToDateTime(const timespec& ts) {
    std::tm lt{};
    const time_t t = ts.tv_sec;
    localtime_r(&t, &lt);
    const long days = DaysFromCivil(lt.tm_year + 1900L, static_cast<unsigned>(lt.tm_mon + 1),
                                    static_cast<unsigned>(lt.tm_mday)) - kDelphiEpoch;
    const double secs = lt.tm_hour * 3600.0 + lt.tm_min * 60.0 + lt.tm_sec + ts.tv_nsec / 1e9;
    const double frac = secs / 86400.0;
    return days >= 0 ? days + frac : days - frac;
}

bool FromDateTime(TDateTime dt, timespec& ts) {
    if (!std::isfinite(dt) || std::fabs(dt) > 3.0e6) return false;
    long whole = static_cast<long>(std::trunc(dt));
    long long ms = std::llround(std::fabs(dt - static_cast<double>(whole)) * 86400000.0);
    if (ms >= 86400000LL) {
        ms -= 86400000LL;
        whole += dt >= 0 ? 1 : -1;
    }
    long y;
    unsigned m, d;
    CivilFromDays(whole + kDelphiEpoch, y, m, d);
    std::tm lt{};
    lt.tm_year = static_cast<int>(y - 1900);
    lt.tm_mon = static_cast<int>(m) - 1;
    lt.tm_mday = static_cast<int>(d);
    lt.tm_hour = static_cast<int>(ms / 3600000);
    lt.tm_min = static_cast<int>(ms / 60000 % 60);
    lt.tm_sec = static_cast<int>(ms / 1000 % 60);
    lt.tm_isdst = -1;
    const time_t t = std::mktime(&lt);
    if (t == static_cast<time_t>(-1)) return false;
    ts.tv_sec = t;
    ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    return true;
}

bool StatOf(const std::string& name, struct stat& st) {
    return !name.empty() && ::stat(OsName(name).c_str(), &st) == 0;
}

bool MatchPlain(std::string_view name, std::string_view mask) {
    // Iterative matching with one back-tracking point per "*".
    std::size_t n = 0, m = 0, starM = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || AnsiUpperChar(mask[m]) == AnsiUpperChar(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starM = m++;
            starN = n;
        } else if (starM != std::string_view::npos) {
            m = starM + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

} // namespace

std::string OsName(std::string_view name) {
    return IsAscii(name) ? std::string(name) : ToUtf8(name, 1252);
}

std::string NameFromOs(std::string_view osName) {
    return IsAscii(osName) ? std::string(osName) : FromUtf8(osName, 1252);
}

bool FileExists(const std::string& name) {
    struct stat st;
    return StatOf(name, st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& name) {
    struct stat st;
    return StatOf(name, st) && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(OsName(dir)), ec);
    return DirectoryExists(dir);
}

bool DeleteFile(const std::string& name) {
    if (!FileExists(name) || FileInUse(name)) return false;
    return ::unlink(OsName(name).c_str()) == 0;
}

bool RemoveDir(const std::string& dir) {
    return !dir.empty() && ::rmdir(OsName(dir).c_str()) == 0;
}

bool RenameFile(const std::string& oldName, const std::string& newName) {
    if (oldName.empty() || newName.empty() || FileInUse(oldName)) return false;
    return RenameNoReplace(OsName(oldName), OsName(newName));
}

bool CopyFile(const std::string& source, const std::string& dest, bool failIfExists) {
    if (source.empty() || dest.empty()) return false;
    Fd in(::open(OsName(source).c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.ok() || !TryLock(in.get(), LOCK_SH)) return false;
    struct stat srcStat;
    if (::fstat(in.get(), &srcStat) != 0 || S_ISDIR(srcStat.st_mode)) return false;

    const std::string osDest = SaveTarget(OsName(dest));
    struct stat dstStat;
    Fd old;
    if (::stat(osDest.c_str(), &dstStat) == 0) {
        if (failIfExists || S_ISDIR(dstStat.st_mode)) return false;
        // A file copied onto itself is in use by the copy, as on Windows.
        if (dstStat.st_dev == srcStat.st_dev && dstStat.st_ino == srcStat.st_ino) return false;
        old.reset(::open(osDest.c_str(), O_RDONLY | O_CLOEXEC));
        if (!old.ok() || !TryLock(old.get(), LOCK_EX)) return false;
    }

    TempBeside tmp(osDest);
    if (!tmp.ok()) return false;
    const bool fault = FaultFor(dest);
    std::string buffer(64 * 1024, '\0');
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        if (!WriteAll(tmp.fd(), std::string_view(buffer.data(), static_cast<std::size_t>(n)), fault)) return false;
    }
    if (fault) return false;
    const timespec times[2] = {srcStat.st_atim, srcStat.st_mtim};
    ::futimens(tmp.fd(), times);
    return tmp.Commit(srcStat.st_mode & 07777, failIfExists);
}

std::int64_t FileSize(const std::string& name) {
    struct stat st;
    if (!StatOf(name, st) || S_ISDIR(st.st_mode)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

bool FileAge(const std::string& name, TDateTime& age) {
    struct stat st;
    if (!StatOf(name, st)) return false;
    age = ToDateTime(st.st_mtim);
    return true;
}

bool FileSetDate(const std::string& name, TDateTime age) {
    timespec ts{};
    if (name.empty() || !FromDateTime(age, ts)) return false;
    const timespec times[2] = {{0, UTIME_OMIT}, ts};
    return ::utimensat(AT_FDCWD, OsName(name).c_str(), times, 0) == 0;
}

std::string GetCurrentDir() {
    std::error_code ec;
    auto p = std::filesystem::current_path(ec);
    return ec ? std::string() : NameFromOs(p.string());
}

bool SetCurrentDir(const std::string& dir) {
    return !dir.empty() && ::chdir(OsName(dir).c_str()) == 0;
}

bool FileNameMatches(std::string_view name, std::string_view mask) {
    if (mask.empty() || name.empty()) return false;
    if (mask == "*" || mask == "*.*") return true;
    if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*")
        return MatchPlain(name, mask) || MatchPlain(name, mask.substr(0, mask.size() - 2));
    if (mask.back() == '.') {
        while (!mask.empty() && mask.back() == '.') mask.remove_suffix(1);
        return name.find('.') == std::string_view::npos && MatchPlain(name, mask);
    }
    return MatchPlain(name, mask);
}

std::vector<std::string> FindFiles(const std::string& folder, std::string_view mask, int attributes) {
    std::vector<std::string> names;
    const std::string osFolder = folder.empty() ? std::string(".") : OsName(folder);
    DIR* dir = ::opendir(osFolder.c_str());
    if (!dir) return names;
    const int dfd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view osEntry = e->d_name;
        if (osEntry == "." || osEntry == "..") continue;
        if (osEntry.front() == '.' && !(attributes & faHidden)) continue;
        // The name first: a folder of many answers is looked through at every job, and only
        // the few entries that match need their kind, which the entry mostly tells.
        std::string name = NameFromOs(osEntry);
        if (!FileNameMatches(name, mask)) continue;
        bool ordner = e->d_type == DT_DIR, datei = e->d_type == DT_REG;
        if (!ordner && !datei) { // links and file systems that do not tell
            struct stat st;
            if (::fstatat(dfd, e->d_name, &st, 0) != 0) continue;
            ordner = S_ISDIR(st.st_mode);
            datei = S_ISREG(st.st_mode);
        }
        if (ordner && !(attributes & faDirectory)) continue;
        if (!ordner && !datei && !(attributes & faSysFile)) continue;
        names.push_back(std::move(name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = AnsiCompareText(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

bool ReadableFileStamp(const std::string& path, FileStamp& stamp) {
    if (path.empty()) return false;
    // Only a plain file is read: a pipe or device of that name would block the open or the
    // read for good (non-blocking open, then the kind checked).
    Fd fd(::open(OsName(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (!TryLock(fd.get(), LOCK_SH)) return false;
    const auto ns = [](const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    stamp.Device = static_cast<std::uint64_t>(st.st_dev);
    stamp.Inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.Size = static_cast<std::int64_t>(st.st_size);
    stamp.ModifiedNs = ns(st.st_mtim);
    stamp.ChangedNs = ns(st.st_ctim);
    return true;
}

bool ReadFileBytes(const std::string& path, std::string& out) {
    if (path.empty()) return false;
    // Only a plain file is read: a pipe or device of that name would block the open or the
    // read for good (non-blocking open, then the kind checked).
    Fd fd(::open(OsName(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (!TryLock(fd.get(), LOCK_SH)) return false;
    // Read the size the file has, then on to the end in case it grew meanwhile.
    std::string data;
    data.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    char tail[4096];
    for (;;) {
        const bool inPlace = done < data.size();
        const ssize_t n = inPlace ? ::read(fd.get(), data.data() + done, data.size() - done)
                                  : ::read(fd.get(), tail, sizeof tail);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        if (inPlace) done += static_cast<std::size_t>(n);
        else data.append(tail, static_cast<std::size_t>(n)), done = data.size();
    }
    data.resize(done);
    out = std::move(data);
    return true;
}

bool WriteFileBytes(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    Fd fd(::open(OsName(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    if (!fd.ok() || !TryLock(fd.get(), LOCK_EX)) return false;
    if (::ftruncate(fd.get(), 0) != 0) return false;
    if (!WriteAll(fd.get(), bytes, FaultFor(path))) return false;
    return ::close(fd.release()) == 0;
}

bool WriteFileAt(const std::string& path, std::int64_t offset, std::string_view bytes) {
    if (path.empty() || offset < 0) return false;
    Fd fd(::open(OsName(path).c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd.ok() || !TryLock(fd.get(), LOCK_EX)) return false;
    if (::lseek(fd.get(), static_cast<off_t>(offset), SEEK_SET) != static_cast<off_t>(offset)) return false;
    if (!WriteAll(fd.get(), bytes, FaultFor(path))) return false;
    return ::close(fd.release()) == 0;
}

bool SetFileLength(const std::string& path, std::int64_t length) {
    if (path.empty() || length < 0) return false;
    Fd fd(::open(OsName(path).c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd.ok() || !TryLock(fd.get(), LOCK_EX)) return false;
    SizeLimitFailsWrites();
    if (::ftruncate(fd.get(), static_cast<off_t>(length)) != 0) return false;
    return ::close(fd.release()) == 0;
}

namespace {

// Opens an existing target and takes the writer's lock on it, so that a file another
// opener keeps writers out of is never replaced, as a Windows share mode would have it.
// False when the target is a folder or locked; a missing target is fine.
bool LockTarget(const std::string& osTarget, Fd& lock, mode_t& mode) {
    struct stat st;
    if (::stat(osTarget.c_str(), &st) != 0) return true;
    if (S_ISDIR(st.st_mode)) return false;
    // A file the user made read-only is not replaced behind his back, as the Windows
    // read-only attribute would refuse it (also to an administrator).
    if ((st.st_mode & 0222) == 0) {
        errno = EACCES;
        return false;
    }
    lock.reset(::open(osTarget.c_str(), O_RDONLY | O_CLOEXEC));
    if (!lock.ok() || !TryLock(lock.get(), LOCK_EX)) return false;
    mode = st.st_mode & 07777;
    return true;
}

} // namespace

struct SafeFileWriter::Impl {
    Impl(const std::string& target, WriteSync s) : osTarget(target), tmp(target), sync(s) {}
    std::string osTarget;
    TempBeside tmp;
    WriteSync sync;
    bool fault = false;
    bool ok = false;
};

SafeFileWriter::SafeFileWriter(const std::string& path, WriteSync sync) {
    if (path.empty()) return;
    const std::string osTarget = SaveTarget(OsName(path));
    {
        // Checked now so that a long write is not wasted; the lock is taken again for the rename.
        Fd lock;
        mode_t mode = 0;
        if (!LockTarget(osTarget, lock, mode)) return;
    }
    impl_ = std::make_unique<Impl>(osTarget, sync);
    impl_->fault = FaultFor(path);
    impl_->ok = impl_->tmp.ok();
}

SafeFileWriter::~SafeFileWriter() = default;

bool SafeFileWriter::Ok() const {
    return impl_ && impl_->ok;
}

bool SafeFileWriter::Write(std::string_view bytes) {
    if (!Ok()) return false;
    impl_->ok = WriteAll(impl_->tmp.fd(), bytes, impl_->fault);
    return impl_->ok;
}

bool SafeFileWriter::Commit() {
    if (!Ok()) return false;
    impl_->ok = false; // once only
    Fd lock;           // held until the rename is done
    mode_t mode = DefaultFileMode();
    if (!LockTarget(impl_->osTarget, lock, mode)) return false;
    return impl_->tmp.Commit(mode, false, impl_->sync);
}

bool SafeWriteFile(const std::string& path, std::string_view bytes, WriteSync sync) {
    SafeFileWriter writer(path, sync);
    return writer.Write(bytes) && writer.Commit();
}

void SetWriteFaultHook(WriteFaultHook hook) {
    std::lock_guard<std::mutex> lock(HookMutex());
    Hook() = std::move(hook);
}

FileLock::~FileLock() { Release(); }

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

bool FileLock::Acquire(const std::string& path, Mode mode) {
    Release();
    if (path.empty()) return false;
    Fd fd(::open(OsName(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.ok() || !TryLock(fd.get(), mode == Exclusive ? LOCK_EX : LOCK_SH)) return false;
    fd_ = fd.release();
    return true;
}

void FileLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool FileInUse(const std::string& path) {
    if (path.empty()) return false;
    Fd fd(::open(OsName(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.ok()) return false;
    if (TryLock(fd.get(), LOCK_EX)) return false;
    return errno == EWOULDBLOCK;
}

} // namespace rtl
