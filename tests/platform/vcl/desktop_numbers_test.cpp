// A program started under a German desktop writes and reads numbers in its files' notation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/platform/vcl/helper_process.h"
#include "tests/support/german_numbers.h"

TEST(DesktopNumbers, TheToolkitLeavesTheFilesNotationUnderAGermanDesktop) {
    const std::string folder = std::string(std::getenv("MIVO_ROOT")) + "/de-locale";
    {
        const mivotest::GermanNumbers german(folder); // makes the locale in the folder
        if (!german.Active()) GTEST_SKIP() << "no German locale can be made here";
    }
    ::setenv("LOCPATH", folder.c_str(), 1);
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    const pid_t pid = helper::Start({"numbers"});
    ::unsetenv("LC_ALL");
    ::unsetenv("LOCPATH");
    EXPECT_EQ(helper::Wait(pid), 0);
}
