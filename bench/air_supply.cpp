// Time per call of the combustion-air routines the flue-gas iteration asks (free opening
// area, pressure loss of an opening, the flow of a prepared duct line) and of filling and
// balancing the network of a ten-room installation room.
#include "common/numbers.h"
#include "components/air_balance.h"
#include "components/air_openings.h"
#include "components/room_air_grouping.h"
#include "model/calc_data.h"
#include "model/project_record.h"

#include "bench/bench_util.h"

#include <cmath>

// The room and opening routines get only index numbers, so the global project is filled before the
// first measurement; the pressure loss and the duct flow get their values as arguments.
int main() {
    using namespace ofenix;
    TEDaten& p = *EDaten;
    p.E2B.WARaumEN = 1;
    p.E2B.WerzEN = 1;
    p.E2B.WerzES[1].Text = "1";
    p.E2B.WARaumES[1].Text = "1";
    p.WerzE[1].Kategorie.Nr = 40;
    p.WerzE[1].QN[2].Wert = 24;
    p.WerzE[1].xDispQN.Wert = 2;
    TLvbE& lvb = p.LvbE[1];
    lvb.LvbKategorie.Nr = 3;
    lvb.MitBezugsWerz.Wert = 2;
    // Read at r - 1, so the list needs an entry for each of the ten rooms: room 1 gets -1, room 10
    // gets 31.
    const int arten[] = {-1, 10, 40, 20, 50, 11, 30, 21, 12, 31};
    for (int r = 1; r <= 10; ++r) {
        TRaumE& raum = lvb.RaumE[r];
        raum.RBezE.Nr = r;
        raum.RVolE.Wert = 20 + r;
        raum.xRFenVorhE.Wert = r % 2 == 0 ? 2 : 1;
        raum.RZulArtE.Nr = raum.RAblArtE.Nr = -1;
        raum.RVerbArtE.Nr = arten[r - 1];
        // Integer division gives each room after the first a lower-numbered partner, so the links
        // form a tree without loops: room 2 gets 1, rooms 3 and 4 get 2, rooms 9 and 10 get 5.
        raum.RVerbZuE.Nr = r == 1 ? -1 : (r - 1) / 2 + 1;
        for (int k = 1; k <= 2; ++k)
            raum.RZusFeuE[k].Kategorie.Nr = raum.RZusAblE[k].Kategorie.Nr = -1;
    }
    // Must follow the loop, which sets this category to -1 in every room; room 7 alone gets
    // another value.
    lvb.RaumE[7].RZusFeuE[1].Kategorie.Nr = 30;
    lvb.RaumE[7].RZusFeuE[1].Anzahl.Nr = 1;
    lvb.RaumE[7].RZusFeuE[1].QN.Wert = 12;
    TQuerschnittE& q = lvb.RaumE[1].RLOeffE[1].QS;
    q.AlterXY.Nr = 2;
    q.QForm.Nr = 3;
    q.QA.Wert = 0.02;
    q.QSV.Wert = 1;
    q.QZ.Nr = 1;
    q.Gitter.Wert = 2;
    q.GitterAnteil.Wert = 0.17;

    const long n = 2'000'000;
    bench::Report("f_OeffnungFreieFlaeche",
                  bench::NsPerCall(n, [&](long) { bench::Keep(f_OeffnungFreieFlaeche(1, 1)); }), "ns/call");
    bench::Report("f_DruckverlustAusVolumenstrom",
                  bench::NsPerCall(n,
                                   [&](long i) {
                                       // The mask makes the flow cycle through 64 values from 0 to
                                       // 0.063, so the argument changes from call to call and zero
                                       // flow is among the timed cases.
                                       bench::Keep(f_DruckverlustAusVolumenstrom(
                                           0.02, 0.001 * static_cast<double>(i & 63)));
                                   }),
                  "ns/call");

    TKanalAbschnitte abschnitte;
    TKanalErgebnisse ergebnisse;
    TOeffErgebnisse oeffnungen;
    TKanalBeiwerte beiwerte{1.29, 0.3, 0.5};
    // Entries count from 1, and the three filled here match the section count 3 in the timed call.
    for (int i = 1; i <= 3; ++i) {
        ergebnisse[i].A = 0.01 * i;
        // Side of a square of area A, which is also its hydraulic diameter: 0.1 for the first
        // section's 0.01.
        ergebnisse[i].Dh = std::sqrt(0.01 * i);
        ergebnisse[i].Psi = 0.03;
        ergebnisse[i].Zeta = 0.4;
        ergebnisse[i].Rho1 = 1.22;
        abschnitte[i].L.Wert = 2;
        abschnitte[i].H.Wert = 1;
    }
    oeffnungen[1].A = oeffnungen[2].A = 0.02;
    bench::Report("f_KanalVolumenstromAusWerten (3 sections)",
                  bench::NsPerCall(n,
                                   [&](long i) {
                                       // The fourth argument cycles through eight values from 4 to
                                       // 4.07.
                                       bench::Keep(f_KanalVolumenstromAusWerten(
                                           1, abschnitte, 2, 4 + 0.01 * static_cast<double>(i & 7), 3,
                                           beiwerte, oeffnungen, ergebnisse));
                                   }),
                  "ns/call");

    // NsPerCall returns nanoseconds, so dividing by 1000 gives the microseconds reported.
    bench::Report("P_LvbRaumDaten (10 rooms)",
                  bench::NsPerCall(2000, [&](long) { P_LvbRaumDaten(1); }) / 1000.0, "us/call");
    bench::Report("P_LvbVerbundBilanz (10 rooms)",
                  bench::NsPerCall(2000, [&](long) { P_LvbVerbundBilanz(1, false); }) / 1000.0, "us/call");
    // The two room measurements pass nothing to Keep themselves; this uses a value of the shared
    // calculation data after them.
    bench::Keep(BDaten->LvbB[1].ErgebnisListe[2]);
    return 0;
}
