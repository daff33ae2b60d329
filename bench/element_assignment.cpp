// Element-to-record lookups as the calculation asks them for every element it reads, and the
// tidy of all eight lists after a concept change, on a project of 30 appliances in three
// levels where every element has a record of its own.
#include "bench/bench_util.h"
#include "common/numbers.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace ofenix;

// One record per element, lowest first, so that the sort has to reverse every list.
template <class A> void EinzelSaetze(A& liste, std::int32_t& anzahl, const std::string& alle, int max) {
    anzahl = 0;
    for (char c : alle) {
        if (anzahl == max) break;
        liste[++anzahl].Text = std::string(1, c);
    }
}

void Listen() {
    TE2B& e = EDaten->E2B;
    EinzelSaetze(e.WerzES, e.WerzEN, P_AlleElemente('W'), 30);
    EinzelSaetze(e.WAKES, e.WAKEN, P_AlleElemente('W'), 95);
    EinzelSaetze(e.WARaumES, e.WARaumEN, P_AlleElemente('W'), 30);
    EinzelSaetze(e.VManES, e.VManEN, P_AlleElemente('V'), 62);
    EinzelSaetze(e.VGeoES, e.VGeoEN, P_AlleElemente('V'), 62);
    EinzelSaetze(e.SManES, e.SManEN, P_AlleElemente('S'), 33);
    EinzelSaetze(e.SGeoES, e.SGeoEN, P_AlleElemente('S'), 33);
    EinzelSaetze(e.KnoES, e.KnoEN, P_AlleElemente('K'), 60);
}

} // namespace

int main() {
    TKonzepE& k = EDaten->KonzepE;
    k.xAnzE.Nr = 3;
    for (int n = 1; n <= 3; ++n) {
        k.AnzWiE[n].Nr = 110;
        k.VerbSubAbs[n].Nr = 1;
    }
    k.SchoSubAbs.Nr = 20;
    Listen();
    std::printf("appliances %d, connecting pieces %d, chimney sections %d, nodes %d\n",
                f_AnzahlFeuerstaetten(), f_AnzahlVerbindungsstuecke(-1), f_AnzahlSchoAbschnitte(),
                f_AnzahlKnoten());

    const long n = 2'000'000;
    bench::Report("f_WerzSatz", bench::NsPerCall(n, [](long i) { bench::Keep(f_WerzSatz(1 + i % 30)); }),
                  "ns");
    bench::Report("f_BauartSatz (all sections)",
                  bench::NsPerCall(n, [](long i) { bench::Keep(f_BauartSatz(1 + i % 95)); }), "ns");
    bench::Report("f_RaumDesAKElements",
                  bench::NsPerCall(n / 10, [](long i) { bench::Keep(f_RaumDesAKElements(1 + i % 95)); }),
                  "ns");

    const long m = 2000;
    const double fuellen = bench::NsPerCall(m, [](long) { Listen(); });
    const double aufraeumen = bench::NsPerCall(m, [](long) {
        Listen();
        P_AlleE2BZuordnungenAufraeumen();
    });
    bench::Report("tidy all eight lists", (aufraeumen - fuellen) / 1e3, "us");
    return 0;
}
