// The one place that hands every page builder of the input pages to the page table. A new
// group of pages adds its registration call to P_SeitenBauerRegistrieren.
#pragma once

namespace ofenix {

// Registers the builders of every page the program has; the page table takes them at its
// next complete build.
void P_SeitenBauerRegistrieren();

} // namespace ofenix
