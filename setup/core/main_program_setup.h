// The main program's own setup, which the installation run starts from the medium and
// waits for: it registers Ofenix in the program folder it finds, with its data and user
// folders in the user's folders of the machine, never in the program folder, which may be
// read-only.
#pragma once

#include <string>

namespace montano {

// The folder holding the main program for a setup in the folder setupOrdner: that folder
// itself, else the medium's root two levels up (a program folder of the suite holds the
// setup in "4705/Mivo"). Empty when neither holds the program.
std::string HauptprogrammOrdnerSuchen(const std::string& setupOrdner);

// Registers the program folder and executable, the shared ini file when none is named
// yet, and the data, configuration and user folders when none are set, creating them.
// The values go into the registry and the shared ini file, which the programs read first.
// False, with the reason, when a value or folder cannot be written.
bool HauptprogrammRegistrieren(const std::string& programmOrdner, std::string& fehler);

} // namespace montano
