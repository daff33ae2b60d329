// The folders of Ofenix (program, configuration, data, user, OEM and update folder), the
// path macros that settings and file lists may use, the write test of a folder, the
// deployment of a manufacturer's files into the data folder, and the wait between retries.
// Paths are native: "/" joins, and names given the Windows way are turned native here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

// Folder of the running executable with a trailing separator; set once at start.
extern std::string ProgrammOrdner;

std::string f_OhneEndBackslash(std::string_view s);
// Exactly one trailing separator; an empty text stays empty.
std::string f_MitEndBackslash(std::string_view s);
// The folder trimmed of blanks, one separator, the name, no trailing separator. An empty
// folder adds nothing, so the name stays relative.
std::string f_PfadVerbinden(std::string_view ordner, std::string_view name);

void P_SetzeProgrammOrdner();
std::string f_ProgrammPfad(std::string_view name);
inline std::string f_ProgrammUnterordner(std::string_view name) {
    return f_ProgrammPfad(name);
}
std::string f_UpdateOrdnerPfad(std::string_view name);
// The name with the first "DEU" of its file part replaced by the user's language code,
// when that file exists; else the name.
std::string f_SprachDateiname(const std::string& name);
std::string f_OemDateiPfad(std::string_view name);

// Replaces the first occurrence of each macro ("$$PROG$$", "$$DATEN$$", "$$FIRMA$$" ...),
// ignoring letter case.
std::string f_PfadMakrosErsetzen(std::string_view text);
// The name inside the folder (macros replaced), the folder created when missing; empty
// when it cannot be created.
std::string f_DateiInOrdner(std::string_view ordner, std::string_view name);
// As f_DateiInOrdner, but the joined path in every case; a newly created data folder gets
// the standard sub-folders when the user configuration asks for them.
std::string f_DateiInDatenOrdner(std::string_view ordner, std::string_view name);
// Creates the missing standard sub-folders of an existing folder; true when one was
// created (and then the OEM files are deployed).
bool f_StandardUnterordnerAnlegen(std::string_view ordner);

// The user folders of the machine root that the setup registers, and that stand in for a
// folder setting that is missing or names a folder that is gone: user files never go into
// the program folder, which may be read-only.
std::string f_VorgabeDatenOrdner();
std::string f_VorgabeBenutzerOrdner();

std::string f_KonfigDateiPfad(std::string_view name);
std::string f_DatenDateiPfad(std::string_view name);
std::string f_BenutzerDateiPfad(std::string_view name);
std::string f_NutzerDateiPfad(std::string_view name);
std::string f_FirmenDateiPfad(std::string_view name);
std::string f_NummerierteProjektDatei(int n);
std::string f_AdressImportDatei();
std::string f_TestCsvPfad();

// True when "ofe_test.txt" can be created in the folder and deleted again.
bool f_OrdnerBeschreibbar(std::string_view ordner);
// Nothing when pfad is not empty; otherwise the folder error, and the program ends.
void P_OrdnerFehler(std::string_view pfad, std::string_view ordner, std::string_view name);

// Copies the files of "OEM_FileList.csv" that are due into the data folder and records
// their versions in the user's "OEM_FileListDone.csv". A target outside the data folder
// is refused.
void P_OemDateienVerteilen();

// Waits ms milliseconds on the tick counter, letting window messages through in the
// interactive modes.
void P_Warten(std::uint64_t ms);
void P_KeineAktion();

} // namespace ofenix
