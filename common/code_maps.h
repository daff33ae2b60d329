// Fixed maps from the codes that catalogue records, the project and classification strings
// carry (heat-generator categories, fuels, chimney types, moisture, corrosion and pressure
// classes, countries) to text-table keys, fuel letters and abbreviations, and the data file
// that holds a catalogue record. A code no map lists gives an empty text, 0 or false.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

// Row of the data-file table that holds catalogue record `nummer`, by its ten-thousands.
int f_DatenDateiNummer(std::int32_t nummer);

// Text keys of heat-generator categories; `flag` picks the variant of the 60s and 70s.
std::string f_WKatSchluessel(std::int32_t code, bool flag);
std::string f_WKatAwSchluessel(std::int32_t code, bool flag); // selection-line variant
// Text keys of fuel codes.
std::string f_BstSchluessel(std::int32_t code);
std::string f_BstAwSchluessel(std::int32_t code); // selection-line variant

// Fuel letters (upper case; "Ö" is byte D6) and fuel codes.
std::int32_t f_BrennstoffCode(char buchstabe);
std::string f_BrennstoffBuchstabe(std::int32_t code);

// Chimney types: the category code is the type's remainder mod 10000 plus 30000 (the
// remainder keeps the type's sign).
std::int32_t f_SKatCode(std::int32_t typCode);
std::int32_t f_TypCodeRest(std::int32_t typCode);
std::string f_SKatSchluessel(std::int32_t typCode);

// Classification parts. Only the first character of each text counts; an empty corrosion
// class counts as "1", an empty moisture letter as "D", an empty pressure class as "N".
std::string f_FeuchteKorrosionsSchluessel(std::string_view korrosion, std::string_view feuchte);
std::string f_DruckSchluessel(std::string_view druckKlasse);

std::string f_LandKuerzel(std::int32_t code);
// Bitmap name of the flag of a country or language code.
std::string f_FlaggenName(std::string_view code);

// Groups of heat-generator category codes.
bool f_WKatGruppeA(std::int32_t code); // categories with a fan
bool f_WKatGruppeB(std::int32_t code);
bool f_WKatNichtGruppeB(std::int32_t code);
bool f_WKatGruppeC(std::int32_t code); // neither A nor B
bool f_WKatGruppeD(std::int32_t code);
bool f_WKatGruppeDWenn(std::int32_t code, bool flag);
bool f_EndetAuf2Oder4(std::int32_t code);
bool f_WKatUnterart24(std::int32_t code); // the sub-kinds KA and KE

} // namespace ofenix
