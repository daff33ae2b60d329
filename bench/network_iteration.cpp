// What one full calculation of a flue system of several appliances costs, through its single
// entry (input check, every system, result scripts, post-calculation check), and how its
// systems end: converged, not converged, with undefined values. Layouts as the tests build
// them (tests/calc/network_layouts.h).
//
//     bench_network_iteration [program folder] [--dump file] [--only name] [--runs n] [--varied]
//                             [--systems]
//
// --systems lists the walks of every system of the last run (a "!" marks one not converged)
// and how many systems took how many walks (200+: that many or more).
// --only measures the layout of that name, or else those whose name contains the text;
// --runs sets the runs per layout (for a profiler); --varied measures instead 48 plants of
// about 30 gas boilers (3 x 10, 4 x 7 and 10 x 3 levels, top sections of 14 to 30 m, four
// chimney widths), where one layout's figures turn much on which balance its harder systems
// meet first.
// With --dump the results of every calculated system (convergence, residual, mass flows,
// draught, required pressure and outlet temperature per section) are written to the file, with
// a fingerprint of every byte of each block, so that two builds can be compared to the last bit;
// the mass flow per section tells flow-carrying sections from those near rest.
#include "bench/bench_util.h"
#include "bench/ofenix_start.h"

#include "model/calc_data.h"
#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/check_messages.h"
#include "calc/flow_network.h"
#include "calc/heat_transfer.h"
#include "calc/mass_flow_balance.h"
#include "calc/network_iteration.h"
#include "model/element_numbering.h"
#include "tests/calc/network_layouts.h"

#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace ofenix;

