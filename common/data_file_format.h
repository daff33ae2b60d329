// The data files of the program folder: the table of data files, the language codes and
// the scrambled line format shared by the builder and the readers.
#pragma once

#include "platform/rtl/array.h"

#include <string>
#include <string_view>

namespace ofenix {

// One row of the data-file table: base name, and the extensions of the source, the data
// file and the index file (empty when the file has no index).
struct TDatenDateiArt {
    std::string_view Name;
    std::string_view Quelle;
    std::string_view Daten;
    std::string_view Index;
};

inline constexpr int DatenDateiZeilen = 17;
// Rows 1 to 11 have a line index and can be read record by record.
inline constexpr int IndexDateiZeilen = 11;

inline constexpr rtl::Array<TDatenDateiArt, 1, DatenDateiZeilen> DatenDateiTabelle{{{
    {"ofe_INF_XXX", ".RTF", ".TX$", ".IDX"}, // information texts, one file per language
    {"ofe_UPD", ".RTF", ".TX$", ".IDX"},     // update texts
    {"ofe_SCH", ".TXT", ".TX$", ".IDX"},     // chimneys, records 90000..199999
    {"ofe_WRZ", ".TXT", ".TX$", ".IDX"},     // heat generators, 200000..299999
    {"ofe_AKL", ".CSV", ".TX$", ".IDX"},     // flue-gas dampers, 300000..399999
    {"ofe_WTS", ".CSV", ".TX$", ".IDX"},     // heat exchangers, 400000..499999
    {"ofe_NLV", ".CSV", ".TX$", ".IDX"},     // secondary-air devices, 500000..599999
    {"ofe_ASD", ".CSV", ".TX$", ".IDX"},     // flue-gas silencers, 600000..699999
    {"ofe_LSD", ".CSV", ".TX$", ".IDX"},     // records 700000..799999
    {"ofe_SKV", ".CSV", ".TX$", ".IDX"},     // chimney fans, 800000..899999
    {"ofe_RSS", ".CSV", ".TX$", ".IDX"},     // check valves, 900000..999999
    {"ofe_AWL", ".CSV", ".TX$", ""},         // selection lists
    {"ofe_DLK", ".CSV", ".TX$", ""},         // dialect terms
    {"ofe_GDH##", ".CSV", ".TX$", ""},       // site altitudes
    {"ofe_LNG", ".CSV", ".TX$", ""},         // text table of all languages
    {"ofe_MLD", ".CSV", ".TX$", ""},         // messages of all languages
    {"ofe_ZUL", ".TXT", ".TX$", ""},         // approvals
}}};

inline constexpr int SprachAnzahl = 19;

// Language number 1..19 (`Sprache` of the user configuration) to its code and flag bitmap.
inline constexpr rtl::Array<std::string_view, 1, SprachAnzahl> SprachCodes{{{
    "DEU", "ENG", "FRA", "ITA", "SPA", "POR", "NLD", "DAN", "SVE", "NOR",
    "FIN", "UNG", "POL", "TUR", "RUS", "SLK", "SLO", "CZE", "EUR",
}}};
inline constexpr rtl::Array<std::string_view, 1, SprachAnzahl> SprachFlaggen{{{
    "flag_d0",  "flag_gb",  "flag_f",   "flag_i",   "flag_e",  "flag_p",  "flag_nl",
    "flag_dk",  "flag_s",   "flag_n",   "flag_fin", "flag_h",  "flag_pl", "flag_tr",
    "flag_rus", "flag_slk", "flag_slo", "flag_cz",  "flag_eu",
}}};

// Languages of the first document variant of the service documents.
inline constexpr std::string_view ErsteDokumentSprachen =
    "/DEU//ENG//FRA//ITA//SPA//POR//NLD//DAN//SVE//NOR//FIN/";

// The code of a language number; "DEU" for a number outside 1..19.
std::string_view f_SprachCode(int sprache);
// The language whose code equals (ignoring case) the first ";"-field of the line; 0 for none.
int f_SprachIndex(std::string_view zeile);

// The scrambling core; applied twice with the same salt it gives the line back.
void P_XorSchluessel(unsigned char salz, std::string& zeile);
// Puts a random salt character (133..255) in front and scrambles the rest with it.
void P_Verschleiern(std::string& zeile);
std::string f_Verschleiert(std::string_view zeile);
// Takes the salt off and unscrambles; an empty line stays empty.
void P_Entschleiern(std::string& zeile);
std::string f_Entschleiert(std::string_view zeile);

} // namespace ofenix
