// The lines in front of project and component files: the 79-character identification line
// (`TDateiKennung`) that lets a reader reject a wrong or newer file before decoding, and the
// 1000-character summary line (`TProjektSuchzeile`) that the project folder index copies
// without unpacking the project. Both are plain code page 1252 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ofenix {

inline constexpr std::size_t DateiKennungLaenge = 79;
inline constexpr std::size_t ProjektSuchzeileLaenge = 1000;
// Where the stored project starts in a project file.
inline constexpr std::size_t ProjektDatenStart = DateiKennungLaenge + ProjektSuchzeileLaenge;

inline constexpr std::string_view ProduktWort = "OFENIX ";
// The format this program writes; a file of a later format comes from a newer program.
inline constexpr char DateiFormat = 'C';

// The identification line for a file kind, written now by this program.
std::string f_DateiKennung(char art);
// The summary line of the current project.
std::string f_ProjektSuchzeile();

// Put the line in front of the data.
void P_DateiKopfSetzen(std::string& daten, char art);
void P_ProjektUebersicht(std::string& daten);

// Readers of the first 79 characters of a file; missing characters read as blanks.
std::string_view f_KennungProduktWort(std::string_view datei); // characters 1-7
char f_KennungFormat(std::string_view datei);                  // character 8, a blank as 'A'
std::string f_KennungVersion(std::string_view datei);          // characters 9-20, trimmed
std::string_view f_KennungArt(std::string_view datei);         // characters 24-26

// The product word matches and "PRO" occurs within the identification line.
bool f_IstProjektKennung(std::string_view datei);
// The product word matches and the kind code is `art` ("WRZ", "VER" ...).
bool f_HatKennung(std::string_view datei, std::string_view art);

} // namespace ofenix
