// The one place that hands every page builder to the page table and every section writer to
// the printout. A new group of pages or writers adds its call to P_SeitenBauerRegistrieren.
#pragma once

namespace ofenix {

// Registers the builders of every page the program has; the page table takes them at its
// next complete build.
void P_SeitenBauerRegistrieren();

} // namespace ofenix
