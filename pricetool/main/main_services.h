// What the main window calls in its own later windows and commands (user settings,
// project data, conditions, search, resubmission, start information, section store).
// Each service is installed by the window or command that provides it; an empty service
// means it is not part of the program yet, and the main window leaves it out.
#pragma once

#include <functional>
#include <string>

#include "pricetool/main/settings_file.h"

#include "platform/rtl/array.h"

namespace tarifo {

// TForm2, the project-data dialog: the folder it shows, its edit fields 1 to 15 (the text
// lines 1 to 15 of record 1) and the offer kind (0 to 2).
struct TProjektdaten {
    std::string Ordner;
    rtl::Array<std::string, 1, 15> Felder;
    int Angebotsart = 0;
};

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
    // TForm2 shown modally with the data prepared by the caller; true when accepted (the
    // data then hold the fields as the user left them). Without the dialog the prepared
    // data count as accepted.
    std::function<bool(TProjektdaten& daten)> ProjektdatenZeigen;
    // TForm9, the project search in the folder, with a search text (empty: the dialog's
    // last one, else "suche"); true when a project file was chosen, its path in datei.
    std::function<bool(const std::string& ordner, const std::string& suchtext, std::string& datei)>
        ProjektSuchen;
    // The hand-off of the current section to the flue-gas calculation; false when it was
    // cancelled. Without it the hand-off counts as cancelled.
    std::function<bool()> EN13384Uebergabe;
};

THauptfensterDienste& HauptfensterDienste();
void HauptfensterDiensteLeeren();

} // namespace tarifo
