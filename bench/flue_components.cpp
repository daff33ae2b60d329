// Time per call of the component models the network iteration asks per segment and step:
// fitting and junction coefficients, outlet coefficient, fan pressure, conductivity,
// section geometry and the heat-transfer data of a double-walled chimney section.
#include "common/common_services.h"
#include "common/numbers.h"
#include "components/cross_sections.h"
#include "components/fitting_resistance.h"
#include "components/outlet_and_fan.h"
#include "components/thermal_resistance.h"
#include "components/wall_materials.h"
#include "model/common_data.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/shell_services.h"

#include "bench/bench_util.h"

namespace {

// Gives side nr of section m a wall with a single layer: mat is the material code, dicke the
// thickness, wlz the conductivity. The loop first puts -1 into the material of every entry of the
// layer array, so nothing set earlier remains in the other entries.
void Schichten(ofenix::TAKManE& m, int nr, int mat, double dicke, double wlz) {
    m.MArt[nr].Nr = 1;
    for (auto& s : m.Schicht[nr])
        s.Mat.Nr = -1;
    // Has to follow the loop, which would otherwise overwrite this material with -1 too.
    m.Schicht[nr][1].Mat.Nr = mat;
    m.Schicht[nr][1].Dicke.Wert = dicke;
    m.Schicht[nr][1].Wlz.Wert = wlz;
}

// Describes a round section by writing the one diameter d, in metres, to both QX and QY.
void Rund(ofenix::TQuerschnittE& q, double d) {
    q.AlterXY.Nr = 1;
    q.QForm.Nr = 1;
    q.QX.Wert = d;
    q.QY.Wert = d;
    q.QZ.Nr = 1;
}

} // namespace

int main() {
    using namespace ofenix;
    P_ShellServicesStandard();
    P_CommonServicesStandard();
    P_ModelServicesStandard();

    // A one-appliance system with a double-walled chimney section (steel pipe of 0.2 m,
    // air gap, outer pipe of 0.3 m) and a fan.
    TKonzepE& k = EDaten->KonzepE;
    k.xAnzE.Nr = 1;
    k.AnzWiE[1].Nr = 101;
    k.SchoSubAbs.Nr = 1;
    k.HausIndustrie.Nr = 1;
    AktComData3.BerEfbAlsEfb.Nr = 2;
    TAKManE& s = EDaten->AKManE[1];
    s.Kategorie.Nr = 34001;
    s.Tmax.Wert = 473;
    s.RiSpaMatE.Nr = 500;
    Rund(s.QS[1], 0.2);
    Rund(s.QS[2], 0.3);
    Schichten(s, 1, 210, 0.001, 58);
    Schichten(s, 2, 100, 0.05, 0.5);
    TSKV& skv = k.SKV;
    // The loop copies these to skv.a index by index, 0 to 4, so the list and the loop bound must
    // change together.
    const double a[5] = {100, -20, 5, 2, 1};
    for (int i = 0; i <= 4; ++i)
        skv.a[i].Wert = a[i];
    skv.DrehzahlBezug.Wert = 1000;

    const long n = 2'000'000;
    // Every measured call below adds its result here, and the sum is handed to Keep at the end.
    // Without that use the optimizer could drop calls whose results nobody reads.
    double summe = 0;
    bench::Report("f_ZetaFormstueck (kind 45)", bench::NsPerCall(n, [&](long i) {
                      // The mask keeps the varying part within 0 to 1023, so this argument runs
                      // from 0.5 to about 0.5001. It changes from call to call, which stops the
                      // compiler from computing the call once and reusing it.
                      summe += f_ZetaFormstueck(45, 2, 0.5 + 1e-7 * static_cast<double>(i & 1023), 1, 90);
                  }), "ns/call");
    bench::Report("f_ZetaFormstueck (kind 11)", bench::NsPerCall(n, [&](long i) {
                      // The last argument runs from 30 to 81.15 (30 + 0.05 * 1023).
                      summe += f_ZetaFormstueck(11, 2, 1, 1, 30 + 0.05 * static_cast<double>(i & 1023));
                  }), "ns/call");
    bench::Report("f_ZetaKnoten (kind 45, two flows)", bench::NsPerCall(n, [&](long i) {
                      summe += f_ZetaKnoten(45, 45, 0.5, 1, 0.02, 0.01 + 1e-6 * static_cast<double>(i & 1023));
                  }), "ns/call");
    bench::Report("f_MuendungZeta (product table)", bench::NsPerCall(n, [&](long i) {
                      // A wider mask than above: the last argument covers 0.08 to 0.4895 in 4096
                      // steps.
                      summe += f_MuendungZeta(1297001, 0, 0.08 + 1e-4 * static_cast<double>(i & 4095));
                  }), "ns/call");
    bench::Report("f_SKVDruck", bench::NsPerCall(n, [&](long i) {
                      // The middle argument covers 500 to 2547.
                      summe += f_SKVDruck(-1, 500 + static_cast<double>(i & 2047), 1400);
                  }), "ns/call");
    bench::Report("f_Waermeleitfaehigkeit (code 402)", bench::NsPerCall(n, [&](long i) {
                      summe += f_Waermeleitfaehigkeit(402, 273 + static_cast<double>(i & 255), 0.05);
                  }), "ns/call");
    bench::Report("f_HydraulischerDurchmesserAbs (Mode 2)", bench::NsPerCall(n, [&](long i) {
                      // The second argument alternates between 1 and 2.
                      summe += f_HydraulischerDurchmesserAbs(1, 1 + static_cast<int>(i & 1), 2, 0);
                  }), "ns/call");
    // Runs a tenth of the calls, 200,000, and ignores the index, so each call gets the same
    // inputs. All four output values go into the sum, so none of them is a dead result.
    bench::Report("P_AbsWaermeDaten (double-walled)", bench::NsPerCall(n / 10, [&](long) {
                      double R, DhA, DhAI, DhI;
                      P_AbsWaermeDaten(1, true, R, DhA, DhAI, DhI, false);
                      summe += R + DhA + DhAI + DhI;
                  }), "ns/call");
    bench::Keep(summe);
    return 0;
}