namespace {

const TBSystem& Block(int V) {
    return static_cast<const TBBloecke&>(BDaten->Block)[V];
}

bool Berechnet(int V) {
    return BDaten->Block.Belegt(V) && Block(V).Berechnet;
}

bool Endlich(const TBSystem& b) {
    for (int n = 1; n <= f_AnzahlFeuerstaetten(); ++n)
        if (!std::isfinite(b.MIst[n])) return false;
    for (const TAbschnittEintrag& e : Abschnitttabelle) {
        if (e.Art != 'S' && e.Art != 'V') continue;
        for (int k = 1; k <= e.AnzahlSeg; ++k) {
            const TBSegment& s = b.Seg[e.Segment[k]];
            if (!std::isfinite(s.PZVorh) || !std::isfinite(s.PZErf) || !std::isfinite(s.TA[0])) return false;
        }
    }
    return true;
}

// FNV-1a over the bytes of a block.
unsigned long long Fingerabdruck(const TBSystem& b) {
    unsigned long long h = 1469598103934665603ull;
    const auto* p = reinterpret_cast<const unsigned char*>(&b);
    for (std::size_t i = 0; i < sizeof b; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

void Ausgeben(std::FILE* f, const char* name) {
    for (int V = 0; V <= SystemeMax; ++V) {
        if (!Berechnet(V)) continue;
        const TBSystem& b = Block(V);
        std::fprintf(f, "%s;%d;bytes;%016llx\n", name, V, Fingerabdruck(b));
        std::fprintf(f, "%s;%d;konv;%d\n", name, V, b.Konvergiert);
        std::fprintf(f, "%s;%d;res;%.6g\n", name, V, f_DruckResiduum(V));
        for (int n = 1; n <= f_AnzahlFeuerstaetten(); ++n)
            std::fprintf(f, "%s;%d;m%d;%.8g\n", name, V, n, b.Iter[n].Massenstrom);
        for (int c = 0; c < 96; ++c) {
            if (!Abschnitttabelle.InRange(c)) continue;
            const char art = Abschnitttabelle[c].Art;
            if (art != 'S' && art != 'V') continue;
            std::fprintf(f, "%s;%d;PZ%d;%.6g\n", name, V, c, b.PZ[c]);
            std::fprintf(f, "%s;%d;PZe%d;%.6g\n", name, V, c, b.PZe[c]);
            std::fprintf(f, "%s;%d;TOb%d;%.6g\n", name, V, c, b.TOb[c]);
            std::fprintf(f, "%s;%d;TIob%d;%.6g\n", name, V, c, b.TIob[c]);
            const TAbschnittEintrag& e = Abschnitttabelle[c];
            if (e.AnzahlSeg >= 1)
                std::fprintf(f, "%s;%d;flow%d;%.6g\n", name, V, c, b.Seg[e.Segment[e.AnzahlSeg]].Massenstrom);
        }
    }
}

// Iteration steps of every system of the last run, from the hook called after each system.
std::vector<int> Schritte;
// Walks of every system of the last run, and whether to list them (--systems).
std::vector<std::pair<int, long>> SystemGaenge;
bool SystemeZeigen = false;

// Over every layout measured.
struct TSumme {
    double Kuerzeste = 0, Gaenge = 0, Schlimmste = 0;
    int Systeme = 0, Konvergiert = 0, Nachgewiesen = 0;
    double PhaseGaenge[PhasenAnzahl] = {}, PhaseMs[PhasenAnzahl] = {};
} Summe;

void SummeAusgeben() {
    std::printf("all layouts measured:\n");
    bench::Report("  least processor time, summed", Summe.Kuerzeste, "ms");
    bench::Report("  walks per calculation, summed", Summe.Gaenge, "");
    bench::Report("  systems calculated", Summe.Systeme, "");
    bench::Report("  systems converged", Summe.Konvergiert, "");
    bench::Report("  systems shown to have no balance", Summe.Nachgewiesen, "");
    bench::Report("  largest residual of a converged system", Summe.Schlimmste, "Pa");
    for (int p = 0; p < PhasenAnzahl; ++p)
        std::printf("  phase %-28s %9.0f walks %9.2f ms\n", f_AbgleichPhasen()[p].Name, Summe.PhaseGaenge[p],
                    Summe.PhaseMs[p]);
}

void Messen(const calctest::TAnlage& a, int laeufe, std::FILE* dump) {
    calctest::P_Anlage(a);
    static long gaengeVorher = 0;
    CalcServices().DetailwerteAusgeben = [](int V) {
        Schritte.push_back(Iterationsschritt);
        SystemGaenge.emplace_back(V, NetzGaenge - gaengeVorher);
        gaengeVorher = NetzGaenge;
    };
    int gueltig = 0;
    // Time on this thread's core: the machine may be shared.
    const auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
    };
    double zeit = 0, kuerzeste = 1e300;
    std::vector<double> zeiten;
    AbgleichGaenge = 0;
    NetzGaenge = 0;
    P_AbgleichPhasenNullen();
    InnenWaermeRechnungen = 0;
    RueckstromRechnungen = 0;
    for (int i = 0; i < laeufe; ++i) {
        ErgebnisseGueltig = 0;
        Schritte.clear();
        SystemGaenge.clear();
        gaengeVorher = NetzGaenge;
        const double t0 = cpu();
        if (f_BerechnungAusfuehren(false, "bench") && ErgebnisseGueltig) ++gueltig;
        const double t = cpu() - t0;
        zeit += t;
        kuerzeste = std::min(kuerzeste, t);
        zeiten.push_back(t);
    }
    const double ms = zeit / laeufe;
    // The median: the first run after another layout pays for pages that layout left.
    std::sort(zeiten.begin(), zeiten.end());
    const std::size_t mitte = zeiten.size() / 2;
    const double median = zeiten.size() % 2 ? zeiten[mitte] : (zeiten[mitte - 1] + zeiten[mitte]) / 2;
    const TAbgleichPhase* phasen = f_AbgleichPhasen();
    int systeme = 0, konvergiert = 0, undefiniert = 0, konvUndef = 0, nachgewiesen = 0;
    double schlimmste = 0;
    for (int V = 0; V <= SystemeMax; ++V) {
        if (!Berechnet(V)) continue;
        const TBSystem& b = Block(V);
        ++systeme;
        if (!b.Konvergiert && f_OhneGleichgewichtNachgewiesen(V)) ++nachgewiesen;
        const bool endlich = Endlich(b);
        if (!endlich) ++undefiniert;
        if (b.Konvergiert) {
            ++konvergiert;
            if (!endlich) ++konvUndef;
            const double r = f_DruckResiduum(V);
            if (!(r <= schlimmste)) schlimmste = r;
        }
    }
    std::printf("%s (%d appliances):\n", a.Name, f_AnzahlFeuerstaetten());
    bench::Report("  one full calculation (processor time, mean)", ms, "ms");
    bench::Report("  one full calculation (processor time, median)", median, "ms");
    bench::Report("  one full calculation (processor time, least)", kuerzeste, "ms");
    bench::Report("  systems calculated", systeme, "");
    bench::Report("  systems converged", konvergiert, "");
    bench::Report("  systems shown to have no balance", nachgewiesen, "");
    bench::Report("  converged with undefined values", konvUndef, "");
    bench::Report("  systems with undefined values", undefiniert, "");
    // A single appliance is calculated at its own flow without a balance: what is left
    // between draught and need is its reserve, not a residual.
    if (f_AnzahlFeuerstaetten() > 1) bench::Report("  largest residual of a converged system", schlimmste, "Pa");
    int summe = 0, meiste = 0;
    for (int k : Schritte) {
        summe += k;
        meiste = std::max(meiste, k);
    }
    bench::Report("  iteration steps per system", Schritte.empty() ? 0 : double(summe) / Schritte.size(), "");
    bench::Report("  iteration steps of the longest system", meiste, "");
    bench::Report("  further walks for slopes per system", Schritte.empty() ? 0 : double(AbgleichGaenge) / laeufe / Schritte.size(), "");
    // What a walk costs: the inner heat transfer of a segment is computed again only when its
    // flow state changed; a segment whose flow runs back is computed twice a walk.
    const double gaenge = double(NetzGaenge) / laeufe;
    bench::Report("  walks of the network per calculation", gaenge, "");
    bench::Report("  heat-transfer computations per walk", NetzGaenge ? double(InnenWaermeRechnungen) / NetzGaenge : 0, "");
    bench::Report("  of them for flow running back", NetzGaenge ? double(RueckstromRechnungen) / NetzGaenge : 0, "");
    bench::Report("  runs with valid results", gueltig, "");
    // Per phase of the step control: walks and processor time per calculation.
    for (int p = 0; p < PhasenAnzahl; ++p) {
        std::printf("  phase %-28s %9.0f walks %9.2f ms\n", phasen[p].Name, double(phasen[p].Gaenge) / laeufe,
                    phasen[p].Ms / laeufe);
        Summe.PhaseGaenge[p] += double(phasen[p].Gaenge) / laeufe;
        Summe.PhaseMs[p] += phasen[p].Ms / laeufe;
    }
    Summe.Kuerzeste += kuerzeste;
    Summe.Gaenge += gaenge;
    Summe.Systeme += systeme;
    Summe.Konvergiert += konvergiert;
    Summe.Nachgewiesen += nachgewiesen;
    if (f_AnzahlFeuerstaetten() > 1) Summe.Schlimmste = std::max(Summe.Schlimmste, schlimmste);
    if (SystemeZeigen) {
        // Walks per system of the last run, and how many systems took how many walks.
        std::printf("  walks per system:");
        std::vector<int> haeufigkeit;
        for (const auto& [V, g] : SystemGaenge) {
            std::printf(" %d:%ld%s", V, g, Block(V).Konvergiert ? "" : "!");
            const std::size_t k = static_cast<std::size_t>(std::min<long>(g, 200));
            if (haeufigkeit.size() <= k) haeufigkeit.resize(k + 1);
            ++haeufigkeit[k];
        }
        std::printf("\n  systems by walks:");
        for (std::size_t k = 0; k < haeufigkeit.size(); ++k)
            if (haeufigkeit[k]) std::printf(" %zu%s:%d", k, k == 200 ? "+" : "", haeufigkeit[k]);
        std::printf("\n");
    }
    if (dump) Ausgeben(dump, a.Name);
    if (gueltig == 0)
        for (int i = 0; i < PruefMeldungen.Count() && i < 8; ++i)
            std::printf("  check: %s\n", PruefMeldungen.Strings(i).c_str());
}

} // namespace

int main(int argc, char** argv) {
    const char* dumpPfad = nullptr;
    const char* nur = nullptr;
    int laeufe = 5;
    bool variiert = false;
    int nargs = 1;
    char* args[3] = {argv[0], nullptr, nullptr};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dump") == 0 && i + 1 < argc)
            dumpPfad = argv[++i];
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            nur = argv[++i];
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            laeufe = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--varied") == 0)
            variiert = true;
        else if (std::strcmp(argv[i], "--systems") == 0)
            SystemeZeigen = true;
        else if (nargs < 2)
            args[nargs++] = argv[i];
    }
    const bench::TOfenixStart start(nargs, args);
    if (!start.Ok) return 1;
    std::FILE* dump = dumpPfad ? std::fopen(dumpPfad, "w") : nullptr;
    const calctest::TAnlage anlagen[] = {
        {1, 1, false, 0, "1 on one level"},
        {1, 2, false, 0, "2 on one level"},
        {1, 5, false, 0, "5 on one level"},
        {1, 10, false, 0, "10 on one level"},
        {2, 1, false, 0, "one on each of 2 levels"},
        {5, 1, false, 0, "one on each of 5 levels"},
        {10, 1, false, 0, "one on each of 10 levels"},
        {3, 10, false, 0, "10 on each of 3 levels", calctest::TFeuerArt::Gas, 6, 26},
        {3, 10, false, 0, "10 on each of 3 levels, nominal output only", calctest::TFeuerArt::Gas, 6, 26, false},
        {1, 6, true, 0, "6 mixed on one level", calctest::TFeuerArt::Gas, 10},
        {1, 2, false, 0, "2 in cascade", calctest::TFeuerArt::Gas, 8, 14, true, true},
        {3, 3, true, 1, "3 mixed on each of 3 levels, dry", calctest::TFeuerArt::Gas, 10},
        {3, 3, true, 2, "3 mixed on each of 3 levels, wet", calctest::TFeuerArt::Gas, 10},
        {4, 7, false, 0, "7 on each of 4 levels", calctest::TFeuerArt::Gas, 6, 26},
        {10, 3, false, 0, "3 on each of 10 levels", calctest::TFeuerArt::Gas, 8, 14},
        {3, 10, false, 0, "10 fan boilers on each of 3 levels", calctest::TFeuerArt::GasGeblaese, 6, 26},
        // Most of its systems have no balance: what showing that costs.
        {6, 1, false, 0, "6 gas boilers of 2 kW on 6 floors", calctest::TFeuerArt::Gas, 8, 14, true, false, 0, 2},
        {3, 10, false, 0, "30 gas boilers of 2 kW under a top section of 1 m", calctest::TFeuerArt::Gas, 6, 1, true, false, 0, 2},
        // Two systems with the top appliance alone balance only by the last resort of the
        // rounds of single balances: what it costs.
        {4, 2, true, 1, "8 mixed on 4 levels under a top section of 1 m", calctest::TFeuerArt::Fest, 10, 1.0},
        // Room-sealed condensing boilers with fans, their air down the chimney's annular gap
        // through concentric connecting pieces; with boilers off air passes the idle ones.
        {4, 1, false, 0, "4 room-sealed on 4 levels, air down the annular gap", calctest::TFeuerArt::Brennwert, 8, 5,
         true, false, 0.25, 0, 21},
        {4, 2, false, 0, "8 room-sealed on 4 levels, air down the annular gap", calctest::TFeuerArt::Brennwert, 8, 5,
         true, false, 0.25, 0, 21},
        // After the plants of 30: the results of a run are cleared before it.
        {1, 1, false, 0, "1 on one level, after the larger plants"},
    };
    if (variiert) {
        std::vector<std::string> namen;
        namen.reserve(48);
        for (const int ebenen : {3, 4, 10})
            for (const double hoehe : {14.0, 18.0, 22.0, 30.0})
                for (const double weite : {5.0, 6.0, 7.0, 8.0}) {
                    const int je = ebenen == 3 ? 10 : ebenen == 4 ? 7 : 3;
                    namen.push_back(std::to_string(je) + " on each of " + std::to_string(ebenen) + " levels, top " +
                                    std::to_string(static_cast<int>(hoehe)) + " m, width " +
                                    std::to_string(static_cast<int>(weite)));
                    const calctest::TAnlage a{ebenen, je, false, 0, namen.back().c_str(), calctest::TFeuerArt::Gas,
                                              weite, hoehe};
                    Messen(a, laeufe, dump);
                }
        SummeAusgeben();
        if (dump) std::fclose(dump);
        return 0;
    }
    // A name given whole picks that layout alone, else every layout whose name holds it.
    bool ganz = false;
    for (const auto& a : anlagen)
        ganz = ganz || (nur && std::strcmp(a.Name, nur) == 0);
    for (const auto& a : anlagen)
        if (!nur || (ganz ? std::strcmp(a.Name, nur) == 0 : std::strstr(a.Name, nur) != nullptr))
            Messen(a, laeufe, dump);
    SummeAusgeben();
    if (dump) std::fclose(dump);
    return 0;
}
