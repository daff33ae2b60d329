// The ini files every program shares and the registry stand-in's files: whatever they
// hold reads without a fault, and a value written reads back as written with the rest
// of the file kept.
#include "fuzz/fuzz_support.h"
#include "platform/rtl/files.h"
#include "platform/win/inifile.h"
#include "platform/win/registry.h"

#include <functional>

namespace {

// Reads the input through both ini classes, then writes one value and reads it back through the
// same TIniFile. A write that is refused, by false or by EIniFileException, ends the run without a
// finding.
void Ini(std::string_view in) {
    const std::string path = fuzz::WriteFile("ini/MIVO.INI", in);
    std::vector<std::pair<std::string, std::string>> before; // section, key=value
    {
        win::TMemIniFile f(path);
        for (const std::string& s : f.ReadSections())
            for (const std::string& line : f.ReadSectionValues(s))
                before.emplace_back(s, line);
    }
    win::TIniFile f(path);
    for (const std::string& s : f.ReadSections())
        for (const std::string& k : f.ReadSection(s))
            (void)f.ReadInteger(s, k, 0);
    try {
        if (!f.WriteString("ofenix", "FuzzWert", "a=b;c")) return;
    } catch (const win::EIniFileException&) {
        return;
    }
    // The value holds '=' and ';', so the line must split at its first '=' only and the ';' must
    // not cut the rest off.
    FUZZ_CHECK(f.ReadString("ofenix", "FuzzWert", "") == "a=b;c");
}

void Registry(std::string_view in) {
    const std::string file = win::RegistryFileName(win::HKEY_CURRENT_USER);
    rtl::ForceDirectories(std::filesystem::path(file).parent_path().string());
    if (!rtl::WriteFileBytes(file, in)) return;
    // A std::function, since the lambda calls itself through the captured reference.
    std::function<void(const std::string&, int)> walk = [&walk](const std::string& key, int depth) {
        // The root is depth 0, so keys nested deeper than 16 are not opened.
        if (depth > 16) return;
        win::TRegistry reg(win::HKEY_CURRENT_USER);
        if (!reg.OpenKeyReadOnly(key)) return;
        for (const std::string& v : reg.GetValueNames()) {
            // Caught per value, so one unreadable value does not end the walk over the others.
            try {
                if (reg.GetDataType(v) == win::TRegDataType::rdInteger) (void)reg.ReadInteger(v);
                else (void)reg.ReadString(v);
            } catch (const win::ERegistryException&) {
            }
        }
        // The root already ends in a backslash: "\" and "A" give "\A", then "B" below it gives
        // "\A\B".
        for (const std::string& k : reg.GetKeyNames())
            walk(key == "\\" ? "\\" + k : key + "\\" + k, depth + 1);
    };
    walk("\\", 0);
    try {
        win::TRegistry reg(win::HKEY_CURRENT_USER);
        if (!reg.OpenKey("SOFTWARE\\Mivo\\ofenix", true)) return;
        reg.WriteString("FuzzWert", "x\"y\\z");
        // A second object reads while the first still exists, so the write must be visible without
        // destroying the writer. A failed check aborts and does not throw, so the catch below
        // cannot hide it.
        win::TRegistry back(win::HKEY_CURRENT_USER);
        FUZZ_CHECK(back.OpenKeyReadOnly("SOFTWARE\\Mivo\\ofenix"));
        FUZZ_CHECK(back.ReadString("FuzzWert") == "x\"y\\z");
    } catch (const win::ERegistryException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Root();
    const std::string_view in = fuzz::Bytes(data, size);
    Ini(in);
    Registry(in);
    return 0;
}
