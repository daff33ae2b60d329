// The one place that hands every page builder to the page table and every section writer to
// the printout. A new group of pages or writers adds its call to P_SeitenBauerRegistrieren.
#pragma once

namespace ofenix {

// Registers the builders of every page the program has; the page table takes them at its
// next complete build.
void P_SeitenBauerRegistrieren();

// The list-opening reaction of the manufacturer fields: the focused field's catalogue lists,
// limited to the manufacturers the edition presets for the first letter of the field's
// class (with the delete, other, separator and heading lines), without trailing special
// lines.
void P_HerstellerListeFuellen();

} // namespace ofenix
