// State of the run that the start-up sets and the base services read. Like the globals of
// the original units they start zeroed.
#pragma once

#include "platform/rtl/stringlist.h"

#include <string>

namespace ofenix {

// The program runs with its windows (not in the automatic modes 2, 3 and 9).
extern bool InteraktiverModus;
// The program folder passed the write test at start.
extern bool ProgrammOrdnerBeschreibbar;
// Rows 15 and 16 of the data-file table are built with line numbers and language filler.
extern bool TexteNummerieren;
// Numbered messages and start-up errors are shown only while this is on.
extern bool MeldungenAktiv;
// The automatic mode is processing jobs.
extern bool AutomatikModus;
// Number of the user chosen at start.
extern int AktuellerBenutzer;
// Lines of "OEM_FileList.csv", read at start in the interactive modes.
extern rtl::TStringList OemDateiListe;
// Program-configuration flag of the program information record, set by the edition set-up
// of the customer editions 31 and 90.
extern bool ProgrammKonfigFlag;
// Version of the running program, "major.minor.release", set at start.
extern std::string ProgrammVersionText;

} // namespace ofenix
