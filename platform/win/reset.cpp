#include "platform/win/reset.h"

#include "platform/rtl/reset.h"
#include "platform/win/machine.h"
#include "platform/win/registry.h"

namespace win {

void ResetState() {
    SetProgramFolder("");
    ForgetRegistry();
    rtl::ResetState();
}

} // namespace win
