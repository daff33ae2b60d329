// Services of the application shell, the page framework and the text table that the project
// data and the user configuration call. The shell installs the real ones at start-up; the
// defaults serve a headless program of the standard edition.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ofenix {

// One shown field of the element-list window: the element string of its value record.
struct TE2BFeldStand {
    std::string Text;
    std::int32_t Status = 0;
};

// What the element lists read of the element-list window.
struct TE2BFensterStand {
    bool Vorhanden = false; // created yet
    bool Sichtbar = false;
    int Seite = 0;                     // the page it shows
    bool FokusFeld = false;            // that page has a focused field
    int FokusSatz = 0;                 // record number of the focused field
    int LetzterSatz = 0;               // record number of the last used field
    std::vector<TE2BFeldStand> Felder; // the shown fields, in pool order
};

struct TShellServices {
    // Customer-edition code of the program information record; 0 is the standard edition.
    std::function<int()> Kundenversion;
    // Copies the numbers of `AktionMouseDown` and `AktionMouseDownInListe` into the click
    // modes the input fields read. Default: nothing.
    std::function<void(std::int32_t feld, std::int32_t liste)> MausAktionenSetzen;
    // Marks every calculation result as no longer current (`P_AlleErgebnisseVerwerfen`).
    // Default: nothing, as no results exist.
    std::function<void()> AlleErgebnisseVerwerfen;
    // Entry `index` of the text table with its terms resolved. Default: the loaded text
    // table.
    std::function<std::string(int index)> TabellenText;

    // Page table: page p is built on the element-list window. Default: the eight element-list
    // pages, as the page table hosts them.
    std::function<bool(int seite)> SeiteAufE2BForm;
    // Page table: parent page of p. Default: 0.
    std::function<int(int seite)> SeitenEltern;
    // Page shown on the current form (`f_AktuelleSeite`). Default: 0.
    std::function<int()> AktuelleSeite;
    // State of the element-list window. Default: not created.
    std::function<TE2BFensterStand()> E2BFenster;

    // What the component models and the calculation ask of the shell.
    // Price-tool interface mode or the start switch /X above 0 (`f_ErweiterterModus`).
    // Default: false.
    std::function<bool()> ErweiterterModus;
    // Started through the price-tool interface (`f_IstTarifoSchnittstelle`). Default: false.
    std::function<bool()> IstTarifoSchnittstelle;
    // First manufacturer id the edition presets for a product-kind letter
    // (`f_HerstellerIdErste`). Default: 0, none.
    std::function<std::int32_t(char art)> HerstellerIdErste;
    // The manufacturer edition serving the second maker's lines too
    // (`f_IstVaroTessaraVersion`). Default: false.
    std::function<bool()> IstVaroTessaraVersion;
    // Name of a manufacturer the editions preset (`f_HerstellerName`). Default: empty, as the
    // standard edition presets none.
    std::function<std::string(std::int32_t hersteller)> HerstellerName;
    // Applies the edition's preset of an appliance kind (`P_KundenversionWerzVorgabe`).
    // Default: nothing, as the standard edition presets nothing.
    std::function<void(TAuswahl& kategorieVorwahl)> KundenversionWerzVorgabe;
    // Refreshes a toolbar group (`P_SchalterAktualisieren`). Default: nothing.
    std::function<void(int gruppe)> SchalterAktualisieren;
    // Runs an action of the dispatcher (`P_AktiviereAktion`). Default: nothing.
    std::function<void(int aktion)> AktionAktivieren;
    // The help window with help numbers, a title and a text (`P_HilfeZeigen`). Default:
    // nothing.
    std::function<void(const std::vector<int>& hilfeNummern, const std::string& titel, const std::string& text)>
        HilfeZeigen;
    // The exported result codes of the automatic modes: clear them, derive them from the
    // calculated variants, and the overall code (above 0: the project passes). Defaults:
    // nothing, nothing, 0.
    std::function<void()> ExportErgebnisLeeren;
    std::function<void()> ExportErgebnisErmitteln;
    std::function<int()> ExportErgebnisGesamt;
};

// The installed services; replace members to install real ones.
TShellServices& ShellServices();
// Puts the headless defaults back.
void P_ShellServicesStandard();

// Edition tests, all read from the customer-edition code.
bool f_IstStandardversion();
bool f_IstKundenversion10();
bool f_IstKundenversion11();
bool f_IstKundenversion20();
bool f_IstKundenversion90();
bool f_IstKundenversion31();
// Editions 90, 31 and 70.
bool f_IstSonderversion();
// True unless the edition is 90, which has no heat exchanger behind its appliance.
bool f_NichtKundenversion90Werz();
// The list of heat-generator kinds (36010 in edition 90, else 6010) and the catalogue list
// of heat-generator manufacturers, whose product lists follow it.
std::int32_t f_WerzArtenKatalogNr();
std::int32_t f_WerzKatalogNr();
// Default junction fitting kind: 47 in edition 90, else 46.
std::int32_t f_KnotenArtVorgabe();
// Appliances per level the edition presets: 16 in edition 90, 20 in the manufacturer
// edition, 5 in edition 31, else -1 (none).
int f_MaxWerzJeEbeneVorgabe();
// The same test as f_IstKundenversion90, asked where texts differ in that edition.
bool f_IstKundenversion90Text();
// False in the editions 90, 31 and 70, which build domestic systems only.
bool f_HausIndustrieMoeglich();
// List of the transition-piece resistances: 38634 in edition 90, else 8634.
std::int32_t f_AuswahlListe8634b();
// List of the chimney categories: 38014 in edition 90, 8016 for an industrial plant, else
// 8014.
std::int32_t f_AuswahlListe8014();
// List of the connection resistances of a heat generator: 38634 in edition 90, else 8634.
std::int32_t f_AuswahlListe8634();
// List of the air routings.
std::int32_t f_AuswahlListe4140();

} // namespace ofenix
