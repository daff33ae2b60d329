#include "calc/network_iteration.h"

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "calc/flow_network.h"
#include "calc/heat_transfer.h"
#include "calc/mass_flow_balance.h"
#include "calc/pressure_terms.h"
#include "calc/system_results.h"
#include "common/flag_words.h"
#include "common/numbers.h"
#include "components/air_openings.h"
#include "components/calculation_variants.h"
#include "components/flue_gas_properties.h"
#include "components/heat_generator_defaults.h"
#include "components/heat_generator_predicates.h"
#include "components/outlet_and_fan.h"
#include "components/standard_options.h"
#include "model/calc_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/remarks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ofenix {

namespace {

constexpr double Konvergenzgrenze = 1e-1 * 0.5; // Pa
constexpr int SchritteMax = 100;                // one further step after these ends the loop

int Feuerstaetten() {
    return std::clamp(f_AnzahlFeuerstaetten(), 0, 30);
}

bool Berechnet(int s) {
    return Knotentabellen.Abgas[s].Berechnet != 0;
}

bool IstAbgasAbschnitt(int index) {
    if (!Abschnitttabelle.InRange(index)) return false;
    const char art = Abschnitttabelle[index].Art;
    return art == 'S' || art == 'V';
}

// A segment whose flow runs back is computed again, from the gas of the node above it, once
// the walk has passed every node; its forward values then count only where something reads
// them before: the segment that takes it over at a junction, the band of rest, a failing
// computation. Its forward computation is therefore put off until such a reader asks, which
// most never do. Within one walk of a system by the several-appliance method only.
struct TAufschub {
    bool Aktiv = false;
    std::vector<std::uint8_t> Offen; // [segment] forward computation put off
    std::vector<int> Quelle;         // [segment] the put-off segment it took over, else 0
};
TAufschub Aufschub;

bool Aufgeschoben(int s) {
    return Aufschub.Aktiv && s >= 0 && static_cast<std::size_t>(s) < Aufschub.Offen.size() &&
           Aufschub.Offen[static_cast<std::size_t>(s)] != 0;
}

void ZustandUebernehmen(const TBSegment& b, TBSegment& c);
void Uebernehmen(int V, int b, int c, bool aufschiebbar);

void Nachholen(int V, int s);

// Segment c took over a put-off segment: that one is computed and the take-over made again,
// with the flow c has by then (inflows that brought nothing still add theirs).
void QuelleNachholen(int V, int c) {
    if (!Aufschub.Aktiv || c < 0 || static_cast<std::size_t>(c) >= Aufschub.Quelle.size()) return;
    const int b = Aufschub.Quelle[static_cast<std::size_t>(c)];
    if (b <= 0) return;
    Aufschub.Quelle[static_cast<std::size_t>(c)] = 0;
    Nachholen(V, b);
    TBSystem& blk = BDaten->Block[V];
    const double m = blk.Seg[c].Massenstrom;
    ZustandUebernehmen(blk.Seg[b], blk.Seg[c]);
    blk.Seg[c].Massenstrom = m;
}

// Computes a put-off segment as the walk would have: its source first, then the take-over.
void Nachholen(int V, int s) {
    if (!Aufgeschoben(s)) return;
    Aufschub.Offen[static_cast<std::size_t>(s)] = 0;
    QuelleNachholen(V, s);
    f_InnenWaermeBerechnen(V, s); // cannot fail: checked when put off
}

// A segment is put off only where its flow runs back, the walk's reverse step computes it
// again, its computation cannot fail, and a put-off source of it is the segment below it.
bool Aufschieben(int V, int c) {
    if (!Aufschub.Aktiv || c < 1 || static_cast<std::size_t>(c) >= Aufschub.Offen.size()) return false;
    const TBSystem& blk = BDaten->Block[V];
    const int bis = std::min(AnzahlSegmente, SegmenteMax);
    if (c > bis || !(blk.Seg[c].Massenstrom < 0) || !IstAbgasAbschnitt(blk.Lage[c].Abschnitt)) return false;
    if (blk.Lage[c].Nachfolger > bis) return false;
    const int b = Aufschub.Quelle[static_cast<std::size_t>(c)];
    if (b > 0 && blk.Lage[b].Nachfolger != c) return false;
    return f_InnenWaermeGelingtSicher(V, c);
}

// The composition of b, with mass flow mb, mixed into c, with mass flow mc: gas constant,
// water vapour, CO2 and heat-capacity coefficients.
struct TGas {
    double m;
    double R;
    double H2O;
    double CO2;
    const rtl::Array<double, 1, 4>* Koeff;
};

void Mischen(const TGas& b, const TGas& c, TBSegment& ziel) {
    const double Db = b.m * b.R, Dc = c.m * c.R;
    const double R = (Db + Dc) / (b.m + c.m);
    const double h2o = (b.H2O * Db + c.H2O * Dc) / (Db + Dc);
    const double Eb = (1 - b.H2O) * Db, Ec = (1 - c.H2O) * Dc;
    const double co2 = (b.CO2 * Eb + c.CO2 * Ec) / (Eb + Ec);
    const double Zb = b.m / (b.CO2 * (*b.Koeff)[4] + 1);
    const double Zc = c.m / (c.CO2 * (*c.Koeff)[4] + 1);
    const bool gleich = f_Gleich(b.CO2, c.CO2);
    rtl::Array<double, 1, 4> koeff;
    for (int k = 1; k <= 4; ++k) {
        const double Kb = (*b.Koeff)[k], Kc = (*c.Koeff)[k];
        koeff[k] = gleich ? (Zc * Kc + Zb * Kb) / (Zc + Zb)
                          : (1 / co2) * (c.CO2 * Zc * Kc + b.CO2 * Zb * Kb) / (Zc + Zb);
    }
    ziel.R = R;
    ziel.H2O = h2o;
    ziel.CO2 = co2;
    ziel.Koeff = koeff;
}

void ZustandUebernehmen(const TBSegment& b, TBSegment& c) {
    c.CO2 = b.CO2;
    c.H2O = b.H2O;
    c.Massenstrom = b.Massenstrom;
    c.Koeff = b.Koeff;
    c.Cp = b.Cp;
    c.Brennstoffwerte = b.Brennstoffwerte;
    c.R = b.R;
    c.TE[0] = b.TA[0];
    c.TE[1] = b.TA[1];
}

// The other chains that meet chain n at its position i (a junction), as (chain, position)
// pairs in the order of the walk, gathered once per system: searching every chain at every
// junction in every step cost more than the junctions' physics. Every chain that passes the
// node is listed, though most come through one of the two segments that meet there: those
// through chain n's own segment do nothing, and a segment already computed through an
// earlier pair has been offered to the mixing once, which takes each inflow once.
struct TZufluss {
    int m, j;
    int Segment;     // the segment of chain m before the node
    bool Wiederholt; // an earlier pair comes through the same segment
};
struct TZufluesse {
    bool Aktiv = false;
    std::vector<std::vector<std::vector<TZufluss>>> An; // [n][i]
};
TZufluesse Zufluesse;

void ZufluesseSammeln() {
    const int feuer = Feuerstaetten();
    // Within a run the network stays as built at its start: gathered for its first system.
    static unsigned gesammeltImLauf = 0; // the network build gathered from in a run, else 0
    if (BerechnungLaeuft && gesammeltImLauf == f_NetzStand() &&
        static_cast<int>(Zufluesse.An.size()) >= feuer + 1) {
        Zufluesse.Aktiv = true;
        return;
    }
    gesammeltImLauf = BerechnungLaeuft ? f_NetzStand() : 0;
    // They depend on the chains alone, which are the same for every system of a run: gathered
    // again only where a chain differs from those they were gathered from.
    static std::vector<std::int32_t> gesammelt, jetzt;
    jetzt.clear();
    jetzt.push_back(feuer);
    for (int m = 1; m <= feuer; ++m) {
        const TNetzFolge& f = Rechennetz[m].Abgas;
        for (int j = 1; j <= MaxNetzPositionen && (f.Art[j] != 0 || f.Segment[j] >= 1); ++j) {
            jetzt.push_back(f.Segment[j]);
            jetzt.push_back(f.Knoten[j]);
            jetzt.push_back(static_cast<unsigned char>(f.Art[j]) << 8 | static_cast<unsigned char>(f.KnotenArt[j]));
        }
        jetzt.push_back(-1);
    }
    if (jetzt == gesammelt && static_cast<int>(Zufluesse.An.size()) >= feuer + 1) {
        Zufluesse.Aktiv = true;
        return;
    }
    gesammelt.swap(jetzt);
    // Every junction position of every chain once, by node and then in the order of chains
    // and positions, in which the walk takes them.
    struct TStelle {
        int Knoten, m, j;
        int Segment; // before the node
    };
    static std::vector<TStelle> stellen;
    stellen.clear();
    for (int m = 1; m <= feuer; ++m) {
        const TNetzFolge& andere = Rechennetz[m].Abgas;
        for (int j = 2; j <= MaxNetzPositionen && andere.Art[j] != 0; ++j)
            if (andere.KnotenArt[j] == 'D' || andere.KnotenArt[j] == 'T')
                stellen.push_back({andere.Knoten[j], m, j, andere.Segment[j - 1]});
    }
    std::stable_sort(stellen.begin(), stellen.end(),
                     [](const TStelle& a, const TStelle& b) { return a.Knoten < b.Knoten; });
    // The lists of the previous system keep their room.
    if (static_cast<int>(Zufluesse.An.size()) < feuer + 1) Zufluesse.An.resize(feuer + 1);
    for (auto& an : Zufluesse.An)
        for (auto& liste : an)
            liste.clear();
    for (int n = 1; n <= feuer; ++n) {
        const TNetzFolge& kette = Rechennetz[n].Abgas;
        auto& an = Zufluesse.An[n];
        for (int i = 2; i <= MaxNetzPositionen && kette.Segment[i] >= 1; ++i) {
            const char K = kette.KnotenArt[i];
            if (K != 'D' && K != 'T') continue;
            if (static_cast<int>(an.size()) <= i) an.resize(i + 1);
            const int d = kette.Knoten[i];
            auto p = std::lower_bound(stellen.begin(), stellen.end(), d,
                                      [](const TStelle& a, int k) { return a.Knoten < k; });
            const int e = kette.Segment[i - 1];
            for (; p != stellen.end() && p->Knoten == d; ++p) {
                if (p->m == n) continue;
                const int e2 = p->Segment;
                if (e2 == e) continue;
                const bool wiederholt = std::any_of(an[i].begin(), an[i].end(),
                                                    [e2](const TZufluss& z) { return z.Segment == e2; });
                an[i].push_back({p->m, p->j, e2, wiederholt});
            }
        }
    }
    Zufluesse.Aktiv = true;
}

// A heat generator's curves and its moist flue gas at a load ratio, as the last walk of the
// system computed them: within a system they depend on the ratio and the flow alone, and the
// further walks move one heat generator while the others keep their ratios to the bit.
struct TWerzEingang {
    double x, m;
    std::int32_t Stufe, Aktiv, Rueckwaerts, Brennstoff;
    double RelFeuchte, KondensGrad, WTKondensGrad;
};
struct TWerzMerker {
    bool Gueltig = false;
    TWerzEingang Eingang{};
    double CO2 = 0, T = 0, PW = 0, R = 0, Massenstrom = 0, H2O = 0;
    // The heat generator's curves at stage KennlinienStufe, read of the project at the first
    // take-over in the system (0: not yet): the project stays while the system is solved.
    int KennlinienStufe = 0;
    TWerzKennlinien Kennlinien;
    // Its fuel's coefficients of the moist state, read with the curves.
    bool FeuchteGelesen = false;
    TFeuchteBeiwerte Feuchte;
    // What the take-over asks of the project and the variant, read for system FestV (-1: not
    // yet).
    int FestV = -1;
    bool Aktiv = false, Angeschlossen = false, Teil1 = false, SKV = false;
    int ZugHilfe = -1; // f_WerzMitZugHilfePos, asked where the walk asks it (-1: not yet)
};
struct TWerzMerkerListe {
    bool Aktiv = false;
    rtl::Array<TWerzMerker, 1, 30> Eintraege;
};
TWerzMerkerListe WerzMerker;

void WerzMerkerBeginnen() {
    for (TWerzMerker& m : WerzMerker.Eintraege) {
        m.Gueltig = false;
        m.KennlinienStufe = 0;
        m.FeuchteGelesen = false;
        m.FestV = -1;
    }
    WerzMerker.Aktiv = true;
}

// One appliance: per variant half. Several: the result script names every system without a
// balance in one remark.
void NichtKonvergiertMelden(int V) {
    if (!f_RechneNachTeil1()) return;
    const std::string parameter[] = {std::to_string(V)};
    const int slot[] = {f_VarianteHaelfte(V)};
    P_BemerkungMelden(NichtKonvergiertMeldung, slot, parameter, true, 0);
}

} // namespace

