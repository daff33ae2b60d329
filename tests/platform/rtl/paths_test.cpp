/*
 * Checks how file names are taken apart, made absolute, turned from Windows form into native form,
 * and matched against the names on disk without regard to case. The plain tests compare strings
 * only. The RtlResolve fixture builds a small tree below the folder named by MIVO_ROOT, and its
 * tests resolve names against that tree through ResolvePath and through a FolderListing. MIVO_ROOT
 * must be set, and its file system must tell case apart, because a.txt and A.TXT have to exist
 * side by side.
 */
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace rtl;

namespace {

// The path keeps its trailing delimiter and the dir drops it, except at the root, where "/x" gives
// "/" for both. The extension starts at the last dot of the name alone, so "/a.d/file" has none,
// while ".profile" is all extension.
TEST(RtlPaths, NameParts) {
    const struct {
        const char* in;
        const char* path;
        const char* dir;
        const char* name;
        const char* ext;
    } cases[] = {
        {"/a/b/c.txt", "/a/b/", "/a/b", "c.txt", ".txt"},
        {"c.tar.gz", "", "", "c.tar.gz", ".gz"},
        {"/x", "/", "/", "x", ""},
        {"/a.d/file", "/a.d/", "/a.d", "file", ""},
        {"a/b/", "a/b/", "a/b", "", ""},
        {".profile", "", "", ".profile", ".profile"},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.in), c.path) << c.in;
        EXPECT_EQ(ExtractFileDir(c.in), c.dir) << c.in;
        EXPECT_EQ(ExtractFileName(c.in), c.name) << c.in;
        EXPECT_EQ(ExtractFileExt(c.in), c.ext) << c.in;
    }
    EXPECT_EQ(ChangeFileExt("/p/a.klk", ".klx"), "/p/a.klx");
    // The dot in the folder "p.d" does not count, so the extension is appended rather than
    // replacing ".d/a".
    EXPECT_EQ(ChangeFileExt("/p.d/a", ".erg"), "/p.d/a.erg");
    EXPECT_EQ(ChangeFileExt("a.b.c", ""), "a.b");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a/"), "/a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter(""), "/");
    // Just one delimiter goes, so "/a//" keeps one; the root therefore becomes the empty string.
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/a//"), "/a/");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "");
}

TEST(RtlPaths, ExpandFileName) {
    EXPECT_EQ(ExpandFileName("/a/./b/../c"), "/a/c");
    EXPECT_EQ(ExpandFileName("/a/b/"), "/a/b/");
    // A ".." above the root is dropped. An empty name stays empty instead of becoming the current
    // folder.
    EXPECT_EQ(ExpandFileName("/../x"), "/x");
    EXPECT_EQ(ExpandFileName("/"), "/");
    EXPECT_EQ(ExpandFileName(""), "");
    EXPECT_EQ(ExpandFileName("q/../r.txt"), IncludeTrailingPathDelimiter(GetCurrentDir()) + "r.txt");
}

// Drive letters go, backslashes become slashes, runs of them shrink to one, and letter case stays.
// "d:rel\\f" thus becomes a relative name, and "1:x" is untouched because a digit is no drive.
TEST(RtlPaths, NativeFormOfWindowsNames) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"c:\\X\\y.TXT", "/X/y.TXT"},
        {"C:\\Daten\\\\a.txt", "/Daten/a.txt"},
        {"..\\a\\B.ini", "../a/B.ini"},
        {"MassTab/DWZE\\x.jpg", "MassTab/DWZE/x.jpg"},
        {"d:rel\\f", "rel/f"},
        {"\\\\server\\share\\f", "/server/share/f"},
        {"Quillon\\", "Quillon/"},
        {"1:x", "1:x"},
    };
    for (const auto& c : cases) EXPECT_EQ(NativePath(c.in), c.out) << c.in;
    EXPECT_EQ(StripDriveLetter("c:\\windows\\"), "\\windows\\");
    EXPECT_EQ(StripDriveLetter("\\x"), "\\x");
}

class RtlResolve : public ::testing::Test {
protected:
    // Leftovers of an earlier run would change which names match, so the tree is rebuilt for each
    // test. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        root_ = std::string(std::getenv("MIVO_ROOT")) + "/resolve";
        std::filesystem::remove_all(root_);
        ASSERT_TRUE(ForceDirectories(root_ + "/Daten/Firma"));
        ASSERT_TRUE(ForceDirectories(root_ + "/MassTab/DWZE"));
        ASSERT_TRUE(SafeWriteFile(root_ + "/Daten/Firma/Logo.BMP", "bmp"));
        ASSERT_TRUE(SafeWriteFile(root_ + "/MassTab/DWZE/a.txt", "lower"));
        ASSERT_TRUE(SafeWriteFile(root_ + "/MassTab/DWZE/A.TXT", "upper"));
    }
    std::string root_;
};

