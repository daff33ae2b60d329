// Text and picture keys of the input pages: the numeric codes of the project and the
// catalogue turned into the names of bitmap-archive pictures and text-table lines. The
// code never holds the wording; each function gives its key, or an empty key for a code it
// does not know. The keys the calculation needs as well live with the component models
// (`f_LuftTextSchluessel`, `f_SechsstelligeNummer`, `f_PruefSchluessel`).
#pragma once

#include "components/input_page_rules.h" // f_LuftTextSchluessel, f_SechsstelligeNummer, f_PruefSchluessel

#include <cstdint>
#include <string>

namespace ofenix {

// Output target 1 printer, 2 clipboard, 3 screen, 4 file.
std::string f_AusgabeZielBild(std::int32_t ziel);
// Section category of a type code (by `f_SKatCode`); the flue ("F") or shaft ("S") variant by
// whether the project is an industrial plant.
std::string f_SchornsteinKategorieSchluessel(std::int32_t code);
// Moisture class 2 is wet operation.
std::string f_FeuchteSchluessel(std::int32_t fu);
std::string f_DruckKlasseSchluessel(std::int32_t nph);
// Flow arrangement in the annular gap.
std::string f_StroemungsartSchluessel(std::int32_t code);
// Wall input kind: 1 layers with conductivity, 2 thermal resistance.
std::string f_SchichtMaterialArtSchluessel(std::int32_t mart);
// Thermal-resistance list 1 or 2: by group when the program-wide setting says so.
std::string f_WdwEingabeartSchluessel(std::int32_t n);
// Open sides 1..4 of a firebox opening of kind 2 (oval) or 4.
std::string f_OeffnungsSeitenSchluessel(std::int32_t seiten, std::int32_t art);
// Opening shape; a and b are its two dimensions.
std::string f_OeffnungsFormSchluessel(std::int32_t form, double a, double b);
// Fitting kind; the angle in degrees chooses the picture of bends, knees and tees (an
// undefined angle counts as 90).
std::string f_FormstueckSchluessel(std::int32_t code, double winkel);
// Accessory kind by the tens of its code.
std::string f_ZubehoerKategorieSchluessel(std::int32_t code);

} // namespace ofenix
