/*
 * Puts the program-wide variables of the input pages back to their start values, so that a new run
 * does not see entries of the one before. Forms are taken down first, then the variables are set
 * one by one, and some units reset themselves through functions of their own. A variable added to
 * one of these pages needs its line here too.
 */
#include "ui/pages/junction_pages.h"
#include "ui/pages/state_reset.h"

#include "platform/rtl/reset.h"
#include "ui/framework/state_reset.h"
#include "ui/pages/address_book.h"
#include "ui/pages/air_result_pages.h"
#include "ui/pages/air_supply_pages.h"
#include "ui/pages/catalogue_search.h"
#include "ui/pages/check_result_page.h"
#include "ui/pages/chimney_list.h"
#include "ui/pages/connector_pages.h"
#include "ui/pages/cross_section_proposal.h"
#include "ui/pages/heat_generator_curve_pages.h"
#include "ui/pages/heat_generator_formulas.h"
#include "ui/pages/heat_generator_pages.h"
#include "ui/pages/installation_room_page.h"
#include "ui/pages/page_services.h"
#include "ui/pages/project_index.h"
#include "ui/pages/project_pages.h"
#include "ui/pages/project_search.h"
#include "ui/pages/result_page.h"
#include "ui/pages/section_inputs.h"
#include "ui/pages/site_pages.h"
#include "ui/pages/swap_pages.h"

namespace ofenix {

void P_EingabeSeitenZuruecksetzen() {
    // The forms go first: their destructors still see the state of the run.
    P_RahmenZuruecksetzen();
    P_EingabeSeitenDiensteStandard();
    rtl::Renew(BenutzerListenAuswahl);
    // The values in braces repeat the start values of the variables and have to change together
    // with their definitions. `decltype` keeps the type in step with the declaration.
    LvbErgebnisZeile = decltype(LvbErgebnisZeile){'A', 0, 99, ""};
    rtl::Renew(LvbErgebnisZeilen);
    LvbWoFindeAuswahl = decltype(LvbWoFindeAuswahl){'A', 0, 0, ""};
    // Only the leading type letter is given; the remaining members take their defaults.
    LvbWoFindeAktion = decltype(LvbWoFindeAktion){'R'};
    LvbWoFindeSeite = decltype(LvbWoFindeSeite){'R'};
    LvbWoFindeLvb = decltype(LvbWoFindeLvb){'R'};
    LvbWoFindeRaum = decltype(LvbWoFindeRaum){'R'};
    LvbWoFindeWert = decltype(LvbWoFindeWert){'R'};
    LvbWoFindeFeld = decltype(LvbWoFindeFeld){'S'};
    rtl::Renew(LKanAbschnitt);
    // Must follow the renewal of the whole array, which would otherwise wipe these two entries.
    // Both start with selection 1.
    LKanAbschnitt[1] = LKanAbschnitt[2] = TAuswahl{'A', 0, 1, {}};
    // Points to no element until a page sets it again.
    AktLKan = nullptr;
    LKanSeitenArt = 1;
    LKan3Art = TAuswahl{'A', 0, 3, {}};
    rtl::Renew(PruefZeile);
    rtl::Renew(SchoHerstellerAuswahl);
    rtl::Renew(SchoFavoritAuswahl);
    rtl::Renew(VerbHerstellerAuswahl);
    rtl::Renew(VerbFavoritAuswahl);
    AbsProduktGewechselt = false;
    P_TemperaturklassenVorMaterialVergessen();
    WerzDruckAutomatik = decltype(WerzDruckAutomatik){'C', 0, 1};
    WerzDruckBetragAnzeige = decltype(WerzDruckBetragAnzeige){{{{'R', 129, 0, 14, 1}, {'R', 129, 0, 14, 1}}}};
    RSSDiagrammBereich = decltype(RSSDiagrammBereich){'R', 0, 50, 6, 1};
    rtl::Renew(WerzMassenstromAnteile);
    rtl::Renew(WerzHerstellerAuswahl);
    rtl::Renew(WerzFavoritAuswahl);
    RaumArtListe = 0;
    AktAdressNr = 1;
    AktKnotenSatzNr = 1;
    rtl::Renew(ProjektBezAnzeige);
    ErgebnisLaststufe = decltype(ErgebnisLaststufe){'A', 0, 2, ""};
    ErgebnisAktionAuswahl = decltype(ErgebnisAktionAuswahl){'A', 0, 0, ""};
    ErgebnisAktionCode = decltype(ErgebnisAktionCode){'R'};
    ErgebnisAktionArgument = decltype(ErgebnisAktionArgument){'S'};
    ErgebnisAktionSeite = decltype(ErgebnisAktionSeite){'R'};
    // Starts at -1, unlike the neighbouring values, which begin with their defaults.
    ErgebnisAktionElement = decltype(ErgebnisAktionElement){'R', 0, -1};
    // With both checks at 0, page 31 opens again with the hand-entry fields.
    FavManuell = decltype(FavManuell){'C', 0, 0};
    FavAusListe = decltype(FavAusListe){'C', 0, 0};
    FavPLZ = decltype(FavPLZ){'S', 0, {}};
    FavOrt = decltype(FavOrt){'S', 0, {}};
    FavHoehe = decltype(FavHoehe){'R', 0, 0, 19, 1};
    // Without a remembered count, `PostleitzahlStellen` depends on the country list alone until a
    // country is chosen.
    PLZStellen = decltype(PLZStellen){'A', 0, 0, {}};
    rtl::Renew(HoehenListenAuswahl);
    P_E2BZuordnungZuruecksetzen();
    P_KatalogSucheZuruecksetzen();
    P_ProjektIndexDiensteStandard();
    ProjektSuchListe = TAuswahl{'L', 128, 1, ""};
}

} // namespace ofenix
