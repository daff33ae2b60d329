/*
 * Loads the desktop's print system once and hands the same result to later callers. Laden finds
 * the part, passes the version to its entry and leaves either a system or a reason. Teil keeps
 * that in a static, so a failed load is not tried again either.
 */
#include "platform/vcl/print_system.h"

#include "platform/win/program_part.h"

namespace vcl::priv {

namespace {

struct Geladen {
    print::PrintSystem* system = nullptr;
    std::string why;
};

Geladen Laden() {
    Geladen g;
    const win::TProgramPart teil = win::OpenProgramPart(print::PrintSystemFile, print::PrintSystemEntry);
    if (!teil.folderFound) {
        g.why = "The program folder cannot be found";
        return g;
    }
    if (!teil.loadError.empty()) {
        g.why = "The printing support cannot be loaded: " + teil.loadError;
        return g;
    }
    const auto einstieg = reinterpret_cast<print::PrintSystemFunction>(teil.entry);
    g.system = einstieg ? einstieg(print::PrintSystemVersion) : nullptr;
    if (!g.system) g.why = "The printing support " + teil.file + " belongs to another version of the program";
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
    // Written only on failure; after success the caller's text is untouched.
    if (!g.system && why) *why = g.why;
    return g.system;
}

} // namespace vcl::priv
