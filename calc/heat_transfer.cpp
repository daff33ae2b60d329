#include "calc/heat_transfer.h"

#include "calc/calc_state.h"
#include "calc/system_setup.h"
#include "common/numbers.h"
#include "components/cross_sections.h"
#include "components/flue_gas_properties.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "components/term_queries.h"
#include "components/thermal_resistance.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ofenix {

long InnenWaermeRechnungen = 0;

namespace {

constexpr double Exponent23 = 0.66666667;

// x^e as at the last call with the same arguments: the segments of a section share their
// diameter and length, and near rest the Reynolds number stays at its lower limit.
class TPotenz {
  public:
    double operator()(double x, double e) {
        if (!Gueltig || std::memcmp(&x, &X, sizeof x) != 0 || std::memcmp(&e, &E, sizeof e) != 0) {
            X = x;
            E = e;
            Y = std::pow(x, e);
            Gueltig = true;
        }
        return Y;
    }

  private:
    bool Gueltig = false;
    double X = 0, E = 0, Y = 0;
};

TAbgasKoeffizienten Koeffizienten(const TBSegment& s) {
    return {s.Koeff[1], s.Koeff[2], s.Koeff[3], s.Koeff[4]};
}

// Layers of material 510, 520 or 530 of the additional outer layer in the open air.
double LuftschichtDickeImFreien() {
    double summe = 0;
    for (const TSchichtE& schicht : EDaten->SZusSchicht[1]) {
        const int mat = schicht.Mat.Nr;
        if (mat == 510 || mat == 520 || mat == 530) summe += schicht.Dicke.Wert;
    }
    return summe;
}

// The flow state a segment's inner heat transfer depends on, besides what stays fixed for the
// system, and every value it writes. Compared by their bits: equal bits, equal results.
struct TInnenEingang {
    double m, R, CO2, K1, K2, K3, K4, TE0, TE1;
};
struct TInnenErgebnis {
    TFall TM, TA, RhoM, RhoE, RhoA, WM, WE, WA, Cp, K, NTU;
    double Lambda, Eta, Pr, Re, Psi, PsiGlatt, Nu, AlphaI;
};
struct TInnenMerker {
    TInnenEingang Eingang;
    TInnenErgebnis Ergebnis;
    unsigned Stand = 0; // valid when it equals the merker's Stand
};
// Two per segment: a reverse-flow segment is computed twice a step, and the further walks
// move one appliance away and back.
struct TInnenMerkerListe {
    bool Aktiv = false;
    int V = -1;
    unsigned Stand = 0;
    std::vector<TInnenMerker> Eintraege; // [2 * segment + 0..1]
    std::vector<std::uint8_t> Zuletzt;   // which of the two was written last
};
TInnenMerkerListe Merker;

// The powers and friction factors of one segment at its last arguments: near rest the
// Reynolds number of a segment stays at its lower limit from pass to pass and walk to walk,
// while the segments in between differ. Compared by their bits, so the results are those of
// the functions. The entry term depends on the segment's shape alone: see TSegmentFest.
struct TReibung {
    bool Gueltig = false;
    double Dh = 0, k = 0, Re = 0, Psi = 0, PsiGlatt = 0;
};
// What a segment's inner heat transfer takes from its geometry and the project, the same
// while a system is solved: valid while Stand equals the merker's.
struct TSegmentFest {
    unsigned Stand = 0;
    double A = 0, U = 0, Dh = 0, Rauh = 0, L = 0;
    bool Element = false, Option2 = false;
    double Einlauf = 0; // the entry term 1 + (Dh / L)^(2/3) of an element, Dh and L above 0
    // For f_InnenWaermeGelingtSicher: what of it the flow state leaves as it is.
    bool Sicher = false;
    double TUnten = 0, TOben = 0, PLKleinster = 0; // the surroundings' temperatures, the pressure
};
struct TSegmentPotenzen {
    TPotenz Rauh, Reynolds, Prandtl, Einlauf;
    TReibung Reibung;
    TSegmentFest Fest;
};
std::vector<TSegmentPotenzen> Potenzen; // [segment]

bool GleicheBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Field by field, the mass flow first: it tells most changed states at once.
bool GleicheBits(const TInnenEingang& a, const TInnenEingang& b) {
    return GleicheBits(a.m, b.m) && GleicheBits(a.TE0, b.TE0) && GleicheBits(a.TE1, b.TE1) &&
           GleicheBits(a.R, b.R) && GleicheBits(a.CO2, b.CO2) && GleicheBits(a.K1, b.K1) &&
           GleicheBits(a.K2, b.K2) && GleicheBits(a.K3, b.K3) && GleicheBits(a.K4, b.K4);
}

TInnenEingang Eingang(const TBSegment& s) {
    return {s.Massenstrom, s.R, s.CO2, s.Koeff[1], s.Koeff[2], s.Koeff[3], s.Koeff[4], s.TE[0], s.TE[1]};
}

void Sichern(const TBSegment& s, TInnenErgebnis& e) {
    e = {s.TM, s.TA, s.RhoM, s.RhoE, s.RhoA, s.WM, s.WE, s.WA, s.Cp, s.K, s.NTU,
         s.Lambda, s.Eta, s.Pr, s.Re, s.Psi, s.PsiGlatt, s.Nu, s.AlphaI};
}

void Zurueck(const TInnenErgebnis& e, TBSegment& s) {
    s.TM = e.TM;
    s.TA = e.TA;
    s.RhoM = e.RhoM;
    s.RhoE = e.RhoE;
    s.RhoA = e.RhoA;
    s.WM = e.WM;
    s.WE = e.WE;
    s.WA = e.WA;
    s.Cp = e.Cp;
    s.K = e.K;
    s.NTU = e.NTU;
    s.Lambda = e.Lambda;
    s.Eta = e.Eta;
    s.Pr = e.Pr;
    s.Re = e.Re;
    s.Psi = e.Psi;
    s.PsiGlatt = e.PsiGlatt;
    s.Nu = e.Nu;
    s.AlphaI = e.AlphaI;
}

bool InnenWaermeRechnen(TBSystem& blk, int V, int Segment, bool& fehler);

} // namespace

