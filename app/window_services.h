// Services of the windows, pages and outside programs that the users, the update check, the
// editions and the web links call. The program installs the real ones at start-up; the
// defaults serve a headless run: no page is shown, addresses and mails go to the win layer's
// shell and mailer.
#pragma once

#include "platform/win/shell.h"

#include <functional>
#include <string>

namespace ofenix {

struct TFensterServices {
    // Shows page `seite`; `fokus` is the value record whose field gets the focus, or null.
    // Default: nothing, as there are no pages.
    std::function<void(int seite, const void* fokus)> SeiteZeigen;
    // Builds the page shown again. Default: nothing.
    std::function<void()> SeiteNeuAufbauen;
    // Makes an icon file the application's icon. Default: nothing, as there is no window.
    std::function<void(const std::string& datei)> AnwendungsIconSetzen;
    // Opens an address ("http:", "mailto:") with its handler; false when that cannot be
    // started. Default: the shell's "open".
    std::function<bool(const std::string& adresse)> AdresseOeffnen;
    // Starts a program with one argument through the shell; false when it cannot be
    // started. Default: the shell's "Open".
    std::function<bool(const std::string& programm, const std::string& argument)> ProgrammOeffnen;
    // Hands a mail with its attachment to the mail program, where the user sends it; false
    // when that fails. Default: the win layer's mail hand-off.
    std::function<bool(const win::TMailMessage& mail)> MailUebergeben;
};

// The installed services; replace members to install real ones.
TFensterServices& FensterServices();
// Puts the headless defaults back.
void P_FensterServicesStandard();

} // namespace ofenix
