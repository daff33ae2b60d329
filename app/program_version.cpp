/*
 * Answers version and build questions about a program path from texts compiled into this build,
 * and ranks two version texts. A path gets a real answer only when it leads to the executable now
 * running.
 */
#include "app/program_version.h"

#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

#ifndef OFENIX_VERSION_TEXT
#define OFENIX_VERSION_TEXT "0.0.0"
#endif
#ifndef OFENIX_BUILD_TEXT
#define OFENIX_BUILD_TEXT "0"
#endif

namespace ofenix {

std::string ProgrammBuildText;

namespace {

bool IstLaufendesProgramm(const std::string& pfad) {
    if (pfad.empty()) return false;
    std::error_code ec;
    // Compares the files themselves, not the path texts, so a link to the running program matches
    // too. With the error code, a missing file gives false and no exception.
    return std::filesystem::equivalent(rtl::OsName(pfad), "/proc/self/exe", ec) && !ec;
}

// The parts before the first, second and third point; the third runs to the end when no
// further point follows.
std::optional<std::array<long long, 3>> VersionTeile(std::string_view text) {
    // The views below point into this trimmed copy, so it has to outlive the loop.
    const std::string t = rtl::Trim(text);
    std::string_view rest = t;
    std::array<long long, 3> teile{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t punkt = rest.find('.');
        if (i < 2 && punkt == std::string_view::npos) return std::nullopt;
        const std::string_view teil = rest.substr(0, punkt);
        if (teil.empty()) return std::nullopt;
        const auto r = std::from_chars(teil.data(), teil.data() + teil.size(), teile[i]);
        if (r.ec != std::errc() || r.ptr != teil.data() + teil.size() || teile[i] < 0) return std::nullopt;
        rest = punkt == std::string_view::npos ? std::string_view() : rest.substr(punkt + 1);
    }
    return teile;
}

} // namespace

std::string f_ProgrammVersion(const std::string& pfad) {
    return IstLaufendesProgramm(pfad) ? std::string(OFENIX_VERSION_TEXT) : std::string("?");
}

std::string f_ProgrammBuild(const std::string& pfad) {
    return IstLaufendesProgramm(pfad) ? std::string(OFENIX_BUILD_TEXT) : std::string("?");
}

int f_VersionVergleich(std::string_view a, std::string_view b) {
    const auto x = VersionTeile(a), y = VersionTeile(b);
    if (!x || !y) return -1;
    // Part by part: a weighted sum (major x 10000 + minor x 100 + release) would call
    // 1.100.0 equal to 2.0.0.
    if (*x < *y) return -1;
    // Compared as numbers, 1.10.0 is higher than 1.9.5 because 10 exceeds 9.
    return *x == *y ? 0 : 1;
}

} // namespace ofenix
