/*
 * Answers questions about the shared filter string by searching its text on each call, so a change
 * to the string takes effect at once.
 */
#include "model/manufacturer_filter.h"

#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <string_view>

namespace ofenix {

std::string HerstellerFilter;

bool f_HerstellerListeEnthaelt(std::int32_t hersteller) {
    // The leading slash keeps 50 from matching inside 350. It also means that the second id of a
    // pair, which follows "|", is not found by itself.
    const std::string id = "/" + std::to_string(hersteller);
    // Ids are digits, so letter case plays no part.
    return HerstellerFilter.find(id + "/") != std::string::npos ||
           HerstellerFilter.find(id + "|") != std::string::npos;
}

std::int32_t f_HerstellerFilterErsterWert(int seite) {
    if (HerstellerFilter.size() < 2) return 0;
    const std::string_view innen = std::string_view(HerstellerFilter).substr(1, HerstellerFilter.size() - 2);
    std::size_t anfang = 0;
    while (anfang <= innen.size()) {
        // Without a further separator find gives npos, which min turns into the end of the text.
        const std::size_t ende = std::min(innen.find("//", anfang), innen.size());
        std::string_view eintrag = innen.substr(anfang, ende - anfang);
        anfang = ende + 2;
        if (eintrag.empty()) continue;
        const std::size_t paar = eintrag.find('|');
        if (paar != std::string_view::npos)
            eintrag = seite == 1 ? eintrag.substr(0, paar) : eintrag.substr(paar + 1);
        const std::int32_t wert = rtl::StrToIntDef(eintrag, 0);
        // For "/854|350//350/" side 1 gives 854 and side 2 gives 350.
        if (wert > 0) return wert;
    }
    return 0;
}

} // namespace ofenix
