/*
 * Returns the program's global state to what it was before the start, calling the resets of the
 * other layers and clearing the shell's own variables in between.
 */
#include "app/shell/state_reset.h"

#include "app/shell/approvals.h"
#include "app/shell/chimney_info_form.h"
#include "app/shell/main_form.h"
#include "app/shell/navigator.h"
#include "app/shell/start_pages.h"
#include "app/shell/start_up.h"
#include "app/shell/toolbar_table.h"
#include "app/state_reset.h"
#include "output/printout/state_reset.h"
#include "output/settings/print_settings_pages.h"
#include "platform/rtl/reset.h"
#include "ui/framework/key_filter.h"
#include "ui/pages/state_reset.h"

namespace ofenix {

void P_OfenixZuruecksetzen() {
    // Deleting a null pointer is harmless, so this also works when no interactive start made a
    // filter.
    delete KeyFilter;
    KeyFilter = nullptr;
    P_AusgabeZuruecksetzen();
    P_EingabeSeitenZuruecksetzen();
    P_AppZuruecksetzen();
    P_HauptFormDiensteStandard();
    SchoInfoForm = nullptr;
    HauptForm = nullptr;
    StartLaeuft = false;
    StartLaeuftZwei = false;
    P_DruckerPruefungZuruecksetzen();
    StartZufall = 0;
    UserCfgGelesen = false;
    UserCfgUnlesbar = false;
    rtl::Renew(ZulassungsListe);
    // The array does not own its buttons; their owner is the main form. The count and the slot
    // numbers must go to 0 with it, or later loops would read empty slots.
    rtl::Renew(Schalter);
    SchalterAnzahl = 0;
    SchalterBerechnen = 0;
    SchalterRaumPruefen = 0;
    SchalterAutomat = 0;
    SchalterRussbrand = 0;
    SchalterSeite140 = 0;
    rtl::Renew(SchalterGruppenZahl);
    P_ZulassungenZuruecksetzen();
    P_NavigatorZuruecksetzen();
    P_AssistentLeeren();
    AssistentGezeigt = false;
    ProjektBegonnen = false;
    P_DruckSeitenZuruecksetzen();
    P_DruckSeitenDiensteStandard();
}

} // namespace ofenix
