// Whole-file reading and writing with the program's retries and messages, and the file
// and name routines the whole program uses. Routines with `melden` prepare a numbered
// message (caption and parameter: the file name without folder) when they fail.
#pragma once

#include "platform/rtl/files.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

// Reads anzahl bytes from the start (the whole file when negative) while keeping writers
// out; on failure out keeps its value (message 20040).
bool f_DateiEinlesen(const std::string& name, std::string& out, bool melden, std::int64_t anzahl = -1);
// Replaces the file's content; the old content survives a failed write. Four attempts
// 300 ms apart for a file that another opener holds (message 20050).
bool f_DateiSchreiben(const std::string& name, std::string_view text, bool melden,
                      rtl::WriteSync sync = rtl::WriteSync::FileAndFolder);
// With "*" or "?" in the name part, any matching directory entry counts.
bool f_DateiVorhanden(const std::string& name);
// True when the file existed and is gone; a deletion that keeps failing is retried a
// bounded number of times.
bool f_DateiLoeschen(const std::string& name);
// True as soon as the file could be read to its end; up to 100 attempts 100 ms apart, for
// files that another program is still writing; a folder is refused at once.
bool f_DateiLesbar(const std::string& name);
bool f_DateiKopieren(const std::string& quelle, const std::string& ziel);

void P_Dateiendung(std::string_view name, std::string& endung);
void P_DateiNameOhneEndung(std::string_view name, std::string& aus);
void P_ProjektNameAusDatei(std::string_view name, std::string& aus);
// True when the file lies on a removable, CD-ROM or RAM disk.
bool f_WechselLaufwerk(const std::string& name);
void P_ErsteDatei(std::string_view ordner, std::string_view muster, std::string& aus);
bool f_MapDateiVorhanden();

// Attempts and pauses of the retrying routines.
inline constexpr int SchreibVersuche = 4;
inline constexpr int SchreibPause = 300;
inline constexpr int LoeschVersuche = 10;
inline constexpr int LoeschPause = 100;
inline constexpr int LeseVersuche = 100;
inline constexpr int LesePause = 100;

} // namespace ofenix
