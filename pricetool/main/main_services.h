// What the main window calls in its own later windows and commands (user settings,
// project data, conditions, search, resubmission, start information, section store).
// Each service is installed by the window or command that provides it; an empty service
// means it is not part of the program yet, and the main window leaves it out.
#pragma once

#include <functional>

#include "pricetool/main/settings_file.h"

namespace tarifo {

struct THauptfensterDienste {
    // TForm7: takes the user data read at start into its fields, with online ordering
    // off and its box disabled.
    std::function<void(const TAnwenderdaten& daten)> AnwenderdatenUebernehmen;
    // TForm7 shown modally with the data; true once the dialog accepts its input.
    std::function<bool(const TAnwenderdaten& daten)> AnwenderdialogZeigen;
    // TForm2: the extra button shown for "Varo intern".
    std::function<void(bool sichtbar)> ProjektdatenExtraKnopf;
    // TForm6: rows of the conditions grid (one per discount group).
    std::function<void(int zeilen)> KonditionenZeilen;
    // TForm9: empties the search text.
    std::function<void()> SuchtextLeeren;
    // First run of the resubmission list at start (`TForm1.WVErstLaufClick`).
    std::function<void()> WVErstLauf;
    // Start information when the main window is activated (`TForm1.ZeigeStartInfo`).
    std::function<void()> ZeigeStartInfo;
    // Stores the current section into its record (`TForm1.AbschnittSichern`).
    std::function<void()> AbschnittSichern;
    // The start buttons: a new project and the project search.
    std::function<void()> NeuerKunde;
    std::function<void()> KundenSuchen;
};

THauptfensterDienste& HauptfensterDienste();
void HauptfensterDiensteLeeren();

} // namespace tarifo
