// The numeric locale of a German desktop, as the toolkit takes it from the user's settings at
// start, for the length of a test. The locale is made in the test's folder, as the machine
// may lack one; Active() is false when it cannot be made here.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace mivotest {

class GermanNumbers {
  public:
    explicit GermanNumbers(const std::string& folder) : before_(std::setlocale(LC_NUMERIC, nullptr)) {
        std::filesystem::create_directories(folder);
        // localedef may end with 1 over warnings and still make the locale: setlocale decides.
        const std::string make = "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
        [[maybe_unused]] const int made = std::system(make.c_str());
        ::setenv("LOCPATH", folder.c_str(), 1);
        active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        ::unsetenv("LOCPATH");
    }
    ~GermanNumbers() { std::setlocale(LC_NUMERIC, before_.c_str()); }
    GermanNumbers(const GermanNumbers&) = delete;
    GermanNumbers& operator=(const GermanNumbers&) = delete;

    bool Active() const { return active_; }

  private:
    std::string before_;
    bool active_ = false;
};

} // namespace mivotest