void P_InnenWaermeMerkenBeginnen(int V) {
    Merker.Aktiv = true;
    Merker.V = V;
    // A new stand leaves every entry stale without touching them.
    if (++Merker.Stand == 0) {
        for (TInnenMerker& m : Merker.Eintraege)
            m.Stand = 0;
        for (TSegmentPotenzen& p : Potenzen)
            p.Fest.Stand = 0;
        Merker.Stand = 1;
    }
    const std::size_t n = 2 * (static_cast<std::size_t>(SegmenteMax) + 1);
    if (Merker.Eintraege.size() < n) {
        Merker.Eintraege.resize(n);
        Merker.Zuletzt.resize(n / 2);
    }
    if (Potenzen.size() < n / 2) Potenzen.resize(n / 2);
}

void P_InnenWaermeMerkenBeenden() {
    Merker.Aktiv = false;
    Merker.V = -1;
}

bool f_InnenWaermeBerechnen(int V, int Segment) {
    TBSystem& blk = BDaten->Block[V];
    if (!Merker.Aktiv || V != Merker.V || Segment < 0 || Segment > SegmenteMax) {
        bool fehler = false;
        return InnenWaermeRechnen(blk, V, Segment, fehler);
    }
    TBSegment& s = blk.Seg[Segment];
    const TInnenEingang ein = Eingang(s);
    TInnenMerker* paar = &Merker.Eintraege[2 * static_cast<std::size_t>(Segment)];
    for (int k = 0; k < 2; ++k)
        if (paar[k].Stand == Merker.Stand && GleicheBits(paar[k].Eingang, ein)) {
            Zurueck(paar[k].Ergebnis, s);
            Merker.Zuletzt[static_cast<std::size_t>(Segment)] = static_cast<std::uint8_t>(k);
            return true;
        }
    bool fehler = false;
    if (!InnenWaermeRechnen(blk, V, Segment, fehler)) return false;
    // A segment that set the error flag computes again, so that it sets it again.
    if (fehler) return true;
    std::uint8_t& zuletzt = Merker.Zuletzt[static_cast<std::size_t>(Segment)];
    zuletzt = static_cast<std::uint8_t>(1 - zuletzt);
    TInnenMerker& neu = paar[zuletzt];
    neu.Eingang = ein;
    Sichern(s, neu.Ergebnis);
    neu.Stand = Merker.Stand;
    return true;
}

