// The project search over a folder of 1,000 project files: the first search builds the
// folder's index (reading the head of every file), later searches read the index and test
// the summary lines, and a search after one project was saved again reads that one file.
// CPU and wall time, medians of five runs (the first search once).
#include "bench/bench_util.h"
#include "model/user_config.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "ui/data/selection_lists.h"
#include "ui/pages/project_index.h"
#include "ui/pages/project_search.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ofenix;

// Writes synthetic project files into a temporary folder, points the user configuration at it and
// times a series of searches. Each file's contents follow from its number alone, so the matches
// for a term can be worked out by hand. The searches share the folder and its index, so their
// order matters: the one that builds the index has to come first, and the one with changed file
// dates last.
constexpr int Projekte = 1000;

const char* const Orte[] = {"80331 Muenchen", "10115 Berlin", "50667 Koeln", "20095 Hamburg", "70173 Stuttgart"};
const char* const Hersteller[] = {"Brantler", "Kessro", "Ofenwerk", "Thermal", "Varo"};

// Lays a file out as a 79-byte heading line, a summary padded to 1000 bytes and 20,000 filler
// bytes, 21,079 in all. Place and makers all depend on i % 5: number 0 gets Muenchen, Brantler
// and, through (0 + 2) % 5, Ofenwerk, so 200 of the 1,000 files contain both words of the second
// search.
std::string Projektdatei(int i) {
    std::string kopf = "Mivo-Ofenix Projekt " + std::to_string(i);
    kopf.resize(78, ' ');
    kopf += "\n";
    std::string s = "/TD/;0" + std::to_string(1 + i % 9) + ".03.2024;/A/;Kunde " + std::to_string(i) +
                    ";;Strasse " + std::to_string(i % 97) + ";" + Orte[i % 5] + ";;;;;;;;;;;;;/K/;Einzelanlage;" +
                    "1 Waermeerzeuger;/WK/;Heizkessel;/WH/;" + Hersteller[i % 5] + ";/WT/;Typ " +
                    std::to_string(i % 31) + ";/WB/;Erdgas;/SK/;Schornstein;/SH/;" + Hersteller[(i + 2) % 5] +
                    ";/ST/;System " + std::to_string(i % 7) + ";/L/;;";
    s.resize(1000, ' ');
    return kopf + s + std::string(20000, 'D');
}

void Zeile(const char* was, const bench::TZeit& z) {
    std::printf("%-52s %9.2f ms CPU %9.2f ms wall\n", was, z.Cpu, z.Wand);
}

} // namespace

int main() {
    namespace fs = std::filesystem;
    std::string ordner = (fs::temp_directory_path() / "mivo-bench-XXXXXX").string();
    if (!mkdtemp(ordner.data())) return 1;
    // Added only now because mkdtemp needs the template to end in the six X characters.
    ordner += "/";
    for (int i = 0; i < Projekte; ++i) rtl::SafeWriteFile(ordner + "projekt" + std::to_string(i) + ".ofp", Projektdatei(i));

    UserCfg.ProjektSuchOrdner = {'D', 0, 0, ordner};
    int gefunden = 0;
    // Returns a callable that Median can repeat. The terms are set anew in each run, and gefunden
    // keeps the count of the latest search, so it must be printed before the next one.
    auto suchen = [&gefunden](const char* begriffe) {
        return [&gefunden, begriffe] {
            UserCfg.ProjektSuchBegriff.Text = begriffe;
            gefunden = P_ProjektSucheListeFuellen();
        };
    };

    Zeile("first search (index built from 1,000 files)", bench::Median(1, suchen("")));
    std::printf("%-52s %9d\n", "  projects listed", gefunden);
    Zeile("search without terms (index current)", bench::Median(5, suchen("")));
    Zeile("search 'muenchen+ofenwerk' (index current)", bench::Median(5, suchen("muenchen+ofenwerk")));
    std::printf("%-52s %9d\n", "  projects listed", gefunden);
    // Project 999 carries all four terms: 999 % 31 is 7 and 999 % 7 is 5.
    Zeile("search 'kunde 999,typ 7,erdgas,system 5'", bench::Median(5, suchen("kunde 999,typ 7,erdgas,system 5")));
    std::printf("%-52s %9d\n", "  projects listed", gefunden);
    int n = 0;
    Zeile("search after one project was saved again", bench::Median(5, [&] {
              const std::string pfad = ordner + "projekt" + std::to_string(n) + ".ofp";
              // Only the file date changes, not the contents. The path is built before n goes up,
              // so run one dates projekt0 to 1 January, run two projekt1 to 2 January, and each
              // search meets one newly changed file. As n also gives the day, January allows at
              // most 31 runs.
              rtl::FileSetDate(pfad, rtl::EncodeDate(2025, 1, 1 + n++));
              suchen("varo")();
          }));
    std::error_code fehler;
    fs::remove_all(fs::path(ordner), fehler);
    return 0;
}
