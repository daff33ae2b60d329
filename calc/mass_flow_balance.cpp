#include "calc/mass_flow_balance.h"

#include "model/calc_data.h"
#include "calc/calc_state.h"
#include "calc/flow_network.h"
#include "calc/network_iteration.h"
#include "common/numbers.h"
#include "components/calculation_variants.h"
#include "components/heat_generator_predicates.h"
#include "model/element_numbering.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <utility>
#include <vector>

namespace ofenix {

// Walks of the network by the step control, counted for the bench.
long AbgleichGaenge = 0;

namespace {

// Walks and time per phase: charged to the phase running since the last change of phase.
TAbgleichPhase Phasen[PhasenAnzahl] = {{"coupled steps and the rest", 0, 0}, {"slopes by differences", 0, 0},
                                       {"secant rounds", 0, 0},           {"bracketing rounds", 0, 0},
                                       {"reduced search and proof", 0, 0}, {"last resort", 0, 0}};
int PhaseJetzt = PhaseSchritte;
double PhaseSeit = 0;
long PhaseGaengeSeit = 0;

double ProzessorMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

int PhaseWechseln(int neu) {
    const double jetzt = ProzessorMs();
    Phasen[PhaseJetzt].Ms += jetzt - PhaseSeit;
    Phasen[PhaseJetzt].Gaenge += NetzGaenge - PhaseGaengeSeit;
    PhaseSeit = jetzt;
    PhaseGaengeSeit = NetzGaenge;
    const int vorher = PhaseJetzt;
    PhaseJetzt = neu;
    return vorher;
}

struct TPhase {
    int Vorher;
    explicit TPhase(int p) : Vorher(PhaseWechseln(p)) {}
    ~TPhase() { PhaseWechseln(Vorher); }
};

constexpr int Max = 30;
constexpr double Grenze = 0.05;         // Pa, as the convergence test
constexpr double Untergrenze = 0.01;    // of the stage flow, for an operated heat generator
constexpr double Regularisierung = 0.1; // of the stage flow, where a derivative vanishes at rest
constexpr double Differenz = 1e-3;      // of the stage flow, for the slopes by differences
constexpr double QuerAbRuhe = 0.01;     // of the stage flow, within which a slope is taken across rest
constexpr double VorwaertsAb = 0.05;    // of the stage flow, from which a slope is taken from the
                                        // pressure terms where the gas runs forward
constexpr int OhneFortschritt = 12;     // steps
constexpr int WarmSchritte = 30;        // steps at most of a start from another system's balance
constexpr int DifferenzenMax = 2;       // slopes by differences per system
constexpr int Runden = 8;               // rounds of single balances where the steps stall
constexpr double Schrittweite = 0.005;  // of the stage flow, the first move of a single balance
constexpr int Erweiterungen = 8;        // doublings of it until the balance is bracketed
constexpr int Eingrenzungen = 6;        // false-position steps within the bracket
constexpr int SekantenRundenMax = 3;    // rounds of secant steps
constexpr int Sekanten = 1;             // secant steps per heat generator and round
constexpr int EinzelnMax = 2;           // times the secant rounds are taken per system, before
                                        // the bracketing rounds once
constexpr int EinzelnAb = 40;           // step from which slow steps give way to the rounds
// The iteration's own steps go on while their largest residual keeps falling by a twentieth
// within this many steps, and at most up to the last step given here.

using TVektor = std::array<double, Max>;
using TMatrix = std::array<TVektor, Max>;

// The unknowns are the load ratios (flow / stage flow), so that heat generators of any size
// weigh alike in the step and its updates.
struct TAbgleich {
    int N = 0;
    std::array<int, Max> Feuer{};          // heat generator of unknown i
    std::array<int, Max + 1> Unbekannte{}; // per heat generator: its unknown + 1, 0 for none
    std::array<int, Max> Segment{};        // its first segment
    std::array<bool, Max> Aktiv{};         // operated in the system
    TVektor Nenn{};                        // stage flow
    rtl::Array<double, 1, Max> Vorgabe{};  // per heat generator: the flow of the step walked
    // The segments of every connected heat generator's chain, upstream first: per segment its
    // feeding segments (several at a junction) and the unknown whose chain starts there.
    struct TStelle {
        int Segment = 0;
        int Beginn = -1;
        int Nach = -1; // the segment it feeds, index into Stellen
        bool Abgas = false;
        std::vector<int> Vor; // indices into Stellen
        std::vector<int> Durch; // unknowns passing
    };
    std::vector<TStelle> Stellen;
    std::array<std::vector<int>, Max> Kette{}; // per unknown: indices into Stellen

