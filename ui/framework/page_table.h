// The page table: every numbered page of Ofenix with its host window, builder, caption,
// parent and workflow attributes. Built once at start-up and relabelled when the language,
// the customer edition or the shape of the project changes. Menus, toolbar buttons, actions
// and fields reach pages only by these numbers.
#pragma once

#include "platform/rtl/array.h"

#include <cstdint>
#include <string>

namespace ofenix {

class TMV;
class TzqForm;

// A page builder: fills the host window's pools with the page's fields.
using TSeitenAufbau = void (*)(TzqForm* form);

inline constexpr int SeiteLetzte = 163;

// Rectangle of the host window in pixels as the page's builder last asked for it.
struct TSeitenRahmen {
    std::int32_t Links = 0;
    std::int32_t Oben = 0;
    std::int32_t Breite = 0;
    std::int32_t Hoehe = 0;
};

struct TAblaRec {
    // Window caption when the builder supplies none.
    std::string Titel;
    // Parent page; 0 = none.
    std::uint8_t Eltern = 0;
    // The parent is taken, when the page opens, from the nearest visible lower page window.
    std::uint8_t Eigenstaendig = 0;
    TzqForm* Form = nullptr;
    TSeitenAufbau Aufbau = nullptr;
    // Only defined pages open, and only defined parents are built with their child.
    std::uint8_t Definiert = 0;
    TMV* FokusFeld = nullptr;
    // First and last field the builder placed; cleared before every build.
    TMV* ErstesFeld = nullptr;
    TMV* LetztesFeld = nullptr;
    TSeitenRahmen Rahmen;
    // Times the page was opened; stops at 1,000,000.
    std::int32_t Besuche = 0;
    // Workflow group 0..4 of the step-navigation list.
    std::uint8_t Gruppe = 0;
    // Page Up and Page Down step through the navigation list on this page.
    std::uint8_t NaviStopp = 0;
    // Largest row bottom placed by the builder; cleared before every build.
    std::int32_t InhaltHoehe = 0;
    // E, S, V, W, K, R: upper case for the element kinds the page deals with.
    std::string Modus;
    // Row and x position (pixels) of the navigation buttons; 0 = none.
    std::int32_t NaviZeile = 0;
    std::int32_t NaviX = 0;
    // Window type of the host window (`Formtyp`); `Form` is that window once it exists.
    std::uint8_t Formtyp = 0;
};

// Entry 0 stands for no page and is never defined, so parent 0 ends every chain.
extern rtl::Array<TAblaRec, 0, SeiteLetzte> AblaTab;

// A page number the table has an entry for (0..163).
bool f_SeiteImBereich(int seite);
// Page 1..163 with `Definiert` set.
bool f_SeiteDefiniert(int seite);
// The host window of a page as it exists now (the window of its type); null for none.
TzqForm* f_SeitenForm(int seite);

// Builds the table. Complete: presets every entry, then host windows, builders, fixed
// parents and flags; otherwise only what depends on language and project: captions,
// `Definiert`, explicit mode letters and the parents that depend on the element counts.
void P_SeitenTabelleAufbauen(bool vollstaendig);
// The table, and then the main menu (complete only), the captions of the graphics and main
// windows, the menu items and the six toolbar groups.
void P_SeitenNeuInitialisieren(bool vollstaendig);
// The singular part of a text, terms resolved.
void P_SeitenText(const std::string& text, std::string& ergebnis);

// Registers the builder of a page; the page table takes it at its next complete build and
// the entry at once. A page whose builder is not registered shows an empty page with its
// caption. Pages outside 1..163 are ignored.
void P_SeitenAufbauRegistrieren(int seite, TSeitenAufbau aufbau);
// The registered builder of a page; nullptr when none.
TSeitenAufbau f_RegistrierterSeitenAufbau(int seite);
// Removes every registration (for tests and a new start).
void P_SeitenAufbauRegistrierungLoeschen();
// The builder of a page nobody registered: the default frame, nothing else.
void P_LeereSeiteAufbauen(TzqForm* form);

} // namespace ofenix
