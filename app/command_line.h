// Start parameters of Ofenix: the first line of "ofe_par.txt" in the program folder or the
// command line, turned into the globals that decide the mode of the whole run.
#pragma once

#include "common/program_state.h"
#include "platform/rtl/array.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ofenix {

inline constexpr std::string_view ParameterDateiName = "ofe_par.txt";

// Index 0 the program path, 1..15 the trimmed parameters.
extern rtl::Array<std::string, 0, 15> Parameter;
// Non-empty parts of the parameter file, or the number of command-line arguments (which
// may exceed 15).
extern int ParameterAnzahl;

extern int BenutzerParam;               // /U, -1 when not given
extern int SpracheParam;                // /L, -1 when not given
extern int DialektParam;                // /D, -1 when not given
extern int InfoParam;                   // /H
extern std::string ProjektDateiParam;   // /F or a single parameter without switch
extern std::string AustauschDateiParam; // /I or /J
extern bool AustauschDateiJ;
extern int ErweitertParam;      // /X: above 0 extended mode, above 1 also the bill of materials
extern bool StartUpdateErlaubt; // /E0 forbids the update check at start
// 0 none, 1 interactive file automat, 2 one job, 3 file automat, 9 web automat.
extern int AutomatModus;
extern std::string WebAutomatKennung; // the characters after /A9, upper case
extern bool HauptfensterZeigen;
// The mode flags the other layers know under these names.
inline bool& Interaktiv = InteraktiverModus;
inline bool& MeldungenErlaubt = MeldungenAktiv;
extern std::uint8_t SchnittstellenArt;
// The project file an outside offer program named; the program end writes the project back
// into it. Empty when none did.
extern std::string SchnittstellenProjektDatei;
// That file lay there but could not be opened: the end does not write over it unasked.
extern bool SchnittstellenProjektUnlesbar;

// The process's own command line: path of the program, then its arguments. Arguments
// come from the system as UTF-8 and are kept in code page 1252.
void P_KommandozeileSetzen(int argc, const char* const* argv);
void P_KommandozeileSetzen(std::vector<std::string> argumente);

// Value of a switch: the first non-empty parameter 1..15 that begins with it (letter case
// ignored), without the switch and trimmed; empty when none begins with it.
std::string f_ParameterWert(std::string_view schalter);

// Reads the parameters and sets every start global. A value of /U, /L, /D, /H or /X that
// is no number counts as not given.
void P_ParameterLesen();

} // namespace ofenix
