#include "model/model_services.h"

#include "common/terminology.h"

namespace ofenix {

namespace {

TModelServices Standard() {
    TModelServices s;
    s.AuswahlText = [](const TAuswahl& wert, std::span<const std::int32_t>) { return wert.Text; };
    s.TextMehrzahl = [](std::string_view text) { return f_TextMehrzahl(text); };
    s.SeitenZaehlerLoeschen = [] {};
    return s;
}

} // namespace

TModelServices& ModelServices() {
    static TModelServices dienste = Standard();
    return dienste;
}

void P_ModelServicesStandard() { ModelServices() = Standard(); }

} // namespace ofenix
