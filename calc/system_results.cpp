/*
 * Turns the solved state of a system into the figures and verdicts the result scripts read.
 * P_ErgebnisKennwerte sets the limits, P_ErgebnisWerte copies rounded values out of segments and
 * iteration, and P_ErgebnisBewertung forms margins and grades them through the threshold tables.
 * The evaluation reads what the other two wrote into the same block, so it has to come after both.
 * Project data shared by the systems of a run is cached, and P_ErgebnisLaufBeginnen drops that
 * cache.
 */
#include "calc/system_results.h"

#include "calc/calc_state.h"
#include "common/numbers.h"
#include "components/calculation_variants.h"
#include "components/heat_generator_predicates.h"
#include "components/input_page_rules.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "model/calc_data.h"
#include "model/category_texts.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <algorithm>
#include <array>

namespace ofenix {

namespace {

struct TCodeTabelle {
    char Art;
    std::array<double, 5> Schwellen;
    std::array<std::int32_t, 6> Codes;
};

// Five ascending thresholds split the number line into six codes; they must ascend because the
// first one above the value decides. Negative codes lie below the middle threshold, which is 1 for
// the ratio X and 0 elsewhere. For M, P and X the positive codes fall from 3 to 1 as the value
// grows.
constexpr TCodeTabelle CodeTabellen[] = {
    {'A', {-10, -5, 0, 5, 10}, {-3, -2, -1, 1, 2, 3}},
    {'M', {-0.002, -0.001, 0, 0.001, 0.002}, {-3, -2, -1, 3, 2, 1}},
    {'P', {-20, -10, 0, 10, 20}, {-3, -2, -1, 3, 2, 1}},
    {'S', {-100, -50, 0, 50, 100}, {-3, -2, -1, 1, 2, 3}},
    {'T', {-20, -10, 0, 10, 20}, {-3, -2, -1, 1, 2, 3}},
    {'W', {-0.2, -0.1, 0, 0.1, 0.2}, {-3, -2, -1, 1, 2, 3}},
    {'X', {0.8, 0.9, 1.0, 1.1, 1.2}, {-3, -2, -1, 3, 2, 1}},
};

bool IstAbgasAbschnitt(const TAbschnittEintrag& e) {
    return e.Art == 'S' || e.Art == 'V';
}

// The margin is taken from the rounded figures so that it agrees with what is shown: 87.34 and
// 90.26 become 87.3 and 90.3, the margin is 3.0 and the code 1.
void Schlankheit(TBSystem& b) {
    b.Schlankheit = f_Gerundet(1, b.SchlankheitWert);
    b.SchlankheitMax = f_Gerundet(1, b.SchlankheitGrenze);
    b.ErgSchlankheit = b.SchlankheitMax - b.Schlankheit;
    b.ErgSchlankheitCode = f_ErgebnisCode('S', f_ErgebnisArtNormOption1C(), b.ErgSchlankheit);
}

} // namespace

// An undefined value gets the worst code before any comparison. For table T, -7 passes -20 and
// -10, is below 0 and yields -1; 25 is below none and yields the last code, 3.
std::int32_t f_StufenCode(std::span<const double, 5> Schwellen, std::span<const std::int32_t, 6> Codes,
                          double x) {
    if (f_Undefiniert(x)) return Codes[0];
    for (std::size_t k = 0; k < 5; ++k)
        if (f_Kleiner(x, Schwellen[k])) return Codes[k];
    return Codes[5];
}

// Code 0 means not judged; an Art without a table gives it as well.
std::int32_t f_ErgebnisCode(char Art, bool Bewerten, double x) {
    if (!Bewerten) return 0;
    for (const TCodeTabelle& t : CodeTabellen)
        if (t.Art == Art) return f_StufenCode(t.Schwellen, t.Codes, x);
    return 0;
}

void P_ErgebnisKennwerte(int V) {
    TBSystem& b = BDaten->Block[V];
    const bool teil1 = f_RechneNachTeil1();
    // With 433 at the entry, 288 outside and a height of 10, this is 145 * 10 / 175, rounded to
    // 8.3.
    b.PZmin = teil1 ? f_Gerundet(1, (b.Seg[1].TE[0] - b.TL[0]) * b.SchoHoeheMitVerl / 175) : 0;

    const int oben = f_SchornsteinAbsBis();
    double w = 0.1;
    // An area of 0.04 gives 0.5 times the fourth root of 4, rounded to 0.71.
    if (!f_VarianteMitWmin(V)) w = f_Gerundet(2, 0.5 * f_Potenz(b.Geo[oben].A / 0.01, 0.25));
    if (teil1) {
        b.WMin.fill(w);
    } else {
        b.WMin.fill(0.1);
        if (b.WMin.InRange(oben)) b.WMin[oben] = w;
    }
    Schlankheit(b);
}

void P_ErgebnisReserve(int) {}

void P_ErgebnisWerte(int V) {
    TBSystem& b = BDaten->Block[V];
    const int e = b.VarLaststufe;
    const int feuer = std::clamp(f_AnzahlFeuerstaetten(), 0, 30);
    for (int n = 1; n <= feuer; ++n) {
        const TBWerz& w = b.Werz[n];
        b.MNenn[n] = f_Gerundet(4, w.Massenstrom[w.AnzahlStufen == 2 ? e : 2]);
        // On a draught shortage the flow is set just under the required one, so the mass-flow
        // condition fails: 0.02 becomes 0.019, a ratio of 0.95 and code -1.
        b.MIst[n] = b.Iter[n].ZugMangel ? b.MNenn[n] - 0.001 : f_Gerundet(4, b.Iter[n].Massenstrom);
    }
    const int raeume = std::clamp(f_AnzahlAufstellraeume(), 0, 30);
    for (int r = 1; r <= raeume; ++r)
        b.PLRaum[r] = f_Gerundet(1, BDaten->LvbB[r].PLSystem[V]);

    const double f = f_Richtungsfaktor();
    const bool teil1 = f_RechneNachTeil1();
    const bool feucht = f_IstFeuchtBetrieb(V);
    // The air-supply pressure the single script shows: the appliance's, from its room or
    // its own duct.
    b.PLZuluft = teil1 ? b.Iter[1].PL : 0;
    for (int c = 1; c <= 95; ++c) {
        const TAbschnittEintrag& e = Abschnitttabelle[c];
        if (!IstAbgasAbschnitt(e) || e.AnzahlSeg < 1) continue;
        const TBSegment& s1 = b.Seg[e.Segment[1]];
        const TBSegment& s2 = b.Seg[e.Segment[e.AnzahlSeg]];
        const bool nlv = c == 1 && teil1;
        const double p1 = nlv ? b.NLVPZVorh : s1.PZVorh;
        const double p2 = nlv ? b.NLVPZErf : s1.PZErf;
        b.PZ[c] = f_Gerundet(1, f * p1);
        b.PZe[c] = f_Gerundet(1, f * p2);
        // PZ already contains the factor f, so for a factor of 1 or -1 this comes to the negated
        // rounded p1.
        b.PZO[c] = -f * b.PZ[c];
        b.TOb[c] = f_Gerundet(1, b.Aussen[c].TOb[1]);
        b.TIob[c] = f_Gerundet(1, b.Aussen[c].TIob[1]);
        b.TP[c] = f_Gerundet(1, b.Aussen[c].TP);
        b.WM[c] = f_Gerundet(2, s2.WM[0]);
        // In wet operation the limit is freezing, 273 K, instead of the dew point.
        b.TG[c] = feucht ? 273 : b.TP[c];
    }
    // Has to stay last, since it overwrites the values just stored.
    if (!b.Konvergiert) P_ErgebnisWerteUngesichert(V);
}

void P_ErgebnisWerteUngesichert(int V) {
    // Without a balance the state is no result: its values read as undefined, and every
    // margin taken from them fails.
    TBSystem& b = BDaten->Block[V];
    const int feuer = std::clamp(f_AnzahlFeuerstaetten(), 0, 30);
    for (int n = 1; n <= feuer; ++n)
        b.MIst[n] = Undefiniert;
    for (int c = 1; c <= 95; ++c) {
        if (!IstAbgasAbschnitt(Abschnitttabelle[c])) continue;
        for (double* w : {&b.PZ[c], &b.PZe[c], &b.PZO[c], &b.TOb[c], &b.TIob[c], &b.TP[c], &b.WM[c]})
            *w = Undefiniert;
        // The freezing limit does not depend on the balance, so it stays valid in wet operation.
        if (!f_IstFeuchtBetrieb(V)) b.TG[c] = Undefiniert;
    }
}

namespace {

// What the evaluation reads of the project, the same for every system of a run: taken once
// per run while it runs, from the project at every call otherwise.
struct TBewertungsDaten {
    bool Gueltig = false;
    double f = 1;
    bool Unterdruck = false, MinUnterdruck = false, Reserve = false, Geschwindigkeit = false;
    std::array<int, 96> Raum{};
    std::array<double, 96> PMax{};
};
TBewertungsDaten BewertungImLauf;

void BewertungsDatenLesen(TBewertungsDaten& l) {
    const TEDaten& d = *EDaten;
    l.f = f_Richtungsfaktor();
    l.Unterdruck = f_ErgebnisArtUnterdruckVerfuegbar();
    l.MinUnterdruck = f_ErgebnisArtNormOption1Unterdruck();
    l.Reserve = f_NormOption2Ueberdruck();
    l.Geschwindigkeit = f_ErgebnisArtNormOption1B();
    for (int i = 1; i <= 95; ++i) {
        if (!IstAbgasAbschnitt(Abschnitttabelle[i])) continue;
        l.Raum[i] = f_RaumDesAKElements(i);
        const int m = f_BauartSatz(i);
        l.PMax[i] = d.AKManE.InRange(m) ? f_DruckklasseMaxDruck(d.AKManE[m].NPH.Nr) : Undefiniert;
    }
    l.Gueltig = true;
}

const TBewertungsDaten& BewertungsDaten() {
    static TBewertungsDaten ausserhalb;
    if (!BerechnungLaeuft) {
        BewertungsDatenLesen(ausserhalb);
        return ausserhalb;
    }
    if (!BewertungImLauf.Gueltig) BewertungsDatenLesen(BewertungImLauf);
    return BewertungImLauf;
}

} // namespace

// Call it before the first evaluation of a run; otherwise the systems would be judged with the
// project data cached by the previous run.
void P_ErgebnisLaufBeginnen() {
    BewertungImLauf.Gueltig = false;
}

void P_ErgebnisBewertung(int V) {
    TBSystem& b = BDaten->Block[V];
    const int feuer = std::clamp(f_AnzahlFeuerstaetten(), 0, 30);
    for (int n = 1; n <= feuer; ++n) {
        // Also guards the division by MNenn further down.
        if (!f_WerzAngeschlossen(n) || !f_Groesser(b.MNenn[n], 0)) continue;
        // The mass-flow condition is one of the boilers in operation: a boiler standing idle
        // in this system only lets air or gas leak through and is not judged by it here.
        if (!f_WerzInVarianteBeteiligt(V, n)) {
            b.WerzKennwert[n] = 0;
            b.WerzKennwertCode[n] = 0;
            continue;
        }
        b.WerzKennwert[n] = b.MIst[n] - b.MNenn[n];
        b.WerzKennwertCode[n] = f_ErgebnisCode('X', true, b.MIst[n] / b.MNenn[n]);
    }

    const TBewertungsDaten& lauf = BewertungsDaten();
    const double f = lauf.f;
    const bool unterdruck = lauf.Unterdruck;
    const bool minUnterdruck = lauf.MinUnterdruck;
    const bool reserve = lauf.Reserve;
    // Depends on the variant, so it is asked per system and kept out of the cached run data.
    const bool temperatur = f_ErgebnisArt5Verfuegbar(V);
    const bool geschwindigkeit = lauf.Geschwindigkeit;
    for (int i = 1; i <= 95; ++i) {
        const TAbschnittEintrag& e = Abschnitttabelle[i];
        if (!IstAbgasAbschnitt(e)) continue;
        // The factor f orients the difference so that a positive margin means the condition is
        // met: with f = 1, 15.0 against 12.4 leaves 2.6 and code 3.
        b.ErgDruck[i] = f * (b.PZ[i] - b.PZe[i]);
        const bool imFreien = f_Gleich(b.Geo[i].Anteil[1], 1);
        const bool mitSpalt =
            (e.Luftraumart == 1 || e.Luftraumart == 2) && (e.Spaltart == 1 || e.Spaltart == 2);
        const int raum = lauf.Raum[i];
        // Outdoors, behind an air gap or without a valid room number there is no room pressure to
        // set against the flue, so 0 is used.
        b.PLAbschnitt[i] = imFreien || mitSpalt || !b.PLRaum.InRange(raum) ? 0 : b.PLRaum[raum];
        b.PLU[i] = b.PLAbschnitt[i];
        b.ErgUnterdruckRaum[i] = f * b.PZ[i] - b.PLU[i];
        b.ErgUnterdruckLuft[i] = f * b.PZ[i] - b.PLAbschnitt[i];
        b.ErgMinUnterdruck[i] = f * b.PZ[i] - b.PZmin;
        b.PMax[i] = lauf.PMax[i];
        b.ErgDruckreserve[i] = b.PMax[i] - b.PZO[i];
        b.ErgTemperatur[i] = b.TIob[i] - b.TG[i];
        b.ErgAustrittTemp[i] = b.TOb[i] - 303;
        b.ErgGeschwindigkeit[i] = b.WM[i] - b.WMin[i];

        b.ErgDruckCode[i] = f_ErgebnisCode('P', true, b.ErgDruck[i]);
        b.ErgUnterdruckRaumCode[i] = f_ErgebnisCode('A', unterdruck, b.ErgUnterdruckRaum[i]);
        b.ErgUnterdruckLuftCode[i] = 0;
        b.ErgMinUnterdruckCode[i] = f_ErgebnisCode('P', minUnterdruck, b.ErgMinUnterdruck[i]);
        b.ErgDruckreserveCode[i] = f_ErgebnisCode('P', reserve, b.ErgDruckreserve[i]);
        b.ErgTemperaturCode[i] = f_ErgebnisCode('T', temperatur, b.ErgTemperatur[i]);
        b.ErgAustrittTempCode[i] = 0;
        b.ErgGeschwindigkeitCode[i] = f_ErgebnisCode('W', geschwindigkeit, b.ErgGeschwindigkeit[i]);
    }
    Schlankheit(b);
}

void P_StroemungsrauschenWerte(int V) {
    if (!f_StroemungsrauschenAnzeigen()) return;
    TBSystem& b = BDaten->Block[V];
    const int c = f_SchornsteinAbsBis();
    const TAbschnittEintrag& oben = Abschnitttabelle[c];
    const TAbschnittEintrag& erster = Abschnitttabelle[f_AKIndexScho(1)];
    // Both sections need a segment, because their segment numbers are used as indices next.
    if (oben.AnzahlSeg < 1 || erster.AnzahlSeg < 1) return;
    const TBSegment& s = b.Seg[oben.Segment[oben.AnzahlSeg]];
    const TBSegment& g = b.Seg[erster.Segment[1]];
    const double A = b.Geo[c].A;
    const bool duese = f_DueseVorhanden();
    auto& w = b.Stroemungsrauschen;
    w[1] = f_Gerundet(5, duese ? b.Duese.r2A : A);
    w[2] = f_Gerundet(2, g.WE[0]);
    // A nozzle speeds the gas up by the ratio of the areas: 5 m/s through 0.04 narrowed to 0.02
    // leaves at 10 m/s.
    w[3] = f_Gerundet(2, duese ? A / b.Duese.r2A * s.WA[0] : s.WA[0]);
    w[4] = f_Gerundet(3, g.RhoE[0]);
    w[5] = f_Gerundet(3, s.RhoA[0]);
    // This and the later values are computed from the rounded entries above, so those must be
    // filled first.
    w[6] = f_Gerundet(1, f_StroemungsSchallpegel(w[3], w[1]));
    w[7] = f_Gerundet(2, f_DruckWertBeiTemperatur(w[5], w[3], 258));
    w[8] = f_Gerundet(2, f_DruckWertBeiTemperatur(w[5], w[3], 288));
    w[9] = f_Gerundet(1, g.PAuftriebSumme);
    w[10] = f_Gerundet(1, f_Gesamtdruck(w[9], w[4], w[2]));
}

} // namespace ofenix
