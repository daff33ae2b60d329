/*
 * Holds one shared set of callable services, filled with the headless defaults on first use;
 * callers replace members through the returned reference.
 */
#include "app/window_services.h"

namespace ofenix {

namespace {

TFensterServices Standard() {
    TFensterServices s;
    // Empty bodies instead of unset members, since calling an empty std::function throws
    // std::bad_function_call.
    s.SeiteZeigen = [](int, const void*) {};
    s.SeiteNeuAufbauen = [] {};
    s.AnwendungsIconSetzen = [](const std::string&) {};
    s.AdresseOeffnen = [](const std::string& adresse) { return win::OpenDocument(adresse); };
    s.ProgrammOeffnen = [](const std::string& programm, const std::string& argument) {
        return win::OpenWith(programm, {argument});
    };
    s.MailUebergeben = [](const win::TMailMessage& mail) { return win::SendMail(mail); };
    return s;
}

} // namespace

TFensterServices& FensterServices() {
    static TFensterServices dienste = Standard();
    return dienste;
}

void P_FensterServicesStandard() {
    // Assigns into the same object, so references handed out earlier stay valid and see the
    // defaults.
    FensterServices() = Standard();
}

} // namespace ofenix
