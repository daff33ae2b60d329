// Services of the pages, windows and shell parts not built into this library that the
// command line, the exception end and the exchange file call. The program installs the real
// ones at start-up; the defaults serve a headless run, which has no pages, windows, outside
// offer programs or web automat folders.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ofenix {

struct TAppServices {
    // Interface kind 0..11 of an outside offer program recognised from the parameters and
    // its interface files (`SchnittstellenArt`). Default: 0, none.
    std::function<int()> SchnittstelleErmitteln;
    // Writes the result into the price tool's interface file. Default: `f_ExportVaro`,
    // which writes nothing while no interface file is known.
    std::function<bool(int ergebnis)> ExportVaro;
    // One entry of the program-end log: kind (1 error), routine, step. Default:
    // `P_EndeProtokoll`, which shows it only in the test mode.
    std::function<void(int art, const std::string& routine, const std::string& text)> EndeProtokoll;
    // Aborts an operation that runs with the progress window (`P_ProzessAbbrechen`).
    // Default: nothing, as none runs.
    std::function<void(bool mitMeldung)> ProzessAbbrechen;
    // Ends the application's message loop after an unhandled exception. Default: nothing;
    // the caller returns.
    std::function<void()> AnwendungBeenden;
    // A project name of a job joined to the web automat's template folder
    // (`P_VorlagenPfad`). Default: the name unchanged, as no template folder is known.
    std::function<std::string(const std::string& name)> VorlagenPfad;
    // Rebuilds the page table (`P_SeitenTabelleAufbauen`). Default: nothing.
    std::function<void()> SeitenTabelleAufbauen;
    // Catalogue lists of the models of a heat-generator manufacturer
    // (`P_WerzKennungenZerlegen`): manufacturer number as text, category preselection.
    // Default: none, as no catalogue is loaded.
    std::function<std::vector<std::int32_t>(const std::string& hersteller, std::int32_t kategorieVorwahl)>
        WerzKennungenZerlegen;
    // Copies each chimney's section assignment to its flue elements
    // (`P_SchornsteinZuordnungUebertragen`). Default: nothing.
    std::function<void()> SchornsteinZuordnungUebertragen;
    // Selection list of the accessory fittings of geometry slot 1..9 (`f_ZubehoerListeNr`).
    // Default: 8630 for slots 1-4, 8632 for 5-8, 8634 for 9; 38630 and 38634 in edition 90.
    std::function<std::int32_t(int slot)> ZubehoerListeNr;

    // The automatic modes.
    // Clears the state of the progress display before a web job (`P_ProzessZuruecksetzen`).
    // Default: nothing, as there is no display.
    std::function<void()> ProzessZuruecksetzen;
    // Shows or hides the main window's tray icon with its hint. Default: nothing.
    std::function<void(bool sichtbar, const std::string& hinweis)> AutomatSymbol;
    // The tray icon's information balloon: title and text. Default: nothing.
    std::function<void(const std::string& titel, const std::string& text)> AutomatMeldung;
    // After the interactive file automat stopped or started: refreshes the toolbar and shows
    // the automat button down while the automat runs. Default: nothing.
    std::function<void(bool laeuft)> AutomatSchalterSetzen;
};

// The installed services; replace members to install real ones.
TAppServices& AppServices();
// Puts the headless defaults back.
void P_AppServicesStandard();

// Puts this library's routines into the hooks of the lower layers: the exchange-file import
// of file kind '1', the version compare of the file layer, the edition tests, the user names
// and the result codes of the automatic modes that the dimensioning search asks for. Calls
// the calculation layer's installer first.
void P_AppDiensteInstallieren();

} // namespace ofenix
