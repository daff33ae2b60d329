// Ofenix back to a fresh start, every level below included: windows freed, records, lists,
// caches and hooks as before the start (program end, and between tests).
#pragma once

namespace ofenix {

void P_OfenixZuruecksetzen();

} // namespace ofenix
