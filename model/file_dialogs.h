// Open and save dialogs per file kind: title, filter, starting folder and proposed name, with
// the folder and name remembered per group of kinds in the user configuration. The window
// layer shows a prepared dialog through the file services.
#pragma once

#include <string>

namespace ofenix {

enum class TDialogArt { Oeffnen, Speichern };

// What a file dialog is set up with.
struct TDateiDialog {
    TDialogArt Art = TDialogArt::Oeffnen;
    std::string Titel;
    std::string Filter; // "name (*.ext)|*.ext"
    int FilterIndex = 1;
    std::string InitialDir;
    std::string DefaultExt; // without the dot
    std::string FileName;   // proposed name
    bool UeberschreibenFragen = true;
    bool LeseschutzVerbergen = true; // no read-only check box
    bool OrdnerBeibehalten = true;   // the current folder stays as it was
    bool PfadMussExistieren = true;
    // Only an open dialog insists on an existing file; a save dialog names a new one.
    bool DateiMussExistieren = false;
    bool Groessenaenderbar = true;
};

// The file chosen by the last choose action (letter template, logo, other text) of the
// action dispatcher; empty when that dialog was cancelled. The file is not read.
extern std::string GewaehlteDatei;

// Dialog group 0..11 of a file kind; group 0 remembers nothing.
int f_DateiArtGruppe(char art);
// Sets up the dialog of `dialog.Art` for the kind. A save dialog for an appliance or a
// flue section first remembers a name made of the product's texts.
void P_DateiDialogVorbereiten(TDateiDialog& dialog, char art);
// Prepares the dialog and shows it; the chosen file name, empty when cancelled.
std::string f_DateiDialogZeigen(TDialogArt dialogArt, char art);

} // namespace ofenix