    TMatrix J{};              // slopes of the balances against the load ratios
    bool JGeschaetzt = false; // from the pressure terms, not by differences
    bool Zerlegt = false;     // Zerlegung holds J's factors, with its corrections since
    TVektor UBasis{}, FBasis{};
    double NormBasis = std::numeric_limits<double>::infinity(); // sum of squares
    double Radius = 0;                                          // of the trust region
    double Vorhersage = 0; // sum of squares the planned step should reach
    TVektor UPlan{};
    bool Geplant = false;
    int Fehlschlaege = 0;            // steps in a row that did not pay
    bool DifferenzenAnBasis = false; // slopes taken by differences at the base
    bool SchaetzungAnBasis = false;  // slopes from the pressure terms taken again at the base
    int Differenzen = 0;             // times the slopes were taken by differences
    bool OhneGleichgewicht = false;
    int Einzeln = 0;                    // times rounds of single balances were taken
    bool Warm = false;                  // started from another system's balance
    bool JUebernommen = false;          // with its slopes
    std::pair<double, int> Fortschritt; // the last clearly smaller sum of squares and its step
    bool Nachgewiesen = false;          // no balance in the allowed range, by the reduced problem
    int NachgewiesenFeuer = 0;          // the heat generator it was shown for
    bool Reduziert = false;             // the reduced problem was taken
    bool Vorsichtig = false;            // every slope taken again is taken by differences
    bool Geschaetzt = false;            // slopes from the pressure terms stood for differences
    bool Ausweg = false;                // the last resort was taken
    bool Rueckwaerts = false;           // idle ones' backflows scanned in single balances
    bool AmBoden = false;               // the operated ones were taken to their lowest flow
    TVektor Gegangen{};                 // the flows of the last walk (the state the network holds)
    bool GegangenBekannt = false;
    bool BasisErfasst = false;          // BasisZustand holds the state walked at the base
    bool BasisOffen = false;            // the walk of the base again was spared since the last walk
    bool OhneVerlauf = true;            // no secondary air iterated, no draught aid running:
                                        // their walks build on the walks before by design
};

TAbgleich A;

// What the slopes from the pressure terms read of a segment's state, per entry of A.Stellen.
struct TSegZustand {
    double Massenstrom, Cp, TA, TE, S70, PAustritt, S59, WM, RhoM, PVerlust, NTU, Re, AlphaI, K, Tu, TM;
};
// The state of the base as it was walked: the slopes at the base are taken from it where the
// network has since walked elsewhere, instead of walking the base again.
std::vector<TSegZustand> BasisZustand;

void ZustandErfassen(int V, std::vector<TSegZustand>& z) {
    const TBSystem& blk = BDaten->Block[V];
    const int fall = blk.VarBit8 ? 1 : 0;
    z.resize(A.Stellen.size());
    for (std::size_t k = 0; k < z.size(); ++k) {
        const TBSegment& sg = blk.Seg[A.Stellen[k].Segment];
        z[k] = {sg.Massenstrom, sg.Cp[fall], sg.TA[fall],   sg.TE[fall],     sg.S70,    sg.PAustritt,
                sg.S59,         sg.WM[fall], sg.RhoM[fall], sg.PVerlust,     sg.NTU[fall], sg.Re,
                sg.AlphaI,      sg.K[fall],  sg.Tu,         sg.TM[fall]};
    }
}

bool IstAbgasAbschnitt(int index) {
    if (!Abschnitttabelle.InRange(index)) return false;
    const char art = Abschnitttabelle[index].Art;
    return art == 'S' || art == 'V';
}

double Quadratsumme(const TVektor& F, int N) {
    double s = 0;
    for (int i = 0; i < N; ++i)
        s += F[i] * F[i];
    return std::isfinite(s) ? s : std::numeric_limits<double>::infinity();
}

double Laenge(const TVektor& v, int N) {
    return std::sqrt(Quadratsumme(v, N));
}

// z[j] -= f * q[j] for j in [von, N): Breite at a time (2, or 4 where the processor has
// AVX), each as the single product and difference it was, so the result is the same to the
// bit (no fused multiply-add: the AVX code is built without it).
template <int Breite>
[[gnu::always_inline]] inline void ZeileAbziehen(double* z, const double* q, double f, int von, int N) {
    using TPaar = double __attribute__((vector_size(16)));
    const TPaar ff = {f, f};
    const auto paar = [&](int k) {
        TPaar a, c;
        std::memcpy(&a, z + k, sizeof a);
        std::memcpy(&c, q + k, sizeof c);
        a -= ff * c;
        std::memcpy(z + k, &a, sizeof a);
    };
    int j = von;
    if constexpr (Breite == 4) {
        using TVier = double __attribute__((vector_size(32)));
        const TVier f4 = {f, f, f, f};
        for (; j + 4 <= N; j += 4) {
            TVier a, c;
            std::memcpy(&a, z + j, sizeof a);
            std::memcpy(&c, q + j, sizeof c);
            a -= f4 * c;
            std::memcpy(z + j, &a, sizeof a);
        }
    } else {
        for (; j + 4 <= N; j += 4) {
            paar(j);
            paar(j + 2);
        }
    }
    for (; j + 2 <= N; j += 2)
        paar(j);
    for (; j < N; ++j)
        z[j] -= f * q[j];
}

// z[j] += f * q[j] for j in [0, N), two at a time as in ZeileAbziehen.
[[gnu::always_inline]] inline void ZeileAddieren(double* z, const double* q, double f, int N) {
    // Subtracting -f * q[j] is adding f * q[j] to the bit.
    ZeileAbziehen<2>(z, q, -f, 0, N);
}

// A product of two rows of N, summed in four lanes (j mod 4) and a tail, the lanes added last:
// the same sum, to the bit, whether two or four lanes are taken at a time.
template <int Breite>
[[gnu::always_inline]] inline double SkalarMit(const double* z, const double* x, int N) {
    using TPaar = double __attribute__((vector_size(16)));
    using TVier = double __attribute__((vector_size(32)));
    const int n4 = N / 4 * 4;
    double l[4];
    if constexpr (Breite == 4) {
        TVier a = {0, 0, 0, 0};
        for (int j = 0; j < n4; j += 4) {
            TVier p, q;
            std::memcpy(&p, z + j, sizeof p);
            std::memcpy(&q, x + j, sizeof q);
            a += p * q;
        }
        std::memcpy(l, &a, sizeof a);
    } else {
        TPaar a = {0, 0}, b = {0, 0};
        for (int j = 0; j < n4; j += 4) {
            TPaar p, q;
            std::memcpy(&p, z + j, sizeof p);
            std::memcpy(&q, x + j, sizeof q);
            a += p * q;
            std::memcpy(&p, z + j + 2, sizeof p);
            std::memcpy(&q, x + j + 2, sizeof q);
            b += p * q;
        }
        std::memcpy(l, &a, sizeof a);
        std::memcpy(l + 2, &b, sizeof b);
    }
    double t = 0;
    for (int j = n4; j < N; ++j)
        t += z[j] * x[j];
    return ((l[0] + l[1]) + (l[2] + l[3])) + t;
}

// y = M x (N unknowns).
template <int Breite>
[[gnu::always_inline]] inline void MalVektorMit(const TMatrix& M, const TVektor& x, int N, TVektor& y) {
    for (int i = 0; i < N; ++i)
        y[i] = SkalarMit<Breite>(M[i].data(), x.data(), N);
}

void MalVektorSse(const TMatrix& M, const TVektor& x, int N, TVektor& y) {
    MalVektorMit<2>(M, x, N, y);
}

[[gnu::target("avx")]] void MalVektorAvx(const TMatrix& M, const TVektor& x, int N, TVektor& y) {
    MalVektorMit<4>(M, x, N, y);
}

// The slopes times a step, several times per planned step.
void MalVektor(const TMatrix& M, const TVektor& x, int N, TVektor& y) {
    static const bool avx = __builtin_cpu_supports("avx");
    avx ? MalVektorAvx(M, x, N, y) : MalVektorSse(M, x, N, y);
}

// Solves M x = b (N unknowns) by elimination with row pivoting; false when singular.
template <int Breite>
[[gnu::always_inline]] inline bool LoesenMit(TMatrix& M, TVektor& b, int N) {
    for (int k = 0; k < N; ++k) {
        int p = k;
        for (int i = k + 1; i < N; ++i)
            if (std::fabs(M[i][k]) > std::fabs(M[p][k])) p = i;
        if (!(std::fabs(M[p][k]) > 1e-300)) return false;
        // The columns left of k are read no more.
        if (p != k) {
            std::swap_ranges(M[k].begin() + k, M[k].begin() + N, M[p].begin() + k);
            std::swap(b[k], b[p]);
        }
        // Column k below the pivot is read no more: only the columns to its right change.
        for (int i = k + 1; i < N; ++i) {
            const double f = M[i][k] / M[k][k];
            if (f == 0) continue;
            ZeileAbziehen<Breite>(M[i].data(), M[k].data(), f, k + 1, N);
            b[i] -= f * b[k];
        }
    }
    for (int k = N - 1; k >= 0; --k) {
        double s = b[k];
        for (int j = k + 1; j < N; ++j)
            s -= M[k][j] * b[j];
        b[k] = s / M[k][k];
        if (!std::isfinite(b[k])) return false;
    }
    return true;
}

bool LoesenSse(TMatrix& M, TVektor& b, int N) {
    return LoesenMit<2>(M, b, N);
}

[[gnu::target("avx")]] bool LoesenAvx(TMatrix& M, TVektor& b, int N) {
    return LoesenMit<4>(M, b, N);
}

// The elimination is most of a planned step: four at a time where the processor can.
bool Loesen(TMatrix M, TVektor& b, int N) {
    static const bool avx = __builtin_cpu_supports("avx");
    return avx ? LoesenAvx(M, b, N) : LoesenSse(M, b, N);
}

// The slopes change along every step by one correction (J + d s^T), and are taken afresh only
// now and then: their factors are kept, each correction applied to the solution by
// Sherman-Morrison (J + d s^T)^-1 = (I - p s^T) J^-1 with p = J^-1 d / (1 + s^T J^-1 d), so
// that a step costs a few products of length N instead of an elimination.
constexpr int KorrekturenMax = 24; // corrections kept, before J is factored afresh
struct TZerlegung {
    int N = 0;
    TMatrix LU{}; // U on and right of the diagonal; below it each step's multipliers, in the
                  // rows they stood in when that step was taken
    std::array<int, Max> Tausch{}; // the row swapped with row k in step k
    TMatrix L{}, U{}; // by columns: L[k][i] the multiplier of row i in step k (i > k), U[k][i]
                      // of U above the diagonal (i < k), so that solving runs along rows
    int K = 0;
    std::array<TVektor, KorrekturenMax> P{}, S{};
    // The last solutions with the present corrections: right-hand side and solution.
    struct TGemerkt {
        bool Gueltig = false;
        TVektor B{}, X{};
    };
    std::array<TGemerkt, 2> Gemerkt{};
};
TZerlegung Zerlegung;

// As LoesenMit, keeping the multipliers and the row swaps.
template <int Breite>
[[gnu::always_inline]] inline bool ZerlegenMit(TMatrix& M, std::array<int, Max>& tausch, int N) {
    for (int k = 0; k < N; ++k) {
        int p = k;
        for (int i = k + 1; i < N; ++i)
            if (std::fabs(M[i][k]) > std::fabs(M[p][k])) p = i;
        if (!(std::fabs(M[p][k]) > 1e-300)) return false;
        tausch[k] = p;
        if (p != k) std::swap_ranges(M[k].begin() + k, M[k].begin() + N, M[p].begin() + k);
        for (int i = k + 1; i < N; ++i) {
            const double f = M[i][k] / M[k][k];
            M[i][k] = f;
            if (f == 0) continue;
            ZeileAbziehen<Breite>(M[i].data(), M[k].data(), f, k + 1, N);
        }
    }
    return true;
}

bool ZerlegenSse(TMatrix& M, std::array<int, Max>& tausch, int N) {
    return ZerlegenMit<2>(M, tausch, N);
}

[[gnu::target("avx")]] bool ZerlegenAvx(TMatrix& M, std::array<int, Max>& tausch, int N) {
    return ZerlegenMit<4>(M, tausch, N);
}

// b becomes J^-1 b with the factors of J alone; false where a value is undefined.
template <int Breite>
[[gnu::always_inline]] inline bool ZerlegtLoesenMit(const TZerlegung& z, TVektor& b) {
    const int N = z.N;
    for (int k = 0; k < N; ++k) {
        if (z.Tausch[k] != k) std::swap(b[k], b[z.Tausch[k]]);
        ZeileAbziehen<Breite>(b.data(), z.L[k].data(), b[k], k + 1, N);
    }
    for (int k = N - 1; k >= 0; --k) {
        b[k] /= z.LU[k][k];
        if (!std::isfinite(b[k])) return false;
        ZeileAbziehen<Breite>(b.data(), z.U[k].data(), b[k], 0, k);
    }
    return true;
}

bool ZerlegtLoesenSse(const TZerlegung& z, TVektor& b) {
    return ZerlegtLoesenMit<2>(z, b);
}

[[gnu::target("avx")]] bool ZerlegtLoesenAvx(const TZerlegung& z, TVektor& b) {
    return ZerlegtLoesenMit<4>(z, b);
}

bool ZerlegtLoesen(const TZerlegung& z, TVektor& b) {
    static const bool avx = __builtin_cpu_supports("avx");
    return avx ? ZerlegtLoesenAvx(z, b) : ZerlegtLoesenSse(z, b);
}

// b becomes A.J^-1 b, the factors taken where they are not kept; false where J is singular.
bool JLoesen(TVektor& b) {
    static const bool avx = __builtin_cpu_supports("avx");
    TZerlegung& z = Zerlegung;
    if (A.Zerlegt)
        for (const TZerlegung::TGemerkt& g : z.Gemerkt)
            if (g.Gueltig && g.B == b) {
                b = g.X;
                return true;
            }
    if (!A.Zerlegt) {
        z.Gemerkt = {};
        z.N = A.N;
        z.K = 0;
        z.LU = A.J;
        if (!(avx ? ZerlegenAvx(z.LU, z.Tausch, z.N) : ZerlegenSse(z.LU, z.Tausch, z.N))) return false;
        for (int i = 0; i < z.N; ++i)
            for (int k = 0; k < z.N; ++k) {
                if (k < i) z.L[k][i] = z.LU[i][k];
                if (k > i) z.U[k][i] = z.LU[i][k];
            }
        A.Zerlegt = true;
    }
    if (!ZerlegtLoesen(z, b)) return false;
    // The corrections (I - p s^T), in the order they were made.
    for (int m = 0; m < z.K; ++m) {
        double sb = 0;
        for (int j = 0; j < z.N; ++j)
            sb += z.S[m][j] * b[j];
        ZeileAbziehen<2>(b.data(), z.P[m].data(), sb, 0, z.N);
    }
    for (int i = 0; i < z.N; ++i)
        if (!std::isfinite(b[i])) return false;
    return true;
}

// The solution of right-hand side b kept, for the step planned next.
void JMerken(int platz, const TVektor& b, const TVektor& x) {
    for (int i = 0; i < Zerlegung.N; ++i)
        if (!std::isfinite(x[i])) return;
    TZerlegung::TGemerkt& g = Zerlegung.Gemerkt[platz];
    g.Gueltig = true;
    g.B = b;
    g.X = x;
}

// A.J has just become A.J + d s^T: the kept factors follow, or are dropped where the
// correction nearly makes J singular or too many are kept.
// d = (F - FB - J s) / ss: where the step from the base FB was planned with these factors,
// J^-1 FB is kept, and J^-1 d = (J^-1 F - J^-1 FB - s) / ss takes one solution, J^-1 F, which
// with the correction also gives the next step's Newton step from either F or FB.
void ZerlegungKorrigieren(const TVektor& d, const TVektor& s, double ss, const TVektor& F, const TVektor& FB) {
    if (!A.Zerlegt) return;
    TZerlegung& z = Zerlegung;
    const int N = z.N;
    TVektor w = d, hf = F, hb{}, nb{};
    for (int j = 0; j < N; ++j)
        nb[j] = -FB[j];
    bool ok = z.K < KorrekturenMax, mitBasis = false;
    if (ok)
        for (const TZerlegung::TGemerkt& g : z.Gemerkt)
            if (g.Gueltig && g.B == nb) {
                hb = g.X; // J^-1 (-FB)
                mitBasis = true;
            }
    if (ok && mitBasis) {
        ok = JLoesen(hf);
        for (int j = 0; ok && j < N; ++j)
            w[j] = (hf[j] + hb[j] - s[j]) / ss;
    } else if (ok) {
        ok = JLoesen(w);
    }
    A.Zerlegt = false;
    z.Gemerkt = {};
    if (!ok) return;
    double sw = 0;
    for (int j = 0; j < z.N; ++j)
        sw += s[j] * w[j];
    const double nenner = 1 + sw;
    if (!(std::fabs(nenner) > 1e-2) || !std::isfinite(nenner)) return;
    for (int j = 0; j < z.N; ++j)
        z.P[z.K][j] = w[j] / nenner;
    z.S[z.K] = s;
    ++z.K;
    A.Zerlegt = true;
    if (!mitBasis) return;
    // (I - p s^T) applied to the solutions of -FB and F: those of the corrected slopes.
    const auto korrigiert = [&](TVektor x) {
        double sx = 0;
        for (int j = 0; j < N; ++j)
            sx += s[j] * x[j];
        ZeileAbziehen<2>(x.data(), z.P[z.K - 1].data(), sx, 0, N);
        return x;
    };
    TVektor nf{}, xf = korrigiert(hf);
    for (int j = 0; j < N; ++j) {
        nf[j] = -F[j];
        xf[j] = -xf[j];
    }
    JMerken(0, nb, korrigiert(hb));
    JMerken(1, nf, xf);
}

void Residuen(int V, TVektor& F) {
    const TBSystem& blk = BDaten->Block[V];
    for (int i = 0; i < A.N; ++i) {
        const TBIteration& I = blk.Iter[A.Feuer[i]];
        F[i] = blk.Seg[A.Segment[i]].PZVorh - (I.PW + I.PL);
    }
}

// Slope of the heat generator's pressure curve against its load ratio; at rest the curve of
// a heat generator out of operation is flat, so the slope is taken at a tenth of the flow.
double KurvenSteigung(int V, int i, double u) {
    const TBSystem& blk = BDaten->Block[V];
    const int e = blk.VarLaststufe;
    const double l = std::max(std::fabs(u), Regularisierung);
    const double h = 1e-4;
    // The curves read once for both points.
    const TWerzKennlinien k = f_WerzKennlinien(A.Feuer[i], e);
    const double d =
        (f_WerzDruckKennlinie(k, A.Aktiv[i], l + h) - f_WerzDruckKennlinie(k, A.Aktiv[i], l - h)) / (2 * h);
    return std::isfinite(d) && d > 0 ? d : 0;
}

// Slope of the heat generator's flue-gas temperature against its load ratio (K per unit).
double TemperaturSteigung(int V, int i, double u) {
    if (!(u > 0)) return 0;
    const int e = BDaten->Block[V].VarLaststufe;
    const double h = 5e-4;
    const double l = std::max(u, 2 * h);
    const TWerzKennlinien k = f_WerzKennlinien(A.Feuer[i], e);
    const double d =
        (f_WerzTemperaturKennlinie(k, A.Aktiv[i], l + h) - f_WerzTemperaturKennlinie(k, A.Aktiv[i], l - h)) / (2 * h);
    return std::isfinite(d) ? d : 0;
}

// The slopes as the pressure terms of the current state give them. A balance falls with the
// flows by the losses of every segment its chain passes (a loss grows with the square of its
// flow) and by the slope of the heat generator's curve; it rises where more flow warms the
// gas: in its own pipes it cools less, and downstream of a junction the warmer mixture
// carries the draught of every shared section. The temperatures' changes are carried along
// the network from the heat generators to the outlet, as the walk carries the gas.
// Each row of a segment is zero outside the unknowns whose gas reaches it (its mask, bit j for
// unknown j), so only those entries are formed: each as the full row formed it, to the bit. A
// factor that is not finite would spread over the whole row, which is then formed whole.
void SteigungenSchaetzen(int V, const TVektor& u, const std::vector<TSegZustand>& zs) {
    const TBSystem& blk = BDaten->Block[V];
    const int N = A.N;
    const int fall = blk.VarBit8 ? 1 : 0;
    double mref = 0;
    for (int i = 0; i < N; ++i)
        mref += A.Nenn[i];
    mref = Regularisierung * mref / std::max(N, 1);

    using TMaske = std::uint32_t;
    static_assert(Max <= 32);
    const TMaske alle = N >= 32 ? ~TMaske(0) : (TMaske(1) << N) - 1;
    const auto fuer = [alle, N](TMaske m, auto&& f) {
        if (m == alle) {
            for (int j = 0; j < N; ++j)
                f(j);
            return;
        }
        for (; m != 0; m &= m - 1)
            f(std::countr_zero(m));
    };

    // Per segment, against every unknown: outlet temperature and net pressure term.
    const std::size_t z = A.Stellen.size();
    static std::vector<TVektor> dTA, dNetto;
    static std::vector<TMaske> maskeTA, maskeNetto, durch;
    dTA.assign(z, TVektor{});
    dNetto.assign(z, TVektor{});
    maskeTA.assign(z, 0);
    maskeNetto.assign(z, 0);
    durch.assign(z, 0);
    for (std::size_t k = 0; k < z; ++k)
        for (int j : A.Stellen[k].Durch)
            durch[k] |= TMaske(1) << j;
    TVektor dM{}, dTE{};
    for (std::size_t k = 0; k < z; ++k) {
        const TAbgleich::TStelle& st = A.Stellen[k];
        const TSegZustand& sg = zs[k];
        const double m = sg.Massenstrom;
        dM = {};
        for (int j : st.Durch)
            dM[j] = A.Nenn[j];
        const TMaske maskeM = durch[k];
        dTE = {};
        TMaske maskeTE = 0;
        if (st.Beginn >= 0) {
            dTE[st.Beginn] = TemperaturSteigung(V, st.Beginn, u[st.Beginn]);
            maskeTE = TMaske(1) << st.Beginn;
        } else if (st.Vor.size() == 1) {
            dTE = dTA[st.Vor[0]];
            maskeTE = maskeTA[st.Vor[0]];
        } else if (!st.Vor.empty()) {
            // The mixture at a junction: each inflow weighs with its heat flow.
            double D = 0;
            for (int p : st.Vor) {
                const TSegZustand& q = zs[p];
                if (q.Massenstrom > 0) D += q.Massenstrom * q.Cp;
            }
            if (D > 0)
                for (int p : st.Vor) {
                    const TAbgleich::TStelle& sp = A.Stellen[p];
                    const TSegZustand& q = zs[p];
                    if (!(q.Massenstrom > 0)) continue;
                    const double c = q.Cp / D;
                    // As ZeileAddieren forms it.
                    const double f = -(c * q.Massenstrom);
                    const TMaske mp = std::isfinite(f) ? maskeTA[p] : alle;
                    fuer(mp, [&](int j) { dTE[j] -= f * dTA[p][j]; });
                    maskeTE |= mp;
                    for (int j : sp.Durch)
                        dTE[j] += c * A.Nenn[j] * (q.TA - sg.TE);
                    maskeTE |= durch[p];
                }
        }
        // Losses: each with the square of the flow it is formed with. The terms at the end of
        // the segment (the junction or transition, the change to the next mean velocity) are
        // formed with the next segment's flow: near rest of the own flow they are most of the
        // loss and do not vanish with it.
        TMaske maskeN = 0;
        if (st.Abgas && std::fabs(m) > 1e-12) {
            double naechste = 0, mn = 0;
            if (st.Nach >= 0) {
                const TSegZustand& n = zs[st.Nach];
                mn = n.Massenstrom;
                naechste = sg.S70 * sg.PAustritt + sg.S59 * 0.5 * n.WM * n.WM * n.RhoM;
                if (!std::isfinite(naechste) || !(std::fabs(mn) > 1e-12)) naechste = 0;
            }
            double g = 2 * (sg.PVerlust - naechste) / m;
            if (!std::isfinite(g)) g = 0;
            if (g > 0 && std::fabs(m) < mref) g *= mref / std::fabs(m);
            const double gn = naechste != 0 ? 2 * naechste / mn : 0;
            maskeN = std::isfinite(g) ? maskeM : alle;
            fuer(maskeN, [&](int j) { dNetto[k][j] = g * dM[j]; });
            if (gn != 0) {
                for (int j : A.Stellen[st.Nach].Durch)
                    dNetto[k][j] += gn * A.Nenn[j];
                maskeN |= durch[st.Nach];
            }
        }
        maskeNetto[k] = maskeN;
        // A segment at rest or run back keeps the temperatures of its surroundings.
        if (!(m > 0)) continue;
        TVektor dTM{};
        TMaske maskeTM = 0;
        const double x = sg.NTU;
        if (std::isfinite(x) && x > 0 && x <= 99) {
            const double t = fall == 0 ? blk.TuD : sg.Tu;
            const double ex = std::exp(-x);
            const double phi = (1 - ex) / x;
            const double dphi = (ex * (1 + x) - 1) / (x * x);
            // The inner heat transfer grows with Re^0.8 in turbulent flow.
            double eps = 0;
            if (sg.Re > 2300 && std::isfinite(sg.AlphaI) && sg.AlphaI > 0 && std::isfinite(sg.K))
                eps = 0.8 * sg.K / sg.AlphaI;
            const double te = sg.TE - t;
            const double a = x * (eps - 1);
            const bool endlich = std::isfinite(a) && std::isfinite(m) && std::isfinite(ex) && std::isfinite(te) &&
                                 std::isfinite(phi) && std::isfinite(dphi) && std::isfinite(ex * te) &&
                                 std::isfinite(dphi * te);
            maskeTM = endlich ? (maskeTE | maskeM) : alle;
            fuer(maskeTM, [&](int j) {
                const double dx = x * (eps - 1) * dM[j] / m;
                dTA[k][j] = ex * dTE[j] - ex * te * dx;
                dTM[j] = phi * dTE[j] + dphi * te * dx;
            });
            maskeTA[k] = maskeTM;
        } else if (!(x > 99)) {
            dTA[k] = dTE;
            dTM = dTE;
            maskeTA[k] = maskeTM = maskeTE;
        }
        if (!st.Abgas) continue;
        // Buoyancy, (rho_L - rho_M) H g with rho_M = p / (R T_M), and the losses, which grow
        // with the gas's volume.
        const double tm = sg.TM;
        const double auftrieb = tm > 0 ? 9.81 * blk.Lage[st.Segment].H * sg.RhoM / tm : 0;
        const double warm = sg.PVerlust > 0 && tm > 0 ? sg.PVerlust / tm : 0;
        // As ZeileAddieren forms it.
        const double f = -(warm - auftrieb);
        const TMaske mt = std::isfinite(f) ? maskeTM : alle;
        fuer(mt, [&](int j) { dNetto[k][j] -= f * dTM[j]; });
        maskeNetto[k] |= mt;
    }
    for (int i = 0; i < N; ++i) {
        TVektor& zeile = A.J[i];
        zeile = {};
        for (int k : A.Kette[i]) {
            if (maskeNetto[k] == alle)
                ZeileAbziehen<2>(zeile.data(), dNetto[k].data(), 1.0, 0, N);
            else
                fuer(maskeNetto[k], [&](int j) { zeile[j] -= 1.0 * dNetto[k][j]; });
        }
    }
    for (int i = 0; i < N; ++i) {
        A.J[i][i] -= KurvenSteigung(V, i, u[i]);
        // A chain without any loss still gets a slope, so that the step stays finite.
        if (!(A.J[i][i] < 0)) A.J[i][i] = -1e-3;
    }
    A.JGeschaetzt = true;
    A.Zerlegt = false;
}

// The slopes from the pressure terms of the state the network holds, which is u.
void SteigungenSchaetzen(int V, const TVektor& u) {
    static std::vector<TSegZustand> zustand;
    ZustandErfassen(V, zustand);
    SteigungenSchaetzen(V, u, zustand);
}

// The slopes at the state u, whose balances are F: from the pressure terms of u for every
// heat generator whose gas runs forward along its whole chain, by a walk from u for every
// other (gas run back, or a heat generator out of operation near rest): there the balance
// bends and jumps with the direction of flow, which no slope of a state shows.
void SteigungenDifferenzen(int V, const std::function<void()>& Gehen, const TVektor& u, const TVektor& F,
                           bool Alle = false) {
    const TPhase phase(PhaseDifferenzen);
    // The network holds the state at u already when u was the last walk; the state of the
    // base is kept from its walk.
    static std::vector<TSegZustand> gegangen;
    const std::vector<TSegZustand>* zustand = &gegangen;
    if (A.GegangenBekannt && A.Gegangen == u) {
        ZustandErfassen(V, gegangen);
    } else if (A.BasisErfasst && u == A.UBasis) {
        zustand = &BasisZustand;
        A.BasisOffen = true;
    } else {
        A.UPlan = u;
        A.Geplant = true;
        Gehen();
        ++AbgleichGaenge;
        if (A.OhneVerlauf) {
            A.Gegangen = u;
            A.GegangenBekannt = true;
        }
        ZustandErfassen(V, gegangen);
    }
    const std::vector<TSegZustand>& zs = *zustand;
    SteigungenSchaetzen(V, u, zs);
    for (int k = 0; k < A.N; ++k) {
        bool geschaetzt = !Alle && !A.Vorsichtig && A.Einzeln == 0 && u[k] > VorwaertsAb;
        for (int i : A.Kette[k])
            geschaetzt = geschaetzt && zs[i].Massenstrom > 0;
        A.Geschaetzt = A.Geschaetzt || geschaetzt;
        if (geschaetzt) continue;
        // Away from the operated heat generator's lowest flow.
        double h = A.Aktiv[k] && u[k] - Differenz < Untergrenze ? Differenz : -Differenz;
        // Right at rest the balance of a heat generator out of operation lies flat, with
        // small humps where the gas in its pipes changes with the direction of flow: its
        // slope is taken across rest, as far on the other side. Further off rest the curve
        // is smooth and bends strongly towards rest: a slope taken across it there was a
        // third of the true one, the steps overshot and stalled.
        if (!A.Aktiv[k] && std::fabs(u[k]) < QuerAbRuhe)
            h = -u[k] - (u[k] < 0 ? -Regularisierung : Regularisierung);
        A.UPlan = u;
        A.UPlan[k] += h;
        A.Geplant = true;
        Gehen();
        ++AbgleichGaenge;
        A.Gegangen = A.UPlan;
        A.GegangenBekannt = true;
        TVektor Fk{};
        Residuen(V, Fk);
        for (int i = 0; i < A.N; ++i)
            A.J[i][k] = (Fk[i] - F[i]) / h;
    }
    A.JGeschaetzt = false;
    A.Zerlegt = false;
}

// The slopes along the last move from the base: what the slopes missed in its direction.
void SteigungenNachfuehren(const TVektor& u, const TVektor& F) {
    TVektor s{};
    double ss = 0;
    for (int i = 0; i < A.N; ++i) {
        s[i] = u[i] - A.UBasis[i];
        ss += s[i] * s[i];
    }
    if (!(ss > 1e-16)) return;
    TVektor d{}, js{};
    MalVektor(A.J, s, A.N, js);
    for (int i = 0; i < A.N; ++i) {
        d[i] = (F[i] - A.FBasis[i] - js[i]) / ss;
        if (!std::isfinite(d[i])) {
            A.Zerlegt = false;
            return;
        }
        ZeileAddieren(A.J[i].data(), s.data(), d[i], A.N);
    }
    ZerlegungKorrigieren(d, s, ss, F, A.FBasis);
}

// The largest part of the step that keeps every flow in its range: an operated heat
// generator at least at half its flow and a hundredth of its stage flow, no load ratio
// moving by more than 1 in one step.
double Kuerzung(const TVektor& u, const TVektor& s) {
    double l = 1;
    for (int i = 0; i < A.N; ++i) {
        if (s[i] == 0) continue;
        l = std::min(l, 1 / std::fabs(s[i]));
        if (A.Aktiv[i] && s[i] < 0) {
            const double boden = std::max(Untergrenze, 0.5 * u[i]);
            l = std::min(l, std::max(u[i] - boden, 0.0) / -s[i]);
        }
    }
    return l;
}

// The step on balances F with slopes J (N unknowns) within the trust region: the Newton step
// where it fits, else towards it from the steepest descent of their sum of squares (dog-leg).
TVektor DogLeg(const TMatrix& J, const TVektor& F, int N, bool eigene = false) {
    TVektor n{};
    for (int i = 0; i < N; ++i)
        n[i] = -F[i];
    // J is A.J itself: its kept factors serve.
    const bool newton = eigene ? JLoesen(n) : Loesen(J, n, N);
    if (eigene && newton) {
        TVektor b{};
        for (int i = 0; i < N; ++i)
            b[i] = -F[i];
        JMerken(0, b, n);
    }
    // The Newton step where it fits; the steepest descent only where it does not.
    if (newton && Laenge(n, N) <= A.Radius) return n;
    TVektor g{}; // gradient of half the sum of squares: J^T F
    for (int i = 0; i < N; ++i)
        ZeileAddieren(g.data(), J[i].data(), F[i], N);
    TVektor jg{};
    MalVektor(J, g, N, jg);
    const double gg = Quadratsumme(g, N), jgjg = Quadratsumme(jg, N);
    TVektor c{}; // steepest-descent minimiser
    if (jgjg > 0)
        for (int i = 0; i < N; ++i)
            c[i] = -gg / jgjg * g[i];
    TVektor s{};
    if (!newton || Laenge(c, N) >= A.Radius) {
        const double l = std::sqrt(gg);
        if (l > 0)
            for (int i = 0; i < N; ++i)
                s[i] = -A.Radius / l * g[i];
    } else {
        // From c towards n up to the radius: |c + t (n - c)| = radius.
        TVektor d{};
        for (int i = 0; i < N; ++i)
            d[i] = n[i] - c[i];
        double a = 0, b = 0, cc = 0;
        for (int i = 0; i < N; ++i) {
            a += d[i] * d[i];
            b += 2 * c[i] * d[i];
            cc += c[i] * c[i];
        }
        cc -= A.Radius * A.Radius;
        const double t = a > 0 ? (-b + std::sqrt(std::max(b * b - 4 * a * cc, 0.0))) / (2 * a) : 0;
        for (int i = 0; i < N; ++i)
            s[i] = c[i] + t * d[i];
    }
    return s;
}

// The step from the base. An operated heat generator already at its lowest flow whose step
// would take it lower cuts every step to nothing. Where that holds for every operated one,
// they are held there and the step is planned on the balances of those out of operation
// alone, which then still reach theirs; the shortfall left is what the reduced problem then
// shows in a few walks. (Where only some operated ones are held, the state the steps then
// reach made showing a shortfall much dearer.)
void Planen() {
    const int N = A.N;
    const TVektor& F = A.FBasis;
    TVektor s = DogLeg(A.J, F, N, true);
    std::array<int, Max> frei{};
    int M = 0;
    bool alleAmBoden = true;
    for (int i = 0; i < N; ++i) {
        if (!A.Aktiv[i]) {
            frei[M++] = i;
            continue;
        }
        alleAmBoden = alleAmBoden && s[i] < 0 && A.UBasis[i] <= Untergrenze * (1 + 1e-6);
    }
    if (alleAmBoden && M < N && M > 0) {
        TMatrix Jf{};
        TVektor Ff{};
        for (int a = 0; a < M; ++a) {
            Ff[a] = F[frei[a]];
            for (int b = 0; b < M; ++b)
                Jf[a][b] = A.J[frei[a]][frei[b]];
        }
        const TVektor sf = DogLeg(Jf, Ff, M);
        s = {};
        for (int a = 0; a < M; ++a)
            s[frei[a]] = sf[a];
    }
    const double k = Kuerzung(A.UBasis, s);
    TVektor js{};
    for (int i = 0; i < N; ++i) {
        s[i] *= k;
        A.UPlan[i] = A.UBasis[i] + s[i];
    }
    MalVektor(A.J, s, N, js);
    for (int i = 0; i < N; ++i)
        js[i] += F[i];
    A.Vorhersage = Quadratsumme(js, N);
    A.Geplant = true;
}

// Where the network holds the new base, its state is kept for the slopes taken there later.
void BasisSetzen(int V, const TVektor& u, const TVektor& F, double norm) {
    A.UBasis = u;
    A.FBasis = F;
    A.NormBasis = norm;
    A.DifferenzenAnBasis = false;
    A.SchaetzungAnBasis = false;
    // Only where walking the base again would give each heat generator the very flow it had,
    // and where a walk does not build on the walks before it by design.
    A.BasisErfasst = A.OhneVerlauf && A.GegangenBekannt && A.Gegangen == u;
    for (int i = 0; i < A.N && A.BasisErfasst; ++i)
        A.BasisErfasst = u[i] * A.Nenn[i] == A.Vorgabe[A.Feuer[i]];
    if (A.BasisErfasst) ZustandErfassen(V, BasisZustand);
}

// Where the coupled steps stall, the heat generators out of operation often pass rest
// together: each balance moves with its own flow by the square of it and the chains share
// little friction, but much of their buoyancy, so that the slopes of a state say little
// of a step of them all. Near rest a balance also jumps within a narrow band of flow, where
// the gas in the idle heat generator's pipes turns from room air to flue gas. Rounds in
// which each heat generator in turn balances its own pressure, the others held, get out of
// there: its balance is bracketed (it falls as its flow grows) and the bracket narrowed by
// false position, which holds across such a jump as no slope does. Where the rounds reach
// every balance, that state is walked next; else the coupled steps start again from there,
// with slopes by differences and a fresh trust region.
// Walks the network at the planned flows x and gives its residuals.
void PlanGehen(int V, const std::function<void()>& Gehen, const TVektor& x, TVektor& Fx) {
    A.UPlan = x;
    A.Geplant = true;
    Gehen();
    ++AbgleichGaenge;
    A.Gegangen = x;
    A.GegangenBekannt = true;
    Residuen(V, Fx);
}

double Groesstes(const TVektor& x, int N) {
    double m = 0;
    for (int i = 0; i < N; ++i)
        m = std::max(m, std::fabs(x[i]));
    return m;
}

bool ReduziertAusgleichen(int V, const std::function<void()>& Gehen, long Gaenge = -1);
constexpr long FruehGaenge = 100; // walks at most of the reduced problem taken early

// Every balance held but one, of an operated heat generator clearly short of draught.
bool NurBetriebeneKurz(const TVektor& F) {
    int kurz = 0;
    for (int i = 0; i < A.N; ++i) {
        if (std::fabs(F[i]) <= Grenze) continue;
        if (!A.Aktiv[i] || !(F[i] < -2 * Grenze)) return false;
        ++kurz;
    }
    return kurz == 1;
}

// The first rounds: one secant step per heat generator and round.
bool SekantenRunden(int V, const std::function<void()>& Gehen) {
    const TPhase phase(PhaseSekanten);
    const int N = A.N;
    TVektor u = A.UBasis, F = A.FBasis;
    const auto gehen = [&](const TVektor& x, TVektor& Fx) { PlanGehen(V, Gehen, x, Fx); };
    const auto groesstes = [N](const TVektor& x) { return Groesstes(x, N); };
    // Once only one operated heat generator's shortfall is left, the rounds end (below).
    for (int r = 0; r < SekantenRundenMax && !(groesstes(F) <= Grenze) && (A.Reduziert || !NurBetriebeneKurz(F));
         ++r) {
        for (int k = 0; k < N; ++k) {
            // A balance already held to half the tolerance costs two walks and gains
            // nothing; should the others' moves push it off, the next round takes it.
            if (std::fabs(F[k]) <= Grenze / 2) continue;
            double x0 = u[k], f0 = F[k];
            // The balance falls as the flow grows.
            double x1 = x0 + (f0 > 0 ? 0.02 : -0.02);
            if (A.Aktiv[k]) x1 = std::max(x1, Untergrenze);
            TVektor t = u, Ft{};
            t[k] = x1;
            gehen(t, Ft);
            for (int s = 0; s < Sekanten && std::fabs(Ft[k]) > Grenze / 10 && Ft[k] != f0; ++s) {
                const double f1 = Ft[k];
                double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
                x2 = std::clamp(x2, x1 - 0.2, x1 + 0.2);
                if (A.Aktiv[k]) x2 = std::max(x2, Untergrenze);
                if (!std::isfinite(x2)) break;
                x0 = x1;
                f0 = f1;
                x1 = x2;
                t[k] = x1;
                gehen(t, Ft);
            }
            if (std::isfinite(Quadratsumme(Ft, N))) {
                u = t;
                F = Ft;
            }
            // Every balance holds at the state just walked: the rest of the round would only
            // move what holds.
            if (groesstes(F) <= Grenze) break;
        }
    }
    BasisSetzen(V, u, F, Quadratsumme(F, N));
    A.Fortschritt = {A.NormBasis, Iterationsschritt};
    A.Fehlschlaege = 0;
    // The rounds reached every balance: that state is walked next.
    if (groesstes(F) <= Grenze) {
        A.UPlan = u;
        A.Geplant = true;
        A.Vorhersage = A.NormBasis;
        return true;
    }
    // Every balance holds but that of one operated heat generator, clearly short of draught:
    // the reduced problem at once. With the others held already it shows in a few walks
    // that there is no balance, where further steps and rounds cost hundreds of walks to
    // reach the same state. Left open, or not settled within a few walks, the steps go on
    // as ever.
    if (!A.Reduziert && NurBetriebeneKurz(F)) {
        A.Reduziert = true;
        if (ReduziertAusgleichen(V, Gehen, FruehGaenge)) {
            A.Vorhersage = 0;
            return true;
        }
        if (A.Nachgewiesen) {
            A.OhneGleichgewicht = true;
            return true;
        }
        A.Reduziert = false;
    }
    A.Differenzen = DifferenzenMax - 1;
    SteigungenDifferenzen(V, Gehen, A.UBasis, A.FBasis);
    A.DifferenzenAnBasis = true;
    A.Radius = 0.3 * std::sqrt(double(std::max(N, 1)));
    Planen();
    return true;
}

// One false-position step (Illinois) on unknown k inside the bracket xa..xb: the end that
// stays twice running has its value halved. False when the step or its walk gives no
// finite value; the bracket is then as before.
template <class TWalk>
bool IllinoisSchritt(const TWalk& gehen, int k, TVektor& t, TVektor& Ft, double& xa, double& fa, double& xb,
                     double& fb, TVektor& Fb, int& bleibt) {
    const double x = xb - fb * (xb - xa) / (fb - fa);
    if (!std::isfinite(x)) return false;
    t[k] = x;
    gehen(t, Ft);
    if (!std::isfinite(Ft[k])) return false;
    if ((Ft[k] > 0) == (fb > 0)) {
        if (bleibt == -1) fa /= 2;
        bleibt = -1;
    } else {
        xa = xb;
        fa = fb;
        if (bleibt == 1) fa /= 2;
        bleibt = 1;
    }
    xb = x;
    fb = Ft[k];
    Fb = Ft;
    return true;
}

// Every balance at the base clearly short of draught.
bool AlleKurz() {
    for (int i = 0; i < A.N; ++i)
        if (!(A.FBasis[i] < -2 * Grenze)) return false;
    return A.N > 0;
}

bool EinzelnAusgleichen(int V, const std::function<void()>& Gehen) {
    if (A.Einzeln >= EinzelnMax + 1 || !std::isfinite(A.NormBasis)) return false;
    // A system started from another's balance whose steps stall is started afresh at once:
    // the rounds cost a walk or two per heat generator each, and from a start that far off
    // they seldom reached the balance that the fresh start then found.
    if (A.Warm) return false;
    if (A.Einzeln == 0 && !A.AmBoden && Iterationsschritt - A.Fortschritt.second >= OhneFortschritt && AlleKurz()) {
        // Every balance short where the steps stall (not where they still creep on): the
        // operated heat generators are taken
        // to their lowest flow, where the steps then hold them (Planen) and balance the idle
        // ones; the shortfall left is shown by the reduced problem.
        A.AmBoden = true;
        TVektor u = A.UBasis, F{};
        for (int i = 0; i < A.N; ++i)
            if (A.Aktiv[i]) u[i] = Untergrenze;
        PlanGehen(V, Gehen, u, F);
        if (std::isfinite(Quadratsumme(F, A.N))) {
            BasisSetzen(V, u, F, Quadratsumme(F, A.N));
            A.Fortschritt = {A.NormBasis, Iterationsschritt};
            A.Fehlschlaege = 0;
            SteigungenSchaetzen(V, u);
            A.Radius = 0.3 * std::sqrt(double(std::max(A.N, 1)));
            Planen();
            return true;
        }
    }
    ++A.Einzeln;
    if (A.Einzeln <= EinzelnMax) return SekantenRunden(V, Gehen);
    const TPhase phase(PhaseKlammern);
    const int N = A.N;
    TVektor u = A.UBasis, F = A.FBasis;
    const auto gehen = [&](const TVektor& x, TVektor& Fx) { PlanGehen(V, Gehen, x, Fx); };
    const auto groesstes = [N](const TVektor& x) { return Groesstes(x, N); };
    for (int r = 0; r < Runden && !(groesstes(F) <= Grenze); ++r) {
        for (int k = 0; k < N; ++k) {
            if (std::fabs(F[k]) <= Grenze / 4) continue;
            TVektor t = u, Ft = F;
            // The bracket: a flow on each side of the balance.
            double xa = u[k], fa = F[k], xb = xa, fb = fa;
            double h = fa > 0 ? Schrittweite : -Schrittweite;
            bool geklammert = false;
            for (int w = 0; w < Erweiterungen && !geklammert; ++w) {
                double x = xa + h;
                if (A.Aktiv[k]) x = std::max(x, Untergrenze);
                if (x == xa) break;
                t[k] = x;
                gehen(t, Ft);
                if (!std::isfinite(Ft[k])) break;
                if ((Ft[k] > 0) != (fa > 0)) {
                    xb = x;
                    fb = Ft[k];
                    geklammert = true;
                } else if (std::fabs(Ft[k]) < std::fabs(fa)) {
                    xa = x;
                    fa = Ft[k];
                    u = t;
                    F = Ft;
                    h *= 2;
                } else {
                    break;
                }
            }
            if (!geklammert) continue;
            // Illinois: an end that stays has its value halved.
            int bleibt = 0;
            TVektor Fb = Ft;
            for (int w = 0; w < Eingrenzungen && std::fabs(fa) > Grenze / 4 && std::fabs(fb) > Grenze / 4;
                 ++w)
                if (!IllinoisSchritt(gehen, k, t, Ft, xa, fa, xb, fb, Fb, bleibt)) break;
            // The better end of the bracket.
            u[k] = xb;
            F = Fb;
        }
    }
    BasisSetzen(V, u, F, Quadratsumme(F, N));
    A.Fortschritt = {A.NormBasis, Iterationsschritt};
    A.Fehlschlaege = 0;
    if (groesstes(F) <= Grenze) {
        A.UPlan = u;
        A.Geplant = true;
        A.Vorhersage = A.NormBasis;
        return true;
    }
    A.Differenzen = DifferenzenMax - 1;
    SteigungenDifferenzen(V, Gehen, A.UBasis, A.FBasis);
    A.DifferenzenAnBasis = true;
    A.Radius = 0.3 * std::sqrt(double(std::max(N, 1)));
    Planen();
    return true;
}

// Where the steps find no balance, the system is reduced to one unknown: the flow of the
// operated heat generator furthest from its balance, every other balance held by rounds at
// each of its flows. Along that line the residual is a function of one flow: it rises with
// the flow where the gas's heat adds buoyancy and falls where friction wins, so a balance
// of the whole system is a change of its sign. A sign change is narrowed to the balance.
// Short of draught over the whole allowed range of the flow (1 % to 300 % of the stage
// flow), the humps of the curve narrowed between the flows scanned, the system has no
// balance there. Two physical rules take the place of a scan where the rest cannot be
// balanced: another operated heat generator short at every flow of its own (scanned) with
// the rest balanced makes the system short at that flow, and past the flows where the
// residual already falls short, more flow only adds friction.
constexpr double ReduziertBis = 3;     // of the stage flow, the top of the allowed range
constexpr int AndereRunden = 20;       // rounds balancing the others at one flow
constexpr int EinzelSchritte = 40;     // walks to balance one unknown at most
constexpr int ReduziertEingrenzen = 16; // false-position steps on the reduced residual
constexpr int GipfelSchritte = 8;       // golden-section steps at a hump of the curve
constexpr int Kandidaten = 2;           // heat generators tried as the one unknown
constexpr int SchritteLetzte = 95;      // step from which the reduced problem is taken at last
constexpr double Reserve = 2 * Grenze;  // Pa, the least shortfall shown
constexpr int GenauPunkte = 8;          // flows scanned again at a hump, besides the first
constexpr int GenauRunden = 3;          // rounds holding the others closer
constexpr int GenauSchritte = 6;        // secant steps of one of them per round

using TGehen = std::function<void(const TVektor&, TVektor&)>;

enum class TEinzeln { Ok, Kurz, Offen };

constexpr double Ziel = Grenze / 2; // Pa, the balance of one unknown within the rounds
constexpr double GenauZiel = Ziel / 25; // Pa, the others held closer at the top of a hump

// The backflows of unknown j below xa scanned for a change of the residual's sign; true
// with the bracket [xa, xb] set and u, F at xa, as t, Ft at xb.
bool Rueckwaerts(const TGehen& gehen, int j, TVektor& u, TVektor& F, TVektor& t, TVektor& Ft, int& walks,
                 double& xa, double& fa, double& xb, double& fb) {
    static const double raster[] = {-0.03, -0.06, -0.1, -0.15, -0.2, -0.3, -0.45, -0.65,
                                    -0.9,  -1.2,  -1.6, -2.0,  -2.5, -ReduziertBis};
    double xv = xa, fv = fa;
    TVektor Fv = F;
    for (double r : raster) {
        if (r >= xv) continue;
        if (walks >= EinzelSchritte) return false;
        t = u;
        t[j] = r;
        gehen(t, Ft);
        ++walks;
        if (!std::isfinite(Ft[j])) return false;
        if ((Ft[j] > 0) != (fv > 0)) {
            xa = xv;
            fa = fv;
            u[j] = xv;
            F = Fv;
            xb = r;
            fb = Ft[j];
            return true;
        }
        xv = r;
        fv = Ft[j];
        Fv = Ft;
    }
    return false;
}

// Balances unknown j alone, the others held: bracket the balance stepping away from the
// state while the residual comes closer to zero (the balance falls as the flow grows), then
// narrow it by false position (Illinois). Kurz: an operated heat generator short of draught
// at every flow of its own up to 150 %. rueckwaerts: an idle one's backflows are scanned too.
TEinzeln EinzelnAbgleichen(const TGehen& gehen, int j, TVektor& u, TVektor& F, bool rueckwaerts = false) {
    if (std::fabs(F[j]) <= Ziel) return TEinzeln::Ok;
    int walks = 0;
    TVektor t = u, Ft = F;
    double xa = u[j], fa = F[j], xb = xa, fb = fa;
    double h = fa > 0 ? Schrittweite : -Schrittweite;
    bool geklammert = false;
    while (!geklammert) {
        if (walks >= EinzelSchritte) return TEinzeln::Offen;
        double x = xa + h;
        if (A.Aktiv[j]) x = std::max(x, Untergrenze);
        // Short at its smallest flow, or short where less flow takes draught away: its
        // curve need not fall all the way, since the gas's heat adds draught with more flow
        // and the flow regime changes at small flows. The flows above are scanned for the
        // falling branch's balance (from enough draught to too little); short at every
        // one, it is short.
        const auto aufwaerts = [&]() {
            double xv = xa, fv = fa;
            TVektor Fv = F;
            bool genug = false;
            for (double r : {0.03, 0.06, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.65, 0.8, 1.0, 1.25, 1.5}) {
                if (r <= xa) continue;
                t[j] = r;
                gehen(t, Ft);
                ++walks;
                if (!std::isfinite(Ft[j])) return TEinzeln::Offen;
                if (genug && Ft[j] < 0) {
                    xa = xv;
                    fa = fv;
                    u = t;
                    u[j] = xv;
                    F = Fv;
                    xb = r;
                    fb = Ft[j];
                    geklammert = true;
                    return TEinzeln::Ok;
                }
                genug = genug || Ft[j] > 0;
                xv = r;
                fv = Ft[j];
                Fv = Ft;
            }
            return genug || !A.Aktiv[j] ? TEinzeln::Offen : TEinzeln::Kurz;
        };
        if (x == xa) {
            if (!(fa < -Grenze)) return TEinzeln::Offen;
            const TEinzeln e = aufwaerts();
            if (geklammert) break;
            return e;
        }
        t[j] = x;
        gehen(t, Ft);
        ++walks;
        if (!std::isfinite(Ft[j])) return TEinzeln::Offen;
        if ((Ft[j] > 0) != (fa > 0)) {
            xb = x;
            fb = Ft[j];
            geklammert = true;
        } else if (std::fabs(Ft[j]) < std::fabs(fa)) {
            xa = x;
            fa = Ft[j];
            u = t;
            F = Ft;
            if (std::fabs(fa) <= Ziel) return TEinzeln::Ok;
            h *= 2;
        } else if (fa > 0) {
            // Past a hump of the curve with draught to spare: friction wins further up.
            xa = x;
            fa = Ft[j];
            u = t;
            F = Ft;
            h *= 2;
        } else {
            const TEinzeln e = aufwaerts();
            if (geklammert) break;
            // One out of operation short of draught at every flow above: the chimney may
            // still push gas back through it, its own resistance then working for it, past
            // a dip of the residual around rest; where asked, the backflows are scanned.
            if (rueckwaerts && !A.Aktiv[j] && Rueckwaerts(gehen, j, u, F, t, Ft, walks, xa, fa, xb, fb)) {
                geklammert = true;
                break;
            }
            return e;
        }
    }
    TVektor Fb = Ft;
    int bleibt = 0;
    while (std::fabs(fb) > Ziel && walks < EinzelSchritte) {
        if (!IllinoisSchritt(gehen, j, t, Ft, xa, fa, xb, fb, Fb, bleibt)) return TEinzeln::Offen;
        ++walks;
    }
    u = t;
    u[j] = xb;
    F = Fb;
    return std::fabs(fb) <= Ziel ? TEinzeln::Ok : TEinzeln::Offen;
}

// Every balance but that of unknown k, by rounds over the others. Kurz: every other holds
// but operated heat generators short of draught at every flow of their own.
TEinzeln AndereAbgleichen(const TGehen& gehen, int k, TVektor& u, TVektor& F) {
    std::array<TEinzeln, Max> stand{};
    const auto ergebnis = [&] {
        bool kurz = false;
        for (int j = 0; j < A.N; ++j) {
            if (j == k || std::fabs(F[j]) <= Grenze) continue;
            if (stand[j] != TEinzeln::Kurz || !(F[j] < -Grenze)) return TEinzeln::Offen;
            kurz = true;
        }
        return kurz ? TEinzeln::Kurz : TEinzeln::Ok;
    };
    const auto runden = [&] {
        for (int r = 0; r < AndereRunden && ergebnis() == TEinzeln::Offen; ++r)
            for (int j = 0; j < A.N; ++j)
                if (j != k && std::fabs(F[j]) > Ziel) stand[j] = EinzelnAbgleichen(gehen, j, u, F, A.Rueckwaerts);
        return ergebnis();
    };
    if (runden() != TEinzeln::Kurz) return ergebnis();
    // Short each on its own may still be enough together: the flue gas of each warms the
    // chimney for the others. The short ones together at a few shares of their stage flow:
    // where one of them then has draught to spare, the rounds once more from there.
    const TVektor uKurz = u, FKurz = F;
    const std::array<TEinzeln, Max> standKurz = stand;
    bool genug = false;
    for (double r : {0.1, 0.3, 1.0}) {
        for (int j = 0; j < A.N; ++j)
            if (j != k && standKurz[j] == TEinzeln::Kurz) u[j] = r;
        gehen(u, F);
        for (int j = 0; j < A.N; ++j)
            genug = genug || (j != k && standKurz[j] == TEinzeln::Kurz && F[j] > 0);
        if (genug) break;
    }
    if (genug) {
        for (int j = 0; j < A.N; ++j)
            if (j != k && stand[j] == TEinzeln::Kurz) stand[j] = TEinzeln::Offen;
        if (runden() == TEinzeln::Ok) return TEinzeln::Ok;
    }
    u = uKurz;
    F = FKurz;
    stand = standKurz;
    return TEinzeln::Kurz;
}

struct TReduziert {
    double x = 0, g = 0;
    TVektor u{}, F{};
};

// The residual of unknown k at its flow x, the others balanced from the state u; false
// where they do not hold. Another operated heat generator short at every flow of its own
// while the rest hold makes the system short at x, whatever k's own residual is (Mangel).
constexpr double Mangel = -1e6;
bool ReduziertAuswerten(const TGehen& gehen, int k, double x, const TVektor& u, TReduziert& p) {
    p.x = x;
    p.u = u;
    p.u[k] = x;
    gehen(p.u, p.F);
    const TEinzeln e = AndereAbgleichen(gehen, k, p.u, p.F);
    if (e == TEinzeln::Offen || !std::isfinite(p.F[k])) return false;
    p.g = e == TEinzeln::Kurz ? Mangel : p.F[k];
    return true;
}

enum class TReduziertErgebnis { Offen, Gefunden, Keines };

// Illinois on the reduced residual between the flows of a and b, whose signs differ.
TReduziertErgebnis ReduziertKlammern(const TGehen& gehen, int k, TReduziert a, TReduziert b,
                                       TVektor& uGefunden) {
    double fa = a.g;
    int bleibt = 0;
    for (int w = 0; w < ReduziertEingrenzen; ++w) {
        const double x2 = b.x - b.g * (b.x - a.x) / (b.g - fa);
        TReduziert c;
        if (!std::isfinite(x2) || !ReduziertAuswerten(gehen, k, x2, b.u, c)) return TReduziertErgebnis::Offen;
        if (std::fabs(c.g) <= Grenze) {
            uGefunden = c.u;
            return TReduziertErgebnis::Gefunden;
        }
        if ((c.g > 0) == (b.g > 0)) {
            if (bleibt == -1) fa /= 2;
            bleibt = -1;
        } else {
            a = b;
            fa = b.g;
            if (bleibt == 1) fa /= 2;
            bleibt = 1;
        }
        b = c;
    }
    return TReduziertErgebnis::Offen;
}

// The residual of k at its flow x as ReduziertAuswerten gives it, the others then held much
// closer, each by secant steps of its own flow, so that their tolerance blurs it the less.
bool ReduziertGenau(const TGehen& gehen, int k, double x, const TVektor& u, TReduziert& p) {
    if (!ReduziertAuswerten(gehen, k, x, u, p)) return false;
    if (p.g == Mangel) return true;
    for (int runde = 0; runde < GenauRunden; ++runde) {
        bool gehalten = true;
        for (int j = 0; j < A.N; ++j) {
            if (j == k || std::fabs(p.F[j]) <= GenauZiel) continue;
            gehalten = false;
            TVektor t = p.u, Ft;
            double x0 = p.u[j], f0 = p.F[j];
            double x1 = x0 + (f0 > 0 ? Differenz : -Differenz), f1 = 0;
            for (int w = 0; w < GenauSchritte; ++w) {
                t[j] = x1;
                gehen(t, Ft);
                f1 = Ft[j];
                if (!std::isfinite(f1)) return false;
                if (std::fabs(f1) < std::fabs(p.F[j])) {
                    p.u = t;
                    p.F = Ft;
                }
                if (std::fabs(f1) <= GenauZiel || f1 == f0) break;
                const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
                x0 = x1;
                f0 = f1;
                x1 = std::clamp(x2, x0 - 0.1, x0 + 0.1);
            }
        }
        if (gehalten) break;
    }
    for (int j = 0; j < A.N; ++j)
        if (j != k && std::fabs(p.F[j]) > Ziel) return false;
    p.g = p.F[k];
    return true;
}

// Near the top of a hump that stays just below zero as the rounds hold the others, the hump is
// scanned again with them held closer, and its top narrowed by golden-section steps: a balance
// found there, or a crossing of zero narrowed to one. Where the top stays short, each other's
// tolerance may still lift it: by the change of k's residual against the other's, walked once
// at the top. Short of that too, and clearly short at every other flow scanned, the system is
// shown to have no balance; else it is left open.
TReduziertErgebnis GipfelGenau(const TGehen& gehen, int k, const std::vector<TReduziert>& punkte,
                               TVektor& uGefunden) {
    std::size_t i = 0;
    for (std::size_t q = 1; q < punkte.size(); ++q)
        if (punkte[q].g > punkte[i].g) i = q;
    for (std::size_t q = 0; q < punkte.size(); ++q)
        if ((q + 1 < i || q > i + 1) && !(punkte[q].g < -Reserve)) return TReduziertErgebnis::Offen;
    const double lo = punkte[i > 0 ? i - 1 : i].x, hi = punkte[i + 1 < punkte.size() ? i + 1 : i].x;
    const double h = (hi - lo) / GenauPunkte;
    TVektor u = punkte[i].u;
    // The highest residual below zero, the last one below and the last one above; Keines
    // from pruefen: go on.
    TReduziert unten, oben, ueber;
    bool untenBekannt = false, obenBekannt = false, ueberBekannt = false;
    const auto pruefen = [&](const TReduziert& p) {
        if (std::fabs(p.g) <= Grenze) {
            uGefunden = p.u;
            return TReduziertErgebnis::Gefunden;
        }
        if (p.g > 0) {
            if (untenBekannt) return ReduziertKlammern(gehen, k, unten, p, uGefunden);
            ueber = p;
            ueberBekannt = true;
            return TReduziertErgebnis::Keines;
        }
        if (ueberBekannt) return ReduziertKlammern(gehen, k, p, ueber, uGefunden);
        if (!obenBekannt || p.g > oben.g) {
            oben = p;
            obenBekannt = true;
        }
        unten = p;
        untenBekannt = true;
        return TReduziertErgebnis::Keines;
    };
    for (int s = 0; s <= GenauPunkte; ++s) {
        TReduziert p;
        if (!ReduziertGenau(gehen, k, lo + h * s, u, p) || p.g == Mangel) return TReduziertErgebnis::Offen;
        u = p.u;
        const TReduziertErgebnis e = pruefen(p);
        if (e != TReduziertErgebnis::Keines) return e;
    }
    if (!obenBekannt) return TReduziertErgebnis::Offen;
    double a = std::max(lo, oben.x - h), b = std::min(hi, oben.x + h);
    constexpr double phi = 0.6180339887498949;
    for (int w = 0; w < GipfelSchritte; ++w) {
        TReduziert c, d;
        if (!ReduziertGenau(gehen, k, b - phi * (b - a), oben.u, c) || c.g == Mangel ||
            !ReduziertGenau(gehen, k, a + phi * (b - a), oben.u, d) || d.g == Mangel)
            return TReduziertErgebnis::Offen;
        for (const TReduziert* q : {&c, &d}) {
            const TReduziertErgebnis e = pruefen(*q);
            if (e != TReduziertErgebnis::Keines) return e;
        }
        if (c.g > d.g)
            b = d.x;
        else
            a = c.x;
    }
    // What the others' tolerance may add to k's residual at the top.
    double zuschlag = 0;
    TVektor Ft;
    for (int j = 0; j < A.N; ++j) {
        if (j == k) continue;
        TVektor t = oben.u;
        t[j] += Differenz;
        gehen(t, Ft);
        const double dj = Ft[j] - oben.F[j];
        if (!std::isfinite(Ft[k]) || !(std::fabs(dj) > 0)) return TReduziertErgebnis::Offen;
        zuschlag += std::fabs((Ft[k] - oben.F[k]) / dj) * Grenze;
    }
    return oben.g + zuschlag < -Grenze ? TReduziertErgebnis::Keines : TReduziertErgebnis::Offen;
}

// The flows of k scanned first: an operated heat generator over its allowed range, one out of
// operation either way near rest. The first flow scanned is kept in erster.
TReduziertErgebnis ReduziertAbtasten(const TGehen& gehen, int k, TVektor& uGefunden, TReduziert& erster) {
    static const double raster[] = {0.01, 0.03, 0.06, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.65,
                                    0.8,  1.0,  1.25, 1.5, 2.0,  2.5, 3.0};
    std::vector<TReduziert> punkte;
    TVektor u = A.UBasis;
    for (double x : raster) {
        if (x > ReduziertBis) break;
        if (!A.Aktiv[k]) x = 0.4 * (x - 0.5); // out of operation: either way near rest, -0.2 .. 1
        TReduziert p;
        const bool gehalten = ReduziertAuswerten(gehen, k, x, u, p);
        if (gehalten && punkte.empty()) erster = p;
        if (!gehalten) {
            // Where the rest no longer balance past the flows where k's residual already
            // falls, short, every further flow of k adds friction to the sections it shares
            // with them: the rest of the range is short as well. k's own residual tells
            // whether it falls, also where another was short there (Mangel).
            const std::size_t z = punkte.size();
            if (z >= 2 && punkte[z - 1].g < -Grenze && punkte[z - 1].F[k] < punkte[z - 2].F[k]) {
                p.x = x;
                p.g = Mangel;
                punkte.push_back(p);
                break;
            }
            return TReduziertErgebnis::Offen;
        }
        u = p.u;
        if (std::fabs(p.g) <= Grenze) {
            uGefunden = p.u;
            return TReduziertErgebnis::Gefunden;
        }
        if (!punkte.empty() && (p.g > 0) != (punkte.back().g > 0))
            return ReduziertKlammern(gehen, k, punkte.back(), p, uGefunden);
        punkte.push_back(p);
    }
    if (punkte.size() < 3) return TReduziertErgebnis::Offen;
    // One sign at every flow scanned: short of draught is shown, a surplus at every flow is
    // left open. Where the residual comes closest to zero between two scanned flows (a hump
    // of the curve), golden-section steps find how close; the ends of the range are scanned.
    if (punkte.front().g > 0) return TReduziertErgebnis::Offen;
    double hoechstes = -std::numeric_limits<double>::infinity();
    for (const TReduziert& q : punkte)
        hoechstes = std::max(hoechstes, q.g);
    for (std::size_t i = 1; i + 1 < punkte.size(); ++i) {
        if (!(punkte[i].g >= punkte[i - 1].g && punkte[i].g >= punkte[i + 1].g)) continue;
        if (punkte[i].g == Mangel) continue; // short at every flow around
        double lo = punkte[i - 1].x, hi = punkte[i + 1].x;
        constexpr double phi = 0.6180339887498949;
        TVektor ug = punkte[i].u;
        TReduziert c, d;
        if (!ReduziertAuswerten(gehen, k, hi - phi * (hi - lo), ug, c) ||
            !ReduziertAuswerten(gehen, k, lo + phi * (hi - lo), c.u, d))
            return TReduziertErgebnis::Offen;
        for (int w = 0; w < GipfelSchritte; ++w) {
            if (!(c.g < -Grenze && d.g < -Grenze)) break;
            if (c.g > d.g) {
                hi = d.x;
                d = c;
                if (!ReduziertAuswerten(gehen, k, hi - phi * (hi - lo), d.u, c)) return TReduziertErgebnis::Offen;
            } else {
                lo = c.x;
                c = d;
                if (!ReduziertAuswerten(gehen, k, lo + phi * (hi - lo), c.u, d)) return TReduziertErgebnis::Offen;
            }
        }
        for (const TReduziert* q : {&c, &d}) {
            hoechstes = std::max(hoechstes, q->g);
            if (std::fabs(q->g) <= Grenze) {
                uGefunden = q->u;
                return TReduziertErgebnis::Gefunden;
            }
            // The hump reaches across zero: a balance lies between.
            if (q->g > 0) {
                const TReduziert* r = q == &c ? &d : &c;
                if (r->g < 0 && r->g != Mangel) return ReduziertKlammern(gehen, k, *r, *q, uGefunden);
                return TReduziertErgebnis::Offen;
            }
        }
    }
    // Beyond the top of the range the residual must move away from zero (friction).
    const TReduziert& l = punkte.back();
    const TReduziert& v = punkte[punkte.size() - 2];
    if (!(l.g <= v.g)) return TReduziertErgebnis::Offen;
    // The others hold within the tolerance only, which blurs the reduced residual: a
    // shortfall is shown only where it is clearly larger, or where the top of the hump stays
    // short with the others held closer. Without others it is not blurred.
    if (A.N > 1 && !(hoechstes < -Reserve)) return GipfelGenau(gehen, k, punkte, uGefunden);
    if (!(hoechstes < (A.N > 1 ? -Reserve : -Grenze))) return TReduziertErgebnis::Offen;
    return TReduziertErgebnis::Keines;
}

// The reduced problem for unknown k from the base: a balance found (left planned), none in
// the allowed range (proven), or open (the others did not hold somewhere). A heat generator
// out of operation, short of draught near rest, may still balance where the chimney pushes
// much gas back through it: its own resistance then works for it and grows with the square
// of the flow, while less of the operated ones' gas is left to warm the chimney. So its
// residual can fall with the first backflow and rise again past it; those flows are scanned
// back from the first one, as far as an operated one's range reaches forward.
TReduziertErgebnis ReduziertLoesen(const TGehen& gehen, int k, TVektor& uGefunden) {
    TReduziert vorige;
    vorige.x = 1; // none scanned
    const TReduziertErgebnis e = ReduziertAbtasten(gehen, k, uGefunden, vorige);
    if (e == TReduziertErgebnis::Gefunden || A.Aktiv[k] || !(vorige.x < 0) || vorige.g == Mangel) return e;
    for (const double x : {-0.3, -0.45, -0.65, -0.9, -1.2, -1.6, -2.0, -2.5, -ReduziertBis}) {
        TReduziert p;
        if (!ReduziertAuswerten(gehen, k, x, vorige.u, p)) return e;
        if (std::fabs(p.g) <= Grenze) {
            uGefunden = p.u;
            return TReduziertErgebnis::Gefunden;
        }
        if (p.g == Mangel) return e;
        if ((p.g > 0) != (vorige.g > 0)) return ReduziertKlammern(gehen, k, vorige, p, uGefunden);
        vorige = p;
    }
    return e;
}

// After the steps and rounds stalled: the reduced problem for the operated heat generators
// furthest from their balance. Plans the balance found, or records that none exists.
bool ReduziertAusgleichen(int V, const std::function<void()>& Gehen, long Gaenge) {
    const TPhase phase(PhaseReduziert);
    if (!std::isfinite(A.NormBasis)) return false;
    // Past its walks the search sees no values, and what it showed then counts for nothing.
    long gegangen = 0;
    bool erschoepft = false;
    const TGehen gehen = [&](const TVektor& x, TVektor& Fx) {
        if (Gaenge >= 0 && gegangen >= Gaenge) {
            erschoepft = true;
            Fx.fill(std::numeric_limits<double>::quiet_NaN());
            return;
        }
        ++gegangen;
        PlanGehen(V, Gehen, x, Fx);
    };
    // The operated heat generators first, each kind furthest from its balance first; one out
    // of operation can lead to a balance missed, not show that there is none.
    std::vector<int> folge;
    for (int i = 0; i < A.N; ++i)
        if (std::fabs(A.FBasis[i]) > Grenze) folge.push_back(i);
    std::sort(folge.begin(), folge.end(), [](int a, int b) {
        if (A.Aktiv[a] != A.Aktiv[b]) return A.Aktiv[a];
        return std::fabs(A.FBasis[a]) > std::fabs(A.FBasis[b]);
    });
    if (folge.size() > static_cast<std::size_t>(Kandidaten)) folge.resize(Kandidaten);
    for (int k : folge) {
        TVektor u{};
        switch (ReduziertLoesen(gehen, k, u)) {
        case TReduziertErgebnis::Gefunden:
            A.UPlan = u;
            A.Geplant = true;
            return true;
        case TReduziertErgebnis::Keines:
            if (erschoepft) break;
            A.Nachgewiesen = A.Aktiv[k];
            A.NachgewiesenFeuer = A.Feuer[k];
            break;
        case TReduziertErgebnis::Offen: break;
        }
        if (A.Nachgewiesen) break;
    }
    // The best state the steps reached is the one reported.
    A.UPlan = A.UBasis;
    A.Geplant = true;
    Gehen();
    ++AbgleichGaenge;
    A.Gegangen = A.UBasis;
    A.GegangenBekannt = true;
    return false;
}

// The balances reached by the systems of this run, each kept once solved, so that a system
// starts from the nearest one already solved.
struct TGeloest {
    bool Gueltig = false;
    int Laststufe = 0;
    int N = 0;
    std::array<int, Max> Feuer{};
    std::array<bool, Max> Aktiv{};
    TVektor U{};
    TMatrix J{}; // the slopes at its end
};
rtl::Array<TGeloest, 0, SystemeMax> Geloest;
// Per system: the heat generator for which the reduced problem proved no balance, else 0.
rtl::Array<int, 0, SystemeMax> Nachweis{};

// The start of system V from the nearest system solved in this run: the same stage, the
// fewest heat generators whose operation differs, the latest of equals. A heat generator
// whose operation differs there takes its flow from the nearest system where it runs as
// here, else starts as the iteration starts it.
bool WarmStart(int V) {
    const TBBloecke& bloecke = BDaten->Block;
    const int e = static_cast<const TBSystem&>(bloecke[V]).VarLaststufe;
    // The systems to start from, each with its distance.
    static std::vector<std::pair<int, int>> kandidaten;
    kandidaten.clear();
    int beste = -1, abstand = std::numeric_limits<int>::max();
    for (int W = 0; W <= SystemeMax; ++W) {
        const TGeloest& g = Geloest[W];
        // Kept from an earlier run unless solved again in this one.
        if (W == V || !g.Gueltig || !bloecke.Belegt(W) || !bloecke[W].Berechnet) continue;
        if (g.N != A.N || g.Feuer != A.Feuer) continue;
        int d = g.Laststufe == e ? 0 : 1000;
        for (int i = 0; i < A.N; ++i)
            d += g.Aktiv[i] != A.Aktiv[i];
        kandidaten.emplace_back(W, d);
        if (d <= abstand) {
            abstand = d;
            beste = W;
        }
    }
    if (beste < 0) return false;
    const TGeloest& g = Geloest[beste];
    for (int i = 0; i < A.N; ++i) {
        A.UPlan[i] = g.Aktiv[i] == A.Aktiv[i] ? g.U[i] : (A.Aktiv[i] ? 1 : 0.1);
        if (g.Aktiv[i] == A.Aktiv[i]) continue;
        // A heat generator whose operation differs there starts at its flow in the nearest
        // system where it runs as here: an idle one often passes room air or flue gas back
        // at a flow far from a tenth of its own.
        int naechstes = -1, nah = std::numeric_limits<int>::max();
        for (const auto& [W, d] : kandidaten) {
            if (Geloest[W].Aktiv[i] != A.Aktiv[i]) continue;
            if (d <= nah) {
                nah = d;
                naechstes = W;
            }
        }
        if (naechstes >= 0) A.UPlan[i] = Geloest[naechstes].U[i];
    }
    A.Geplant = true;
    // Its slopes as well, where every heat generator runs as there: they hold for states
    // near its balance better than those of the pressure terms.
    A.JUebernommen = g.Aktiv == A.Aktiv;
    if (A.JUebernommen) A.J = g.J;
    A.Zerlegt = false;
    return true;
}

// The last resort of a system that would otherwise end without a balance found: rounds of
// single balances from the best state reached, until every balance holds or the walks run
// out. Where one heat generator runs and the chimney below it stands nearly still, the gas
// there turns from room air to flue gas within a narrow band of flow, which shifts the draught
// at every idle heat generator below at once: each balance holds only where the flows of
// the idle ones keep the chimney inside that band, and the rounds creep along it. After a
// round, the move of the last two rounds is tried once more, longer (kept where no balance
// gets worse), which follows such a creep in fewer rounds; over two rounds, since the rounds
// often swing to and fro between one and the next.
constexpr long AuswegGaenge = 8000; // walks at most, besides the last round begun

bool AuswegRunden(int V, const std::function<void()>& Gehen) {
    const TPhase phase(PhaseAusweg);
    const TGehen gehen = [&](const TVektor& x, TVektor& Fx) { PlanGehen(V, Gehen, x, Fx); };
    const int N = A.N;
    const long start = AbgleichGaenge;
    TVektor u = A.UBasis, F = A.FBasis;
    double weite = 4;
    TVektor vorher = u, jetzt = u; // the states two rounds and one round before
    while (!(Groesstes(F, N) <= Grenze) && AbgleichGaenge - start < AuswegGaenge) {
        vorher = jetzt;
        jetzt = u;
        for (int j = 0; j < N; ++j)
            if (std::fabs(F[j]) > Ziel && EinzelnAbgleichen(gehen, j, u, F) == TEinzeln::Kurz) return false;
        if (Groesstes(F, N) <= Grenze) break;
        TVektor t{}, Ft{};
        for (int j = 0; j < N; ++j) {
            t[j] = u[j] + weite * (u[j] - vorher[j]);
            if (A.Aktiv[j]) t[j] = std::max(t[j], Untergrenze);
        }
        gehen(t, Ft);
        if (std::isfinite(Quadratsumme(Ft, N)) && Groesstes(Ft, N) <= Groesstes(F, N)) {
            u = t;
            F = Ft;
            weite = std::min(2 * weite, 64.0);
        } else {
            weite = std::max(weite / 2, 1.0);
        }
    }
    // Groesstes passes over undefined values.
    if (!(Groesstes(F, N) <= Grenze) || !std::isfinite(Quadratsumme(F, N))) return false;
    A.UPlan = u;
    A.Geplant = true;
    return true;
}

// Without a balance the best state the steps reached stays the one reported.
bool LetzterAusweg(int V, const std::function<void()>& Gehen) {
    if (!std::isfinite(A.NormBasis)) return false;
    if (AuswegRunden(V, Gehen)) return true;
    TVektor F{};
    PlanGehen(V, Gehen, A.UBasis, F);
    return false;
}

// The steps and rounds stalled: the reduced problem once per system decides between a
// balance they missed and none in the allowed range. A system started from another's
// balance is first started again as the iteration starts, which is cheaper.
void Aufgeben(int V, const std::function<void()>& Gehen) {
    if (!A.Reduziert && !A.Warm) {
        A.Reduziert = true;
        if (ReduziertAusgleichen(V, Gehen)) {
            A.Vorhersage = 0;
            return;
        }
    }
    // A warm start that gives up is started again cold, and one whose slopes came from the
    // pressure terms again by walks alone: the last resort waits for that last try. A system
    // shown to have no balance has none to find.
    if (!A.Warm && !A.Nachgewiesen && !A.Ausweg && !(A.Geschaetzt && !A.Vorsichtig)) {
        A.Ausweg = true;
        if (LetzterAusweg(V, Gehen)) {
            A.Vorhersage = 0;
            return;
        }
        // Neither found a balance nor showed there is none: the reduced problem once more,
        // now also scanning the backflows of idle ones, which it otherwise leaves unbalanced
        // past a dip of their residual around rest. Last, since a balance near rest, where
        // there is one, is the one to report.
        A.Rueckwaerts = true;
        if (ReduziertAusgleichen(V, Gehen)) {
            A.Vorhersage = 0;
            return;
        }
    }
    A.OhneGleichgewicht = true;
}

// The network as the walk takes it, for the slopes from the pressure terms: a segment's
// distance to the outlet orders it after every segment that feeds it (the chains form a tree).
// The systems of a run mostly share it: it is kept while all it is built from (the chains,
// their segments' successors and kinds, the unknowns) stays the same.
void StellenSammeln(int V, int feuer) {
    const TBSystem& blk = BDaten->Block[V];
    static std::vector<int> schluessel, neu;
    neu.clear();
    neu.push_back(feuer);
    for (int n = 1; n <= feuer; ++n) {
        const bool dabei = f_WerzAngeschlossen(n) && Rechennetz.InRange(n);
        neu.push_back(dabei ? A.Unbekannte[n] : -1);
        if (!dabei) continue;
        const TNetzFolge& kette = Rechennetz[n].Abgas;
        for (int k = 1; k <= MaxNetzPositionen && kette.Segment[k] >= 1; ++k) {
            const int s = kette.Segment[k];
            neu.push_back(s);
            if (s <= SegmenteMax) {
                neu.push_back(blk.Lage[s].Nachfolger);
                neu.push_back(IstAbgasAbschnitt(blk.Lage[s].Abschnitt) ? 1 : 0);
            }
        }
        neu.push_back(0);
    }
    if (neu == schluessel) return;
    schluessel.swap(neu);
    for (std::vector<int>& k : A.Kette)
        k.clear();
    // Per segment, kept between systems: only the entries of the segments listed in reihe
    // are set, and those are reset at the end.
    static std::vector<int> abstand(SegmenteMax + 1, -1), stelle(SegmenteMax + 1, -1);
    static std::vector<std::vector<int>> vor(SegmenteMax + 1);
    static std::vector<int> beginn(SegmenteMax + 1, -1);
    static std::vector<int> reihe;
    reihe.clear();
    for (int n = 1; n <= feuer; ++n) {
        if (!f_WerzAngeschlossen(n) || !Rechennetz.InRange(n)) continue;
        const TNetzFolge& kette = Rechennetz[n].Abgas;
        int laenge = 0;
        while (laenge < MaxNetzPositionen && kette.Segment[laenge + 1] >= 1)
            ++laenge;
        for (int k = 1; k <= laenge; ++k) {
            const int s = kette.Segment[k];
            if (s > SegmenteMax) break;
            if (abstand[s] < 0) reihe.push_back(s);
            abstand[s] = std::max(abstand[s], laenge - k);
            if (k == 1 && A.Unbekannte[n] > 0) beginn[s] = A.Unbekannte[n] - 1;
            const int e = k > 1 ? kette.Segment[k - 1] : 0;
            if (e >= 1 && e <= SegmenteMax && std::find(vor[s].begin(), vor[s].end(), e) == vor[s].end())
                vor[s].push_back(e);
        }
    }
    std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) { return abstand[a] > abstand[b]; });
    // The entries of the previous system keep the room of their lists.
    A.Stellen.resize(reihe.size());
    for (std::size_t r = 0; r < reihe.size(); ++r) {
        const int s = reihe[r];
        stelle[s] = static_cast<int>(r);
        TAbgleich::TStelle& st = A.Stellen[r];
        st.Segment = s;
        st.Beginn = beginn[s];
        st.Nach = -1;
        st.Abgas = IstAbgasAbschnitt(blk.Lage[s].Abschnitt);
        st.Vor.clear();
        st.Durch.clear();
        for (int e : vor[s])
            if (stelle[e] >= 0) st.Vor.push_back(stelle[e]);
    }
    for (TAbgleich::TStelle& st : A.Stellen) {
        const int n = blk.Lage[st.Segment].Nachfolger;
        if (n >= 1 && n <= SegmenteMax) st.Nach = stelle[n];
    }
    for (int i = 0; i < A.N; ++i) {
        A.Kette[i].clear();
        const TNetzFolge& kette = Rechennetz[A.Feuer[i]].Abgas;
        for (int k = 1; k <= MaxNetzPositionen && kette.Segment[k] >= 1; ++k) {
            const int s = kette.Segment[k];
            if (s > SegmenteMax || stelle[s] < 0) break;
            A.Kette[i].push_back(stelle[s]);
            A.Stellen[stelle[s]].Durch.push_back(i);
        }
    }
    for (int s : reihe) {
        abstand[s] = -1;
        stelle[s] = -1;
        beginn[s] = -1;
        vor[s].clear();
    }
}

} // namespace

