/*
 * Runs the transient heat conduction through the chimney wall during a soot fire. f_RussbrandStart
 * loads the parameters, rebuilds the layer table, cuts it into nodes and hands them to
 * f_RubBerechnung, which sets the geometry, warms the wall up to its state before the fire and
 * then steps through the fire. Node 0 is the flue gas, 1 to n are wall slices and n + 1 is the
 * ambient air. RubParameter, RubLaeuft and RubSchrittZaehler are shared through global state, so
 * two runs must not overlap.
 */
#include "components/soot_fire_run.h"

#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/component_state.h"
#include "components/soot_fire_results.h"
#include "model/project_record.h"
#include "model/user_config.h"

#include <algorithm>

namespace ofenix {

namespace {

constexpr double AlphaIRechnung = 17;
constexpr double AlphaARechnung = 24;
constexpr double DMaxRechnung = 0.005;
constexpr double Randschicht = 0.002;
// Layers below 4 mm stay whole and those below 6 mm are halved. Thicker ones get a 2 mm slice at
// each face and a core cut to the maximum thickness.
constexpr double EinKnotenBis = 0.004;
constexpr double ZweiKnotenBis = 0.006;
constexpr double SpaltWiderstand510 = 0.125;
constexpr double SpaltWiderstand = 0.04348;
constexpr double KontaktWiderstand = 0.001;
constexpr double StartZeitschritt = 10;
constexpr double MaxSchritt = 20;
constexpr double Vorwaermzeit = 4200;
constexpr int SchrittGrenze = 100000;
// A step whose increments stay at or above the limit (undefined inputs make them
// undefined) ends the phase after this many halvings, like the step limit.
constexpr int MaxHalbierungen = 60;
// Slices the calculation takes on: a wall of 10 m cut into 5 mm slices. Far thicker walls
// count as unusable inputs rather than exhausting memory and time.
constexpr int MaxKnoten = 2000;

// Slices of one layer of thickness d.
int Scheiben(const TRubLayer& l, double DMax, double& rest, int& m) {
    const double d = l.Dicke;
    rest = 0;
    m = 0;
    if (l.Gruppe == 5 || f_Kleiner(d, EinKnotenBis)) return 1;
    if (f_Kleiner(d, ZweiKnotenBis)) return 2;
    // A 50 mm layer leaves a core of 46 mm; at 5 mm that makes 10 slices of 4.6 mm, 12 with the
    // faces.
    rest = d - 2 * Randschicht;
    if (f_Groesser(rest, DMax)) {
        // The small deduction keeps an exact multiple from gaining a slice: a 10 mm core gives 2,
        // not 3.
        const double teile = std::trunc((rest - 1e-9) / DMax) + 1;
        // The limit is applied before the cast, because a huge quotient would not fit an int.
        m = teile > MaxKnoten ? MaxKnoten + 1 : static_cast<int>(teile);
    } else {
        m = 1;
    }
    return m + 2;
}

int KnotenZahl(std::span<const TRubLayer> Schichten, int Anzahl, double DMax) {
    long summe = 0;
    // Entry 0 is the gas side, so the highest usable layer index is the size less 1.
    Anzahl = std::min(Anzahl, static_cast<int>(Schichten.size()) - 1);
    for (int l = 1; l <= Anzahl; ++l) {
        double rest = 0;
        int m = 0;
        summe += Scheiben(Schichten[static_cast<std::size_t>(l)], DMax, rest, m);
    }
    return summe > MaxKnoten ? MaxKnoten + 1 : static_cast<int>(summe);
}

// One time step of nodes 1..n with step control: dT of every node for a step of dt, dt
// halved until the largest (signed) increment stays below 20 K. False when that does not
// happen within the halving bound.
bool ZeitSchritt(std::span<TRubLayer> k, int n, double& dt) {
    // Material values are taken once from the temperatures at the start of the step; halving
    // changes dt alone.
    P_RubStoffwerte(k, n);
    for (int halbierungen = 0; halbierungen <= MaxHalbierungen; ++halbierungen) {
        double m = 0;
        for (int i = 1; i <= n; ++i) {
            TRubLayer& x = k[static_cast<std::size_t>(i)];
            const TRubLayer& innen = k[static_cast<std::size_t>(i - 1)];
            const TRubLayer& aussen = k[static_cast<std::size_t>(i + 1)];
            // Net heat flow into the slice divided by its heat capacity per area, times dt. G of
            // the inner neighbour is the link towards this node, and the two factors scale the
            // flows to the inner and outer radius. Temperatures stay untouched here, so each node
            // sees its neighbours' old values; the caller adds dT afterwards.
            x.dT = (innen.G * x.fInnen * (innen.T - x.T) - x.G * x.fAussen * (x.T - aussen.T)) /
                   (x.Dicke * x.Rho * x.Cp) * dt;
            // m starts at 0, so cooling nodes do not shorten the step.
            m = f_Maximum(m, x.dT);
        }
        if (f_Kleiner(m, MaxSchritt)) return true;
        // The caller's dt is changed too: after 10 s became 5 s, the following steps start from 5
        // s, and the clock must advance by the value returned.
        dt /= 2;
    }
    return false;
}

void SchrittZaehlen() {
    ++RubSchrittZaehler;
    RubLaeuft = RubSchrittZaehler <= SchrittGrenze;
}

} // namespace

int f_RussbrandStart(int Nr) {
    // A slot that already holds a result is not calculated again, and the return value is then 0.
    // P_RussbrandErgebnisVerwerfen has to clear the slots before changed inputs can take effect.
    if (!RubErgebnis.InRange(Nr) || RubErgebnis[Nr] != 0) return 0;

    for (int i = 1; i <= 6; ++i)
        RubEingabeSchichten[i].Name.clear();
    RubKnoten.clear();
    RubKnotenAnzahl = 0;
    // Slot 1 is cleared for the other run as well, since its texts and tables read the node table
    // that is being replaced.
    RubErgebnis[1] = 0;
    RubErgebnis[2] = 0;

    const TRuBE& r = EDaten->RuBE;
    // The lists below fill the fields in the order of their declaration, so reordering
    // TRubParameter would shift the values.
    TRubParameter& p = RubParameter;
    if (Nr == 1)
        p = {r.UmgTempE.Wert,
             r.AbgTemp1E.Wert,
             r.AbgTemp2E.Wert,
             r.RubTempE.Wert,
             r.KriTempE.Wert,
             r.AnstiegE.Wert,
             r.DauerE.Wert,
             r.AbfallE.Wert,
             0,
             0,
             0};
    else
        p = {293, 293, 293, 1273, 353, 10, 30, 0, 0, 0, 0};
    p.D = r.DurchmesserE.Wert;
    // The fixed coefficients apply in both cases; the project's own entries are merely checked for
    // being positive.
    p.AlphaI = AlphaIRechnung;
    p.AlphaA = AlphaARechnung;

    RubEingabeUngueltig = !f_RussbrandSchichtTabelle();
    // This must follow the rebuild of the table, which zeroes RKontakt. The inner surface gets
    // 1/17 = 0.0588, the outer one 1/24 = 0.0417.
    RubEingabeSchichten[0].RKontakt = 1 / p.AlphaI;
    RubEingabeSchichten[RubEingabeAnzahl].RKontakt = 1 / p.AlphaA;
    const std::span<const TRubLayer> schichten(RubEingabeSchichten.data(), RubEingabeSchichten.Count);
    // Counting the nodes first avoids building a table that is too large.
    if (!RubEingabeUngueltig && KnotenZahl(schichten, RubEingabeAnzahl, DMaxRechnung) > MaxKnoten)
        RubEingabeUngueltig = true;
    if (RubEingabeUngueltig) return 0;

    // The calculation always works with boundary slices and 5 mm slices.
    EDaten->RuBE.MitGrenzschichtenE.Wert = 2;
    EDaten->RuBE.SchichtDmaxE.Wert = DMaxRechnung;

    P_RubSchichtenTeilen(schichten, RubEingabeAnzahl, DMaxRechnung, RubKnoten, RubKnotenAnzahl);
    // The run starts 10 minutes before the fire and goes one minute past the diagram's end,
    // because a curve reads 0 behind its last point.
    const int ergebnis = f_RubBerechnung(RubKnoten, RubKnotenAnzahl, -10, 71);
    RubErgebnis[Nr] = ergebnis;
    if (Nr == 1 && ergebnis != 0) P_RussbrandTabellen();
    return ergebnis;
}

void P_RubSchichtenTeilen(std::span<const TRubLayer> Schichten, int Anzahl, double DMax,
                          std::vector<TRubLayer>& Knoten, int& n) {
    Knoten.clear();
    n = 0;
    if (Schichten.empty()) return;
    // With an unusable slice thickness or too many slices the table holds the gas and ambient
    // nodes alone, and n is 0.
    const bool zuViele = !f_Groesser(DMax, 0) || KnotenZahl(Schichten, Anzahl, DMax) > MaxKnoten;
    Knoten.reserve(static_cast<std::size_t>(zuViele ? 2 : KnotenZahl(Schichten, Anzahl, DMax) + 2));
    Knoten.push_back(Schichten[0]);
    Anzahl = std::min(Anzahl, static_cast<int>(Schichten.size()) - 1);
    if (!zuViele) {
        for (int l = 1; l <= Anzahl; ++l) {
            const TRubLayer& schicht = Schichten[static_cast<std::size_t>(l)];
            auto scheibe = [&](double dicke) {
                // A slice inherits everything from its layer, including RKontakt, and differs in
                // thickness alone.
                Knoten.push_back(schicht);
                Knoten.back().Dicke = dicke;
            };
            double rest = 0;
            int m = 0;
            const int anzahl = Scheiben(schicht, DMax, rest, m);
            if (anzahl == 1) {
                scheibe(schicht.Dicke);
            } else if (anzahl == 2) {
                scheibe(schicht.Dicke / 2);
                scheibe(schicht.Dicke / 2);
            } else {
                scheibe(Randschicht);
                for (int i = 0; i < m; ++i)
                    scheibe(rest / m);
                scheibe(Randschicht);
            }
        }
    }
    n = static_cast<int>(Knoten.size()) - 1;
    Knoten.emplace_back(); // the ambient node

    // The loop stops before node n, so the last slice keeps the outer surface resistance copied
    // from its layer. A change between gap and solid gets a gap resistance, slices of one material
    // touch without resistance, and different solids get the contact value.
    for (int j = 1; j < n; ++j) {
        TRubLayer& a = Knoten[static_cast<std::size_t>(j)];
        const TRubLayer& b = Knoten[static_cast<std::size_t>(j + 1)];
        if ((a.Gruppe == 5) != (b.Gruppe == 5))
            a.RKontakt = a.Mat == 510 || b.Mat == 510 ? SpaltWiderstand510 : SpaltWiderstand;
        else if (a.Mat == b.Mat)
            a.RKontakt = 0;
        else
            a.RKontakt = KontaktWiderstand;
    }
}

void P_RubGeometrie(std::span<TRubLayer> Knoten, int n, double D) {
    double r = D / 2;
    for (int i = 1; i <= n; ++i) {
        TRubLayer& k = Knoten[static_cast<std::size_t>(i)];
        k.rInnen = r;
        // For a diameter of 0.2 m and a 5 mm slice the factors are 0.2 / 0.205 = 0.976 and 0.21 /
        // 0.205 = 1.024.
        k.fInnen = 2 * r / (2 * r + k.Dicke);
        k.fAussen = 2 * (r + k.Dicke) / (2 * r + k.Dicke);
        r += k.Dicke;
    }
}

void P_RubAnfangszustand(std::span<TRubLayer> Knoten, int n, double TInnen, double TAussen) {
    auto k = [&](int i) -> TRubLayer& { return Knoten[static_cast<std::size_t>(i)]; };
    k(0).Name = f_TextEinzahl(Tst[32]);
    k(0).Mat = -1;
    k(n + 1).Name = f_TextEinzahl(Tst[2060]);
    k(n + 1).Mat = -1;

    k(0).T = TInnen;
    // Conductances need a temperature first, so the mean of both sides serves as the starting
    // guess.
    for (int i = 1; i <= n; ++i)
        k(i).T = (TInnen + TAussen) / 2;
    k(n + 1).T = TAussen;
    P_RubStoffwerte(Knoten, n);

    double summe = 0;
    for (int i = 0; i <= n; ++i) {
        summe += 1 / k(i).G;
        k(i).RSumme = summe;
    }
    // Each node drops by its share of the total resistance: with a quarter of it passed and 200 K
    // across the wall, it lies 50 K below the gas. This profile ignores the curvature, which the
    // warm-up steps then bring in.
    for (int i = 1; i <= n + 1; ++i)
        k(i).T = TInnen - k(i - 1).RSumme / k(n).RSumme * (TInnen - TAussen);

    RubSchrittZaehler = 0;
    RubLaeuft = true;
    double t = 0;
    double dt = StartZeitschritt;
    do {
        if (!ZeitSchritt(Knoten, n, dt)) {
            RubLaeuft = false;
            break;
        }
        for (int i = 1; i <= n; ++i)
            k(i).T += k(i).dT;
        t += dt;
        // The loop condition allows for half a step, so rounding in t adds no extra step: with 10
        // s the warm-up ends after 420 steps, at 4200 s.
        SchrittZaehlen();
    } while (!f_Groesser(t, Vorwaermzeit - dt / 2) && RubLaeuft);

    for (int i = 1; i <= n; ++i)
        k(i).TStart = k(i).T;
    k(n + 1).TStart = TAussen;
    if (RubLaeuft) k(0).TStart = TInnen;
}

// Under standard conditions the gas reaches 783 K at 300 s, halfway up the 10 minute rise from 293
// to 1273 K. A rise or fall time of 0 skips its branch, so the divisions by t1 and t3 - t2 are not
// reached.
double f_RubGastemperatur(double t) {
    const TRubParameter& p = RubParameter;
    const double t1 = 60 * p.Anstieg;
    const double t2 = t1 + 60 * p.Dauer;
    const double t3 = t2 + 60 * p.Abfall;
    if (f_Kleiner(t, 0)) return p.TAbg1;
    if (f_Kleiner(t, t1)) return p.TAbg1 + (p.TRub - p.TAbg1) * t / t1;
    if (f_Kleiner(t, t2)) return p.TRub;
    if (f_Kleiner(t, t3)) return p.TRub + (p.TAbg2 - p.TRub) * (t - t2) / (t3 - t2);
    return p.TAbg2;
}

int f_RubBerechnung(std::span<TRubLayer> Knoten, int n, double tStart, double tEnde) {
    auto k = [&](int i) -> TRubLayer& { return Knoten[static_cast<std::size_t>(i)]; };
    const TRubParameter& p = RubParameter;
    int ergebnis = 0;

    RubSchrittZaehler = 0;
    RubLaeuft = true;
    // The radius factors must be set first, as the warm-up already steps with them.
    P_RubGeometrie(Knoten, n, p.D);
    P_RubAnfangszustand(Knoten, n, p.TAbg1, p.TUmg);
    if (RubLaeuft) {
        for (int i = 1; i <= n; ++i) {
            k(i).TMax = 0;
            k(i).tMax = 0;
            k(i).tKritEin = 0;
            k(i).tKritAus = 0;
        }
        double t = tStart * 60;
        const double tE = tEnde * 60;
        double dt = StartZeitschritt;
        double letzteMarke = -10000;
        bool oben = false;
        // The warm-up steps do not count towards the limit of the fire phase.
        RubSchrittZaehler = 0;
        do {
            k(0).T = f_RubGastemperatur(t);
            if (!ZeitSchritt(Knoten, n, dt)) {
                RubLaeuft = false;
                break;
            }
            for (int i = 1; i <= n; ++i) {
                TRubLayer& x = k(i);
                x.T += x.dT;
                if (f_Groesser(x.T, x.TMax)) {
                    x.TMax = x.T;
                    // The new temperature is stamped with the time at which the step began.
                    x.tMax = t;
                }
            }
            TRubLayer& aussen = k(n);
            // The flag makes each crossing count once. If the outer slice crosses the limit again,
            // the later times replace the earlier ones.
            if (!oben && f_Groesser(aussen.T, p.TKrit)) {
                aussen.tKritEin = t;
                oben = true;
            } else if (oben && f_Kleiner(aussen.T, p.TKrit)) {
                aussen.tKritAus = t;
                oben = false;
            }
            // A curve point at the first step and then about once a simulated minute.
            const double marke = 5 * f_Gerundet(1, t / 600);
            // The mark rises by 0.5 per minute, for example 0.5 at 60 s and 1.0 at 120 s, so
            // several short steps within a minute add one point. Node 0 is included and supplies
            // the gas curve.
            if (f_Groesser(marke, letzteMarke)) {
                const std::string zeit = f_ZahlText(f_Gerundet(1, t / 60)) + ";";
                for (int i = 0; i <= n; ++i) {
                    std::string& kurve = k(i).Kurve;
                    kurve += zeit;
                    kurve += f_ZahlText(f_Gerundet(1, k(i).T - 273));
                    kurve += ';';
                }
                letzteMarke = marke;
            }
            t += dt;
            SchrittZaehlen();
        } while (!f_Groesser(t, tE - dt / 2) && RubLaeuft);
        // A run stopped early keeps result 0, so it counts as neither passed nor failed.
        if (RubLaeuft) ergebnis = f_Groesser(k(n).TMax, p.TKrit) ? -1 : 1;
    }
    if (ergebnis != 0) UserCfg.DruRUB.Wert = 2;
    // The loop does not track the two edge nodes; the tables read their maxima from here.
    k(0).TMax = p.TRub;
    k(n + 1).TMax = p.TUmg;
    return ergebnis;
}

} // namespace ofenix
