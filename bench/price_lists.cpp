// Tarifo's price lists: building the matrix of every shipped system with a working table
// and writing it as a spreadsheet, as the price-list window does for one system.
#include "bench/bench_util.h"

#include "pricetool/docs/price_lists.h"
#include "pricetool/main/system_tables.h"

#include "platform/office/excel.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

// Copies the data it needs into a temporary program folder, picks the systems to measure and times
// two loops over them. The first loop only builds each matrix; the second also reads
// Preisliste.dat back, fills a worksheet and saves it as a workbook per system. Preisliste.dat has
// the same name for every system, so each list must be read before the next one is built. A
// failure in either loop is kept in one flag that decides the exit status.
int main(int argc, char** argv) {
    // The program folder of the build, or the one given.
    const fs::path suite = argc > 1 ? fs::path(argv[1]) : fs::path(MIVO_SUITE_DIR);
    std::string tmpl = (fs::temp_directory_path() / "mivo-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    setenv("MIVO_ROOT", tmpl.c_str(), 1);
    // The closing slash is needed because file names are simply appended to this string.
    const std::string ordner = tmpl + "/programm/";
    fs::create_directories(ordner);
    for (const auto& e : fs::directory_iterator(suite)) {
        const std::string name = e.path().filename().string();
        // rfind with position 0 tests only the start of the name, so every regular file beginning
        // with "write_" is copied along with the three named ones.
        if (e.is_regular_file() && (name.rfind("write_", 0) == 0 || name == "Tabellen.dat" ||
                                    name == "0SysArti.dbf" || name == "0Artikel.dbf"))
            fs::copy_file(e.path(), ordner + name);
    }
    tarifo::TSystemTabelle systeme;
    tarifo::SystemTabelleLesen(ordner + "Tabellen.dat", systeme);
    std::vector<int> nummern;
    // System numbers start at 1 and serve directly as indexes into the table.
    for (int nr = 1; nr <= tarifo::kSystemAnzahl; ++nr) {
        const std::string& erste = systeme[nr].DN[1];
        // A system whose first DN entry is "X" or "999" is left out of both loops and of the
        // per-system average.
        if (erste != "X" && erste != "999") nummern.push_back(nr);
    }
    std::size_t zeilen = 0;
    bool fehlerfrei = true;
    const bench::TZeit matrix = bench::Median(9, [&] {
        for (const int nr : nummern) {
            std::string fehler;
            if (!tarifo::PreislisteAufbauen(ordner, systeme, nr, false, fehler)) fehlerfrei = false;
        }
    });
    const bench::TZeit zeit = bench::Median(9, [&] {
        // The lambda runs once per measurement, so without this reset the printed total would add
        // up the rows of all runs.
        zeilen = 0;
        for (const int nr : nummern) {
            std::string fehler;
            if (!tarifo::PreislisteAufbauen(ordner, systeme, nr, false, fehler)) fehlerfrei = false;
            const auto saetze = tarifo::PreislisteLesen(ordner + "Preisliste.dat");
            // One record of each list is not counted as a row: 41 records add 40.
            zeilen += saetze.size() - 1;
            office::TWorkbook mappe;
            tarifo::ExcelZellenFuellen(mappe.ActiveSheet(), systeme[nr].Name, saetze);
            if (!mappe.SaveAs(ordner + "PL-" + std::to_string(nr) + ".xlsx")) fehlerfrei = false;
        }
    });
    std::printf("price lists of %zu shipped systems, %zu rows in all%s\n", nummern.size(), zeilen,
                fehlerfrei ? "" : " (a list failed)");
    bench::Report("all systems, matrix only, CPU (median of 9)", matrix.Cpu, "ms");
    bench::Report("all systems, matrix only, wall (median of 9)", matrix.Wand, "ms");
    bench::Report("all systems, matrix and .xlsx, CPU (median of 9)", zeit.Cpu, "ms");
    bench::Report("all systems, matrix and .xlsx, wall (median of 9)", zeit.Wand, "ms");
    bench::Report("per system, wall", zeit.Wand / static_cast<double>(nummern.size()), "ms");
    fs::remove_all(tmpl);
    return fehlerfrei ? 0 : 1;
}
