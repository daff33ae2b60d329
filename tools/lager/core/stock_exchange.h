// The exchange of the stock file with the dBASE table "QLAGER.DBF", which the user edits
// in the spreadsheet program. The table is not created here: it must exist with the
// columns ARTID, SOLL, IST, PLUS_MINUS, SYSTEM, DN, BEZEICHNG and PREIS.
#pragma once

#include "platform/db/table.h"
#include "tools/lager/core/stock_record.h"

#include <string_view>
#include <vector>

namespace roriz {

inline constexpr std::string_view TabellenName = "QLAGER.DBF";
// The correction of the actual stock that the user enters in the spreadsheet.
inline constexpr std::string_view KorrekturFeld = "PLUS_MINUS";

// Opens the table (folder and name set), empties it and appends one row per record, with
// the correction 0; closes it again. A value wider than its column is refused before the
// table is emptied (ELagerFehler), as the cut text would come back cut.
void TabelleFuellen(db::TTable& tabelle, const std::vector<TLagerSatz>& saetze);

// The records of the table's rows in table order, each text cut to 80 characters; the
// actual stock is corrected by PLUS_MINUS when that is not 0 and then written as a number in
// the shortest form. A value that is no number raises rtl::EConvertError, a missing column
// db::EDatabaseError; the caller writes nothing then.
std::vector<TLagerSatz> TabelleLesen(db::TTable& tabelle);

} // namespace roriz
