// Pascal typed files of fixed records without a header, read and written whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pricetool/main/file_copy.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"

namespace tarifo {

// Every whole record of the file (bytes behind the last one are not read); a file that
// cannot be read raises EInOutError.
template <class T, class Lesen>
std::vector<T> SaetzeLesen(const std::string& datei, std::size_t groesse, Lesen lesen) {
    std::string bytes;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(datei), bytes)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotFound, datei));
    std::vector<T> saetze;
    const std::string_view v(bytes);
    for (std::size_t pos = 0; pos + groesse <= v.size(); pos += groesse)
        saetze.push_back(lesen(v.substr(pos, groesse)));
    return saetze;
}

// The file anew through the safe write; EInOutError when it cannot be written.
template <class T, class Schreiben>
void SaetzeSchreiben(const std::string& datei, const std::vector<T>& saetze, Schreiben schreiben) {
    std::string bytes;
    for (const T& s : saetze)
        bytes += schreiben(s);
    if (!rtl::SafeWriteFile(rtl::ResolvePath(datei), bytes)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, datei));
}

} // namespace tarifo
