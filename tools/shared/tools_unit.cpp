/*
 * Holds the shared state of the automatic mode and the start and end of its use. EinheitStarten
 * has to run first, because it sets the file paths that the job and result lists work with.
 * OfenixStarten records what the starter reports, and OfenixStatus answers from that record alone.
 */
#include "tools/shared/tools_unit.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/process.h"
#include "platform/win/reset.h"
#include "tools/shared/ofenix_settings.h"
#include "tools/shared/text_routines.h"
#include "tools/shared/tools_services.h"

#include <functional>

namespace mivo_ofenix_tools {

std::string WsrcDatei;
std::string ImportDatei;
std::string ExportDatei;
bool AutomatAbbruch = false;
// Ofenix needs a few seconds to start and one calculation; two minutes without an answer
// mean it is not coming.
int AutomatWartezeit = 120000;
int DateiWartezeit = 5000;

TImportStringList ImportListe;
TExportStringList ExportListe;
TFeu Feu;

namespace {

// What is known of the Ofenix started last.
bool g_versucht = false;
// Meaningful only once g_versucht is set; OfenixStarten overwrites the record of an earlier start.
bool g_gestartet = false;
std::function<bool()> g_laeuft;

void Loeschen(const std::string& name) {
    const std::string pfad = rtl::ResolvePath(name);
    if (rtl::FileExists(pfad)) rtl::DeleteFile(pfad);
}

} // namespace

void EinheitStarten() {
    AutomatAbbruch = false;
    ImportListe.Clear();
    ExportListe.Clear();
    Feu = TFeu();
    const std::string progDir = OfenixProgDir();
    if (progDir.empty()) {
        WsrcDatei = "ofe_wsrc.txt";
        ImportDatei = "ofe_autoimp.txt";
        ExportDatei = "ofe_autoexp.txt";
    } else {
        const std::string user = OfenixCommonUser();
        WsrcDatei = PfadVerbinden(progDir, "ofe_wsrc.txt");
        ImportDatei = PfadVerbinden(user, "ofe_autoimp.txt");
        ExportDatei = PfadVerbinden(user, "ofe_autoexp.txt");
    }
    // Job and result files left from before are removed, so neither is taken for one of this run.
    // The paths must be set by now.
    Loeschen(ImportDatei);
    Loeschen(ExportDatei);
}

void EinheitBeenden() {
    Feu.Liste.Clear();
    Feu = TFeu();
    ImportListe.Clear();
    ExportListe.Clear();
    WsrcDatei.clear();
    ImportDatei.clear();
    ExportDatei.clear();
    g_versucht = false;
    g_gestartet = false;
    g_laeuft = nullptr;
}

// Also restores the abort flag and the waiting times, which EinheitBeenden leaves alone. The paths
// stay empty until EinheitStarten runs again.
void EinheitZuruecksetzen() {
    EinheitBeenden();
    AutomatAbbruch = false;
    AutomatWartezeit = 120000;
    DateiWartezeit = 5000;
    ToolsServicesZuruecksetzen();
    win::ResetState();
}

bool OfenixStarten(const std::string& parameter) {
    // The upper-case form is compared and also passed on, so "/a3" starts minimised and reaches
    // Ofenix as "/A3".
    const std::string gross = rtl::UpperCase(parameter);
    const int zustand = gross == "/A2" || gross == "/A3" ? win::SW_SHOWMINIMIZED : win::SW_SHOWNORMAL;
    TOfenixProzess prozess = ToolsServices().OfenixStarter(OfenixProgExe(), gross, zustand);
    g_versucht = true;
    g_gestartet = prozess.Gestartet;
    g_laeuft = std::move(prozess.Laeuft);
    return g_gestartet;
}

bool OfenixAutomatStarten() {
    return OfenixStarten("/A3");
}

bool OfenixAutomatBeenden() {
    // The end request is itself a job, so whatever was being built in ImportListe is lost.
    ImportListe.Clear();
    ImportListe.Abschnitt("[Programm]");
    ImportListe.Wert(schluessel::AUTO, "0");
    return ImportListe.Speichern();
}

TOfenixStatus OfenixStatus() {
    if (!g_versucht) return TOfenixStatus::Unbekannt;
    if (!g_gestartet) return TOfenixStatus::Beendet;
    // Started, but the starter gave no probe: whether it still runs cannot be told.
    if (!g_laeuft) return TOfenixStatus::Unbekannt;
    return g_laeuft() ? TOfenixStatus::Laeuft : TOfenixStatus::Beendet;
}

} // namespace mivo_ofenix_tools
