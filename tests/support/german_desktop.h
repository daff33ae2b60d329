// One category of a German desktop's locale (letters, messages), as the toolkit takes it from
// the user's settings at start, for the length of a test. An old desktop's is ISO-8859-1, a
// current one's UTF-8. The locale is made in the test's folder, as the machine may lack one;
// Active() is false when it cannot be made here.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace mivotest {

class GermanDesktop {
  public:
    GermanDesktop(const std::string& folder, int category, const std::string& charmap)
        : category_(category), before_(std::setlocale(category, nullptr)) {
        std::filesystem::create_directories(folder);
        const std::string name = "de_DE." + charmap;
        // localedef may end with 1 over warnings and still make the locale: setlocale decides.
        const std::string make = "localedef -i de_DE -f " + charmap + " '" + folder + "/" + name + "' >/dev/null 2>&1";
        [[maybe_unused]] const int made = std::system(make.c_str());
        ::setenv("LOCPATH", folder.c_str(), 1);
        active_ = std::setlocale(category, name.c_str()) != nullptr;
        ::unsetenv("LOCPATH");
    }
    ~GermanDesktop() { std::setlocale(category_, before_.c_str()); }
    GermanDesktop(const GermanDesktop&) = delete;
    GermanDesktop& operator=(const GermanDesktop&) = delete;

    bool Active() const { return active_; }

  private:
    int category_;
    std::string before_;
    bool active_ = false;
};

} // namespace mivotest
