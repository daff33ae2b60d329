// EN 13084-7 classification of the steel chimney: the steady wall model, the
// classification temperature and the designation texts.
#pragma once

#include "platform/rtl/array.h"

#include <cstdint>
#include <string>

namespace ofenix {

// Steady-state model of the wall (layers 1..n, n at most 6).
struct TModell {
    std::int32_t Form = 0; // always 1 (round)
    double A = 0;
    double B = 0;
    double DhInnen = 0;
    double TInnen = 0;
    double TAussen = 0;
    double AlphaI = 0;
    double AlphaA = 0;
    bool MitKontakt = false;
    std::int32_t Anzahl = 0;
    rtl::Array<std::int32_t, 1, 13> Mat;
    rtl::Array<std::string, 1, 13> Name;
    rtl::Array<double, 1, 13> Dicke;
    rtl::Array<double, 1, 13> Lambda;
    rtl::Array<double, 0, 13> T; // 0 flue gas, i inner face of layer i, n + 2 ambient
    rtl::Array<double, 1, 13> TMax1;
    rtl::Array<double, 1, 13> TMax2;
    rtl::Array<double, 1, 13> Reserve1;
    rtl::Array<double, 1, 13> Reserve2;
};

// Computes the result texts unless the classification of the current inputs is complete.
void P_TBQKlassifizierung();
void P_TBQModellAufbauen(double TInnen, double TAussen);
bool f_TBQModellRechnen(); // false when a diameter or conductivity is not positive
std::string P_TBQTemperaturKlasse(double T);

} // namespace ofenix
