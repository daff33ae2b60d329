// The base services back to a fresh start, with the platform below them: the text table and
// lists unloaded, the data files closed, messages, the settings of the run and the hooks back
// to their defaults (program end, and between tests).
#pragma once

namespace ofenix {

void P_BasisZuruecksetzen();

} // namespace ofenix
