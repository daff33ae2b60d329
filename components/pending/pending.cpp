/*
 * Prints the name it is handed and ends the process.
 */
#include "components/pending/pending.h"

#include <cstdio>
#include <cstdlib>

namespace ofenix {

// name must be a valid zero-terminated string, as %s reads it.
void P_NochNichtGebaut(const char* name) {
    std::fprintf(stderr, "not built yet: %s\n", name);
    std::abort();
}

} // namespace ofenix
