// Last-session copies of the project in the user's own sub-folder (number 0 the newest,
// at most ten kept) and the packed current copy that the e-mail functions attach.
#pragma once

#include <string_view>

namespace ofenix {

inline constexpr std::string_view AktuelleKopieName = "ofe_ACT.ofp";
// Session files 0..9 take part in the rotation.
inline constexpr int SitzungsDateienMax = 10;

// The project changed and no session copy holds that change yet.
bool f_SicherungNoetig();
// Writes the project as the newest session file and keeps `AnzahlLetzteSitzungen` files.
// The new copy is written before any old one moves, so a failed write keeps every session
// as it was; only a written copy makes the session current.
bool f_SitzungSichern();
// Writes the packed current copy "ofe_ACT.ofp".
bool f_AktuelleKopieSpeichern();

} // namespace ofenix
