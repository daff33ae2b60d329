// The files of varoauslegung, all relative to the current folder and named the Windows
// way, and the boiler hand-over ".\ini_csv\kesseluebergabe.ini" with its start-up checks.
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

// A name as above, found on disk without regard to case.
std::string Pfad(const std::string& name);

// Empty default.
std::string KesselIniLesen(const std::string& abschnitt, const std::string& schluessel);
void KesselIniSchreiben(const std::string& abschnitt, const std::string& schluessel, const std::string& wert);

// The first failed start-up check as its message; empty when all pass.
std::string StartPruefung();

// The hidden maintenance fill: section "Kessel_3" from the first line of "vdi.csv" (after
// three header lines) with a rated output of 60. The text to show.
std::string KesselDreiAusVdi();

} // namespace varoauslegung
