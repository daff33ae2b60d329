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

// A layer with all the values a catalogue material brings along: density, conductivity
// (0: the material's own) and heat capacity at 373 K and 1273 K, and the permitted face
// temperature.
struct TKatalogSchicht {
    int Mat;
    double Dicke;
    double Rho0, Rho1, Lam0, Lam1, Cp0, Cp1, TMax;
};

inline void P_KatalogWand(std::initializer_list<TKatalogSchicht> schichten) {
    P_Wand({});
    int i = 0;
    for (const TKatalogSchicht& s : schichten) {
        ofenix::TLayerE& l = ofenix::EDaten->RuBE.LayerE[++i];
        l.Mat.Nr = s.Mat;
        l.Mat.Text = "Material " + std::to_string(s.Mat);
        l.Dicke.Wert = s.Dicke;
        l.xRho[0].Wert = s.Rho0;
        l.xRho[1].Wert = s.Rho1;
        l.xLam[0].Wert = s.Lam0;
        l.xLam[1].Wert = s.Lam1;
        l.xCp[0].Wert = s.Cp0;
        l.xCp[1].Wert = s.Cp1;
        l.xTmax1.Wert = s.TMax;
        l.xTmax2.Wert = s.TMax;
    }
    ofenix::EDaten->RuBE.AnzLayerE.Nr = i;
}

// A double-walled chimney of the catalogue: a 1.4404 liner of 1 mm, mineral-wool mat of the
// given thickness, a back-ventilated air gap of 20 mm and a galvanised steel casing of 1 mm.
inline void P_DoppelwandMitLuftspalt(double wolle) {
    P_KatalogWand({{14404, 0.001, 8000, 7800, 15, 27, 500, 650, 873},
                   {421, wolle, 80, 80, 0, 0, 840, 1000, 973},
                   {510, 0.02, 1, 1, 0, 0, 1010, 1180, 1273},
                   {21000, 0.001, 7850, 7600, 50, 30, 460, 750, 573}});
}

inline const TSchicht Stahl{14571, 0.001, "1.4571"};
inline const TSchicht Daemmung{421, 0.05, "Mineralwolle"};

} // namespace komponententest
