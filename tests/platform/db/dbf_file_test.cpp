/*
 * Checks the dBASE file format through db::TTable: the bytes a created table puts on disk, the
 * reading of files from elsewhere, and the refusal of headers or field lists that do not add up.
 * The damage tests take the bytes of golden.dbf, change some of them and hand them to OpenAndRead,
 * which writes t.dbf in the test's own folder and reads it back through a fresh table. A refusal
 * arrives as EDatabaseError out of that round trip. The writing tests go the other way and compare
 * the finished file with expected bytes.
 */
#include "db_test_util.h"

#include "platform/rtl/binrec.h"
#include "platform/rtl/datetime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace db;
using dbtest::DbTest;

namespace {

class DbFile : public DbTest {
  protected:
    // Writes bytes as a table and walks it reading every field; returns the texts read.
    std::vector<std::string> OpenAndRead(const std::string& bytes) {
        // Not an ASSERT, because gtest's ASSERT macros return without a value and this function
        // has to return one.
        EXPECT_TRUE(rtl::WriteFileBytes(Path("t.dbf"), bytes));
        TTable t;
        Bind(t, "t.dbf");
        t.Open();
        std::vector<std::string> out;
        for (t.First(); !t.Eof(); t.Next()) {
            std::string row;
            for (int i = 0; i < t.FieldCount(); ++i)
                row += t.Fields(i).AsString() + "|";
            // A bar follows each field's text, so an empty field stays visible: in
            // "-3,25|0||False|" the date between 0 and False is NULL.
            out.push_back(row);
        }
        return out;
    }
};

// The golden file was written by hand from the dBASE III layout (date bytes zero), and
// LibreOffice reads it: two records, the deleted one skipped.
TEST_F(DbFile, WrittenTableMatchesTheGoldenFileByteForByte) {
    TTable t;
    Bind(t, "golden.dbf");
    t.CreateTable({{"ARTID", 'C', 8},
                   {"bezeich", 'C', 12},
                   {"PREIS", 'N', 8, 2},
                   {"MENGE", 'N', 4},
                   {"DATUM", 'D'},
                   {"AKTIV", 'L'}});
    t.Open();
    t.Append();
    t.FieldByName("ARTID").SetAsString("40150001");
    t.FieldByName("BEZEICH").SetAsString("Rohr 500");
    t.FieldByName("PREIS").SetAsFloat(12.5);
    t.FieldByName("MENGE").SetAsInteger(3);
    t.FieldByName("DATUM").SetAsDateTime(rtl::EncodeDate(2024, 3, 5));
    t.FieldByName("AKTIV").SetAsBoolean(true);
    t.Post();
    t.Append();
    t.FieldByName("ARTID").SetAsString("40150002");
    t.FieldByName("BEZEICH").SetAsString("Bogen 45\xB0");
    t.FieldByName("PREIS").SetAsString("-3,25");
    t.FieldByName("AKTIV").SetAsString("F");
    t.Post();
    t.Append();
    // Text, number, date and logical fields are left unset here, so the golden bytes also fix how
    // an empty field of each type is stored.
    t.FieldByName("ARTID").SetAsString("99000003");
    t.FieldByName("MENGE").SetAsString("12");
    t.Post();
    // First and Next lead to the second record, 40150002. Delete only marks it, so the file keeps
    // three records and the comparison covers the mark too.
    t.First();
    t.Next();
    t.Delete();
    t.Close();

    std::string expected = Fixture("golden.dbf");
    int y, m, d;
    rtl::DecodeDate(rtl::Date(), y, m, d);
    // Writing stamps the header with today's date, so the fixture's three zero bytes are replaced
    // before comparing. The year counts from 1900: 2024 is stored as 124.
    expected[1] = static_cast<char>(y - 1900);
    expected[2] = static_cast<char>(m);
    expected[3] = static_cast<char>(d);
    EXPECT_EQ(Content(Path("golden.dbf")), expected);
}

TEST_F(DbFile, ReadsATableWrittenByLibreOffice) {
    // No language driver, leading blanks in a text, an empty number written as 0, empty
    // dates and logicals.
    EXPECT_EQ(OpenAndRead(Fixture("libreoffice.dbf")),
              (std::vector<std::string>{"40150001|Rohr 500 \xB0|12,5|3|05.03.2024|True|",
                                        "40150002|  Bogen 45\xB0 \xDC|-3,25|0||False|",
                                        "99000003||1234,5|12|31.12.1999|False|"}));
}

TEST_F(DbFile, DamagedHeadersAreRefused) {
    const std::string golden = Fixture("golden.dbf");
    // Six descriptors of 32 bytes follow the 32-byte file header and one terminator byte ends
    // them: 225 bytes. A record is the deletion mark plus 8 + 12 + 8 + 4 + 8 + 1, so 42.
    const std::size_t headerLength = 32 + 6 * 32 + 1, recordLength = 42;
    auto le16 = [](std::string& s, std::size_t at, unsigned v) {
        rtl::WriteLE(s, at, static_cast<std::uint16_t>(v));
    };
    // Byte 8 holds the header length and byte 10 the record length; descriptor n starts at 32 + n
    // * 32, with its type at 11, width at 16 and decimals at 17. In a text field byte 17 is the
    // high byte of the width: a 1 there turns BEZEICH's 12 into 268, more than the whole record.
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"shorter than a header", [](std::string& s) { s.resize(20); }},
        {"header length beyond the file", [&](std::string& s) { le16(s, 8, 0xFFFF); }},
        {"header length below one field", [&](std::string& s) { le16(s, 8, 40); }},
        {"record length 0", [&](std::string& s) { le16(s, 10, 0); }},
        {"record length shorter than the fields", [&](std::string& s) { le16(s, 10, 20); }},
        {"field width 0", [](std::string& s) { s[32 + 16] = 0; }},
        {"text width beyond the record", [](std::string& s) { s[32 + 32 + 17] = 1; }},
        {"date width 9", [](std::string& s) { s[32 + 4 * 32 + 16] = 9; }},
        {"more decimals than width", [](std::string& s) { s[32 + 2 * 32 + 17] = 9; }},
        {"field without a name", [](std::string& s) { s[32] = 0; }},
        {"memo field", [](std::string& s) { s[32 + 11] = 'M'; }},
        {"no terminator", [&](std::string& s) { s[headerLength - 1] = 'X'; }},
        {"terminator only", [&](std::string& s) { s[32] = '\x0D'; }},
    };
    for (const auto& c : cases) {
        std::string bytes = golden;
        c.damage(bytes);
        EXPECT_THROW(OpenAndRead(bytes), EDatabaseError) << c.what;
    }

    // A count beyond the records the file holds is cut to the complete ones.
    std::string bytes = golden;
    rtl::WriteLE(bytes, 4, std::uint32_t{0xFFFFFFFF});
    // Three records fit the file and the second is marked deleted, so two rows are read.
    EXPECT_EQ(OpenAndRead(bytes).size(), 2u);
    // 225 + 84 + 10 = 319 bytes leave two complete records, the second deleted, so a single row
    // remains. The count in the header still says 0xFFFFFFFF.
    bytes.resize(headerLength + 2 * recordLength + 10); // cut inside the third record
    EXPECT_EQ(OpenAndRead(bytes), (std::vector<std::string>{"40150001|Rohr 500|12,5|3|05.03.2024|True|"}));
    TTable t;
    Bind(t, "t.dbf");
    t.Open();
    t.Append();
    t.FieldByName("ARTID").SetAsString("4");
    t.Post(); // lands behind the complete records and repairs the count
    t.Close();
    const std::string repaired = Content(Path("t.dbf"));
    EXPECT_EQ(repaired[4], 3);
    EXPECT_EQ(repaired.size(), headerLength + 3 * recordLength + 1);
    EXPECT_EQ(repaired.back(), '\x1A');
}

