// The Windows stand-ins back to a fresh start, with the runtime below them: the program
// folder is the executable's again, the registry is read anew from the machine root and
// every root of it writable.
#pragma once

namespace win {

void ResetState();

} // namespace win