long NetzGaenge = 0;
long RueckstromRechnungen = 0;

double f_Mischgewicht(double m, double Band) {
    if (m >= Band) return m;
    if (m <= 0) return 0;
    return m * m / Band * (2 - m / Band);
}

int f_NetzLaenge(int n) {
    if (!Rechennetz.InRange(n)) return 0;
    const TNetzFolge& kette = Rechennetz[n].Abgas;
    int laenge = 0;
    while (laenge < MaxNetzPositionen && kette.Segment[laenge + 1] >= 1)
        ++laenge;
    return laenge;
}

namespace {

double RuheBandRechnen(const TBSystem& blk);

// The band of rest of the system being walked: every mixing of the walk asks for it, and the
// stage flows it is taken from do not change during a walk.
struct TRuheBandGang {
    bool Aktiv = false;
    double Band = 0;
};
TRuheBandGang RuheBandImGang;

// The stage flows are the set-up's, which stay while a system is solved: the band is then
// taken once per system, not once per walk.
struct TRuheBandSystem {
    unsigned Stand = 0;
    int V = -1;
    double Band = 0;
};
TRuheBandSystem RuheBandFest;

double RuheBandDesSystems(int V) {
    const TBSystem& blk = BDaten->Block[V];
    if (!TFestwertStand::Aktiv) return RuheBandRechnen(blk);
    if (RuheBandFest.Stand != TFestwertStand::Stand || RuheBandFest.V != V)
        RuheBandFest = {TFestwertStand::Stand, V, RuheBandRechnen(blk)};
    return RuheBandFest.Band;
}

void NetzGehen(int V, int N1, bool teil1, int fuehrung) {
    RuheBandImGang = {true, RuheBandDesSystems(V)};
    struct TEnde {
        ~TEnde() { RuheBandImGang.Aktiv = false; }
    } ende;
    const int belegt = std::clamp(AnzahlSegmente, 0, SegmenteMax);
    for (int s = 1; s <= belegt; ++s) {
        Knotentabellen.Abgas[s] = {};
        Knotentabellen.Luft[s] = {};
    }
    if (!teil1) {
        const std::size_t n = static_cast<std::size_t>(belegt) + 1;
        Aufschub.Offen.assign(n, 0);
        Aufschub.Quelle.assign(n, 0);
        Aufschub.Aktiv = true;
    }
    struct TAufschubEnde {
        ~TAufschubEnde() { Aufschub.Aktiv = false; }
    } aufschubEnde;
    if (N1 >= 1) P_AbgasNetzGehen(V, 1, N1);
    if (!teil1) P_RueckstromBerechnen(V);
    Aufschub.Aktiv = false;

    if (teil1) {
        P_LuftNetzGehen(V, 1, 1);
    } else if (fuehrung == 22) {
        const int ebenen = f_AnzahlEbenen();
        for (int e = 1; e <= ebenen; ++e)
            P_LuftNetzGehen(V, f_FeuerNrInEbene(e, 99), 1);
    } else if (fuehrung == 23) {
        P_LuftKanaeleGehen(V);
    } else {
        P_LuftNetzGehen(V, 1, 1);
    }

    P_LuftDruckTerme(V);
    P_AbgasDruckTerme(V);
}

// The memos the walks of one system share, begun before its first walk and ended after its
// last. A walk marks only the segments of the network: it clears those, the system start the
// rest; within a run, whose network stays as built at its start, the first system's start.
void GaengeBeginnen() {
    ZufluesseSammeln();
    WerzMerkerBeginnen();
    static unsigned geleertImLauf = 0; // the network build cleared for in a run, else 0
    if (!BerechnungLaeuft || geleertImLauf != f_NetzStand()) {
        Knotentabellen = {};
        geleertImLauf = BerechnungLaeuft ? f_NetzStand() : 0;
    }
}

void GaengeBeenden() {
    Zufluesse.Aktiv = false;
    WerzMerker.Aktiv = false;
}

} // namespace