const TAbgleichPhase* f_AbgleichPhasen() {
    PhaseWechseln(PhaseJetzt);
    return Phasen;
}

void P_AbgleichPhasenNullen() {
    for (TAbgleichPhase& p : Phasen) {
        p.Gaenge = 0;
        p.Ms = 0;
    }
    PhaseJetzt = PhaseSchritte;
    PhaseSeit = ProzessorMs();
    PhaseGaengeSeit = NetzGaenge;
}

void P_AbgleichBeginnen(int V, bool Warm, bool Vorsichtig) {
    // The lists of the previous system keep their room: StellenSammeln sets every entry.
    std::vector<TAbgleich::TStelle> stellen = std::move(A.Stellen);
    std::array<std::vector<int>, Max> ketten = std::move(A.Kette);
    A = TAbgleich{};
    A.Stellen = std::move(stellen);
    A.Kette = std::move(ketten);
    A.Vorsichtig = Vorsichtig;
    const TBSystem& blk = BDaten->Block[V];
    const int e = blk.VarLaststufe;
    const int feuer = std::clamp(f_AnzahlFeuerstaetten(), 0, Max);
    A.OhneVerlauf = !blk.VarArt1;
    for (int n = 1; n <= feuer; ++n) {
        if (!f_WerzAngeschlossen(n)) continue;
        const bool aktiv = f_WerzInVarianteBeteiligt(V, n);
        if (aktiv && f_WerzMitZugHilfePos(n)) {
            A.OhneVerlauf = false;
            continue;
        }
        const double nenn = blk.Werz[n].Massenstrom[e];
        if (!(nenn > 0) || !Rechennetz.InRange(n)) continue;
        const int i = A.N++;
        A.Feuer[i] = n;
        A.Unbekannte[n] = i + 1;
        A.Aktiv[i] = aktiv;
        A.Nenn[i] = nenn;
        A.Segment[i] = Rechennetz[n].Abgas.Segment[1];
    }
    StellenSammeln(V, feuer);
    A.Radius = 0.3 * std::sqrt(double(std::max(A.N, 1)));
    if (Geloest.InRange(V)) Geloest[V].Gueltig = false;
    if (Nachweis.InRange(V)) Nachweis[V] = 0;
    if (A.N > 0 && Warm) A.Warm = WarmStart(V);
}

