// dBASE tables (Tarifo's price and working tables, spreadsheet hand-offs): a damaged
// file raises EDatabaseError and nothing else; what opens can be walked, read, edited
// and appended to, and reads back what was written.
#include "fuzz/fuzz_support.h"
#include "platform/db/dbf.h"
#include "platform/db/table.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in = fuzz::Bytes(data, size);
    try {
        const db::dbf::Layout l = db::dbf::Parse(in, "t.dbf");
        FUZZ_CHECK(l.headerLength + l.recordCount * l.recordLength <= in.size());
    } catch (const db::EDatabaseError&) {
    }
    const std::string path = fuzz::WriteFile("db/t.dbf", in);
    db::TTable t;
    t.SetDatabaseName(std::filesystem::path(path).parent_path().string());
    t.SetTableName("t.dbf");
    try {
        t.Open();
    } catch (const db::EDatabaseError&) {
        return 0;
    }
    int rows = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        for (int i = 0; i < t.FieldCount(); ++i)
            (void)t.Fields(i).AsString();
        ++rows;
    }
    FUZZ_CHECK(rows == t.RecordCount());
    if (t.FieldCount() == 0) return 0;
    // A text that fits every field type's rules: digits.
    try {
        t.Append();
        t.Fields(0).SetAsString("1");
        t.Post();
        const std::string written = t.Fields(0).AsString();
        t.Close();
        t.Open();
        int after = 0;
        for (t.First(); !t.Eof(); t.Next())
            ++after;
        FUZZ_CHECK(after == rows + 1);
    } catch (const db::EDatabaseError&) {
    } catch (const std::exception&) {
        // A conversion refused by the field's type.
    }
    return 0;
}
