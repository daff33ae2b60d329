// The folder watch of the job-serving programs: which job files are complete, and waking
// when one becomes complete.
#include "platform/rtl/folder_watch.h"

#include "platform/rtl/files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace rtl;

namespace {

class RtlFolderWatch : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::string(std::getenv("MIVO_ROOT")) + "/" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        ASSERT_TRUE(ForceDirectories(dir_));
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // A writer that keeps its file open between the pieces it writes.
    struct Writer {
        explicit Writer(const std::string& path) : fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)) {}
        ~Writer() { Close(); }
        void Write(const std::string& s) { ASSERT_EQ(::write(fd, s.data(), s.size()), static_cast<ssize_t>(s.size())); }
        void Close() {
            if (fd >= 0) ::close(fd);
            fd = -1;
        }
        int fd;
    };

    std::string dir_;
};

TEST_F(RtlFolderWatch, AJobIsCompleteOnceItsWriterClosesIt) {
    ASSERT_TRUE(WriteFileBytes(Path("ofe_autoimp_alt.txt"), "[Programm]\r\n"));
    FolderWatch w;
    ASSERT_TRUE(w.Open(dir_, "ofe_autoimp*.txt"));
    EXPECT_FALSE(w.Poll());
    EXPECT_FALSE(w.Writing("ofe_autoimp_alt.txt")) << "files from before the watch count as complete";

    {
        Writer job(Path("ofe_autoimp_1.txt"));
        EXPECT_FALSE(w.Poll());
        EXPECT_TRUE(w.Writing("ofe_autoimp_1.txt")) << "created empty: its writer is at work";
        job.Write("[Projekt]\r\n");
        EXPECT_FALSE(w.Wait(0));
        EXPECT_TRUE(w.Writing("ofe_autoimp_1.txt"));
        job.Write("LOAD=x.ofp\r\n");
        job.Close();
        // Returns at once: the event is there.
        EXPECT_TRUE(w.Wait(60000));
        EXPECT_FALSE(w.Writing("ofe_autoimp_1.txt"));
    }

    // The file from before, written again.
    {
        Writer job(Path("ofe_autoimp_alt.txt"));
        job.Write("[Programm]\r\nAUTO=0\r\n");
        EXPECT_FALSE(w.Poll());
        EXPECT_TRUE(w.Writing("ofe_autoimp_alt.txt"));
    }
    EXPECT_TRUE(w.Poll());
    EXPECT_FALSE(w.Writing("ofe_autoimp_alt.txt"));
}

TEST_F(RtlFolderWatch, FilesMovedInAreCompleteAndOthersAreNoJobs) {
    FolderWatch w;
    ASSERT_TRUE(w.Open(dir_, "ofe_autoimp*.txt"));
    // Results and other files, and the temporary file of a safe write, wake nobody.
    ASSERT_TRUE(SafeWriteFile(Path("ofe_autoexp_1.txt"), "[Automat-Ergebnis]\r\n", WriteSync::None));
    ASSERT_TRUE(WriteFileBytes(Path("notiz.txt"), "x"));
    EXPECT_FALSE(w.Poll());
    // A safe write renames the whole file into place; so does a client.
    ASSERT_TRUE(SafeWriteFile(Path("ofe_autoimp_1.txt"), "[Programm]\r\n", WriteSync::None));
    EXPECT_TRUE(w.Poll());
    EXPECT_FALSE(w.Writing("ofe_autoimp_1.txt"));
    ASSERT_TRUE(WriteFileBytes(Path("vorher.tmp"), "[Programm]\r\n"));
    ASSERT_EQ(std::rename(Path("vorher.tmp").c_str(), Path("OFE_AUTOIMP_2.TXT").c_str()), 0);
    EXPECT_TRUE(w.Poll()) << "names match without regard to case";
    // Deleting a job being written forgets it.
    {
        Writer job(Path("ofe_autoimp_3.txt"));
        job.Write("[Projekt]");
        EXPECT_FALSE(w.Poll());
        ASSERT_TRUE(DeleteFile(Path("ofe_autoimp_3.txt")));
        EXPECT_FALSE(w.Poll());
        EXPECT_FALSE(w.Writing("ofe_autoimp_3.txt"));
    }
}

TEST_F(RtlFolderWatch, AMissingOrRemovedFolderEndsTheWatch) {
    FolderWatch w;
    EXPECT_FALSE(w.Open(Path("fehlt"), "*.txt"));
    EXPECT_FALSE(w.IsOpen());
    EXPECT_FALSE(w.Poll());
    EXPECT_FALSE(w.Wait(0));

    ASSERT_TRUE(ForceDirectories(Path("transit")));
    ASSERT_TRUE(w.Open(Path("transit"), "*.txt"));
    EXPECT_EQ(w.Folder(), Path("transit"));
    std::filesystem::remove_all(Path("transit"));
    // The caller is told to look, and to open the watch anew.
    EXPECT_TRUE(w.Poll());
    EXPECT_FALSE(w.IsOpen());
}

} // namespace
