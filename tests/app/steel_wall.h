// A steel-chimney wall the soot-fire model can run: stainless steel, mineral wool,
// stainless steel, on the steel-chimney module's standard values.
#pragma once

#include "components/soot_fire_inputs.h"
#include "model/project_record.h"

namespace apptest {

inline void P_StahlWandSetzen() {
    using namespace ofenix;
    P_TBQStandardwerte();
    TRuBE& r = EDaten->RuBE;
    for (TLayerE& l : r.LayerE)
        l.Mat.Nr = -1;
    const struct {
        int mat;
        double dicke;
        const char* text;
    } schichten[] = {{14571, 0.001, "1.4571"}, {421, 0.05, "Mineralwolle"}, {14571, 0.001, "1.4571"}};
    int i = 0;
    for (const auto& s : schichten) {
        TLayerE& l = r.LayerE[++i];
        const bool stahl = s.mat > 10000;
        l.Mat.Nr = s.mat;
        l.Mat.Text = s.text;
        l.Dicke.Wert = s.dicke;
        l.xRho[0].Wert = l.xRho[1].Wert = stahl ? 7900 : 120;
        l.xLam[0].Wert = stahl ? 15 : 0;
        l.xLam[1].Wert = stahl ? 25 : 0;
        l.xCp[0].Wert = stahl ? 500 : 1000;
        l.xCp[1].Wert = stahl ? 640 : 1150;
        l.xTmax1.Wert = l.xTmax2.Wert = 1273;
    }
    r.AnzLayerE.Nr = i;
}

} // namespace apptest
