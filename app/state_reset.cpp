/*
 * Puts the shell's global state back by an explicit list of steps, so a new global of this level
 * keeps its old value across a reset until it gets a line here. Scalars are assigned directly,
 * text and list objects go through rtl::Renew, and modules with a reset function of their own are
 * reset by calling it. The wider function runs this list first and then the reset of the selection
 * lists.
 */
#include "app/state_reset.h"

#include "app/action_services.h"
#include "app/actions.h"
#include "app/app_services.h"
#include "app/automat_modes.h"
#include "app/automat_result.h"
#include "app/component_info.h"
#include "app/command_line.h"
#include "app/editions.h"
#include "app/exception_capture.h"
#include "app/exchange_reader.h"
#include "app/help_texts.h"
#include "app/launchers.h"
#include "app/offer_interfaces.h"
#include "app/program_version.h"
#include "app/update_check.h"
#include "app/users.h"
#include "app/varo_interface.h"
#include "app/web_links.h"
#include "app/window_services.h"
#include "platform/rtl/reset.h"
#include "ui/data/state_reset.h"

namespace ofenix {

void P_AppZuruecksetzen() {
    P_AppZustandZuruecksetzen();
    P_ListenZuruecksetzen();
}

void P_AppZustandZuruecksetzen() {
    P_AktionServicesStandard();
    P_AppServicesStandard();
    P_FensterServicesStandard();
    P_AutomatZustandZuruecksetzen();
    // The parameter variables assigned further down come after this call, so their values there
    // are the ones that stay.
    P_KommandozeileSetzen(std::vector<std::string>{});
    P_KundenversionSetzen(0);
    EndeModus = 1;
    AktAdresse = -1;
    rtl::Renew(WebTransitOrdner);
    rtl::Renew(WebHaldeOrdner);
    rtl::Renew(WebVorlagenOrdner);
    rtl::Renew(LetzterAuftrag);
    ErgGesamt = 0;
    ErgDruck = 0;
    rtl::Renew(ErgMassenstrom);
    ErgUnterdruck = 0;
    ErgUeberdruckVerb = 0;
    ErgUeberdruckScho = 0;
    ErgTemperatur = 0;
    ErgTemperatur2 = 0;
    JobBeginn = 0;
    RechenBeginn = 0;
    RechenEnde = 0;
    JobEnde = 0;
    rtl::Renew(Parameter);
    ParameterAnzahl = 0;
    BenutzerParam = -1;
    SpracheParam = -1;
    DialektParam = -1;
    InfoParam = 0;
    // P_UpdatePruefungStart returns early while this or AustauschDateiParam holds text, so a
    // leftover path would suppress the next update check.
    rtl::Renew(ProjektDateiParam);
    rtl::Renew(AustauschDateiParam);
    AustauschDateiJ = false;
    ErweitertParam = 0;
    StartUpdateErlaubt = true;
    AutomatModus = 0;
    rtl::Renew(WebAutomatKennung);
    HauptfensterZeigen = true;
    SchnittstellenArt = 0;
    rtl::Renew(SchnittstellenProjektDatei);
    SchnittstellenProjektUnlesbar = false;
    rtl::Renew(zqException);
    AustauschImportLaeuft = false;
    WebAutomatSpeichern = false;
    DurchmesserOptimieren = false;
    EinfacheAnlage = false;
    rtl::Renew(BetriebsweisenListe);
    rtl::Renew(LetzteProjektDatei);
    rtl::Renew(AustauschNichtGetragen);
    rtl::Renew(AustauschEingelesen);
    rtl::Renew(AustauschAbgelehnt);
    rtl::Renew(ProgrammBuildText);
    // Same value as the variable's initializer; a result such as UpdateNeuer must not outlive the
    // run that found it.
    UpdateStand = UpdateNichtGeprueft;
    rtl::Renew(AktBenutzerName);
    rtl::Renew(BenutzerListe);
    rtl::Renew(BenutzerSeiteAuswahl);
    rtl::Renew(BenutzerSeiteName);
    BenutzerListeGeaendert = false;
    BenutzerListeBeschaedigt = false;
    rtl::Renew(SchnittstellenDatei);
    // decltype takes the type from the variable itself, and the whole value is replaced at once,
    // so no field keeps an old entry.
    MailThema = decltype(MailThema){'A', 0, 0, {}};
    MailThemaGeaendert = false;
    MailVonInfoseite = false;
    P_HilfeTexteStandard();
    P_KomponentenInfoStandard();
    P_AngebotsSchnittstellenZuruecksetzen();
    FolienErsterStart = true;
    FolienPdfErsterStart = true;
}

} // namespace ofenix