void P_NetzGehen(int V) {
    NetzGehen(V, f_NetzLaenge(1), f_RechneNachTeil1(), EDaten->KonzepE.Luftfuehrung.Nr);
}

void P_NetzLoesen(int V) {
    TBSystem& blk = BDaten->Block[V];
    Iterationsschritt = 0;
    Verlauf = {};
    const int N1 = f_NetzLaenge(1);
    const bool teil1 = f_RechneNachTeil1();
    const int fuehrung = EDaten->KonzepE.Luftfuehrung.Nr;
    bool fertig = false;
    if (!teil1) P_AbgleichBeginnen(V, true);
    GaengeBeginnen();
    const auto gehen = [&] {
        NetzGehen(V, N1, teil1, fuehrung);
        if (!teil1) P_AbgleichGegangen();
    };
    for (bool nochmal = true; nochmal;) {
        nochmal = false;
        do {
            ++Iterationsschritt;
            gehen();

            if (blk.VarArt1) {
                Verlauf[Iterationsschritt].Massenstrom = blk.NLV.Massenstrom;
                Verlauf[Iterationsschritt].DruckDifferenz = blk.NLVPZVorh - blk.NLVPZErf;
                blk.NLV.Abbruch = f_FruehAbbruch(V, Iterationsschritt) ? 1 : 0;
                if (blk.NLV.Abbruch) AbbruchVarianten += f_ZahlZeichen(V);
            }
            // The iteration ends at the first state whose balances hold: its values are the
            // results. With several heat generators the first step's air-supply pressures count
            // each heat generator's flow alone, so a balance is taken from the second step on.
            const bool konvergiert = f_Konvergiert(V);
            fertig = konvergiert && (teil1 || Iterationsschritt >= 2);
            if (!teil1 && !fertig) {
                P_AbgleichSchritt(V, gehen);
                if (f_AbgleichOhneGleichgewicht()) break;
            }
        } while (!fertig && Iterationsschritt <= SchritteMax && !blk.NLV.Abbruch);
        if (!teil1) P_AbgleichNachholen(gehen);
        // Started from another system's balance and found none: once more from the iteration's
        // own start, so that such a start never loses a balance the plain one finds. Found none
        // where slopes from the pressure terms stood for walks: once more with walks alone.
        if (!teil1 && !fertig && f_AbgleichNochmal()) {
            nochmal = true;
            Iterationsschritt = 0;
            P_AbgleichBeginnen(V, false, !f_AbgleichWarm());
        }
    }

    // A secondary-air variant whose device stayed shut ends early by design; the run takes
    // its twin's values instead.
    blk.Konvergiert = fertig || (teil1 && blk.NLV.Abbruch) ? 1 : 0;
    if (!teil1) P_AbgleichBeenden(V, fertig);
    if (!blk.Konvergiert) NichtKonvergiertMelden(V);

    if (f_SKVProduktGewaehlt2()) {
        const TSKV& skv = EDaten->KonzepE.SKV;
        const double vmin = f_SKVDrehzahlSkaliert(skv.Vmin0.Wert, skv.Drehzahl.Wert);
        const double vmax = f_SKVDrehzahlSkaliert(skv.Vmax0.Wert, skv.Drehzahl.Wert);
        double grenze = 0;
        if (f_Kleiner(blk.SKVVolumenstrom, vmin)) {
            BDaten->SKVBereich = 1;
            grenze = vmin;
        } else if (f_Groesser(blk.SKVVolumenstrom, vmax)) {
            BDaten->SKVBereich = 2;
            grenze = vmax;
        }
        if (grenze != 0 && V == f_ZusatzErgebnisArt()) {
            BDaten->SKVText[1] = f_ZahlText(f_Gerundet(0, blk.SKVVolumenstrom));
            BDaten->SKVText[2] = f_ZahlText(f_Gerundet(0, grenze));
        }
    }

    GaengeBeenden();
    P_WandTemperaturen(V);
    P_StroemungsrauschenWerte(V);
    P_UeberdruckKorrektur(V, blk.NLVPZErf, blk.NLVPZVorh);
}

std::vector<double> f_NetzGehenImGleichgewicht(int V, int Gaenge, double Abweichung) {
    std::vector<double> residuen;
    if (f_RechneNachTeil1() || !f_AbgleichGleichgewichtPlanen(V)) return residuen;
    const int N1 = f_NetzLaenge(1);
    const int fuehrung = EDaten->KonzepE.Luftfuehrung.Nr;
    GaengeBeginnen();
    for (Iterationsschritt = 1; Iterationsschritt <= Gaenge; ++Iterationsschritt) {
        if (Abweichung != 0) f_AbgleichGleichgewichtPlanen(V, Iterationsschritt % 2 ? 1 : 1 + Abweichung);
        NetzGehen(V, N1, false, fuehrung);
        residuen.push_back(f_DruckResiduum(V));
    }
    GaengeBeenden();
    return residuen;
}

