/*
 * Checks how db::TTable behaves for a program: moving, editing, posting, deleting, filtering,
 * converting field values, and what is left after a failed write. Most tests build a small table,
 * act on it, then look twice: through the table, and at the raw bytes of the file, where the
 * header size and record width give the offsets. The write fault hook makes chosen writes fail,
 * and it has to be taken off again before a step that should succeed. Fault hook and format
 * settings are reset in TearDown; the message language and the cut-short report are not, so the
 * tests that set them put them back themselves.
 */
#include "db_test_util.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/sysutils.h"

#include <functional>
#include <string>
#include <vector>

using namespace db;
using dbtest::DbTest;

namespace {

// Both helpers leave a known position: MakePriceTable closes its table so that the test opens the
// file afresh, and Walk ends at Eof with the last row still current.
class DbTable : public DbTest {
  protected:
    // A price table with the given (ARTID, ANZAHL) rows, closed.
    void MakePriceTable(const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& rows) {
        TTable t;
        Bind(t, name);
        t.CreateTable(PriceTableFields());
        t.Open();
        for (const auto& [id, qty] : rows) {
            t.Append();
            t.FieldByName("ARTID").SetAsString(id);
            t.FieldByName("ANZAHL").SetAsString(qty);
            t.Post();
        }
        t.Close();
    }

    // Starts with First, so a pending edit is settled before the first value is read: a modified
    // row is posted, an untouched one dropped.
    static std::vector<std::string> Walk(TTable& t, const char* field) {
        std::vector<std::string> out;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(t.FieldByName(field).AsString());
        return out;
    }
};

TEST_F(DbTable, CreateAppendAndReadBackEveryFieldType) {
    TTable t;
    Bind(t, "roundtrip.dbf");
    t.CreateTable(
        {{"TEXT", 'C', 20}, {"AMOUNT", 'N', 10, 2}, {"COUNT", 'N', 5}, {"DAY", 'D'}, {"FLAG", 'L'}});
    t.Open();
    // With no record at all, both ends are reached at once: Eof and Bof are true together.
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.Bof());

    const rtl::TDateTime day = rtl::EncodeDate(2024, 2, 29);
    t.Append();
    t.FieldByName("TEXT").SetAsString("Wandhalter \xB0\xE4\xDF");
    t.FieldByName("AMOUNT").SetAsFloat(-1234.5);
    t.FieldByName("COUNT").SetAsInteger(42);
    t.FieldByName("DAY").SetAsDateTime(day);
    t.FieldByName("FLAG").SetAsBoolean(true);
    t.Post();
    t.Append(); // nothing set: every field NULL
    // An explicit Post writes the row even though no field was set. Only moving away drops an
    // untouched append.
    t.Post();
    t.Close();

    t.Open();
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldCount(), 5);
    EXPECT_EQ(t.Fields(0).AsString(), "Wandhalter \xB0\xE4\xDF") << "code page 1252 bytes pass through";
    EXPECT_DOUBLE_EQ(t.FieldByName("AMOUNT").AsFloat(), -1234.5);
    EXPECT_EQ(t.FieldByName("AMOUNT").AsString(), "-1234,5") << "shortest form with the locale's comma";
    EXPECT_EQ(t.FieldByName("AMOUNT").DataType(), ftFloat);
    EXPECT_EQ(t.FieldByName("COUNT").AsInteger(), 42);
    EXPECT_EQ(t.FieldByName("COUNT").DataType(), ftInteger);
    EXPECT_DOUBLE_EQ(t.FieldByName("DAY").AsDateTime(), day);
    EXPECT_EQ(t.FieldByName("DAY").AsString(), "29.02.2024");
    EXPECT_TRUE(t.FieldByName("FLAG").AsBoolean());
    EXPECT_EQ(t.FieldByName("FLAG").AsString(), "True");

    t.Next();
    EXPECT_FALSE(t.Eof());
    for (int i = 0; i < t.FieldCount(); ++i) {
        EXPECT_TRUE(t.Fields(i).IsNull()) << t.Fields(i).FieldName();
        EXPECT_EQ(t.Fields(i).AsString(), "") << t.Fields(i).FieldName();
    }
    EXPECT_DOUBLE_EQ(t.FieldByName("AMOUNT").AsFloat(), 0.0) << "a NULL number reads as 0";
    EXPECT_EQ(t.FieldByName("COUNT").AsInteger(), 0);
    EXPECT_FALSE(t.FieldByName("FLAG").AsBoolean());
    // Blank text and a blank number differ: the N field above reads as 0, the C field throws.
    EXPECT_THROW(t.FieldByName("TEXT").AsFloat(), rtl::EConvertError) << "blank text is no number";

    // Next on the last record sets Eof but stays on record 2. Prior therefore goes to record 1 at
    // once, and only a second Prior, which cannot move, sets Bof.
    t.Next();
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.FieldByName("COUNT").AsInteger(), 0) << "Eof keeps the last record current";
    t.Prior();
    EXPECT_FALSE(t.Bof());
    EXPECT_EQ(t.FieldByName("COUNT").AsInteger(), 42);
    t.Prior();
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.RecNo(), 1);
}