void P_AbgleichBeenden(int V, bool Konvergiert) {
    if (!Geloest.InRange(V)) return;
    Nachweis[V] = Konvergiert ? 0 : f_AbgleichOhneGleichgewichtNachgewiesen();
    TGeloest& g = Geloest[V];
    g.Gueltig = Konvergiert && A.N > 0;
    if (!g.Gueltig) return;
    g.Laststufe = BDaten->Block[V].VarLaststufe;
    g.N = A.N;
    g.Feuer = A.Feuer;
    g.Aktiv = A.Aktiv;
    g.J = A.J;
    for (int i = 0; i < A.N; ++i)
        g.U[i] = A.Vorgabe[A.Feuer[i]] / A.Nenn[i];
}

void P_AbgleichVorgabe(int n, double Massenstrom) {
    if (A.Vorgabe.InRange(n)) A.Vorgabe[n] = Massenstrom;
}

bool f_AbgleichMassenstrom(int n, double& Massenstrom) {
    if (!A.Geplant || n < 1 || n > Max) return false;
    const int i = A.Unbekannte[n] - 1;
    if (i < 0) return false;
    Massenstrom = A.UPlan[i] * A.Nenn[i];
    return true;
}

bool f_AbgleichWarm() {
    return A.Warm;
}

bool f_AbgleichNochmal() {
    return A.Warm || (A.Geschaetzt && !A.Vorsichtig && !A.Nachgewiesen);
}

