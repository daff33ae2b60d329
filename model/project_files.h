// Opening and saving every file that holds project data: the project, last sessions, start
// templates, the current copy, component files of appliances, flue sections and soot fire,
// the user configuration, address records, notes and the rich texts of the text editors.
// The file-kind character is the action code of the action that opens or saves the file.
#pragma once

#include "model/address_records.h"
#include "model/project_record.h"
#include "model/value_records.h"

#include <string>
#include <string_view>

namespace ofenix {

// The project changed since it was opened or saved; set only through P_SetzeGeaendert.
extern bool Geaendert;
// A page is open; cleared by every page builder while it builds.
extern bool SeiteBereit;
// No further last-session copy is needed.
extern bool SitzungAktuell;
// ProjektDatei (the open project's file name) lives with the project record.
// Appliance record (1..30) and section index (0..95) that the input pages show.
extern int AktWerz;
extern int AktAbs;
// The heat-generator pages know the appliance record by this name.
inline int& AktWerzNr = AktWerz;
// The start page drives the inputs by the classification; cleared once a project or an
// exchange file was opened.
extern bool KlassifizierungsEingabe;
// The address record an address file is read into and written from.
extern TAdresse AdressPuffer;

// File kinds that are no printable characters.
inline constexpr char DateiArtUserCfgStill = 34; // user configuration, saved without messages
inline constexpr char DateiArtProjektSpeichern = 39;
inline constexpr char DateiArtRichText1 = 64;

// Reads the file and takes it over as its kind says. False when it could not be read, a
// check failed, its data is damaged or the kind reads no file; with `melden` the reason is
// prepared as a numbered message (caption: the file name without folder).
bool f_DateiLaden(const std::string& name, char art, bool melden);
// Builds the file's bytes for the kind and writes them. False when the write failed, the
// kind writes no file or there was nothing to write.
bool f_DateiSpeichern(const std::string& name, char art, bool melden);

// Kinds '-', ',' and '.' in two steps, for a caller that keeps what was read: the file's
// stored record over the project record (false when its data is damaged, reported with
// `melden`), then the migrations for the file's format and version.
// Whether a template file stores every field of the record (an unpacked one in the
// program's own schema): read over the record it leaves nothing of what was there before.
bool f_VorlageVollstaendig(std::string_view datei);
bool f_VorlageDatenLesen(const std::string& name, bool melden, std::string_view datei);
void P_VorlageMigrieren(char format, std::string_view version);

// True when `name` is the open project's file and someone else (another user, another
// program) has replaced or written it since this program opened or last saved it: saving
// now would silently throw their work away. A missing file counts as unchanged.
bool f_ProjektDateiFremdGeaendert(const std::string& name);
// Forgets which state of which file the open project was read from or saved as.
void P_ProjektDateiStandVergessen();

// Sets `Geaendert` while a page is open; a change refreshes the file group of the toolbar.
void P_SetzeGeaendert(bool wert);

// Migrations after a project was read: the section arrays of a file written before they
// were enlarged move to their places, and older program versions get their fixes. The
// draught-demand compensation of a heat exchanger is derived from its old pressure choice
// only where the file held no such check value.
void P_AbschnitteUmsetzen(char format);
void P_ProjektAltVersion(std::string_view version);

} // namespace ofenix
