/*
 * Resets the list globals first and the calculation last; the catalogue goes through its own
 * function, which also clears its block index.
 */
#include "ui/data/state_reset.h"

#include "calc/state_reset.h"
#include "platform/rtl/reset.h"
#include "ui/data/selection_lists.h"

namespace ofenix {

void P_ListenZuruecksetzen() {
    P_AuswahlDiensteStandard();
    P_KatalogLeeren();
    rtl::Renew(AuswahlListe);
    rtl::Renew(AuswRec);
    P_RechnungZuruecksetzen();
}

} // namespace ofenix
