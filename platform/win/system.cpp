/*
 * Facts about the machine come from POSIX calls here: the monotonic clock, uname, the password
 * database and the host name. The version numbers are fixed at 6.1.7601, so the Vista check holds
 * whatever uname says.
 */
#include "platform/win/system.h"

#include "platform/rtl/files.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <ctime>

namespace win {

std::uint64_t GetTickCount64() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
}

std::uint32_t GetTickCount() { return static_cast<std::uint32_t>(GetTickCount64()); }

TWindowsVersion GetWindowsVersion() {
    TWindowsVersion v;
    v.Major = 6;
    v.Minor = 1;
    v.Build = 7601;
    utsname u{};
    v.Text = "Windows 6.1 (compatible)";
    if (::uname(&u) == 0) v.Text += std::string(", ") + u.sysname + " " + u.release + " " + u.machine;
    return v;
}

bool IsWindowsVistaOrLater() {
    const TWindowsVersion v = GetWindowsVersion();
    return v.Major >= 6;
}

std::string GetUserName() {
    std::array<char, 4096> buf{};
    passwd pw{};
    passwd* found = nullptr;
    // The lookup goes by the effective user id; without an entry the id itself is returned in
    // digits.
    if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_name)
        return rtl::NameFromOs(found->pw_name);
    return std::to_string(::geteuid());
}

std::string GetComputerName() {
    std::array<char, 256> buf{};
    // One byte less is offered, so the zeroed last byte ends a name that was cut.
    if (::gethostname(buf.data(), buf.size() - 1) != 0) return std::string();
    return rtl::NameFromOs(buf.data());
}

} // namespace win
