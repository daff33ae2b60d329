// The start of Ofenix: one fixed sequence from the program folder to the first pages, then
// the message loop. It chooses the user and loads the user configuration, rebuilds and
// loads the language and data files, writes the program's registry values, tests the data
// and user folders, starts a new project, creates the windows, prepares the interactive
// surface and opens the files named on the command line. A failing step ends the program
// before the message loop runs; the automatic modes 2, 3 and 9 skip every step that needs
// the user interface.
#pragma once

#include "platform/rtl/stringlist.h"
#include "ui/framework/page_state.h"

namespace ofenix {

class TzqKeyFilter;

// Set from the beginning of the start until the start pages are shown.
extern bool StartLaeuft;
// The second start flag: cleared when the main window is shown.
extern bool StartLaeuftZwei;
// Set while the windows are created.
inline bool& FormularErzeugung = FensterAufbau;
// Drawn once after the windows exist, for the start pages; in [0, 1).
extern double StartZufall;
// The user configuration of this start was read from its file.
extern bool UserCfgGelesen;
// It was there but could not be read (damaged, cut short, a folder): named once the message
// texts are loaded.
extern bool UserCfgUnlesbar;
// Lines of "ofe_ZUL.TX$", loaded in the interactive modes.
extern rtl::TStringList ZulassungsListe;
// The application's key filter, made once by the interactive start.
extern TzqKeyFilter* KeyFilter;

// The main block: the start, then the message loop until the main window closes. The
// result is the process's exit code (1 when the start failed).
int P_ProgrammStart(int argc, const char* const* argv);

// The start up to the message loop, with the command line already given: true when the
// message loop is to run, false when a failed step ended the start.
bool f_StartAblauf();

// Screen size, parameters, user and user configuration; false when no user could be chosen
// (start-up error 34 was reported).
bool f_StartVorbereiten();
// Loads "ofe_USR.cfg" of the user's sub-folder into the user configuration; true when the
// file was there and read.
bool f_BenutzerCfgLaden();
// Rebuilds each data file whose source lies in the program folder (interactive modes with a
// writable program folder only).
void P_DatenDateienNeuErstellen();
// The letterhead defaults, the selection lists and, in the interactive modes, the message,
// approvals and OEM lists; then the corrections of the user configuration.
bool f_ListenLaden();
// Program folder, executable and the file association of ".ofp"; with `nurBeschreibung` only
// the description of the file class.
void P_RegistryEintragen(bool nurBeschreibung);
// All results become stale and a new project starts from the start template.
void P_StartProjektAnlegen();
// Creates the program's windows, owned by the application, the main window first.
void P_FensterErzeugen();
// Fonts and printers of the user configuration, the data files, the key filter, the page
// table, the menus and the toolbar (interactive modes only).
void P_InteraktivEinrichten();
// Every printer slot names a printer of the system (the default printer for one it lacks)
// and fonts it offers; after a user's configuration was made or read. Asked while the start
// runs, the check waits for the message loop after the start (or for the printer pages and
// the print dialog, when they come first).
void P_DruckerSlotsPruefen();
// Runs a check that the start left waiting; nothing when none waits.
void P_DruckerPruefungNachholen();
// Forgets a waiting check and its timer (program end, tests).
void P_DruckerPruefungZuruecksetzen();

// Puts every layer's services and the shell's windows behind the hooks the lower layers
// call.
void P_OfenixDiensteInstallieren();
// The graphic window's hooks: its timer drives the automatic modes of the command line,
// closes the main window and clears the re-align request; its toolbar buttons, the records
// the pages edit, and the schematic redrawn by every page display.
void P_GrafikFensterDiensteInstallieren();

} // namespace ofenix
