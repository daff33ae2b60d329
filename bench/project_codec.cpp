// Writing and reading a maximal project record (30 heat generators, all 96 flue sections,
// 60 junctions, 30 rooms, every value set) through the codec, as a project save and open do.
#include "bench/bench_util.h"
#include "model/project_record.h"

#include <cstdio>
#include <memory>

namespace {

using namespace ofenix;

// Every value of the record gets a realistic content: numbers, catalogue codes with their
// texts, short designations.
void Fuelle(const TTypInfo& typ, void* ort, int& k) {
    // Walks the type description and the memory at ort side by side: records and arrays recurse,
    // and only single values are written.
    switch (typ.Art) {
    case TTypArt::Wert:
        // Counts single values only, so k ends as the number of values in the record, and it also
        // varies their contents.
        ++k;
        // ort is untyped, so the tag alone decides the cast and must match the object stored
        // there.
        switch (typ.Tag) {
        // Multiples of 0.125 are exact in binary; k = 8 gives 1.0.
        case TWertTag::TR: *static_cast<TRealWert*>(ort) = {'R', 1, 0.125 * k, 1, 3}; break;
        case TWertTag::TA: *static_cast<TAuswahl*>(ort) = {'A', 0, k % 500, "Edelstahl doppelwandig"}; break;
        case TWertTag::TC: *static_cast<TCheckWert*>(ort) = {'C', 0, 1 + k % 2}; break;
        case TWertTag::TS: *static_cast<TString*>(ort) = {'S', 0, "Z-7.4-3412"}; break;
        case TWertTag::TE: *static_cast<TE2BVar*>(ort) = {'E', 0, "123"}; break;
        case TWertTag::TM: *static_cast<TNotiz*>(ort) = {'M', 0, "Bemerkung\r\nzweite Zeile"}; break;
        case TWertTag::IN: *static_cast<std::int32_t*>(ort) = 520; break;
        }
        return;
    case TTypArt::Record:
        for (const TFeld& f : typ.Record().Felder) Fuelle(*f.Typ, f.Ort(ort), k);
        return;
    case TTypArt::Array: {
        // An array with one dimension gets the second range 0 to 0, so the inner loop runs once
        // per element. Both bounds are inclusive: 1..3 by 0..1 visits six elements.
        const std::int32_t lo2 = typ.Dims == 2 ? typ.Lo2 : 0, hi2 = typ.Dims == 2 ? typ.Hi2 : 0;
        for (std::int32_t i = typ.Lo1; i <= typ.Hi1; ++i)
            for (std::int32_t j = lo2; j <= hi2; ++j) Fuelle(*typ.Element, typ.ElementOrt(ort, i, j), k);
        return;
    }
    }
}

} // namespace

int main() {
    int k = 0;
    Fuelle(TypOf<TEDaten>::Info, EDaten, k);
    const std::string daten = f_ProjektDaten(*EDaten);
    const double mb = static_cast<double>(daten.size()) / 1e6;
    std::printf("project record: %d values, %zu bytes (schema %zu)\n", k, daten.size(), f_SchemaTEDaten().size());

    const long n = 30;
    const double schreiben = bench::NsPerCall(n, [&](long) { bench::Keep(f_ProjektDaten(*EDaten)); });
    // Decoding goes into a record of its own, so EDaten stays as filled. The record is reused, so
    // every run after the first decodes over values already present.
    auto ziel = std::make_unique<TEDaten>();
    const double lesen = bench::NsPerCall(n, [&](long) { bench::Keep(P_ProjektAusDaten(*ziel, daten)); });
    bench::Report("write project record", schreiben / 1e6, "ms");
    // Megabytes are divided by seconds: 2 MB in 4,000,000 ns is 500 MB/s.
    bench::Report("write throughput", mb / (schreiben / 1e9), "MB/s");
    bench::Report("read project record", lesen / 1e6, "ms");
    bench::Report("read throughput", mb / (lesen / 1e9), "MB/s");
    return 0;
}
