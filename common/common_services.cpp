#include "common/common_services.h"

#include "common/program_state.h"
#include "platform/rtl/codepage.h"
#include "platform/win/system.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace ofenix {

namespace {

void ToStderr(const std::string& text) {
    const std::string utf8 = rtl::ToUtf8(text, 1252);
    std::fprintf(stderr, "%s\n", utf8.c_str());
}

TCommonServices Standard() {
    TCommonServices s;
    s.SystemMeldung = [](const std::string& text, const std::string& caption) {
        ToStderr(caption + ": " + text);
    };
    s.ProzessBeenden = [](int exitCode) { std::exit(exitCode); };
    s.HauptFormSchliessen = [] { return false; };
    s.OrdnerFehlerDialog = [](const std::string& text) { ToStderr(text); };
    s.NachrichtenVerarbeiten = [] {};
    s.Ticks = [] { return win::GetTickCount(); };
    s.Ruhen = [](std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    s.ProgrammTitel = [] { return std::string("Ofenix"); };
    s.TextEinzahl = [](int) { return std::string(); };
    s.SprachNummer = [] { return 1; };
    s.IstKundenversion40 = [] { return false; };
    s.IstVaroVersion = [] { return false; };
    s.DatenUnterordnerErzwingen = [] { return false; };
    s.AdressImportOrdner = [] { return std::string(); };
    s.AdressImportName = [] { return std::string(); };
    s.MeldungNrVorbereiten = [](int nr, int, const std::string& titel, const std::string& parameter) {
        if (MeldungenAktiv) ToStderr("Meldung " + std::to_string(nr) + " (" + titel + "): " + parameter);
    };
    s.MeldungAnhaengen = [] {};
    s.TextMakrosErsetzen = [](std::string&, int, bool) {};
    return s;
}

} // namespace

TCommonServices& CommonServices() {
    static TCommonServices dienste = Standard();
    return dienste;
}

void P_CommonServicesStandard() {
    CommonServices() = Standard();
}

} // namespace ofenix
