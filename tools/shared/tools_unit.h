// The state of the tools unit: the file names, the abort flag, the job, the last result,
// the appliance record and the Ofenix started. EinheitStarten runs once at program start, before the first
// window; EinheitBeenden at the end.
#pragma once

#include "tools/shared/appliance_list.h"
#include "tools/shared/automat_exchange.h"

#include <string>

namespace mivo_ofenix_tools {

// Ofenix's appliance list, the job file and the result file, as the settings give them
// (Windows-style names are resolved when used). Bare names in the current folder when
// Ofenix's program folder is not set. A program may set another appliance list.
extern std::string WsrcDatei;
extern std::string ImportDatei;
extern std::string ExportDatei;

// Ends the retries of saving a job and the wait for a result.
extern bool AutomatAbbruch;
// Longest wait for a result, and for a job file to be saved or a file to be deleted.
extern int AutomatWartezeit; // ms
extern int DateiWartezeit;   // ms

extern TImportStringList ImportListe;
extern TExportStringList ExportListe;
extern TFeu Feu;

// Reads the settings (which may create or fill the shared ini file), sets the file names
// and deletes a job or result file left from an earlier run.
void EinheitStarten();
// Leaves a started Ofenix running.
void EinheitBeenden();
// The unit back to a fresh start, with the platform below it: what EinheitBeenden clears,
// the waiting times, the cancel flag and the services at their defaults (program end, and
// between tests).
void EinheitZuruecksetzen();

// Starts Ofenix's executable (setting "ProgExe") with the parameter upper-cased; minimised
// for "/A2" and "/A3". True when it started.
bool OfenixStarten(const std::string& parameter);
// OfenixStarten("/A3").
bool OfenixAutomatStarten();
// Saves a job with AUTO=0 in section "[Programm]", which ends Ofenix's automatic mode;
// waits for nothing. False when the job could not be saved.
bool OfenixAutomatBeenden();

enum class TOfenixStatus { Unbekannt, Laeuft, Beendet };
// What is known of the Ofenix started last: Unbekannt when none was started here or it
// cannot be watched; Beendet also when its start failed.
TOfenixStatus OfenixStatus();

} // namespace mivo_ofenix_tools
