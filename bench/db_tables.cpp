// dBASE tables: opening and walking a price table of 20,000 rows, summing a numeric field
// and an amount kept as "%8.2f" text, and appending rows one post at a time.
#include "bench/bench_util.h"

#include "platform/db/table.h"
#include "platform/rtl/files.h"
#include "platform/rtl/sysutils.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The steady clock never jumps back, so a change of the system time cannot distort a span.
double MsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

int main() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mivo-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    setenv("MIVO_ROOT", tmpl.c_str(), 1);

    constexpr int kRows = 20000;
    db::TTable t;
    t.SetDatabaseName(tmpl);
    t.SetTableName("read_1_1.dbf");
    // PREIS is exactly as wide as "%8.2f" prints: the values run from 12.50 to 111.50, padded on
    // the left to 8 characters.
    t.CreateTable({{"ARTID", 'C', 12},
                   {"ARTGRP", 'C', 6},
                   {"BEZEICH_1", 'C', 80},
                   {"PREIS", 'C', 8},
                   {"NETTO", 'N', 10, 2},
                   {"ANZAHL", 'C', 8}});
    t.Open();
    // Creating and opening the table lie before the clock starts, and closing it after the report,
    // so only the rows are timed.
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRows; ++i) {
        t.Append();
        t.FieldByName("ARTID").SetAsInteger(40000000 + i);
        t.FieldByName("ARTGRP").SetAsString("129");
        t.FieldByName("BEZEICH_1").SetAsString("Rauchrohr einwandig, Stahl, L\xE4nge 500 mm");
        t.FieldByName("PREIS").SetAsString(rtl::Format("%8.2f", {12.5 + i % 100}));
        t.FieldByName("NETTO").SetAsFloat(10.25 + i % 100);
        t.Post();
    }
    bench::Report("build 20,000 rows (append + post each)", MsSince(t0), "ms");
    t.Close();
    bench::Report("table file", static_cast<double>(rtl::FileSize(t.FileName())) / 1024.0, "KiB");

    const int walks = 20;
    // Each walk opens the table anew, so the reported mean includes opening and closing. The field
    // is looked up once per walk, after Open, and then read for every row. The sum runs on over
    // all 20 walks: for NETTO one walk adds 200 * 5975 = 1,195,000.
    auto walkAndSum = [&](const char* label, const char* field) {
        double sum = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < walks; ++k) {
            t.Open();
            db::TField& f = t.FieldByName(field);
            for (t.First(); !t.Eof(); t.Next())
                sum += f.AsFloat();
            t.Close();
        }
        bench::Report(label, MsSince(start) / walks, "ms");
        bench::Keep(sum);
    };
    walkAndSum("open + walk + sum N field, 20,000 rows", "NETTO");
    walkAndSum("open + walk + sum \"%8.2f\" text, 20,000 rows", "PREIS");

    // The walks left the table closed. The new ARTID values start at 50000000, clear of the first
    // 20,000 rows.
    t.Open();
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) {
        t.Append();
        t.FieldByName("ARTID").SetAsInteger(50000000 + i);
        t.FieldByName("NETTO").SetAsFloat(i * 0.5);
        t.Post();
    }
    const double appendMs = MsSince(t0);
    bench::Report("append + post 1,000 rows", appendMs, "ms");
    // Times 1000 turns ms into us, and the division is by the 1,000 rows, so the figure equals the
    // total in ms.
    bench::Report("append + post, per row", appendMs * 1000.0 / 1000, "us");

    t.First();
    t0 = std::chrono::steady_clock::now();
    int edited = 0;
    // Next runs before the count goes up, so the 1000th edit is also left by a move and posted
    // within the timed span.
    for (; !t.Eof() && edited < 1000; t.Next(), ++edited) {
        t.Edit();
        t.FieldByName("ANZAHL").SetAsString("  1,00");
    }
    bench::Report("edit + implicit post on move, per row", MsSince(t0) * 1000.0 / edited, "us");
    t0 = std::chrono::steady_clock::now();
    // 20,000 built rows plus 1,000 appended; the edits added none.
    t.EmptyTable();
    bench::Report("EmptyTable of 21,000 rows", MsSince(t0), "ms");
    t.Close();

    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    return 0;
}
