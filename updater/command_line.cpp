/*
 * Reads the language and the program to restart from the parameters, and starts that program if it
 * is permitted. The restart runs in three stages: the parameter is resolved to an existing file,
 * the file's name and folder are checked, and the result goes to the replaceable starter.
 */
#include "updater/command_line.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/machine.h"
#include "platform/win/shell.h"
#include "updater/update_lists.h"
#include "updater/update_protocol.h"

#include <filesystem>
#include <system_error>

namespace fetchora {

TProgrammStarter ProgrammStarten = [](const win::TStartInfo& info) {
    // ShellExecute reports success by a value above 32; smaller values are error codes.
    return win::ShellExecute("open", info.Program, info.Arguments, info.WorkingFolder, info.ShowState) > 32;
};

int SpracheAusParametern(const std::vector<std::string>& parameter) {
    int sprache = 1;
    for (const std::string& p : parameter) {
        const std::string gross = rtl::AnsiUpperCase(p);
        // A bare "/L" has no number and is skipped; "/l2" is upper-cased first and so counts as
        // "/L2".
        if (gross.size() <= 2 || gross.compare(0, 2, "/L") != 0) continue;
        // A value that is no whole number leaves the language as it was.
        int nummer = 0;
        if (VersionLesen(gross.substr(2), nummer)) sprache = nummer;
    }
    return sprache;
}

std::string NeustartProgramm(const std::vector<std::string>& parameter) {
    if (parameter.size() < 3 || parameter[2].size() <= 2) return {};
    // The path keeps its letter case: only Windows ignores it.
    const std::string rest = parameter[2].substr(2);
    std::string datei = rtl::ResolvePath(rest);
    if (!rtl::FileExists(datei)) {
        // Ofenix may name itself the Windows way ("...\Ofenix.exe").
        const std::string name = rtl::ExtractFileName(datei);
        if (!win::IsSuiteProgram(name)) return {};
        datei = rtl::ResolvePath(rtl::ExtractFilePath(datei) + win::ExecutableName(name));
        if (!rtl::FileExists(datei)) return {};
    }
    return datei;
}

namespace {

bool GleicherOrdner(const std::string& a, const std::string& b) {
    // Two empty names must not pass as the same folder.
    if (a.empty() || b.empty()) return false;
    std::error_code fehler;
    // Compares the folders on disk, not their spelling; an error, such as a missing folder, gives
    // false.
    return std::filesystem::equivalent(rtl::OsName(a), rtl::OsName(b), fehler);
}

} // namespace

bool NeustartErlaubt(const std::string& datei) {
    const std::string name = rtl::ExtractFileName(datei);
    // The name must already be in the form ExecutableName gives, the one NeustartProgramm builds
    // when it has to look again.
    if (!win::IsSuiteProgram(name) || win::ExecutableName(name) != name) return false;
    const std::string ordner = rtl::ExtractFileDir(datei);
    return GleicherOrdner(ordner, win::ProgramFolder()) ||
           GleicherOrdner(ordner, rtl::ExcludeTrailingPathDelimiter(OfenixProgrammOrdner()));
}

bool OfenixNeuStarten(const std::vector<std::string>& parameter, std::string* verweigert) {
    const std::string programm = NeustartProgramm(parameter);
    if (programm.empty() || !ProgrammStarten) return false;
    if (!NeustartErlaubt(programm)) {
        // Set for a refusal alone, so the caller can tell it from a missing program or a failed
        // start.
        if (verweigert) *verweigert = programm;
        return false;
    }
    return ProgrammStarten(
        win::TStartInfo(programm, {"/E0"}, rtl::ExtractFileDir(programm), win::SW_SHOWNORMAL));
}

} // namespace fetchora
