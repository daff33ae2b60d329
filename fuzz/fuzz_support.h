// Shared by the fuzz targets: a machine root of their own, inputs as files, and a check
// that stops the run (libFuzzer keeps the input) when an output property does not hold.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

// A broken property is a finding like a crash.
#define FUZZ_CHECK(cond)                                                                      \
    do {                                                                                      \
        if (!(cond)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A fresh machine root for this process (MIVO_ROOT), removed at its end.
inline const std::string& Root() {
    static const std::string root = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mivo_fuzz_XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        ::setenv("MIVO_ROOT", tmpl.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static const std::string keep = tmpl;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(keep, ec);
        });
        return tmpl;
    }();
    return root;
}

// Writes the input under the machine root and returns the path.
inline std::string WriteFile(const std::string& relative, std::string_view bytes) {
    const std::filesystem::path p = std::filesystem::path(Root()) / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p.string();
}

// Splits the input at the first occurrence of a separator byte sequence: the head picks
// options, the rest is the file. Without one, the head is empty.
inline std::string_view Head(std::string_view in, std::string_view sep, std::string_view& rest) {
    const std::size_t p = in.find(sep);
    if (p == std::string_view::npos) {
        rest = in;
        return {};
    }
    rest = in.substr(p + sep.size());
    return in.substr(0, p);
}

} // namespace fuzz
