/*
 * Holds one process-wide set of callbacks, built on first use; a reset assigns into the same
 * object, so references to it stay valid.
 */
#include "platform/office/office_services.h"

namespace office {

namespace {

TOfficeServices Defaults() {
    TOfficeServices s;
    s.WriteFileInUse = [](const std::string&) { return true; };
    return s;
}

} // namespace

TOfficeServices& OfficeServices() {
    static TOfficeServices services = Defaults();
    return services;
}

void ResetOfficeServices() {
    OfficeServices() = Defaults();
}

} // namespace office
