#include "model/model_services.h"

namespace ofenix {

namespace {

TModelServices Standard() {
    TModelServices s;
    s.AuswahlText = [](const TAuswahl& wert, std::span<const std::int32_t>) { return wert.Text; };
    s.TextMehrzahl = [](std::string_view text) {
        const auto bar = text.find('|');
        return std::string(bar == std::string_view::npos ? text : text.substr(bar + 1));
    };
    return s;
}

} // namespace

TModelServices& ModelServices() {
    static TModelServices dienste = Standard();
    return dienste;
}

void P_ModelServicesStandard() { ModelServices() = Standard(); }

} // namespace ofenix
