/*
 * Finds project data that exists but whose printout switch is off, and tells the user about it.
 * f_DruckAngabenFehlen gathers the finds in a bit mask, f_DruckAngabenListe turns a mask into
 * message texts, and P_DruckAngabenHinweis shows them in the help window.
 * P_DruckHinweiseInstallieren must run first, as the printout page calls the check and the hint
 * through its hooks.
 */
#include "app/shell/printout_hints.h"

#include "common/messages.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "common/text_table.h"
#include "model/address_records.h"
#include "model/common_data.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "output/engine/output_services.h"
#include "output/settings/print_settings_pages.h"

namespace ofenix {

namespace {

constexpr std::int32_t Ja = 2;

bool AdresseAn(int nr) {
    return f_AdresseVorhanden(EDaten->AdrE.SubAdresse[nr]);
}

// The message about the second address follows the kind of that address.
int MeldungZweiteAdresse() {
    // The message numbers do not run in step: kind 4 takes 20408 and kind 5 takes 20407. The 0 for
    // other kinds means no message.
    switch (AktComData0.BetreiberBez.Nr) {
    case 1:
        return 20402;
    case 2:
        return 20404;
    case 3:
        return 20406;
    case 4:
        return 20408;
    case 5:
        return 20407;
    default:
        return 0;
    }
}

} // namespace

int f_DruckAngabenFehlen() {
    if (!InteraktiverModus) return 0;
    const TUserCfg& u = UserCfg;
    int maske = 0;
    // A remark and a filled address 3, both switched off, give 1 + 4 = 5, which the list turns
    // into messages 20400 and 20410.
    if (u.DruBem.Wert != Ja && f_TextNichtLeer(AusgabeDienste().BemerkungsText())) maske |= 1;
    if (u.DruBV.Wert != Ja && AdresseAn(2)) maske |= 2;
    if (u.DruBSM.Wert != Ja && AdresseAn(3)) maske |= 4;
    if (u.DruFirma.Wert != Ja && AdresseAn(4)) maske |= 8;
    return maske;
}

std::string f_DruckAngabenListe(int maske) {
    std::string liste;
    const auto anhaengen = [&](int meldung) {
        if (meldung == 0) return;
        liste = f_Verkette({liste, "\\par \\par ", f_MeldungsText(meldung)});
    };
    if (maske & 1) anhaengen(20400);
    if (maske & 2) anhaengen(MeldungZweiteAdresse());
    if (maske & 4) anhaengen(20410);
    if (maske & 8) anhaengen(20412);
    return liste;
}

void P_DruckAngabenHinweis(int maske) {
    if (!InteraktiverModus) return;
    const std::string liste = f_DruckAngabenListe(maske);
    // Bit 2 alone can still give an empty list, when the second address is of an unlisted kind.
    if (liste.empty()) return;
    ShellServices().HilfeZeigen({690}, f_TextMehrzahl(Tst[1114]), liste);
}

void P_DruckHinweiseInstallieren() {
    DruckSeitenDienste().DruckAngabenFehlen = f_DruckAngabenFehlen;
    DruckSeitenDienste().DruckAngabenHinweis = P_DruckAngabenHinweis;
}

} // namespace ofenix