TEST_F(DbTable, EditPostsInPlaceAndMovingPostsImplicitly) {
    MakePriceTable("write_1_1.dbf", {{"40150001", ""}, {"40150002", ""}, {"40150003", ""}});
    // An edit must not make the file grow: 257 header bytes, three records of 153 and the end mark
    // stay 717.
    const std::int64_t size = rtl::FileSize(Path("write_1_1.dbf"));
    TTable t;
    Bind(t, "write_1_1.dbf");
    t.Open();
    t.Edit();
    t.FieldByName("ANZAHL").SetAsString("  2,00");
    EXPECT_TRUE(t.Modified());
    t.Next(); // posts row 1
    EXPECT_EQ(t.State(), dsBrowse);
    t.Edit();
    t.FieldByName("ANZAHL").SetAsString("  5,00");
    t.Post();
    t.Next();
    t.Edit();
    t.FieldByName("ANZAHL").SetAsString("  9,00");
    t.Close(); // an edit that was never posted is dropped

    EXPECT_EQ(rtl::FileSize(Path("write_1_1.dbf")), size) << "records were rewritten in place";
    t.Open();
    // The first value was posted by Next, the second by Post, and the third was lost at Close, so
    // its row is still blank.
    EXPECT_EQ(Walk(t, "ANZAHL"), (std::vector<std::string>{"  2,00", "  5,00", ""}));
    EXPECT_EQ(Walk(t, "ARTID"), (std::vector<std::string>{"40150001", "40150002", "40150003"}));

    // The header keeps its count and carries today's date.
    const std::string file = Content(Path("write_1_1.dbf"));
    int y, m, d;
    rtl::DecodeDate(rtl::Date(), y, m, d);
    // The cast is needed because a plain char may be signed: from 2028 on the year byte is 128 or
    // more and would compare as a negative number.
    EXPECT_EQ(static_cast<unsigned char>(file[1]), y - 1900);
    EXPECT_EQ(file[2], m);
    EXPECT_EQ(file[3], d);
    EXPECT_EQ(file[4], 3);
}

TEST_F(DbTable, UnmodifiedEditsAndUnpostedAppendsAreNotWritten) {
    MakePriceTable("t.dbf", {{"1", ""}, {"2", ""}});
    TTable t;
    Bind(t, "t.dbf");
    t.Open();
    // Any write now fails: moving off an unmodified edit must not write.
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    t.Edit();
    EXPECT_NO_THROW(t.Next());
    EXPECT_EQ(t.State(), dsBrowse);
    t.Append();
    // While a new row is pending the table stands behind the last record: Eof is true and there is
    // no record number, so RecNo gives -1.
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.RecNo(), -1);
    EXPECT_NO_THROW(t.First()) << "an appended row nobody filled in is dropped";
    EXPECT_EQ(t.RecordCount(), 2);
    rtl::SetWriteFaultHook(nullptr);

    // An appended row filled in but then the table closed: dropped as well.
    t.Append();
    t.FieldByName("ARTID").SetAsString("3");
    t.Close();
    t.Open();
    EXPECT_EQ(t.RecordCount(), 2);

    // Cancel after append returns to the record that was current.
    t.Next();
    t.Append();
    t.Cancel();
    EXPECT_EQ(t.FieldByName("ARTID").AsString(), "2");
    EXPECT_FALSE(t.Eof());
}

TEST_F(DbTable, EditOnAnEmptyTableAppendsAndFieldsNeedEditMode) {
    MakePriceTable("leer.dbf", {});
    TTable t;
    Bind(t, "leer.dbf");
    t.Open();
    // The table is in browse state and holds no record, so writing a field, posting and deleting
    // are each refused.
    EXPECT_THROW(t.FieldByName("ARTID").SetAsString("x"), EDatabaseError);
    EXPECT_THROW(t.Post(), EDatabaseError);
    EXPECT_THROW(t.Delete(), EDatabaseError);
    // There is no record to edit, so Edit starts an insert instead; the Post that follows adds the
    // first record.
    t.Edit();
    EXPECT_EQ(t.State(), dsInsert);
    t.FieldByName("ARTID").SetAsString("7");
    t.Post();
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_FALSE(t.Eof());
    EXPECT_EQ(t.RecNo(), 1);
}

