/*
 * Holds the program's one table of replaceable services and fills it with defaults that work
 * without windows. Callers go through CommonServices() at each use, so a member replaced at
 * start-up takes effect from the next call on. Some defaults use the table themselves, such as the
 * message output, which asks it for the language.
 */
#include "common/common_services.h"

#include "common/digit_helpers.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "common/undefined.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/folder_watch.h"
#include "platform/rtl/strings.h"
#include "platform/win/system.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace ofenix {

namespace {

// Converts from code page 1252 whatever the language; only MeldungZeigen uses the code page of the
// current language.
void ToStderr(const std::string& text) {
    const std::string utf8 = rtl::ToUtf8(text, 1252);
    std::fprintf(stderr, "%s\n", utf8.c_str());
}

// Every member must get a function here, because calling an empty std::function throws
// std::bad_function_call.
TCommonServices Standard() {
    TCommonServices s;
    s.SystemMeldung = [](const std::string& text, const std::string& caption) {
        ToStderr(caption + ": " + text);
    };
    s.ProtokollMeldung = [](const std::string& text) { ToStderr(text); };
    s.ProzessBeenden = [](int exitCode) { std::exit(exitCode); };
    s.HauptFormSchliessen = [] { return false; };
    s.OrdnerFehlerDialog = [](const std::string& text) { ToStderr(text); };
    s.NachrichtenVerarbeiten = [] {};
    s.Ticks = [] { return win::GetTickCount(); };
    s.Ruhen = [](std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    s.AufOrdnerWarten = [](rtl::FolderWatch& wache, std::uint32_t ms) { return wache.Wait(ms); };
    s.ProgrammTitel = [] { return std::string("Ofenix"); };
    s.TextEinzahl = [](int index) { return f_TextEinzahl(Tst[index]); };
    s.SprachNummer = [] { return 1; };
    s.DialektNummer = [] { return 1; };
    s.NormOption2Gewaehlt = [] { return false; };
    s.WerzKat100Vorhanden = [] { return false; };
    s.FestbrennstoffWerzVorhanden = [] { return false; };
    s.IstKundenversion40 = [] { return false; };
    s.IstVaroVersion = [] { return false; };
    s.DatenUnterordnerErzwingen = [] { return false; };
    s.AdressImportOrdner = [] { return std::string(); };
    s.AdressImportName = [] { return std::string(); };
    s.MeldungNrVorbereiten = [](int nr, int art, const std::string& titel, const std::string& parameter) {
        // The argument order differs from the service's: kind and caption come before the number.
        P_MeldungNrVorbereiten(art, TDatenTitel{titel}, nr, {parameter});
    };
    s.MeldungAnhaengen = [] { MeldRec.Anhaengen = true; };
    s.TextMakrosErsetzen = [](std::string& text, int teil, bool begriffe) {
        P_TextMakrosErsetzen(text, teil, begriffe);
    };
    s.MeldFensterMasse = [](const std::string&) { return TMeldFensterMasse{}; };
    s.MeldungZeigen = [](const TMeldLayout& l) {
        // Asks the installed service when the message is shown, so a language set later still
        // counts.
        const int codePage = f_SprachCodePage(CommonServices().SprachNummer());
        // Empty parts bring no separator: window title "A", title "B" and text "C" give "A: B"
        // and, on a new line, "C".
        std::string zeile = rtl::Trim(l.FensterTitel);
        if (!l.Titel.empty()) zeile += (zeile.empty() ? "" : ": ") + l.Titel;
        if (!l.Text.empty()) zeile += (zeile.empty() ? "" : "\n") + l.Text;
        std::fprintf(stderr, "%s\n", rtl::ToUtf8(zeile, codePage).c_str());
        return false;
    };
    s.SprachausgabeAktiv = [] { return false; };
    s.MeldungenAutoClose = [] { return false; };
    // Counts bytes, so a text of 10 bytes is 70 pixels wide.
    s.TextBreite = [](std::string_view text) { return 7 * static_cast<int>(text.size()); };
    s.EinzelWerzUeberdruck = [] { return false; };
    s.EinzelWerzOhneUeberdruck = [] { return false; };
    s.ErgebnisWertA = [](int) { return Undefiniert; };
    s.ErgebnisWertB = [](int) { return Undefiniert; };
    s.IstUeberdruckBetrieb = [] { return false; };
    s.IstFeuchtBetrieb = [] { return false; };
    s.ZusatzSchichtVorhanden = [](int) { return false; };
    s.FormelZeichen = [](int, int) { return std::string(); };

    s.LuftverbundAnzahl = [](int, int) { return 0; };
    s.LuftverbundBenutzt = [](int, int, int) { return false; };
    s.LuftverbundRaeume = [](int, int, int) { return std::string(); };
    s.BerechnungsRaumName = [](int, int) { return std::string(); };

    s.BenutzerKennung = [](int) { return std::string(); };
    s.HauptfensterTitelSetzen = [](const std::string&) {};
    return s;
}

} // namespace

TCommonServices& CommonServices() {
    // Built at the first call, so it is ready even for code that runs during static
    // initialisation.
    static TCommonServices dienste = Standard();
    return dienste;
}

void P_CommonServicesStandard() {
    // Assigns into the same object: references to the table stay valid, but all installed services
    // are dropped. A service must not call this while it is running, since its own function object
    // would be replaced.
    CommonServices() = Standard();
}

} // namespace ofenix
