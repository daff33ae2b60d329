// The action dispatcher of Ofenix: one numbered action per menu item, toolbar button, key or
// caller elsewhere. An action that opens or saves a file passes its own code to the file
// layer as the file kind. Codes 0 to 124 are defined; every other code does nothing.
#pragma once

#include <string>
#include <string_view>

namespace ofenix {

// The actions the program end names in its log.
enum : int {
    Ac_UserCfgSpeichernStumm = 34,
    Ac_LetzteSitzungSpeichern = 42,
    Ac_TextSpeichern = 65,
    Ac_FirKoSpeichern = 69,
};

// 1 ends with the question, 0 once without it (then 1 again), 2 without it and without the
// end's final saving steps.
extern int EndeModus;
// The project address 1..4 the address actions work on; -1 none.
extern int AktAdresse;

// Runs one action; with `uebernehmen` the value of the current input field is committed
// first, as menus and toolbar buttons do.
void P_AktiviereAktion(int aktion, bool uebernehmen);

// Reports that a file could not be written (message 20050); the file layer reports only
// when asked, which the file actions and the program end do not ask.
void P_SchreibFehlerMelden(const std::string& datei);

// The file name (folder removed) is the source or target of a line of the OEM file list
// after its first; a file the next deployment would overwrite.
bool f_OemDatei(std::string_view datei);
// The local manual in the user's language, below the program folder.
std::string P_HandbuchPfad();

// Action 32: the user configuration of the user's sub-folder; true when it was there and
// read. An empty project search folder becomes the data folder's project folder, and once
// the text table is loaded the edition's letterhead defaults apply.
bool f_UserCfgLaden();
// Action 42's work: while no operation runs and `faellig`, the newest last-session file,
// logged before and after; a failure in the interactive mode is shown and waited on.
void P_LetzteSitzungSpeichern(bool faellig);

// Puts the dispatcher behind the shell service the lower layers call. Those callers commit
// no field first.
void P_AktionsDiensteInstallieren();

} // namespace ofenix