TEST_F(DbTable, EmptyTableKeepsTheFieldListOpenOrClosed) {
    MakePriceTable("read_2_3.dbf", {{"1", "1"}, {"2", "2"}});
    const std::string header = Content(Path("read_2_3.dbf")).substr(0, 32 + 7 * 32 + 1);
    TTable t;
    Bind(t, "read_2_3.dbf");
    t.Open();
    const std::vector<TFieldDef> fields = t.FieldDefs();
    // Leaves an edit pending on the second row. EmptyTable must drop it rather than post it into
    // the emptied file.
    t.Next();
    t.Edit();
    t.FieldByName("ANZAHL").SetAsString("9");
    t.EmptyTable();
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.FieldDefs(), fields);
    std::string file = Content(Path("read_2_3.dbf"));
    // Only the header and the end mark remain: 257 + 1 bytes.
    ASSERT_EQ(file.size(), header.size() + 1);
    // The length is given because a string made from the literal alone would end at its first zero
    // byte. The comparison after it starts at byte 8, since the date in bytes 1 to 3 and the count
    // in 4 to 7 may change.
    EXPECT_EQ(file.substr(4, 4), std::string("\0\0\0\0", 4));
    EXPECT_EQ(file.substr(8, header.size() - 8), header.substr(8))
        << "descriptors, language driver and terminator kept";
    EXPECT_EQ(file.back(), '\x1A');
    // Puts a row back, so that emptying the closed table below has something to remove.
    t.Append();
    t.FieldByName("ARTID").SetAsString("3");
    t.Post();
    t.Close();

    t.EmptyTable(); // closed: works on the file
    t.Open();
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_EQ(t.FieldDefs(), fields);
    EXPECT_EQ(t.FieldByName("A_RABATT").Size(), 8);
}

TEST_F(DbTable, DeletedRecordsAreSkipped) {
    MakePriceTable("t.dbf", {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}});
    TTable t;
    Bind(t, "t.dbf");
    t.Open();
    t.Next();
    t.Delete(); // "2": moves on to "3"
    // Delete moves to the next live record. Record 3 keeps its number, since the deleted record 2
    // still takes up its place in the file.
    EXPECT_EQ(t.FieldByName("ARTID").AsString(), "3");
    EXPECT_EQ(t.RecNo(), 3) << "dBASE numbers records physically";
    t.Next();
    t.Delete(); // "4", the last: back to "3" at the end
    EXPECT_EQ(t.FieldByName("ARTID").AsString(), "3");
    EXPECT_TRUE(t.Eof());
    t.Close();

    t.Open();
    EXPECT_EQ(Walk(t, "ARTID"), (std::vector<std::string>{"1", "3"}));
    // RecordCount leaves out the two deleted records, while the count in the header, checked
    // below, still includes them.
    EXPECT_EQ(t.RecordCount(), 2);
    const std::string file = Content(Path("t.dbf"));
    EXPECT_EQ(file[4], 4) << "deleted records stay in the file";
    t.First();
    t.Delete();
    // The first Delete removes "1" and moves on to "3"; this one removes "3", and with no live
    // record left both ends are reached.
    t.Delete();
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_TRUE(t.Eof() && t.Bof());
}

