// Services of the windows, pages, fields and output that the action dispatcher and the
// program end call. The shell installs the real ones at start-up; the defaults serve a
// headless run: no operation runs, no window, field, editor or page history exists, and an
// outside program starts through the shell.
#pragma once

#include "platform/win/process.h"

#include <functional>
#include <string>

namespace ofenix {

// The four text editors by the numbers the file layer gives them.
enum : int { TextEditorProjekt = 1, TextEditorNotiz = 2, TextEditorBriefkopf = 3, TextEditorAusgabe = 4 };

// Keys the dispatcher hands to the key handler of the data windows (virtual-key codes).
enum : int { TasteBildAuf = 0x21, TasteBildAb = 0x22, TasteF2 = 0x71 };

struct TAktionServices {
    // An operation with the progress window runs (`f_ProzessLaeuft`). Default: false.
    std::function<bool()> ProzessLaeuft;
    // Commits the value of the current input field (`P_FeldUebernehmen`). Default: nothing.
    std::function<void()> FeldUebernehmen;
    // Shows the toolbar button that carries the action down or up. Default: nothing.
    std::function<void(int aktion, bool unten)> SchalterUnten;
    // Plays sound segment n of the main window. Default: nothing.
    std::function<void(int nr)> Ton;
    // Shows a page with one page argument. Default: nothing.
    std::function<void(int seite, int argument)> SeiteMitArgumentZeigen;

    // Re-aligns the windows (action 9). Default: nothing.
    std::function<void()> FensterAusrichten;
    // The graphic window is visible; its schematic drawn again; the hints of its controls
    // shown or not. Defaults: not visible, nothing.
    std::function<bool()> GrafikSichtbar;
    std::function<void()> GrafikNeuZeichnen;
    std::function<void(bool zeigen)> GrafikHinweiseZeigen;
    // The air-network display of the room pages switches between its two forms. Default:
    // nothing.
    std::function<void()> LvbNetzUmschalten;
    // The kind of the second project address steps on, and the project page shows it
    // (`P_AdressSortierungWechseln`). Default: nothing, as a headless run has no project page.
    std::function<void()> AdressArtWechseln;
    // The address shown on the address page goes into the user's address book
    // (`P_AdresseSpeichern`); project address n is cleared and the page shown again
    // (`P_AdresseLeeren`). Defaults: nothing, as a headless run has no address page.
    std::function<void()> AdresseSpeichern;
    std::function<void(int n)> AdresseLeeren;

    // The page history (-1 back, +1 forward, without a new entry) and the step navigation
    // (-1, +1, running the step). Defaults: nothing.
    std::function<void(int richtung)> SeiteBlaettern;
    std::function<void(int richtung)> NaviSchritt;
    // A fresh start of the input: the step navigation of a page built again, the menu
    // refreshed, the first input page shown with its first field. Defaults: nothing.
    std::function<void(int seite)> NaviListeAufbauen;
    std::function<void()> MenueAktualisieren;
    std::function<void()> ErsteEingabeSeiteZeigen;

    // The current input field, each doing nothing without one: F4 switches its value
    // between entered and computed when its check flags allow; the field-change reaction;
    // F5 runs its own filter; its selection number is set (kinds A and L only); a key goes
    // to the key handler of its window; the date picker opens for it. Defaults: nothing.
    std::function<void()> FeldUmschalten;
    std::function<void()> FeldGeaendert;
    std::function<void()> FeldFilter;
    std::function<void(int nr)> FeldListeSetzen;
    std::function<void(int taste)> Taste;
    std::function<void()> KalenderZeigen;

    // The text editor window: shows editor 1..4, shows a calculation listing of the given
    // list codes. Defaults: nothing.
    std::function<void(int editor)> EditorZeigen;
    std::function<void(const std::string& codes)> ListingZeigen;
    // Editor 1..4 holds text that changed since it was put in or saved; the project-text
    // editor shows a listing; the window is visible; the window closes. Defaults: no, no,
    // no, nothing.
    std::function<bool(int editor)> EditorZuSichern;
    std::function<bool()> ListingGezeigt;
    std::function<bool()> EditorSichtbar;
    std::function<void()> EditorSchliessen;

    // The combustion-air calculation of an installation room with its page; true when the
    // room's results exist afterwards. Default: false, as a headless run has no room page.
    std::function<bool(int raum)> VerbrennungsluftBerechnen;
    // Composes the calculation printout to an output target; it writes nothing when the
    // calculation it needs fails. Default: false, nothing written.
    std::function<bool(int ziel)> AusdruckErstellen;

    // Starts an outside program without waiting; false when it did not start. Default: the
    // shell's "open" with the argument list.
    std::function<bool(const win::TStartInfo& info)> ProgrammStarten;
};

// The installed services; replace members to install real ones.
TAktionServices& AktionServices();
// Puts the headless defaults back.
void P_AktionServicesStandard();

} // namespace ofenix
