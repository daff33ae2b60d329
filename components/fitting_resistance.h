// Resistance coefficients ζ of fittings and junctions (angles in degrees, areas m², mass
// flows kg/s) and the automatic ζ of the fitting rows of sections and air ducts.
#pragma once

#include "model/component_rules.h" // f_FormstueckGruppe, P_AbsTemperaturKennung, f_KategoriePasstZurTemperaturKennung
#include "model/cross_section_records.h"
#include "platform/rtl/array.h"

namespace ofenix {

// A kind code split into its test and its units digit.
struct TArtZerlegung {
    bool Passt = false;
    int Einer = 0;
};

// Bezug: the area the coefficient refers to (1 or 2).
double f_ZetaFormstueck(int Art, int Bezug, double A1, double A2, double phi);
double f_ZetaVereinigungDurchgang(double phi, double A1, double A2, double m1, double m2);
double f_ZetaVereinigung(double phi, double A1, double A2, double m1, double m2);
double f_ZetaKnoten(int Art, double phi, double A1, double A2, double m1, double m2);
double f_ZetaKnotenAbzweig(double phi, double A1, double A2, double m1, double m2);
double f_ZetaKnotenWrapper(double phi, double A1, double A2, double m1, double m2);
// Kind 'S' or 'V': the nine rows of geometry record n; 'z', 'a' or 'd': duct k (of kmax)
// of installation-room record n.
void P_FormstueckZetaSetzen(char Kind, int n, int k, int kmax);
void P_FormstueckZetaAktualisieren(TWidE& Row, int Bezug, double A1, double A2);
bool f_FormstueckeVorhanden(const rtl::Array<TWidE, 1, 9>& Rows);
int f_AbsAnzahlFormstuecke(int Abs);
bool f_FormstueckMitWinkel(int Art);
bool f_IstVereinigungsArt(int Art);
bool f_Knoten1WidArtTest();
bool f_Knoten1WidArtGesetzt();
bool f_Knoten1WidArtGesetztB();
bool f_Knoten1WidArtZerlegt();
TArtZerlegung f_KnotenArtZerlegen5(int Art);  // Art div 10 = 5
TArtZerlegung f_RaumVerbArtZerlegen(int Art); // Art in 0..29
bool f_ObersterAbsMitLuftspalt();

} // namespace ofenix