TEST_F(DbTable, FileAndFieldNamesIgnoreLetterCase) {
    ASSERT_TRUE(rtl::ForceDirectories(Path("Programm")));
    {
        TTable t;
        t.SetDatabaseName(Path("Programm"));
        t.SetTableName("read_1_2.DBF");
        t.CreateTable(PriceTableFields());
    }
    TTable t;
    t.SetDatabaseName(Path("PROGRAMM"));
    t.SetTableName("Read_1_2.dbf");
    // The name is resolved against what is on disk, so FileName gives the folder and file in the
    // letter case they were created with.
    EXPECT_EQ(t.FileName(), Path("Programm/read_1_2.DBF"));
    t.Open();
    t.Append();
    t.FieldByName("artid").SetAsString("1");
    // Both spellings reach the same field, so the second value replaces the first.
    t.FieldByName("ArtId").SetAsString("40150001");
    t.Post();
    EXPECT_EQ(t.FieldByName("ARTID").AsString(), "40150001");
    EXPECT_EQ(t.FindField("nope"), nullptr);
    EXPECT_THROW(t.FieldByName("nope"), EDatabaseError);
    // The price table has seven fields, so 6 is the last valid index.
    EXPECT_THROW(t.Fields(7), EDatabaseError);
    EXPECT_EQ(t.Fields(6).FieldName(), "POSITION");
    EXPECT_THROW(t.SetTableName("other.dbf"), EDatabaseError) << "names change only while closed";
    t.Close();

    // Creating under another letter case replaces the file instead of adding a second one.
    t.SetTableName("READ_1_2.dbf");
    t.CreateTable(PriceTableFields());
    EXPECT_EQ(rtl::FindFiles(Path("Programm"), "*").size(), 1u);
    // Backslash names as the programs write them.
    t.SetDatabaseName(dir_);
    // The folder may be part of the table name; backslash and letter case are both resolved to the
    // existing file.
    t.SetTableName("programm\\READ_1_2.Dbf");
    EXPECT_NO_THROW(t.Open());

    // The target's folder is matched without letter case too: the copy lands in the existing
    // Programm, not in a new programm.
    EXPECT_TRUE(CopyTableFile(Path("PROGRAMM/READ_1_2.DBF"), Path("programm/Write_1_2.DBF")));
    EXPECT_EQ(Content(Path("Programm/Write_1_2.DBF")), Content(Path("Programm/read_1_2.DBF")));
    // A missing source is reported by the return value, not by an exception.
    EXPECT_FALSE(CopyTableFile(Path("Programm/missing.dbf"), Path("Programm/x.dbf")));
}

TEST_F(DbTable, TextFieldsLoseTrailingBlanksOnlyAndAreCutToTheirWidth) {
    TTable t;
    Bind(t, "t.dbf");
    t.CreateTable({{"A", 'C', 8}});
    t.Open();
    const struct {
        const char* written;
        const char* read;
        bool null;
    } cases[] = {
        {"   12,50", "   12,50", false}, // "%8.2f" keeps its leading blanks
        {"ab  ", "ab", false},
        {"        ", "", true},
        {"", "", true},
        {"123456789ABC", "12345678", false},
        {"a\tb", "a\tb", false},
    };
    for (const auto& c : cases) {
        t.Append();
        t.FieldByName("A").SetAsString(c.written);
        t.Post();
    }
    t.Close();
    t.Open();
    // Open stands on the first record and the rows were appended in the order of the cases, so one
    // Next per case keeps the two in step.
    for (const auto& c : cases) {
        EXPECT_EQ(t.FieldByName("A").AsString(), c.read) << c.written;
        EXPECT_EQ(t.FieldByName("A").IsNull(), c.null) << c.written;
        t.Next();
    }
}

TEST_F(DbTable, AmountsInTextFieldsFollowTheLocaleDecimalSeparator) {
    // What the price tool writes: Format("%8.2f") into character fields.
    TTable t;
    Bind(t, "t.dbf");
    t.CreateTable(PriceTableFields());
    t.Open();
    t.Append();
    // 1234,50 has seven characters, so the width of 8 puts one blank in front. The blank is stored
    // and read back with the text, and AsFloat accepts it.
    t.FieldByName("PREIS").SetAsString(rtl::Format("%8.2f", {1234.5}));
    // SetAsFloat on a text field writes the shortest form, 2,5, without padding or fixed decimals.
    t.FieldByName("ANZAHL").SetAsFloat(2.5);
    t.FieldByName("ARTID").SetAsInteger(40150001);
    t.Post();
    EXPECT_EQ(t.FieldByName("PREIS").AsString(), " 1234,50");
    EXPECT_EQ(t.FieldByName("ANZAHL").AsString(), "2,5");
    EXPECT_DOUBLE_EQ(t.FieldByName("PREIS").AsFloat(), 1234.5);
    EXPECT_DOUBLE_EQ(t.FieldByName("ANZAHL").AsFloat(), 2.5);
    EXPECT_EQ(t.FieldByName("ARTID").AsInteger(), 40150001);
    EXPECT_THROW(t.FieldByName("POSITION").AsInteger(), rtl::EConvertError);

    // A point as separator: the comma text is no number, the point text is.
    rtl::FormatSettings().DecimalSeparator = '.';
    // The bytes in the file have not changed. Text is converted on each read with the separator
    // valid at that moment, so " 1234,50" stops being a number.
    EXPECT_THROW(t.FieldByName("PREIS").AsFloat(), rtl::EConvertError);
    t.Edit();
    t.FieldByName("PREIS").SetAsString(rtl::Format("%8.2f", {1234.5}));
    t.Post();
    EXPECT_EQ(t.FieldByName("PREIS").AsString(), " 1234.50");
    EXPECT_DOUBLE_EQ(t.FieldByName("PREIS").AsFloat(), 1234.5);
}

