/*
 * Exercises file access on a real disk: replacing, copying, locking, patching, listing and dating
 * files. Each test works in an emptied folder of its own and usually counts its entries to show
 * that no temporary file is left. A safe save writes beside the target and puts the result in its
 * place only at the end, so the old content survives a failure, whereas the in-place writers
 * change the file directly. Full disks are simulated by a process-wide hook that picks files by
 * path, and tests must clear it before they expect writes to succeed again.
 */
#include "platform/rtl/files.h"
#include "platform/rtl/open_writers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/stringlist.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

using namespace rtl;

namespace {

// A fresh folder per test inside the process's machine root.
class RtlFiles : public ::testing::Test {
protected:
    // The folder is named after the running test and emptied first, so files of an earlier run
    // cannot upset the entry counts. MIVO_ROOT must be set, since the result of getenv goes
    // straight into a string.
    void SetUp() override {
        dir_ = std::string(std::getenv("MIVO_ROOT")) + "/" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        ASSERT_TRUE(ForceDirectories(dir_));
    }
    // Clears the hook even when a failed ASSERT left the test early; its lambdas capture locals of
    // the test by reference and must not outlive them.
    void TearDown() override { SetWriteFaultHook(nullptr); }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    // A failed read is recorded as a test failure and yields an empty string, so the comparison
    // after it cannot pass by accident unless empty content is expected.
    static std::string Content(const std::string& path) {
        std::string s;
        EXPECT_TRUE(ReadFileBytes(path, s)) << path;
        return s;
    }
    // Counts folders and dot files too, so a hidden temporary file shows up here.
    int EntryCount() const {
        int n = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir_)) ++n;
        return n;
    }

    std::string dir_;
};

// A save killed half way leaves its temporary file; the next save of that file removes
// what an earlier run left, and nothing else: not a live save's, not another file's, not a
// name that is not ours.
TEST_F(RtlFiles, TheNextSaveRemovesTemporaryFilesOfKilledSaves) {
    const std::string f = Path("Haus Meier.ofp");
    ASSERT_TRUE(SafeWriteFile(f, "old"));
    // Sets both times one hour back, which makes a file older than this process. The clean-up goes
    // by that age to tell leftovers of an earlier run from files of this one.
    const auto alt = [](const std::string& p) {
        const timespec zeiten[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), zeiten, 0), 0) << p;
    };
    // A leftover is named with a dot, the target's name, another dot and six letters or digits.
    const std::vector<std::string> liegengeblieben = {Path(".Haus Meier.ofp.a1B2c3"), Path(".Haus Meier.ofp.ZZZZZZ")};
    // Each name breaks the pattern in one way: too short an ending twice, a character that is
    // neither letter nor digit, another extension, another base name, and no leading dot.
    const std::vector<std::string> bleiben = {
        Path(".Haus Meier.ofp.bak"),     Path(".Haus Meier.ofp.a1B2c"), Path(".Haus Meier.ofp.a1-2c3"),
        Path(".Haus Meier.ofx.a1B2c3"), Path(".Andere.ofp.a1B2c3"),    Path("Haus Meier.ofp.a1B2c3")};
    for (const std::string& p : liegengeblieben) {
        ASSERT_TRUE(WriteFileBytes(p, "cut"));
        alt(p);
    }
    for (const std::string& p : bleiben) {
        ASSERT_TRUE(WriteFileBytes(p, "keep"));
        alt(p);
    }
    // One left by this run (not older than the process) stays too: it may be a save that
    // has only just made it.
    const std::string frisch = Path(".Haus Meier.ofp.q9W8e7");
    ASSERT_TRUE(WriteFileBytes(frisch, "fresh"));

    // A save still writing, whose temporary file is old already.
    SafeFileWriter laufend(f);
    // This writer stays open across the next save of the same target, so two temporary files for
    // one name exist side by side.
    ASSERT_TRUE(laufend.Write("live"));
    std::string laufendeTemp;
    // The writer does not tell the name of its temporary file, so it is found as the one entry the
    // test did not make itself.
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
        const std::string p = e.path().string();
        if (p != f && p != frisch && std::find(liegengeblieben.begin(), liegengeblieben.end(), p) == liegengeblieben.end() &&
            std::find(bleiben.begin(), bleiben.end(), p) == bleiben.end())
            laufendeTemp = p;
    }
    ASSERT_FALSE(laufendeTemp.empty());
    // Now age alone would condemn this file; it has to be spared because its writer is still open.
    alt(laufendeTemp);

    ASSERT_TRUE(SafeWriteFile(f, "new"));
    EXPECT_EQ(Content(f), "new");
    for (const std::string& p : liegengeblieben)
        EXPECT_FALSE(FileExists(p)) << p;
    for (const std::string& p : bleiben)
        EXPECT_TRUE(FileExists(p)) << p;
    EXPECT_TRUE(FileExists(frisch));
    EXPECT_TRUE(FileExists(laufendeTemp));
    // The later commit wins: it replaces the "new" that was saved in between.
    ASSERT_TRUE(laufend.Commit());
    EXPECT_EQ(Content(f), "live");
}

