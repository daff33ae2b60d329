// The program's main block: the start sequence up to the message loop, and the loop.
#pragma once

#include <string>
#include <vector>

namespace tarifo {

class TForm1;

// The command-line parameters without the program path, as the start got them.
const std::vector<std::string>& ProgrammParameter();
void ProgrammParameterSetzen(std::vector<std::string> parameter);

// Creates the windows in their order (the main window first, then every registered one),
// runs the creation handlers in their order, shows the start picture and runs the first
// resubmission check. Returns the main window; a start error (no installed folder because
// the setup never ran, a missing system or weight table, an unreadable empty table) raises.
TForm1* TarifoStarten();

// The whole program: the start, then the message loop until the main window closes.
// A start error is shown and ends the program with exit code 1.
int TarifoAusfuehren(const std::vector<std::string>& parameter);

} // namespace tarifo
