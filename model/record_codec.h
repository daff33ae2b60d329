// The tagged record format: items (a little-endian 32-bit length that counts itself, then
// the payload), the value items of the value records and their decoders.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

// One two-letter tag per value record type, and IN for a plain int32.
enum class TWertTag : std::uint8_t { TR, TA, TC, TS, TE, TM, IN };

// The two letters of a tag.
std::string_view f_TagText(TWertTag tag);

std::string f_IntAlsBytes(std::int32_t wert);
std::string f_RealAlsBytes(double wert);
// Missing bytes read as 0, so an empty input gives 0.
std::int32_t f_BytesAlsInt(std::string_view bytes);
double f_BytesAlsReal(std::string_view bytes);

// Payload to item.
std::string f_Element(std::string_view payload);

// The type item of a tag: six bytes.
std::string f_TypElement(TWertTag tag);

// Value items. The kind letter is not stored.
std::string f_WertElement(const TRealWert& r);
std::string f_WertElement(const TAuswahl& r);
std::string f_WertElement(const TCheckWert& r);
std::string f_WertElement(const TString& r);
std::string f_WertElement(const TE2BVar& r);
std::string f_WertElement(const TNotiz& r);
std::string f_WertElement(std::int32_t wert);

// Decoders: each takes the field's stored type item and value item and leaves the target
// untouched when the stored tag is not one it accepts. Bytes missing from a short item
// read as 0; a text never reaches past its item.
void P_WertLesenTR(TRealWert& r, std::string_view typ, std::string_view wert);
// Accepts TA and TC (a former check box: its value becomes the number, the text empty).
void P_WertLesenTA(TAuswahl& r, std::string_view typ, std::string_view wert);
void P_WertLesenTC(TCheckWert& r, std::string_view typ, std::string_view wert);
void P_WertLesenTS(TString& r, std::string_view typ, std::string_view wert);
void P_WertLesenTE(TE2BVar& r, std::string_view typ, std::string_view wert);
void P_WertLesenTM(TNotiz& r, std::string_view typ, std::string_view wert);
void P_WertLesenIN(std::int32_t& r, std::string_view typ, std::string_view wert);

} // namespace ofenix
