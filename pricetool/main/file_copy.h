// The program's file copy, used for price and working tables and project files.
#pragma once

#include <stdexcept>
#include <string>

namespace tarifo {

// The run-time library's input/output error.
class EInOutError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Copies source to target byte for byte (names resolved without regard to letter case).
// The target is written in full or not at all: a copy that cannot be completed leaves an
// existing target as it was. A source that cannot be read shows its path in a plain
// message box, a target that cannot be written shows its path; both then raise
// EInOutError.
void KopiereDatei(const std::string& quelle, const std::string& ziel);

} // namespace tarifo
