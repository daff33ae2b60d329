// The files of varoauslegung, named the Windows way relative to the program's folders, and
// the boiler hand-over ".\ini_csv\kesseluebergabe.ini" with its start-up checks. The
// tables and pictures lie in the program folder; the hand-over and the basket in the
// user's working folder, whatever the current folder.
#pragma once

#include <string>

namespace varoauslegung {

inline constexpr const char* DatenOrdner = ".\\Daten\\";
inline constexpr const char* KesselDatei = ".\\ini_csv\\kesseluebergabe.ini";
inline constexpr const char* GeraeteDatei = ".\\ini_csv\\werzdat_vdi3805.csv";
inline constexpr const char* MaterialDatei = ".\\ini_csv\\material.csv";
inline constexpr const char* BildDW = ".\\bilder\\DW_am_geb.bmp";
inline constexpr const char* BildEW = ".\\bilder\\EW_im_geb.bmp";
inline constexpr const char* TeileEW = "senkrecht_ew.csv";
inline constexpr const char* TeileDW = "senkrecht_dw.csv";
inline constexpr const char* ArtikelDatei = "0artikel.csv";

// The user's working folder of the program (in the user's application data).
std::string Arbeitsordner();
// A name as above, found on disk without regard to case: in the working folder when it
// holds the file, else in the program folder.
std::string Pfad(const std::string& name);
// Where the program writes a file of that name: in the working folder, its sub-folder
// created.
std::string SchreibPfad(const std::string& name);

// Empty default.
std::string KesselIniLesen(const std::string& abschnitt, const std::string& schluessel);
void KesselIniSchreiben(const std::string& abschnitt, const std::string& schluessel, const std::string& wert);

// The first failed start-up check as its message; empty when all pass. Ofenix not set up
// on this machine fails first.
std::string StartPruefung();

// The hidden maintenance fill: section "Kessel_3" from the first line of "vdi.csv" (after
// three header lines) with a rated output of 60. The text to show.
std::string KesselDreiAusVdi();

} // namespace varoauslegung
