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
// The automatic mode is processing jobs. The component models and the calculation know it
// as `AutomatikLaeuft`: checks then count errors only and skip their interactive steps.
extern bool AutomatikModus;
inline bool& AutomatikLaeuft = AutomatikModus;
// The job of the automatic mode: its mode number (9 takes the operating modes from an
// imported job), whether that preset is in force, and the job's positive-pressure and wet
// flags.
struct TAutomatikAuftrag {
    int Modus = 0;
    bool VorgabeAktiv = false;
    bool Ueberdruck = false;
    bool Feucht = false;
};
extern TAutomatikAuftrag AutomatikAuftrag;
// The start switch /T with the value 1: test mode with the calculation test log.
extern bool TestModus;
// Number of the user chosen at start.
extern int AktuellerBenutzer;
// Lines of "OEM_FileList.csv", read at start in the interactive modes.
extern rtl::TStringList OemDateiListe;
// Program-configuration flag of the program information record, set by the edition set-up
// of the customer editions 31 and 90.
extern bool ProgrammKonfigFlag;
// Version of the running program, "major.minor.release", set at start.
extern std::string ProgrammVersionText;
// Set once the program ends: no further close request is granted, and served pictures are
// no longer given back.
extern bool ProgrammEndet;
// The web automatic mode is switched on: the graphic window's timer works its cycle every
// second tick.
extern bool WebAutomatAktiv;

} // namespace ofenix
