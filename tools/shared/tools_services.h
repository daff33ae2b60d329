// What the tools unit asks of the program that links it, installed at start-up. The
// defaults serve a program without windows and the tests.
#pragma once

#include <functional>
#include <string>

namespace mivo_ofenix_tools {

// A started Ofenix: Laeuft answers whether it still runs (empty when that is not known); the
// default starter sets it from the process it started.
struct TOfenixProzess {
    bool Gestartet = false;
    std::function<bool()> Laeuft;
};

struct TToolsServices {
    // Lets the window layer handle pending messages while a result is waited for.
    // Default: nothing.
    std::function<void()> NachrichtenVerarbeiten;
    // Starts the program with the one parameter and the show state of its window.
    // Default: the program as a process of its own (win::TProcess).
    std::function<TOfenixProzess(const std::string& programm, const std::string& parameter,
                                 int fensterZustand)>
        OfenixStarter;
};

TToolsServices& ToolsServices();
// Puts the defaults back (between tests).
void ToolsServicesZuruecksetzen();

} // namespace mivo_ofenix_tools
