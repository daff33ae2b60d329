// What the main window uses of the product-line configurators and their dialogs. Each
// service is installed by the window that provides it when that window is registered; an
// empty service means the window is not part of the program yet, and callers leave it out.
#pragma once

#include <functional>
#include <string>

namespace tarifo {

// TForm3, the section-assignment dialog: the values the main window puts into it and the
// outcome its buttons report. The caller clears the outcome before each showing.
struct TAbschnittsdialog {
    std::string Caption;
    std::string Name;         // the name box ComboBox1
    int SystemEintrag = 0;    // entry of ComboBoxSysteme: entry i is system slot i + 1
    int DnEintrag = 0;        // entry of ComboBoxDN: entry i is width index i + 1
    std::string ObjektRabatt; // Edit2, rewritten "%2.2f" when it is a number
    bool Abbruch = false;
    bool Manuell = false;
    bool Automatisch = false;
    bool EN13384 = false;
    bool EingabeVollstaendig = false;
    bool RabattGueltig = false;
    bool SystemUnveraendert = false;

    void ErgebnisLeeren() {
        Abbruch = Manuell = Automatisch = EN13384 = EingabeVollstaendig = RabattGueltig = SystemUnveraendert =
            false;
    }
};

struct TKonfiguratorDienste {
    // TForm8: the start tells the list dialog that no list is pending.
    std::function<void()> ListeNichtAnstehend;
    // TForm3: shows or hides the button "EN 13384" of the section-assignment dialog.
    std::function<void(bool sichtbar)> EN13384KnopfZeigen;
    // Twaehlesys: the classification dialog, shown modally.
    std::function<void()> KlassifizierungZeigen;
    // TForm3 filled from the system slots and the system table (InitBoxSysBoxDN) and shown
    // modally; it reports through the outcome flags.
    std::function<void(TAbschnittsdialog& dialog)> AbschnittsdialogZeigen;
    // The chimney builder for the current section (`TForm1.SchornErstellenClick` with
    // "Leer"); false when it was cancelled.
    std::function<bool()> SchornsteinErstellen;
    // TForm13: the formula window, shown modally.
    std::function<void()> FormelnZeigen;
    // TRVTuer_Form: the cleaning-door check, shown modally.
    std::function<void()> ObereReinigungZeigen;
};

TKonfiguratorDienste& KonfiguratorDienste();
// Empties every service, as before any window registered one.
void KonfiguratorDiensteLeeren();

// Shows the section-assignment dialog. Without it the values given are taken as if the
// manual button had been pressed: the input is complete when a name is given, and the
// object discount is checked and rewritten as the dialog does.
void AbschnittsdialogAusfuehren(TAbschnittsdialog& dialog);

} // namespace tarifo
