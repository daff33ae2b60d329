/*
 * Turns the answers of three configurator windows into parts lists with quantities, without
 * touching a window. Each Faktoren function maps the answers to one factor per parts field,
 * FesteTeile weighs the rows with them, and Rohrliste picks out the rows that carry a pipe length.
 * Pyronal and plastic flue need the fixed parts first, because their built-in length decides how
 * much is left to fill with pipes. The light-weight shaft adds a single pipe line in metres
 * instead.
 */
#include "pricetool/config/shaft_configurators.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <cmath>

namespace tarifo {

namespace {

// Callers test for an empty field first, since an empty text raises here like any other text that
// is no whole number.
int Ganzzahl(const std::string& feld) {
    return rtl::StrToInt(rtl::Trim(feld));
}

bool IstRohr(const TGpackSatz& s) {
    return !s.Feld[6].empty();
}

void RohreAnhaengen(std::vector<TTeilWahlSatz>& wahl, const std::vector<TRohrEintrag>& rohre) {
    for (const TRohrEintrag& r : rohre)
        if (r.Anzahl > 0) wahl.push_back({rtl::IntToStr(r.Anzahl), r.ArtId, "", r.Text});
}

} // namespace

std::vector<TRohrEintrag> Rohrliste(const std::vector<TGpackSatz>& teile, bool (*nehmen)(const TGpackSatz&)) {
    std::vector<TRohrEintrag> rohre;
    for (const TGpackSatz& s : teile) {
        if (!IstRohr(s) || !nehmen(s)) continue;
        // The list holds ten elements; further rows take no part.
        if (rohre.size() == 10) break;
        rohre.push_back({s.Feld[2], s.Feld[4], Ganzzahl(s.Feld[6]), 0});
    }
    // Sorting follows the cut at ten, so a longer pipe further down the file cannot displace one
    // of the first ten. ElementeFuellen and FlexFuellen rely on the longest element being at index
    // 0.
    std::stable_sort(rohre.begin(), rohre.end(),
                     [](const TRohrEintrag& a, const TRohrEintrag& b) { return a.Laenge > b.Laenge; });
    return rohre;
}

std::vector<TTeilWahlSatz> FesteTeile(const std::vector<TGpackSatz>& teile, const TSchachtFaktoren& f, int* einbau) {
    std::vector<TTeilWahlSatz> wahl;
    for (const TGpackSatz& s : teile) {
        int menge = 0;
        // A field with factor 0 is not converted, so it may serve another purpose, as field 8 does
        // for the plastic flue. With factor 1 for field 7 and 3 for field 26, a row holding 1 and
        // 2 there gives 1 + 6 = 7.
        for (int feld = 7; feld <= 33; ++feld)
            if (f.Wert[feld] != 0 && !s.Feld[feld].empty()) menge += f.Wert[feld] * Ganzzahl(s.Feld[feld]);
        if (menge > 0) wahl.push_back({rtl::IntToStr(menge), s.Feld[2], s.Feld[3], s.Feld[4]});
        if (einbau && !s.Feld[5].empty()) *einbau += Ganzzahl(s.Feld[5]) * menge;
    }
    return wahl;
}

// Example with lengths 2000, 1000 and 500, L = 10200 and E = 1000: four of 2000 bring E to 9000,
// one of 1000 brings it to 10000, and 500 would reach 10500. That is 300 over, so it is added as
// well.
void ElementeFuellen(std::vector<TRohrEintrag>& rohre, int L, int E) {
    // Without an element of some length there is nothing to fill with.
    if (rohre.empty() || rohre[0].Laenge <= 0) return;
    const int k = (L - E) / rohre[0].Laenge;
    rohre[0].Anzahl = k;
    E += k * rohre[0].Laenge;
    int ueber = 0;
    int kandidat = -1;
    for (std::size_t j = 0; j < rohre.size(); ++j) {
        const int laenge = rohre[j].Laenge;
        if (laenge <= 0) continue;
        if (E + laenge <= L) {
            ++rohre[j].Anzahl;
            E += laenge;
        } else {
            ueber = E + laenge;
            kandidat = static_cast<int>(j);
        }
    }
    // Every usable element after the candidate did fit and was counted, so those pieces go when
    // the candidate takes their place. With E = 9000, L = 9600 and 1000 and 500 to try, 1000
    // overshoots by 400 and 500 fits; the result is one of 1000 and none of 500.
    if (kandidat >= 0 && ueber - L <= 500) {
        ++rohre[static_cast<std::size_t>(kandidat)].Anzahl;
        for (std::size_t j = static_cast<std::size_t>(kandidat) + 1; j < rohre.size(); ++j)
            rohre[j].Anzahl = 0;
    }
}

void FlexFuellen(std::vector<TRohrEintrag>& rohre, int R) {
    const std::size_t n = std::min<std::size_t>(3, rohre.size());
    if (n == 0) return;
    for (std::size_t i = 0; i < n; ++i) {
        if (rohre[i].Laenge <= 0) continue;
        rohre[i].Anzahl = R / rohre[i].Laenge;
        R -= rohre[i].Anzahl * rohre[i].Laenge;
    }
    // The remainder is covered by one more of the shortest length considered, so the pipe is not
    // left short.
    if (R > 0) ++rohre[n - 1].Anzahl;
    if (n < 3) return;
    const int l1 = rohre[1].Laenge, l2 = rohre[2].Laenge;
    const int D = l2 - R;
    int &c0 = rohre[0].Anzahl, &c1 = rohre[1].Anzahl, &c2 = rohre[2].Anzahl;
    // Swaps short pieces for a longer one when the last piece leaves enough spare. With 50000,
    // 15000 and 10000, R = 49000 first gives 3 x 15000 + 1 x 10000; 6000 is spare, at least 15000
    // - 10000, so one 50000 replaces them. R = 14000 gives 2 x 10000, which becomes one 15000.
    if (D >= l1 - l2 && c1 >= 3) {
        ++c0;
        c1 -= 3;
        --c2;
    } else if (D >= l1 - l2 && c2 >= 2) {
        ++c1;
        c2 -= 2;
    }
}

// ---- light-weight shaft --------------------------------------------------------------

int SchachtRohre(const TSchachtWahl& w) {
    // The clamp turns the -1 of a list without a selection into the first height. L = 10000 with
    // index 1 gives 8000 / 3000 = 2.
    return (w.L - kKopfHoehen[std::clamp(w.KopfHoehe, 0, 2)]) / 3000;
}

TSchachtFaktoren SchachtFaktoren(const TSchachtWahl& w) {
    TSchachtFaktoren f;
    f.Wert[7] = w.Brennstoff == bsGas;
    f.Wert[8] = w.Brennstoff == bsOelGas;
    f.Wert[9] = w.Brennstoff == bsFest;
    f.Wert[10] = w.Schraeg;
    f.Wert[11] = w.ReinigungOben && w.Brennstoff != bsFest;
    f.Wert[12] = w.ReinigungOben && w.Brennstoff == bsFest;
    const int hoehe = std::clamp(w.KopfHoehe, 0, 2);
    // Types S to ES take three consecutive fields each, 13 to 24: CU with height index 1 is 13 + 6
    // + 1 = 20. TZ sits apart in 28 to 30, as 25 to 27 hold counts.
    if (w.KopfTyp >= ktS && w.KopfTyp <= ktES) f.Wert[13 + 3 * w.KopfTyp + hoehe] = 1;
    if (w.KopfTyp == ktTZ) f.Wert[28 + hoehe] = 1;
    const bool las = w.Code == "94";
    if (las) f.Wert[25] = w.Anschluesse;
    const int n = SchachtRohre(w);
    f.Wert[26] = n;
    if (las) f.Wert[27] = n;
    return f;
}

std::vector<TTeilWahlSatz> SchachtTeile(const std::vector<TGpackSatz>& teile, const TSchachtWahl& w) {
    std::vector<TTeilWahlSatz> wahl = FesteTeile(teile, SchachtFaktoren(w));
    const std::vector<TRohrEintrag> rohre = Rohrliste(teile, [](const TGpackSatz&) { return true; });
    TTeilWahlSatz leitung{rtl::Format("%0.1f", {w.L / 1000.0}), "", "", ""};
    if (!rohre.empty()) {
        leitung.ArtId = rohre[0].ArtId;
        leitung.Text = rohre[0].Text;
    }
    wahl.push_back(leitung);
    return wahl;
}

// ---- Pyronal ---------------------------------------------------------------------------

TSchachtFaktoren PyronalFaktoren(const TPyronalWahl& w) {
    TSchachtFaktoren f;
    f.Wert[7] = !w.Fest;
    f.Wert[8] = w.Fest;
    f.Wert[15] = w.ReinigungOben && !w.Fest;
    f.Wert[16] = w.ReinigungOben && w.Fest;
    // One for each full 2000 mm: L = 9500 gives 4.
    f.Wert[19] = w.L / 2000;
    return f;
}

std::vector<TTeilWahlSatz> PyronalTeile(const std::vector<TGpackSatz>& teile, const TPyronalWahl& w) {
    int E = 0;
    std::vector<TTeilWahlSatz> wahl = FesteTeile(teile, PyronalFaktoren(w), &E);
    std::vector<TRohrEintrag> rohre = Rohrliste(teile, [](const TGpackSatz&) { return true; });
    ElementeFuellen(rohre, w.L, E);
    RohreAnhaengen(wahl, rohre);
    return wahl;
}

// ---- plastic flue ----------------------------------------------------------------------

TSchachtFaktoren KunststoffFaktoren(const TKunststoffWahl& w) {
    TSchachtFaktoren f;
    // Field 8 gets no factor here, because KunststoffTeile reads it as the mark that tells
    // flexible pipes from rigid ones.
    f.Wert[7] = 1;
    f.Wert[9] = !w.Flexibel && w.ReinigungUnten;
    f.Wert[10] = !w.Flexibel && w.ReinigungOben;
    f.Wert[11] = w.Flexibel && w.ReinigungUnten;
    f.Wert[12] = w.Flexibel && w.ReinigungOben;
    f.Wert[19] = w.L / 2000;
    return f;
}

std::vector<TTeilWahlSatz> KunststoffTeile(const std::vector<TGpackSatz>& teile, const TKunststoffWahl& w) {
    int E = 0;
    std::vector<TTeilWahlSatz> wahl = FesteTeile(teile, KunststoffFaktoren(w), &E);
    // When the fixed parts already reach the whole length, no pipe is added.
    if (w.L - E <= 0) return wahl;
    std::vector<TRohrEintrag> rohre =
        w.Flexibel ? Rohrliste(teile, [](const TGpackSatz& s) { return s.Feld[8] == "1"; })
                   : Rohrliste(teile, [](const TGpackSatz& s) { return s.Feld[8].empty(); });
    // FlexFuellen expects the remaining length, while ElementeFuellen subtracts E itself.
    if (w.Flexibel)
        FlexFuellen(rohre, w.L - E);
    else
        ElementeFuellen(rohre, w.L, E);
    RohreAnhaengen(wahl, rohre);
    return wahl;
}

} // namespace tarifo
