// Services of the application shell, the page framework and the text table that the project
// data and the user configuration call. The shell installs the real ones at start-up; the
// defaults serve a headless program of the standard edition.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

struct TShellServices {
    // Customer-edition code of the program information record; 0 is the standard edition.
    std::function<int()> Kundenversion;
    // Copies the numbers of `AktionMouseDown` and `AktionMouseDownInListe` into the click
    // modes the input fields read. Default: nothing.
    std::function<void(std::int32_t feld, std::int32_t liste)> MausAktionenSetzen;
    // Marks every calculation result as no longer current (`P_AlleErgebnisseVerwerfen`).
    // Default: nothing, as no results exist.
    std::function<void()> AlleErgebnisseVerwerfen;
    // Entry `index` of the text table with its terms resolved. Default: the loaded text
    // table.
    std::function<std::string(int index)> TabellenText;
};

// The installed services; replace members to install real ones.
TShellServices& ShellServices();
// Puts the headless defaults back.
void P_ShellServicesStandard();

// Edition tests, all read from the customer-edition code.
bool f_IstStandardversion();
bool f_IstKundenversion10();
bool f_IstKundenversion11();
// False in the editions 90, 31 and 70, which build domestic systems only.
bool f_HausIndustrieMoeglich();
// List of the transition-piece resistances: 38634 in edition 90, else 8634.
std::int32_t f_AuswahlListe8634b();

} // namespace ofenix
