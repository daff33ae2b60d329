#include "app/shell/page_builders.h"

#include "ui/pages/heat_generator_pages.h"

namespace ofenix {

void P_SeitenBauerRegistrieren() {
    // One line per group of pages, in the order of the page numbers.
    P_WaermeerzeugerSeitenRegistrieren(); // 57, 58, 59, 64
}

} // namespace ofenix
