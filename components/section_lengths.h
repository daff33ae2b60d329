// Lengths and heights of the flue sections and the chimney, the balancing of the three
// ambient zones (1 open air, 2 unheated, 3 heated) and the wind pressure at the outlet.
// Lengths in m, pressures in Pa; V is the result block, whose existing-chimney flag
// drops the height difference.
#pragma once

namespace ofenix {

double f_AbsLaenge(int Abs); // 3 decimals
double f_AbsHoehe(int Abs);  // 3 decimals
double f_SchornsteinLaengeGesamt(int V);
double f_SchornsteinHoeheGesamt(int V);
double f_SchornsteinLaengeMitVerlaengerung(int V);
double f_SchornsteinHoeheMitVerlaengerung(int V);
double f_SchornsteinLaengeOberhalbGeschosse();
double f_SchornsteinHoeheOberhalbGeschosse();
bool f_HoehenDifferenzGilt();
double f_HoehenDifferenzS(int V);
double f_HoehenDifferenzElement(int V, int Nr);
int f_SchornsteinAbsBis();               // 33 with an extension piece, else the top section
int f_SchornsteinAbsOhneVerlaengerung(); // -1 when none
bool f_IstVerlaengerungsPos(int n);
bool f_IstObersterSchornsteinAbs(int n);
double f_SchornsteinLaengeZone12();
double f_SchornsteinAnteilZone12();
double f_KennzifferZuWert(int Code); // (Code - 100) / 100

// Zone balancing; Art 1 the chimney, 2 the extension piece.
double f_AbsZonenAbgleichen(int Abs); // returns the section's L
void P_ZonenAnteileAbgleichen(int Art, double Gesamt);
double f_SchornsteinZonenAbgleichen(int V);
double f_VerlaengerungZonenAbgleichen();

// Wind pressure at the outlet and the outlet-position criteria.
double f_Winddruck();
bool f_MuendungWindrelevant();
bool f_MuendungKriterium1();
bool f_MuendungKriterium2();

} // namespace ofenix
