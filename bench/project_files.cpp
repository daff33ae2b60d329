// Saving and opening a maximal project file (30 heat generators, all 96 flue sections, 60
// junctions, 30 rooms, every value set), packed as the user's save writes it, and where the
// time goes: building the stored record, packing, the lines in front, writing; reading,
// unpacking, checking the record before the open project is reset, resetting, decoding.
#include "bench/bench_util.h"
#include "common/packed_string.h"
#include "model/file_identification.h"
#include "model/project_files.h"
#include "model/project_record.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace ofenix;

// Realistic contents: numbers, catalogue codes with their texts, short designations.
void Fuelle(const TTypInfo& typ, void* ort, int& k) {
    switch (typ.Art) {
    case TTypArt::Wert:
        ++k;
        switch (typ.Tag) {
        case TWertTag::TR:
            *static_cast<TRealWert*>(ort) = {'R', 1, 0.125 * k, 1, 3};
            break;
        case TWertTag::TA:
            *static_cast<TAuswahl*>(ort) = {'A', 0, k % 500, "Edelstahl doppelwandig"};
            break;
        case TWertTag::TC:
            *static_cast<TCheckWert*>(ort) = {'C', 0, 1 + k % 2};
            break;
        case TWertTag::TS:
            *static_cast<TString*>(ort) = {'S', 0, "Z-7.4-3412"};
            break;
        case TWertTag::TE:
            *static_cast<TE2BVar*>(ort) = {'E', 0, "123"};
            break;
        case TWertTag::TM:
            *static_cast<TNotiz*>(ort) = {'M', 0, "Bemerkung\r\nzweite Zeile"};
            break;
        case TWertTag::IN:
            *static_cast<std::int32_t*>(ort) = 520;
            break;
        }
        return;
    case TTypArt::Record:
        for (const TFeld& f : typ.Record().Felder)
            Fuelle(*f.Typ, f.Ort(ort), k);
        return;
    case TTypArt::Array: {
        const std::int32_t lo2 = typ.Dims == 2 ? typ.Lo2 : 0, hi2 = typ.Dims == 2 ? typ.Hi2 : 0;
        for (std::int32_t i = typ.Lo1; i <= typ.Hi1; ++i)
            for (std::int32_t j = lo2; j <= hi2; ++j)
                Fuelle(*typ.Element, typ.ElementOrt(ort, i, j), k);
        return;
    }
    }
}

double Ms(double ns) {
    return ns / 1e6;
}

} // namespace

int main() {
    namespace fs = std::filesystem;
    std::string ordner = (fs::temp_directory_path() / "mivo-bench-XXXXXX").string();
    if (!mkdtemp(ordner.data())) return 1;
    const std::string pfad = ordner + "/projekt.ofp";

    int k = 0;
    Fuelle(TypOf<TEDaten>::Info, EDaten, k);
    const std::string daten = f_ProjektDaten(*EDaten);
    const std::string gepackt = f_TextGepackt(daten);
    std::printf("project record: %zu bytes, packed %zu bytes (%.1f %%)\n", daten.size(), gepackt.size(),
                100.0 * static_cast<double>(gepackt.size()) / static_cast<double>(daten.size()));

    const long n = 5;
    const double speichern =
        bench::NsPerCall(n, [&](long) { bench::Keep(f_DateiSpeichern(pfad, 39, false)); });
    const double laden = bench::NsPerCall(n, [&](long) { bench::Keep(f_DateiLaden(pfad, '&', false)); });
    const double vorlage =
        bench::NsPerCall(n, [&](long) { bench::Keep(f_DateiSpeichern(pfad, ',', false)); });
    const double vorlageLaden =
        bench::NsPerCall(n, [&](long) { bench::Keep(f_DateiLaden(pfad, '&', false)); });

    // The steps one by one.
    const double bauen = bench::NsPerCall(n, [&](long) { bench::Keep(f_ProjektDaten(*EDaten)); });
    const double packen = bench::NsPerCall(n, [&](long) { bench::Keep(f_TextGepackt(daten)); });
    const double zeilen = bench::NsPerCall(n, [&](long) {
        bench::Keep(f_ProjektSuchzeile());
        bench::Keep(f_DateiKennung(39));
    });
    const double entpacken = bench::NsPerCall(n, [&](long) { bench::Keep(f_TextEntpackt(gepackt)); });
    const double pruefen = bench::NsPerCall(n, [&](long) { bench::Keep(f_ProjektDatenLesbar(daten)); });
    const double leeren =
        bench::NsPerCall(n, [&](long) { *EDaten = std::move(*std::make_unique<TEDaten>()); });
    auto ziel = std::make_unique<TEDaten>();
    const double lesen = bench::NsPerCall(n, [&](long) { bench::Keep(P_ProjektAusDaten(*ziel, daten)); });

    bench::Report("save packed project (code 39)", Ms(speichern), "ms");
    bench::Report("  build stored record", Ms(bauen), "ms");
    bench::Report("  pack", Ms(packen), "ms");
    bench::Report("  pack throughput", static_cast<double>(daten.size()) / 1e6 / (packen / 1e9), "MB/s");
    bench::Report("  identification and summary line", Ms(zeilen), "ms");
    bench::Report("open packed project (kind '&')", Ms(laden), "ms");
    bench::Report("  unpack", Ms(entpacken), "ms");
    bench::Report("  check stored record", Ms(pruefen), "ms");
    bench::Report("  reset to the zero record", Ms(leeren), "ms");
    bench::Report("  decode stored record", Ms(lesen), "ms");
    bench::Report("save unpacked template (kind ',')", Ms(vorlage), "ms");
    bench::Report("open unpacked file (kind '&')", Ms(vorlageLaden), "ms");

    std::error_code ec;
    fs::remove_all(ordner, ec);
    return 0;
}
