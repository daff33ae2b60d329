// Every test gets a fresh machine root of its own, so no test sees the user's settings or
// another test's files, also when a whole test program runs in one process; the root is
// removed when the test ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class FreshRootPerTest : public testing::EmptyTestEventListener {
  public:
    explicit FreshRootPerTest(std::string base) : base_(std::move(base)) {}

    void OnTestStart(const testing::TestInfo&) override {
        std::error_code ec;
        cwd_ = fs::current_path(ec);
        std::string tmpl = base_ + "/t-XXXXXX";
        if (mkdtemp(tmpl.data())) {
            root_ = tmpl;
            setenv("MIVO_ROOT", root_.c_str(), 1);
        }
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // A test that changed the working folder must not leave the next one there.
        std::error_code ec;
        if (!cwd_.empty()) fs::current_path(cwd_, ec);
        if (!root_.empty()) fs::remove_all(root_, ec);
        root_.clear();
        setenv("MIVO_ROOT", base_.c_str(), 1);
    }

  private:
    std::string base_;
    std::string root_;
    fs::path cwd_;
};

} // namespace

int main(int argc, char** argv) {
    std::string tmpl = (fs::temp_directory_path() / "mivo-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 2;
    setenv("MIVO_ROOT", tmpl.c_str(), 1);
    // Windows stay off the screen also when a test runs outside CTest.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRootPerTest(tmpl));
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    fs::remove_all(tmpl, ec);
    return rc;
}
