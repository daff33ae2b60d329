/*
 * Holds the one shared set of window services, which starts with silent defaults so that the run
 * can call each function without testing whether it is set.
 */
#include "setup/core/setup_services.h"

#include "platform/rtl/files.h"

#include <filesystem>
#include <system_error>

namespace montano {

namespace {

TSetupDienste Vorgaben() {
    TSetupDienste d;
    d.Meldung = [](const std::string&) {};
    d.FrageJaNein = [](const std::string&) { return false; };
    d.Statuszeile = [](const std::string&) {};
    d.OptionMarkieren = [](TOption, bool) {};
    d.Sanduhr = [](bool) {};
    d.FreierPlatz = [](const std::string& pfad) -> std::optional<std::uintmax_t> {
        std::error_code ec;
        const auto platz = std::filesystem::space(rtl::OsName(pfad), ec);
        if (ec) return std::nullopt;
        // Takes the space available to an ordinary user, which can be less than all free space.
        return platz.available;
    };
    return d;
}

} // namespace

TSetupDienste& SetupDienste() {
    static TSetupDienste dienste = Vorgaben();
    return dienste;
}

void SetupDiensteZuruecksetzen() {
    // Assigns into the same object, so references obtained earlier stay valid.
    SetupDienste() = Vorgaben();
}

} // namespace montano
