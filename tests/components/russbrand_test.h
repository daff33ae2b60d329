// Walls of the steel-chimney tests, built only of materials whose conductivity the
// soot-fire model knows itself: stainless steel with its conductivity entered, and the
// insulation materials of the model's own table.
#pragma once

#include "components/soot_fire_inputs.h"
#include "komponenten_test.h"

#include <string>

namespace komponententest {

struct TSchicht {
    int Mat;
    double Dicke;
    std::string Text;
};

inline void P_Schicht(int i, const TSchicht& s) {
    ofenix::TLayerE& l = ofenix::EDaten->RuBE.LayerE[i];
    l.Mat.Nr = s.Mat;
    l.Mat.Text = s.Text;
    l.Dicke.Wert = s.Dicke;
    const bool stahl = s.Mat > 10000;
    l.xRho[0].Wert = stahl ? 7900 : 120;
    l.xRho[1].Wert = stahl ? 7900 : 120;
    l.xLam[0].Wert = stahl ? 15 : 0; // 0: the insulation's own conductivity
    l.xLam[1].Wert = stahl ? 25 : 0;
    l.xCp[0].Wert = stahl ? 500 : 1000;
    l.xCp[1].Wert = stahl ? 640 : 1150;
    l.xTmax1.Wert = 1273;
    l.xTmax2.Wert = 1273;
}

// The project's defaults of the module and the given layers; the others hold no material.
inline void P_Wand(std::initializer_list<TSchicht> schichten) {
    ofenix::P_TBQStandardwerte();
    ofenix::TRuBE& r = ofenix::EDaten->RuBE;
    for (ofenix::TLayerE& l : r.LayerE)
        l.Mat.Nr = -1;
    int i = 0;
    for (const TSchicht& s : schichten)
        P_Schicht(++i, s);
    r.AnzLayerE.Nr = i;
}

inline const TSchicht Stahl{14571, 0.001, "1.4571"};
inline const TSchicht Daemmung{421, 0.05, "Mineralwolle"};

} // namespace komponententest
