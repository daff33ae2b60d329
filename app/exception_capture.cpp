/*
 * Records the exception being handled in zqException and then ends the program in order.
 * AppException drives this: P_AusnahmeErfassen must come first, while the exception is still
 * current, and P_AusnahmeEnde then reports and saves. The application is ended even when one of
 * these steps throws.
 */
#include "app/exception_capture.h"

#include "app/app_services.h"
#include "app/command_line.h"
#include "common/common_services.h"
#include "common/messages.h"
#include "common/text_table.h"
#include "model/sessions.h"
#include "platform/rtl/files.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace ofenix {

TzqException zqException;

namespace {

constexpr std::size_t ModulNameMax = 260;

std::string OhneOrdner(std::string_view pfad) {
    const std::size_t p = pfad.find_last_of('/');
    return std::string(p == std::string_view::npos ? pfad : pfad.substr(p + 1));
}

std::string Entschluesselt(const char* name) {
    if (!name) return "?";
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> klar(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && klar ? std::string(klar.get()) : std::string(name);
}

} // namespace

// An address 0x1234 in a module loaded at 0x1000 gives offset 0x234. If no module is found, the
// program's own name and the low 32 bits of the address are used.
void P_ModulUndOffset(const void* adresse, std::string& modul, std::int32_t& offset) {
    Dl_info info{};
    const auto a = reinterpret_cast<std::uintptr_t>(adresse);
    if (adresse && dladdr(adresse, &info) != 0 && info.dli_fname && info.dli_fbase) {
        modul = rtl::NameFromOs(info.dli_fname);
        offset = static_cast<std::int32_t>(a - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
    } else {
        modul = Parameter[0];
        offset = static_cast<std::int32_t>(a);
    }
    modul = OhneOrdner(modul);
    if (modul.size() > ModulNameMax) modul.resize(ModulNameMax);
}

void P_AusnahmeErfassen() {
    zqException = {};
    const std::type_info* typ = abi::__cxa_current_exception_type();
    zqException.KlassenName = typ ? Entschluesselt(typ->name()) : std::string("?");
    // Rethrowing is the way to reach what() of an exception whose type is unknown here. One not
    // derived from std::exception leaves Meldung empty.
    if (const std::exception_ptr aktuell = std::current_exception()) {
        try {
            std::rethrow_exception(aktuell);
        } catch (const std::exception& e) {
            zqException.Meldung = e.what();
        } catch (...) {
        }
    }
    // The return address lies in the function that called this one, so a wrapper in between would
    // change the recorded place.
    P_ModulUndOffset(__builtin_return_address(0), zqException.Modul, zqException.Offset);
}

void P_AusnahmeEnde() {
    ProgrammEndet = true;
    AppServices().ProzessAbbrechen(false);
    f_MeldungNrZeigen(MeldungFehler, Tst[712], 20180);
    if (Interaktiv) CommonServices().NachrichtenVerarbeiten();
    if (f_SicherungNoetig()) f_SitzungSichern();
}

void TExcDummyObject::AppException(void*) {
    try {
        P_AusnahmeErfassen();
        P_AusnahmeEnde();
    } catch (const std::exception& e) {
        CommonServices().SystemMeldung(e.what(), "Ofenix");
    } catch (...) {
        CommonServices().SystemMeldung("?", "Ofenix");
    }
    // Stands outside the try block so that it also runs after a failed capture or save.
    AppServices().AnwendungBeenden();
}

} // namespace ofenix
