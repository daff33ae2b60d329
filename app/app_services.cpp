#include "app/app_services.h"

#include "app/automat_result.h"
#include "app/command_line.h"
#include "app/editions.h"
#include "app/exchange_reader.h"
#include "app/program_end.h"
#include "app/program_version.h"
#include "app/users.h"
#include "app/varo_interface.h"
#include "calc/installed_services.h"
#include "common/common_services.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "model/file_services.h"
#include "platform/rtl/paths.h"
#include "model/shell_services.h"

namespace ofenix {

namespace {

TAppServices Standard() {
    TAppServices s;
    s.SchnittstelleErmitteln = [] { return 0; };
    // Writes nothing as long as no interface file is known.
    s.ExportVaro = f_ExportVaro;
    s.EndeProtokoll = P_EndeProtokoll;
    s.ProzessAbbrechen = [](bool) {};
    s.AnwendungBeenden = [] {};
    s.VorlagenPfad = [](const std::string& name) { return name; };
    s.SeitenTabelleAufbauen = [] {};
    s.WerzKennungenZerlegen = [](const std::string&, std::int32_t) { return std::vector<std::int32_t>(); };
    s.SchornsteinZuordnungUebertragen = [] {};
    s.ZubehoerListeNr = [](int slot) -> std::int32_t {
        if (slot <= 4) return f_IstKundenversion90() ? 38630 : 8630;
        if (slot <= 8) return 8632;
        return f_IstKundenversion90() ? 38634 : 8634;
    };
    s.ProzessZuruecksetzen = [] {};
    s.AutomatSymbol = [](bool, const std::string&) {};
    s.AutomatMeldung = [](const std::string&, const std::string&) {};
    s.AutomatSchalterSetzen = [](bool) {};
    return s;
}

} // namespace

TAppServices& AppServices() {
    static TAppServices dienste = Standard();
    return dienste;
}

void P_AppServicesStandard() {
    AppServices() = Standard();
}

void P_AppDiensteInstallieren() {
    P_BerechnungsDiensteInstallieren();
    TDateiServices& d = DateiServices();
    d.AustauschDateiEinlesen = [](const std::string& name) {
        // A file the user names is kept; only the automat's jobs are taken away when read.
        const bool eingelesen = f_AustauschDateiUebernehmen(name);
        // The user learns which values of the plant the file could not carry; a prepared
        // message takes the place of the plain "imported" note.
        if (eingelesen && InteraktiverModus && AutomatModus == 0 && !AustauschNichtGetragen.empty())
            CommonServices().MeldungNrVorbereiten(20084, MeldungAchtung, rtl::ExtractFileName(name), AustauschNichtGetragen);
        // A refused file says why in place of the plain "not imported".
        if (AustauschAbgelehnt != 0)
            CommonServices().MeldungNrVorbereiten(AustauschAbgelehnt, MeldungWarnung, rtl::ExtractFileName(name),
                                                  rtl::ExtractFileName(name));
        return eingelesen;
    };
    d.VersionVergleich = f_VersionVergleich;
    P_EditionsDiensteInstallieren();
    P_BenutzerDiensteInstallieren();
    TShellServices& shell = ShellServices();
    shell.ExportErgebnisLeeren = P_ExportErgebnisLeeren;
    shell.ExportErgebnisErmitteln = P_ExportErgebnisErmitteln;
    shell.ExportErgebnisGesamt = [] { return static_cast<int>(ErgGesamt); };
}

} // namespace ofenix
