// The vocabulary of the result scripts: ";"-separated lines whose first field is the line
// kind, the row builders, and the fold of result codes into a kind's verdict.
#pragma once

#include "platform/rtl/array.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ofenix {

struct TBSystem;

// Two values or codes: index 1 the nominal-load variant, 0 the smallest-output variant.
using TWertPaar = rtl::Array<double, 0, 1>;
using TCodePaar = rtl::Array<std::int32_t, 0, 1>;

// -1 once any code failed, else the first non-zero code, 0 when all are 0.
std::int32_t f_ErgebnisKombinieren(std::int32_t Zustand, std::int32_t Code);
std::string P_ErgebnisZeileKopf(std::string_view Caption, std::string_view Symbol, std::string_view Einheit);
// MitTeillast writes the smallest-output column.
std::string P_BedingungsZeile(std::string_view Caption, std::string_view Symbol, std::string_view Einheit,
                              const TWertPaar& Werte, const TCodePaar& Codes, bool MitTeillast,
                              std::int32_t& Zustand);
std::string P_WerteZeile(std::string_view Caption, std::string_view Symbol, std::string_view Einheit,
                         const TWertPaar& Werte, bool MitTeillast);
// Elemente: a kind letter ("W", "S", "E") and one code character per element; ErstesElement
// is the element number of Codes' first entry.
std::string P_ElementCodeZeile(std::string_view Caption, std::span<const std::int32_t> Codes,
                               std::string_view Filter, std::int32_t& Zustand, std::string_view Elemente,
                               int ErstesElement);
std::string P_ElementWerteZeile(std::string_view Caption, bool Zeigen, std::span<const double> Werte,
                                std::int32_t& Zustand, std::int32_t Code);
std::string P_ElementTexteZeile(std::string_view Caption, bool Zeigen, std::span<const std::string> Texte,
                                std::int32_t& Zustand, std::int32_t Code);
// The expert-assessment lines of a kind's summary; MitNummer adds the "$T_" line.
void P_GutachtenZeilen(int Art, bool MitNummer);
void P_SKVHinweisMelden();
// Caption texts; Teil as for f_TextTeil.
std::string P_TextFallAlle(int Teil);
std::string P_TextFallA(int Teil);
std::string P_TextFallB(int Teil);

// Shared by both script writers.
// Result block V for reading; a block never written reads as zeros.
const TBSystem& f_ErgebnisBlock(int V);
// The formula symbol of a quantity code, with "|" and its description when asked.
std::string f_ErgebnisSymbol(int Code, bool MitBeschreibung);
// The symbol with its description for running text (a message or remark): "symbol
// (description)". The symbol|description form of table cells would end the sentence at the bar.
std::string f_ErgebnisSymbolImText(int Code);
// A calculation remark; Komponenten {99} means every result kind.
void P_ErgebnisBemerkung(std::int64_t Nr, std::initializer_list<int> Komponenten,
                         std::initializer_list<std::string> Parameter, bool Neu);
// A result code as a script cell: "#" and the number.
std::string f_ErgebnisCodeZelle(std::int32_t Code);
// The code of a result code text "n", "+n" or "#n"; 0 for an empty text and for one that
// is no whole number.
std::int32_t f_ErgebnisCodeWert(std::string_view Code);
// Picture key of a result code text: "Aw_ErgOK" and n for a pass, "Aw_ErgNOK" and the
// magnitude for a failure, empty for 0.
std::string f_ErgebnisBildSchluessel(std::string_view Code);
// Singular of text-table entry i, terms resolved.
std::string f_ErgebnisText(int i);
// The message text with each "%%" filled by the next parameter.
std::string f_MeldungMitParametern(std::int64_t Nr, std::initializer_list<std::string_view> Parameter);
// A failed temperature condition: frost when the limit temperature TG (K) is at most
// 273 K, else the dew point.
void P_TemperaturFlagSetzen(double TG);
// The remark on the working value of the secondary-air device, when one is fitted.
void P_NlvBemerkungMelden();
// The remarks on a raised acid dew point and on the reasons for an expert assessment.
void P_TaupunktUndGutachtenBemerkungen();

} // namespace ofenix
