// The updater's command line as Ofenix gives it ("/POK1", "/L" and its language number,
// "/F" and its own executable) and the restart of Ofenix when the updater's window closes.
#pragma once

#include "platform/win/process.h"

#include <functional>
#include <string>
#include <vector>

namespace fetchora {

// The language of the window: the number after the last "/L" (either case) that is a whole
// number; 1 (German) without one.
int SpracheAusParametern(const std::vector<std::string>& parameter);

// The program to start again: the third parameter without its first two characters ("/F"),
// when that names an existing file. Empty otherwise.
std::string NeustartProgramm(const std::vector<std::string>& parameter);

// How a program is started; tests put a recorder in. The default hands it to the shell.
using TProgrammStarter = std::function<bool(const win::TStartInfo& info)>;
extern TProgrammStarter ProgrammStarten;

// Whether a file may be started again: a program of the suite inside the suite's program
// folder (the updater's own or Ofenix's registered one). A command line must not make the
// updater start anything else.
bool NeustartErlaubt(const std::string& datei);

// Starts the program of NeustartProgramm with "/E0" in its own folder; false when there is
// none, it is refused (verweigert then names it) or it did not start.
bool OfenixNeuStarten(const std::vector<std::string>& parameter, std::string* verweigert = nullptr);

} // namespace fetchora
