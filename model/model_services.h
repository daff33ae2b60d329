// Services the model layer calls in higher layers, installed by them at start-up. The
// defaults serve a headless program: they do the least that still gives a sensible text.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace ofenix {

struct TModelServices {
    // Display text of a selection value through the given value lists (`f_AuswahlText`).
    // Default: the value's previous text.
    std::function<std::string(const TAuswahl& wert, std::span<const std::int32_t> listen)> AuswahlText;
    // Plural part of a text with its terms resolved (`f_TextMehrzahl`).
    std::function<std::string(std::string_view text)> TextMehrzahl;
    // Sets the visit counter of every page to 0 (`P_SeitenZaehlerLoeschen`). Default:
    // nothing, as there are no pages.
    std::function<void()> SeitenZaehlerLoeschen;
};

// The installed services; replace members to install real ones.
TModelServices& ModelServices();
// Puts the headless defaults back.
void P_ModelServicesStandard();

} // namespace ofenix
