// The window framework back to a fresh start, with the window layer and the selection lists
// below it: every form freed, page state, history, colours and measures as before the start,
// the hooks back to their defaults (program end, and between tests).
#pragma once

namespace ofenix {

void P_RahmenZuruecksetzen();

} // namespace ofenix