TEST_F(RtlFiles, SafeWriteReplacesWholeFileAndKeepsOldOneWhenTheWriteFails) {
    const std::string f = Path("ofe_USR.cfg");
    ASSERT_TRUE(SafeWriteFile(f, "old content"));
    ::chmod(f.c_str(), 0640);

    // A full disk half way through: old file untouched, no temporary left behind.
    SetWriteFaultHook([&](const std::string& p) { return p == f; });
    // The hook is asked about the target's path, although the bytes go to a temporary file.
    EXPECT_FALSE(SafeWriteFile(f, std::string(100000, 'x')));
    EXPECT_EQ(Content(f), "old content");
    EXPECT_EQ(EntryCount(), 1);
    EXPECT_TRUE(WriteFileBytes(Path("other"), "abc")) << "the hook hits f only";
    SetWriteFaultHook(nullptr);

    // The length is given because the text contains a zero byte, where the constructor would
    // otherwise stop.
    const std::string binary("a\0b\r\n\xff", 6);
    ASSERT_TRUE(SafeWriteFile(f, binary));
    EXPECT_EQ(Content(f), binary);
    struct stat st;
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    // The replacement is a new file, so the mode has to be carried over from the old one.
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "permissions of the replaced file are kept";

    EXPECT_TRUE(SafeWriteFile(f, ""));
    EXPECT_EQ(FileSize(f), 0);
    EXPECT_EQ(EntryCount(), 2); // f and "other"

    // Fewer flushes change nothing a reader sees, nor what a failed write keeps.
    for (const WriteSync sync : {WriteSync::File, WriteSync::None}) {
        ASSERT_TRUE(SafeWriteFile(f, "new content", sync));
        EXPECT_EQ(Content(f), "new content");
        SetWriteFaultHook([&](const std::string& p) { return p == f; });
        EXPECT_FALSE(SafeWriteFile(f, std::string(100000, 'y'), sync));
        SetWriteFaultHook(nullptr);
        EXPECT_EQ(Content(f), "new content");
        EXPECT_EQ(EntryCount(), 2);
        // Empties the file, so that the next round cannot find "new content" left over from this
        // one.
        ASSERT_TRUE(SafeWriteFile(f, "", sync));
    }
}

