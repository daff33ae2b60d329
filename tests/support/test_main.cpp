// Every test process gets a fresh machine root, so no test sees the user's settings
// or another test's files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "mivo-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 2;
    setenv("MIVO_ROOT", tmpl.c_str(), 1);
    // Windows stay off the screen also when a test runs outside CTest.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    fs::remove_all(tmpl, ec);
    return rc;
}
