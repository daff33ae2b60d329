// The flue-gas properties the network iteration asks per segment and iteration step:
// transport properties, friction, specific heat, dew point (which asks the standard option
// of the project) and the moist-gas state, on a project with one gas appliance.
#include "bench/bench_util.h"

#include "common/numbers.h"
#include "components/flue_gas_properties.h"
#include "model/common_data.h"
#include "model/project_record.h"

using namespace ofenix;

// Sets up the project first, because the functions measured later may read it through the global
// EDaten, then times each property function on its own. Results go to Keep inside each loop body,
// as there is no running sum here to hold them.
int main() {
    TKonzepE& k = EDaten->KonzepE;
    k.xAnzE.Nr = 1;
    k.AnzWiE[1].Nr = 101;
    k.HausIndustrie.Nr = 1;
    AktComData3.BerEfbAlsEfb.Nr = 2;
    AktComData2.NormEFB[1].Nr = 211;
    EDaten->E2B.WerzEN = 1;
    // Replaces the text with exactly one character, the one f_ZahlZeichen gives for 1.
    EDaten->E2B.WerzES[1].Text.assign(1, f_ZahlZeichen(1));
    EDaten->WerzE[1].Kategorie.Nr = 30;

    constexpr long n = 2000000;
    // Gives 350 to 549 in steps of 1 and then starts again: index 0 and index 200 both yield 350.
    // The last measurement uses it too, simply as a changing number.
    auto T = [](long i) { return 350.0 + static_cast<double>(i % 200); };
    bench::Report("f_AbgasViskositaet", bench::NsPerCall(n, [&](long i) { bench::Keep(f_AbgasViskositaet(T(i))); }),
                  "ns/call");
    bench::Report("f_Reibungsbeiwert (four passes)", bench::NsPerCall(n, [](long i) {
                      bench::Keep(f_Reibungsbeiwert(0.2, 0.001, 3000.0 + static_cast<double>(i % 1000)));
                  }),
                  "ns/call");
    bench::Report("f_ReibungsbeiwertGlatt", bench::NsPerCall(n, [](long i) {
                      bench::Keep(f_ReibungsbeiwertGlatt(3000.0 + static_cast<double>(i % 1000)));
                  }),
                  "ns/call");
    // The coefficients are computed once, outside the timed loop, so the figure covers only their
    // evaluation at a changing temperature.
    TAbgasKoeffizienten koeff;
    P_AbgasKoeffizienten(20, koeff);
    bench::Report("f_AbgasWaermekapazitaet",
                  bench::NsPerCall(n, [&](long i) { bench::Keep(f_AbgasWaermekapazitaet(koeff, T(i), 0.09)); }),
                  "ns/call");
    // Prepared ahead of the loop for the same reason; the dew point is then timed over a tenth of
    // the calls.
    TSaeuretaupunktBeiwerte beiwerte;
    P_BrennstoffStandardWerte(20, beiwerte);
    bench::Report("f_Taupunkt (with the option lookup)", bench::NsPerCall(n / 10, [&](long i) {
                      bench::Keep(f_Taupunkt(beiwerte, 0.1, 50000.0 + static_cast<double>(i % 1000)));
                  }),
                  "ns/call");
    bench::Report("P_FeuchteAbgasWerte", bench::NsPerCall(n / 10, [&](long i) {
                      // Declared inside the body so that each call starts from the same values and
                      // nothing written by one call reaches the next.
                      double R = 0, m = 0.02, xD = 0;
                      P_FeuchteAbgasWerte(20, R, m, 0.09, T(i), 0, 0, 0.1, xD);
                      bench::Keep(R);
                  }),
                  "ns/call");
    bench::Report("f_LuftdruckHoehe288", bench::NsPerCall(n / 10, [&](long i) { bench::Keep(f_LuftdruckHoehe288(T(i))); }),
                  "ns/call");
    return 0;
}
