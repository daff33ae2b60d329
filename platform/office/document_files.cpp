/*
 * Guards the saving of documents by looking for an office program's lock file first, and hands
 * saved files to the desktop.
 */
#include "platform/office/document_files.h"

#include "platform/office/office_services.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/shell.h"

namespace office {

std::string LockFileName(const std::string& path) {
    return rtl::ExtractFilePath(path) + ".~lock." + rtl::ExtractFileName(path) + "#";
}

bool OpenInOfficeProgram(const std::string& path) {
    return !path.empty() && rtl::FileExists(LockFileName(path));
}

bool WriteDocumentFile(const std::string& path, std::string_view bytes) {
    if (OpenInOfficeProgram(path)) {
        const auto& ask = OfficeServices().WriteFileInUse;
        // An empty callback counts as consent. The question comes before the write starts, so
        // declining leaves the file untouched.
        if (ask && !ask(path)) return false;
    }
    return rtl::SafeWriteFile(path, bytes);
}

bool ShowDocument(const std::string& path) {
    return win::OpenDocument(path);
}

} // namespace office
