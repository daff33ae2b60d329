// Services the base layer calls in higher layers (messages, windows, text table, user
// configuration, edition), installed by them at start-up. The defaults serve a headless
// program and the tests.
#pragma once

#include "common/message_layout.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rtl {
class FolderWatch;
}

namespace ofenix {

struct TCommonServices {
    // The system's message box with one OK button. Default: the text on stderr.
    std::function<void(const std::string& text, const std::string& caption)> SystemMeldung;
    // The system's information box with one OK button: the log entries of the test mode,
    // which are no errors. Default: the text on stderr.
    std::function<void(const std::string& text)> ProtokollMeldung;
    // Ends the process at once. Default: std::exit.
    std::function<void(int exitCode)> ProzessBeenden;
    // Closes the main window, which ends the program; false when there is none yet.
    std::function<bool()> HauptFormSchliessen;
    // The folder error dialog of the interactive modes. Default: the text on stderr.
    std::function<void(const std::string& text)> OrdnerFehlerDialog;
    // Lets pending window messages through. Default: nothing.
    std::function<void()> NachrichtenVerarbeiten;
    // The millisecond tick counter (wraps at 32 bits) and a pause of the calling thread;
    // tests install a clock that only moves when paused.
    std::function<std::uint32_t()> Ticks;
    std::function<void(std::uint32_t ms)> Ruhen;
    // A pause that ends early when a file of the watched folder is complete; true then.
    // Default: the watch's own wait. The tests' clock moves by ms instead.
    std::function<bool(rtl::FolderWatch& wache, std::uint32_t ms)> AufOrdnerWarten;

    // Program title of the customer edition (`f_ProgrammTitel`).
    std::function<std::string()> ProgrammTitel;
    // Singular part of a text-table entry with its terms resolved (`f_TextEinzahl`).
    // Default: the loaded text table.
    std::function<std::string(int index)> TextEinzahl;
    // Language number 1..19 of the user configuration (`Sprache.Nr`). Default: 1.
    std::function<int()> SprachNummer;
    // Dialect number 1..3 of the user configuration (`Dialekt.Nr`). Default: 1.
    std::function<int()> DialektNummer;
    // Project queries that choose the term variants: the second standard option is chosen
    // (`f_NormOption2Gewaehlt`), a heat generator of category 100 exists
    // (`f_WerzKat100Vorhanden`), one burns solid fuel or is an open fireplace
    // (`f_FestbrennstoffWerzVorhanden`). Default: false, as in an empty project.
    std::function<bool()> NormOption2Gewaehlt;
    std::function<bool()> WerzKat100Vorhanden;
    std::function<bool()> FestbrennstoffWerzVorhanden;
    // Edition tests (`f_IstKundenversion40`, `f_IstVaroVersion`). Default: false.
    std::function<bool()> IstKundenversion40;
    std::function<bool()> IstVaroVersion;
    // The user configuration asks for the standard sub-folders in a new data folder
    // (`ForceDatSubDirs.Wert` = 2). Default: false.
    std::function<bool()> DatenUnterordnerErzwingen;
    // Folder and file name of an outside program's address file (`AdrUeNaPfad.Text`,
    // `AdrUeNaFile.Text` of the user configuration). Default: empty.
    std::function<std::string()> AdressImportOrdner;
    std::function<std::string()> AdressImportName;

    // Prepares a numbered message (`P_MeldungNrVorbereiten`): number, kind, caption and
    // its one parameter. The caption is shown as it stands (the callers give a file name or
    // a text already resolved). Default: the message service of the base layer.
    std::function<void(int nr, int art, const std::string& titel, const std::string& parameter)>
        MeldungNrVorbereiten;
    // Sets the append switch (`Anhaengen`): the next prepared message is added to the one
    // already prepared instead of being dropped. Default: nothing.
    std::function<void()> MeldungAnhaengen;
    // Replaces the "$" macros of a text by text-table entries (`P_TextMakrosErsetzen`):
    // text, part (1 singular, 2 plural), term flag. Default: the loaded text table.
    std::function<void(std::string& text, int teil, bool begriffe)> TextMakrosErsetzen;

    // The message window. MeldFensterMasse gives its sizes once the named picture is set
    // (default: the sizes it is built with). MeldungZeigen shows a laid-out message, plays
    // its sound and speaks its clips, and returns the answer: true for the left button.
    // Default, without windows: the message on stderr and false, as for a window closed
    // without a button.
    std::function<TMeldFensterMasse(const std::string& bild)> MeldFensterMasse;
    std::function<bool(const TMeldLayout& layout)> MeldungZeigen;
    // Message texts are spoken (`f_SprachausgabeAktiv`), so the window plays no sound.
    // Default: false.
    std::function<bool()> SprachausgabeAktiv;
    // Prepared messages are shown without waiting (`MeldungenAutoClose` of the user
    // configuration). Default: false.
    std::function<bool()> MeldungenAutoClose;

    // Width in pixels of a text on the window's canvas. Default: 7 pixels a character, the
    // width the message window wraps by.
    std::function<int(std::string_view text)> TextBreite;

    // Questions to the component models and results of the calculation that the value and
    // category texts show. Defaults: as in a project that was never calculated.
    // The one-appliance method applies and heat generator 1 needs positive pressure
    // (`f_EinzelWerzUeberdruck`), or no heat generator works with it
    // (`f_EinzelWerzOhneUeberdruck`). Default: false.
    std::function<bool()> EinzelWerzUeberdruck;
    std::function<bool()> EinzelWerzOhneUeberdruck;
    // Result values A and B of result block `system` of the calculation data. Default:
    // undefined.
    std::function<double(int system)> ErgebnisWertA;
    std::function<double(int system)> ErgebnisWertB;
    // Overpressure operation (`f_IstUeberdruckBetrieb`) and wet operation
    // (`f_IstFeuchtBetrieb`) of the flue system. Default: false.
    std::function<bool()> IstUeberdruckBetrieb;
    std::function<bool()> IstFeuchtBetrieb;
    // Additional outside layer part 1 or 2 of the chimney is present
    // (`f_ZusatzSchichtVorhanden`). Default: false.
    std::function<bool(int teil)> ZusatzSchichtVorhanden;
    // Formula symbol of a quantity code with its output markup for output kind `option`
    // (`f_FormelZeichen`). Default: empty, as for a code without a symbol.
    std::function<std::string(int code, int option)> FormelZeichen;

    // The calculation side of the air network of installation room l (`TLvbB`): per link
    // kind (1, 2) the number of links, whether link n is in use and the element string of
    // the rooms it joins; the name of calculation room `raum`. Defaults: no links and no
    // names, as before any calculation.
    std::function<int(int l, int art)> LuftverbundAnzahl;
    std::function<bool(int l, int art, int n)> LuftverbundBenutzt;
    std::function<std::string(int l, int art, int n)> LuftverbundRaeume;
    std::function<std::string(int l, int raum)> BerechnungsRaumName;

    // Identifier of a user of the user list (`f_BenutzerKennung`); empty for 0 or less.
    // Default: empty, as without a user list.
    std::function<std::string(int benutzer)> BenutzerKennung;
    // Sets the caption of the main window. Default: nothing, as there is no window.
    std::function<void(const std::string& titel)> HauptfensterTitelSetzen;
};

// The installed services; replace members to install real ones.
TCommonServices& CommonServices();
// Puts the headless defaults back.
void P_CommonServicesStandard();

} // namespace ofenix
