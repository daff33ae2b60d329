// Packing and unpacking of the three kinds of data the packer meets, beside gzip -1 (zlib's
// deflate at level 1 in the gzip wrapper) on the same input, so that the ratios can be read
// in one run: the largest project's stored record, texts (the program's data sources) and
// machine code (the first 4 MB of this program). Figures are CPU time, medians of 5 runs.
//
//     bench_packing [source folder]
#include "bench/bench_util.h"
#include "bench/largest_project.h"
#include "common/packed_string.h"
#include "model/project_record.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Datei(const std::filesystem::path& pfad, std::size_t hoechstens = std::string::npos) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    std::string t = s.str();
    if (t.size() > hoechstens) t.resize(hoechstens);
    return t;
}

// The data sources' texts in name order, up to the size of the program's text files
// together.
std::string Texte(const std::filesystem::path& quellen) {
    std::vector<std::filesystem::path> dateien;
    for (const auto& e : std::filesystem::recursive_directory_iterator(quellen / "data"))
        if (e.is_regular_file()) {
            std::string endung = e.path().extension().string();
            std::transform(endung.begin(), endung.end(), endung.begin(), ::tolower);
            if (endung == ".csv" || endung == ".txt") dateien.push_back(e.path());
        }
    std::sort(dateien.begin(), dateien.end());
    std::string t;
    for (const auto& d : dateien) {
        t += Datei(d);
        if (t.size() >= 725 * 1024) break;
    }
    t.resize(std::min<std::size_t>(t.size(), 725 * 1024));
    return t;
}

std::string Gzip1(const std::string& text) {
    z_stream z{};
    deflateInit2(&z, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string aus(deflateBound(&z, text.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(aus.data());
    z.avail_out = static_cast<uInt>(aus.size());
    deflate(&z, Z_FINISH);
    aus.resize(z.total_out);
    deflateEnd(&z);
    return aus;
}

std::string Gunzip(const std::string& gepackt, std::size_t groesse) {
    z_stream z{};
    inflateInit2(&z, 15 + 16);
    std::string aus(groesse, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gepackt.data()));
    z.avail_in = static_cast<uInt>(gepackt.size());
    z.next_out = reinterpret_cast<Bytef*>(aus.data());
    z.avail_out = static_cast<uInt>(aus.size());
    inflate(&z, Z_FINISH);
    aus.resize(z.total_out);
    inflateEnd(&z);
    return aus;
}

void Messen(const char* name, const std::string& text) {
    using namespace ofenix;
    const double mb = static_cast<double>(text.size()) / 1e6;
    std::string gepackt, gz;
    const bench::TZeit packen = bench::Median(5, [&] { gepackt = f_TextGepackt(text); });
    const bench::TZeit entpacken = bench::Median(5, [&] {
        const auto r = f_TextEntpackt(gepackt);
        bench::Keep(r);
    });
    const bench::TZeit gzPacken = bench::Median(5, [&] { gz = Gzip1(text); });
    const bench::TZeit gzEntpacken = bench::Median(5, [&] { bench::Keep(Gunzip(gz, text.size())); });
    const bool richtig = f_TextEntpackt(gepackt) == text && Gunzip(gz, text.size()) == text;

    std::printf("%s: %.2f MB%s\n", name, mb, richtig ? "" : "  (ROUND TRIP FAILED)");
    const double anteil = 100.0 * static_cast<double>(gepackt.size()) / static_cast<double>(text.size());
    const double gzAnteil = 100.0 * static_cast<double>(gz.size()) / static_cast<double>(text.size());
    bench::Report("  packed size", anteil, "% of the input");
    bench::Report("  gzip -1 size", gzAnteil, "% of the input");
    bench::Report("  pack", mb / (packen.Cpu / 1e3), "MB/s");
    bench::Report("  gzip -1", mb / (gzPacken.Cpu / 1e3), "MB/s");
    bench::Report("  pack CPU / gzip -1 CPU", packen.Cpu / gzPacken.Cpu, "x");
    bench::Report("  unpack", mb / (entpacken.Cpu / 1e3), "MB/s");
    bench::Report("  gunzip", mb / (gzEntpacken.Cpu / 1e3), "MB/s");
    bench::Report("  unpack CPU / gunzip CPU", entpacken.Cpu / gzEntpacken.Cpu, "x");
}

} // namespace

int main(int argc, char** argv) {
    bench::GroesstesProjekt();
    Messen("largest project record", ofenix::f_ProjektDaten(*ofenix::EDaten));
    Messen("texts of the data sources", Texte(argc > 1 ? argv[1] : MIVO_SOURCE_DIR));
    Messen("machine code", Datei("/proc/self/exe", 4 * 1024 * 1024));
    return 0;
}
