/*
 * Prepares the inputs of the soot-fire calculation and supplies the material data it needs while
 * running. Project fields are copied and checked into the global table RubEingabeSchichten with
 * its count RubEingabeAnzahl. The run cuts that table into nodes and calls P_RubStoffwerte with
 * them in every time step, so density, heat capacity and conductivity follow the current node
 * temperature. Project temperatures are in K, while the conductivity lookup takes °C, hence the
 * shifts by 273.
 */
#include "components/soot_fire_inputs.h"

#include "common/numbers.h"
#include "components/component_state.h"
#include "components/wall_materials.h"
#include "model/project_record.h"

namespace ofenix {

namespace {

struct TKoeffizienten {
    int code;
    double c0, c1, c2;
};

// Insulation materials: lambda = c0 + c1 t + c2 t^2, t in °C.
constexpr TKoeffizienten Daemmstoffe[] = {
    {420, 0.039, 1.212e-4, 3.125e-7}, {421, 0.037, 1.604e-4, 5.911e-7}, {422, 0.036, 6.577e-5, 3.821e-7},
    {423, 0.032, 6.8e-5, 4.0e-7},     {430, 0.036, 1.833e-4, 5.064e-7}, {431, 0.037, 4.608e-5, 3.312e-7},
    {432, 0.036, 7.542e-5, 3.18e-7},  {433, 0.036, 1.257e-4, 4.0e-7},   {440, 0.036, 6.594e-5, 3.455e-7},
    {441, 0.036, 6.594e-5, 3.455e-7}, {442, 0.037, 5.458e-5, 3.061e-7},
};

bool NichtPositiv(double x) {
    return f_KleinerGleich(x, 0);
}

} // namespace

void P_TBQStandardwerte() {
    TRuBE& r = EDaten->RuBE;
    r.UmgTempE.Wert = 293;
    r.AbgTemp1E.Wert = 293;
    r.AbgTemp2E.Wert = 293;
    r.RubTempE.Wert = 1273;
    r.KriTempE.Wert = 353;
    r.AnstiegE.Wert = 10;
    r.DauerE.Wert = 30;
    r.AbfallE.Wert = 0;
    r.DurchmesserE.Wert = 0.2;
    r.AnzLayerE.Nr = 4;
    r.alfiE.Wert = 17;
    r.alfaE.Wert = 24;
    r.SchichtDmaxE.Wert = 0.005;
    r.MitGrenzschichtenE.Wert = 2;
    r.MitRussbrandVerlaufE.Wert = 2;
    // Results and layer table derived from the previous values no longer fit the defaults, so both
    // are renewed here.
    P_RussbrandErgebnisVerwerfen();
    f_RussbrandSchichtTabelle();
}

void P_RussbrandErgebnisVerwerfen() {
    RubErgebnis = {};
}

bool f_RussbrandSchichtTabelle() {
    const TRuBE& r = EDaten->RuBE;
    // The reset also clears RKontakt in every record, so surface resistances have to be entered
    // after this call.
    RubEingabeSchichten = {};
    RubEingabeAnzahl = 0;
    bool brauchbar = true;
    for (const TLayerE& l : r.LayerE) {
        // Rows with a negative material number are skipped and later layers move up, so the table
        // has no holes. Filling starts at slot 1; slot 0 stays free for the flue-gas side.
        if (l.Mat.Nr < 0) continue;
        TRubLayer& s = RubEingabeSchichten[++RubEingabeAnzahl];
        s.Name = l.Mat.Text;
        s.Mat = l.Mat.Nr;
        // Integer division keeps the hundreds: 510 gives group 5, which the run treats as a gap.
        s.Gruppe = l.Mat.Nr / 100;
        s.Dicke = l.Dicke.Wert;
        for (int i = 0; i <= 1; ++i) {
            s.xRho[i] = l.xRho[i].Wert;
            s.xLam[i] = l.xLam[i].Wert;
            s.xCp[i] = l.xCp[i].Wert;
        }
        s.xTmax1 = l.xTmax1.Wert;
        s.xTmax2 = l.xTmax2.Wert;
        // The conductivities are not tested: 0 selects the material's own.
        if (NichtPositiv(s.Dicke) || NichtPositiv(s.xRho[0]) || NichtPositiv(s.xRho[1]) ||
            NichtPositiv(s.xCp[0]) || NichtPositiv(s.xCp[1]) || NichtPositiv(s.xTmax1) ||
            NichtPositiv(s.xTmax2))
            brauchbar = false;
    }
    // The outermost layer must not be of group 5.
    if (RubEingabeAnzahl == 0 || RubEingabeSchichten[RubEingabeAnzahl].Gruppe == 5) brauchbar = false;
    for (double t : {r.AbgTemp1E.Wert, r.AbgTemp2E.Wert, r.UmgTempE.Wert, r.RubTempE.Wert, r.KriTempE.Wert})
        if (f_KleinerGleich(t, 273)) brauchbar = false;
    // Rise and fall times may be 0, the duration may not.
    if (NichtPositiv(r.SchichtDmaxE.Wert) || f_Kleiner(r.AnstiegE.Wert, 0) || f_Kleiner(r.AbfallE.Wert, 0) ||
        NichtPositiv(r.DauerE.Wert) || NichtPositiv(r.DurchmesserE.Wert) || NichtPositiv(r.alfiE.Wert) ||
        NichtPositiv(r.alfaE.Wert))
        brauchbar = false;
    return brauchbar;
}

double f_RubWaermeleitfaehigkeit(int Mat, double Dicke, double t) {
    // Material 420 at 100 °C gives 0.039 + 0.01212 + 0.003125 = 0.054245, rounded to 0.054.
    for (const TKoeffizienten& k : Daemmstoffe)
        if (k.code == Mat) return f_Gerundet(3, k.c0 + k.c1 * t + k.c2 * t * t);
    return f_Waermeleitfaehigkeit(Mat, t + 273, Dicke);
}

void P_RubStoffwerte(std::span<TRubLayer> Knoten, int n) {
    for (int i = 1; i <= n; ++i) {
        TRubLayer& k = Knoten[static_cast<std::size_t>(i)];
        // The straight line through the values at 373 K and 1273 K, also beyond them.
        const double s = (k.T - 373) / 900;
        // At 823 K s is 0.5, so densities of 7900 and 7500 give 7700.
        k.Rho = k.xRho[0] + (k.xRho[1] - k.xRho[0]) * s;
        k.Cp = k.xCp[0] + (k.xCp[1] - k.xCp[0]) * s;
        k.Lambda = f_KleinerGleich(k.xLam[1], 0) ? f_RubWaermeleitfaehigkeit(k.Mat, k.Dicke, k.T - 273)
                                                 : k.xLam[0] + (k.xLam[1] - k.xLam[0]) * s;
    }
    auto halb = [&](int j) {
        const TRubLayer& k = Knoten[static_cast<std::size_t>(j)];
        return 0.5 * k.Dicke / k.Lambda;
    };
    if (n < 1) return;
    // G[i] joins node i to node i + 1 from half of each slice plus the contact between them. The
    // gas node has no thickness of its own, so its RKontakt is the inner surface resistance.
    // Lambda must be set before this point.
    Knoten[0].G = 1 / (halb(1) + Knoten[0].RKontakt);
    for (int j = 1; j < n; ++j)
        Knoten[static_cast<std::size_t>(j)].G =
            1 / (halb(j) + Knoten[static_cast<std::size_t>(j)].RKontakt + halb(j + 1));
    // RKontakt of the last node holds the outer surface resistance, with no half slice beyond it.
    Knoten[static_cast<std::size_t>(n)].G = 1 / (halb(n) + Knoten[static_cast<std::size_t>(n)].RKontakt);
}

} // namespace ofenix
