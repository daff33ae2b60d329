// What the main window uses of the product-line configurators and their dialogs. Each
// service is installed by the window that provides it when that window is registered; an
// empty service means the window is not part of the program yet, and callers leave it out.
#pragma once

#include <functional>

namespace tarifo {

struct TKonfiguratorDienste {
    // TForm8: the start tells the list dialog that no list is pending.
    std::function<void()> ListeNichtAnstehend;
    // TForm3: shows or hides the button "EN 13384" of the section-assignment dialog.
    std::function<void(bool sichtbar)> EN13384KnopfZeigen;
    // Twaehlesys: the classification dialog, shown modally.
    std::function<void()> KlassifizierungZeigen;
    // TForm13: the formula window, shown modally.
    std::function<void()> FormelnZeigen;
    // TRVTuer_Form: the cleaning-door check, shown modally.
    std::function<void()> ObereReinigungZeigen;
};

TKonfiguratorDienste& KonfiguratorDienste();
// Empties every service, as before any window registered one.
void KonfiguratorDiensteLeeren();

} // namespace tarifo
