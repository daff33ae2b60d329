#include "tools/shared/price_tool_folder.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/inifile.h"
#include "platform/win/machine.h"
#include "tools/shared/ofenix_settings.h"

#include <filesystem>
#include <system_error>

namespace mivo_ofenix_tools {

namespace {

// A folder the setup installed the price tool into: its settings file names the folder
// itself as the price tool's ("kalkpath"). The suite's program folder, which carries a
// settings file of its own, names none.
bool EingerichteterOrdner(const std::string& ordner) {
    if (ordner.empty()) return false;
    const std::string datei = rtl::IncludeTrailingPathDelimiter(ordner) + "varokalk.ini";
    if (!rtl::FileExists(datei)) return false;
    const std::string kalkpath = rtl::Trim(win::TIniFile(datei).ReadString("PATH", "kalkpath", ""));
    if (kalkpath.empty()) return false;
    std::error_code fehler;
    return std::filesystem::equivalent(rtl::OsName(rtl::ResolvePath(rtl::ExcludeTrailingPathDelimiter(kalkpath))),
                                       rtl::OsName(ordner), fehler);
}

} // namespace

std::string InstallierterPreistoolOrdner() {
    // Started from an installed folder, the price tool and its companions work there, also
    // when the setup has since installed another copy elsewhere: that one's projects,
    // settings and invoice counter are not theirs.
    const std::string eigener = rtl::ExcludeTrailingPathDelimiter(win::ProgramFolder());
    if (EingerichteterOrdner(eigener)) return eigener;
    const std::string ort = RegistryWertLesen(win::HKEY_LOCAL_MACHINE, PreistoolSchluessel, "Ort");
    if (ort.empty()) return {};
    const std::string ordner = rtl::ResolvePath(rtl::ExcludeTrailingPathDelimiter(ort));
    return rtl::DirectoryExists(ordner) ? ordner : std::string();
}

std::string PreistoolOrdner() {
    const std::string ordner = InstallierterPreistoolOrdner();
    return ordner.empty() ? win::ProgramFolder() : ordner;
}

std::string NichtEingerichtetText(const std::string& programm, const std::string& voraussetzung) {
    return programm + " ist auf diesem Rechner noch nicht eingerichtet:\n" + voraussetzung + "\n\n" +
           "Richten Sie die Suite bitte zuerst mit dem Setup ein: Montano ohne Fenster\n"
           "mit \"montano /S\" (oder starten Sie das Programm mit ./run.sh, das dies selbst tut).\n"
           "Danach starten Sie " + programm + " erneut. Bis dahin legt es keine Dateien an.";
}

} // namespace mivo_ofenix_tools
