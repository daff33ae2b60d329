/*
 * Reads and writes settings that live in two stores, the registry and one shared INI file whose
 * path is itself a registry entry. For the keys named by f_IniStattRegistry a read tries the file,
 * then the registry, then the default; a write tries the file and falls back to the registry.
 * Other keys use the registry, but their values are copied into the file when read. The path is
 * looked up anew each time the file is needed, so a missing entry can report an error or end the
 * process from an ordinary read. The numbered error texts are built here too.
 */
#include "common/settings.h"

#include "common/common_services.h"
#include "common/program_state.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/inifile.h"
#include "platform/win/machine.h"
#include "platform/win/system.h"

namespace ofenix {

namespace {

std::string JetztText() {
    return rtl::DateTimeToStr(rtl::Now());
}

// The texts are kept in UTF-8 here for readability and turned into code page 1252 on use.
const char* FehlerVorlage(int nr) {
    // In these texts "//" marks a line break and "%%" the place of the parameter;
    // f_FehlerMeldungText replaces both, so neither can be used as literal text.
    switch (nr) {
    case 11:
        return "CommonCfg = %%//Dieser Registrierungseintrag ist ungültig und wird auf den Standardwert "
               "zurückgesetzt.////This registry key is not valid and is reset to its default value.";
    case 12:
        return "CommonData = %%//Dieser Registrierungseintrag ist ungültig und wird auf den Standardwert "
               "zurückgesetzt.////This registry key is not valid and is reset to its default value.";
    case 13:
        return "CommonUser = %%//Dieser Registrierungseintrag ist ungültig und wird auf den Standardwert "
               "zurückgesetzt.//Eventuell werden dadurch Benutzereinstellungen gelöscht!////"
               "This registry key is not valid and is reset to its default value.//"
               "Maybe user data is also reset to default values!";
    case 21:
        return "Der zuletzt ausgewählte Benutzer kann nicht registriert werden.//Der Eintrag %% in die "
               "Registrierung ist fehlgeschlagen.";
    case 31:
        return "Der Download nach %% kann nicht durchgeführt werden.//Der angegebene Ordner existiert nicht "
               "und kann auch nicht erzeugt werden.";
    case 32:
        return "Im Ordner %% können keine Daten gespeichert werden.";
    case 33:
        return "Ordner %%//In diesem Ordner können keine Daten gespeichert werden.//Daher können die "
               "Benutzereinstellungen nicht gesichert werden!";
    case 34:
        return "Parameter /U%%////Der User, der als Parameter in /U übergeben wurde, ist ungültig!//The User "
               "specified by parameter /U is not valid.!";
    case 35:
        return "Benutzerliste %%////Die Liste der Benutzer kann nicht gelesen werden: sie ist beschädigt oder "
               "keine Datei.//Benennen Sie sie um oder ersetzen Sie sie durch eine Sicherung; fehlt sie, "
               "legt das Programm//beim nächsten Start eine neue, leere Liste an.////"
               "The user list cannot be read: it is damaged or not a file.//Rename it or replace it with a "
               "backup; when it is missing, the program//creates a new, empty list at the next start.";
    case 41:
        return "Datei %% fehlt.////Missing file %%.";
    case 100:
        return "Die verwendete Sprachtabelle passt nicht zur aktuellen Programmversion.////"
               "The current language table does not match the actual programme version.";
    default:
        return "Unbekannter Fehler.";
    }
}

// The suite is not set up on this machine root: say what to do, in both languages.
std::string Fehler40(const std::string& t) {
    return "Datei %% fehlt.////" + t + " ist auf diesem Rechner noch nicht eingerichtet.//" +
           "Richten Sie die Suite bitte zuerst mit dem Setup ein: Montano ohne Fenster//" +
           "mit \"montano /S\" (oder starten Sie das Programm mit ./run.sh, das dies selbst tut).//" +
           "Danach starten Sie " + t + " erneut. Bis dahin legt es keine Dateien an.////" +
           "Missing file %%.////" + t + " is not set up on this machine yet.//" +
           "Please set up the suite first with the setup: Montano without windows,//" +
           "\"montano /S\" (or start the program with ./run.sh, which does this itself).//" +
           "Then start " + t + " again. Until then it creates no files.";
}

// An empty value name is refused as well, so the unnamed default value of a key cannot be reached
// through these functions.
bool Gueltig(HKEY root, const std::string& key, const std::string& name) {
    return root != 0 && !key.empty() && !name.empty();
}

} // namespace

bool f_IniStattRegistry(HKEY root, const std::string& key) {
    // The key must match exactly, including upper and lower case; a different spelling of the same
    // key is treated as a registry setting.
    return root == win::HKEY_LOCAL_MACHINE && (key == OfenixSchluessel || key == StuecklistenSchluessel);
}

std::string f_RegistryLesen(HKEY root, const std::string& key, const std::string& name) {
    // Bad arguments and a key that cannot be opened both give an empty text, which callers treat
    // like an entry without a value.
    if (!Gueltig(root, key, name)) return {};
    win::TRegistry reg(root);
    if (!reg.OpenKeyReadOnly(key)) return {};
    return reg.ReadString(name);
}

bool f_RegistrySchreiben(HKEY root, const std::string& key, const std::string& name,
                         const std::string& text) {
    if (!Gueltig(root, key, name)) return false;
    // A failed write or read-back is a false result for the caller to report, not an
    // exception out of the settings access.
    try {
        {
            // The inner block destroys this object before the read-back, which opens the key again
            // with its own object.
            win::TRegistry reg(root);
            if (!reg.OpenKey(key, true)) return false;
            reg.WriteString(name, text);
        }
        // Success means that the stored text reads back identical, not merely that the write
        // raised no error.
        return f_RegistryLesen(root, key, name) == text;
    } catch (const win::ERegistryException&) {
        return false;
    }
}

bool f_AbWindowsVista() {
    return win::IsWindowsVistaOrLater();
}

std::string f_WindowsOrdner() {
    return win::WindowsFolder();
}

std::string f_GemeinsameIniDatei() {
    // Three outcomes: the path of an existing file, the path of a file just created, or an empty
    // text that tells callers to do without the file.
    const std::string eintrag = f_RegistryLesen(win::HKEY_LOCAL_MACHINE, MivoSchluessel, "MivoIni");
    if (!eintrag.empty()) {
        // The setup may have written the path the Windows way.
        const std::string pfad = rtl::ResolvePath(eintrag);
        if (rtl::FileExists(pfad)) return pfad;
        try {
            // Writing the time stamp is what creates the file; the existence test below decides
            // whether it worked.
            win::TIniFile(pfad).WriteString(IniAbschnitt, "Create", JetztText());
        } catch (const win::EIniFileException&) {
        }
        // A file that cannot be made counts as none: the settings then live in the registry.
        return rtl::FileExists(pfad) ? pfad : std::string();
    }
    // Without the entry the suite counts as not set up, and here that ends the run. The message
    // comes first because it could not appear after the process has ended.
    if (f_AbWindowsVista()) {
        P_FehlerMelden(4, 40, "MIVO.INI");
        CommonServices().ProzessBeenden(1);
        return {};
    }
    // Kind 3 shows no message in P_FehlerMelden, so the caller simply goes on with an empty path.
    P_FehlerMelden(3, 41, "MIVO.INI");
    return {};
}

std::string f_IniLesen(const std::string& abschnitt, const std::string& name, const std::string& standard) {
    const std::string datei = f_GemeinsameIniDatei();
    if (datei.empty()) return standard;
    return win::TIniFile(datei).ReadString(abschnitt, name, standard);
}

bool f_IniSchreiben(const std::string& abschnitt, const std::string& name, const std::string& text) {
    const std::string datei = f_GemeinsameIniDatei();
    if (datei.empty()) return false;
    try {
        return win::TIniFile(datei).WriteString(abschnitt, name, text);
    } catch (const win::EIniFileException&) {
        return false;
    }
}

std::string f_EinstellungLesen(HKEY root, const std::string& key, const std::string& name,
                               const std::string& standard) {
    // An invalid address gives an empty text, not the default.
    if (!Gueltig(root, key, name)) return {};
    const std::string datei = f_GemeinsameIniDatei();
    std::string wert;
    bool ausIni = false;
    if (!datei.empty() && f_IniStattRegistry(root, key)) {
        // The empty default makes a missing entry look like an empty one, so both go on to the
        // registry.
        wert = win::TIniFile(datei).ReadString(IniAbschnitt, name, "");
        ausIni = !wert.empty();
    }
    if (wert.empty()) wert = f_RegistryLesen(root, key, name);
    // The default is copied to the file below like a found value. For a file key without any entry
    // and the default "5", the first read returns "5" and stores it; later reads take "5" from the
    // file, even if the caller's default has changed.
    if (wert.empty()) wert = standard;
    // A value that came from the file is there already; writing it back would only cost a
    // rewrite of the file on every read.
    // A copy that cannot be written costs the copy only, not the value read.
    if (!wert.empty() && !datei.empty() && !ausIni) {
        try {
            win::TIniFile(datei).WriteString(IniAbschnitt, name, wert);
        } catch (const win::EIniFileException&) {
        }
    }
    return wert;
}

bool f_EinstellungSchreiben(HKEY root, const std::string& key, const std::string& name,
                            const std::string& text) {
    if (!Gueltig(root, key, name)) return false;
    // The && keeps other keys away from the file; a file key reaches the registry only when the
    // file write reports failure.
    if (f_IniStattRegistry(root, key) && f_IniSchreiben(IniAbschnitt, name, text)) return true;
    return f_RegistrySchreiben(root, key, name, text);
}

bool f_RegistrySchreibbar(HKEY root) {
    // The machine root is answered from the Windows version alone, without a test write; other
    // roots are tested by writing a value and reading it back.
    if (root == 0) return false;
    // Up to Windows XP only; this system answers as a later Windows.
    if (root == win::HKEY_LOCAL_MACHINE) return !f_AbWindowsVista();
    // The current time serves as the test value, so that a value left by an earlier run is not
    // taken for a successful write.
    const std::string jetzt = JetztText();
    try {
        {
            win::TRegistry reg(root);
            if (!reg.OpenKey(OfenixSchluessel, true)) return false;
            reg.WriteString("CheckWrite", jetzt);
        }
        win::TRegistry reg(root);
        if (!reg.OpenKeyReadOnly(OfenixSchluessel)) return false;
        const std::string zurueck = reg.ReadString("CheckWrite");
        return !zurueck.empty() && zurueck == jetzt;
    } catch (const win::ERegistryException&) {
        return false;
    }
}

bool f_BenutzerRegistrySchreibbar() {
    return f_RegistrySchreibbar(win::HKEY_CURRENT_USER);
}

std::string f_FehlerMeldungText(int nr, const std::string& parameter) {
    std::string text =
        nr == 40 ? Fehler40(CommonServices().ProgrammTitel()) : rtl::FromUtf8(FehlerVorlage(nr), 1252);
    // Line breaks are replaced before the parameter goes in, so a parameter such as "a//b" keeps
    // its slashes. A "////" becomes two breaks and leaves a blank line.
    text = rtl::StringReplace(text, "//", "   \r\n   ", rtl::rfReplaceAll);
    text = rtl::StringReplace(text, "%%", parameter, rtl::rfReplaceAll);
    return "   " + text + "   ";
}

void P_FehlerMelden(int art, int nr, const std::string& parameter) {
    // With messages switched off nothing is shown, whatever the kind.
    if (!MeldungenAktiv) return;
    const std::string text = f_FehlerMeldungText(nr, parameter);
    // Only kind 4 is displayed. Despite the title, ending the program is left to the caller, as
    // f_GemeinsameIniDatei does after error 40.
    if (art == 4) CommonServices().SystemMeldung(text, "FEHLER / PROGRAMMABBRUCH");
}

bool f_AdressplatzErlaubt(int) {
    return true;
}

} // namespace ofenix