void P_AbgasNetzGehen(int V, int n, int i) {
    const TNetzFolge& kette = Rechennetz[n].Abgas;
    const int c = kette.Segment[i];
    const char K = kette.KnotenArt[i];
    const int d = kette.Knoten[i];
    if (i > 1) {
        const int e = kette.Segment[i - 1];
        if (!Berechnet(e)) P_AbgasNetzGehen(V, n, i - 1);
        switch (K) {
        case 'D':
        case 'T': {
            Uebernehmen(V, e, c, true);
            const auto zufluss = [&](int m, int j) {
                const int e2 = Rechennetz[m].Abgas.Segment[j - 1];
                if (e2 == e) return;
                if (!Berechnet(e2)) P_AbgasNetzGehen(V, m, j - 1);
                if (IstAbgasAbschnitt(BDaten->Block[V].Lage[e2].Abschnitt))
                    P_MischungFolge(V, e2, c, "MischFolge");
            };
            if (Zufluesse.Aktiv && n < static_cast<int>(Zufluesse.An.size())) {
                const auto& an = Zufluesse.An[n];
                if (i < static_cast<int>(an.size()))
                    for (const TZufluss& z : an[i])
                        if (!z.Wiederholt || !Berechnet(z.Segment)) zufluss(z.m, z.j);
                break;
            }
            const int feuer = Feuerstaetten();
            for (int m = 1; m <= feuer; ++m) {
                if (m == n) continue;
                const TNetzFolge& andere = Rechennetz[m].Abgas;
                for (int j = 2; j <= MaxNetzPositionen && andere.Art[j] != 0; ++j) {
                    // Only the junctions meet here: the device node of a secondary-air
                    // position also carries the number 1.
                    if (andere.Knoten[j] != d || (andere.KnotenArt[j] != 'D' && andere.KnotenArt[j] != 'T'))
                        continue;
                    zufluss(m, j);
                }
            }
            break;
        }
        case 'N':
        case 'X':
            if (!BDaten->Block[V].VarArt1 || BDaten->Block[V].Seg[e].Massenstrom == 0)
                Uebernehmen(V, e, c, true);
            else
                P_NebenluftMischen(V, e, c, "NL-Mischen");
            break;
        case 'U':
            Uebernehmen(V, e, c, true);
            break;
        default:
            break;
        }
    } else if (K == 'W') {
        P_UebernahmeWerz(V, n, c, "UebernaWer");
    }
    P_SegmentBerechnen(V, c, "Berechnet ");
}

namespace {

// The narrowest band of flow within which a section's gas passes from what it held forward to
// the gas of the node above it: a share of the smallest stage flow of the system. A band of a
// share of the flows there alone closes to nothing where the section and the node both stand
// nearly still, and the section then turns from room air to flue gas at a trickle. Narrow, so
// that the gas of a section carrying flow back stays that of the node.
constexpr double RuheAnteil = 0.005;
double RuheBandRechnen(const TBSystem& blk) {
    const int e = blk.VarLaststufe;
    double kleinste = 0;
    for (int n = 1; n <= Feuerstaetten(); ++n) {
        if (!f_WerzAngeschlossen(n)) continue;
        const double m = blk.Werz[n].Massenstrom[e];
        if (m > 0 && (kleinste == 0 || m < kleinste)) kleinste = m;
    }
    return RuheAnteil * kleinste;
}

double RuheBand(const TBSystem& blk) {
    return RuheBandImGang.Aktiv ? RuheBandImGang.Band : RuheBandRechnen(blk);
}

// The weight the gas a segment takes over keeps in a mixture even where it flows away from the
// node: a trace of the band of rest. Without it the mixture leaps from that gas to an inflow's
// the moment the inflow turns from nothing to a trickle, and where the segment's flow runs back
// (a chimney whose flow runs down from its outlet) that leap reaches every residual.
double RuheGewicht(const TBSystem& blk) {
    return 1e-3 * RuheBand(blk);
}

// The gas a segment carrying flow back takes in at its downstream end.
struct TEinstromGas {
    double CO2 = 0, H2O = 0, R = 0;
    rtl::Array<double, 1, 4> Koeff;
    rtl::Array<double, 1, 2> Brennstoffwerte;
    TFall Cp, TE;
};

TEinstromGas KnotenGas(const TBSegment& q) {
    TEinstromGas g;
    g.CO2 = q.CO2;
    g.H2O = q.H2O;
    g.R = q.R;
    g.Koeff = q.Koeff;
    g.Brennstoffwerte = q.Brennstoffwerte;
    for (int j = 0; j <= 1; ++j) {
        g.Cp[j] = q.Cp[j];
        g.TE[j] = q.TE[j]; // the node's end, either way the node's flow runs
    }
    return g;
}

// A chimney whose flow runs down draws outside air in at its outlet, at the case's outside
// temperature: no flue gas stands above the outlet to be drawn back.
TEinstromGas AussenluftGas(const TBSystem& blk) {
    const TNebenluftWerte& luft = BDaten->Nebenluft;
    TEinstromGas g;
    g.CO2 = luft.CO2;
    g.H2O = luft.H2O;
    g.R = luft.R > 0 ? luft.R : 288;
    g.Koeff = luft.Koeff;
    g.Brennstoffwerte = luft.Brennstoffwerte;
    for (int j = 0; j <= 1; ++j) {
        g.TE[j] = blk.TL[j];
        g.Cp[j] = f_AbgasWaermekapazitaet({luft.Koeff[1], luft.Koeff[2], luft.Koeff[3], luft.Koeff[4]}, blk.TL[j],
                                          luft.CO2);
    }
    return g;
}

// Near rest (flow back below the band) the gas the segment held forward passes smoothly into
// the gas it takes in, so that no residual leaps as the flow turns.
void RueckstromGasMischen(TBSegment& g, const TEinstromGas& q, double band) {
    const double x = band > 0 ? std::min(-g.Massenstrom / band, 1.0) : 1;
    const double phi = x * x * (3 - 2 * x);
    const auto mix = [phi](double& eigen, double knoten) { eigen = phi * knoten + (1 - phi) * eigen; };
    mix(g.CO2, q.CO2);
    mix(g.H2O, q.H2O);
    mix(g.R, q.R);
    for (int k = 1; k <= 4; ++k)
        mix(g.Koeff[k], q.Koeff[k]);
    for (int k = 1; k <= 2; ++k)
        mix(g.Brennstoffwerte[k], q.Brennstoffwerte[k]);
    for (int j = 0; j <= 1; ++j) {
        mix(g.Cp[j], q.Cp[j]);
        mix(g.TE[j], q.TE[j]);
    }
}

} // namespace

namespace {

// c takes over the state of b. A put-off b stays put off within the walk, where c may be put
// off in turn or mixed with inflows that bring nothing, and is computed first elsewhere.
void Uebernehmen(int V, int b, int c, bool aufschiebbar) {
    if (Berechnet(c) || !Berechnet(b)) return;
    TBSystem& blk = BDaten->Block[V];
    const bool offen = Aufgeschoben(b);
    if (offen && !aufschiebbar) Nachholen(V, b);
    ZustandUebernehmen(blk.Seg[b], blk.Seg[c]);
    if (Aufschub.Aktiv && static_cast<std::size_t>(c) < Aufschub.Quelle.size())
        Aufschub.Quelle[static_cast<std::size_t>(c)] = offen && aufschiebbar ? b : 0;
    Knotentabellen.Abgas[c].Gemischt = 0;
    Knotentabellen.Abgas[c].Quelle = b;
}

// The mixing takes the gas it is given whole (a share of 1), so that the segment's own
// forward heat capacity and inlet temperature weigh nothing in it, to the bit: times 0 they
// add a zero of their sign, which leaves every value but a zero as it is.
bool GanzErsetzt(const TBSegment& g, const TEinstromGas& q, double band) {
    const double x = band > 0 ? std::min(-g.Massenstrom / band, 1.0) : 1;
    if (x != 1) return false;
    for (int j = 0; j <= 1; ++j)
        if (q.TE[j] == 0 || q.Cp[j] == 0 || !std::isfinite(g.TE[j]) || !std::isfinite(g.Cp[j])) return false;
    return true;
}

void GasSetzen(TBSegment& g, const TEinstromGas& q) {
    g.CO2 = q.CO2;
    g.H2O = q.H2O;
    g.R = q.R;
    g.Koeff = q.Koeff;
    g.Brennstoffwerte = q.Brennstoffwerte;
    g.Cp = q.Cp;
    g.TE = q.TE;
}

} // namespace

