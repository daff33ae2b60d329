// Page 145, the project search of a folder, and the folder chooser the settings pages share.
#pragma once

#include <string>

namespace vcl {
class TWinControl;
}

namespace ofenix {

class TzqForm;

// A folder chosen by the user; `pfad` is the initial folder and, on success, the chosen one.
bool f_OrdnerWaehlen(const std::string& titel, const std::string& hinweis, const std::string& wurzel,
                     std::string& pfad, vcl::TWinControl* besitzer, const std::string& anfang);

void P_ProjektSucheSeiteAufbauen(TzqForm* form);
void P_ProjektSucheProjektOeffnen();
void P_ProjektSucheOrdnerWaehlen();
void P_ProjektSucheStarten();
void P_ProjektSucheBegriffGeaendert();
void P_ProjektSucheHilfe();
void P_ProjektSucheSeiteRegistrieren();

} // namespace ofenix