TEST_F(DbFile, NoSingleByteDamageOfTheHeaderReadsOutOfBounds) {
    const std::string golden = Fixture("golden.dbf");
    const std::size_t headerLength = 32 + 6 * 32 + 1;
    int opened = 0, refused = 0;
    // 225 positions with four values each give 900 files. Each must be read to its end or refused
    // with EDatabaseError; another exception passes the catch and fails the test.
    for (std::size_t at = 0; at < headerLength; ++at) {
        for (const char value : {'\x00', '\x0D', '\x7F', '\xFF'}) {
            std::string bytes = golden;
            bytes[at] = value;
            try {
                OpenAndRead(bytes);
                ++opened;
            } catch (const EDatabaseError&) {
                ++refused;
            }
        }
    }
    // Without these two checks the loop would also pass if every file were refused or every file
    // accepted.
    EXPECT_GT(opened, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(DbFile, FieldListsDBaseCannotHoldAreRefusedOnCreate) {
    TTable t;
    Bind(t, "t.dbf");
    // Names compare without letter case, so A and a collide. N 5,4 needs a digit, the point and
    // four decimals, 6 characters in a width of 5, while the N 5,3 created further down just fits.
    const std::vector<std::vector<TFieldDef>> bad = {
        {},
        {{"", 'C', 5}},
        {{"ELEVENCHARS", 'C', 5}},
        {{"1ST", 'C', 5}},
        {{"A-B", 'C', 5}},
        {{"A", 'C', 5}, {"a", 'C', 5}},
        {{"A", 'C', 0}},
        {{"A", 'C', 255}},
        {{"A", 'N', 21}},
        {{"A", 'N', 5, 4}},
        {{"A", 'M', 10}},
        std::vector<TFieldDef>(129, TFieldDef{"A", 'C', 1}),
        {{"A", 'C', 254},
         {"B", 'C', 254},
         {"C", 'C', 254},
         {"D", 'C', 254},
         {"E", 'C', 254},
         {"F", 'C', 254},
         {"G", 'C', 254},
         {"H", 'C', 254},
         {"I", 'C', 254},
         {"J", 'C', 254},
         {"K", 'C', 254},
         {"L", 'C', 254},
         {"M", 'C', 254},
         {"N", 'C', 254},
         {"O", 'C', 254},
         {"P", 'C', 254}}, // 4065 bytes a record
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_THROW(t.CreateTable(bad[i]), EDatabaseError) << "case " << i;
        // The list is checked before the disk is touched, so a refused one leaves no file behind.
        EXPECT_FALSE(rtl::FileExists(Path("t.dbf"))) << "case " << i;
    }
    // Names and type letters are turned to upper case, and a date is 8 wide whatever was asked
    // for, here 99.
    t.CreateTable({{"gewicht_1", 'c', 8}, {"N", 'N', 5, 3}, {"D", 'D', 99}});
    t.Open();
    EXPECT_EQ(t.FieldDefs(),
              (std::vector<TFieldDef>{{"GEWICHT_1", 'C', 8, 0}, {"N", 'N', 5, 3}, {"D", 'D', 8, 0}}));
    EXPECT_EQ(static_cast<unsigned char>(Content(Path("t.dbf"))[29]), 0x57)
        << "language driver of code page 1252";
    // A table of DOS texts says so.
    t.Close();
    t.SetLanguageDriver(dbf::kLanguageDriver850);
    t.CreateTable({{"TEXT", 'C', 8}});
    EXPECT_EQ(static_cast<unsigned char>(Content(Path("t.dbf"))[29]), 0x02) << "language driver of code page 850";
}

} // namespace
