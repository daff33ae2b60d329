// Predicates over heat generators (categories, products, fuels, draught), the fuels a
// category allows, per-stage temperature and pressure values and the characteristic
// curves of pressure, temperature and CO2 over the load ratio. Werz is a data record;
// Quelle 'H' reads the catalogue record, any other letter the entered one.
#pragma once

#include "model/component_rules.h"   // f_MaxAnzahlB
#include "model/value_records.h"
#include "platform/rtl/array.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace ofenix {

// The fuel codes a category allows, zero-filled.
using TZulBrennstoffe = rtl::Array<std::uint8_t, 1, 21>;

// Category and product.
bool f_WerzHerstellerGewaehlt(int Werz);
bool f_WerzProduktGewaehlt(int Werz);
bool f_IstGrundofen(int Werz);    // 91
bool f_WerzIstMotor(int Werz, char Quelle);
bool f_WerzMitGeblaese(int Werz, char Quelle);
bool f_WerzGeblaeseGeregelt(int Werz);
bool f_WerzOhneKategorie(int Werz, char Quelle);
bool f_WerzEOhneKategorie(int Werz);
bool f_WerzMechanischerZug(int Werz, char Quelle);
bool f_WerzMechanischerZugE(int Werz);
bool f_WerzMitZugHilfe(int Werz);
bool f_WerzMitZugHilfePos(int Pos);
bool f_WerzKategorieGasOel(int Werz);
bool f_WerzNichtGrundofenKat100(int Werz);
bool f_KategorieNicht100(int Code);
bool f_KategorieIst100(int Code);
bool f_WerzNichtKat100(int Werz);
bool f_WerzKat100(int Werz);
// Some heat generator in use has category 100.
bool f_WerzKat100Vorhanden();
// Some heat generator in use burns solid fuel (categories 50..59) or is an open fireplace
// (80..89).
bool f_FestbrennstoffWerzVorhanden();
bool f_FestbrennstoffWerzVorhandenB();
bool f_AbsFestbrennstoff(int Abs);
bool f_KeinFestbrennstoff();
bool f_AbsKeinFestbrennstoff(int Abs); // the section is not looked at
bool f_NurFestbrennstoffWerz();
bool f_GeblaeseUndNaturzugGemischt();
bool f_AnschlussOhneVerbindungsstueck(int Werz);
bool f_WerzMitCO2Teillast(int Werz);
bool f_WerzQFAnzeigen(int Werz);
bool f_WTProduktGewaehlt(int Werz);
bool f_WAKVorhanden(int Werz);
double f_DruckklasseMaxDruck(int Code); // Pa
// Expert options.
bool f_EinzelWerzOption();
bool f_GutachterWerzKonstMass();
bool f_GutachterFensterAddierbar();
bool f_GutachterFensterUeber35kW();
double f_GutachterMaxBetriebsdruck(); // Pa
int f_MaxAnzahl();                    // 10 elements per assignment string

// Fuels allowed for a category.
void P_ZulBrennstoffe(int Kategorie, TZulBrennstoffe& Liste);
void P_ZulBrennstoffKennung(int Kategorie, std::string& Text);
bool f_BrennstoffZulaessig(int Kategorie, int Code);

// Per-stage values; the stage used is f_Laststufe(Werz, Stufe).
double f_WerzAbgasTemperatur(int Werz, int Stufe); // K
bool f_WerzStufe2Pruefen(int Werz);
bool f_WTZugbedarfKompensiert(int Werz, int Stufe);
double f_WerzZugbedarf(int Werz, int Stufe); // Pa
double f_WerzMaxDruck(int Werz, int Stufe);  // Pa
void P_WerzDruckStufe1Angleichen(int Werz);
// Permitted pressure difference of the combustion air for system V at flow q and ratio x.
double f_ZulDruckdifferenzNachLast(int V, double q, double x);

// Characteristic curves. Umg: ambient position 0 or 1.
void P_WerzKennlinienSetzen(int Werz, int Umg, bool Zuruecksetzen);
void P_AlleWerzKennlinienSetzen(int Umg, bool Zuruecksetzen);
// Writes each defined ck into coefficient k when that coefficient is automatic.
void P_KennlinieWerteSetzen(std::span<TRealWert> Koeffizienten, double c0, double c1, double c2, double c3,
                            double c4);
// Pos: the heat generator's number; ErsterSatz chooses bi/yi, else ba/ya.
double f_WerzDruckKennlinie(int Pos, int Stufe, bool ErsterSatz, double x);
double f_WerzTemperaturKennlinie(int Pos, int Stufe, bool ErsterSatz, double x);
double f_WerzCO2Teillast(int Pos, int Stufe, bool MitTeillast, double x);
// What the three curves above read of the project for one heat generator and stage, so that
// a caller that evaluates them at many load ratios while the project stays as it is reads it
// once. The functions above are these, read afresh at every call.
struct TWerzKennlinien {
    bool Konstant = false;  // category 0: the stage values hold at every load
    bool Teil1 = false;     // one appliance: the curves are taken at full load
    bool MitCO2Teillast = false;
    double CO2 = 0, TW = 0, PW = 0; // stage values
    double CO2Faktor = 1, CO2Max = 0;
    std::array<double, 5> bi{}, ba{}, yi{}, ya{};
};
TWerzKennlinien f_WerzKennlinien(int Pos, int Stufe);
double f_WerzDruckKennlinie(const TWerzKennlinien& k, bool ErsterSatz, double x);
double f_WerzTemperaturKennlinie(const TWerzKennlinien& k, bool ErsterSatz, double x);
double f_WerzCO2Teillast(const TWerzKennlinien& k, bool MitTeillast, double x);
void P_Leer1();
void P_Leer2();

} // namespace ofenix