TEST_F(DbTable, NumericFieldsStoreRightAlignedWithAPoint) {
    TTable t;
    Bind(t, "n.dbf");
    t.CreateTable({{"N82", 'N', 8, 2}, {"N4", 'N', 4}, {"N12", 'N', 12}});
    t.Open();
    t.Append();
    const struct {
        const char* field;
        const char* text; // as typed, with the locale's comma
        const char* stored;
        const char* read;
    } cases[] = {
        {"N82", "12,5", "   12.50", "12,5"},
        {"N82", "-0,125", "   -0.13", "-0,13"}, // halves up, as Format does
        {"N82", "99999,99", "99999.99", "99999,99"},
        {"N4", "42", "  42", "42"},
        {"N4", "2,5", "   3", "3"},
        {"N4", "-999", "-999", "-999"},
        {"N12", "1234567890", "  1234567890", "1234567890"},
        {"N12", "", "            ", ""},
    };
    // Each record begins with its deletion mark, so N82 starts at 1, N4 at 1 + 8 = 9 and N12 at 9
    // + 4 = 13; a record is 1 + 8 + 4 + 12 = 25 bytes.
    const std::size_t offsets[] = {1, 9, 13};
    for (const auto& c : cases) {
        TField& f = t.FieldByName(c.field);
        f.SetAsString(c.text);
        t.Post();
        // The file is read while the table is still open, so Post itself has to bring the record
        // to disk.
        const std::string file = Content(Path("n.dbf"));
        const std::size_t header = 32 + 3 * 32 + 1;
        // For N4 in record 1 this gives 129 + 0 * 25 + 9 = 138, and the four bytes from there must
        // be "  42" for 42.
        const std::size_t at = header + static_cast<std::size_t>(t.RecNo() - 1) * 25 + offsets[f.Index()];
        EXPECT_EQ(file.substr(at, static_cast<std::size_t>(f.Size())), c.stored) << c.field << " " << c.text;
        EXPECT_EQ(f.AsString(), c.read) << c.field << " " << c.text;
        // Puts the same record back into edit state for the next case, so all cases write to one
        // record. After the last case the table is still editing, which the setters below rely on.
        t.Edit();
    }
    EXPECT_EQ(t.FieldByName("N12").DataType(), ftFloat) << "ten digits and more do not fit an integer";
    // With its two decimals 100000.00 takes nine characters and the field holds eight. In the next
    // line -1000 needs five in a field of four.
    EXPECT_THROW(t.FieldByName("N82").SetAsFloat(100000), EDatabaseError) << "does not fit";
    EXPECT_THROW(t.FieldByName("N4").SetAsInteger(-1000), EDatabaseError);
    EXPECT_THROW(t.FieldByName("N4").SetAsString("abc"), rtl::EConvertError);
    EXPECT_THROW(t.FieldByName("N4").SetAsBoolean(true), EDatabaseError);
    // Ten digits fit the width of 12, but the value lies above 2147483647, the largest 32-bit
    // integer.
    t.FieldByName("N12").SetAsFloat(9999999999.0);
    EXPECT_THROW(t.FieldByName("N12").AsInteger(), rtl::EConvertError) << "beyond the integer range";
}

TEST_F(DbTable, DatesAndLogicalsConvertAsTheirFieldClasses) {
    TTable t;
    Bind(t, "d.dbf");
    t.CreateTable({{"DAY", 'D'}, {"FLAG", 'L'}});
    t.Open();
    t.Append();
    t.FieldByName("DAY").SetAsString("05.03.2024");
    t.FieldByName("FLAG").SetAsString("f");
    t.Post();
    // A date read as a number is its day value, the same EncodeDate gives; AsInteger on a date is
    // refused below.
    EXPECT_DOUBLE_EQ(t.FieldByName("DAY").AsFloat(), rtl::EncodeDate(2024, 3, 5));
    EXPECT_EQ(t.FieldByName("FLAG").AsString(), "False");
    EXPECT_FALSE(t.FieldByName("FLAG").IsNull());
    t.Edit();
    t.FieldByName("FLAG").SetAsString("TR");
    // The value is read before any Post, so a field shows the pending edit. TR is accepted as the
    // beginning of True, whereas ja matches neither word.
    EXPECT_TRUE(t.FieldByName("FLAG").AsBoolean());
    EXPECT_THROW(t.FieldByName("FLAG").SetAsString("ja"), EDatabaseError);
    EXPECT_THROW(t.FieldByName("DAY").SetAsString("31.02.2024"), rtl::EConvertError);
    EXPECT_THROW(t.FieldByName("DAY").AsInteger(), EDatabaseError);
    // Clear and an empty string have the same effect: the field becomes NULL, which for a logical
    // is not the same as False.
    t.FieldByName("DAY").Clear();
    t.FieldByName("FLAG").SetAsString("");
    EXPECT_TRUE(t.FieldByName("DAY").IsNull());
    EXPECT_TRUE(t.FieldByName("FLAG").IsNull());
}

