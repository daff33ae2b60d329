/*
 * Brings the output's global state back piece by piece, so that a later run in the same process
 * starts as the first one did. The window framework is reset first, then the replaceable services
 * and printout writers return to their defaults, and the state variables follow. Objects are
 * renewed through rtl::Renew, while flags, counters and pointers get their start value written out
 * here.
 */
#include "output/printout/state_reset.h"

#include "output/details/detail_lists.h"
#include "output/engine/letter_placeholders.h"
#include "output/engine/output_job.h"
#include "output/engine/output_services.h"
#include "output/graphic/element_pictures.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/graphic_services.h"
#include "output/graphic/schematic.h"
#include "output/graphic/schematic_layout.h"
#include "output/printout/printout_composer.h"
#include "output/printout/printout_writers.h"
#include "platform/rtl/reset.h"
#include "ui/framework/state_reset.h"

namespace ofenix {

void P_AusgabeZuruecksetzen() {
    // The forms go first: their destructors still see the state of the run.
    P_RahmenZuruecksetzen();
    P_AusgabeDiensteStandard();
    P_GrafikDiensteStandard();
    P_AusdruckSchreiberStandard();
    rtl::Renew(SeitenumbruchUnterdrueckt);
    rtl::Renew(DruCtrl);
    rtl::Renew(DruckDialogVorgaben);
    rtl::Renew(DetailListen);
    DetailFall = -1;
    rtl::Renew(DetailFallTitel);
    rtl::Renew(DetailTabellenTitel);
    rtl::Renew(DetailUnterTitel);
    NlvGezeichnet = false;
    AsdGezeichnet = false;
    GrafForm = nullptr;
    AktGrafBild = nullptr;
    BlinkZaehler = 0;
    // This flag and the next are the two that start as true.
    BlinkenAn = true;
    ErsterTickAusstehend = true;
    AblagePanelGezeigt = false;
    AblagePanelTicks = 0;
    AusrichtenFensterOffen = false;
    AusrichtenTicks = 0;
    WebAutomatTicks = 0;
    ZeichnenAngehalten = false;
    ProgrammStartet = false;
    FarbschemaGeaendert = false;
    rtl::Renew(EbeneY);
    KopfY = 0;
    MuendungY = 0;
    rtl::Renew(AbschnittH);
    rtl::Renew(RaumUnten);
    rtl::Renew(RaumOben);
    GrafikDruckModus = 0;
    DruckUmfang1 = false;
    DruckUmfang2 = false;
    DruckUmfang3 = false;
    NurAnhaenge = false;
    // The text block writers return at once while their flag is true, so a leftover true could
    // suppress the addresses, the remark or its reference line.
    AdressenGedruckt = false;
    BemerkungenGedruckt = false;
    BemerkungsVerweisGedruckt = false;
    FaxNummer = decltype(FaxNummer){'A', 3, 0, {}};
}

} // namespace ofenix
