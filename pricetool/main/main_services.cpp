/*
 * Keeps one shared set of callbacks, built on first use and emptied by reassignment.
 */
#include "pricetool/main/main_services.h"

namespace tarifo {

THauptfensterDienste& HauptfensterDienste() {
    static THauptfensterDienste dienste;
    return dienste;
}

void HauptfensterDiensteLeeren() {
    HauptfensterDienste() = THauptfensterDienste{};
}

} // namespace tarifo