bool f_KeinLuftspalt(int b) {
    const TAbschnittEintrag& e = Abschnitttabelle[b];
    return !(e.Luftraumart == 1 && (e.Spaltart == 1 || e.Spaltart == 2));
}

namespace {

// The wall data of a section depend on its construction record alone, which no system of a
// run changes: taken once per run (while it runs) instead of once per system.
struct TWandDaten {
    unsigned Lauf = 0;
    double R = 0, Dha = 0, Dx = 0, Dh = 0;
};
std::vector<TWandDaten> WandMerker; // per construction record, gap and outer part only
unsigned WandLauf = 1;

void WandDaten(int m, bool ohneSpalt, bool nurAussen, double& R, double& Dha, double& Dx, double& Dh) {
    if (!BerechnungLaeuft || m < 0) {
        P_AbsWaermeDaten(m, ohneSpalt, R, Dha, Dx, Dh, nurAussen);
        return;
    }
    const std::size_t i = static_cast<std::size_t>(m) * 4 + (ohneSpalt ? 2 : 0) + (nurAussen ? 1 : 0);
    if (WandMerker.size() <= i) WandMerker.resize(i + 1);
    TWandDaten& w = WandMerker[i];
    if (w.Lauf != WandLauf) {
        P_AbsWaermeDaten(m, ohneSpalt, w.R, w.Dha, w.Dx, w.Dh, nurAussen);
        w.Lauf = WandLauf;
    }
    R = w.R;
    Dha = w.Dha;
    Dx = w.Dx;
    Dh = w.Dh;
}

// The rest of what the outer heat transfer takes of a construction record, as the wall data:
// its outer cross-section, its additional layers' resistance per zone and, per zone, the
// hydraulic diameter outside it.
struct TAussenSatz {
    unsigned Lauf = 0;
    int Na = 1;
    rtl::Array<double, 1, 3> Rz;
    std::array<unsigned, 5> DhaLauf{}; // per zone 0..4
    std::array<double, 5> Dha{};
};
std::vector<TAussenSatz> AussenSaetze; // per construction record

TAussenSatz* AussenSatz(int m) {
    if (!BerechnungLaeuft || m < 0) return nullptr;
    const std::size_t i = static_cast<std::size_t>(m);
    if (AussenSaetze.size() <= i) AussenSaetze.resize(i + 1);
    TAussenSatz& a = AussenSaetze[i];
    if (a.Lauf != WandLauf) {
        a.Lauf = WandLauf;
        a.Na = f_AussenQuerschnittNr(m);
        for (int z = 1; z <= 3; ++z)
            a.Rz[z] = f_ZusatzSchichtWiderstand(m, z);
        a.DhaLauf.fill(0);
    }
    return &a;
}

double DhaDruck(TAussenSatz* a, int m, int Na, int z) {
    if (!a || z < 0 || z >= static_cast<int>(a->Dha.size())) return f_HydraulischerDurchmesserAbs(m, Na, 2, z);
    const std::size_t k = static_cast<std::size_t>(z);
    if (a->DhaLauf[k] != WandLauf) {
        a->Dha[k] = f_HydraulischerDurchmesserAbs(m, Na, 2, z);
        a->DhaLauf[k] = WandLauf;
    }
    return a->Dha[k];
}

// The sections with their construction and geometry records, in the order they are set, as
// the project's element assignment gives them: no system of a run changes it.
struct TAussenListe {
    unsigned Lauf = 0;
    std::vector<std::array<int, 3>> Abschnitte; // construction record, geometry record, index
};
TAussenListe AussenListe;

void AussenAbschnitteSammeln(std::vector<std::array<int, 3>>& liste) {
    liste.clear();
    TVerbListe verb;
    P_VerbListeFuellen(verb);
    for (int v : verb)
        if (v >= 0) liste.push_back({f_VManSatz(v), f_VGeoSatz(v), f_AKIndexVerb(v)});
    TSchoListe scho;
    P_SchoListeFuellen(scho);
    for (int k : scho)
        if (k >= 0) liste.push_back({f_SManSatz(k), f_SGeoSatz(k), f_AKIndexScho(k)});
}

} // namespace

