// What the main window uses of the product-line configurators and their dialogs. Each
// service is installed by the window that provides it when that window is registered; an
// empty service means the window is not part of the program yet, and callers leave it out.
#pragma once

#include <functional>
#include <string>
#include <string_view>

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

// TForm19, the nominal-width dialog: lists the widths of the system named LabelSystem
// (the entries "X" left out, so entry i is width index i + 1), preselects VorwahlIndex
// and reports the chosen entry.
struct TNennweitendialog {
    std::string Caption;
    std::string System;   // the name of the section's system
    int VorwahlIndex = 0; // list entry preselected
    // Out: the chosen entry's text and list index; Abbruch when cancelled.
    std::string Eintrag;
    int Index = -1;
    bool Abbruch = false;
};

// ---- the hand-over to a product-line configurator ---------------------------------
//
// The main window builds a chimney section through the configurator of the section's
// system code:
//  1. it fills BauAuftrag() (the chimney builder's state) and writes the parts rows of
//     that system and width from "Gpack.dbf" into "GpackSys.dat" of the program folder
//     (TGpackSatz records, pricetool/main/configurator_files.h);
//  2. it presets the length field LEdit1 of the configurator window (a
//     TKonfiguratorForm, pricetool/config/configurator_form.h, registered under the class
//     name KonfiguratorKlasse gives) and shows it modally;
//  3. the configurator's OK writes "GP_wahl.dat" anew, one TTeilWahlSatz per chosen
//     part, and closes the window with mrOk (TKonfiguratorForm::WahlUebernehmen); its
//     cancel sets Abgebrochen (TKonfiguratorForm::Abbrechen). A window closed any other
//     way counts as cancelled;
//  4. unless cancelled, the main window merges "GP_wahl.dat" into "GP_wahl2.dat" (one
//     record per article) and takes it into the section as its positions.
struct TBauAuftrag {
    int SystemNr = 0;           // system number 1 to 30 of the section
    int DnIndex = 0;            // width index 1 to 19
    std::string SysKennung;     // the system code as the system table holds it ("40")
    std::string NennweiteText;  // the width as the system table holds it ("150")
    std::string SystemName;     // the name shown for the system
    std::string ProgrammOrdner; // with its trailing delimiter; the files lie there
    bool AusBerechnung = false; // built from the flue-gas calculation's result
    int Zaehler = 0;            // cleared before each configurator
    bool Abgebrochen = false;   // set by a configurator's cancel
};
TBauAuftrag& BauAuftrag();

// The configurator window class of a system code ("11" gives "TForm10_1"); empty for a
// code that has none.
std::string_view KonfiguratorKlasse(std::string_view code);
// Whether the configurator of the code is part of the program (its window is
// registered); the automatic build is offered only then.
bool KonfiguratorVorhanden(std::string_view code);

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
    // TForm8, the list dialog of special parts ("Sonder"), mounting ("Montage") and
    // accessories ("Zubehör"): captioned and shown modally for the list kind; it edits the
    // list file and, when confirmed, rebuilds the list's tables (ListenTabellenAufbauen,
    // pricetool/main/article_lists.h).
    std::function<void(const std::string& caption, const std::string& listenArt)> ListendialogZeigen;
    // TForm19 shown modally.
    std::function<void(TNennweitendialog& dialog)> NennweitendialogZeigen;
};

TKonfiguratorDienste& KonfiguratorDienste();
// Empties every service, as before any window registered one.
void KonfiguratorDiensteLeeren();

// Shows the section-assignment dialog. Without it the values given are taken as if the
// manual button had been pressed: the input is complete when a name is given, and the
// object discount is checked and rewritten as the dialog does.
void AbschnittsdialogAusfuehren(TAbschnittsdialog& dialog);

} // namespace tarifo
