// What the base window and the shared windows need of parts that are not written yet: the
// input fields and their engine, the page table and page display, the keyboard dispatcher,
// other windows, and the application shell. Those parts install the real ones; the
// defaults serve a program without them (no fields, no pages) and the tests.
#pragma once

#include "platform/vcl/types.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vcl {
class TCanvas;
}

namespace ofenix {

class TMV;
class TzqForm;

struct TFormDienste {
    // The input fields. A window's field pool is filled by `FeldErzeugen` (nullptr: none
    // made); the others act on one field: its drop-down is open (`Offen`), close it
    // (`Aufklappen(false)`), forget that it was open (`WarOffen`), allow it to drop down again
    // on the next click (`DarfAufklappenMerker`), a mouse move over the window, leave the
    // mouse-over state, offer a click (true when the field takes it), take the keyboard focus
    // (failures ignored), and hide it with its labels (an unused pool member). Defaults: as
    // for a field that never opens its list and takes no click.
    std::function<TMV*(TzqForm& form)> FeldErzeugen;
    std::function<bool(TMV* feld)> FeldListeOffen;
    std::function<void(TMV* feld)> FeldListeSchliessen;
    std::function<void(TMV* feld)> FeldWarOffenLoeschen;
    std::function<void(TMV* feld, bool darf)> FeldDarfAufklappen;
    std::function<void(TMV* feld, vcl::TShiftState shift, int x, int y)> FeldMausBewegung;
    std::function<void(TMV* feld)> FeldHeissAus;
    std::function<bool(TMV* feld, vcl::TMouseButton knopf, vcl::TShiftState shift, int x, int y)>
        FeldMausKlick;
    std::function<void(TMV* feld)> FeldFokusNehmen;
    std::function<void(TMV* feld)> FeldAusblenden;

    // The page table: the focused field of page p (`FokusFeld`), its parent page, its host
    // window, and the rectangle its builder asked for (`Rahmen`). Defaults: no field, no
    // parent, no window, rectangles kept here.
    std::function<TMV*(int seite)> FokusFeld;
    std::function<int(int seite)> ElternSeite;
    std::function<TzqForm*(int seite)> SeitenForm;
    std::function<vcl::TRect(int seite)> SeitenRahmen;
    std::function<void(int seite, const vcl::TRect& rahmen)> SeitenRahmenSetzen;

    // The page display and the keys: focus a field of a page window (`P_FeldFokussieren`),
    // show a page again as its child window closes (`P_ZeigeSeite`(p, false, true, null, 0,
    // -1, -1, -1)), rebuild the current page (`P_SeiteAktualisieren`(false, null)), commit
    // the field being edited (`P_FeldUebernehmen`), hand a key to the dispatcher
    // (`P_FormTaste`, true when used), and move the navigation list to a page
    // (`P_NaviPositionSetzen`). Defaults: nothing.
    std::function<void(TzqForm* form, TMV* feld)> FeldFokussieren;
    std::function<void(int seite)> ZeigeSeite;
    std::function<void()> SeiteAktualisieren;
    std::function<void(bool)> FeldUebernehmen;
    std::function<bool(TMV* feld, std::uint16_t taste, vcl::TShiftState shift)> FormTaste;
    std::function<void(int seite)> NaviPositionSetzen;

    // Other windows: the start window's progress bar (`P_StartFortschritt`), the text editor
    // is marked to stay open, the help window is in its small mode. Defaults: nothing, no,
    // yes.
    std::function<void(int schritte)> StartFortschritt;
    std::function<bool()> EditorBleibtOffen;
    std::function<bool()> HilfeKleinModus;

    // The application shell: the main window moved (action 9 re-aligns the page windows and
    // its pending flag is cleared), the user configuration file is created when missing
    // (`P_BenutzerCfgAnlegen`), the main window's player is speaking and stopping it, a
    // sound segment (`THauptForm.Sound`), a spoken text (`THauptForm.Talk`). Defaults: action 9
    // through the shell's dispatcher, nothing, not speaking, nothing.
    std::function<void()> HauptfensterBewegt;
    std::function<void()> BenutzerCfgAnlegen;
    std::function<bool()> SpracheSpielt;
    std::function<void()> SpracheStoppen;
    std::function<void(int ton)> Ton;
    std::function<void(const std::string& sprachliste)> Sprechen;

    // The printout: the print control's current page number, the printer is printing, and
    // aborting its job. Defaults: page 1, not printing, nothing.
    std::function<int()> DruckSeite;
    std::function<bool()> DruckerDruckt;
    std::function<void()> DruckAbbrechen;
    // The print job as the pages' line diagrams draw into it: its resolution in dots per
    // inch across (false) or down (true), its canvas while the printer draws and nullptr
    // otherwise (`f_DruckGrafikAktiv`), and one line of the output with its page-break check
    // (`P_AusgabeZeile`). Defaults: no job, so resolution 0, no canvas and no line.
    std::function<int(bool senkrecht)> DruckPunkteProZoll;
    std::function<vcl::TCanvas*()> DruckGrafikLeinwand;
    std::function<void(int& y, const std::string& zeile)> DruckZeile;
};

// The installed services; replace members to install real ones.
TFormDienste& FormDienste();
// Puts the defaults back.
void P_FormDiensteStandard();

} // namespace ofenix
