// Load stages of a heat generator (stage 1 smallest output, 2 nominal) and the derivation
// chain of its flue-gas values: heat input, CO2/O2, mass and volume flow, temperature,
// pressure values, condensate, heat exchanger and steam output.
#pragma once

#include "model/component_rules.h"

#include "model/value_records.h"

#include <string_view>
#include <vector>

namespace ofenix {

// Load stages.
bool f_WerzMitHerstellerLaststufen(int Werz); // neither open fireplace nor tiled stove
bool f_WerzHMitKleinsterLeistung(int Werz); // the same on the catalogue record
int f_ErsteLaststufe(int Werz);             // 1 with a smallest-output stage, else 2
int f_Laststufe(int Werz, int Stufe);

// Derivation. Katalog: a catalogue product is chosen.
void P_WerzAbgasWerteAbleiten(int Werz); // the whole chain
void P_WerzQFSetzen(int Werz, int Stufe, bool Katalog);
void P_WerzCO2Setzen(int Werz, int Stufe, bool Katalog);
void P_WerzMassenstromSetzen(int Werz, int Stufe, bool Katalog);
void P_WerzTemperaturSetzen(int Werz, int Stufe, bool Katalog);
double f_WerzLeistungsVerhaeltnis(int Werz, int Stufe);
void P_WerzDruckwerteSetzen(int Werz, int Stufe, bool Katalog);
// Quelle 'E' entered or 'H' catalogue record; FeldName "PW", "PWG" or "HGV".
void P_WerzDruckwerteAbgleichen(int Werz, int Stufe, char Quelle, std::string_view FeldName);
// Positive-pressure operation without a positive-pressure heat generator is switched off.
void P_UeberdruckOhneWerzAbschalten();
void P_WerzDruckMarken(int Werz);
void P_WerzDruckBetragSetzen(int Werz); // PWX and PWXFak from PW
void P_WerzDruckAusBetrag(int Werz);    // PW from PWX and PWXFak
// Faktor: a sign selection (-1 or 1) such as PWXFak.
void P_BetragUndVorzeichen(const TRealWert& Wert, TRealWert& Betrag, TAuswahl& Faktor);
void P_RealFeldSkaliert(TRealWert& Ziel, const TRealWert& Quelle, const TAuswahl& Faktor);
void P_WerzKondensMengeSetzen(int Werz, int Stufe);
void P_WTKondensMengeSetzen(int Werz, int Stufe);
double f_WTLeistung(int Werz, int Stufe); // kW
void P_WTWerteAbgleichen(int Werz);

// Steam.
bool f_WerzQNUmschaltbar(int Werz);
bool f_WerzDampfPruefen(int Werz);
void P_WerzDampfWerteSetzen(int Werz);

// Conversions; the undefined value when the divisor is 0.
double f_Verhaeltnis(double a, double b);                                         // 2 decimals
double f_VerhaeltnisB(double a, double b);                                        // 2 decimals
double f_VerhaeltnisGerundet(double a, double b);                                 // 4 decimals
double f_WerzWertUmrechnen(int Kat, int Bst, double Q1, double Q2, double Wert);  // by efficiency
double f_WerzWertUmrechnen2(int Kat, int Bst, double Q1, double Q2, double Wert); // by CO2
double f_WerzWertUmrechnen3(int Kat, int Bst, double QF1, double QF2, double CO2_1, double CO2_2,
                            double Wert); // by mass flow
double f_TemperaturUmrechnen(double x1, double x2, double T);
double f_DruckUmrechnen(double x1, double x2, double p);

// Field lists and their state words.
void P_WerzAbgasWertListe(int Werz, std::vector<TRealWert*>& Liste);
void P_WerzAbgasWerteMarke2(int Werz);
void P_WerzAbgasWerteSperren(int Werz);
void P_WerzAbgasWerteEntsperren(int Werz);
void P_WerzAbgasWerteFreigeben();
void P_WerzUebernahmeFelderMarkieren(int Werz);

} // namespace ofenix
