#include "tools/shared/tools_services.h"

#include "platform/win/process.h"

#include <memory>

namespace mivo_ofenix_tools {

namespace {

TOfenixProzess ProzessStarten(const std::string& programm, const std::string& parameter, int fensterZustand) {
    if (programm.empty()) return {};
    auto prozess = std::make_shared<win::TProcess>();
    win::TStartInfo info(programm, {parameter}, {}, fensterZustand);
    // Ofenix started here serves only this program and must not outlive it.
    info.EndsWithCaller = true;
    if (!prozess->Start(info)) return {};
    // The handle goes with the probe; dropped, it lets Ofenix run on.
    TOfenixProzess gestartet;
    gestartet.Gestartet = true;
    gestartet.Laeuft = [prozess] { return prozess->Running(); };
    return gestartet;
}

TToolsServices Standard() {
    TToolsServices s;
    s.NachrichtenVerarbeiten = [] {};
    s.OfenixStarter = ProzessStarten;
    return s;
}

} // namespace

TToolsServices& ToolsServices() {
    static TToolsServices services = Standard();
    return services;
}

void ToolsServicesZuruecksetzen() {
    ToolsServices() = Standard();
}

} // namespace mivo_ofenix_tools
