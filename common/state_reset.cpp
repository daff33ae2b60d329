/*
 * Sets the shared globals of the base services back one by one: objects through rtl::Renew, plain
 * numbers and flags by assignment. P_CommonServicesStandard runs first and win::ResetState last,
 * so the platform layer is reset after the globals that sit above it.
 */
#include "common/state_reset.h"

#include "common/common_services.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/page_layout.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "platform/rtl/reset.h"
#include "platform/win/reset.h"

namespace ofenix {

void P_BasisZuruecksetzen() {
    P_CommonServicesStandard();
    rtl::Renew(DatenDateien);
    rtl::Renew(Indexliste);
    rtl::Renew(RtfKopf1);
    rtl::Renew(RtfKopf2);
    rtl::Renew(RtfEnde);
    rtl::Renew(ProgrammOrdner);
    rtl::Renew(MeldungsListe);
    rtl::Renew(MeldRec);
    BildschirmBreite = 0;
    BildschirmHoehe = 0;
    InteraktiverModus = false;
    ProgrammOrdnerBeschreibbar = false;
    TexteNummerieren = false;
    MeldungenAktiv = false;
    AutomatikModus = false;
    rtl::Renew(AutomatikAuftrag);
    TestModus = false;
    AktuellerBenutzer = 0;
    rtl::Renew(OemDateiListe);
    ProgrammKonfigFlag = false;
    rtl::Renew(ProgrammVersionText);
    ProgrammEndet = false;
    WebAutomatAktiv = false;
    BegriffGeschlecht = 1;
    // The text table is renewed only when Tst.Made() reports that it exists; a table that was not
    // made is left alone.
    if (Tst.Made()) rtl::Renew(*Tst);
    rtl::Renew(TstSchluessel);
    rtl::Renew(DialektBegriffe);
    DialektBegriffAnzahl = 0;
    rtl::Renew(ListenzeileLoeschen);
    rtl::Renew(ListenzeileAndere);
    rtl::Renew(ListenzeileTrenner);
    win::ResetState();
}

} // namespace ofenix
