// Queries over the combustion-air records of the installation rooms (n 1..30, rooms r
// 1..10 of its network): the current room, categories, connection kinds, appliance
// counts and outputs by kind set, and the KKK rules. A kind set is a string of kind digits
// (category div 10; "10" for category 100); an empty set counts every appliance.
#pragma once

#include "model/cross_section_records.h"
#include "model/room_air_records.h"
#include "platform/rtl/array.h"

#include <string>
#include <string_view>

namespace ofenix {

// Current installation room and room of the input pages.
int f_AktuellerAufstellraum();
int f_AktuellerRaum();

// Category and flags of installation room n.
bool f_LvbKategorie1(int n);
bool f_LvbKategorie2(int n);
bool f_LvbKategorie3(int n);
int f_AnzahlLvbRaeume(int n);                       // 10 for category 3, else 1
bool f_VbrLuftnachweisGewaehlt(int n, bool Warnen); // Warnen: message 22020 when not
bool f_NutzungseinheitAngegeben(int n);
bool f_ZuluftArtGesetzt();
// Input callback of the outlet's first choice.
void P_MuendungVbrErsteWahl(int Feld, int Wert);
bool f_LvbRaumMitLueftungArt2(int n);
bool f_LvbZusatzAbluftVorhanden(int n);
int f_AnzahlOffeneTueren(int n);
bool f_RaumMitKippfenster(int n, int r);
bool f_OeffnungMitGitter(const rtl::Array<TOeffE, 1, 2>& Oeffnungen);
bool f_GrenzenAus(); // limits switched off
bool f_WerzKat100Luft(int w);

// Connection kinds.
bool f_RaumVerbIstTuer(int Code);
bool f_RaumVerbTuerGeschlossen(int Code);
bool f_RaumVerbTuerOffen(int Code);
std::string P_RaumVerbArtText(int Code);     // icon key
std::string P_RaumVerbArtLangtext(int Code); // long text
// Copies shape, dimensions, side ratio, area and count (with Alle also the grille).
void P_OeffnungWerteKopieren(const TQuerschnittE& Quelle, TQuerschnittE& Ziel, bool Alle);

// Appliance counts; 0 for a room or installation room that does not exist.
int f_AnzahlBezugsWerz(int n, std::string_view Arten);
int f_AnzahlZusFeu(int n, int r, std::string_view Arten);
int f_AnzahlWerzImRaum(int n, int r, std::string_view Arten);
int f_AnzahlWerzInRaeumen(int n, std::string_view Raeume, std::string_view Arten);
int f_AnzahlWerzImLvb(int n, std::string_view Arten);

// Appliance outputs (kW); open fireplaces count by their opening area.
double f_LuftvolumenProLeistung(int Anzahl, double Flaeche); // m³/h
double f_LvbLuftvolumen(int n, double Flaeche);
double f_LeistungBezugsWerz(int n, std::string_view Arten);
double f_LeistungZusFeu(int n, int r, std::string_view Arten);
double f_LeistungImRaum(int n, int r, std::string_view Arten);
double f_LeistungImLvb(int n, std::string_view Arten);
double f_LeistungFestbrennstoffLvb(int n);
double f_LeistungOhneKKK(int n, int r);
double f_FeuerraumOeffnungenRaum(int n, int r); // writes OKOeAF of the open fireplaces
double f_FeuerraumOeffnungenLvb(int n);
bool f_LvbLeistungUeber100Kat12(int n, double Gegeben);
bool f_LvbLeistungBis100(int n, double Gegeben);

// KKK rules.
bool f_BezugsWerzNurKKK(int n);
bool f_ZusFeuNurKKK(int n, int r);
bool f_LvbNurKKK(int n);
bool f_FensterZuluftAddierbar(int n, int r);
bool f_MindestQuerschnitteAnwenden(int n);

} // namespace ofenix
