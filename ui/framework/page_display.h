// The page display: shows a numbered page in its host window together with the chain of its
// parent pages (element list, data page, detail pages as a cascade of windows), and rebuilds
// the page shown after a change. Showing a page records it in the history, rebuilds the
// step-navigation list, commits the field being edited, counts the visit, empties the host
// window's pools, runs the builders, sizes and places the windows, shows or hides every
// pooled control and gives one field the keyboard focus.
//
// `P_ZeigeSeite` is the only way to show a page and `P_SeiteAktualisieren` the only way to
// rebuild the page shown.
#pragma once

#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

class TMV;
class TzqForm;
struct TE2BFensterStand;

// Shows page `seite`. `uebernehmen` commits the field being edited first; `behalten` keeps
// a data page even when its parent is an element list (else the list opens instead);
// `daten` is the value record whose field gets the focus, and the data the history keeps;
// `modus` 1 focuses the page's first field, 2 its last, 0 the remembered one; `arg1` to
// `arg3` become `SeitenArg1` to `SeitenArg3` for the builder (-1 = unused).
void P_ZeigeSeite(int seite, bool uebernehmen, bool behalten, void* daten, std::int32_t modus,
                  std::int32_t arg1, std::int32_t arg2, std::int32_t arg3);
// Rebuilds the page shown on `AktDatenForm`, keeping its focused field; focuses the field
// bound to `daten` when given.
void P_SeiteAktualisieren(bool uebernehmen, void* daten);
// A builder is filling a window's pools just now.
bool f_SeitenAufbauLaeuft();

// The steps of a display, used only by the two operations above. `P_SeiteOeffnen` may
// replace the page by the element list it belongs to.
void P_SeiteOeffnen(int& seite, bool uebernehmen, bool behalten, void* daten, std::int32_t modus,
                    std::int32_t arg1, std::int32_t arg2, std::int32_t arg3);
void P_SeiteAufbauen(int seite, std::int32_t tiefe);
void P_SeiteAnzeigen(int seite, void* daten, std::int32_t modus, std::int32_t tiefe);
void P_SeiteAufFormMerken(int seite);

// Makes a field the focused field of its page window (the first shown field when `feld` is
// null or hidden).
void P_FeldFokussieren(TzqForm* form, TMV* feld);
// Scrolls the window so that the field has up to four rows above it in view.
void P_ZumFeldScrollen(TzqForm* form, TMV* feld);
// The first visible of the result, data and element-list windows, from the top; null when
// none is visible.
TzqForm* f_OberstesDatenFormular();
bool f_IstOberstesDatenFormular(const TzqForm* form);
// `AktForm` becomes the window; `AktDatenForm` too when it has created a pooled field.
void P_AktuellesFormularSetzen(TzqForm* form);

// The element-list window as the element lists read it: its page, the record numbers of the
// focused and of the last element field, and the element strings of the shown ones.
TE2BFensterStand f_E2BFensterStand();
// The first element field of the list whose element string holds every element given;
// null for none or for no elements.
TMV* f_E2BFeldMitElementen(const std::string& elemente);

// What the page display needs of the value field `TMV`, of the layout kit and of the
// application shell. The value field, the layout kit and the shell install the real ones;
// the defaults serve windows whose fields are stand-ins (tests) and a program without menu,
// toolbar or schematic.
struct TSeitenDienste {
    // The value field: its bound value record (`Daten`), field number (`FeldNr`), the
    // engine's text, whether it is to be shown (`FeldSichtbar`), whether it is shown now
    // (`TzqMultiEdit.Sichtbar`), its row (`Zeile`), the kind letter the page requested
    // (`Feldart`). Defaults: null, 0, empty, false, false, 0, blank.
    std::function<void*(TMV* feld)> FeldDaten;
    // The record a function row hands on to the page it leads to (`SeitenDaten`); a jump to a
    // record no field of the page edits focuses the row that leads to it. Default: none.
    std::function<void*(TMV* feld)> FeldSeitenDaten;
    std::function<std::int32_t(TMV* feld)> FeldNr;
    std::function<std::string(TMV* feld)> FeldText;
    std::function<bool(TMV* feld)> FeldSichtbar;
    std::function<bool(TMV* feld)> FeldGezeigt;
    std::function<std::int32_t(TMV* feld)> FeldZeile;
    std::function<char(TMV* feld)> FeldArt;
    // A used field shows or hides its caption label, itself and its unit label as
    // `NameSichtbar`, `FeldSichtbar` and `EinheitSichtbar` say. Default: nothing.
    std::function<void(TMV* feld)> FeldZeigen;
    // The focused look on or off (`TzqMultiEdit.FokusZustand`). Default: nothing.
    std::function<void(TMV* feld, bool an)> FeldFokusZustand;
    // The field's recommended band is shown when it is entered; the hard limits are checked
    // only when a value is committed. Default: nothing.
    std::function<void(TMV* feld)> FeldGrenzenZeigen;
    // Text of the value last committed (`NeuerWert`). Default: empty.
    std::function<std::string()> NeuerWertText;

    // The layout kit: the navigation buttons at a row and x position (`P_NaviButtons` with
    // its last argument true), and the width of the left button column
    // (`P_ButtonSpalteSetzen`). Defaults: nothing.
    std::function<void(TzqForm* form, std::int32_t zeile, std::int32_t x)> NaviButtons;
    std::function<void(TzqForm* form)> ButtonSpalteSetzen;

    // The shell: close the appliance and chimney info windows; mark the toolbar button that
    // carries a page (0: hide both marker shapes); redraw the schematic
    // (`P_GrafikNeuZeichnen`); build the main menu (`P_HauptMenueAufbauen`) and refresh its
    // items (`P_MenueAktualisieren`). Defaults: nothing.
    std::function<void()> InfoFensterSchliessen;
    std::function<void(int seite)> SchalterMarkieren;
    std::function<void()> GrafikNeuZeichnen;
    std::function<void()> HauptMenueAufbauen;
    std::function<void()> MenueAktualisieren;
};

TSeitenDienste& SeitenDienste();
void P_SeitenDiensteStandard();

// Connects the page table and the page display to the windows (`FormDienste`) and to the
// project data (`ShellServices`, `DateiServices`): focused fields, parents, host windows
// and rectangles of pages, showing and rebuilding pages, the navigation position, and
// relabelling after a project was opened; and tells the component models which page is on
// screen.
void P_SeitenverwaltungInstallieren();

} // namespace ofenix
