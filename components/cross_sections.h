// Cross-sections of the flue sections (section index 0..95; cross-section 1 the inner
// pipe, 2 the outer pipe or shaft): which exist, their dimensions, areas and roughness, the
// annular gap and the allowed sizes. Lengths in m.
#pragma once

#include "model/value_records.h"

#include <array>
#include <cstdint>

namespace ofenix {

// The list numbers of a size field (26 entries; the first names the catalogue list).
using TListenNummern = std::array<std::int32_t, 26>;

// Cross-section numbering.
bool f_HatQuerschnitt(int Abs, int Nr);
int f_AnzahlQuerschnitte(int Abs);
bool f_ZweiQuerschnitte(int Abs);
int f_AbgasQuerschnittNr(int Abs); // 1, 2, or 0 when none exists
int f_AussenQuerschnittNr(int Abs);
bool f_IstAussenQuerschnittVonZwei(int Abs, int Nr);
bool f_QuerschnittIstSchacht(int Abs, int Nr);
bool f_AbsProduktGewaehlt(int Abs);
int f_AbsLuftraumArt(int Abs); // 1 two cross-sections, 2 an air space, -1 none
int f_VerbLuftraumArt(int Pos);
int f_SchornsteinLuftraumArt(int Pos);
int f_AbsKlassifizFuer(int Abs);
bool f_AbsKlassifizGesamt(int Pos);
bool f_AbsKlassifizFuer2(int Abs);
bool f_SchornsteinAlleRohrImSchacht();
bool f_AbsMitZulassung(int Abs);
// Nominal width and order number are entered for the flue-gas cross-section of a section,
// except in the manufacturer's edition.
bool f_NennweiteEingebbar(int Abs, int Nr);
bool f_BestellNummerEingebbar(int Abs, int Nr);
bool f_Immer2();

// Dimensions. Mode 1 inner, 2 outer including the wall; Teil the additional outer layers.
double f_QuerschnittKleinstesMass(int Abs, int Nr, int Mode);
double f_QuerschnittGroesstesMass(int Abs, int Nr, int Mode);
double f_WandDicke(int Abs, int Nr);
int f_ZugZahl(int Abs, int Nr);
double f_QuerschnittFlaecheAbs(int Abs, int Nr, int Mode, int Teil); // m²
double f_QuerschnittUmfangAbs(int Abs, int Nr, int Mode, int Teil);
double f_HydraulischerDurchmesserAbs(int Abs, int Nr, int Mode, int Teil);
double f_InnenRauhigkeitAbs(int Abs, int Nr, int Mode);
double f_QuerschnittMinMass(int Abs, int Nr);
double f_QuerschnittMaxMass(int Abs, int Nr);
double f_QuerschnittMinMass0();  // 0
double f_QuerschnittMaxMass10(); // 10
double f_Ringspalt(int Abs);     // clearance of the annular gap
double f_RingspaltMinimum(int Abs);
double f_AussenQuerschnittMass(int Abs);
// Makes the outer flue count fit the inner one; Melden shows message 21084 when it changed.
void P_ZugZahlAbgleichen(int Abs, bool Melden);

// Record utilities.
void f_AbsFormKennung(int Abs, int Nr, TListenNummern& Liste);
bool f_KategorieZiffernUebernehmen(TAuswahl& Ziel, int Code);
void P_AuswahlKategorieKopie(const TAuswahl& Quelle, TAuswahl& Ziel);
void P_AbsKorrosionAbgleichen(int Abs);

} // namespace ofenix
