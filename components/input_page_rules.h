// Rules of the input pages that the component models and the calculation use: pure
// questions and derivations over the project (silencer and secondary-air placement, air
// openings of a room, steam output, fan curve, flow noise) and the diagram helpers.
// Refreshes and reactions of the pages themselves are services (component_services.h).
#pragma once

#include "model/component_rules.h" // f_NLVVorhanden, f_NlvAnAbschnitt
#include "model/diagram_record.h"
#include "model/heat_generator_records.h"
#include "model/value_records.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ofenix {

// A value record of any kind, as the take-over lists hold them.
using TWertVerweis = std::variant<TRealWert*, TAuswahl*, TCheckWert*, TString*>;

// Sections and accessories.
double f_AbschnittBemessungswert(int Abs, bool MitMeldung); // design area, m²
// x cut to whole centimetres when it exceeds them by less than 0.005 m (m).
double f_MassGekappt(double x);
bool f_AbsQuerschnitteErgaenzen(int Abs);                   // true when it completed a cross-section
bool f_AsdAktiv();
bool f_AsdDatenVollstaendig(int n);
int f_AsdElementIndex(); // -1 when silencer 1 sits nowhere
bool f_AsdEingeschaltet(int n);
int f_AsdNummerFuerElement(int a); // -1 when none
bool f_AsdImVerbindungsstueck(int n);
bool f_IstMsd(int n);
bool f_MsdImSchornstein(int n); // the same as f_IstMsd
// Art 1: the connecting piece of silencer 1 when its code is in the element string, Art 2:
// the top chimney section when silencer 1 sits there and its code is in the string; else -1.
int f_AsdElementInText(int Art, const std::string& Elemente);
// A silencer in a connecting piece that no longer exists is switched off.
void P_AsdPruefenUndZuruecksetzen();
double f_NlvArbeitswert(bool AusErgebnis);
bool f_NlvArt1Aktiv();
bool f_NlvSeiteMoeglich();

// Air openings of an installation room (record a) for appliance b or room b.
bool f_OeffnungObenEinzeln(int a, int b);
bool f_OeffnungObenGemeinsam(int a, int b);
bool f_OeffnungObenRaum(int a, int b);
bool f_OeffnungObenVorhanden(int a, int b);
bool f_OeffnungUntenVorhanden(int a, int b);
bool f_OeffnungUntenEinzeln(int a, int b);
bool f_OeffnungUntenGemeinsam(int a, int b); // exhaust kind 13 only
bool f_OeffnungUntenRaum(int a, int b);
bool f_WerzRaumKennungJa(int a, int b);
// The air supply and the exhaust of installation room a as its room 1 has them: a window
// to the outside and the supply kind (list 11110), the exhaust kind (list 11140); the
// no-value text when there is none.
std::string f_RaumLuftText(int a);
std::string f_RaumLuftText2(int a);
// The concept supplies the air (`Luftversorgung` 2); with the air routings 23 and 24 through
// air duct 3.
bool f_ProjektLuftOption();
bool f_ProjektLuftOptionArt();
bool f_RaumObereOeffnungZaehlt(int r);
bool f_RaumObereOeffnungAktiv(int r);
bool f_RaumOhneObereOeffnung(int r);
std::string f_LuftTextSchluessel(int Luftfuehrung); // "Aw_Luft" + two digits

// Physics.
double f_DampfWaermeleistung(double N, double p, double T_SW); // kW from kg/h, bar, K
double f_DruckWertBeiTemperatur(double Rho, double w, double T);
double f_GeblaeseKennlinie(int n, double x); // Pa at volume flow x
double f_Gesamtdruck(double pStat, double Rho, double w);
double f_StroemungsSchallpegel(double w, double A); // dB from m/s and m²

// Texts, keys and lists.
std::string f_PruefSchluessel(bool Ok); // "CheckOk" or "CheckNOk"
std::string f_SechsstelligeNummer(std::int64_t n);
void P_WerzWerteListe(int Werz, std::vector<TWertVerweis>& Liste); // take-over order
// The same 36 records of any appliance record (the catalogue copy too).
void P_WerzWerteListe(TWerzE& w, std::vector<TWertVerweis>& Liste);

// Diagrams.
void P_DiagrammKurvenVorbelegen(TDiagRec& Diagramm);
void P_AchsenTeilung(double& AchsenEnde, std::string& Linien, double Maximum);
void P_LinienText(double a, double b, std::string& Text);

} // namespace ofenix
