/*
 * Keeps the single table of callbacks through which the schematic and its window reach the shell,
 * filled with do-nothing defaults on first access, so every member can be called without testing
 * it first.
 */
#include "output/graphic/graphic_services.h"


namespace ofenix {

namespace {

TGrafikDienste Standard() {
    TGrafikDienste d;
    d.AutomatModus = [] { return 0; };
    d.AutomatSchleife = [] {};
    d.WebAutomatStarten = [] {};
    d.WebAutomatZyklus = [] {};
    d.HauptfensterSchliessen = [] {};
    d.AusrichtenAnfrageLoeschen = [] {};
    d.SchalterZuAktion = [](int) -> vcl::TSpeedButton* { return nullptr; };
    d.KontextMenu = []() -> vcl::TPopupMenu* { return nullptr; };
    d.AktWerzSatz = [] { return -1; };
    d.AktAbschnitt = [] { return -1; };
    d.AktKnotenSatz = [] { return -1; };
    d.GroesseAnpassen = [] {};
    return d;
}

} // namespace

TGrafikDienste& GrafikDienste() {
    static TGrafikDienste dienste = Standard();
    return dienste;
}

void P_GrafikDiensteStandard() {
    // Replaces the whole table at once, so each callback installed before, GroesseAnpassen
    // included, is gone.
    GrafikDienste() = Standard();
}

} // namespace ofenix
