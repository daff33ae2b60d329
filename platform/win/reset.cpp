/*
 * Resets the program folder, the registry cache and the failure report, then the runtime below.
 */
#include "platform/win/reset.h"

#include "platform/rtl/reset.h"
#include "platform/win/machine.h"
#include "platform/win/registry.h"
#include "platform/win/shell.h"

namespace win {

void ResetState() {
    SetProgramFolder("");
    ForgetRegistry();
    ResetOpenFailureReport();
    rtl::ResetState();
}

} // namespace win
