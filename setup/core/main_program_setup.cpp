/*
 * Locates the main program for a setup folder and registers it for the whole machine. Registration
 * runs in a fixed order: the path of the shared ini file, the program folder and executable, then
 * the data, configuration and user folders. Each value passes through one local function, and the
 * first failure ends the run with its reason in fehler, while values written before it stay.
 */
#include "setup/core/main_program_setup.h"

#include "common/folders.h"
#include "common/settings.h"
#include "common/text_table.h"
#include "common/terminology.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/machine.h"
#include "setup/core/file_steps.h"

namespace montano {

std::string HauptprogrammOrdnerSuchen(const std::string& setupOrdner) {
    const std::string programm = win::ExecutableName("ofenix.exe");
    // The trailing delimiter has to go before the two steps up: "/cd/4705/Mivo" leads to "/cd",
    // but "/cd/4705/Mivo/" would lose only its last slash in the first step and end at "/cd/4705".
    const std::string eigener = rtl::ExcludeTrailingPathDelimiter(setupOrdner);
    if (rtl::FileExists(Eintrag(eigener, programm))) return eigener;
    const std::string wurzel = rtl::ExtractFileDir(rtl::ExtractFileDir(eigener));
    if (!wurzel.empty() && rtl::FileExists(Eintrag(wurzel, programm))) return wurzel;
    return {};
}

namespace {

// A new data folder gets the standard sub-folders (projects, notes, chimneys ...) that the
// program makes in a data folder it creates itself, named as its German texts name them,
// so that its dialogs open in them.
void StandardUnterordner(const std::string& programmOrdner, const std::string& daten) {
    // The text table is loaded with this global pointing at the program folder, which is not
    // registered as such for the running setup; the former value comes back afterwards.
    const std::string vorher = ofenix::ProgrammOrdner;
    ofenix::ProgrammOrdner = rtl::IncludeTrailingPathDelimiter(programmOrdner);
    // A failed load still counts when entry 531 already has a text; otherwise no sub-folders are
    // made and the caller is not told.
    if (ofenix::f_TextTabelleLaden() || !ofenix::f_TextEinzahl(ofenix::Tst[531]).empty())
        ofenix::f_StandardUnterordnerAnlegen(daten);
    ofenix::ProgrammOrdner = vorher;
}

} // namespace

bool HauptprogrammRegistrieren(const std::string& programmOrdner, std::string& fehler) {
    using namespace ofenix;
    const auto schreiben = [&](const char* key, const char* name, const std::string& wert) {
        // Values under the Ofenix key go into the settings as well; "MivoIni" goes into the
        // registry alone. The key is compared by content, not by pointer.
        if (f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, key, name, wert) &&
            (key != std::string(OfenixSchluessel) ||
             f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, key, name, wert)))
            return true;
        fehler = std::string("Registrierung nicht geschrieben: ") + name;
        return false;
    };
    if (f_RegistryLesen(win::HKEY_LOCAL_MACHINE, MivoSchluessel, "MivoIni").empty() &&
        !schreiben(MivoSchluessel, "MivoIni", win::WindowsFolder() + "/MIVO.INI"))
        return false;

    const std::string ordner = rtl::ExcludeTrailingPathDelimiter(programmOrdner);
    if (!schreiben(OfenixSchluessel, "ProgDir", ordner) ||
        !schreiben(OfenixSchluessel, "ProgExe", ordner + "/" + win::ExecutableName("ofenix.exe")))
        return false;

    // A folder the user has chosen since stays; the defaults lie in the user's folders.
    const std::string eigene = f_VorgabeDatenOrdner();
    for (const auto& [name, vorgabe] :
         {std::pair<const char*, std::string>{"CommonData", eigene}, {"CommonCfg", f_VorgabeBenutzerOrdner()},
          {"CommonUser", f_VorgabeBenutzerOrdner()}}) {
        // A value in either place keeps the folder: the ini file is asked first, then the
        // registry.
        std::string wert = f_IniLesen(IniAbschnitt, name, "");
        if (wert.empty()) wert = f_RegistryLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, name);
        if (!wert.empty()) continue;
        // The folder is made before its value is written, so a failure here registers no folder
        // that does not exist.
        if (!rtl::ForceDirectories(vorgabe)) {
            fehler = "Ordner nicht erstellt: " + vorgabe;
            return false;
        }
        if (!schreiben(OfenixSchluessel, name, vorgabe)) return false;
        // Reached only for a newly set folder, so a data folder registered earlier gets no
        // sub-folders.
        if (vorgabe == eigene) StandardUnterordner(ordner, eigene);
    }
    return true;
}

} // namespace montano