void P_AussenWaermeLaufBeginnen() {
    if (++WandLauf == 0) {
        WandMerker.clear();
        AussenSaetze.clear();
        AussenListe = {};
        WandLauf = 1;
    }
}

namespace {

// What the outer heat transfer of every section asks of the project and the variant alike:
// asked once per system instead of once per section.
struct TAussenSystem {
    bool MitVerbindungsstueck = false, Teil1 = false;
    int AbsBis = 0, Oberster = 0; // the chimney's last section, and its segment-table index
    double HoehenDifferenz = 0;   // added to the topmost chimney section
    double LaengeZone12 = 0;
};

TAussenSystem AussenSystem(int V) {
    TAussenSystem a;
    a.MitVerbindungsstueck = f_MitVerbindungsstueck();
    a.Teil1 = f_RechneNachTeil1();
    a.AbsBis = f_SchornsteinAbsBis();
    a.Oberster = f_AKIndexScho(a.AbsBis);
    a.HoehenDifferenz = f_HoehenDifferenzS(V);
    a.LaengeZone12 = f_SchornsteinLaengeZone12();
    return a;
}

void AussenWaermeSetzen(int V, int m, int g, int b, const TAussenSystem& system);

} // namespace

void P_AussenWaermeAlle(int V) {
    thread_local std::vector<std::array<int, 3>> frisch;
    std::vector<std::array<int, 3>>* liste = &frisch;
    if (!BerechnungLaeuft) {
        AussenAbschnitteSammeln(frisch);
    } else {
        if (AussenListe.Lauf != WandLauf) {
            AussenAbschnitteSammeln(AussenListe.Abschnitte);
            AussenListe.Lauf = WandLauf;
        }
        liste = &AussenListe.Abschnitte;
    }
    const TAussenSystem system = AussenSystem(V);
    for (const std::array<int, 3>& a : *liste)
        AussenWaermeSetzen(V, a[0], a[1], a[2], system);
}

void P_AussenWaermeSetzen(int V, int m, int g, int b) {
    AussenWaermeSetzen(V, m, g, b, AussenSystem(V));
}

