// Writing and reading a project-sized stored record through the field tables.
#include "bench/bench_util.h"
#include "model/address_records.h"
#include "model/check_records.h"
#include "model/concept_records.h"
#include "model/flue_section_records.h"
#include "model/heat_generator_records.h"
#include "model/room_air_records.h"

#include <cstdio>
#include <memory>

namespace {

using namespace ofenix;

// Shaped like the project record: every large array of sub-records it holds.
struct TBenchProjekt {
    TAdrE AdrE;
    TUmgE UmgE;
    TKonzepE KonzepE;
    rtl::Array<TWerzE, 1, 30> WerzE;
    rtl::Array<TWerzE, 1, 30> WerzH;
    rtl::Array<TWT, 1, 30> WTE;
    rtl::Array<TRSS, 1, 30> RSSE;
    rtl::Array<TWAKE, 1, 30> WAKE;
    rtl::Array<THGZE, 1, 30> HGZE;
    rtl::Array<TAKManE, 0, 95> AKManE;
    rtl::Array<TAKManE, 0, 95> AKManH;
    rtl::Array<TAKGeoE, 0, 95> AKGeoE;
    rtl::Array<TKnoE, 1, 60> KnoE;
    rtl::Array<TLvbE, 1, 30> LvbE;
    TRuBE RuBE;
    TObTE ObTE;
};
// All sixteen members stand here in the order of the struct. The table is separate from the
// declaration, so a member added above needs its own entry here to become part of the stored
// record.
OFENIX_RECORD(TBenchProjekt, OFENIX_FELD(AdrE), OFENIX_FELD(UmgE), OFENIX_FELD(KonzepE), OFENIX_FELD(WerzE),
              OFENIX_FELD(WerzH), OFENIX_FELD(WTE), OFENIX_FELD(RSSE), OFENIX_FELD(WAKE), OFENIX_FELD(HGZE),
              OFENIX_FELD(AKManE), OFENIX_FELD(AKManH), OFENIX_FELD(AKGeoE), OFENIX_FELD(KnoE),
              OFENIX_FELD(LvbE), OFENIX_FELD(RuBE), OFENIX_FELD(ObTE))

} // namespace

int main() {
    auto p = std::make_unique<TBenchProjekt>();
    for (long i = 1; i <= 30; ++i) {
        p->WerzE[i].HerstInfo.Text = "Hersteller mit einem etwas laengeren Informationstext";
        p->WerzE[i].QN[2].Wert = 24.0;
    }
    // AKManE counts from 0, unlike the arrays of 30 that count from 1, so this loop fills 96
    // elements.
    for (long i = 0; i <= 95; ++i) p->AKManE[i].Zulassungen.Text = "Z-7.4-1234";

    // Written once outside the timing: the result gives the size for both throughput figures and
    // is the input of each read below.
    const std::string daten = f_Daten(*p);
    const double mb = static_cast<double>(daten.size()) / 1e6;
    std::printf("stored record: %zu bytes (schema %zu)\n", daten.size(), f_Schema<TBenchProjekt>().size());

    const long n = 50;
    const double schreiben = bench::NsPerCall(n, [&](long) { bench::Keep(f_Daten(*p)); });
    // A second record keeps the reads from overwriting the source. It is reused for all rounds, so
    // building it is not part of the read time.
    auto ziel = std::make_unique<TBenchProjekt>();
    const double lesen = bench::NsPerCall(n, [&](long) { bench::Keep(f_AusDaten(*ziel, daten)); });
    bench::Report("write whole record", schreiben / 1e6, "ms");
    // Times are nanoseconds per call: 2e6 ns for 1 MB would print as 2 ms and as 1 / 0.002 = 500
    // MB/s.
    bench::Report("write throughput", mb / (schreiben / 1e9), "MB/s");
    bench::Report("read whole record", lesen / 1e6, "ms");
    bench::Report("read throughput", mb / (lesen / 1e9), "MB/s");
    return 0;
}
