// What a soot-fire check of a steel chimney costs: the whole run (cutting the wall,
// preheating, the soot fire) for a usual wall and for a metre of insulation, and the
// EN 13084-7 classification with its own standard run.
#include "bench/bench_util.h"

#include "components/component_state.h"
#include "components/soot_fire_inputs.h"
#include "components/soot_fire_run.h"
#include "components/steel_chimney_class.h"
#include "model/project_record.h"

#include <cstdio>

using namespace ofenix;

namespace {

// Fills layer i from two fixed sets of properties. Material numbers above 10000 count as steel, so
// 14571 gets density 7900 and 421 gets 120.
void Schicht(int i, int mat, double dicke) {
    TLayerE& l = EDaten->RuBE.LayerE[i];
    const bool stahl = mat > 10000;
    l.Mat.Nr = mat;
    l.Mat.Text = stahl ? "1.4571" : "Mineralwolle";
    l.Dicke.Wert = dicke;
    l.xRho[0].Wert = l.xRho[1].Wert = stahl ? 7900 : 120;
    l.xLam[0].Wert = stahl ? 15 : 0;
    l.xLam[1].Wert = stahl ? 25 : 0;
    l.xCp[0].Wert = stahl ? 500 : 1000;
    l.xCp[1].Wert = stahl ? 640 : 1150;
    l.xTmax1.Wert = l.xTmax2.Wert = 1273;
}

// Builds the wall from the defaults up. Setting each Mat.Nr to -1 first keeps the numbers of a
// longer previous wall from surviving, as when the single layer of insulation follows a wall of
// three.
void Wand(std::initializer_list<std::pair<int, double>> schichten) {
    P_TBQStandardwerte();
    for (TLayerE& l : EDaten->RuBE.LayerE)
        l.Mat.Nr = -1;
    int i = 0;
    // Counting up before the call puts the first layer at index 1 and leaves i as the number of
    // layers, which is stored below.
    for (const auto& [mat, dicke] : schichten)
        Schicht(++i, mat, dicke);
    EDaten->RuBE.AnzLayerE.Nr = i;
}

void Lauf(const char* name, std::initializer_list<std::pair<int, double>> schichten) {
    Wand(schichten);
    const int laeufe = 20;
    int ergebnis = 0;
    const double ns = bench::NsPerCall(laeufe, [&](long) {
        // Drops the result of the round before, so that each start has to do the whole run.
        P_RussbrandErgebnisVerwerfen();
        ergebnis = f_RussbrandStart(1);
    });
    // These counters are read after the timing and describe the last round.
    std::printf("%s: %d slices, %ld steps in the soot-fire phase, result %d\n", name, RubKnotenAnzahl,
                static_cast<long>(RubSchrittZaehler), ergebnis);
    bench::Report("  ms per run", ns / 1e6, "ms");
}

} // namespace

int main() {
    // Thicknesses are in metres: 0.001 is 1 mm of steel, 0.05 the 5 cm of insulation.
    Lauf("steel, 5 cm insulation, steel", {{14571, 0.001}, {421, 0.05}, {14571, 0.001}});
    Lauf("steel, 10 cm insulation, 0.6 mm steel", {{14571, 0.0006}, {421, 0.1}, {14571, 0.0006}});
    Lauf("1 m of insulation", {{421, 1.0}});

    Wand({{421, 0.1}, {421, 0.001}});
    // Set after Wand, because its call of P_TBQStandardwerte could put these fields back to their
    // defaults.
    EDaten->RuBE.TBQMitRussbrandKlasse.Wert = 2;
    EDaten->RuBE.TBQSchweissNachweisVorh.Wert = 2;
    const double ns = bench::NsPerCall(20, [](long) {
        P_RussbrandErgebnisVerwerfen();
        P_TBQKlassifizierung();
    });
    std::printf("classification with soot-fire class: %s\n", TBQBezeichnung.c_str());
    bench::Report("  ms per classification", ns / 1e6, "ms");
    return 0;
}
