// Start-up costs of the platform layer: whole-file reads and safe writes, the
// case-insensitive path resolver, ini reads (every call reads the file) and registry reads.
#include "bench/bench_util.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/inifile.h"
#include "platform/win/registry.h"

#include <cstdlib>
#include <filesystem>
#include <string>

int main() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mivo-bench-XXXXXX").string();
    // mkdtemp writes the final name over the six X in place, so it needs the string's own buffer,
    // and dir can only be copied from it afterwards.
    if (!mkdtemp(tmpl.data())) return 1;
    // The last argument 1 replaces an inherited MIVO_ROOT. It is set before the first rtl or win
    // call, so that none of them starts out with another root.
    setenv("MIVO_ROOT", tmpl.c_str(), 1);
    const std::string dir = tmpl;

    const std::string data(100 * 1024, 'x');
    const std::string file = dir + "/data.bin";
    bench::Report("SafeWriteFile 100 KiB", bench::NsPerCall(200, [&](long) { rtl::SafeWriteFile(file, data); }) / 1000,
                  "us/call");
    std::string back;
    // Reads the file the previous measurement left behind. The same target string serves all
    // rounds, so its memory can be reused.
    bench::Report("ReadFileBytes 100 KiB", bench::NsPerCall(2000, [&](long) { rtl::ReadFileBytes(file, back); }) / 1000,
                  "us/call");

    rtl::ForceDirectories(dir + "/Daten/Firma/Projekte");
    rtl::SafeWriteFile(dir + "/Daten/Firma/Projekte/Haus.ofp", "x");
    const std::string exact = dir + "/Daten/Firma/Projekte/Haus.ofp";
    // Below the temporary folder each name differs in case and the separators are backslashes, so
    // the path cannot simply be opened as it stands.
    const std::string windows = dir + "\\DATEN\\firma\\PROJEKTE\\haus.OFP";
    bench::Report("ResolvePath, exact name", bench::NsPerCall(20000, [&](long) { bench::Keep(rtl::ResolvePath(exact)); }) / 1000,
                  "us/call");
    bench::Report("ResolvePath, other case", bench::NsPerCall(20000, [&](long) { bench::Keep(rtl::ResolvePath(windows)); }) / 1000,
                  "us/call");

    // A settings file of the size Tarifo keeps: five sections, about 80 keys.
    std::string ini;
    // Five sections of 16 keys make 80. WG comes last, so a reader starting at the top passes the
    // four others before it finds the keys asked for below.
    for (const char* section : {"GENERAL", "PATH", "USER", "ADMIN", "WG"}) {
        ini += std::string("[") + section + "]\r\n";
        for (int i = 0; i < 16; ++i) ini += "key" + std::to_string(i) + "=value " + std::to_string(i) + "\r\n";
        ini += "\r\n";
    }
    rtl::SafeWriteFile(dir + "/varokalk.ini", ini);
    win::TIniFile settings(dir + "/varokalk.ini");
    // i % 16 stays within key0 to key15, so each call asks for a key that exists and not for the
    // default.
    bench::Report("TIniFile.ReadString (file read per call)",
                  bench::NsPerCall(20000, [&](long i) { bench::Keep(settings.ReadString("WG", "key" + std::to_string(i % 16), "")); }) / 1000,
                  "us/call");
    // Constructed after the file is written and outside the measured call, in contrast to the
    // reads through TIniFile above.
    win::TMemIniFile mem(dir + "/varokalk.ini");
    bench::Report("TMemIniFile.ReadString",
                  bench::NsPerCall(200000, [&](long i) { bench::Keep(mem.ReadString("WG", "key" + std::to_string(i % 16), "")); }) / 1000,
                  "us/call");

    win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
    reg.OpenKey("\\SOFTWARE\\Mivo\\ofenix", true);
    for (int i = 0; i < 20; ++i) reg.WriteString("Value" + std::to_string(i), "text " + std::to_string(i));
    // The values were written as "Value0" to "Value19" and are asked for in lower case, so the
    // lookup has to ignore case.
    bench::Report("TRegistry.ReadString (file unchanged)",
                  bench::NsPerCall(200000, [&](long i) { bench::Keep(reg.ReadString("value" + std::to_string(i % 20))); }) / 1000,
                  "us/call");
    // The number changes with each call, so a write never repeats the value stored just before.
    bench::Report("TRegistry.WriteString (safe write)",
                  bench::NsPerCall(200, [&](long i) { reg.WriteString("Counter", std::to_string(i)); }) / 1000, "us/call");

    std::filesystem::remove_all(tmpl);
    return 0;
}
