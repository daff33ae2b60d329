// Services the component models call in the page framework, the input pages and the
// output, installed by them at start-up. The defaults serve a headless program: no page
// is shown, nothing needs refreshing, and the field engine reports no edit.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

// The field last edited on a page: its old and new number and its index byte (the level
// of an occupancy field).
struct TFeldAenderung {
    std::int32_t Alt = 0;
    std::int32_t Neu = 0;
    std::int32_t Index = 0;
};

struct TComponentServices {
    // Page framework.
    // Old and new value of the last edited field (`f_AktuellesFeld`). Default: no change.
    std::function<TFeldAenderung()> FeldAenderung;
    // Shows page p for an element, running its page builder (`P_ZeigeSeite`). Default:
    // nothing.
    std::function<void(int seite, int element)> ZeigeSeite;
    // Rebuilds the current page keeping the focus (`P_SeiteAktualisieren`). Default:
    // nothing.
    std::function<void()> SeiteAktualisieren;
    // Page p is shown in its visible host window. Default: false.
    std::function<bool(int seite)> SeiteSichtbar;
    // Number of the visible room window's active entry, 0 when none; and making entry r
    // the active one. Defaults: 0, nothing.
    std::function<int()> RaumFensterEintrag;
    std::function<void(int raum)> RaumFensterEintragWaehlen;

    // Input pages: derivations and refreshes after the models changed section data.
    // Defaults: nothing.
    std::function<void()> SchornsteinDatenAbleiten; // `P_SchornsteinDatenAbleiten`
    std::function<void()> SchornsteinAktualisieren; // `P_SchornsteinAktualisieren`
    std::function<void(int abs)> SchornsteinGeometrieAktualisieren;
    std::function<void(int abs)> VerbstGeometrieAktualisieren;
    std::function<void()> E2BZuordnungZuruecksetzen;       // `P_E2BZuordnungZuruecksetzen`
    std::function<void(int abs)> AbschnittBauartGeaendert; // `P_AbschnittBauartGeaendert`
    // Takes over the chosen product's catalogue data and raises the product-changed flag
    // (`P_AbschnittProduktGeaendert`); and clears that flag.
    std::function<void(int abs)> AbschnittProduktGeaendert;
    std::function<void()> ProduktGeaendertZuruecksetzen;
    std::function<void()> NlvVorgabenPruefen;         // `P_NlvVorgabenPruefen`
    std::function<void()> AsdPruefenUndZuruecksetzen; // `P_AsdPruefenUndZuruecksetzen`
    // Applies type code `code` to chimney section `abs` as its construction page does for
    // element `element`: the page is shown when it is not the current one, the code is
    // selected in the type field, whose hooks take over the catalogue data, the
    // product-changed flag is reset and the previous page comes back. Default, without
    // pages: nothing, so the section stays unchosen; a bare code would name a product the
    // catalogue may not have.
    std::function<void(int abs, int element, std::int32_t code)> TypUebernehmen;
    // Completes a missing flue-gas or outer cross-section of section `abs` from its design
    // value, snapped to the section's size list, as its section page does after it was
    // built (`f_AbsQuerschnitteErgaenzen`); true when it changed anything. Default, without
    // pages and size lists: nothing, false.
    std::function<bool(int abs)> AbsQuerschnitteErgaenzen;

    // Calculation: the flue-gas result is no longer current (`P_ErgebnisVerwerfen`).
    // Default: nothing, as no result exists.
    std::function<void()> ErgebnisVerwerfen;

    // Output: the formula symbol of a quantity code with subscript markup, with the flag
    // followed by "|" and its description (`f_FormelZeichen`). Default: empty.
    std::function<std::string(int code, bool mitBeschreibung)> FormelZeichen;
};

// The installed services; replace members to install real ones.
TComponentServices& ComponentServices();
// Puts the headless defaults back.
void P_ComponentServicesStandard();

} // namespace ofenix
