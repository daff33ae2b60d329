/*
 * Turns the start parameters into the globals that steer the run. The arguments have to be stored
 * with P_KommandozeileSetzen first; P_ParameterLesen then fills Parameter from the parameter file
 * or from them, puts numbers, files and mode back to their defaults and evaluates the switches.
 * Each switch is looked up in Parameter by its prefix, so the lookup works only after that array
 * is filled.
 */
#include "app/command_line.h"

#include "app/app_services.h"
#include "common/folders.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

namespace ofenix {

rtl::Array<std::string, 0, 15> Parameter;
int ParameterAnzahl = 0;

int BenutzerParam = -1;
int SpracheParam = -1;
int DialektParam = -1;
int InfoParam = 0;
std::string ProjektDateiParam;
std::string AustauschDateiParam;
bool AustauschDateiJ = false;
int ErweitertParam = 0;
bool StartUpdateErlaubt = true;
int AutomatModus = 0;
std::string WebAutomatKennung;
bool HauptfensterZeigen = true;
std::uint8_t SchnittstellenArt = 0;
std::string SchnittstellenProjektDatei;
bool SchnittstellenProjektUnlesbar = false;

namespace {

// The list is created on first use, so it does not depend on the order in which global objects are
// initialised.
std::vector<std::string>& Kommandozeile() {
    static std::vector<std::string> argumente;
    return argumente;
}

// The first line of the parameter file; empty when there is none or it cannot be read.
std::string ParameterZeile() {
    std::string text;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(f_ProgrammPfad(ParameterDateiName)), text)) return {};
    // Cutting at the first CR or LF handles both kinds of line end.
    const std::size_t ende = text.find_first_of("\r\n");
    if (ende != std::string::npos) text.resize(ende);
    return text;
}

// A switch whose value must be a number: a value that is no number counts as not given, so
// a mistyped switch cannot end the start.
void Ganzzahl(std::string_view schalter, int& ziel) {
    // The target keeps its value when nothing usable was given, so the default must be set
    // beforehand.
    const std::string wert = f_ParameterWert(schalter);
    int n;
    if (!wert.empty() && rtl::TryStrToInt(wert, n)) ziel = n;
}

// A file switch: the path when the file exists.
std::string Datei(std::string_view schalter) {
    std::string wert = f_ParameterWert(schalter);
    return !wert.empty() && rtl::FileExists(wert) ? wert : std::string();
}

void SchalterAuswerten() {
    Ganzzahl("/U", BenutzerParam);
    Ganzzahl("/L", SpracheParam);
    Ganzzahl("/D", DialektParam);
    TestModus = f_ParameterWert("/T") == "1";
    Ganzzahl("/H", InfoParam);
    if (std::string f = Datei("/F"); !f.empty()) ProjektDateiParam = std::move(f);
    if (std::string i = Datei("/I"); !i.empty()) AustauschDateiParam = std::move(i);
    // Evaluated after /I, so an existing /J file wins when both are given.
    if (std::string j = Datei("/J"); !j.empty()) {
        AustauschDateiParam = std::move(j);
        AustauschDateiJ = true;
    }
    Ganzzahl("/X", ErweitertParam);
    const std::string e = f_ParameterWert("/E");
    // Only a value starting with "0" forbids the check; a missing switch allows it.
    StartUpdateErlaubt = e.empty() || e[0] != '0';

    const std::string a = f_ParameterWert("/A");
    AutomatModus = 0;
    if (!a.empty()) {
        // The first character alone decides: "/A25" is mode 2, and an unlisted character leaves
        // mode 0.
        switch (a[0]) {
        case '1':
        case '2':
        case '3':
            AutomatModus = a[0] - '0';
            break;
        case '9':
            AutomatModus = 9;
            // For "/A9abc" the identifier becomes "ABC".
            WebAutomatKennung = rtl::AnsiUpperCase(std::string_view(a).substr(1));
            break;
        default:
            break;
        }
    }
    // These modes run without main window, questions and messages; mode 1 keeps them.
    if (AutomatModus == 2 || AutomatModus == 3 || AutomatModus == 9)
        HauptfensterZeigen = Interaktiv = MeldungenErlaubt = false;
}

} // namespace

