// The program's main block: the start sequence up to the message loop, and the loop.
#pragma once

#include <string>
#include <vector>

namespace tarifo {

class TForm1;

// The command-line parameters without the program path, as the start got them.
const std::vector<std::string>& ProgrammParameter();
void ProgrammParameterSetzen(std::vector<std::string> parameter);

// The start in two steps, so that the user sees the main window before the other
// windows are made. HauptfensterStarten creates the main window and runs its creation
// handler and the start settings and picture that shape it; a start error (no installed
// folder because the setup never ran, an unreadable empty table) raises. StartVollenden
// then reads the start picture, fills the menus of the bar, creates every other registered
// window in its order, runs their creation handlers in theirs, applies the start settings
// that reach them, enables the commands whose windows exist and runs the first
// resubmission check.
TForm1* HauptfensterStarten();
void StartVollenden(TForm1& haupt);
// Both steps at once; returns the main window.
TForm1* TarifoStarten();

// How long the start waits at most for the main window to be drawn, in ms.
inline constexpr unsigned kErstesBildHoechstens = 500;

// The whole program: the main window, shown and drawn, then the rest of the start, then the
// message loop until the main window closes. A start error is shown and ends the program
// with exit code 1.
int TarifoAusfuehren(const std::vector<std::string>& parameter);

} // namespace tarifo
