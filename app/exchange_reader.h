// Reading an exchange text file into the current project: automat jobs, the files named by
// /I and /J, the files of outside offer programs and the price tool's interface file. The
// reader is tolerant: sections, keys and values it does not know are skipped, and nothing
// in a file can reach beyond the records of the project.
#pragma once

#include "common/program_state.h"
#include "platform/rtl/array.h"
#include "platform/rtl/files.h"
#include "platform/rtl/stringlist.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

// Set while an import runs; the schematic is not redrawn meanwhile.
extern bool AustauschImportLaeuft;
// Left by the import for the automatic modes and the optimisation.
extern bool WebAutomatSpeichern;
extern bool DurchmesserOptimieren;
extern bool EinfacheAnlage;
inline bool& UeberdruckVorgabe = AutomatikAuftrag.Ueberdruck;
inline bool& FeuchtVorgabe = AutomatikAuftrag.Feucht;
// Operating-mode candidate list per flue-section index (the size lists per part family
// are the dimensioning search's own).
extern rtl::Array<std::string, 0, 95> BetriebsweisenListe;
// The project file the import opened last.
extern std::string LetzteProjektDatei;
// The values of the project the last import's file could not carry, one line each with
// the value they kept; empty when the file carried all.
extern std::string AustauschNichtGetragen;
// Whether the last exchange file read came in (the file dispatcher answers false for it).
extern bool AustauschEingelesen;
// Why the last file the user named was not taken, as the number of the message that says
// so; 0 when it was taken or could not be read at all.
extern std::int32_t AustauschAbgelehnt;
inline constexpr std::int32_t AbgelehntKeinInhalt = 20088;     // nothing the reader knows
inline constexpr std::int32_t AbgelehntUnvollstaendig = 20089; // our own file, cut before its end

// Why a job could not be done as it asked: its number (0 when it could) and a text naming
// the reason, as the automat answers them.
struct TAuftragFehler {
    std::int32_t Nr = 0;
    std::string Text;
};
inline constexpr std::int32_t afKeinText = 1;       // bytes that are no text
inline constexpr std::int32_t afKeinInhalt = 2;     // no section or key the reader knows
inline constexpr std::int32_t afZeileZuLang = 3;    // a line longer than any job's line
inline constexpr std::int32_t afNichtGeladen = 4;   // the project named could not be read
inline constexpr std::int32_t afNichtGespeichert = 5; // the project could not be saved
inline constexpr std::int32_t afNameNichtErlaubt = 6; // a file name outside the user's folders
inline constexpr std::int32_t afBerechnung = 7;     // the calculation broke off
// The first thing the last import could not do; Nr 0 when it did all.
extern TAuftragFehler AustauschFehler;
// Lines of the last import that named a section or a key the reader knows.
extern int AustauschBekannteZeilen;

// The project file a file names for reading or writing, inside the user's folders: a plain
// name in the data folder, a path only inside the data or the user folder. Empty for any
// other name.
std::string f_AustauschProjektDatei(std::string_view name);

// Deletes the result file, reads the file (waiting a bounded time for a writer that still
// holds it), moves it to the copy name or deletes it (not for the price tool's interface
// file, kinds 9 and 10), and imports it. False when the file could not be read or held the
// automat's end signal. A failed copy keeps the file.
bool f_AustauschDateiEinlesen(const std::string& datei, const std::string& kopie,
                              const std::string& ergebnis);
// Imports a file the user named (command line or file dialog): it is read and imported like
// a job, but stays where it is - it is the user's file, not a job to take away. A file saved
// again in UTF-8 is read in the program's code page. A file with nothing the reader knows,
// or one this program wrote that ends before its result section, leaves the project as it
// was and says why in `AustauschAbgelehnt`.
bool f_AustauschDateiUebernehmen(const std::string& datei);
// Reads the whole file, waiting a bounded time for a writer that still holds it; false
// when it could not be read.
bool f_AustauschDateiLesen(const std::string& datei, std::string& text);
// A text saved in UTF-8 (with or without its mark) brought to the program's code page; any
// other text stays as it is.
void P_AustauschTextKodierung(std::string& text);
// The same, telling a file that could not be read (it stays where it is) from one that
// held the end signal. The copy is written whole through a rename and flushed to the disk
// as `kopieSicherung` says before the file is deleted.
enum class TAustauschEinlesen { NichtGelesen, Ende, Weiter };
TAustauschEinlesen f_AustauschDateiImportieren(const std::string& datei, const std::string& kopie,
                                               const std::string& ergebnis,
                                               rtl::WriteSync kopieSicherung = rtl::WriteSync::FileAndFolder);

// Imports lines; false only when the automat's end signal was read.
bool f_AustauschZeilenEinlesen(const rtl::TStringList& zeilen);
// The same for a whole text of CR LF, LF or CR lines.
bool f_AustauschTextEinlesen(std::string_view text);

// Applies one key of the chimney section in the current record; false when the key means
// nothing there.
bool f_AustauschWertEinlesen(std::string_view schluessel, std::string_view wert);

// Takes the next comma-separated fitting entry off the list and writes it as count,
// separator, kind, separator, angle.
void P_WiderstandEintrag(std::string& liste, char trenner, std::string& eintrag);

// Fewer than two levels, or no level with two or more appliances.
bool f_KeineKaskade();

} // namespace ofenix