namespace {

void AussenWaermeSetzen(int V, int m, int g, int b, const TAussenSystem& system) {
    const int art = f_AKArt(b) & ~128;
    if (art == 1 && !system.MitVerbindungsstueck) return;
    if (!EDaten->AKManE.InRange(m)) return;
    const TEDaten& d = *EDaten;
    TBSystem& blk = BDaten->Block[V];
    TBGeometrie& geo = blk.Geo[b];
    const TAbschnittEintrag& eintrag = Abschnitttabelle[b];
    // As f_HoehenDifferenzElement gives it.
    const double HD = b == system.Oberster ? system.HoehenDifferenz : 0;

    // Ambient temperature of the temperature case.
    double T = 0;
    for (int z = 1; z <= 3; ++z)
        T += geo.Anteil[z] * blk.TuZone[z];
    if (system.Teil1) {
        if (f_Groesser(T, 288)) T = 288;
        if (f_Kleiner(f_SchornsteinAnteilZone12(), 0.25)) T = 288;
    }
    if ((!blk.VarBit4 || art == 1) && f_KleinerGleich(system.LaengeZone12, 5)) {
        if (eintrag.Spaltart == 1) T = 288;
        if (eintrag.Spaltart == 2) T = 273;
    }
    for (int k = 1; k <= eintrag.AnzahlSeg; ++k)
        blk.Seg[eintrag.Segment[k]].Tu = T;

    if (b == system.AbsBis) {
        geo.Tu = d.UmgE.Tuo.Wert;
    } else {
        const int z = f_ErsteZone(geo);
        geo.Tu = z <= 3 ? blk.TuZone[z] : blk.TuV[0];
    }

    const double laenge = d.AKGeoE.InRange(g) ? d.AKGeoE[g].L.Wert : 0;
    const double S = f_Groesser(laenge, 0) ? HD / laenge : 0;

    TAussenSatz* satz = AussenSatz(m);
    const int Na = satz ? satz->Na : f_AussenQuerschnittNr(m);
    const bool ohneSpalt = f_KeinLuftspalt(b);
    double R = 0, Dha = 0, Dx = 0, Dh = 0;
    WandDaten(m, ohneSpalt, BerechnungLaeuft && blk.VarBit4, R, Dha, Dx, Dh);

    rtl::Array<double, 1, 3> Rz;
    double v = 0;
    for (int z = 1; z <= 3; ++z) {
        Rz[z] = satz ? satz->Rz[z] : f_ZusatzSchichtWiderstand(m, z);
        v += geo.Anteil[z] * Rz[z];
    }
    if (AktComData3.WDWZusAnr.Wert == 2 && ohneSpalt) R = f_RingspaltWiderstandAddieren(ohneSpalt, Dx, v, R);

    double alphaT = 8 + 15 * geo.Anteil[1];
    double alphaP = f_KleinerGleich(geo.Anteil[1], 0) ? 8 : 23;
    if (!ohneSpalt) {
        if (art == 2) {
            if (f_KleinerGleich(HD, 3 * Dh)) {
                alphaT = alphaP = 8;
            } else {
                alphaT = 8 + 15 * S;
                alphaP = 23;
            }
        } else if (art == 1) {
            alphaP = 8;
        }
    } else if (d.xSZusSchichtVorh[1].Wert == 2) {
        if (d.SZusSchichtImFreienBekannt.Wert != 2) {
            alphaP = 8;
        } else {
            const double dicke = LuftschichtDickeImFreien();
            if (f_GroesserGleich(dicke, 0.01) && f_KleinerGleich(dicke, 0.05)) alphaP = 8;
        }
    }

    const double C = Dh / Dha / alphaT;
    const double Rt = R + C;
    const double rGesamt0 = d.UmgE.SH.Wert * Rt;

    // Additional resistance of the dominant zone, for the wall temperature.
    const int z = f_ErsteZone(geo);
    double D = z <= 3 ? Rz[z] * Dh / Dx : 0;
    const bool wdw01 = art == 2 && d.SZusSchichtImFreienWDW01.Wert == 2;
    if (art == 2 && (f_NormOption111() || f_NormOption112())) {
        if (f_KleinerGleich(d.SAntFKW[2].Wert, 0) || f_ZusatzSchichtVorhanden(2)) {
            if (!f_IstFeuchtBetrieb(V)) D = f_Minimum(D, R);
        } else {
            D = f_Minimum(D, 0.1);
        }
    }
    if (wdw01) D = 0.1;

    TBAussen& aussen = blk.Aussen[b];
    aussen.Dha = Dha;
    aussen.RZusatz = D;
    aussen.RWandDruck = f_RingspaltWiderstandAddieren(ohneSpalt, Dh, D, R);
    aussen.AlphaADruck = alphaP;
    aussen.DhaDruck = ohneSpalt ? DhaDruck(satz, m, Na, z) : Dha;
    if (wdw01) aussen.DhaDruck = Dha + 0.23;

    for (int k = 1; k <= eintrag.AnzahlSeg; ++k) {
        TBSegment& s = blk.Seg[eintrag.Segment[k]];
        s.RWand = R;
        s.AlphaA = alphaT;
        s.RAussen = C;
        s.RGesamt[0] = rGesamt0;
        s.RGesamt[1] = Rt;
    }
}

} // namespace

