// The field list of the price and working tables: the layout of "0Leer.dbf", of the
// grid's empty table "Leer.dbf" and of every "read_<s>_<w>.dbf" and "write_<s>_<w>.dbf".
// Every field is text; amounts are written "%8.2f" with the decimal comma.
#pragma once

#include <vector>

#include "platform/db/dbf.h"

namespace tarifo {

inline constexpr const char* kLeereTabelle = "Leer.dbf";
inline constexpr const char* kLeereVorlage = "0Leer.dbf";

const std::vector<db::TFieldDef>& ArbeitsTabellenFelder();

} // namespace tarifo
