// What solving one system costs, from its set-up to its results: a gas boiler of 24 kW on
// a 9 m chimney (one appliance, two result blocks: nominal and smallest output), and three
// boilers on two levels (several appliances, the mass flows iterated). The network is built
// once per run, as the calculation run does. Needs the component models: built while they
// are still placeholders, it stops at the first one it reaches.
#include "bench/bench_util.h"

#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/flow_network.h"
#include "calc/heat_transfer.h"
#include "calc/network_iteration.h"
#include "calc/system_results.h"
#include "calc/system_setup.h"
#include "common/numbers.h"
#include "components/calculation_variants.h"
#include "components/heat_generator_predicates.h"
#include "components/surroundings.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

using namespace ofenix;

namespace {

void Rund(TQuerschnittE& q, double d) {
    q.AlterXY.Nr = 1;
    q.QForm.Nr = 1;
    q.QX.Wert = d;
    q.QY.Wert = d;
    q.QZ.Nr = 1;
}

void Einwandig(int abs, double d) {
    TAKManE& m = EDaten->AKManE[abs];
    m.Vorh.Wert = 2;
    m.Kategorie.Nr = 1;
    Rund(m.QS[1], d);
    m.IWRauh[1].Wert = 0.001;
    m.MArt[1].Nr = 2;
    m.Mantel[1].Dicke.Wert = 0.025;
    m.Mantel[1].Wdw.Wert = 0.4;
    m.NPH.Nr = 1;
}

void Geometrie(int abs, double h, double l, int boegen) {
    TAKGeoE& g = EDaten->AKGeoE[abs];
    g.H.Wert = h;
    g.L.Wert = l;
    g.Wid[1].Anz.Nr = boegen;
    g.Wid[1].Art.Nr = boegen > 0 ? 11 : 0;
    g.Wid[1].Win.Wert = 90;
    g.Wid[1].Zeta.Wert = 0.3 * boegen;
    g.AntFKW[3].Wert = 1;
}

// A gas boiler of 24 kW: flue gas 11.2 g/s at 120 °C, CO2 9 %; smallest output 8 kW.
void Kessel(int w) {
    TWerzE& k = EDaten->WerzE[w];
    k.Vorh.Wert = 2;
    k.Kategorie.Nr = 10;
    k.Brennstoff.Nr = 20;
    k.QNminAngegeben.Wert = 2;
    const double qn[] = {8, 24}, m[] = {0.0042, 0.0112}, T[] = {353, 393}, co2[] = {0.075, 0.09};
    for (int s = 1; s <= 2; ++s) {
        k.QN[s].Wert = qn[s - 1];
        k.mW[s].Wert = m[s - 1];
        k.TW[s].Wert = T[s - 1];
        k.Co2W[s].Wert = co2[s - 1];
        k.PW[s].Wert = 0;
        k.HGV[s].Wert = 0;
    }
    Rund(k.QS[1], 0.13);
    k.QSAuto.Wert = 2;
    k.Beta.Wert = 0.9;
}

void Umgebung() {
    TEDaten& d = *EDaten;
    d.UmgE.SE.Wert = 1.5;
    d.UmgE.SH.Wert = 1.2;
    d.UmgE.TuD.Wert = 288;
    d.UmgE.TuFKW[1].Wert = 258;
    d.UmgE.TuFKW[2].Wert = 273;
    d.UmgE.TuFKW[3].Wert = 293;
    d.UmgE.TuV[0].Wert = 288;
    d.UmgE.TuV[1].Wert = 293;
    d.UmgE.Tuo.Wert = 258;
    d.NL.T.Wert = 288;
    d.SAntFKW[1].Wert = 0.15;
    d.SAntFKW[3].Wert = 0.85;
    d.KonzepE.Luftversorgung.Nr = 1;
    d.KonzepE.Luftfuehrung.Nr = 11;
    d.KonzepE.MuendWid.Zeta.Wert = 1;
    d.VerbstVorhanden.Wert = 2;
    // Every junction a standard one at 90 degrees.
    d.E2B.KnoEN = 1;
    d.KnoE[1].Wid.Art.Nr = 46;
    d.KnoE[1].Wid.Win.Wert = 90;
    AktComData3.BerEfbAlsEfb.Nr = 2;
    AktComData3.StdWidUebergang.Nr = 56;
    AktComData3.StdWidHosenstueck.Nr = 61;
}

std::string Alle(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += f_ZahlZeichen(i);
    return s;
}

// One level, one boiler, one connecting piece of 2 m with two bends, a 9 m chimney.
void EinKessel() {
    *EDaten = *std::make_unique<TEDaten>();
    TEDaten& d = *EDaten;
    Umgebung();
    d.KonzepE.xAnzE.Nr = 1;
    d.KonzepE.AnzWiE[1].Nr = 1;
    d.KonzepE.VerbSubAbs[1].Nr = 1;
    d.KonzepE.SchoSubAbs.Nr = 1;
    d.WerzIstAngeschlossen[1].Wert = 2;
    d.E2B.WerzEN = d.E2B.VManEN = d.E2B.VGeoEN = d.E2B.SManEN = d.E2B.SGeoEN = d.E2B.WARaumEN = 1;
    d.E2B.WerzES[1].Text = d.E2B.VManES[1].Text = d.E2B.VGeoES[1].Text = Alle(1);
    d.E2B.SManES[1].Text = d.E2B.SGeoES[1].Text = d.E2B.WARaumES[1].Text = Alle(1);
    d.E2B.KnoES[1].Text = Alle(f_AnzahlKnoten());
    Kessel(1);
    Einwandig(34, 0.13);
    Geometrie(34, 1, 2, 2);
    Einwandig(1, 0.16);
    Geometrie(1, 9, 9, 0);
}

// Level 1: two boilers at their own junctions; level 2: one boiler; three chimney sections.
void DreiKessel() {
    *EDaten = *std::make_unique<TEDaten>();
    TEDaten& d = *EDaten;
    Umgebung();
    d.KonzepE.xAnzE.Nr = 2;
    d.KonzepE.AnzWiE[1].Nr = 102;
    d.KonzepE.AnzWiE[2].Nr = 1;
    d.KonzepE.VerbSubAbs[1].Nr = 1;
    d.KonzepE.VerbSubAbs[2].Nr = 1;
    d.KonzepE.SchoSubAbs.Nr = 2;
    for (int n = 1; n <= 3; ++n)
        d.WerzIstAngeschlossen[n].Wert = 2;
    d.E2B.WerzEN = d.E2B.VManEN = d.E2B.VGeoEN = d.E2B.SManEN = d.E2B.SGeoEN = d.E2B.WARaumEN = 1;
    d.E2B.WerzES[1].Text = d.E2B.WARaumES[1].Text = Alle(3);
    d.E2B.VManES[1].Text = d.E2B.VGeoES[1].Text = Alle(f_AnzahlVerbindungsstuecke(-1));
    d.E2B.SManES[1].Text = d.E2B.SGeoES[1].Text = Alle(f_AnzahlSchoAbschnitte());
    d.E2B.KnoES[1].Text = Alle(f_AnzahlKnoten());
    Kessel(1);
    Einwandig(34, 0.13);
    Geometrie(34, 1, 2, 1);
    Einwandig(1, 0.2);
    Geometrie(1, 3, 3, 0);
}

void NetzAufbauen() {
    P_BDatenInitialisieren();
    P_StroemungswegeAufbauen();
    P_AbschnittTabelleAufbauen();
    P_RechenNetzAufbauen();
    P_LuftwerteInitialisieren();
}

// A system's calculation from its mode flags to its assessment, as the run does it; the
// block is marked uncalculated first so that it is calculated again.
void SystemRechnen(int V) {
    BDaten->Block[V].Berechnet = 0;
    P_SystemBerechnen(V);
}

double Ms(const std::chrono::steady_clock::time_point& t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void Messen(const char* name, void (*anlage)(), std::initializer_list<int> systeme) {
    anlage();
    auto t0 = std::chrono::steady_clock::now();
    NetzAufbauen();
    const double netz = Ms(t0);
    constexpr int Wiederholungen = 200;
    int schritte = 0;
    t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < Wiederholungen; ++k)
        for (int V : systeme) {
            SystemRechnen(V);
            schritte += Iterationsschritt;
        }
    const double je = Ms(t0) / (Wiederholungen * static_cast<double>(systeme.size()));
    std::printf("%s:\n", name);
    bench::Report("  network and tables (once per run)", netz, "ms");
    bench::Report("  one system, set-up to results", je, "ms");
    bench::Report("  iteration steps per system", schritte / (Wiederholungen * double(systeme.size())), "");
    const int V = *systeme.begin();
    const TBSystem& b = BDaten->Block[V];
    std::printf("  system %d: converged %d, draught at the chimney foot %.1f Pa (required %.1f Pa)\n", V,
                b.Konvergiert, b.PZ[1], b.PZe[1]);
}

} // namespace

int main() {
    Messen("one appliance", EinKessel, {0, 1});
    Messen("three appliances on two levels", DreiKessel, {1, 0});
    P_BDatenFreigeben();
    return 0;
}
