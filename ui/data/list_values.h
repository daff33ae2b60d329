// Working with the values of the selection lists rather than with their display: the list
// numbers the pages ask for by context, the list line a number snaps to, and the user's own
// lists, small files of selection lines loaded into the current selection list. No window is
// involved; the list fields that show and edit the user lists build on this.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

// List numbers by edition and context; f_AuswahlListe4140, 8014, 8634 and 8634b are with
// the editions (model/shell_services.h), 8636 with the lists (selection_lists.h).
std::int32_t f_AuswahlListe8012();
// The transition pieces of flue section n: 38630 in edition 90 when n is below 1 or the
// first layer of its first cross-section has a material code from 110 to 199.
std::int32_t f_AuswahlListe8630(int abschnitt);
std::int32_t f_AuswahlListe8632();
std::int32_t f_AuswahlListe8634c();
// The catalogue list of the fittings of geometry slot i: 8630 (by edition) for 1 to 4, 8632
// for 5 to 8, 8634c for 9; 0 outside 1..9.
std::int32_t f_ZubehoerListeNr(int i);

// Index of the line of `AuswahlListe` with the smallest number at or above the target among
// the numbers from unten to oben (all within the tolerance); of two equally near lines the
// later. The stand-ins -999992 and -999993 and lines without a number never count; -1 when
// no line qualifies.
int f_NaechsterListenIndex(double ziel, double unten, double oben);

// Loads `AuswahlListe` from the file (unscrambling each line when asked) and puts the fixed
// lines in front as asked: the delete line, the other line, then the separator, which comes
// with either of them. False, and `AuswahlListe` unchanged, when the file is missing or
// cannot be read.
bool P_ListeAusDateiLaden(const std::string& datei, bool entschleiern, bool mitLoeschen, bool mitAndere);

// Where a user list file lives: "User_GDH.csv" and "User_ADR.csv" in the common user folder,
// every other one ("User_VER.csv", "User_WRZ.csv", "User_SCH.csv") in the current user's
// sub-folder.
std::string f_BenutzerListenPfad(std::string_view name);

} // namespace ofenix
