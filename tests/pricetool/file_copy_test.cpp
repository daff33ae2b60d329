// The program's file copy: byte for byte, names in any letter case, and a copy that
// cannot be completed reports the path, raises and leaves the old target untouched.
#include "tarifo_fixture.h"

#include "pricetool/main/file_copy.h"

using namespace tarifo;
using namespace tarifo_test;

namespace {

class FileCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        antworten.Einsetzen();
        ordner = Wurzel() + "/tabellen/";
        fs::create_directories(ordner);
        inhalt = std::string(5000, 'a') + std::string("\0\x1a\xff", 3) + "Ende";
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + "0Leer.dbf", inhalt));
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + "write_13_1.dbf", "alt"));
    }
    void TearDown() override {
        rtl::SetWriteFaultHook(nullptr);
        Aufraeumen();
    }
    std::string Lesen(const std::string& name) {
        std::string b;
        EXPECT_TRUE(rtl::ReadFileBytes(ordner + name, b));
        return b;
    }
    Antworten antworten;
    std::string ordner;
    std::string inhalt;
};

} // namespace

TEST_F(FileCopyTest, CopiesEveryByteAndFindsNamesInAnyCase) {
    KopiereDatei(ordner + "0LEER.DBF", ordner + "write_13_1.DBF");
    EXPECT_EQ(Lesen("write_13_1.dbf"), inhalt);
    EXPECT_FALSE(rtl::FileExists(ordner + "write_13_1.DBF")); // the existing file was replaced
    KopiereDatei(ordner + "0Leer.dbf", ordner + "neu.dbf");
    EXPECT_EQ(Lesen("neu.dbf"), inhalt);
    EXPECT_TRUE(antworten.texte.empty());
}

TEST_F(FileCopyTest, AMissingSourceShowsItsPathAndRaises) {
    EXPECT_THROW(KopiereDatei(ordner + "fehlt.dbf", ordner + "write_13_1.dbf"), EInOutError);
    EXPECT_EQ(antworten.texte, std::vector<std::string>{ordner + "fehlt.dbf"});
    EXPECT_EQ(Lesen("write_13_1.dbf"), "alt");
}

TEST_F(FileCopyTest, ATargetThatCannotBeWrittenShowsItsPathAndKeepsTheOldFile) {
    // The disk fills half way: the copy fails instead of leaving a truncated table.
    rtl::SetWriteFaultHook([](const std::string& p) { return p.find("write_13_1") != std::string::npos; });
    EXPECT_THROW(KopiereDatei(ordner + "0Leer.dbf", ordner + "write_13_1.dbf"), EInOutError);
    EXPECT_EQ(antworten.texte, std::vector<std::string>{ordner + "write_13_1.dbf"});
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Lesen("write_13_1.dbf"), "alt");
    // A folder that does not exist.
    EXPECT_THROW(KopiereDatei(ordner + "0Leer.dbf", ordner + "fehlt/neu.dbf"), EInOutError);
    EXPECT_EQ(antworten.texte.size(), 2u);
}