void P_KommandozeileSetzen(int argc, const char* const* argv) {
    std::vector<std::string> argumente;
    argumente.reserve(argc > 0 ? static_cast<std::size_t>(argc) : 0);
    for (int i = 0; i < argc; ++i)
        argumente.push_back(rtl::NameFromOs(argv[i]));
    P_KommandozeileSetzen(std::move(argumente));
}

void P_KommandozeileSetzen(std::vector<std::string> argumente) {
    Kommandozeile() = std::move(argumente);
}

std::string f_ParameterWert(std::string_view schalter) {
    // Starts at 1 because index 0 holds the program path. The first match wins: "/U5" before "/U7"
    // gives "5".
    for (int i = 1; i <= 15; ++i) {
        const std::string& p = Parameter[i];
        if (!p.empty() && rtl::StartsText(schalter, p))
            return rtl::Trim(std::string_view(p).substr(schalter.size()));
    }
    return {};
}

void P_ParameterLesen() {
    const std::vector<std::string>& argumente = Kommandozeile();
    Parameter[0] = argumente.empty() ? std::string() : argumente[0];
    for (int i = 1; i <= 15; ++i)
        Parameter[i].clear();
    ParameterAnzahl = 0;

    const std::string zeile = ParameterZeile();
    // A first line beginning with "X" or "x" switches the file off, and the command line counts.
    if (!zeile.empty() && rtl::AnsiUpperChar(zeile[0]) != 'X') {
        // The file replaces the whole command line.
        std::size_t anfang = 0;
        for (int i = 1; i <= 15 && anfang <= zeile.size(); ++i) {
            // Without a further ";" the part reaches to the end of the line. Empty parts keep
            // their index but are not counted: "/A2;;/U5" fills 1 and 3 and gives a count of 2.
            const std::size_t ende = std::min(zeile.find(';', anfang), zeile.size());
            Parameter[i] = rtl::Trim(std::string_view(zeile).substr(anfang, ende - anfang));
            if (!Parameter[i].empty()) ++ParameterAnzahl;
            anfang = ende + 1;
        }
    } else {
        const int anzahl = argumente.empty() ? 0 : static_cast<int>(argumente.size()) - 1;
        // Arguments beyond the fifteenth are not stored, though the count below includes them.
        for (int i = 1; i <= 15 && i <= anzahl; ++i)
            Parameter[i] = rtl::Trim(argumente[static_cast<std::size_t>(i)]);
        ParameterAnzahl = anzahl;
    }

    // The defaults have to be restored before the switches are read, because a switch that is
    // missing or unusable changes nothing.
    BenutzerParam = SpracheParam = DialektParam = -1;
    TestModus = false;
    InfoParam = 0;
    ProjektDateiParam.clear();
    AustauschDateiParam.clear();
    AustauschDateiJ = false;
    ErweitertParam = 0;
    StartUpdateErlaubt = true;
    AutomatModus = 0;
    HauptfensterZeigen = Interaktiv = MeldungenErlaubt = true;

    // A path here begins with "/" as a switch does: a single parameter naming an existing
    // file is the project dropped on the program.
    if (ParameterAnzahl == 1 && rtl::FileExists(Parameter[1])) {
        ProjektDateiParam = Parameter[1];
    } else if (ParameterAnzahl != 1 || Parameter[1].starts_with('/')) {
        // A single parameter that neither names an existing file nor starts with "/" gets here in
        // no case and is ignored.
        SchalterAuswerten();
    }
    // Copied only after the switches were evaluated, when the mode is final.
    AutomatikAuftrag.Modus = AutomatModus;

    SchnittstellenArt = static_cast<std::uint8_t>(AppServices().SchnittstelleErmitteln());
}

} // namespace ofenix
