// Standard options of the calculation case (codes 111..222: option, domestic/industrial,
// one/several heat generators), the ambient case, the air routing through the annular gap,
// the accessories of the concept and a few result lookups.
#pragma once

#include "model/component_rules.h"   // f_NLVVorhanden

#include <string>

namespace ofenix {

bool f_NormOption111();
bool f_NormOption112();
bool f_NormOption121();
bool f_NormOption122();
bool f_NormOption211();
bool f_NormOption212();
bool f_NormOption221();
bool f_NormOption222();
bool f_NormOption1Gewaehlt();
// One of 211, 212, 221, 222 holds.
bool f_NormOption2Gewaehlt();
bool f_NormOption2();
bool f_AnlagenNormAktiv();

// Modes and accessories.
int f_UmgebungsTempFall(); // case number of the standard ambient temperatures
bool f_LuftfuehrungRingspalt();
bool f_LageVerlaufRingspalt();
bool f_LuftUeberRingspalt(); // the combustion air is led through the annular gap
void P_LuftfuehrungQuerschnittKennung(int Abs, std::string& Kennung);
bool f_KategoriePasstZurLuftfuehrung(int Abs, int Code);
bool f_NLVVorhandenB();
bool f_DueseVorhanden();
bool f_SKVProduktGewaehlt();
bool f_SKVProduktGewaehlt2();
void P_DuesenErgebnisWerte(int V); // nozzle data into result block V
bool f_HinweisGutachtenDrucken();
bool f_ErgebnisFlag1Anzeigen(); // moisture hint
bool f_ErgebnisFlag2Anzeigen(); // ice hint
void P_Auswahl1265Text(std::string& Text);
bool f_ElementIstAbschnitt(int Nr);
bool f_ErgElementIstAbschnitt(int V, int Nr);
bool f_ErgWertUngleichNull(int V, int Nr);
// The pressure value for heat generator Pos in block V: at the chimney junction its flue
// enters (Global, Marke -1) or at the first junction of its own flow path.
void P_ErgebnisElementWert(int V, int Pos, int& Nr, bool Global, double& Wert, int& Marke);

} // namespace ofenix
