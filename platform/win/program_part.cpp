/*
 * Locates the running executable through /proc/self/exe and loads a shared object from its folder,
 * passing each outcome back in the returned struct.
 */
#include "platform/win/program_part.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace win {

TProgramPart OpenProgramPart(const char* fileName, const char* entryName) {
    TProgramPart p;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return p;
    p.folderFound = true;
    p.file = (exe.parent_path() / fileName).string();
    void* teil = ::dlopen(p.file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!teil) {
        // dlerror may return null; the file name then serves as the error text.
        const char* fehler = ::dlerror();
        p.loadError = fehler ? fehler : p.file;
        return p;
    }
    p.entry = ::dlsym(teil, entryName);
    return p;
}

} // namespace win
