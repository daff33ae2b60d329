#include "platform/vcl/print_system.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace vcl::priv {

namespace {

struct Geladen {
    print::PrintSystem* system = nullptr;
    std::string why;
};

Geladen Laden() {
    Geladen g;
    // The running executable's folder: a path from the environment, the current folder or
    // a file could bring in code of someone else's.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        g.why = "The program folder cannot be found";
        return g;
    }
    const std::string datei = (exe.parent_path() / print::PrintSystemFile).string();
    void* teil = ::dlopen(datei.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!teil) {
        const char* fehler = ::dlerror();
        g.why = "The printing support cannot be loaded: " + std::string(fehler ? fehler : datei);
        return g;
    }
    const auto einstieg = reinterpret_cast<print::PrintSystemFunction>(::dlsym(teil, print::PrintSystemEntry));
    g.system = einstieg ? einstieg(print::PrintSystemVersion) : nullptr;
    if (!g.system) g.why = "The printing support " + datei + " belongs to another version of the program";
    // Stays loaded: Qt keeps the print plugins it found through it.
    return g;
}

Geladen& Teil() {
    static Geladen g = Laden();
    return g;
}

} // namespace

print::PrintSystem* ThePrintSystem(std::string* why) {
    const Geladen& g = Teil();
    if (!g.system && why) *why = g.why;
    return g.system;
}

} // namespace vcl::priv