bool f_AbgleichOhneGleichgewicht() {
    return A.OhneGleichgewicht;
}

int f_AbgleichOhneGleichgewichtNachgewiesen() {
    return A.Nachgewiesen ? A.NachgewiesenFeuer : 0;
}

int f_OhneGleichgewichtNachgewiesen(int V) {
    return Nachweis.InRange(V) ? Nachweis[V] : 0;
}

void P_AbgleichSchritt(int V, const std::function<void()>& Gehen) {
    if (A.N == 0) return;
    TVektor u{}, F{};
    for (int i = 0; i < A.N; ++i)
        u[i] = A.Vorgabe[A.Feuer[i]] / A.Nenn[i];
    Residuen(V, F);
    A.Gegangen = u;
    A.GegangenBekannt = true;
    const double norm = Quadratsumme(F, A.N);
    if (Iterationsschritt <= 1) {
        BasisSetzen(V, u, F, norm);
        A.Fortschritt = {norm, Iterationsschritt};
        // Started from a system already solved: the coupled steps begin at once, without
        // the iteration's own 10 % probe.
        if (A.Geplant) {
            if (!A.JUebernommen) SteigungenSchaetzen(V, u);
            Planen();
        }
        return;
    }
    // A sum of squares that no longer falls has a minimum that is no balance.
    if (norm < 0.98 * A.Fortschritt.first) A.Fortschritt = {norm, Iterationsschritt};
    // A start from another system's balance that has not found one within its first steps
    // has gone astray: the steps that still creep on from there cost more than the fresh
    // start that follows.
    if (Iterationsschritt - A.Fortschritt.second >= OhneFortschritt || (A.Warm && Iterationsschritt >= WarmSchritte)) {
        if (EinzelnAusgleichen(V, Gehen)) return;
        Aufgeben(V, Gehen);
        return;
    }
    if (!A.Geplant) {
        // After the iteration's own two steps: slopes at this state, and the better of the
        // two states is the base.
        SteigungenSchaetzen(V, u);
        if (norm < A.NormBasis) BasisSetzen(V, u, F, norm);
        Planen();
        return;
    }
    // How much of the predicted improvement the step brought.
    const double erwartet = A.NormBasis - A.Vorhersage;
    const double rho = erwartet > 0 ? (A.NormBasis - norm) / erwartet : -1;
    double schritt = 0;
    for (int i = 0; i < A.N; ++i)
        schritt += (u[i] - A.UBasis[i]) * (u[i] - A.UBasis[i]);
    schritt = std::sqrt(schritt);
    SteigungenNachfuehren(u, F);
    if (rho < 0.25)
        A.Radius = 0.5 * schritt;
    else if (rho > 0.75)
        A.Radius = std::max(A.Radius, 2 * schritt);
    bool amBasis = false; // the network holds the state of the base
    if (rho > 1e-4 && norm < A.NormBasis) {
        BasisSetzen(V, u, F, norm);
        amBasis = true;
        A.Fehlschlaege = rho < 0.25 ? A.Fehlschlaege + 1 : 0;
    } else {
        ++A.Fehlschlaege;
    }
    // Slopes that keep failing are taken again by differences at the base, with a trust
    // region for them, once per base: where even those fail, the step is too long for the
    // balances' curvature and only the trust region shrinks (taking them again and again,
    // a walk per heat generator each time, cost most of the time and gained nothing).
    // Each costs a walk per heat generator; a system that has not settled after two such
    // rounds has, in every layout measured, no balance near, and would spend most of the
    // run's time on further rounds.
    // Before that, once per base, the slopes from the pressure terms are taken again at the
    // base itself (from its state kept when it was walked, else walked again unless just
    // walked): one walk at most instead of one per heat generator, and the state there is
    // often close enough to the balance for them to hold.
    // Not where every slope is to be taken by differences.
    if (!A.Vorsichtig && A.Fehlschlaege >= 2 && !A.DifferenzenAnBasis && !A.SchaetzungAnBasis &&
        A.Differenzen < DifferenzenMax) {
        A.Fehlschlaege = 0;
        A.SchaetzungAnBasis = true;
        if (amBasis) {
            SteigungenSchaetzen(V, A.UBasis);
        } else if (A.BasisErfasst) {
            SteigungenSchaetzen(V, A.UBasis, BasisZustand);
            A.BasisOffen = true;
        } else {
            A.UPlan = A.UBasis;
            A.Geplant = true;
            Gehen();
            ++AbgleichGaenge;
            if (A.OhneVerlauf) {
                A.Gegangen = A.UBasis;
                A.GegangenBekannt = true;
            }
            SteigungenSchaetzen(V, A.UBasis);
        }
        A.Radius = std::max(A.Radius, 0.1);
    }
    if (A.Fehlschlaege >= 2 && !A.DifferenzenAnBasis && A.Differenzen < DifferenzenMax) {
        A.Fehlschlaege = 0;
        SteigungenDifferenzen(V, Gehen, A.UBasis, A.FBasis);
        ++A.Differenzen;
        A.DifferenzenAnBasis = true;
        A.Radius = std::max(A.Radius, 0.1);
    }
    // Steps that still creep on after both rounds of slopes by differences: the rounds.
    if (A.Differenzen >= DifferenzenMax && Iterationsschritt >= EinzelnAb && EinzelnAusgleichen(V, Gehen))
        return;
    if (A.Radius < 1e-3) {
        if (EinzelnAusgleichen(V, Gehen)) return;
        Aufgeben(V, Gehen);
        return;
    }
    // The last steps of the iteration: the reduced problem before the steps run out.
    if (Iterationsschritt >= SchritteLetzte && !A.Reduziert && !A.Warm) {
        Aufgeben(V, Gehen);
        return;
    }
    Planen();
}

