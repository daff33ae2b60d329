// The orderly end of Ofenix once the main window's close was granted: in the interactive
// mode it saves what the user may want to keep, hands the project back to a calling
// program, writes the exchange file, plays the end sound and keeps the newest last-session
// file, each step logged; in every mode it releases the shell's lists and data files.
#pragma once

#include <string>

namespace ofenix {

// The routine name every step of the end is logged under.
inline constexpr const char* ProgrammEndeRoutine = "U_Start.P_ProgrammEnde";

// The end; called once by the main window's close.
void P_ProgrammEnde();

// The end asked for from outside (a signal, the desktop session's end) with nobody to
// answer: no question and no hand-over. The interactive modes save the user configuration
// and keep a changed project as the newest last-session file, as an unexpected end does;
// every mode releases as the usual end does. Nothing when an end already ran.
void P_EndeVonAussen();
// An end from outside while a question waits: a changed project becomes the newest
// last-session file before the question is cancelled (interactive modes).
void P_SitzungVorDemEnde();

// The text of one log entry: heading ("ERROR * FEHLER" for kind 1), a rule, the routine
// and the step.
std::string f_EndeProtokollText(int art, const std::string& routine, const std::string& text);
// Shows one log entry in a message box, only in the test mode (/T1).
void P_EndeProtokoll(int art, const std::string& routine, const std::string& text);

// The final release: the ending flag, the lists made at start and the data files.
void P_ListenFreigeben();

} // namespace ofenix
