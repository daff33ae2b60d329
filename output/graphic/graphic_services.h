// What the schematic and its window need of parts above them or not written yet: the
// automatic modes, the main window and the action dispatcher of the application shell, the
// records the input pages are editing, the program's context menu, and for the window the
// schematic drawn into it. Those parts install the real ones; the defaults serve an
// interactive program without them and the tests.
#pragma once

#include <functional>

namespace vcl {
class TPopupMenu;
class TSpeedButton;
} // namespace vcl

namespace ofenix {

struct TGrafikDienste {
    // The automatic mode of the command line (0 interactive, 1 to 3 file automat, 9 web
    // automat), the automatic loop of modes 2 and 3 (`P_AutomatSchleife`), the start and one
    // cycle of the web automat (`P_WebAutomatStarten`, `P_WebAutomatZyklus`). Defaults: 0,
    // nothing.
    std::function<int()> AutomatModus;
    std::function<void()> AutomatSchleife;
    std::function<void()> WebAutomatStarten;
    std::function<void()> WebAutomatZyklus;
    // Closes the main window without its closing question. Default: nothing.
    std::function<void()> HauptfensterSchliessen;
    // The action dispatcher forgets its pending re-align request (action 9). Default: nothing.
    std::function<void()> AusrichtenAnfrageLoeschen;
    // The main window's toolbar button that carries an action (`f_SchalterZuAktion`).
    // Default: none.
    std::function<vcl::TSpeedButton*(int aktion)> SchalterZuAktion;
    // The program's context menu of the element pictures. Default: none.
    std::function<vcl::TPopupMenu*()> KontextMenu;
    // The heat-generator record, the section index and the node record the input pages
    // are editing (`AktWerzSatz`, `AktAbschnitt`, `AktKnotenSatz`). Defaults: -1, none.
    std::function<int()> AktWerzSatz;
    std::function<int()> AktAbschnitt;
    std::function<int()> AktKnotenSatz;
    // The window was resized: the schematic sizes its drawing area again
    // (`P_GrafikGroesseAnpassen`). Default: nothing, as without a schematic.
    std::function<void()> GroesseAnpassen;
};

// The installed services; replace members to install real ones.
TGrafikDienste& GrafikDienste();
// Puts the defaults back.
void P_GrafikDiensteStandard();

} // namespace ofenix
