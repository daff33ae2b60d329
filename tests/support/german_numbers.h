// The numeric locale of a German desktop, as the toolkit takes it from the user's settings at
// start, for the length of a test. The locale is made in the test's folder, as the machine
// may lack one; Active() is false when it cannot be made here.
#pragma once

#include "tests/support/german_desktop.h"

#include <clocale>
#include <string>

namespace mivotest {

class GermanNumbers : public GermanDesktop {
  public:
    explicit GermanNumbers(const std::string& folder) : GermanDesktop(folder, LC_NUMERIC, "UTF-8") {}
};

} // namespace mivotest
