// Calculation variants ("systems") 0..123 and the result kinds 0..12. With one heat
// generator V 0..15 is a set of bit values (1 smallest output, 2 with the secondary-air
// device, 4 existing chimney, 8 second condition); with several, variants 0..3 concern all
// heat generators and 4k..4k+3 heat generator k alone or all but k.
#pragma once

#include <string>

namespace ofenix {

// Variant predicates.
bool f_VarianteVolllast(int V);
int f_VarianteLaststufe(int V); // 2 nominal, 1 smallest output
int f_VarianteArt(int V);       // 1 with the secondary-air device
bool f_VarianteArt1(int V);
bool f_VarianteMitBit4(int V);
int f_VarianteSchornsteinZustand(int V); // 1 existing chimney, else 2
bool f_VarianteMitBit8(int V);
int f_VarianteMitBit8B(int V); // the condition index 0 or 1
bool f_WerzInVarianteBeteiligt(int V, int Nr);
bool f_KleinsteLeistungVorhanden();
bool f_MinLastRechnen();
bool f_VarianteMitWmin(int V);
int f_VariantenCode(int n, int Stufe); // 2n, + 1 for stage 1
int f_VarianteHaelfte(int V);          // V div 2
bool f_VarianteBerechnen(int V);
bool f_ErgebnisArt10Variante(int V);

// Result kinds.
bool f_ErgebnisArtVerfuegbar(int Art);
int f_ErsteErgebnisArt();
int f_ZusatzErgebnisArt(); // the system of the further results

// Availability of result kinds and optional result blocks.
bool f_ErgebnisArtNormOption1();
bool f_ErgebnisArtNormOption1B();
bool f_ErgebnisArtNormOption1C();
bool f_ErgebnisArt5Verfuegbar(int V);
bool f_ErgebnisArtVerlaengerungVerfuegbar(int V);
bool f_ErgebnisArtUnterdruckVerfuegbar();
bool f_ErgebnisArtNormOption1Unterdruck();
bool f_NormOption2Ueberdruck();
bool f_ErgebnisArt10Verfuegbar();
bool f_ErgebnisArt12Verfuegbar();
bool f_ErgebnisArt12VerfuegbarB();
bool f_StroemungsrauschenAnzeigen();
bool f_StroemungsrauschenAusgeben();
bool f_EinzelWerzUeberdruck();
bool f_EinzelWerzOhneUeberdruck();
bool f_EinzelWerzDruckOption();
bool f_WerzTatwerteMFBAnzeigen();
bool f_ASDVorhandenB();
bool f_Immer();
bool f_Immer3();
bool f_Nie();
// Replaces the text by message 92320 when result kind 5 is not offered.
void P_ErgebnisArt5Hinweis(std::string& Text);

} // namespace ofenix
