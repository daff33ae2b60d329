// The calculation back to a fresh start, with the component models below it: results, scripts,
// check messages, networks, optimisation and search state emptied, the hooks back to their
// defaults (program end, and between tests).
#pragma once

namespace ofenix {

void P_RechnungZuruecksetzen();

} // namespace ofenix
