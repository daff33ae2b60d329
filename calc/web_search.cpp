/*
 * Searches for part sizes of a flue system by trial: it writes one combination of sizes after
 * another into the project's construction records, calculates, and stops at the first whose total
 * result is above 0. f_OptimierungStarten sets the step limits in DimStufe and picks the search
 * with three parts or with two. Both searches prepare the target diameters, split the size lists,
 * bound each part with f_GroesseAbStufe and record the sizes in DimErgebnis. The order lists,
 * DimStufe, DimSammlerSoll and EDaten are globals, so the lists must be filled before a search
 * starts. When no combination passes, the preferred one is put back, provided it was tried.
 */
#include "calc/web_search.h"

#include "calc/calc_state.h"
#include "calc/input_check_generators.h"
#include "calc/optimisation.h"
#include "common/numbers.h"
#include "common/undefined.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ofenix {

namespace {

// The order supplies at most this many sizes per part family.
constexpr std::size_t GroessenMax = 20;

// One size of a family's diameter list: its key and the inner and outer diameter (mm; -1
// when the key does not give one).
struct TGroesse {
    std::string Schluessel;
    int D1 = -1;
    int D2 = -1;
};
using TGroessen = std::vector<TGroesse>;

// Splits a key such as "80/125" into D1 = 80 and D2 = 125; a key without a slash, such as "80",
// leaves D2 at -1.
TGroessen GroessenLesen(int f) {
    int anzahl = 0;
    std::vector<std::string> schluessel;
    P_GroessenListeZerlegen(DimDurchmesserListe[f], anzahl, schluessel);
    TGroessen groessen;
    groessen.reserve(schluessel.size());
    for (std::string& s : schluessel) {
        const std::size_t p = s.find('/');
        TGroesse g;
        g.D1 = f_LiesGanzzahl(std::string_view(s).substr(0, p));
        g.D2 = p == std::string::npos ? -1 : f_LiesGanzzahl(std::string_view(s).substr(p + 1));
        // The key is moved out last because both numbers are read through views into s.
        g.Schluessel = std::move(s);
        groessen.push_back(std::move(g));
    }
    return groessen;
}

// Entries without a usable diameter stay in, so that an index into this list also fits the
// TGroessen it came from; the searches rely on that.
std::vector<int> Durchmesser(const TGroessen& groessen) {
    std::vector<int> d;
    d.reserve(groessen.size());
    for (const TGroesse& g : groessen)
        d.push_back(g.D1);
    return d;
}

// Clamping before the cast keeps a value beyond the int range from being narrowed to an arbitrary
// number.
int Gerundet(double x) {
    const std::int64_t r = rtl::Round(x);
    return static_cast<int>(
        std::clamp<std::int64_t>(r, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A list value is applied only when it reads as a number: an order file cannot put an
// undefined value into the project.
bool ZahlLesen(const std::string& text, double& wert) {
    // For a text that is not empty, wert is overwritten even when the answer is false, so callers
    // may use it only after true.
    if (text.empty()) return false;
    wert = f_TextZahl(text);
    return !f_Undefiniert(wert) && std::isfinite(wert);
}

// Keeps the e and h records equal. Status is reset to 0 only with eingegeben; otherwise both keep
// the status they had.
void Setzen(TRealWert& e, TRealWert& h, double wert, bool eingegeben) {
    e.Wert = wert;
    h.Wert = wert;
    if (eingegeben) {
        e.Status = 0;
        h.Status = 0;
    }
}

// Writes size g of family f into the construction record with section index `satz`.
void GroesseSchreiben(int f, int satz, const TGroesse& g) {
    // A part whose section has no construction record is passed over without an error.
    if (!EDaten->AKManE.InRange(satz)) return;
    TAKManE& e = EDaten->AKManE[satz];
    TAKManE& h = EDaten->AKManH[satz];
    // Key diameters are in mm and the record takes metres: "80/125" gives 0.08 for QS[1] and 0.125
    // for QS[2]. A missing diameter leaves the old cross-section.
    if (g.D1 > 0) e.QS[1].QX.Wert = e.QS[1].QY.Wert = g.D1 / 1000.0;
    if (g.D2 > 0) e.QS[2].QX.Wert = e.QS[2].QY.Wert = g.D2 / 1000.0;

    std::string x, y;
    double w = 0;
    P_GroessenWertSuchen(DimDickenListe[f], g.Schluessel, x, y);
    // Thickness and roughness are divided by 1000, while the Wdw values go in as read. A value
    // that is absent or no number leaves its field untouched.
    if (ZahlLesen(x, w)) Setzen(e.Mantel[1].Dicke, h.Mantel[1].Dicke, w / 1000, false);
    if (ZahlLesen(y, w)) Setzen(e.Mantel[2].Dicke, h.Mantel[2].Dicke, w / 1000, false);
    P_GroessenWertSuchen(DimWdwListe[f], g.Schluessel, x, y);
    if (ZahlLesen(x, w)) Setzen(e.Mantel[1].Wdw, h.Mantel[1].Wdw, w, true);
    if (ZahlLesen(y, w)) Setzen(e.Mantel[2].Wdw, h.Mantel[2].Wdw, w, true);
    P_GroessenWertSuchen(DimRauListe[f], g.Schluessel, x, y);
    if (ZahlLesen(x, w)) Setzen(e.IWRauh[1], h.IWRauh[1], w / 1000, true);
    if (ZahlLesen(y, w)) Setzen(e.IWRauh[2], h.IWRauh[2], w / 1000, true);
}

// Calculates the project as it stands; true when it gave results.
bool Rechnen() {
    ShellServices().ExportErgebnisLeeren();
    ErgebnisseGueltig = 0;
    bool ok = false;
    // In this case nothing is calculated and the answer is false, the same as for a calculation
    // that throws.
    if (!f_UeberdruckOhneUeberdruckWerz()) {
        try {
            ok = OptimierungBerechnung(false, "");
        } catch (...) {
            ok = false;
        }
    }
    // Runs after failures too, so the exported results belong to this attempt and not to the one
    // before.
    ShellServices().ExportErgebnisErmitteln();
    return ok;
}

// Common set-up: the connection diameter of heat generator 1 and the collector it needs.
int Vorbereiten() {
    // Clears what an earlier search left behind, then derives the target diameters. The connection
    // diameter is returned, the collector's is left in DimSammlerSoll, which callers read after
    // this call.
    OptimierungListe.Clear();
    OptimierungAuswahl.Nr = 1;
    for (std::string& e : DimErgebnis)
        e.clear();
    const int dA = Gerundet(EDaten->WerzE[1].QS[1].QX.Wert * 1000);
    DimSammlerSoll = f_SammlerDurchmesser(f_AnzahlFeuerstaetten(), dA);
    return dA;
}

// A family's part: its construction record and the chosen size.
struct TTeil {
    int Familie;
    int Satz;
    // Not owned: points to a list local to the running search.
    const TGroessen* Groessen;
};

// One tried combination: the index of the chosen size of each part.
template <std::size_t N> void Schreiben(const TTeil (&teile)[N], const std::size_t (&wahl)[N]) {
    for (std::size_t k = 0; k < N; ++k)
        GroesseSchreiben(teile[k].Familie, teile[k].Satz, (*teile[k].Groessen)[wahl[k]]);
}

} // namespace

// With n = 2 and d = 150, sqrt(1.6) * 150 rounds to 190. With n = 1 the formula gives 134, so the
// lower bound d = 150 applies.
int f_SammlerDurchmesser(int n, int d) {
    if (EDaten->KonzepE.HausIndustrie.Nr == 2) return d;
    return std::max(Gerundet(std::sqrt(0.8 * n) * d), d);
}

// For the list 80, 100, 130, 150 and a = 110, b = 0 gives 130, b = -1 gives 100 and b = 3 stops at
// 150. A list without positive sizes gives 0. The list must ascend for the first hit to be the
// smallest fitting size.
int f_GroesseAbStufe(int a, std::span<const int> Liste, int b) {
    // The sizes are the entries above 0, in list order.
    long long m = 0;
    for (int v : Liste)
        m += v > 0;
    if (m == 0) return 0;
    long long k = m + 1, pos = 0;
    for (int v : Liste) {
        if (v <= 0) continue;
        ++pos;
        if (v >= a) {
            k = pos;
            break;
        }
    }
    // When no size reaches a, k is m + 1 and is first pulled back to the largest size; only then
    // do the steps count. In the list above, a = 200 with b = -1 therefore gives 130.
    k = std::clamp(std::min(k, m) + b, 1LL, m);
    pos = 0;
    for (int v : Liste)
        if (v > 0 && ++pos == k) return v;
    return 0;
}

// Keeps the text before the first comma of each entry: "80/125,1|100/150,2" gives "80/125" and
// "100/150". Empty keys are dropped and do not count towards the limit.
void P_GroessenListeZerlegen(std::string_view Text, int& Anzahl, std::vector<std::string>& Liste) {
    Liste.clear();
    while (!Text.empty() && Liste.size() < GroessenMax) {
        const std::size_t p = Text.find('|');
        const std::string_view eintrag = Text.substr(0, p);
        const std::string_view schluessel = eintrag.substr(0, eintrag.find(','));
        if (!schluessel.empty()) Liste.emplace_back(schluessel);
        if (p == std::string_view::npos) break;
        Text.remove_prefix(p + 1);
    }
    Anzahl = static_cast<int>(Liste.size());
}

// Both outputs are cleared first, so neither may be the buffer behind Liste or Schluessel.
void P_GroessenWertSuchen(std::string_view Liste, std::string_view Schluessel, std::string& x,
                          std::string& y) {
    x.clear();
    y.clear();
    if (Schluessel.empty()) return;
    std::string text;
    text.reserve(Liste.size() + 1);
    // The bar in front and the comma behind make only whole keys match: "80" is found neither in
    // "180,1" nor in "80/125,1".
    text += '|';
    text += Liste;
    std::string muster;
    muster.reserve(Schluessel.size() + 2);
    muster += '|';
    muster += Schluessel;
    muster += ',';
    const std::size_t p = text.find(muster);
    if (p == std::string::npos) return;
    const std::size_t anfang = p + muster.size();
    std::string wert = text.substr(anfang, text.find('|', anfang) - anfang);
    // Decimal points become commas, so "0.6/0.5" comes back as x = "0,6" and y = "0,5". Without a
    // slash y stays empty.
    std::replace(wert.begin(), wert.end(), '.', ',');
    const std::size_t schnitt = wert.find('/');
    x = wert.substr(0, schnitt);
    if (schnitt != std::string::npos) y = wert.substr(schnitt + 1);
}

bool f_OptimierungStarten() {
    // The steps are lower and upper limits in pairs: 1 and 2 for the connecting piece, 3 and 4 for
    // the collector, 5 and 6 for the chimney relative to the collector.
    DimStufe[1] = 0;
    DimStufe[2] = 1;
    DimStufe[3] = 0;
    DimStufe[4] = 3;
    DimStufe[5] = -1;
    DimStufe[6] = 0;
    const std::int32_t belegung = EDaten->KonzepE.AnzWiE[1].Nr;
    // A value of 102 leads to the search with three parts, while 101 or 201 leads to the one with
    // two.
    if (belegung / 100 == 1 && belegung % 100 > 1) {
        f_DimensionierungDreiTeile();
    } else {
        // With two parts, limits 3 and 4 bound the chimney instead, from one step below the
        // collector target to three above.
        DimStufe[3] = -1;
        DimStufe[4] = 3;
        f_DimensionierungZweiTeile();
    }
    // True says only that the search ran; whether a size was found shows in the results.
    return true;
}

bool f_DimensionierungDreiTeile() {
    const int dA = Vorbereiten();
    const int D = DimSammlerSoll;
    const TGroessen g1 = GroessenLesen(1), g2 = GroessenLesen(2), g3 = GroessenLesen(3);
    const std::vector<int> L1 = Durchmesser(g1), L2 = Durchmesser(g2), L3 = Durchmesser(g3);
    // With dA = 150 and sizes 130, 150, 180, 200, steps 0 and 1 admit 150 and 180.
    const int aLo = f_GroesseAbStufe(dA, L1, DimStufe[1]), aHi = f_GroesseAbStufe(dA, L1, DimStufe[2]);
    const int gLo = f_GroesseAbStufe(D, L2, DimStufe[3]), gHi = f_GroesseAbStufe(D, L2, DimStufe[4]);
    // The preferred combination takes step 0 for each part; its chimney follows the chosen
    // collector size G0, not the target D.
    const int A0 = f_GroesseAbStufe(dA, L1, 0), G0 = f_GroesseAbStufe(D, L2, 0),
              E0 = f_GroesseAbStufe(G0, L3, 0);
    const TTeil teile[3] = {
        {1, f_VManSatz(1), &g1}, {2, f_VManSatz(f_AnzahlFeuerstaetten() + 1), &g2}, {3, f_SManSatz(1), &g3}};

    bool gefunden = false;
    bool bevorzugtGerechnet = false;
    std::size_t bevorzugt[3] = {};
    // With ascending lists the first hit has the smallest connecting piece, then the smallest
    // chimney, then the smallest collector.
    for (std::size_t iA = 0; iA < L1.size() && !gefunden; ++iA) {
        const int A = L1[iA];
        // A size without a diameter is no size.
        if (A <= 0 || A < aLo || A > aHi) continue;
        for (std::size_t iE = 0; iE < L3.size() && !gefunden; ++iE) {
            const int E = L3[iE];
            if (E <= 0) continue;
            for (std::size_t iG = 0; iG < L2.size() && !gefunden; ++iG) {
                const int G = L2[iG];
                if (G <= 0 || G < A || G < gLo || G > gHi) continue;
                // These limits move with G and so are taken inside the loop: for G = 200 and
                // chimney sizes 160, 180, 200, 250, steps -1 and 0 admit 180 and 200.
                if (E < f_GroesseAbStufe(G, L3, DimStufe[5]) || E > f_GroesseAbStufe(G, L3, DimStufe[6]))
                    continue;
                DimErgebnis[1] = std::to_string(A);
                DimErgebnis[2] = std::to_string(G);
                DimErgebnis[3] = std::to_string(E);
                // The order must match teile (connecting piece, collector, chimney), although the
                // loops nest differently.
                const std::size_t wahl[3] = {iA, iG, iE};
                Schreiben(teile, wahl);
                if (A == A0 && G == G0 && E == E0) {
                    std::copy(std::begin(wahl), std::end(wahl), bevorzugt);
                    bevorzugtGerechnet = true;
                }
                const bool ok = Rechnen();
                gefunden = ok && ShellServices().ExportErgebnisGesamt() > 0;
                // Without results the remaining collector sizes are given up and the next chimney
                // size follows. A calculation that ran but did not pass goes on to the next
                // collector.
                if (!ok) break;
            }
        }
    }
    if (!gefunden) {
        DimErgebnis[1] = std::to_string(bevorzugtGerechnet ? A0 : 0);
        DimErgebnis[2] = std::to_string(bevorzugtGerechnet ? G0 : 0);
        DimErgebnis[3] = std::to_string(bevorzugtGerechnet ? E0 : 0);
        // The records still hold the last combination tried, so the preferred one is written again
        // before the closing calculation; otherwise the results would not fit DimErgebnis.
        if (bevorzugtGerechnet) Schreiben(teile, bevorzugt);
        Rechnen();
    }
    return true;
}

bool f_DimensionierungZweiTeile() {
    // The chimney takes the place of family 2 here, so its lists are copied before anything reads
    // them. They stay replaced afterwards: a later search with three parts needs the lists of
    // family 2 filled again.
    DimDurchmesserListe[2] = DimDurchmesserListe[3];
    DimDickenListe[2] = DimDickenListe[3];
    DimWdwListe[2] = DimWdwListe[3];
    DimRauListe[2] = DimRauListe[3];
    const int dA = Vorbereiten();
    const int D = DimSammlerSoll;
    const TGroessen g1 = GroessenLesen(1), g2 = GroessenLesen(2);
    const std::vector<int> L1 = Durchmesser(g1), L2 = Durchmesser(g2);
    const int aLo = f_GroesseAbStufe(dA, L1, DimStufe[1]), aHi = f_GroesseAbStufe(dA, L1, DimStufe[2]);
    const int eLo = f_GroesseAbStufe(D, L2, DimStufe[3]), eHi = f_GroesseAbStufe(D, L2, DimStufe[4]);
    const int A0 = f_GroesseAbStufe(dA, L1, 0), E0 = f_GroesseAbStufe(D, L2, 0);
    const TTeil teile[2] = {{1, f_VManSatz(1), &g1}, {2, f_SManSatz(1), &g2}};

    bool gefunden = false;
    bool bevorzugtGerechnet = false;
    std::size_t bevorzugt[2] = {};
    for (std::size_t iA = 0; iA < L1.size() && !gefunden; ++iA) {
        const int A = L1[iA];
        if (A <= 0 || A < aLo || A > aHi) continue;
        for (std::size_t iE = 0; iE < L2.size() && !gefunden; ++iE) {
            const int E = L2[iE];
            // The chimney may not be narrower than the connecting piece, even where the step
            // limits would admit it.
            if (E <= 0 || E < A || E < eLo || E > eHi) continue;
            const std::size_t wahl[2] = {iA, iE};
            Schreiben(teile, wahl);
            DimErgebnis[1] = std::to_string(A);
            DimErgebnis[2] = std::to_string(E);
            DimErgebnis[3] = DimErgebnis[2];
            if (A == A0 && E == E0) {
                std::copy(std::begin(wahl), std::end(wahl), bevorzugt);
                bevorzugtGerechnet = true;
            }
            const bool ok = Rechnen();
            gefunden = ok && ShellServices().ExportErgebnisGesamt() > 0;
            // Gives up the larger chimney sizes for this connecting piece and moves on to the next
            // one.
            if (!ok) break;
        }
    }
    if (!gefunden) {
        DimErgebnis[1] = std::to_string(bevorzugtGerechnet ? A0 : 0);
        DimErgebnis[2] = std::to_string(bevorzugtGerechnet ? E0 : 0);
        DimErgebnis[3] = DimErgebnis[2];
        if (bevorzugtGerechnet) Schreiben(teile, bevorzugt);
        Rechnen();
    }
    return true;
}

} // namespace ofenix
