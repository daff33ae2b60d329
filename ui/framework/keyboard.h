// The keyboard of the page windows: one dispatcher for every key a value field does not use
// itself (and the keys the mouse wheel, the context menu and the actions translate into),
// the steps of Page Up and Page Down through records, elements, page rings and the
// step-navigation list, and the switch of a number field's display unit.
#pragma once

#include "platform/vcl/types.h"

#include <cstdint>
#include <span>

namespace ofenix {

class TMV;
class TzqForm;
struct TAuswahl;

// Pseudo keys the dispatcher makes of Shift+Tab and Shift+Enter.
inline constexpr std::uint16_t TasteShiftTab = 255;
inline constexpr std::uint16_t TasteShiftEnter = 254;

// Handles a key of the field; true when it was consumed. `arg` goes to the paging steps as
// their display mode (0 from the fields and the wheel).
bool P_FormTaste(TMV* feld, std::uint16_t taste, vcl::TShiftState shift, std::int32_t arg);

// Whether Page Up (Page Down) can do something on the window's page; with `ausfuehren` it is
// done. `modus` is the display mode of a page shown: 1 first field, 2 last, 0 remembered.
bool f_SchrittZurueck(TzqForm* form, bool ausfuehren, std::int32_t modus);
bool f_SchrittVor(TzqForm* form, bool ausfuehren, std::int32_t modus);
// The same along the step-navigation list.
bool f_NaviSchrittZurueck(bool ausfuehren, std::int32_t modus);
bool f_NaviSchrittVor(bool ausfuehren, std::int32_t modus);

// The focused number field of `AktDatenForm` shows its next display unit (after the last,
// the first).
void P_EinheitWechseln();
// The field edits one of the appliance-search criteria of the user configuration.
bool f_IstWerzSuchFeld(const TMV* feld);

// Position 1..4 of the address page shown among pages 23 to 26; the address pages set it.
extern std::int32_t AdressSeitenPosition;
// Position 1..8 of the settings page shown among pages 2, 3, 4, 5, 8, 9, 11 and 12; the
// settings pages set it.
extern std::int32_t EinstellungsSeitenPosition;

// A selection that Page Up and Page Down move cyclically through the positive numbers of
// its candidates. The result pages register theirs; null when none is.
struct TWahlRing {
    TAuswahl* Wahl = nullptr;
    std::span<const std::int32_t> Kandidaten;
};
// The room result shown on pages 131 and 132 (19 candidates).
extern TWahlRing RaumErgebnisWahl;
// The calculation variant shown on pages 118 and 119 (40 candidates).
extern TWahlRing VariantenWahl;

// Routes the keys of the fields and the wheel to `P_FormTaste` and installs the steps and the
// unit switch that the value fields and the navigation buttons ask for.
void P_TastaturInstallieren();

} // namespace ofenix