namespace {

// What SegmentPotenzen keeps of a segment for a system.
[[gnu::noinline]] void FestSetzen(const TBSystem& blk, int Segment, bool gemerkt, TSegmentPotenzen& pot) {
    TSegmentFest& fest = pot.Fest;
    const int f = blk.Lage[Segment].Abschnitt;
    const TBGeometrie& geo = blk.Geo[f];
    fest = {gemerkt ? Merker.Stand : 0, geo.A, geo.U, geo.Dh, geo.Rauhigkeit, blk.Lage[Segment].L,
            false, f_NormOption2Gewaehlt()};
    fest.Element = !f_KleinerGleich(fest.L, 0) && f_AKElementVorhanden(f);
    if (fest.Element && !f_KleinerGleich(fest.Dh, 0) && !f_KleinerGleich(fest.L, 0))
        fest.Einlauf = 1 + pot.Einlauf(fest.Dh / fest.L, Exponent23);
    const TBSegment& s = blk.Seg[Segment];
    fest.TUnten = std::min(blk.TuD, s.Tu);
    fest.TOben = std::max(blk.TuD, s.Tu);
    fest.PLKleinster = std::min(blk.PL[0], blk.PL[1]);
    // Written so that a NaN anywhere answers false.
    fest.Sicher = fest.U >= 0 && s.RGesamt[0] >= 0 && s.RGesamt[1] >= 0 && fest.PLKleinster > 0 &&
                  (!fest.Element || (fest.A > 1e-6 && fest.Dh > 1e-6 && fest.L > 1e-6));
}

// Asked for every segment computed: the segment's entry as it stands, filled once a system.
inline TSegmentPotenzen& SegmentPotenzen(const TBSystem& blk, int V, int Segment) {
    thread_local TSegmentPotenzen allgemein;
    const bool gemerkt =
        Merker.Aktiv && V == Merker.V && Segment >= 0 && static_cast<std::size_t>(Segment) < Potenzen.size();
    TSegmentPotenzen& pot = gemerkt ? Potenzen[Segment] : allgemein;
    if (!gemerkt || pot.Fest.Stand != Merker.Stand) FestSetzen(blk, Segment, gemerkt, pot);
    return pot;
}

bool InnenWaermeRechnen(TBSystem& blk, int V, int Segment, bool& fehler) {
    ++InnenWaermeRechnungen;
    TBSegment& s = blk.Seg[Segment];
    const double m = s.Massenstrom, R = s.R, co2 = s.CO2;
    const TAbgasWaermekapazitaet cp(Koeffizienten(s), co2);
    TSegmentPotenzen& pot = SegmentPotenzen(blk, V, Segment);
    const TSegmentFest& fest = pot.Fest;
    const double A = fest.A, U = fest.U, Dh = fest.Dh, rauh = fest.Rauh;
    const double L = fest.L;

    const auto stroemung = [&]() {
        s.Lambda = f_AbgasWaermeleitfaehigkeit(s.TM[0]);
        s.Eta = f_AbgasViskositaet(s.TM[0]);
        s.Pr = s.Eta * s.Cp[0] / s.Lambda;
        s.Re = s.WM[0] * Dh * s.RhoM[0] / s.Eta;
        if (f_Kleiner(s.Re, 2300)) s.Re = 2300;
        TReibung& r = pot.Reibung;
        if (!r.Gueltig || !GleicheBits(r.Re, s.Re) || !GleicheBits(r.Dh, Dh) || !GleicheBits(r.k, rauh))
            r = {true, Dh, rauh, s.Re, f_Reibungsbeiwert(Dh, rauh, s.Re), f_ReibungsbeiwertGlatt(s.Re)};
        s.Psi = r.Psi;
        s.PsiGlatt = r.PsiGlatt;
    };

    if (!fest.Element) {
        for (int j = 0; j <= 1; ++j) {
            s.TM[j] = s.TA[j] = s.TE[j];
            const double rho = blk.PL[j] / (R * s.TE[j]);
            s.RhoM[j] = s.RhoE[j] = s.RhoA[j] = rho;
            s.WM[j] = s.WE[j] = s.WA[j] = m / (A * rho);
            s.Cp[j] = cp(s.TE[j]);
            s.K[j] = Undefiniert;
            s.NTU[j] = Undefiniert;
        }
        stroemung();
        s.Nu = Undefiniert;
        s.AlphaI = Undefiniert;
        return true;
    }

    // Mean state at the mean temperature, refined until the inner coefficient settles.
    const auto mittel = [&](int j) {
        if (f_KleinerGleich(s.TM[j], 0)) return false;
        s.Cp[j] = cp(s.TM[j]);
        if (f_KleinerGleich(s.Cp[j], 0)) return false;
        s.RhoM[j] = blk.PL[j] / (R * s.TM[j]);
        if (f_KleinerGleich(s.RhoM[j], 0) || f_KleinerGleich(A, 0)) return false;
        s.WM[j] = m / (A * s.RhoM[j]);
        return true;
    };

    s.TM[0] = s.TE[0];
    s.TM[1] = s.TE[1];
    const bool option2 = fest.Option2;
    double alphaAlt = -1;
    double kehrAlpha = 0; // 1 / AlphaI, the same for both cases of a pass
    for (int durchgang = 1;; ++durchgang) {
        bool letzter = false;
        for (int j = 0; j <= 1; ++j) {
            const double t = j == 0 ? blk.TuD : s.Tu;
            if (!mittel(j)) return false;
            if (j == 0) {
                stroemung();
                if (f_KleinerGleich(Dh, 0) || f_KleinerGleich(L, 0)) {
                    s.Nu = Undefiniert;
                    s.AlphaI = Undefiniert;
                    BDaten->Fehler = 1;
                    fehler = true;
                    letzter = true;
                } else {
                    double re = s.Re;
                    if (option2) {
                        re = s.RhoM[0] * Dh * f_Maximum(s.WM[0], 0.5) / s.Eta;
                        if (f_Kleiner(re, 2300)) re = 2300;
                    }
                    s.Nu = pot.Rauh(s.Psi / s.PsiGlatt, Exponent23) * 0.0214 * (pot.Reynolds(re, 0.8) - 100) *
                           pot.Prandtl(s.Pr, 0.4) * fest.Einlauf;
                    s.AlphaI = s.Lambda * s.Nu / Dh;
                    letzter = durchgang > 3 || f_Kleiner(std::fabs(1 - s.AlphaI / alphaAlt), 0.01);
                    alphaAlt = s.AlphaI;
                }
            }
            if (j == 0) kehrAlpha = 1 / s.AlphaI;
            s.K[j] = 1 / (kehrAlpha + s.RGesamt[j]);
            // Gas pushed back through an appliance out of operation exchanges heat as well:
            // a flow near zero in either direction takes the surroundings' temperature.
            s.NTU[j] = f_KleinerGleich(std::fabs(m), 0) ? 0 : U * s.K[j] * L / (std::fabs(m) * s.Cp[j]);
            const double ntu = std::fabs(s.NTU[j]);
            if (ntu == 0) {
                s.TM[j] = s.TA[j] = s.TE[j];
            } else if (ntu > 99) {
                s.TM[j] = s.TA[j] = t;
            } else {
                const double e = std::exp(-s.NTU[j]);
                s.TM[j] = t + (1 - e) * (s.TE[j] - t) / s.NTU[j];
                s.TA[j] = t + e * (s.TE[j] - t);
            }
            // The inlet state stays from pass to pass. The first pass took its mean state at
            // the inlet temperature: the same quotients.
            if (durchgang == 1) {
                s.RhoE[j] = s.RhoM[j];
                s.WE[j] = s.WM[j];
            }
            s.RhoA[j] = blk.PL[j] / (R * s.TA[j]);
            s.WA[j] = m / (A * s.RhoA[j]);
            if (letzter && !mittel(j)) return false;
        }
        if (letzter) return true;
    }
}

} // namespace