// A file size limit (ulimit -f) stands for a full disk in the program as run: the save fails
// and says so, the old file stays, and the program lives on (the limit's signal would end
// it). Run in a fresh process, whose signals are as a started program's.
TEST_F(RtlFiles, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
    // This style starts the test program again and runs the test up to EXPECT_EXIT, so the child
    // prepares its own folder and its own "alt" before the limit takes effect.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = Path("projekt.ofp");
    ASSERT_TRUE(SafeWriteFile(path, "alt"));
    // The limit of 1024 bytes stops the 64 KiB save. The exit code is 0 only if the save reported
    // failure, the old text is still there and no second file remains. A process ended by the
    // signal has no exit code and fails the check as well.
    EXPECT_EXIT(
        {
            rlimit grenze{};
            getrlimit(RLIMIT_FSIZE, &grenze);
            grenze.rlim_cur = 1024;
            setrlimit(RLIMIT_FSIZE, &grenze);
            const bool gespeichert = SafeWriteFile(path, std::string(64 * 1024, 'x'));
            std::string danach;
            ReadFileBytes(path, danach);
            std::_Exit(!gespeichert && danach == "alt" && EntryCount() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(RtlFiles, SafeWriterInPiecesReplacesTheTargetOnlyOnCommit) {
    const std::string f = Path("QLNFileList0.txt");
    ASSERT_TRUE(SafeWriteFile(f, "old"));
    {
        // The block ends the writer's life before the folder is counted.
        SafeFileWriter w(f);
        ASSERT_TRUE(w.Ok());
        EXPECT_TRUE(w.Write("new "));
        EXPECT_TRUE(w.Write(std::string("con\0tent", 8)));
        EXPECT_EQ(Content(f), "old") << "nothing shows before the commit";
        EXPECT_TRUE(w.Commit());
        // After the commit the writer is finished, and further calls fail without touching the new
        // file.
        EXPECT_FALSE(w.Commit()) << "once only";
        EXPECT_FALSE(w.Write("more"));
    }
    EXPECT_EQ(Content(f), std::string("new con\0tent", 12));
    EXPECT_EQ(EntryCount(), 1);

    {
        // Going out of scope without Commit is the way to abandon a save; the destructor removes
        // the temporary file.
        SafeFileWriter dropped(f);
        EXPECT_TRUE(dropped.Write("half a download"));
    }
    EXPECT_EQ(Content(f), std::string("new con\0tent", 12)) << "dropped without commit";
    EXPECT_EQ(EntryCount(), 1) << "and its temporary file is gone";

    SetWriteFaultHook([&](const std::string& p) { return p == f; });
    {
        SafeFileWriter full(f);
        // One failed write spoils the writer for good: Ok turns false, and Commit refuses to put
        // half a file in place.
        EXPECT_FALSE(full.Write(std::string(1000, 'x')));
        EXPECT_FALSE(full.Ok());
        EXPECT_FALSE(full.Commit());
    }
    SetWriteFaultHook(nullptr);
    EXPECT_EQ(Content(f), std::string("new con\0tent", 12));
    EXPECT_EQ(EntryCount(), 1);

    FileLock reader;
    ASSERT_TRUE(reader.Acquire(f, FileLock::ShareDenyWrite));
    // The lock is checked when the writer is opened, so the caller learns of it before producing
    // any data.
    EXPECT_FALSE(SafeFileWriter(f).Ok()) << "a file in use is not replaced";
    reader.Release();
    EXPECT_FALSE(SafeFileWriter(Path("missing/x.txt")).Ok());
    EXPECT_FALSE(SafeFileWriter("").Ok());
    SafeFileWriter fresh(Path("new.txt"));
    // Nothing was written, yet the commit still creates the target.
    EXPECT_TRUE(fresh.Commit()) << "an empty file is a file";
    EXPECT_EQ(FileSize(Path("new.txt")), 0);
}

TEST_F(RtlFiles, SafeWriteFailsIntoMissingFolderAndOntoFolder) {
    EXPECT_FALSE(SafeWriteFile(Path("missing/x.txt"), "x"));
    ASSERT_TRUE(ForceDirectories(Path("sub")));
    EXPECT_FALSE(SafeWriteFile(Path("sub"), "x"));
    EXPECT_TRUE(DirectoryExists(Path("sub")));
}

TEST_F(RtlFiles, SafeWriteRefusesAFileMadeReadOnly) {
    ASSERT_TRUE(SafeWriteFile(Path("nur.txt"), "alt"));
    ASSERT_EQ(::chmod(Path("nur.txt").c_str(), 0444), 0);
    // Replacing a file by renaming needs write permission on the folder only, so the mode of the
    // target itself must be checked separately or it would be ignored.
    EXPECT_FALSE(SafeWriteFile(Path("nur.txt"), "neu"));
    SafeFileWriter w(Path("nur.txt"));
    EXPECT_FALSE(w.Ok());
    EXPECT_EQ(Content(Path("nur.txt")), "alt");
    EXPECT_EQ(EntryCount(), 1) << "no temporary file left";
    TStringList list;
    list.Add("neu");
    // SaveToFile has no result to return, so the refusal arrives as an exception that names the
    // file.
    try {
        list.SaveToFile(Path("nur.txt"));
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.what(), "Die Datei \"" + Path("nur.txt") + "\" kann nicht erstellt werden");
    }
    // Writable again, it is replaced as any other.
    ASSERT_EQ(::chmod(Path("nur.txt").c_str(), 0644), 0);
    EXPECT_TRUE(SafeWriteFile(Path("nur.txt"), "neu"));
    EXPECT_EQ(Content(Path("nur.txt")), "neu");
}

TEST_F(RtlFiles, SafeWriteThroughLinkKeepsTheLink) {
    ASSERT_TRUE(SafeWriteFile(Path("real.ini"), "1"));
    std::filesystem::create_symlink(Path("real.ini"), Path("link.ini"));
    // The link is followed to its target first. Renaming onto the link's own name would turn it
    // into a plain file and leave real.ini at "1".
    ASSERT_TRUE(SafeWriteFile(Path("link.ini"), "2"));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.ini")));
    EXPECT_EQ(Content(Path("real.ini")), "2");
}

TEST_F(RtlFiles, NamesAreCodePage1252AndUtf8OnDisk) {
    const std::string name = Path("Z\xE4hl_liste.txt"); // Zähl_liste
    ASSERT_TRUE(SafeWriteFile(name, "x"));
    // The one byte E4 becomes the two bytes C3 A4 on disk. The check goes round the library's own
    // name conversion to see what is really stored.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir_) / "Z\xC3\xA4hl_liste.txt"));
    EXPECT_TRUE(FileExists(name));
    // The mask has the capital umlaut and the name the small one, so case folding must cover the
    // accented letters. The names found come back in code page 1252.
    const auto names = FindFiles(dir_, "z\xC4HL*");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "Z\xE4hl_liste.txt");
}

TEST_F(RtlFiles, CopyFileHonoursFailIfExists) {
    const std::string src = Path("src.dat"), dst = Path("dst.dat");
    ASSERT_TRUE(SafeWriteFile(src, "new"));
    ::chmod(src.c_str(), 0600);
    // A date well in the past cannot be mistaken for the moment of copying.
    ASSERT_TRUE(FileSetDate(src, 43968.5));

    EXPECT_TRUE(CopyFile(src, dst, true)) << "missing destination";
    EXPECT_EQ(Content(dst), "new");
    TDateTime age = 0;
    ASSERT_TRUE(FileAge(dst, age));
    // The tolerance of 1e-8 days is a little under a millisecond.
    EXPECT_NEAR(age, 43968.5, 1e-8) << "modification time copied";
    struct stat st;
    ASSERT_EQ(::stat(dst.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    ASSERT_TRUE(SafeWriteFile(dst, "old"));
    EXPECT_FALSE(CopyFile(src, dst, true));
    EXPECT_EQ(Content(dst), "old");
    EXPECT_TRUE(CopyFile(src, dst, false));
    EXPECT_EQ(Content(dst), "new");

    ASSERT_TRUE(SafeWriteFile(dst, "old"));
    // With an existing destination a failing copy must leave the old content whole, just as a
    // failing save does.
    SetWriteFaultHook([&](const std::string& p) { return p == dst; });
    EXPECT_FALSE(CopyFile(src, dst, false));
    EXPECT_EQ(Content(dst), "old");
    SetWriteFaultHook(nullptr);

    EXPECT_FALSE(CopyFile(Path("none"), dst, false));
    // Opening the file for writing while it is also the source could destroy it, so the call has
    // to fail with the content intact.
    EXPECT_FALSE(CopyFile(dst, dst, false)) << "a file copied onto itself is in use";
    EXPECT_EQ(Content(dst), "old");
    EXPECT_EQ(EntryCount(), 2);
}

TEST_F(RtlFiles, LocksStandInForShareModes) {
    const std::string f = Path("ofe_FLG.jps");
    ASSERT_TRUE(SafeWriteFile(f, "pictures"));
    std::string s;
    {
        FileLock reader;
        // Several holders may share this mode. It keeps out writing, replacing, deleting and an
        // exclusive lock, but not reading.
        ASSERT_TRUE(reader.Acquire(f, FileLock::ShareDenyWrite));
        EXPECT_TRUE(FileInUse(f));
        EXPECT_TRUE(ReadFileBytes(f, s)) << "other readers get in";
        EXPECT_FALSE(SafeWriteFile(f, "changed"));
        EXPECT_FALSE(WriteFileBytes(f, "changed"));
        EXPECT_FALSE(DeleteFile(f));
        FileLock second;
        EXPECT_TRUE(second.Acquire(f, FileLock::ShareDenyWrite));
        EXPECT_FALSE(FileLock().Acquire(f, FileLock::Exclusive));
    }
    {
        FileLock writer;
        ASSERT_TRUE(writer.Acquire(f, FileLock::Exclusive));
        // An exclusive lock keeps out readers as well, even within the same process.
        EXPECT_FALSE(ReadFileBytes(f, s));
        // Moving hands the lock over without a gap: the file stays in use, and the old object no
        // longer releases anything.
        FileLock moved = std::move(writer);
        EXPECT_FALSE(writer.Held());
        EXPECT_TRUE(moved.Held());
        EXPECT_TRUE(FileInUse(f));
    }
    // Both locks ended with their blocks, as the destructor releases what is still held.
    EXPECT_FALSE(FileInUse(f));
    EXPECT_TRUE(SafeWriteFile(f, "changed"));
    EXPECT_EQ(Content(f), "changed");
    EXPECT_FALSE(FileLock().Acquire(Path("missing"), FileLock::ShareDenyWrite));
}

TEST_F(RtlFiles, WholeFileReadAndInPlaceWrite) {
    const std::string f = Path("a.bin");
    std::string s = "unchanged";
    EXPECT_FALSE(ReadFileBytes(f, s));
    EXPECT_EQ(s, "unchanged");
    ASSERT_TRUE(WriteFileBytes(f, "longer content"));
    // The shorter text must also cut the file, or "r content" would remain behind it.
    ASSERT_TRUE(WriteFileBytes(f, "short"));
    EXPECT_EQ(Content(f), "short");
    const std::string big(300000, '\x7f');
    ASSERT_TRUE(WriteFileBytes(f, big));
    EXPECT_EQ(Content(f), big);
    EXPECT_EQ(FileSize(f), 300000);
    // -1 means that there is no such file, and a folder counts as none; 0 is the size of an empty
    // file.
    EXPECT_EQ(FileSize(dir_), -1);
    EXPECT_FALSE(ReadFileBytes(dir_, s));
    // A pipe that no one writes to is no file: refused at once instead of waiting for good.
    const std::string pipe = Path("p.ofp");
    // Opening a pipe for reading normally waits until someone writes, so the kind of file has to
    // be found out without such a wait.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(ReadFileBytes(pipe, s));
    FileStamp stamp;
    EXPECT_FALSE(ReadableFileStamp(pipe, stamp));
    // None of the failed reads, of the missing file, the folder or the pipe, has touched the
    // output.
    EXPECT_EQ(s, "unchanged");
}

// The stamp is there exactly when the whole-file read would succeed, and every write or
// replacement changes it, also one that keeps the size and puts the old time back.
TEST_F(RtlFiles, ReadableFileStampTellsStatesApart) {
    const std::string f = Path("ofe_INI.ofp");
    FileStamp a, b;
    EXPECT_FALSE(ReadableFileStamp(f, a));
    EXPECT_FALSE(ReadableFileStamp(dir_, a));
    EXPECT_FALSE(ReadableFileStamp("", a));
    ASSERT_TRUE(SafeWriteFile(f, "template"));
    ASSERT_TRUE(ReadableFileStamp(f, a));
    EXPECT_EQ(a.Size, 8);
    ASSERT_TRUE(ReadableFileStamp(f, b));
    EXPECT_TRUE(a == b) << "unchanged";
    {
        FileLock reader;
        ASSERT_TRUE(reader.Acquire(f, FileLock::ShareDenyWrite));
        EXPECT_TRUE(ReadableFileStamp(f, b)) << "other readers get in";
    }
    {
        FileLock writer;
        ASSERT_TRUE(writer.Acquire(f, FileLock::Exclusive));
        EXPECT_FALSE(ReadableFileStamp(f, b));
    }
    // Keeps the file's present time, to be put back after each change below.
    TDateTime alt{};
    ASSERT_TRUE(FileAge(f, alt));
    // Only the case of one letter differs, so the size is equal, and with the date put back
    // neither of the two gives the change away.
    ASSERT_TRUE(SafeWriteFile(f, "Template"));
    ASSERT_TRUE(FileSetDate(f, alt));
    ASSERT_TRUE(ReadableFileStamp(f, b));
    EXPECT_FALSE(a == b) << "replaced";
    a = b;
    // Writing in place keeps the inode as well, so the stamp needs something beyond size, date and
    // inode to tell these states apart.
    ASSERT_TRUE(WriteFileBytes(f, "template"));
    ASSERT_TRUE(FileSetDate(f, alt));
    ASSERT_TRUE(ReadableFileStamp(f, b));
    EXPECT_FALSE(a == b) << "written in place";
    EXPECT_EQ(a.Inode, b.Inode);
}

TEST_F(RtlFiles, WriteAtPatchesARangeAndLeavesTheRest) {
    const std::string f = Path("table.dbf");
    EXPECT_FALSE(WriteFileAt(f, 0, "x")) << "never creates the file";
    EXPECT_FALSE(FileExists(f));
    ASSERT_TRUE(WriteFileBytes(f, "0123456789"));
    // Bytes 3 and 4 are overwritten and nothing is inserted, so the length stays 10.
    ASSERT_TRUE(WriteFileAt(f, 3, "ab"));
    EXPECT_EQ(Content(f), "012ab56789");
    // The range starts at the last byte and runs two past the end, which makes the file 12 bytes
    // long.
    ASSERT_TRUE(WriteFileAt(f, 9, "XYZ")) << "may grow the file at its end";
    EXPECT_EQ(Content(f), "012ab5678XYZ");
    EXPECT_FALSE(WriteFileAt(f, -1, "x"));

    SetWriteFaultHook([&](const std::string& p) { return p == f; });
    EXPECT_FALSE(WriteFileAt(f, 0, "abcd"));
    // Two of the four bytes arrived. There is no temporary file here to fall back on, so callers
    // must expect a partly changed range after a failure.
    EXPECT_EQ(Content(f), "ab2ab5678XYZ") << "half written, as a full disk leaves it";
    SetWriteFaultHook(nullptr);

    FileLock reader;
    ASSERT_TRUE(reader.Acquire(f, FileLock::ShareDenyWrite));
    EXPECT_FALSE(WriteFileAt(f, 0, "z"));
    reader.Release();
    EXPECT_TRUE(WriteFileAt(f, 0, "z"));
    EXPECT_EQ(Content(f), "zb2ab5678XYZ");
}

TEST_F(RtlFiles, FolderAndFileOperations) {
    const std::string deep = Path("a/b/c");
    EXPECT_TRUE(ForceDirectories(deep));
    EXPECT_TRUE(ForceDirectories(deep)) << "existing folder";
    EXPECT_FALSE(ForceDirectories(""));
    EXPECT_TRUE(DirectoryExists(deep));
    EXPECT_FALSE(FileExists(deep));
    // A folder goes only when empty, and c is still inside b.
    EXPECT_FALSE(RemoveDir(Path("a/b"))) << "not empty";
    EXPECT_TRUE(RemoveDir(deep));

    ASSERT_TRUE(SafeWriteFile(Path("x"), "1"));
    ASSERT_TRUE(SafeWriteFile(Path("y"), "2"));
    // The system's own rename would silently replace the target, so its existence must be tested
    // beforehand.
    EXPECT_FALSE(RenameFile(Path("x"), Path("y"))) << "target exists";
    EXPECT_EQ(Content(Path("y")), "2");
    EXPECT_TRUE(RenameFile(Path("x"), Path("z")));
    EXPECT_FALSE(FileExists(Path("x")));
    EXPECT_TRUE(DeleteFile(Path("z")));
    EXPECT_FALSE(DeleteFile(Path("z")));
    EXPECT_FALSE(DeleteFile(Path("a"))) << "a folder is no file";
}

TEST_F(RtlFiles, CurrentFolder) {
    // The current folder belongs to the whole process, so it is noted here and restored at the end
    // for the tests that follow.
    const std::string before = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(dir_));
    // The system reports the folder with links resolved, so the expected path must be resolved
    // too.
    EXPECT_EQ(GetCurrentDir(), std::filesystem::canonical(dir_).string());
    ASSERT_TRUE(WriteFileBytes("rel.txt", "r"));
    EXPECT_TRUE(FileExists(Path("rel.txt")));
    EXPECT_FALSE(SetCurrentDir(Path("missing")));
    ASSERT_TRUE(SetCurrentDir(before));
}

TEST_F(RtlFiles, FileDatesAreLocalTimeDaysSince1899) {
    const char* oldTz = std::getenv("TZ");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv. The
    // null check keeps "not set" apart from "set to nothing" for the way back.
    const std::string saved = oldTz ? oldTz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();

    const std::string f = Path("d.txt");
    ASSERT_TRUE(SafeWriteFile(f, "d"));
    const struct {
        time_t epoch;
        TDateTime expected;
    } cases[] = {
        {0, 25569.0},
        {1589723130, 43968.0 + (13 * 3600 + 45 * 60 + 30) / 86400.0},
    };
    for (const auto& c : cases) {
        // The access time is left alone; only the modification time matters here.
        const timespec times[2] = {{0, UTIME_OMIT}, {c.epoch, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), times, 0), 0);
        TDateTime age = -1;
        ASSERT_TRUE(FileAge(f, age));
        EXPECT_NEAR(age, c.expected, 1e-9) << c.epoch;
        // The same instant now goes the other way. The time 13:45:30 is not an exact binary
        // fraction of a day, so the conversion must still land on the right second.
        ASSERT_TRUE(FileSetDate(f, c.expected));
        struct stat st;
        ASSERT_EQ(::stat(f.c_str(), &st), 0);
        EXPECT_EQ(st.st_mtim.tv_sec, c.epoch);
    }
    // Local time, not UTC: one hour east moves the same instant one hour on.
    ::setenv("TZ", "UTC-1", 1);
    ::tzset();
    TDateTime age = 0;
    ASSERT_TRUE(FileAge(f, age));
    // In this notation the sign counts westward, so "UTC-1" lies one hour east. The file still
    // carries the time of the second case.
    EXPECT_NEAR(age, cases[1].expected + 1.0 / 24, 1e-9);

    TDateTime untouched = 7;
    EXPECT_FALSE(FileAge(Path("missing"), untouched));
    EXPECT_EQ(untouched, 7);
    // NaN stands for no point in time and must be refused before it is converted to a number of
    // seconds.
    EXPECT_FALSE(FileSetDate(f, std::numeric_limits<double>::quiet_NaN()));

    if (oldTz) ::setenv("TZ", saved.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}

TEST(RtlWildcards, WindowsMatchingRules) {
    const struct {
        const char* name;
        const char* mask;
        bool match;
    } cases[] = {
        {"ofe_autoimp.txt", "ofe_autoimp*.txt", true},
        {"OFE_AUTOIMP_2.TXT", "ofe_autoimp*.txt", true},
        {"ofe_autoimp.txt.bak", "ofe_autoimp*.txt", false},
        {"README", "*.*", true},
        {"README", "*", true},
        {"a.b.c", "*.c", true},
        {"abc", "abc.*", true},
        {"abc.d", "abc.*", true},
        {"abcd", "abc.*", false},
        {"Makefile", "*.", true},
        {"a.txt", "*.", false},
        {"a1.txt", "a?.txt", true},
        {"a.txt", "a?.txt", false},
        {"a12.txt", "a?.txt", false},
        {"\xC4rger.ini", "\xE4*.INI", true}, // Ärger.ini, ä*.INI
        {"x", "", false},
        {"aXbXc", "a*b*c", true},
        {"aXbXd", "a*b*c", false},
    };
    // The mask has to cover the whole name without regard to case. A trailing ".*" or ".", as in
    // "*.*", "abc.*" and "*.", also fits names without a dot, while "?" stands for exactly one
    // character. In "aXbXc" each star takes one X.
    for (const auto& c : cases) EXPECT_EQ(FileNameMatches(c.name, c.mask), c.match) << c.name << " ~ " << c.mask;
}

TEST_F(RtlFiles, FindFilesListsByAttributesAndSortsWithoutCase) {
    for (const char* n : {"b.TXT", "A.txt", "c.dat", ".hidden.txt"}) ASSERT_TRUE(SafeWriteFile(Path(n), n));
    ASSERT_TRUE(ForceDirectories(Path("Sub.txt")));
    // Without an attribute argument, folders and names that begin with a dot are left out.
    EXPECT_EQ(FindFiles(dir_, "*.txt"), (std::vector<std::string>{"A.txt", "b.TXT"}));
    // The flag adds folders to the files; it does not restrict the list to folders. In plain byte
    // order "Sub.txt" would come before "b.TXT".
    EXPECT_EQ(FindFiles(dir_, "*.txt", faDirectory), (std::vector<std::string>{"A.txt", "b.TXT", "Sub.txt"}));
    EXPECT_EQ(FindFiles(dir_, "*.txt", faAnyFile),
              (std::vector<std::string>{".hidden.txt", "A.txt", "b.TXT", "Sub.txt"}));
    EXPECT_TRUE(FindFiles(dir_, "*.xyz").empty());
    EXPECT_TRUE(FindFiles(Path("missing"), "*").empty());
}

} // namespace

namespace {

// Only a descriptor open for writing counts: readers do not, and a closed writer no longer.
TEST_F(RtlFiles, AFileCountsAsBeingWrittenOnlyWhileAWriterHoldsItOpen) {
    const std::string datei = Path("auftrag.txt");
    EXPECT_FALSE(FileOpenForWriting(datei)); // not there
    const int schreiber = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(schreiber, 0);
    // The writing descriptor belongs to the test process itself, so the check must count the
    // caller's own open files too.
    EXPECT_TRUE(FileOpenForWriting(datei));
    ::close(schreiber);
    EXPECT_FALSE(FileOpenForWriting(datei));
    const int leser = ::open(datei.c_str(), O_RDONLY);
    ASSERT_GE(leser, 0);
    EXPECT_FALSE(FileOpenForWriting(datei));
    ::close(leser);
}

} // namespace
