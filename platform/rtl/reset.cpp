/*
 * Returns process-wide runtime state to its start values through each setting's own function,
 * message language (German) included.
 */
#include "platform/rtl/reset.h"

#include "platform/rtl/end_request.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/locale.h"

namespace rtl {

void ResetState() {
    ResetFormatSettings();
    SetWriteFaultHook(nullptr);
    SetMessageLanguage(MessageLanguage::German);
    ClearEndRequest();
}

} // namespace rtl
