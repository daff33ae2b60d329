#include "tools/shared/price_tool_folder.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/machine.h"
#include "tools/shared/ofenix_settings.h"

namespace mivo_ofenix_tools {

std::string PreistoolOrdner() {
    const std::string ort = RegistryWertLesen(win::HKEY_LOCAL_MACHINE, PreistoolSchluessel, "Ort");
    if (!ort.empty()) {
        const std::string ordner = rtl::ResolvePath(rtl::ExcludeTrailingPathDelimiter(ort));
        if (rtl::DirectoryExists(ordner)) return ordner;
    }
    return win::ProgramFolder();
}

} // namespace mivo_ofenix_tools
