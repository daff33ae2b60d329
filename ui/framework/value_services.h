// What the value fields, the layout kit and the page controls need of parts that are not
// written yet or sit above the framework: the selection lists of the fields, the keyboard
// dispatcher's steps and unit switch, the help window and the main menu.
// Those parts install the real ones; the defaults serve a program without them and the
// tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

class TMV;
class TzqForm;

struct TWertDienste {
    // The field's selection list is built (and opened with `oeffnen`), its shown text
    // refreshed and `HatLoeschen`/`HatAndere` set (`P_AuswahlAktualisieren`). Default:
    // nothing.
    std::function<void(TMV& feld, bool oeffnen)> AuswahlAktualisieren;
    // The chosen entry (index in the field's entries, -1 for none), copied into `AuswRec`,
    // goes into the field's linked records (`P_AuswahlZeileSetzen`). Default: nothing.
    std::function<void(TMV& feld, int eintrag)> AuswahlZeileSetzen;

    // The shell's manufacturer filter of the edition: whether one is set, and whether it
    // holds a manufacturer (`f_HerstellerListeEnthaelt`). Defaults: none, yes.
    std::function<bool()> HerstellerFilterGesetzt;
    std::function<bool(std::int32_t hersteller)> HerstellerListeEnthaelt;
    // The section pages: the catalogue values of flue section n, cross-section k, go into its
    // working values (`P_AbschnittWerteUebernehmen`). Default: nothing.
    std::function<void(int abschnitt, int querschnitt, int modus)> AbschnittWerteUebernehmen;

    // The keyboard dispatcher: the focused number field steps to its next display unit
    // (`P_EinheitWechseln`), and whether the window can step forward or back
    // (`f_SchrittVor`, `f_SchrittZurueck`). Defaults: nothing, no, no.
    std::function<void()> EinheitWechseln;
    std::function<bool(TzqForm* form)> SchrittVor;
    std::function<bool(TzqForm* form)> SchrittZurueck;

    // The shell: the help of the current field (`P_FeldHilfeZeigen`(a, b)), whether the help
    // window is shown, and whether the main menu is active (its items are refreshed through
    // the page display's services). Defaults: nothing, no, no.
    std::function<void(int a, int b)> FeldHilfeZeigen;
    std::function<bool()> HilfeSichtbar;
    std::function<bool()> HauptMenueAktiv;
};

// The installed services; replace members to install real ones.
TWertDienste& WertDienste();
// Puts the defaults back.
void P_WertDiensteStandard();

} // namespace ofenix
