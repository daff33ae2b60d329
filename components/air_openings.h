// Combustion-air openings, tilted windows, grilles, fans and air ducts: area and output,
// pressure loss, duct flow and the sizing of openings, fans and ducts. cat is the
// combustion-air category of the installation room; areas m², outputs kW, volume flows
// m³/h, pressures Pa.
#pragma once

#include "model/calc_records.h"
#include "model/cross_section_records.h"
#include "model/room_air_records.h"
#include "platform/rtl/array.h"

namespace ofenix {

using TKanalAbschnitte = rtl::Array<TLKanE, 1, 3>;
using TKanalOeffnungen = rtl::Array<TOeffE, 1, 2>;

// Opening area and output.
double f_OeffnungGrundFlaeche(int cat);
double f_OeffnungFlaecheAusLeistung(int cat, bool MindestensGrund, double Q);
double f_OeffnungFlaecheAusLeistungMin(int cat, double Q);
double f_LeistungAusOeffnungFlaeche(int cat, bool Unter50Null, double A);
// Art 1 two openings, 2 one opening.
double f_LuftbedarfNachArt(int cat, int Art, bool MindestensGrund, double V);
double f_VolumenstromAusFlaeche(int cat, int Art, bool Unter50Null, double A);
double f_LeistungAusVolumenstrom(double V);

// Grilles.
double f_StroemungsAnteil(int GitterArt, double StegBreite, double FreiBreite); // blocked share
double f_WertMitGitter(bool MitGitter, double Anteil, double A);
double f_WertOhneGitter(bool MitGitter, double Anteil, double A);
double f_GitterAnteilMax(const TKanalOeffnungen& Oeffnungen);
double f_OeffnungFreieFlaeche(int k, int n);
double f_DruckverlustAusVolumenstrom(double A, double V); // V in m³/s

// Tilted windows (width B, height H, gap s in m).
double f_KippFensterFlaeche1(double B, double H, double s);
double f_KippFensterVolumenstrom1(double B, double H, double s);
double f_KippFensterFlaeche(int n, int r);
double f_KippFensterVolumenstrom(int n, int r);
double f_KippFensterFlaecheNr(int n, int r, int k);
double f_OeffnungFlaecheAusKippfenster(int n, int r, int k);
bool f_OeffnungAusKippfenster(int n, int r, int k); // sets opening k from its window

// Sizing.
void P_OeffnungAusBedarfSetzen(int n, int r, int k, double A);
void P_GeblaeseAusBedarfSetzen(int n, int Geblaese, int Art, double A);
void P_KanalAusBedarfSetzen(int n, int Leitung, int Art, double A);

// Pressure difference and reference air.
double f_ZulDruckdifferenzRaum(int n); // may store dPLBasis
double f_LvbFaktorZuAbluft(int n);
int f_LvbZuAbGleicheArt(int n, int r);
double f_LuftTemperaturRef(); // 288
double f_LuftDichteRef();

// Air ducts; Leitung is the duct line 1..3, Anzahl its number of sections.
void P_KanalLaengeAutomatisch(TLKanE& Abschnitt);
void P_KanalQuerschnitteVorbereiten(TKanalAbschnitte& Abschnitte, int Anzahl, TKanalErgebnisse& Ergebnisse,
                                    TKanalOeffnungen& Oeffnungen, TOeffErgebnisse& OeffErgebnisse);
double f_KanalVolumenstrom(int Leitung, TKanalAbschnitte& Abschnitte, int Art, double dp, int Anzahl,
                           TOeffErgebnisse& OeffErgebnisse, TKanalOeffnungen& Oeffnungen,
                           TKanalErgebnisse& Ergebnisse);
double f_KanalFlaeche(int Leitung, TKanalAbschnitte& Abschnitte, int Art, double dp, int Anzahl,
                      TOeffErgebnisse& OeffErgebnisse, TKanalOeffnungen& Oeffnungen,
                      TKanalErgebnisse& Ergebnisse);
double f_KanalFlaecheMitGitter(const TKanalOeffnungen& Oeffnungen, double A);
double f_LuftleitungWertMitGitter(int Leitung, TKanalAbschnitte& Abschnitte, int Art, double dp, int Anzahl,
                                  TOeffErgebnisse& OeffErgebnisse, TKanalOeffnungen& Oeffnungen,
                                  TKanalErgebnisse& Ergebnisse);
double f_KanalMaxVolumenstrom(double A);

// The values of a duct flow that come from the air properties and the fitting coefficients.
struct TKanalBeiwerte {
    double Rho0 = 0;    // outside air at 273 K
    double ZetaEin = 0; // fitting kind 50 from the inlet opening into the first section
    double ZetaAus = 0; // fitting kind 50 from the last section into the outlet opening
};
// The flow of a prepared duct line (m³/h): areas, hydraulic diameters, friction factors,
// densities and summed ζ from the results, lengths and heights from the sections. Writes the
// pressures of the results.
double f_KanalVolumenstromAusWerten(int Leitung, const TKanalAbschnitte& Abschnitte, int Art, double dp,
                                    int Anzahl, const TKanalBeiwerte& Beiwerte,
                                    TOeffErgebnisse& OeffErgebnisse, TKanalErgebnisse& Ergebnisse);

} // namespace ofenix
