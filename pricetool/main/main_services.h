// What the main window calls in its own later windows and commands (search,
// resubmission, start information, the hand-off to the flue-gas calculation).
// Each service is installed by the window or command that provides it; an empty service
// means it is not part of the program yet, and the main window leaves it out.
#pragma once

#include <functional>
#include <string>

namespace tarifo {

struct THauptfensterDienste {
    // TForm9: empties the search text.
    std::function<void()> SuchtextLeeren;
    // First run of the resubmission list at start (`TForm1.WVErstLaufClick`).
    std::function<void()> WVErstLauf;
    // Start information when the main window is activated (`TForm1.ZeigeStartInfo`).
    std::function<void()> ZeigeStartInfo;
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
