// Where the user is: the page history behind the toolbar's back and forward buttons, the
// step-navigation list of the current workflow along which Page Up and Page Down step, and
// the small page lookups of the start of data entry and the element lists.
#pragma once

#include "platform/rtl/array.h"

#include <cstdint>

namespace ofenix {

struct THistEintrag {
    // Page number; 0 = empty.
    std::uint8_t Seite = 0;
    // The value record focused on that page, or null.
    void* Daten = nullptr;
};
// Newest first; `HistPos` is the entry that stands for the page shown (0 after an ordinary
// display).
extern rtl::Array<THistEintrag, 0, 20> Historie;
extern std::int32_t HistPos;

struct TNaviEintrag {
    std::uint8_t Seite = 0;
    // The step may land here.
    std::uint8_t Aktiv = 0;
    // Action code run instead of showing the page; 0 = none.
    std::uint8_t Aktion = 0;
};
extern rtl::Array<TNaviEintrag, 1, 30> NaviListe;
extern std::int32_t NaviAnzahl;
extern std::int32_t NaviPos;

// Records a visit; the start pages, the element assignment, the navigator and page 0 are
// never recorded, nor the page shown already.
void P_HistorieMerken(int seite, void* daten);
// The entry of the page shown keeps the record now focused.
void P_HistorieDatenSetzen(int seite, void* daten);
// Whether a step back (forward) is possible; with `ausfuehren` done, after which
// `Historie[HistPos]` is the page to show, without a further history entry.
bool f_SeiteZurueck(bool ausfuehren);
bool f_SeiteVor(bool ausfuehren);
void P_HistorieEinfuegen(int seite, void* daten);
void P_HistorieEntfernen();
void P_HistorieLeeren();

// Rebuilds the list for the workflow group of the page (groups 1..4; group 0 keeps it).
void P_NaviListeAufbauen(int seite);
// Appends an entry; in the special input mode only what that mode allows.
void P_NaviEintrag(int seite, bool aktiv, int aktion);
// `NaviPos` becomes the first entry of the page; unchanged for page 0 or a page not listed.
void P_NaviPositionSetzen(int seite);

// The page that opens data entry, and the record whose field is focused first.
std::uint8_t f_ErsteEingabeSeite();
void* f_ErstesEingabeFeld();
// The data page of an element-list page; 0 for every other page.
std::uint8_t f_E2BDetailSeite(int seite);
// Every page's visit counter becomes 0.
void P_SeitenZaehlerLoeschen();

} // namespace ofenix
