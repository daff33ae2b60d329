/*
 * Keeps the stock's name as the first line of a small text file and creates that file with a
 * standard name when it is missing.
 */
#include "tools/lager/core/stock_name.h"

#include "platform/rtl/files.h"
#include "tools/lager/core/stock_record.h"

namespace roriz {

std::string NameLesen(const std::string& path) {
    std::string text;
    if (!rtl::ReadFileBytes(path, text))
        throw ELagerFehler("Die Datei " + path + " kann nicht gelesen werden.");
    // Without a line end, find_first_of gives npos and substr takes the whole text.
    return text.substr(0, text.find_first_of("\r\n"));
}

void NameSchreiben(const std::string& path, const std::string& name) {
    if (!rtl::SafeWriteFile(path, name + "\r\n"))
        throw ELagerFehler("Die Datei " + path + " kann nicht geschrieben werden.");
}

std::string NameLesenOderAnlegen(const std::string& path) {
    if (!rtl::FileExists(path)) NameSchreiben(path, std::string(StandardName));
    return NameLesen(path);
}

} // namespace roriz