TEST_F(DbTable, FilterShowsOnlyRowsWithAQuantity) {
    MakePriceTable("write_4_1.dbf", {{"1", "  2,00"}, {"2", ""}, {"3", "  1,00"}, {"4", "   "}});
    TTable t;
    Bind(t, "write_4_1.dbf");
    t.SetFilter("anzahl is not NULL");
    t.SetFiltered(true);
    t.Open();
    // Row 4 holds only blanks in ANZAHL. That counts as NULL, so the filter hides it like row 2.
    EXPECT_EQ(Walk(t, "ARTID"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(t.RecordCount(), 2);
    // Switching the filter off works on the open table, and the next walk sees all four rows.
    t.SetFiltered(false);
    EXPECT_EQ(Walk(t, "ARTID"), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_THROW(
        {
            t.SetFilter("anzahl > 0");
            t.SetFiltered(true);
        },
        EDatabaseError);
    t.Close();
    // A closed table has no fields to check the name against, so the error comes at Open, which
    // must leave the table closed.
    t.SetFilter("menge is not null");
    EXPECT_THROW(t.Open(), EDatabaseError) << "no such field";
    EXPECT_FALSE(t.Active());
}

TEST_F(DbTable, AFailedWriteReportsFailureAndKeepsTheState) {
    MakePriceTable("t.dbf", {{"1", ""}});
    const std::string before = Content(Path("t.dbf"));
    TTable t;
    Bind(t, "t.dbf");
    t.Open();
    rtl::SetWriteFaultHook([](const std::string&) { return true; });

    t.Append();
    t.FieldByName("ARTID").SetAsString("2");
    EXPECT_THROW(t.Post(), EDatabaseError);
    // The table stays in insert state with the typed values, so the user can try the post again or
    // cancel it.
    EXPECT_EQ(t.State(), dsInsert);
    EXPECT_EQ(t.RecordCount(), 1);
    // No half record and no lost end marker: the file is cut back to its old length.
    EXPECT_EQ(Content(Path("t.dbf")), before);
    EXPECT_THROW(t.Next(), EDatabaseError) << "the implicit post fails too";
    // The same when the disk fills only at the append's last write.
    int writes = 0;
    // Counts the writes and fails just the second. The first has then already reached the file,
    // and the post must take it back.
    rtl::SetWriteFaultHook([&writes](const std::string&) { return writes++ == 1; });
    EXPECT_THROW(t.Post(), EDatabaseError);
    EXPECT_EQ(Content(Path("t.dbf")), before);
    rtl::SetWriteFaultHook([](const std::string&) { return true; });

    EXPECT_THROW(t.EmptyTable(), EDatabaseError);
    EXPECT_EQ(t.RecordCount(), 1);
    rtl::SetWriteFaultHook(nullptr);
    // The walk below expects a single "2", so the row that was pending before the failed
    // EmptyTable must not reach the file as well.
    t.Append();
    t.FieldByName("ARTID").SetAsString("2");
    t.Post();
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    EXPECT_THROW(t.EmptyTable(), EDatabaseError);
    const std::string two = Content(Path("t.dbf"));
    EXPECT_THROW(t.CreateTable(PriceTableFields()), EDatabaseError) << "open";
    t.Close();
    EXPECT_THROW(t.CreateTable(PriceTableFields()), EDatabaseError);
    EXPECT_EQ(Content(Path("t.dbf")), two) << "the safe write keeps the old file";
    rtl::SetWriteFaultHook(nullptr);

    t.Open();
    EXPECT_EQ(Walk(t, "ARTID"), (std::vector<std::string>{"1", "2"}));
    t.First();
    t.Edit();
    t.FieldByName("ARTID").SetAsString("9");
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    EXPECT_THROW(t.Post(), EDatabaseError);
    // As with the append, a failed post keeps the edit open. Cancel then drops it and needs no
    // write, though the hook is still failing them.
    EXPECT_EQ(t.State(), dsEdit);
    t.Cancel();
    EXPECT_THROW(t.Delete(), EDatabaseError);
    // The mark could not be written, so the record still counts as present.
    EXPECT_EQ(t.RecordCount(), 2);
    t.Edit();
    t.FieldByName("ARTID").SetAsString("9");
    rtl::SetWriteFaultHook(nullptr);
    t.Post();
    EXPECT_EQ(t.FieldByName("ARTID").AsString(), "9");

    // A copy that cannot be written completely fails and leaves the old table.
    MakePriceTable("leer.dbf", {});
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    // T.dbf stands for the existing t.dbf, so this is an attempt to overwrite it; the walk below
    // shows its two rows untouched.
    EXPECT_FALSE(CopyTableFile(Path("Leer.DBF"), Path("T.dbf")));
    rtl::SetWriteFaultHook(nullptr);
    t.Close();
    t.Open();
    EXPECT_EQ(Walk(t, "ARTID"), (std::vector<std::string>{"9", "2"}));

    TTable missing;
    Bind(missing, "missing.dbf");
    EXPECT_THROW(missing.Open(), EDatabaseError);
    EXPECT_THROW(missing.EmptyTable(), EDatabaseError);
    // CreateTable does not make missing folders, it reports them as an error.
    missing.SetDatabaseName(Path("no/such/folder"));
    EXPECT_THROW(missing.CreateTable(PriceTableFields()), EDatabaseError);
}

TEST_F(DbTable, FieldsHeldByTheCallerSurviveReopening) {
    MakePriceTable("t.dbf", {{"1", ""}, {"2", ""}});
    TTable t;
    Bind(t, "t.dbf");
    t.Open();
    // The reference is taken before Close and used after Open, so the table must keep its field
    // objects and not build new ones.
    TField& id = t.FieldByName("ARTID");
    t.DisableControls();
    t.DisableControls();
    t.EnableControls();
    // The calls are counted: two disables and one enable leave 1, and that count also has to
    // outlive the Close and Open below.
    EXPECT_TRUE(t.ControlsDisabled());
    t.Close();
    t.Open();
    t.Next();
    EXPECT_EQ(id.AsString(), "2");
    t.EnableControls();
    t.EnableControls();
    EXPECT_FALSE(t.ControlsDisabled());
    // The second EnableControls found the count at 0. Had it gone to -1, this call would only
    // bring it back to 0 and the controls would count as enabled.
    t.DisableControls();
    EXPECT_TRUE(t.ControlsDisabled()) << "the counter does not go below zero";
}

} // namespace

// A table file another program writes while it is open here: the table tells, records it
// posts afterwards do not hide it, and opening it again makes the file its own again.
TEST_F(DbTable, TellsWhenItsFileWasChangedElsewhereWhileOpen) {
    TTable t;
    Bind(t, "geteilt.dbf");
    t.CreateTable({{"ANZAHL", 'C', 8}});
    t.Open();
    EXPECT_FALSE(t.FileChangedElsewhere());
    t.Append();
    t.FieldByName("ANZAHL").SetAsString("1");
    t.Post();
    t.Append();
    t.FieldByName("ANZAHL").SetAsString("2");
    t.Post();
    t.First();
    t.Edit();
    t.FieldByName("ANZAHL").SetAsString("3");
    t.Post();
    EXPECT_FALSE(t.FileChangedElsewhere()) << "its own posts";

    std::string bytes;
    ASSERT_TRUE(rtl::ReadFileBytes(t.FileName(), bytes));
    // Writes back the very same bytes, so the table cannot tell the change by comparing contents.
    ASSERT_TRUE(rtl::SafeWriteFile(t.FileName(), bytes));
    EXPECT_TRUE(t.FileChangedElsewhere());
    t.Edit();
    t.FieldByName("ANZAHL").SetAsString("4");
    t.Post();
    EXPECT_TRUE(t.FileChangedElsewhere());

    t.Close();
    // A closed table has no file to watch, so it reports nothing, even though the change was
    // noticed just before.
    EXPECT_FALSE(t.FileChangedElsewhere());
    t.Open();
    EXPECT_FALSE(t.FileChangedElsewhere());
    ASSERT_TRUE(rtl::DeleteFile(t.FileName()));
    // A file that has disappeared counts as changed too.
    EXPECT_TRUE(t.FileChangedElsewhere());
}

namespace {

// Runs the call and returns the text of its EDatabaseError. The fixed "no error" makes a call that
// did not throw fail the comparison; exceptions of other types pass through to gtest.
std::string Meldung(const std::function<void()>& tun) {
    try {
        tun();
    } catch (const EDatabaseError& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

// What the user meets when a price table is missing, damaged or cannot be written is said in
// the program's language (German unless a program chose English).
TEST_F(DbTable, AMissingDamagedOrUnwritableTableIsNamedInTheProgramsLanguage) {
    TTable t;
    Bind(t, "fehlt.dbf");
    EXPECT_EQ(Meldung([&] { t.Open(); }), "Die Tabelle " + Path("fehlt.dbf") + " existiert nicht.");

    // Twenty bytes are fewer than the 32 of the file header, so no field can be read from them.
    ASSERT_TRUE(rtl::SafeWriteFile(Path("kurz.dbf"), std::string(20, '\x03')));
    Bind(t, "kurz.dbf");
    // The literal is split after \xE4 because the d that follows is a hex digit and would be taken
    // into the escape.
    EXPECT_EQ(Meldung([&] { t.Open(); }),
              "Die Tabelle " + Path("kurz.dbf") + " ist besch\xE4" "digt: der Kopf ist unvollst\xE4ndig.");

    MakePriceTable("t.dbf", {{"1", ""}});
    Bind(t, "t.dbf");
    t.Open();
    t.Append();
    t.FieldByName("ARTID").SetAsString("2");
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    EXPECT_EQ(Meldung([&] { t.Post(); }), "Die Tabelle " + Path("t.dbf") + " kann nicht geschrieben werden.");
    rtl::SetWriteFaultHook(nullptr);
    t.Cancel();
    t.Close();

    rtl::SetMessageLanguage(rtl::MessageLanguage::English);
    Bind(t, "fehlt.dbf");
    EXPECT_EQ(Meldung([&] { t.Open(); }), "Table " + Path("fehlt.dbf") + " does not exist.");
    // The language applies to the whole process and TearDown does not reset it, so later tests
    // would otherwise get English messages.
    rtl::SetMessageLanguage(rtl::MessageLanguage::German);
}

// A price table cut short (a copy broken off, a full disk) still opens with its complete
// rows, as the records behind them are lost anyway; but the program is told, with the file
// and how many of the header's records it holds, so that it can warn the user that articles
// are missing. An intact table and one whose count was repaired say nothing.
TEST_F(DbTable, ATableCutShortOpensWithItsCompleteRowsAndIsReported) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 1; i <= 40; ++i) rows.emplace_back(std::to_string(i), "");
    MakePriceTable("ganz.dbf", rows);
    const std::string ganz = Content(Path("ganz.dbf"));
    // 32 + 7 x 32 + 1 header bytes, records of 1 + 12 + 6 + 8 + 80 + 8 + 8 + 30 bytes.
    ASSERT_EQ(ganz.size(), 257u + 40 * 153 + 1);
    std::vector<std::string> gemeldet;
    SetCutShortReport([&gemeldet](const std::string& text) { gemeldet.push_back(text); });
    const struct {
        std::size_t laenge;
        // 6378 - 300 = 6078 bytes hold (6078 - 257) / 153 = 38 complete rows, and half of 6378,
        // 3189 bytes, holds 19. The rest of each division is a broken record that must not be
        // shown.
        int vollstaendig; // (laenge - 257) / 153
    } faelle[] = {{ganz.size() - 300, 38}, {ganz.size() / 2, 19}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.laenge);
        gemeldet.clear();
        ASSERT_TRUE(rtl::SafeWriteFile(Path("kurz.dbf"), ganz.substr(0, f.laenge)));
        TTable t;
        Bind(t, "kurz.dbf");
        t.Open();
        EXPECT_EQ(t.RecordCount(), f.vollstaendig);
        const std::vector<std::string> ids = Walk(t, "ARTID");
        ASSERT_EQ(ids.size(), static_cast<std::size_t>(f.vollstaendig));
        EXPECT_EQ(ids.back(), std::to_string(f.vollstaendig));
        // Comparing the whole list also proves that one opening reports once and that the walk
        // adds nothing.
        EXPECT_EQ(gemeldet, (std::vector<std::string>{"Die Tabelle " + Path("kurz.dbf") +
                                                      " ist besch\xE4" "digt: sie enth\xE4lt nur " +
                                                      std::to_string(f.vollstaendig) +
                                                      " der 40 S\xE4tze ihres Kopfes, die \xFC" "brigen fehlen."}));
        // Writing a row puts the count right: the next opening is quiet.
        t.Edit();
        t.FieldByName("ANZAHL").SetAsString("1");
        t.Post();
        t.Close();
        gemeldet.clear();
        t.Open();
        EXPECT_TRUE(gemeldet.empty());
        t.Close();
    }
    gemeldet.clear();
    TTable t;
    Bind(t, "ganz.dbf");
    t.Open();
    EXPECT_EQ(t.RecordCount(), 40);
    EXPECT_TRUE(gemeldet.empty());
    // The report refers to gemeldet, a local of this test, so it has to be taken off before the
    // test returns.
    SetCutShortReport(nullptr);
}
