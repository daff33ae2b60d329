// Placeholder bodies of routines that are declared but not written yet, so that modules
// written side by side link against each other. Each module's file in this folder goes
// when its module is written.
#pragma once

namespace ofenix {

// Names the routine on stderr and aborts: reaching one is a missing module, never a result.
[[noreturn]] void P_NochNichtGebaut(const char* name);

} // namespace ofenix
