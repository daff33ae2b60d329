// What one whole calculation costs through its single entry, from the input check to the
// post-calculation check with the result scripts: the project of one 24 kW gas boiler on a
// 9 m chimney (EN 13384-1) and of two such boilers on one level (EN 13384-2), entered as a
// user enters them into a new project of the build's program folder. Every run starts from
// results marked invalid, as after an input change.
//
//     bench_calculation_run [program folder]
#include "bench/bench_util.h"
#include "bench/ofenix_start.h"

#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "model/calc_data.h"
#include "model/element_numbering.h"

#include <cstdio>
#include <string>

using namespace ofenix;

namespace {

const TBSystem& Block(int V) {
    return static_cast<const TBBloecke&>(BDaten->Block)[V];
}

void Messen(const char* name, int feuer) {
    calctest::P_Kesselanlage(feuer);
    constexpr int Laeufe = 200;
    int gueltig = 0;
    // Medians: the machine may be shared, and a run's processor time is what it costs.
    const bench::TZeit zeit = bench::Median(Laeufe, [&] {
        ErgebnisseGueltig = 0;
        if (f_BerechnungAusfuehren(false, "bench") && ErgebnisseGueltig) ++gueltig;
    });
    int systeme = 0;
    for (int V = 0; V <= SystemeMax; ++V)
        if (BDaten->Block.Belegt(V) && Block(V).Berechnet) ++systeme;
    // The nominal-load system: 0 by the single-appliance method, 1 by the other.
    const TBSystem& b = Block(feuer == 1 ? 0 : 1);
    const int S = f_AKIndexScho(1);
    std::printf("%s:\n", name);
    bench::Report("  one full calculation (processor time, median)", zeit.Cpu, "ms");
    bench::Report("  one full calculation (wall time, median)", zeit.Wand, "ms");
    bench::Report("  systems calculated per run", systeme, "");
    bench::Report("  runs with valid results", gueltig, "");
    bench::Report("  nominal load: outlet temperature", b.TOb[S] - 273, "C");
    bench::Report("  nominal load: draught at chimney inlet", b.PZ[S], "Pa");
    bench::Report("  nominal load: velocity in chimney", b.WM[S], "m/s");
}

} // namespace

int main(int argc, char** argv) {
    const bench::TOfenixStart start(argc, argv);
    if (!start.Ok) return 1;
    Messen("one boiler (EN 13384-1)", 1);
    Messen("two boilers on one level (EN 13384-2)", 2);
    return 0;
}
