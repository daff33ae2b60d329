// A fingerprint of one calculation's results, to show that a change of the code's structure
// left the numbers as they were: the project of one 24 kW gas boiler on a 9 m chimney
// (EN 13384-1) and of two such boilers on one level (EN 13384-2), each calculated once, and
// every byte of every result block, the shared calculation data, the result scripts and the
// check messages hashed (FNV-1a, 64 bits). Run it on two builds and compare the lines.
//
//     bench_calc_checksum [program folder]
#include "bench/bench_util.h"
#include "bench/ofenix_start.h"

#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "model/calc_data.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

using namespace ofenix;

namespace {

struct TFnv {
    std::uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void Text(const std::string& s) {
        Bytes(s.data(), s.size());
        Bytes("\n", 1);
    }
    template <class T> void Wert(const T& v) { Bytes(&v, sizeof v); }
};

// Doubles are hashed by their bit pattern, so any change in any last digit shows.
std::uint64_t Fingerabdruck() {
    TFnv f;
    const TBDaten& d = *BDaten;
    for (int V = 0; V <= SystemeMax; ++V) {
        if (!d.Block.Belegt(V)) continue;
        f.Wert(V);
        f.Bytes(&static_cast<const TBBloecke&>(d.Block)[V], sizeof(TBSystem));
    }
    f.Wert(d.Fehler);
    f.Wert(d.Nebenluft.T);
    f.Wert(d.Nebenluft.R);
    f.Wert(d.Nebenluft.CO2);
    f.Wert(d.Nebenluft.H2O);
    f.Wert(d.ErgFlagTaupunkt);
    f.Wert(d.ErgFlagFrost);
    for (int w = 1; w <= 30; ++w)
        for (int s = 1; s <= 2; ++s) {
            f.Wert(d.WerzSumme.A[w][s]);
            f.Wert(d.WerzSumme.B[w][s]);
            f.Wert(d.WerzSumme.C[w][s]);
            f.Wert(d.WerzSumme.BCode[w][s]);
        }
    f.Wert(d.SKVBereich);
    f.Wert(d.SaeuretaupunktErhoeht);
    f.Wert(d.ZuluftFehler);
    f.Wert(d.Export.ExpErgArt);
    f.Wert(d.Export.ExpPZ.A);
    f.Wert(d.Export.ExpPZ.B);
    f.Wert(d.Export.ExpTOb.A);
    f.Wert(d.Export.ExpTOb.B);
    f.Wert(ErgebnisseGueltig);
    f.Text(AbbruchVarianten);
    f.Text(DruckfehlerVarianten);
    for (int k = 0; k <= 40; ++k) {
        f.Wert(ErgebnisZustand[k]);
        for (int i = 0; i <= 1; ++i)
            for (int z = 0; z < ErgebnisListen[k][i].Count(); ++z)
                f.Text(ErgebnisListen[k][i].Strings(z));
    }
    for (int i = 0; i < PruefMeldungen.Count(); ++i)
        f.Text(PruefMeldungen.Strings(i));
    return f.h;
}

} // namespace

int main(int argc, char** argv) {
    const bench::TOfenixStart start(argc, argv);
    if (!start.Ok) return 1;
    for (int feuer : {1, 2}) {
        calctest::P_Kesselanlage(feuer);
        ErgebnisseGueltig = 0;
        const bool ok = f_BerechnungAusfuehren(false, "bench");
        std::printf("%s: calculated %s, valid %d, results %016" PRIx64 "\n",
                    feuer == 1 ? "one boiler (EN 13384-1)" : "two boilers on one level (EN 13384-2)",
                    ok ? "yes" : "no", static_cast<int>(ErgebnisseGueltig), Fingerabdruck());
    }
    return 0;
}