void P_RueckstromBerechnen(int V) {
    TBSystem& blk = BDaten->Block[V];
    const int bis = std::min(AnzahlSegmente, SegmenteMax);
    const double ruhe = RuheBand(blk);
    static std::vector<std::uint8_t> fertig;
    fertig.assign(static_cast<std::size_t>(std::max(bis, 0)) + 1, 0);
    // From the node downstream towards the appliance: a segment takes the gas of the one
    // that feeds it, which comes first; the outlet segment takes outside air.
    const auto rueckwaerts = [&](auto&& selbst, int s) -> void {
        if (fertig[s]) return;
        fertig[s] = 1;
        const int n = blk.Lage[s].Nachfolger;
        if (n > bis) return;
        TBSegment& g = blk.Seg[s];
        if (n >= 1 && blk.Seg[n].Massenstrom < 0) selbst(selbst, n);
        const TEinstromGas gas = n < 1 ? AussenluftGas(blk) : KnotenGas(blk.Seg[n]);
        const double band =
            n < 1 ? ruhe : std::max(MischBand * (std::fabs(g.Massenstrom) + std::fabs(blk.Seg[n].Massenstrom)), ruhe);
        // A put-off forward computation is made where the mixing keeps a share of it.
        if (Aufgeschoben(s) && !GanzErsetzt(g, gas, band)) Nachholen(V, s);
        std::optional<TEinstromGas> eigen;
        if (Aufgeschoben(s)) eigen = KnotenGas(g);
        RueckstromGasMischen(g, gas, band);
        const long vorher = InnenWaermeRechnungen;
        bool berechnet = f_InnenWaermeBerechnen(V, s);
        if (!berechnet && eigen) {
            // A failing computation leaves forward values in place: as the walk would.
            GasSetzen(g, *eigen);
            Nachholen(V, s);
            RueckstromGasMischen(g, gas, band);
            berechnet = f_InnenWaermeBerechnen(V, s);
        }
        if (Aufgeschoben(s)) Aufschub.Offen[static_cast<std::size_t>(s)] = 0;
        RueckstromRechnungen += InnenWaermeRechnungen - vorher;
        if (!berechnet) return;
        // Inlet and outlet as the segment lies: the gas entered at its downstream end.
        std::swap(g.TE, g.TA);
        std::swap(g.RhoE, g.RhoA);
        std::swap(g.WE, g.WA);
    };
    for (int s = 1; s <= bis; ++s)
        if (blk.Seg[s].Massenstrom < 0 && IstAbgasAbschnitt(blk.Lage[s].Abschnitt))
            rueckwaerts(rueckwaerts, s);
}

void P_SegmentBerechnen(int V, int Segment, std::string_view Schritt) {
    if (Berechnet(Segment)) return;
    if (Aufschieben(V, Segment)) {
        Aufschub.Offen[static_cast<std::size_t>(Segment)] = 1;
        Knotentabellen.Abgas[Segment].Berechnet = 1;
        return;
    }
    // Taken over from a put-off segment: that one first, and the take-over again.
    QuelleNachholen(V, Segment);
    if (f_InnenWaermeBerechnen(V, Segment)) {
        Knotentabellen.Abgas[Segment].Berechnet = 1;
    } else {
        TCalcServices& dienste = CalcServices();
        if (dienste.DetailwerteAktiv())
            dienste.DetailZeileMitAbschnitt("FEHLER in: " + std::string(Schritt), Segment);
    }
}

