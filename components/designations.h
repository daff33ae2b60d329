// Class letters of the flue-section classes and the product designation strings of the
// standards (EN 1443, DIN V 18160-1, EN 15287, EN 1856, EN 13063, EN 14471).
#pragma once

#include <string>

namespace ofenix {

// Class letters by code.
std::string f_DruckKlasse(int Code);
std::string f_KondensatKlasse(int Code);
std::string f_KorrosionsKlasse(int Code);
std::string f_RussbrandKlasse(int Code);
std::string f_EinbauLage(int Code);
std::string f_BrandverhaltensKlasse(int Code);
std::string f_LKlasse(int Code);

// Range of the metal corrosion class from corrosion class k and condensate class f; -1
// when none.
int f_UntereStufeAusKorrosion(int k, int f);
int f_ObereStufeAusKorrosion(int k, int f);

// Designation of section a by standard code s (-999 the section's own, -1 nothing).
std::string P_ProduktBezeichnung(int a, int s);
std::string f_ProduktBezeichnung(int a);
std::string f_ProduktBezeichnungNachModus(int a); // clears the section's messages first
// The standard section a is classified by ("EN 1443" ... "EN 14471"); empty when none.
std::string f_KlassNormText(int a);
bool f_BezeichnungMoeglich(int a);
bool f_HatKlassenTabelle(int a);
int f_KlassenTabelleNr(int a);
bool f_KlasseErlaubt(int a, int Teil);
// Part Teil of the designation of section a by standard s: prefix and value, both empty
// when the part does not apply.
void P_BezeichnungTeil(int a, int s, int Teil, std::string& Praefix, std::string& Wert);
// The thermal-resistance and soot-fire parts of the designation: prefix and value.
void P_BezeichnungTeilR(int a, int s, std::string& Praefix, std::string& Wert);
void P_BezeichnungTeilRussbrand(int a, int s, std::string& Praefix, std::string& Wert);
// Soot-fire distance d (mm) and fire-resistance duration L (min), -1 for none; sets the
// section's messages.
void P_BezeichnungAbstaende(int a, int s, int& d, int& L);
std::string f_WaermewiderstandText(int Eintrag, double R); // "?" for the undefined value

} // namespace ofenix
