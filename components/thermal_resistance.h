// Thermal resistance of walls, shells, the annular gap and the additional outer layers of
// the chimney, their class values, and the combined heat-transfer data of a section.
// Resistances m² K/W, diameters m. Art is the section kind (1 connecting piece,
// 2 chimney section).
#pragma once

#include "model/component_rules.h"

#include "components/section_lengths.h" // f_KennzifferZuWert
#include "model/cross_section_records.h"
#include "platform/rtl/array.h"

namespace ofenix {

bool f_WandAufbauVollstaendig(int MArt, const TMantelE& Mantel, const rtl::Array<TSchichtE, 1, 6>& Schichten);
double f_WandWiderstandEben(int MArt, const TMantelE& Mantel, const rtl::Array<TSchichtE, 1, 6>& Schichten);
double f_WandWiderstandQuerschnitt(const TQuerschnittE& Querschnitt, int MArt, const TMantelE& Mantel, int n,
                                   const rtl::Array<TSchichtE, 1, 6>& Schichten);
double f_WandWiderstandAbs(int Abs, int Nr, bool NurErste);

// Class values.
double f_WdwKlassenwert(int Art, double R);
double f_WdwKlassenTabelle(int i);
int f_WdwKlassenIndex(double R);
int f_WdwKennziffer(int Art, double R);
double f_WdwAusKennziffer(int Code);
int f_KennzifferAusWdw(double R);
double f_WdwKlasseZweischalig(double dSpalt, double dDaemm, double Raussen, double Rinnen);

// Annular gap.
double f_RingspaltWiderstand(int Abs);
double f_DaemmDickeInnen(int Abs, int Nr);
double f_RingspaltDaemmDicke(int Abs);
bool f_AbsRingspaltPruefen(int Abs); // true: the gap material is unfit

// Additional outer layers of the chimney, parts 1..3 (an inactive part is switched off).
bool f_ZusatzSchichtTeilAktiv(int Teil);
bool f_ZusatzSchichtVorhanden(int Teil);
double f_WandDickeMitZusatz(int Abs, int Nr, int Teil);
double f_ZusatzSchichtWiderstand(int Abs, int Teil);

// Combined data.
double f_RingspaltWiderstandAddieren(bool Flag, double Dh, double Rspalt, double R);
void P_AbsWaermeDaten(int Abs, bool Kombiniert, double& R, double& DhAussen, double& DhAussenInnen,
                      double& DhInnen, bool NurAussen);

} // namespace ofenix