void P_UebernahmeWerz(int V, int n, int c, std::string_view) {
    if (Berechnet(c)) return;
    TBSystem& blk = BDaten->Block[V];
    const int e = blk.VarLaststufe;
    TBIteration& I = blk.Iter[n];
    TBWerz& W = blk.Werz[n];
    TWerzMerker* merker =
        WerzMerker.Aktiv && WerzMerker.Eintraege.InRange(n) ? &WerzMerker.Eintraege[n] : nullptr;
    if (merker && merker->FestV != V) {
        merker->Aktiv = f_WerzInVarianteBeteiligt(V, n);
        merker->Angeschlossen = f_WerzAngeschlossen(n);
        merker->Teil1 = f_RechneNachTeil1();
        merker->SKV = f_SKVProduktGewaehlt2();
        merker->ZugHilfe = -1;
        merker->FestV = V;
    }
    const auto zugHilfe = [&] {
        if (!merker) return f_WerzMitZugHilfePos(n);
        if (merker->ZugHilfe < 0) merker->ZugHilfe = f_WerzMitZugHilfePos(n) ? 1 : 0;
        return merker->ZugHilfe == 1;
    };
    const bool aktiv = merker ? merker->Aktiv : f_WerzInVarianteBeteiligt(V, n);
    const auto feuchte = [&](double T, double CO2) {
        double R = I.R, m = I.Massenstrom, x = I.H2O;
        if (merker && (!merker->FeuchteGelesen || merker->Feuchte.Bst != W.Brennstoff)) {
            merker->Feuchte = f_FeuchteBeiwerte(W.Brennstoff);
            merker->FeuchteGelesen = true;
        }
        const TFeuchteBeiwerte beiwerte = merker ? merker->Feuchte : f_FeuchteBeiwerte(W.Brennstoff);
        P_FeuchteAbgasWerte(beiwerte, R, m, CO2, T, W.RelFeuchte[e], W.KondensGrad[e], W.WTKondensGrad[e], x);
        I.R = R;
        I.Massenstrom = m;
        I.H2O = x;
    };
    const auto brennstoffWerte = [&]() {
        TAbgasKoeffizienten k{W.Koeff[1], W.Koeff[2], W.Koeff[3], W.Koeff[4]};
        P_AbgasKoeffizienten(W.Brennstoff, k);
        W.Koeff[1] = k.A0;
        W.Koeff[2] = k.A1;
        W.Koeff[3] = k.A2;
        W.Koeff[4] = k.A3;
        TSaeuretaupunktBeiwerte b{W.Brennstoffwerte[1], W.Brennstoffwerte[2]};
        P_BrennstoffStandardWerte(W.Brennstoff, b);
        W.Brennstoffwerte[1] = b.A;
        W.Brennstoffwerte[2] = b.B;
    };

    if (!(merker ? merker->Angeschlossen : f_WerzAngeschlossen(n))) {
        I.PZVorh = blk.Seg[c].PZVorh;
        I.Massenstrom = 0;
        I.Lastverhaeltnis = 1;
        I.CO2 = 0;
        I.T = 273;
        I.PW = 0;
        I.H2O = 0;
        I.R = 288;
    } else if (merker ? merker->Teil1 : f_RechneNachTeil1()) {
        I.Massenstrom = W.Massenstrom[e];
        I.Lastverhaeltnis = 1;
        I.CO2 = W.CO2[e];
        I.T = W.T[e];
        I.PW = W.Zugbedarf[e];
        brennstoffWerte();
        feuchte(I.T, I.CO2);
    } else if (aktiv && zugHilfe()) {
        if (Iterationsschritt == 1) {
            I.PZVorh = 1e10;
            I.PL = f_ZulDruckdifferenzRaum(-1);
        } else {
            I.PZVorh = blk.Seg[c].PZVorh;
        }
        I.PW = I.PZVorh - I.PL;
        I.Massenstrom = W.Massenstrom[e];
        I.CO2 = W.CO2[e];
        I.T = W.T[e];
        brennstoffWerte();
        feuchte(I.T, I.CO2);
        I.ZugMangel = f_Kleiner(I.PZVorh - I.PL, W.Zugbedarf[e]) ? 1 : 0;
    } else {
        I.PZVorh = Iterationsschritt == 1 ? 1e10 : blk.Seg[c].PZVorh;
        // The step control's flow where it plans one: the iteration's own secant is then not
        // needed, and it is started afresh with the next system.
        double m = 0;
        if (!f_AbgleichMassenstrom(n, m)) m = f_MassenstromNeu(V, n, e, aktiv);
        P_AbgleichVorgabe(n, m);
        // A heat generator out of operation lets the chimney push flue gas back through it
        // where the draught at its connection is below its room's air pressure.
        const bool rueckwaerts = !aktiv && f_Kleiner(m, 0);
        if (!rueckwaerts && f_KleinerGleich(m, 0)) {
            I.Massenstrom = 0;
            I.Lastverhaeltnis = 0;
        } else {
            I.Massenstrom = m;
            I.Lastverhaeltnis = m / W.Massenstrom[e];
        }
        const double x = std::fabs(I.Lastverhaeltnis);
        const TWerzEingang ein{x,
                               I.Massenstrom,
                               e,
                               aktiv ? 1 : 0,
                               rueckwaerts ? 1 : 0,
                               W.Brennstoff,
                               W.RelFeuchte[e],
                               W.KondensGrad[e],
                               W.WTKondensGrad[e]};
        if (merker && merker->Gueltig && std::memcmp(&merker->Eingang, &ein, sizeof ein) == 0) {
            I.CO2 = merker->CO2;
            I.T = merker->T;
            I.PW = merker->PW;
            I.R = merker->R;
            I.Massenstrom = merker->Massenstrom;
            I.H2O = merker->H2O;
        } else {
            TWerzKennlinien gelesen;
            const TWerzKennlinien* k = &gelesen;
            if (merker) {
                if (merker->KennlinienStufe != e || e == 0) {
                    merker->Kennlinien = f_WerzKennlinien(n, e);
                    merker->KennlinienStufe = e;
                }
                k = &merker->Kennlinien;
            } else {
                gelesen = f_WerzKennlinien(n, e);
            }
            I.CO2 = f_WerzCO2Teillast(*k, aktiv, x);
            I.T = f_WerzTemperaturKennlinie(*k, aktiv, x);
            I.PW = f_WerzDruckKennlinie(*k, aktiv, x);
            // Its resistance then acts the other way.
            if (rueckwaerts) I.PW = 2 * f_WerzDruckKennlinie(*k, aktiv, 0) - I.PW;
            feuchte(I.T, I.CO2);
            if (merker) {
                merker->Gueltig = true;
                merker->Eingang = ein;
                merker->CO2 = I.CO2;
                merker->T = I.T;
                merker->PW = I.PW;
                merker->R = I.R;
                merker->Massenstrom = I.Massenstrom;
                merker->H2O = I.H2O;
            }
        }
    }

    if (merker ? merker->SKV : f_SKVProduktGewaehlt2()) {
        I.Massenstrom = f_Begrenzt(I.Massenstrom, 0, 10 * W.Massenstrom[e]);
        I.CO2 = f_Begrenzt(I.CO2, 0, f_CO2Max(W.Brennstoff));
        I.T = f_Begrenzt(I.T, 273, 10 * W.T[e]);
        feuchte(W.T[e], W.CO2[e]);
    }

    TBSegment& s = blk.Seg[c];
    s.Massenstrom = I.Massenstrom;
    s.CO2 = I.CO2;
    s.TE[0] = s.TE[1] = I.T;
    s.H2O = I.H2O;
    s.R = I.R;
    s.Koeff = W.Koeff;
    s.Brennstoffwerte = W.Brennstoffwerte;
    Knotentabellen.Abgas[c].Gemischt = 0;
}

void P_UebernahmeAbschnitt(int V, int b, int c, std::string_view) {
    Uebernehmen(V, b, c, false);
}

void P_MischungFolge(int V, int b, int c, std::string_view) {
    TKnotenEintrag& kc = Knotentabellen.Abgas[c];
    if (kc.Berechnet || !Berechnet(b) || kc.Gemischt || kc.Quelle == b) return;
    TBSystem& blk = BDaten->Block[V];
    const TBSegment& sb = blk.Seg[b];
    TBSegment& sc = blk.Seg[c];
    const double mb = sb.Massenstrom, mc = sc.Massenstrom;
    sc.Massenstrom = mb + mc;
    // A flow away from the node leaves the rest as it is: each side weighs in the mixture
    // with what it brings (f_Mischgewicht).
    const double band = MischBand * (std::fabs(mb) + std::fabs(mc));
    const double wb = f_Mischgewicht(mb, band);
    const double wc = std::max(f_Mischgewicht(mc, band), RuheGewicht(blk));
    // What flows in is mixed with what the segment took over: that must be computed then.
    if (wb > 0) QuelleNachholen(V, c);
    if (wb <= 0) {
        // Nothing flows in.
    } else if (wc <= 0) {
        sc.R = sb.R;
        sc.H2O = sb.H2O;
        sc.CO2 = sb.CO2;
        sc.Koeff = sb.Koeff;
        sc.Cp = sb.Cp;
        sc.TE[0] = sb.TA[0];
        sc.TE[1] = sb.TA[1];
    } else {
        // What the mixing reads of the segment's own gas before it writes the mixture.
        const struct {
            double R, H2O, CO2;
            rtl::Array<double, 1, 4> Koeff;
            rtl::Array<double, 1, 2> Brennstoffwerte;
            TFall Cp, TE;
        } alt{sc.R, sc.H2O, sc.CO2, sc.Koeff, sc.Brennstoffwerte, sc.Cp, sc.TE};
        Mischen({wb, sb.R, sb.H2O, sb.CO2, &sb.Koeff}, {wc, alt.R, alt.H2O, alt.CO2, &alt.Koeff}, sc);
        for (int k = 1; k <= 2; ++k)
            sc.Brennstoffwerte[k] = (wc * alt.Brennstoffwerte[k] + wb * sb.Brennstoffwerte[k]) / (wc + wb);
        for (int j = 0; j <= 1; ++j)
            sc.TE[j] =
                (wc * alt.Cp[j] * alt.TE[j] + wb * sb.Cp[j] * sb.TA[j]) / (wc * alt.Cp[j] + wb * sb.Cp[j]);
    }
    kc.Gemischt = 1;
}

