#include "platform/office/xlsx_writer.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace office::priv {

namespace {

struct Geladen {
    xlsx::XlsxWriter* writer = nullptr;
    std::string why;
};

Geladen Laden() {
    Geladen g;
    // The running executable's folder: a path from the environment, the current folder or
    // a file could bring in code of someone else's.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        g.why = "Der Programmordner ist nicht zu finden";
        return g;
    }
    const std::string datei = (exe.parent_path() / xlsx::XlsxWriterFile).string();
    void* teil = ::dlopen(datei.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!teil) {
        const char* fehler = ::dlerror();
        g.why = "Die Tabellenausgabe kann nicht geladen werden: " + std::string(fehler ? fehler : datei);
        return g;
    }
    const auto einstieg = reinterpret_cast<xlsx::XlsxWriterFunction>(::dlsym(teil, xlsx::XlsxWriterEntry));
    g.writer = einstieg ? einstieg(xlsx::XlsxWriterVersion) : nullptr;
    if (!g.writer) g.why = "Die Tabellenausgabe " + datei + " geh\xF6rt zu einer anderen Programmversion";
    return g;
}

} // namespace

xlsx::XlsxWriter* TheXlsxWriter(std::string* why) {
    static const Geladen g = Laden();
    if (!g.writer && why) *why = g.why;
    return g.writer;
}

} // namespace office::priv
