// The automatic modes: Ofenix as a calculation service. The file automat takes jobs
// "ofe_autoimp*.txt" from the user folder and answers each with "ofe_autoexp*.txt" (mode 1
// with the user interface, 2 one job, 3 until a job ends it); the web automat (mode 9)
// serves an order system through a transit folder, keeps saved projects in the Halde folder
// and takes templates from the Vorlagen folder. The graphic window's 100 ms timer starts
// modes 2, 3 and 9 on its first tick and runs a web cycle every second tick (the shell puts
// these functions behind its hooks); mode 1 starts and stops with the automat button.
// Neither automat waits for a clock while jobs are there: the file automat looks again at
// once, the web automat's next cycle follows an answered job, and both wake when a job
// file in their folder is complete.
#pragma once

#include "app/exchange_reader.h"
#include "common/program_state.h"

#include <string>
#include <string_view>

namespace rtl {
class FolderWatch;
}

namespace ofenix {

// The automat is running; the calculation knows it as `AutomatikLaeuft`.
inline bool& AutomatLaeuft = AutomatikModus;
// The web automat's folders, read when it starts.
extern std::string WebTransitOrdner;
extern std::string WebHaldeOrdner;
extern std::string WebVorlagenOrdner;
// File name of the last web job read, for the tray balloon.
extern std::string LetzterAuftrag;
// An answer could not be written (its job was kept): the program ends with an error code.
extern bool AutomatFehlgeschlagen;
// The web automat's flag WebAutomatAktiv lives in common/program_state.h.

inline constexpr std::string_view AutomatAuftragMuster = "ofe_autoimp*.txt";
// Longest pause between two looks of the file automat that found no job; a job file that
// its client completes ends it at once.
inline constexpr int AutomatPause = 200; // ms

bool f_AutomatAktiv();        // AutomatModus above 0
bool f_AutomatDauerbetrieb(); // modes 1, 3 and 9 go on after a job

std::string P_ImpName(); // "ofe_imp" + WebAutomatKennung
std::string P_ExpName();
std::string P_ErgName();
std::string P_ImpMuster(); // P_ImpName() + "*.txt"
// A template name joined to the template folder.
std::string P_VorlagenPfad(std::string_view name);

// The first job file of the folder matching the pattern, as a path in that folder; empty
// when there is none. Only plain files count, and no name that another system would read
// as a path; a job that could not be taken out of the folder is not taken again, and a job
// that its client is still writing is taken once it is complete.
std::string f_ErsterAuftrag(const std::string& ordner, std::string_view muster);
// The result file of a file automat job: "ofe_autoimp" in its name becomes "ofe_autoexp".
std::string f_AutomatErgebnisDatei(const std::string& auftrag);

// The files of one web job; all but the project lie in the transit folder.
struct TWebDateien {
    std::string Auftrag;
    std::string Kopie;     // in the transit folder's sub-folder "Imp"
    std::string Ergebnis;  // "ofe_exp..."
    std::string Bericht;   // "ofe_erg..."
    std::string Protokoll; // the result's name with ".chk"
    std::string Projekt;   // the result's name with ".ofp", in the Halde folder
};
TWebDateien f_WebDateien(const std::string& auftrag);

// The longest line a job may hold; longer ones are no job's.
inline constexpr std::size_t AuftragZeileMax = 65536;
// A job's text that is no job's at all (bytes that are no text, an overlong line); Nr 0
// when it may be imported.
TAuftragFehler f_AuftragstextPruefen(std::string_view text);
// Where a job waits, out of its folder's pattern, until its answer is written.
inline constexpr std::string_view AuftragInArbeitEndung = ".inarbeit";
std::string f_AuftragInArbeit(const std::string& auftrag);
// Puts the jobs back that a run cut off (killed) before their answers were written.
void P_AutomatAuftraegeZurueckholen();
// Logs what the automat could not do and marks the run as failed.
void P_AutomatFehlerMelden(const std::string& text);

// One look of the file automat: the first job of the user folder is read, imported,
// calculated and answered with its result file. False when there was no job to take.
bool f_AutomatAuftragBearbeiten();
// Starts the file automat, or stops it when it runs (a second call from inside the loop).
// Works jobs until the mode has done its pass, a job ends the automat or the program
// ends; then closes the main window when not interactive.
void P_AutomatSchleife();

void P_WebAutomatStarten();
// The watch of the transit folder while the web automat runs; its completed jobs wake the
// graphic window's web cycle. nullptr when stopped or the folder cannot be watched.
rtl::FolderWatch* f_WebAutomatWache();
// One cycle of the web automat: at most one job of the transit folder. The job stays there
// until its answer is written, then moves to the folder "Imp"; a job whose answer cannot be
// written stays, is not taken again by this run, and the run ends with an error code. True
// when it worked one: the next may be waiting already.
bool P_WebAutomatZyklus();

// The tray icon with the program's command line as its hint; the balloon with a text and
// the time.
void P_AutomatSymbol(bool sichtbar);
void P_AutomatMeldung(const std::string& text);
void P_WebAutomatMeldung(const std::string& text);

// The start state of the automatic modes (program start, and between tests).
void P_AutomatZustandZuruecksetzen();

} // namespace ofenix