void P_NebenluftMischen(int V, int b, int c, std::string_view) {
    TKnotenEintrag& kc = Knotentabellen.Abgas[c];
    TBSystem& blk = BDaten->Block[V];
    const TBSegment& sb = blk.Seg[b];
    TBSegment& sc = blk.Seg[c];
    const double mb = sb.Massenstrom;
    if (kc.Berechnet || !Berechnet(b) || kc.Gemischt || kc.Quelle == b || !f_Groesser(mb, 0)) return;
    TBNebenluft& nlv = blk.NLV;
    const TNLV& vorgabe = EDaten->KonzepE.NLV;
    const double plRaum1 = BDaten->LvbB[1].PLSystem[V];

    nlv.Segment = c;
    nlv.PZVorh = sc.PZVorh;
    nlv.PZErf = sc.PZErf;
    nlv.MassenstromAbgas = mb;

    double P;
    if (f_RechneNachTeil1()) {
        nlv.PVor = f_VerlustBisNLV(V);
        P = nlv.PVor;
        const double zug = blk.Werz[1].Zugbedarf[blk.VarLaststufe];
        if (f_GroesserGleich(zug, 0)) P += zug;
    } else {
        P = nlv.PZErf - plRaum1;
    }
    if (f_Kleiner(P, vorgabe.PNL0.Wert)) P = vorgabe.PNL0.Wert;
    if (!f_FlagsGesetzt(vorgabe.PNL.Status, 1)) P = vorgabe.PNL.Wert;
    P = f_Gerundet(1, f_Begrenzt(P, vorgabe.PNLmin.Wert, vorgabe.PNLmax.Wert));
    nlv.PNL = P;
    nlv.a1 = vorgabe.a1.Wert;
    nlv.a2 = vorgabe.a2.Wert;

    // Secant over the history of the secondary-air mass flow and the pressure balance.
    double t = 0;
    if (Iterationsschritt == 2) {
        NLVLetzterPunkt = Verlauf[1];
        t = 1 / (2 * nlv.a2 * mb + nlv.a1);
    } else if (Iterationsschritt > 2) {
        const TVerlaufPunkt p1 = Verlauf[Iterationsschritt - 1];
        const TVerlaufPunkt p0 = Verlauf[Iterationsschritt - 2];
        NLVLetzterPunkt = p0;
        t = f_Gleich(p1.DruckDifferenz, p0.DruckDifferenz)
                ? 0
                : p0.Massenstrom - p0.DruckDifferenz * (p1.Massenstrom - p0.Massenstrom) /
                                       (p1.DruckDifferenz - p0.DruckDifferenz);
        if (f_Kleiner(t, 0)) t = 0;
    }
    if (f_Kleiner(nlv.PZVorh, plRaum1)) t = 0;
    nlv.Massenstrom = t;

    nlv.SE = blk.SE;
    nlv.PL = plRaum1;
    if (f_Groesser(t, 0)) {
        const int j = blk.VarBit8 ? 1 : 0;
        nlv.Zeta = f_ZetaNebenluft(t, mb + t);
        nlv.PZeta = sc.WM[j] * sc.WM[j] * ((nlv.Zeta + 1) * nlv.SE * 0.5 * sc.RhoM[j]);
        nlv.PErf = nlv.a2 * t * t + nlv.a1 * t + P + nlv.PZeta;

        const TNebenluftWerte& luft = BDaten->Nebenluft;
        const double Ta = EDaten->NL.T.Wert;
        const double cpa = f_AbgasWaermekapazitaet(
            {luft.Koeff[1], luft.Koeff[2], luft.Koeff[3], luft.Koeff[4]}, Ta, luft.CO2);
        const rtl::Array<double, 1, 2> brennstoffC = sc.Brennstoffwerte;
        Mischen({mb, sb.R, sb.H2O, sb.CO2, &sb.Koeff}, {t, luft.R, luft.H2O, luft.CO2, &luft.Koeff}, sc);
        sc.R = (288 * t + sb.R * mb) / (mb + t);
        sc.Massenstrom = mb + t;
        for (int k = 1; k <= 2; ++k)
            sc.Brennstoffwerte[k] = (t * brennstoffC[k] + mb * sb.Brennstoffwerte[k]) / (t + mb);
        for (int j2 = 0; j2 <= 1; ++j2)
            sc.TE[j2] = (Ta * t * cpa + sb.TA[j2] * mb * sb.Cp[j2]) / (t * cpa + mb * sb.Cp[j2]);
        kc.Gemischt = 1;
    } else {
        nlv.Zeta = 0;
        nlv.PZeta = 0;
        nlv.PErf = P;
        ZustandUebernehmen(sb, sc);
        kc.Gemischt = 0;
        kc.Quelle = b;
    }
}

void P_LuftNetzGehen(int V, int n, int i) {
    if (!Rechennetz.InRange(n)) return;
    const TNetzFolge& kette = Rechennetz[n].Luft;
    const int a = kette.Segment[i];
    if (a < 1) return;
    TBSystem& blk = BDaten->Block[V];
    const char K = kette.FolgeKnotenArt[i];
    const int d = kette.FolgeKnoten[i];
    if (K == 'W') {
        blk.LuftSeg[a].Massenstrom = f_WerzBeta(f_WerzSatz(d)) * blk.Iter[n].Massenstrom;
    } else if (i < MaxNetzPositionen) {
        const int f = kette.Segment[i + 1];
        if (f >= 1) {
            if (!Knotentabellen.Luft[f].LuftGegangen) P_LuftNetzGehen(V, n, i + 1);
            if (K == 'D' || K == 'T') {
                blk.LuftSeg[a].Massenstrom = blk.LuftSeg[f].Massenstrom;
                const int feuer = Feuerstaetten();
                for (int m = 1; m <= feuer; ++m) {
                    if (m == n) continue;
                    const TNetzFolge& andere = Rechennetz[m].Luft;
                    for (int j = 1; j < MaxNetzPositionen && andere.Segment[j] >= 1; ++j) {
                        const char art = andere.FolgeKnotenArt[j];
                        if ((art != 'D' && art != 'T') || andere.FolgeKnoten[j] != d) continue;
                        const int g = andere.Segment[j + 1];
                        if (g >= 1 && g != f) {
                            if (!Knotentabellen.Luft[g].LuftGegangen) P_LuftNetzGehen(V, m, j + 1);
                            blk.LuftSeg[a].Massenstrom += blk.LuftSeg[g].Massenstrom;
                        }
                        break;
                    }
                }
            } else if (K == 'N' || K == 'U' || K == 'X') {
                blk.LuftSeg[a].Massenstrom = blk.LuftSeg[f].Massenstrom;
            }
        }
    }
    Knotentabellen.Luft[a].LuftGegangen = 1;
}

void P_LuftKanaeleGehen(int V) {
    TBSystem& blk = BDaten->Block[V];
    const int feuer = Feuerstaetten();
    for (int n = 1; n <= feuer; ++n) {
        if (!f_WerzAngeschlossen(n) || !Rechennetz.InRange(n)) continue;
        const double m = f_WerzBeta(f_WerzSatz(n)) * blk.Iter[n].Massenstrom;
        const TNetzFolge& kette = Rechennetz[n].Luft;
        for (int k = 1; k <= MaxNetzPositionen && kette.Segment[k] >= 1; ++k) {
            const int a = kette.Segment[k];
            TLuftKnotenEintrag& knoten = Knotentabellen.Luft[a];
            if (!knoten.LuftGegangen) {
                blk.LuftSeg[a].Massenstrom = 0;
                knoten.LuftGegangen = 1;
            }
            blk.LuftSeg[a].Massenstrom += m;
        }
    }
}