TEST_F(RtlResolve, MatchesComponentsWithoutRegardToCase) {
    const struct {
        const char* in; // below root_, Windows style
        const char* out;
    } cases[] = {
        {"\\daten\\FIRMA\\logo.bmp", "/Daten/Firma/Logo.BMP"},
        {"\\DATEN\\firma\\", "/Daten/Firma/"},
        {"/Daten\\Firma/Logo.BMP", "/Daten/Firma/Logo.BMP"},
        // Missing last component: beside the resolved folder, as given.
        {"\\daten\\firma\\Neu.ini", "/Daten/Firma/Neu.ini"},
        // Missing middle component: the rest stays as given.
        {"\\daten\\NEU\\firma\\x.ini", "/Daten/NEU/firma/x.ini"},
        // Exact spelling wins; otherwise the lowest name in byte order.
        {"\\masstab\\dwze\\a.txt", "/MassTab/DWZE/a.txt"},
        {"\\masstab\\dwze\\A.TXT", "/MassTab/DWZE/A.TXT"},
        {"\\masstab\\dwze\\a.TXT", "/MassTab/DWZE/A.TXT"},
        {"\\daten\\..\\MASSTAB\\dwze", "/Daten/../MassTab/DWZE"},
    };
    // For "a.TXT" neither file is spelled exactly so; 'A' (0x41) sorts before 'a' (0x61), so A.TXT
    // is taken. A ".." is passed through, not folded away.
    for (const auto& c : cases) EXPECT_EQ(ResolvePath(root_ + c.in), root_ + c.out) << c.in;
}

// A folder read once resolves its names as ResolvePath does; other names go to ResolvePath.
TEST_F(RtlResolve, AFolderListedOnceResolvesAsResolvePath) {
    ASSERT_TRUE(SafeWriteFile(root_ + "/MassTab/DWZE/ofe_INF_ENG.rtf", "rtf"));
    // The folder is read here, so the .rtf file must be written first. The mixed separators and
    // the trailing backslash must not keep later names from matching this folder.
    const FolderListing dwze(root_ + "/MassTab\\DWZE\\");
    const struct {
        const char* in; // below root_
        const char* out;
    } cases[] = {
        {"/MassTab/DWZE/ofe_INF_ENG.rtf", "/MassTab/DWZE/ofe_INF_ENG.rtf"},
        {"/MassTab/DWZE/OFE_inf_eng.RTF", "/MassTab/DWZE/ofe_INF_ENG.rtf"},
        {"/MassTab/DWZE/ofe_INF_DEU.RTF", "/MassTab/DWZE/ofe_INF_DEU.RTF"}, // not there: as given
        {"/MassTab/DWZE/a.txt", "/MassTab/DWZE/a.txt"},                     // exact spelling wins
        {"/MassTab/DWZE/a.TXT", "/MassTab/DWZE/A.TXT"},                     // else the lowest in byte order
        {"\\MassTab\\DWZE\\A.txt", "/MassTab/DWZE/A.TXT"},
        {"/daten/firma/LOGO.bmp", "/Daten/Firma/Logo.BMP"}, // another folder
        {"/masstab/dwze/a.TXT", "/MassTab/DWZE/A.TXT"},     // the folder in other letters
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dwze.Resolve(root_ + c.in), root_ + c.out) << c.in;
        // Ties both ways of resolving together, so a matching rule changed in only one of them
        // fails here.
        EXPECT_EQ(dwze.Resolve(root_ + c.in), ResolvePath(root_ + c.in)) << c.in;
    }
    // A folder that is not there lists nothing and resolves nothing of its own.
    const FolderListing fehlt(root_ + "/Fehlt");
    EXPECT_EQ(fehlt.Resolve(root_ + "/Fehlt/x.txt"), root_ + "/Fehlt/x.txt");
    EXPECT_EQ(fehlt.Resolve(root_ + "/daten/FIRMA"), root_ + "/Daten/Firma");
}

TEST_F(RtlResolve, RelativeNamesStayRelative) {
    // The current folder belongs to the whole process, so it is put back at the end. The checks in
    // between are EXPECTs, which let a failing one still reach that step.
    const std::string before = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(root_ + "/MassTab"));
    EXPECT_EQ(ResolvePath("..\\DATEN\\firma\\LOGO.bmp"), "../Daten/Firma/Logo.BMP");
    EXPECT_EQ(ResolvePath("dwze"), "DWZE");
    EXPECT_EQ(ResolvePath("neu\\x"), "neu/x");
    EXPECT_EQ(ResolvePath(""), "");
    ASSERT_TRUE(SetCurrentDir(before));
}

} // namespace
