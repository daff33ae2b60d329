// Classification-driven input of flue sections: the special input mode and the
// classification switch of the manufacturer edition, the requirements the heat generators
// put on the sections, and the take-over of classes, categories, dimensions and product
// types into the sections.
#pragma once

#include <string>

namespace ofenix {

// Mode predicates; a is a section index.
int f_SonderEingabeModus();
bool f_SonderModusErlaubt1(int n); // page numbers
bool f_SonderModusErlaubt2(int n); // field codes
bool f_KlassModus(int a, int Schritt);
bool f_KlassModusAb6(int Schritt);
bool f_KlassBauhoeheModus();
bool f_KlassModus0(int a);
bool f_KlassModus1(int a);
bool f_KlassModus2(int a);
bool f_KlassModus3(int a);
bool f_KlassModus4(int a);
bool f_KlassModus5(int a);
bool f_KlassModus6();
bool f_KlassModus7();
bool f_KlassModus7B();

// Requirements of heat generator q (data record).
int f_BrennstoffGruppe(int q); // 1 gas, 2 liquid, 3 solid
int f_BrennstoffGruppeKlassifizierung(int q);
int f_FeuchteKlasseAusWerz(int q);
int f_RussbrandKlasseAusWerz(int q);
int f_DruckklasseAusWerz(int q);
double f_StandardTemperaturAusWerz(int q); // K
double f_StandardTemperatur(double t);     // °C from the edition's table
int f_KorrosionsKlasseStart();

// Steps.
void P_KlassifizierungAusWerz();
// Corrosion k, condensate f, temperature T (K), soot-fire class s, pressure class p.
void P_AbsKlassenSetzen(int a, int k, int f, double T, int s, int p);
void P_AbsBauartAusKlassifizierung(int a, int Element);
// The type codes that section a's category and classes leave, as "/c1/c2/.../"; empty
// when none.
std::string P_TypKandidaten(int a);
void P_KlassKategorieAnpassen();
void P_KlassQuerschnittsMasseLoeschen();
void P_KlassRingspaltMaterial(int a);
void P_KlassXXLStandard(int a);
void P_AbsStandardMasseSetzen(int a); // -1: the record of the last chimney section
bool f_KlassBauhoeheUebernehmen(bool Flag);

} // namespace ofenix