double f_MassenstromNeu(int V, int n, int e, bool Aktiv) {
    TBSystem& blk = BDaten->Block[V];
    TBIteration& I = blk.Iter[n];
    const double r = I.PZVorh - (I.PW + I.PL);
    if (Iterationsschritt <= 1) {
        const double x = blk.Werz[n].Massenstrom[e] * (Aktiv ? 1 : 0.1);
        I.XAlt = I.ResAlt = 0;
        I.X = x;
        I.Res = 0;
        return x;
    }
    I.XAlt = I.X;
    I.ResAlt = I.Res;
    I.X = I.Massenstrom;
    I.Res = r;
    // Without a slope (step 2, or equal residuals) a 10 % step in the residual's direction.
    // A residual change below 1 Pa is no reason for it: near the solution every change is
    // that small, and 10 % steps there would keep the flows from ever settling.
    // A balance already held stays where it is: a 10 % step would leave it.
    if (Iterationsschritt == 2 && f_KleinerGleich(std::fabs(r), Konvergenzgrenze)) return I.X;
    if (Iterationsschritt == 2 || f_Gleich(I.ResAlt, I.Res)) return f_Groesser(r, 0) ? I.X * 1.1 : I.X * 0.9;
    double x = (I.X * I.ResAlt - I.XAlt * I.Res) / (I.ResAlt - I.Res);
    // Only the secant step is bounded: in step 2 the previous step is nil, and bounding the
    // 10 % step by it would keep every mass flow at its start value.
    if (!f_Undefiniert(x) && !f_Undefiniert(I.X) && !f_Undefiniert(I.XAlt)) {
        // Towards the previous iterate until the step is positive and at most three times
        // the previous step; bounded, so that an infinite value cannot hang the run.
        for (int k = 0; k < 2000; ++k) {
            const bool unzulaessig = !f_Groesser(x, 0) && !f_Gleich(x, I.X);
            if (!unzulaessig && !f_Groesser(std::fabs(x - I.X), 3 * std::fabs(I.XAlt - I.X))) break;
            x = I.X + (x - I.X) / 2;
        }
    }
    return x;
}

bool f_Konvergiert(int V) {
    TBSystem& blk = BDaten->Block[V];
    double d = 0, e = 0;
    if (f_RechneNachTeil1()) {
        // Only the secondary-air device balances available against required draught; without
        // it their difference is the pressure condition and must stay as computed.
        if (blk.VarArt1) {
            d = std::fabs(blk.NLVPZVorh - blk.NLVPZErf);
            if (f_KleinerGleich(d, Konvergenzgrenze)) {
                blk.NLVPZVorh = blk.NLVPZErf;
                d = 0;
            }
        }
    } else {
        d = f_DruckResiduum(V);
        if (EDaten->KonzepE.Luftversorgung.Nr == 1) e = f_ZuluftResiduum(V);
    }
    // An undefined residual counts as the largest.
    if (!(d <= blk.MaxResiduum)) blk.MaxResiduum = d;
    if (!(e <= blk.MaxZuluftResiduum)) blk.MaxZuluftResiduum = e;
    return f_KleinerGleich(d, Konvergenzgrenze) && f_KleinerGleich(e, Konvergenzgrenze);
}

namespace {

// The flue-gas segments up to bis, in their order: every step asks for them, and they stay
// while the project is held and the network stands.
const std::vector<int>& AbgasSegmenteBis(const TBSystem& blk, int bis) {
    struct TListe {
        unsigned Stand = 0, Netz = 0;
        const TBSystem* Block = nullptr;
        int Bis = -1;
        std::vector<int> Segmente;
    };
    static TListe l;
    if (TFestwertStand::Aktiv && l.Stand == TFestwertStand::Stand && l.Netz == f_NetzStand() &&
        l.Block == &blk && l.Bis == bis)
        return l.Segmente;
    l.Segmente.clear();
    for (int s = 1; s <= bis; ++s)
        if (IstAbgasAbschnitt(blk.Lage[s].Abschnitt)) l.Segmente.push_back(s);
    l.Stand = TFestwertStand::Aktiv ? TFestwertStand::Stand : 0;
    l.Netz = f_NetzStand();
    l.Block = &blk;
    l.Bis = bis;
    return l.Segmente;
}

// The room of heat generator n, asked in every step: the same while the project is held.
int RaumDesFeuers(int n) {
    static std::array<TFestwert<int>, 31> fest;
    if (n < 0 || n > 30) return f_RaumDesFeuers(n);
    return fest[static_cast<std::size_t>(n)]([n] { return f_RaumDesFeuers(n); });
}

} // namespace

double f_DruckResiduum(int V) {
    const TBSystem& blk = BDaten->Block[V];
    double d = 0;
    const int bis = std::min(AnzahlSegmente, SegmenteMax);
    for (const int s : AbgasSegmenteBis(blk, bis)) {
        const double r = std::fabs(blk.Seg[s].PZVorh - blk.Seg[s].PZErf);
        // Undefined or infinite anywhere: no balance holds.
        if (!std::isfinite(r)) return std::numeric_limits<double>::infinity();
        if (r > d) d = r;
    }
    return d;
}

namespace {

// Each appliance sharing a room with an earlier one, paired with the first in that room, in
// their order; the same while the project is held.
const std::vector<std::array<int, 2>>& RaumPaare() {
    struct TPaare {
        unsigned Stand = 0;
        std::vector<std::array<int, 2>> Paare;
    };
    static TPaare p;
    if (TFestwertStand::Aktiv && p.Stand == TFestwertStand::Stand) return p.Paare;
    p.Paare.clear();
    rtl::Array<int, 0, 30> erstes{};
    const int feuer = Feuerstaetten();
    for (int n = 1; n <= feuer; ++n) {
        const int r = RaumDesFeuers(n);
        if (!erstes.InRange(r) || r < 1) continue;
        if (erstes[r] == 0) {
            erstes[r] = n;
            continue;
        }
        p.Paare.push_back({n, erstes[r]});
    }
    p.Stand = TFestwertStand::Aktiv ? TFestwertStand::Stand : 0;
    return p.Paare;
}

} // namespace

double f_ZuluftResiduum(int V) {
    const TBSystem& blk = BDaten->Block[V];
    double d = 0;
    for (const auto& [n, erstes] : RaumPaare()) {
        const double diff = std::fabs(blk.Iter[n].PL - blk.Iter[erstes].PL);
        if (!std::isfinite(diff)) return std::numeric_limits<double>::infinity();
        if (diff > d) d = diff;
    }
    return d;
}

bool f_FruehAbbruch(int V, int Schritt) {
    const TBSystem& blk = BDaten->Block[V];
    return blk.VarArt1 && Schritt > 10 && f_KleinerGleich(blk.NLV.Massenstrom, 0);
}

void P_UeberdruckKorrektur(int V, double, double) {
    TBSystem& blk = BDaten->Block[V];
    const double b = f_Gerundet(1, blk.Iter[1].PW);
    const double d = blk.NLVPZVorh - blk.NLVPZErf + b;
    const double e = f_Minimum(f_Maximum(b, d), 0);
    if (!blk.VarBit4 && !blk.VarArt1 && f_EinzelWerzUeberdruck()) blk.NLVPZErf = blk.NLVPZErf + e - b;
    blk.Iter[1].PWKorr = f_Gerundet(1, e);
    blk.Iter[1].PDiffKorr = f_Gerundet(1, d);
}

double f_ZetaNebenluft(double x, double y) {
    const double anteil = f_KleinerGleich(y, 0) ? 0.1 : x / y;
    return anteil * (2.84 - 0.72 * anteil) - 0.92;
}

double f_VerlustBisNLV(int V) {
    const TBSystem& blk = BDaten->Block[V];
    const TNetzFolge& kette = Rechennetz[1].Abgas;
    double summe = 0;
    for (int k = 1; k <= MaxNetzPositionen && kette.Segment[k] != 0; ++k) {
        summe += blk.Seg[kette.Segment[k]].PNetto;
        const char folge = kette.FolgeKnotenArt[k];
        if (folge == 'N' || folge == 'X') break;
    }
    return summe;
}

} // namespace ofenix
