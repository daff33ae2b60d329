// The contents of a new project: every record of the project filled with its defaults, the
// common settings in force, standard ambient temperatures and a standard system concept.
#pragma once

namespace ofenix {

// Clears the project record to the zero state of program start, so that nothing of the
// project open before (addresses, element strings, check inputs) reaches the new one.
void P_ProjektLeeren();

// Makes the project record a new project: clears it, then sets every default in order and
// lets the component models derive what follows from them. Also empties the designation and
// the file name of the project.
void P_ProjektVorgaben();

// The ambient temperatures and the outside air, then their standard values.
void P_UmgebungVorgaben();

} // namespace ofenix
