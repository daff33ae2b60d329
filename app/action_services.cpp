/*
 * Owns the single table of callbacks through which the action dispatcher reaches the user
 * interface and outside programs. The table is built with a working default in each member at its
 * first use. Whoever installs real services overwrites members in place, so a reference taken
 * earlier sees the change at once.
 */
#include "app/action_services.h"

#include "platform/win/shell.h"

namespace ofenix {

namespace {

// Calling an empty std::function throws std::bad_function_call, and the dispatcher calls the
// members without testing them. A member added to the struct therefore needs a default here too.
TAktionServices Standard() {
    TAktionServices s;
    s.ProzessLaeuft = [] { return false; };
    s.FeldUebernehmen = [] {};
    s.SchalterUnten = [](int, bool) {};
    s.Ton = [](int) {};
    s.SeiteMitArgumentZeigen = [](int, int) {};
    s.FensterAusrichten = [] {};
    s.GrafikSichtbar = [] { return false; };
    s.GrafikNeuZeichnen = [] {};
    s.GrafikHinweiseZeigen = [](bool) {};
    s.LvbNetzUmschalten = [] {};
    s.AdressArtWechseln = [] {};
    s.AdresseSpeichern = [] {};
    s.AdresseLeeren = [](int) {};
    s.SeiteBlaettern = [](int) {};
    s.NaviSchritt = [](int) {};
    s.NaviListeAufbauen = [](int) {};
    s.MenueAktualisieren = [] {};
    s.ErsteEingabeSeiteZeigen = [] {};
    s.FeldUmschalten = [] {};
    s.FeldGeaendert = [] {};
    s.FeldFilter = [] {};
    s.FeldListeSetzen = [](int) {};
    s.Taste = [](int) {};
    s.KalenderZeigen = [] {};
    s.EditorZeigen = [](int) {};
    s.ListingZeigen = [](const std::string&) {};
    s.EditorZuSichern = [](int) { return false; };
    s.ListingGezeigt = [] { return false; };
    s.EditorSichtbar = [] { return false; };
    s.EditorSchliessen = [] {};
    s.VerbrennungsluftBerechnen = [](int) { return false; };
    s.AusdruckErstellen = [](int) { return false; };
    s.ProgrammStarten = [](const win::TStartInfo& info) {
        // ShellExecute reports success with a value above 32; 32 and below are error codes, which
        // become false.
        return win::ShellExecute("open", info.Program, info.Arguments, info.WorkingFolder, info.ShowState) >
               32;
    };
    return s;
}

} // namespace

TAktionServices& AktionServices() {
    static TAktionServices dienste = Standard();
    return dienste;
}

void P_AktionServicesStandard() {
    AktionServices() = Standard();
}

} // namespace ofenix
