// The input pages back to a fresh start, with the window framework below them: their
// selections and switches at their start values, the hooks back to their defaults (program
// end, and between tests).
#pragma once

namespace ofenix {

void P_EingabeSeitenZuruecksetzen();

} // namespace ofenix
