// The main menu of Ofenix, made at run time from one table: every entry has the key
// menu x 1000 + line x 10 + sub-item and carries a page number, an action code or neither
// (a heading). The table is asked once when the menu is built and again whenever the menu
// is refreshed, so captions, active and enabled states follow the language, the edition
// and the project.
#pragma once

#include <cstdint>
#include <string>

namespace ofenix {

struct TMenueEintrag {
    bool Enabled = true;
    // Only an active item reacts to a click.
    bool Aktiv = false;
    std::uint8_t Aktion = 0;
    // The value record handed to the page, or none.
    void* SeitenArg = nullptr;
    std::uint8_t Seite = 0;
    // Empty: no such item (never created, never refreshed).
    std::string Caption;
};

inline constexpr int MenueAnzahl = 9;
// The help menu's last entries (8510 to 8620) lie on lines 51 to 62.
inline constexpr int MenueZeilen = 62;
inline constexpr int MenueUnterpunkte = 9;

// The entry of menu k (1..9), line j (0..62) and sub-item i (0..9).
TMenueEintrag f_MenueEintrag(int k, int j, int i);

// Builds the main menu of the main window once; a later call does nothing.
void P_HauptMenueAufbauen();
// Captions, active flags and enabled states of the existing items from the table; items
// are neither created nor removed.
void P_MenueAktualisieren();

// The page shown on the input window when it is 22, 58, 81, 97 or 133 and the current
// window is neither the element list nor the text editor; otherwise 0.
int f_AktuelleDatenSeite();

} // namespace ofenix
