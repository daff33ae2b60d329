// Numbers as the user sees them: converted from the base unit of their unit group into the
// display unit, formatted, with the unit symbol; range texts of heat-generator data over
// their two load stages, and result values of one-appliance calculations.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

// Number in the display unit, a blank and the symbol (the blank also for an empty symbol).
std::string f_AnzeigeWertMitEinheit(std::uint8_t gruppe, int einheit, double wert);
std::string f_AnzeigeWert(std::uint8_t gruppe, int einheit, double wert);
// The record's number in its display unit.
std::string f_MesswertText(const TRealWert& wert);
// With a blank and the symbol when the unit has one.
std::string f_MesswertMitEinheit(const TRealWert& wert);
std::string f_MesswertKopieText(const TRealWert& wert);
std::string f_ZahlAlsText(double wert);
// Empty for zero.
std::string f_ZahlTextOhneNull(double wert);
// "first separator second symbol" when asked for and the two are positive and differ (or
// when forced), else the second value with its symbol. The first value takes its own display
// unit; the symbol is the second's.
std::string f_WertePaarMitEinheit(const TRealWert& erster, const TRealWert& zweiter, std::string_view trenner,
                                  bool gewuenscht, bool erzwungen);

// Heat-generator record r: output range, or the no-value entry when outputs are not shown.
std::string f_WaermeerzeugerBereichText(int r);
// Appliance a: the same for the record it uses.
std::string f_WaermeerzeugerBereichText2(int a);
// Opening width x height of an open fireplace, in the height's unit.
std::string f_WaermeerzeugerMasseText(int r);
std::string f_WaermeerzeugerMasseText2(int a);
// Ranges of flue-gas temperature, draught requirement and relative humidity.
std::string f_WaermeerzeugerBereich1(int r);
std::string f_WaermeerzeugerBereich2(int r);
std::string f_WaermeerzeugerBereich3(int r);

// Result values A (positive pressure) and B (no positive pressure) of result block `system`;
// undefined when the project is not of that kind. `skaliert` multiplies by the draught
// factor of heat generator 1.
double f_ErgebnisWertA(int system, bool skaliert);
double f_ErgebnisWertB(int system, bool skaliert);
std::string f_ErgebnisWertAText(int system);
std::string f_ErgebnisWertBText(int system);

} // namespace ofenix
