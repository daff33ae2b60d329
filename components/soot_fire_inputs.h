// The soot-fire model of the steel chimney: its defaults, the layer and node records, the
// material properties by temperature and the conductances between nodes.
#pragma once

#include "platform/rtl/array.h"

#include <cstdint>
#include <span>
#include <string>

namespace ofenix {

// One wall layer, or one node of the calculation.
struct TRubLayer {
    std::string Kurve; // "time;temperature;" pairs in min and °C
    std::string Name;
    std::int32_t Mat = 0; // -1 for the flue-gas and the ambient node
    std::int32_t Gruppe = 0;
    double Dicke = 0;
    double rInnen = 0;
    double fInnen = 0;  // inner radius / mid radius
    double fAussen = 0; // outer radius / mid radius
    double Rho = 0;
    double Lambda = 0;
    double Cp = 0;
    double RKontakt = 0; // m² K/W to the next node
    double G = 0;        // W/(m² K) to the next node
    double T = 0;        // K
    double TStart = 0;
    double TMax = 0;
    double tMax = 0;     // s
    double tKritEin = 0; // s
    double tKritAus = 0;
    rtl::Array<double, 0, 1> xRho;
    rtl::Array<double, 0, 1> xLam;
    rtl::Array<double, 0, 1> xCp;
    double xTmax1 = 0;
    double xTmax2 = 0;
    double RSumme = 0;
    double dT = 0;
};

// Working parameters of one run (K, min, W/(m² K), m).
struct TRubParameter {
    double TUmg = 0;
    double TAbg1 = 0;
    double TAbg2 = 0;
    double TRub = 0;
    double TKrit = 0;
    double Anstieg = 0;
    double Dauer = 0;
    double Abfall = 0;
    double AlphaI = 0;
    double AlphaA = 0;
    double D = 0;
};

void P_TBQStandardwerte();
void P_RussbrandErgebnisVerwerfen(); // the three result slots := 0
bool f_RussbrandSchichtTabelle();    // rebuilds the input layers; false when incomplete
double f_RubWaermeleitfaehigkeit(int Mat, double Dicke, double t); // t in °C
// Properties of nodes 1..n from their T, and the conductances of nodes 0..n.
void P_RubStoffwerte(std::span<TRubLayer> Knoten, int n);

} // namespace ofenix
