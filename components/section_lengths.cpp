/*
 * Derives lengths and heights of flue sections and the chimney from the project record, and keeps
 * the lengths and shares of three zones consistent with them. The totals are sums over geometry
 * records, to which either a height difference or the extension piece in record 33 can be added,
 * never both. The zone functions write their results back into the record, so they have to run
 * again after a length changes. The wind pressure at the outlet is worked out separately from the
 * outlet fields.
 */
#include "components/section_lengths.h"

#include "common/flag_words.h"
#include "common/numbers.h"
#include "components/calculation_variants.h"
#include "components/cross_sections.h"
#include "components/heat_generator_predicates.h"
#include "components/term_queries.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <algorithm>

namespace ofenix {

namespace {

bool Automatisch(std::int32_t status) {
    return f_FlagsGesetzt(status, 1);
}

bool MitVerlaengerung() {
    return EDaten->KonzepE.Verlaengerung.Wert == 2;
}

// Sum over the chimney geometry records, each counted once per section that uses it.
double SchornsteinSumme(double (*wert)(int)) {
    const int n = std::clamp<int>(EDaten->E2B.SGeoEN, 0, 33);
    double summe = 0;
    for (int i = 1; i <= n; ++i)
        summe += wert(i) * static_cast<double>(EDaten->E2B.SGeoES[i].Text.size());
    return summe;
}

// Sum of L or H over the chimney positions from the top entry level up.
double OberhalbGeschosse(bool laenge) {
    TSchoListe liste;
    P_SchoListeFuellen(liste);
    const int ebenen = f_AnzahlEbenen();
    double summe = 0;
    for (std::int32_t pos : liste) {
        // Negative entries are no positions and are skipped along with those below the top entry
        // level.
        if (pos < 0 || pos < ebenen) continue;
        const int g = f_SGeoSatz(pos);
        if (!EDaten->AKGeoE.InRange(g)) continue;
        summe += laenge ? EDaten->AKGeoE[g].L.Wert : EDaten->AKGeoE[g].H.Wert;
    }
    if (f_HoehenDifferenzGilt()) summe += EDaten->HueS.Wert;
    return summe;
}

// A negative third part is carried into the second, a then negative second into the first.
void ZonenUebertrag(double& x1, double& x2, double& x3) {
    if (f_Kleiner(x3, 0)) {
        x2 += x3;
        x3 = 0;
    }
    if (f_Kleiner(x2, 0)) {
        x1 += x2;
        x2 = 0;
    }
}

} // namespace

double f_AbsLaenge(int Abs) {
    if (!EDaten->AKGeoE.InRange(Abs)) return 0;
    const TAKGeoE& g = EDaten->AKGeoE[Abs];
    // A length entered by hand is taken as it is; only an automatic one is derived from the height
    // and the bends.
    if (!Automatisch(g.L.Status)) return f_Gerundet(3, g.L.Wert);
    double L = g.H.Wert;
    for (int i = 1; i <= 4; ++i) {
        const TWidE& w = g.Wid[i];
        // A piece of length dL inclined by the angle covers only dL * cos of height, so the rest
        // is extra length: 2 m at 60 degrees adds 1 m, and a height of 10 m gives 11 m.
        if (w.Anz.Nr > 0) L += w.dL.Wert * (1 - f_CosGrad(w.Win.Wert));
    }
    return f_Gerundet(3, L);
}

double f_AbsHoehe(int Abs) {
    if (!EDaten->AKGeoE.InRange(Abs)) return 0;
    return f_Gerundet(3, EDaten->AKGeoE[Abs].H.Wert);
}

double f_SchornsteinLaengeGesamt(int V) {
    return SchornsteinSumme(f_AbsLaenge) + f_HoehenDifferenzS(V);
}

double f_SchornsteinHoeheGesamt(int V) {
    return SchornsteinSumme(f_AbsHoehe) + f_HoehenDifferenzS(V);
}

// With an extension f_HoehenDifferenzS returns 0, so the extra length at the top is not counted
// twice.
double f_SchornsteinLaengeMitVerlaengerung(int V) {
    const double L = f_SchornsteinLaengeGesamt(V);
    return MitVerlaengerung() ? L + f_AbsLaenge(33) : L;
}

double f_SchornsteinHoeheMitVerlaengerung(int V) {
    const double H = f_SchornsteinHoeheGesamt(V);
    return MitVerlaengerung() ? H + f_AbsHoehe(33) : H;
}

double f_SchornsteinLaengeOberhalbGeschosse() {
    return OberhalbGeschosse(true);
}

double f_SchornsteinHoeheOberhalbGeschosse() {
    return OberhalbGeschosse(false);
}

bool f_HoehenDifferenzGilt() {
    // This demands the value 1 where MitVerlaengerung demands 2, which keeps height difference and
    // extension apart.
    if (EDaten->KonzepE.Verlaengerung.Wert != 1) return false;
    const int oben = f_SManSatz(f_SchornsteinAbsBis());
    return f_ZweiQuerschnitte(oben) && f_AbsKeinFestbrennstoff(oben);
}

double f_HoehenDifferenzS(int V) {
    if (V < 0 || f_VarianteMitBit4(V) || !f_HoehenDifferenzGilt()) return 0;
    return EDaten->HueS.Wert;
}

// Only the topmost section receives the difference, so adding it element by element counts it
// once.
double f_HoehenDifferenzElement(int V, int Nr) {
    return f_IstObersterSchornsteinAbs(Nr) ? f_HoehenDifferenzS(V) : 0;
}

int f_SchornsteinAbsBis() {
    return MitVerlaengerung() ? 33 : f_AnzahlSchoAbschnitte();
}

// Without an extension the top section itself is left out: four sections give 3, while with an
// extension they give 4. A single section without one gives -1.
int f_SchornsteinAbsOhneVerlaengerung() {
    int n = f_AnzahlSchoAbschnitte();
    if (!MitVerlaengerung()) --n;
    return n > 0 ? n : -1;
}

bool f_IstVerlaengerungsPos(int n) {
    return n == 33;
}

bool f_IstObersterSchornsteinAbs(int n) {
    return n == f_AKIndexScho(f_SchornsteinAbsBis());
}

double f_SchornsteinLaengeZone12() {
    return EDaten->SLenFKW[1].Wert + EDaten->SLenFKW[2].Wert;
}

double f_SchornsteinAnteilZone12() {
    return EDaten->SAntFKW[1].Wert + EDaten->SAntFKW[2].Wert;
}

// Code 125 gives 0.25 and code 200 gives 1.
double f_KennzifferZuWert(int Code) {
    return (Code - 100) / 100.0;
}

double f_AbsZonenAbgleichen(int Abs) {
    if (!EDaten->AKGeoE.InRange(Abs)) return 0;
    TAKGeoE& g = EDaten->AKGeoE[Abs];
    const double L = g.L.Wert;
    auto& len = g.LenFKW;
    auto& ant = g.AntFKW;
    const int modus = AktComData0.AlterAKObfLenAnt.Nr;
    // In mode 1 the lengths lead and the shares follow, in mode 2 the reverse. The test on L
    // prevents a division by zero; the shares then stay as they were.
    if (modus == 1 && f_Groesser(L, 0)) {
        ant[1].Wert = f_Gerundet(4, len[1].Wert / L);
        ant[2].Wert = f_Gerundet(4, len[2].Wert / L);
    } else if (modus == 2) {
        len[1].Wert = f_Gerundet(3, L * ant[1].Wert);
        len[2].Wert = f_Gerundet(3, L * ant[2].Wert);
    }
    // Zone 3 takes the remainder after rounding, so the shares add up to 1: with L = 6 and lengths
    // 2 and 1 they are 0.3333, 0.1667 and 0.5.
    ant[3].Wert = 1 - ant[2].Wert - ant[1].Wert;
    ZonenUebertrag(ant[1].Wert, ant[2].Wert, ant[3].Wert);
    len[3].Wert = L - len[2].Wert - len[1].Wert;
    ZonenUebertrag(len[1].Wert, len[2].Wert, len[3].Wert);
    return L;
}

void P_ZonenAnteileAbgleichen(int Art, double Gesamt) {
    // Both states are reset before Art is checked, so even a call with another Art clears them.
    EDaten->SObfGanzFrei.Status = 0;
    EDaten->SVObfGanzFrei.Status = 0;
    if (Art != 1 && Art != 2) return;
    auto& len = Art == 1 ? EDaten->SLenFKW : EDaten->AKGeoE[33].LenFKW;
    auto& ant = Art == 1 ? EDaten->SAntFKW : EDaten->AKGeoE[33].AntFKW;
    const bool ganzFrei = (Art == 1 ? EDaten->SObfGanzFrei : EDaten->SVObfGanzFrei).Wert == 2;
    const int modus = (Art == 1 ? AktComData0.AlterSObfLenAnt : AktComData0.AlterSVObfLenAnt).Nr;
    const int verlauf = EDaten->KonzepE.LageVerlauf.Nr;
    const double x = Gesamt;

    // The work is done on unrounded copies and rounded once when stored, so rounding a share does
    // not affect the remainder calculated from it.
    double L1 = len[1].Wert, L2 = len[2].Wert, L3 = len[3].Wert;
    double A1 = ant[1].Wert, A2 = ant[2].Wert, A3 = ant[3].Wert;
    if (ganzFrei) {
        A1 = 1;
        A2 = 0;
        L1 = x;
        L2 = 0;
    } else if (modus == 1 && f_Groesser(x, 0)) {
        A1 = L1 / x;
        A2 = L2 / x;
    } else if (modus == 2) {
        L1 = x * A1;
        L2 = x * A2;
    }
    // In this case zone 2 takes all that zone 1 leaves, and zone 3 becomes 0: a total of 8 with L1
    // = 2 gives L2 = 6.
    if (verlauf == 2) A2 = 1 - A1;
    A3 = 1 - A2 - A1;
    ZonenUebertrag(A1, A2, A3);
    if (verlauf == 2) L2 = x - L1;
    L3 = x - L2 - L1;
    ZonenUebertrag(L1, L2, L3);

    ant[1].Wert = f_Gerundet(4, A1);
    ant[2].Wert = f_Gerundet(4, A2);
    ant[3].Wert = f_Gerundet(4, A3);
    len[1].Wert = f_Gerundet(3, L1);
    len[2].Wert = f_Gerundet(3, L2);
    len[3].Wert = f_Gerundet(3, L3);

    TAuswahl& kontakt = EDaten->SHausKontakt;
    // The contact code follows the chimney's own flag even when Art is 2, so balancing the
    // extension does not replace it by the extension's flag.
    if (verlauf == 3 || EDaten->SObfGanzFrei.Wert == 2)
        kontakt.Nr = 100;
    else if (verlauf == 2) {
        // Outside on the building: 100 (no contact) to 199; a code of the whole building, or
        // none at all, becomes a quarter of the perimeter.
        if (kontakt.Nr < 100 || kontakt.Nr >= 200) kontakt.Nr = 125;
    } else if (verlauf == 1)
        kontakt.Nr = 200;
    EDaten->SObfHausKontakt.Wert = f_KennzifferZuWert(kontakt.Nr);
}

double f_SchornsteinZonenAbgleichen(int V) {
    const double L = f_SchornsteinLaengeGesamt(V);
    // The total excludes the extension, which is balanced next against its own length.
    P_ZonenAnteileAbgleichen(1, L);
    f_VerlaengerungZonenAbgleichen();
    return L;
}

// Without an extension its zone fields are left untouched and 0 is returned.
double f_VerlaengerungZonenAbgleichen() {
    if (!MitVerlaengerung()) return 0;
    const double L = f_AbsLaenge(33);
    P_ZonenAnteileAbgleichen(2, L);
    return L;
}

// A pressure entered by hand wins; an automatic one is 0 unless the standard option is chosen and
// one outlet criterion holds.
double f_Winddruck() {
    const TRealWert& pl = EDaten->KonzepE.MuendungE.PL;
    if (!Automatisch(pl.Status)) return pl.Wert;
    if (!f_NormOption2Gewaehlt() || !f_MuendungWindrelevant()) return 0;
    return EDaten->KonzepE.MuendungE.Region.Nr == 1 ? 40 : 25;
}

// H_GE_40 and D_GE_230 must both be exactly 1; then either W_GT_40 is 2, or W_GT_25, M_First_VBR
// and S_GT_100 all are.
bool f_MuendungKriterium1() {
    const TMuendung& m = EDaten->KonzepE.MuendungE;
    return m.H_GE_40.Wert == 1 && m.D_GE_230.Wert == 1 &&
           (m.W_GT_40.Wert == 2 || (m.W_GT_25.Wert == 2 && m.M_First_VBR.Wert == 2 && m.S_GT_100.Wert == 2));
}

bool f_MuendungKriterium2() {
    const TMuendung& m = EDaten->KonzepE.MuendungE;
    // L_GT_15 only has to differ from 2, so a value of 0 passes here, whereas the first criterion
    // insists on 1.
    return m.L_GT_15.Wert != 2 && m.HW_GT_10.Wert == 2 && m.BW_GT_30.Wert == 2;
}

bool f_MuendungWindrelevant() {
    return f_MuendungKriterium1() || f_MuendungKriterium2();
}

} // namespace ofenix
