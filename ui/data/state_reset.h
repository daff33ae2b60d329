// The selection lists back to a fresh start, with the calculation below them: catalogue and
// list emptied, the hooks back to their defaults (program end, and between tests).
#pragma once

namespace ofenix {

void P_ListenZuruecksetzen();

} // namespace ofenix
