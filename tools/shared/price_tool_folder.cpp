#include "tools/shared/price_tool_folder.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/machine.h"
#include "tools/shared/ofenix_settings.h"

namespace mivo_ofenix_tools {

std::string InstallierterPreistoolOrdner() {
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
