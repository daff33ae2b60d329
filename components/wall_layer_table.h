// The wall-layer temperature table of one flue section: its layers from inside to outside
// and the temperature at every layer boundary, computed from a result block.
#pragma once

#include "model/cross_section_records.h"
#include "platform/rtl/array.h"

#include <cstdint>
#include <string>

namespace ofenix {

struct TSchichtT {
    std::int32_t V = 0;         // result block
    std::int32_t Bedingung = 0; // condition index
    std::int32_t Anzahl = 0;    // layers 0..13
    double TGas = 0;            // K
    double TUmg = 0;            // K
    double AlphaI = 0;          // W/(m² K)
    double AlphaA = 0;
    rtl::Array<std::string, 1, 13> Name;
    rtl::Array<double, 1, 13> Dicke;
    rtl::Array<std::int32_t, 1, 13> Art; // 1 by conductivity, 2 by resistance
    rtl::Array<double, 1, 13> Wert;      // W/(m K) or m² K/W
    rtl::Array<double, 0, 14> T;         // 0 inner surface, p outer face of layer p, n + 1 ambient
};

void P_SchichtTabelleLeeren();
// Kind 'S' chimney section or 'V' connecting piece at position Pos, from block V.
bool f_WandSchichtenNachweis(int V, char Kind, int Pos);
// The temperature profile through n layers of the given kinds, thicknesses and values
// around the bare cross-section.
bool f_SchichtTemperaturen(const TQuerschnittE& Querschnitt, int n,
                           const rtl::Array<std::int32_t, 1, 13>& Arten,
                           rtl::Array<double, 0, 14>& Temperaturen, const rtl::Array<double, 1, 13>& Dicken,
                           const rtl::Array<double, 1, 13>& Werte, double Tamb, double Tgas, double alphaA,
                           double alphaI);

} // namespace ofenix
