// Setters of the value records, used by the default-value procedures. Each sets the kind
// letter itself and overwrites the whole record.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace ofenix {

void P_SetzeR(TRealWert& r, std::uint8_t gruppe, std::uint8_t einheit, double wert, std::int32_t flags);

// With a non-empty text, or no list, or a first list number 0, the record takes the plural
// part of the text; otherwise the catalogue text of `nr` from the lists.
void P_SetzeA(TAuswahl& r, std::span<const std::int32_t> listen, std::int32_t nr, std::string_view text,
              std::int32_t flags);
inline void P_SetzeA(TAuswahl& r, std::initializer_list<std::int32_t> listen, std::int32_t nr,
                     std::string_view text, std::int32_t flags) {
    P_SetzeA(r, std::span<const std::int32_t>(listen.begin(), listen.size()), nr, text, flags);
}

void P_SetzeD(TAuswahl& r, std::int32_t nr, std::string_view text, std::int32_t flags);
void P_SetzeC(TCheckWert& r, std::int32_t wert, std::int32_t flags);
void P_SetzeS(TString& r, std::string_view text, std::int32_t flags);
void P_SetzeE(TE2BVar& r, std::string_view text, std::int32_t flags);
void P_SetzeM(TNotiz& r, std::string_view text, std::int32_t flags);

} // namespace ofenix