namespace {

// The lowest and highest temperatures a gas's state is taken at here (K).
constexpr double SicherUnten = 100, SicherOben = 1e4;

// The heat capacity of the gas stays above 1 J/(kg K) from unten to oben: its numerator is a
// parabola in the temperature, least at an end of the range or at its vertex.
bool WaermekapazitaetPositiv(const TAbgasKoeffizienten& k, double co2, double unten, double oben) {
    const double anteil = 100 * co2;
    const double nenner = 1 + k.A3 * anteil;
    if (!(nenner > 0)) return false;
    const double c0 = 1011 + k.A0 * anteil, c1 = 0.05 + k.A1 * anteil, c2 = 0.0003 + k.A2 * anteil;
    const auto zaehler = [&](double T) { return c0 + c1 * (T - 273) + c2 * (T - 273) * (T - 273); };
    double kleinster = std::min(zaehler(unten), zaehler(oben));
    if (c2 > 0) {
        const double scheitel = 273 - c1 / (2 * c2);
        if (scheitel > unten && scheitel < oben) kleinster = std::min(kleinster, zaehler(scheitel));
    }
    return kleinster / nenner > 1;
}

// The same over the whole range, for the gas asked last: a walk asks it of few gases.
bool WaermekapazitaetStetsPositiv(const TAbgasKoeffizienten& k, double co2) {
    struct TLetzte {
        bool Gueltig = false, Positiv = false;
        double A0 = 0, A1 = 0, A2 = 0, A3 = 0, CO2 = 0;
    };
    thread_local TLetzte letzte;
    if (!letzte.Gueltig || !GleicheBits(co2, letzte.CO2) || !GleicheBits(k.A0, letzte.A0) ||
        !GleicheBits(k.A1, letzte.A1) || !GleicheBits(k.A2, letzte.A2) || !GleicheBits(k.A3, letzte.A3))
        letzte = {true, WaermekapazitaetPositiv(k, co2, SicherUnten, SicherOben), k.A0, k.A1, k.A2, k.A3, co2};
    return letzte.Positiv;
}

} // namespace

