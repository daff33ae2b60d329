#include "pricetool/main/file_copy.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/dialogs.h"

namespace tarifo {

void KopiereDatei(const std::string& quelle, const std::string& ziel) {
    std::string bytes;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(quelle), bytes)) {
        vcl::ShowMessage(quelle);
        throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotFound, quelle));
    }
    // A write that stops short fails the copy: a truncated table must never pass for a copy.
    if (!rtl::SafeWriteFile(rtl::ResolvePath(ziel), bytes)) {
        vcl::ShowMessage(ziel);
        throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, ziel));
    }
}

} // namespace tarifo
