// What became of an automat job: the result codes derived from the calculation, the automat
// result file "[Automat-Ergebnis]", and in the web automat the job log and the result
// report "[RESULT]" made from the calculation's report scripts.
#pragma once

#include "platform/rtl/array.h"
#include "platform/rtl/files.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

// Result codes: -1 negative, 0 not determined or not applicable, 1 positive.
extern std::int32_t ErgGesamt;                        // ERG
extern std::int32_t ErgDruck;                         // ERGP
extern rtl::Array<std::int32_t, 1, 4> ErgMassenstrom; // ERGPMA..ERGPMD
extern std::int32_t ErgUnterdruck;                    // ERGPU
extern std::int32_t ErgUeberdruckVerb;                // ERGPV
extern std::int32_t ErgUeberdruckScho;                // ERGPS
extern std::int32_t ErgTemperatur;                    // ERGTIO
extern std::int32_t ErgTemperatur2;                   // ERGTIR

// Times of the job being worked on in the web automat.
extern rtl::TDateTime JobBeginn;
extern rtl::TDateTime RechenBeginn;
extern rtl::TDateTime RechenEnde;
extern rtl::TDateTime JobEnde;

void P_ExportErgebnisLeeren();
// Derives the codes from the calculation. Nothing is derived after an input error, without
// valid results or when the best result kind was not judged: the overall code then stays 0,
// as a run that judged nothing is no pass.
void P_ExportErgebnisErmitteln();
// -1 when nominal failed or (with the smallest output) smallest failed; else 1 when one of
// them passed; else 0.
std::int32_t f_ErgebnisVerknuepfen(std::int32_t nenn, std::int32_t kleinst, bool mitKleinster);
// key "=" the sign of the code.
void P_ErgebnisZeile(rtl::TStringList& liste, std::string_view schluessel, std::int32_t code);

// The lines of the automat result file.
void P_AutomatErgebnisListe(rtl::TStringList& liste);
// Writes the result file, and with both a log and a check file the job log once the check
// file can be read (or the wait for it is over). Files are written whole through the
// safe write, so a reader never sees half a file; the result file waits for the disk as
// `sicherung` says. False when a write failed.
bool P_AutomatErgebnisSchreiben(const std::string& ergebnis, const std::string& protokoll,
                                const std::string& pruefDatei, rtl::WriteSync sicherung = rtl::WriteSync::None);
// The result report of the web automat; false when it could not be written.
bool P_ResultDateiSchreiben(const std::string& datei);
// One report-script line as a report line; einer: the project has one heat generator.
std::string P_BerichtZeileUmsetzen(std::string_view zeile, bool einer);
// "hh h mm m ss s uuuuuu": the time of day, each part cut.
std::string P_ZeitText(rtl::TDateTime t);

} // namespace ofenix