bool f_InnenWaermeGelingtSicher(int V, int Segment) {
    if (Segment < 0 || Segment > SegmenteMax) return false;
    const TBSystem& blk = BDaten->Block[V];
    const TBSegment& s = blk.Seg[Segment];
    const TSegmentFest& fest = SegmentPotenzen(blk, V, Segment).Fest;
    if (!fest.Sicher) return false;
    // The mean and outlet temperatures lie between the inlet's and the surroundings'. Written
    // so that a NaN anywhere answers false.
    const double unten = std::min(std::min(s.TE[0], s.TE[1]), fest.TUnten);
    const double oben = std::max(std::max(s.TE[0], s.TE[1]), fest.TOben);
    if (!(unten > SicherUnten && oben < SicherOben && s.R > 0 && fest.PLKleinster / (s.R * oben) > 1e-6 &&
          std::fabs(s.Massenstrom) < 1e30))
        return false;
    const TAbgasKoeffizienten k = Koeffizienten(s);
    return WaermekapazitaetStetsPositiv(k, s.CO2) || WaermekapazitaetPositiv(k, s.CO2, unten, oben);
}

void P_WandTemperaturen(int V) {
    TBSystem& blk = BDaten->Block[V];
    const double sh = EDaten->UmgE.SH.Wert;
    for (int c = 0; c <= LuftGeoMax; ++c) {
        const TAbschnittEintrag& e = Abschnitttabelle[c];
        if ((e.Art != 'S' && e.Art != 'V') || e.AnzahlSeg < 1) continue;
        const TBSegment& s = blk.Seg[e.Segment[e.AnzahlSeg]];
        TBAussen& aussen = blk.Aussen[c];
        const TBGeometrie& geo = blk.Geo[c];
        if (f_KleinerGleich(s.AlphaI, 0) || f_KleinerGleich(aussen.DhaDruck, 0) ||
            f_KleinerGleich(aussen.AlphaADruck, 0)) {
            for (int j = 0; j <= 1; ++j) {
                aussen.K[j] = Undefiniert;
                aussen.TIob[j] = Undefiniert;
                aussen.TOb[j] = s.TA[j];
            }
            BDaten->Fehler = 1;
        } else {
            for (int j = 0; j <= 1; ++j) {
                const double f = j == 0 ? sh : 1;
                aussen.K[j] = 1 / (1 / s.AlphaI +
                                   f * (geo.Dh / aussen.DhaDruck / aussen.AlphaADruck + aussen.RWandDruck));
                aussen.TOb[j] = s.TA[j];
                aussen.TIob[j] = aussen.TOb[j] - aussen.K[j] / s.AlphaI * (aussen.TOb[j] - geo.Tu);
            }
        }
        aussen.TP = f_Taupunkt({s.Brennstoffwerte[1], s.Brennstoffwerte[2]}, blk.PL[1], s.H2O);
    }
}

} // namespace ofenix
