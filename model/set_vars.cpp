/*
 * Fills the value records: each setter writes the kind letter, the content and the state word.
 * Texts pass through the model services, which take the plural part of a given text or, for a
 * selection, look up the catalogue text.
 */
#include "model/set_vars.h"

#include "model/model_services.h"

namespace ofenix {

void P_SetzeR(TRealWert& r, std::uint8_t gruppe, std::uint8_t einheit, double wert, std::int32_t flags) {
    r.Art = 'R';
    r.Wert = wert;
    r.Gruppe = gruppe;
    r.Einheit = einheit;
    r.Status = flags;
}

void P_SetzeA(TAuswahl& r, std::span<const std::int32_t> listen, std::int32_t nr, std::string_view text,
              std::int32_t flags) {
    r.Art = 'A';
    r.Nr = nr;
    // The empty-list test must stand before listen[0], which would otherwise read outside the
    // span. A call with {} and "?" uses the given text; one with {9112}, 1 and "" goes to the
    // lookup.
    if (!text.empty() || listen.empty() || listen[0] == 0) {
        r.Text = ModelServices().TextMehrzahl(text);
    } else {
        // The service sees the new number with the previous text and state: an own entry
        // (bits 1 and 8) keeps its text.
        r.Text = ModelServices().AuswahlText(r, listen);
    }
    // Moving this above the lookup would hide the previous state from the service.
    r.Status = flags;
}

void P_SetzeD(TAuswahl& r, std::int32_t nr, std::string_view text, std::int32_t flags) {
    r.Art = 'D';
    r.Nr = nr;
    r.Text = ModelServices().TextMehrzahl(text);
    r.Status = flags;
}

void P_SetzeC(TCheckWert& r, std::int32_t wert, std::int32_t flags) {
    r.Art = 'C';
    r.Wert = wert;
    r.Status = flags;
}

void P_SetzeS(TString& r, std::string_view text, std::int32_t flags) {
    r.Art = 'S';
    r.Text = ModelServices().TextMehrzahl(text);
    r.Status = flags;
}

void P_SetzeE(TE2BVar& r, std::string_view text, std::int32_t flags) {
    r.Art = 'E';
    r.Text = ModelServices().TextMehrzahl(text);
    r.Status = flags;
}

void P_SetzeM(TNotiz& r, std::string_view text, std::int32_t flags) {
    r.Art = 'M';
    r.Text = ModelServices().TextMehrzahl(text);
    r.Status = flags;
}

} // namespace ofenix
