// Saving and opening the largest project file (30 heat generators, all 96 flue sections,
// 60 junctions, 30 rooms, every value set), packed as the user's save writes it and
// unpacked as templates are, and where the time goes: building the stored record,
// packing, writing; reading, unpacking, checking the record before the open project is
// reset, resetting, decoding. CPU and wall time, medians; the wall time includes the wait
// for the disk.
#include "bench/bench_util.h"
#include "bench/largest_project.h"
#include "common/packed_string.h"
#include "model/file_identification.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "platform/rtl/files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ofenix;

void Zeile(const char* was, const bench::TZeit& z) {
    std::printf("%-48s %9.2f ms CPU %9.2f ms wall\n", was, z.Cpu, z.Wand);
}

} // namespace

int main() {
    namespace fs = std::filesystem;
    std::string ordner = (fs::temp_directory_path() / "mivo-bench-XXXXXX").string();
    if (!mkdtemp(ordner.data())) return 1;
    const std::string gepacktPfad = ordner + "/projekt.ofp";
    const std::string rohPfad = ordner + "/vorlage.ofp";

    bench::GroesstesProjekt();
    const std::string daten = f_ProjektDaten(*EDaten);
    const std::string gepackt = f_TextGepackt(daten);
    std::printf("project record: %zu bytes, packed %zu bytes (%.1f %%)\n", daten.size(), gepackt.size(),
                100.0 * static_cast<double>(gepackt.size()) / static_cast<double>(daten.size()));

    const int n = 7;
    const bench::TZeit speichern = bench::Median(n, [&] { bench::Keep(f_DateiSpeichern(gepacktPfad, 39, false)); });
    bench::TZeit oeffnen;
    {
        std::vector<double> cpu, wand;
        for (int i = 0; i < n; ++i) {
            // Another project saved first, as between a user's saves and opens: the open
            // cannot take over what the save of this file left.
            f_DateiSpeichern(ordner + "/anderes.ofp", 39, false);
            const bench::TZeit z = bench::Median(1, [&] { bench::Keep(f_DateiLaden(gepacktPfad, '&', false)); });
            cpu.push_back(z.Cpu);
            wand.push_back(z.Wand);
        }
        std::sort(cpu.begin(), cpu.end());
        std::sort(wand.begin(), wand.end());
        oeffnen = {cpu[n / 2], wand[n / 2]};
    }
    const bench::TZeit nochmal = bench::Median(n, [&] { bench::Keep(f_DateiLaden(gepacktPfad, '&', false)); });
    const bench::TZeit vorlage = bench::Median(n, [&] { bench::Keep(f_DateiSpeichern(rohPfad, ',', false)); });
    const bench::TZeit vorlageLaden = bench::Median(n, [&] { bench::Keep(f_DateiLaden(rohPfad, '&', false)); });

    // The steps one by one.
    const bench::TZeit bauen = bench::Median(n, [&] { bench::Keep(f_ProjektDaten(*EDaten)); });
    const bench::TZeit packen = bench::Median(n, [&] { bench::Keep(f_TextGepackt(daten)); });
    const bench::TZeit lesen = bench::Median(n, [&] {
        std::string s;
        bench::Keep(rtl::ReadFileBytes(gepacktPfad, s));
    });
    const bench::TZeit entpacken = bench::Median(n, [&] { bench::Keep(f_TextEntpackt(gepackt)); });
    const bench::TZeit pruefen = bench::Median(n, [&] { bench::Keep(f_ProjektDatenLesbar(daten)); });
    const bench::TZeit leeren = bench::Median(n, [&] { *EDaten = std::move(*std::make_unique<TEDaten>()); });
    auto ziel = std::make_unique<TEDaten>();
    const bench::TZeit dekodieren = bench::Median(n, [&] { bench::Keep(P_ProjektAusDaten(*ziel, daten)); });

    Zeile("save packed project (code 39)", speichern);
    Zeile("open it (kind '&')", oeffnen);
    Zeile("save and open together", {speichern.Cpu + oeffnen.Cpu, speichern.Wand + oeffnen.Wand});
    Zeile("open it again, unchanged", nochmal);
    Zeile("save unpacked template (kind ',')", vorlage);
    Zeile("open unpacked file (kind '&')", vorlageLaden);
    Zeile("unpacked save and open together", {vorlage.Cpu + vorlageLaden.Cpu, vorlage.Wand + vorlageLaden.Wand});
    std::printf("steps:\n");
    Zeile("  build stored record", bauen);
    Zeile("  pack", packen);
    Zeile("  read the packed file", lesen);
    Zeile("  unpack", entpacken);
    Zeile("  check stored record", pruefen);
    Zeile("  reset to the zero record", leeren);
    Zeile("  decode stored record", dekodieren);

    std::error_code ec;
    fs::remove_all(ordner, ec);
    return 0;
}