void P_AbgleichGegangen() {
    A.BasisOffen = false;
}

void P_AbgleichNachholen(const std::function<void()>& Gehen) {
    if (!A.BasisOffen) return;
    A.UPlan = A.UBasis;
    A.Geplant = true;
    Gehen();
    ++AbgleichGaenge;
}

bool f_AbgleichGleichgewichtPlanen(int V, double Faktor) {
    if (!Geloest.InRange(V) || !Geloest[V].Gueltig) return false;
    const TGeloest g = Geloest[V];
    const int nachweis = Nachweis[V];
    P_AbgleichBeginnen(V, false);
    Geloest[V] = g;
    Nachweis[V] = nachweis;
    if (A.N != g.N || A.Feuer != g.Feuer) return false;
    A.UPlan = g.U;
    for (int i = 0; i < A.N; ++i)
        A.UPlan[i] *= Faktor;
    A.Geplant = true;
    return true;
}

TSteigungen f_SteigungenVergleichen(int V, const std::function<void()>& Gehen) {
    P_AbgleichBeginnen(V, false);
    const TBSystem& blk = BDaten->Block[V];
    TVektor u{}, F{};
    for (int i = 0; i < A.N; ++i)
        u[i] = blk.Iter[A.Feuer[i]].Massenstrom / A.Nenn[i];
    PlanGehen(V, Gehen, u, F);
    SteigungenSchaetzen(V, u);
    TSteigungen s;
    s.N = A.N;
    for (int i = 0; i < A.N; ++i) {
        s.Feuer.push_back(A.Feuer[i]);
        for (int j = 0; j < A.N; ++j)
            s.Geschaetzt.push_back(A.J[i][j]);
    }
    SteigungenDifferenzen(V, Gehen, u, F, true);
    for (int i = 0; i < A.N; ++i)
        for (int j = 0; j < A.N; ++j)
            s.Gegangen.push_back(A.J[i][j]);
    PlanGehen(V, Gehen, u, F);
    return s;
}

} // namespace ofenix
