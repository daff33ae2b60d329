// What the action dispatcher and the program end do on the windows: the main window's
// buttons, sounds and file dialogs, the graphic window, the page history and navigation, the
// current field, the text editor, the date picker and the printout.
#pragma once

#include <string>

namespace ofenix {

struct TDateiDialog;

// The main window's open or save dialog set up as prepared; the chosen file, empty when
// cancelled.
std::string f_HauptDateiDialog(const TDateiDialog& dialog);

// Re-aligns the windows: every window but the main window at once, the main window only
// when its re-alignment is due; otherwise it becomes due, and the graphic window forgets it
// again after a while.
void P_FensterAusrichten();

// Puts the dispatcher behind the shell service, the program end behind the main window's
// close, and the windows behind the dispatcher's services.
void P_AktionenInstallieren();

} // namespace ofenix
