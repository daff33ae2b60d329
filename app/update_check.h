// The update check at start: at most once per configured interval the update server's file
// list is fetched and compared with the list of installed files that the updater keeps. The
// check installs nothing and runs nothing it fetched; it swaps in a new copy of the updater
// that an earlier update left behind and records the state the start page shows.
#pragma once

#include "platform/rtl/stringlist.h"
#include "platform/rtl/types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

// 0 not checked, 1 the server list could not be fetched, 2 up to date, 3 newer files.
enum : int { UpdateNichtGeprueft = 0, UpdateListeFehlt = 1, UpdateAktuell = 2, UpdateNeuer = 3 };
extern int UpdateStand;

// Intervals of `QuillonAbstand` with a meaning of their own; any other number counts days.
enum : int { UpdateJederStart = 888888, UpdateNie = 999999, UpdateSonntags = 777777 };

// The server's address unless the setting "QuillonServer" names another; the list lies
// below it.
inline constexpr const char* StandardUpdateServer = "https://update.mivo.example";
inline constexpr const char* UpdateListeAdresse = "/QLNFiles/QLNFileList.txt";
inline constexpr std::string_view UpdateServerListeName = "QLNFileList.txt";
inline constexpr std::string_view UpdateLokaleListeName = "QLNFileList0.txt";
inline constexpr std::string_view UpdaterName = "Fetchora.exe";
// The third field of a local line whose file is downloaded but not yet installed.
inline constexpr std::string_view LokalGeladenMarke = "[DLOK]";
inline constexpr std::string_view UpdaterNeuName = "$Fetchora.exe";

// One line of the server list: "name;version;size", a checksum may follow as a fourth
// field.
struct TUpdateZeile {
    std::string Name;
    int Version = 0;
    std::int64_t Groesse = 0; // 0 when it is not a whole number; nothing reads it
};
// False for a line whose name is empty or would leave the program folder, or whose version
// is not a whole number.
bool f_UpdateZeileLesen(std::string_view zeile, TUpdateZeile& z);

bool f_ProgrammOrdnerBeschreibbar();
// Coarse day count: year * 365 + month * 30 + day of month.
int f_UpdateTagNummer(rtl::TDateTime tag);
// The check is due today (or on the day given); stores the day when due or when none was
// stored yet.
bool f_UpdatePruefungFaellig();
bool f_UpdatePruefungFaellig(rtl::TDateTime heute);
// The updater in the update folder of the program folder.
std::string f_UpdaterPfad();
// Copies the updater's new copy over the updater when there is one; a failed copy leaves
// the old updater.
void P_UpdaterTauschen();
bool f_UpdaterVorhanden();
// Fetches an address into a file, its folder created when missing (start-up error 31 when
// that is impossible). The transfer is limited in time and size.
bool f_DateiHerunterladen(const std::string& adresse, const std::string& ziel);
// Base address of the update server, without a trailing "/".
std::string f_UpdateServerAdresse();
// Server lines that are newer than what the program folder holds: the file is missing, or
// the local list gives a lower version (none counts as 0), or the same one marked as
// downloaded but not installed. The local list itself never counts.
int f_NeuereDateienZaehlen(const rtl::TStringList& server, const rtl::TStringList& lokal);
// The state 0 to 3 of the server's list against the installed files; a fetched text of
// which not one line reads as a list line (an error page sent as a success) is no list.
int f_UpdateStandErmitteln();
// The start's step, in the interactive modes once the start window shows: no check when a
// project or exchange file was handed over or /E0 forbids it.
void P_UpdatePruefungStart();

} // namespace ofenix
