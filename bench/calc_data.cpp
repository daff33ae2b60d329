// What the calculation data costs at the start of a run: allocating the result blocks a
// run writes (16 for one heat generator, up to 124 for thirty) and clearing them for the
// next run, and copying one block over another.
#include "bench/bench_util.h"

#include "model/calc_data.h"

#include <chrono>

using namespace ofenix;

namespace {

double Ms(void (*body)(int), int n) {
    const auto t0 = std::chrono::steady_clock::now();
    body(n);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

void Schreiben(int n) {
    for (int v = 0; v < n; ++v)
        BDaten->Block[v].Berechnet = 1;
}

void Initialisieren(int) {
    P_BDatenInitialisieren();
}

} // namespace

int main() {
    bench::Report("one block", static_cast<double>(sizeof(TBSystem)) / (1024 * 1024), "MB");
    bench::Report("calculation data without blocks", static_cast<double>(sizeof(TBDaten)) / 1024, "KB");
    for (int n : {16, 124}) {
        P_BDatenFreigeben();
        const double erst = Ms(Schreiben, n);
        const double leeren = Ms(Initialisieren, n);
        const double zweit = Ms(Schreiben, n);
        std::printf("%d blocks:\n", n);
        bench::Report("  first write (allocation)", erst, "ms");
        bench::Report("  clearing for the next run", leeren, "ms");
        bench::Report("  write after clearing", zweit, "ms");
    }
    const double kopie = bench::NsPerCall(200, [](long i) {
        BDaten->Block[1 + i % 2] = BDaten->Block[0];
        bench::Keep(BDaten->Block[1].Berechnet);
    });
    bench::Report("copying a block over another", kopie / 1e6, "ms");
    P_BDatenFreigeben();
    return 0;
}
