/*
 * Leaves the settings and registry values that the installed programs read, and tests beforehand
 * whether the machine's registry can be written. The settings file takes one of two paths: a
 * missing file is written whole from a text, an existing one is completed key by key so that the
 * user's entries survive. Later steps add single keys to the same file. Failed writes mostly
 * surface as exceptions that end the step, whereas the administrator test reports by message and
 * return value.
 */
#include "setup/core/settings_written.h"

#include "common/settings.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/inifile.h"
#include "platform/win/machine.h"
#include "platform/win/registry.h"
#include "setup/core/file_steps.h"
#include "setup/core/setup_services.h"

namespace montano {

std::string EinstellungsdateiPfad(const std::string& ziel) {
    return Eintrag(ziel, kEinstellungsDatei);
}

// Builds the text in memory only; the caller writes it in one go. The key list is kept apart from
// the one in EinstellungsdateiErgaenzen, so a new key or a changed default has to be entered in
// both.
std::string NeueEinstellungsdatei(const TEinstellungsWerte& w) {
    const std::string& t = w.Ziel;
    std::string text;
    const auto zeile = [&](const std::string& s) { text += s + "\r\n"; };
    zeile("[GENERAL]");
    zeile("version=351");
    zeile("doubleinstance=nein");
    zeile("dbasedriver=DBWINWE0");
    zeile(w.WindowsNT ? "windows_ver=WinNT" : "windows_ver=Windows");
    zeile("StartInfoForm=1");
    zeile("Tessy=5");
    zeile("");
    zeile("[PATH]");
    // The paths are plain concatenations and rely on the trailing "/" of Ziel: "/varo/" gives
    // "/varo/4705/", while "/varo" would give "/varo4705/".
    zeile("kalkpath=" + t);
    zeile("pdfpath=" + t + "Fachkatalog/");
    zeile("dinpath=" + t + "4705/");
    zeile("ProjektPathMivo=" + t + "MivoProjekte/");
    zeile("readerpath=" + w.PdfLeser);
    zeile("excelpath=" + w.Tabellenprogramm);
    zeile("fibupath=" + w.FibuOrdner);
    zeile("paintpath=" + w.Malprogramm);
    zeile("projektpath=" + t + "Projekte/");
    zeile("gaebpath=" + t + "GaebExport/");
    // Windowsordner comes without a trailing "/", unlike Ziel, so it is added here.
    zeile("winpath=" + w.Windowsordner + "/");
    zeile(" ");
    zeile(" ");
    zeile("[USER]");
    zeile("name1=Meine Firma");
    zeile("name2=Mein Name");
    zeile("strasse=Meine Strasse");
    zeile("ort=Mein Ort");
    zeile("telefon=Telefon: Mein Telefon");
    zeile("telefax=Telefax: Mein Telefax");
    zeile("mobil=Mobil: Mein Handy");
    zeile("briefkopf=0");
    zeile("lvtext=1");
    zeile("logo=2");
    zeile("bestellung=0");
    zeile("editor=0");
    zeile("adm=0");
    zeile("matchcode=1");
    zeile("bauteil=1");
    zeile("mwst=19");
    zeile("Gaeb90=1");
    zeile("Wiedervorlage=1");
    zeile("Skizzendruck=1");
    zeile("EN13384=Ofenix");
    zeile("");
    zeile("");
    zeile("[WG]");
    for (int i = 1; i <= 30; ++i)
        zeile("W" + std::to_string(i) + "=0");
    return text;
}

// Works directly on the existing file through two helpers: immer overwrites, leer fills gaps.
// Which of the two a key uses decides whether a user's change survives the next setup run.
void EinstellungsdateiErgaenzen(const std::string& datei, const TEinstellungsWerte& w) {
    win::TIniFile ini(datei);
    const auto lesen = [&](const char* s, const std::string& k) { return ini.ReadString(s, k, ""); };
    const auto immer = [&](const char* s, const std::string& k, const std::string& v) {
        ini.WriteString(s, k, v);
    };
    // A key that is present but has no value reads the same as a missing one, so both get the
    // default.
    const auto leer = [&](const char* s, const std::string& k, const std::string& v) {
        if (lesen(s, k).empty()) ini.WriteString(s, k, v);
    };
    const std::string& t = w.Ziel;

    immer("GENERAL", "doubleinstance", "nein");
    leer("GENERAL", "dbasedriver", "DBWINE0");
    immer("GENERAL", "windows_ver", w.WindowsNT ? "WinNt" : "Windows");
    immer("GENERAL", "StartInfoForm", "1");
    // Only the value "1" is kept; a missing key or a different value becomes "5".
    if (lesen("GENERAL", "Tessy") != "1") immer("GENERAL", "Tessy", "5");

    immer("PATH", "winpath", w.Windowsordner + "/");
    immer("PATH", "kalkpath", t);
    // Without the main program ticked these three paths stay as the file has them, even when they
    // are missing.
    if (w.Hauptprogramm) {
        immer("PATH", "pdfpath", t + "Fachkatalog/");
        immer("PATH", "dinpath", t + "4705/");
        // The folder of the Ofenix projects of the user's quotations, which the price tool
        // hands to Ofenix by name: put back to the setup's folder, every earlier
        // calculation would open as a new, empty project.
        leer("PATH", "ProjektPathMivo", t + "MivoProjekte/");
    }
    // From here on the user's own programs and folders win; the setup's values only fill empty
    // keys.
    leer("PATH", "excelpath", w.Tabellenprogramm);
    leer("PATH", "fibupath", w.FibuOrdner);
    leer("PATH", "paintpath", w.Malprogramm);
    leer("PATH", "projektpath", t + "Projekte/");
    leer("PATH", "gaebpath", t + "GaebExport/");

    leer("USER", "name1", "Meine Firma");
    leer("USER", "name2", "Mein Name");
    leer("USER", "strasse", "Meine Strasse");
    leer("USER", "ort", "Mein Ort");
    leer("USER", "telefon", "Telefon: Mein Telefon");
    leer("USER", "telefax", "Telefax: Mein Telefax");
    leer("USER", "mobil", "Mobil: Mein Handy");
    leer("USER", "briefkopf", "0");
    leer("USER", "lvtext", "1");
    leer("USER", "logo", "2");
    // Has to follow the default above: an empty logo first becomes "2" and then "4". With Tessara
    // on the medium, a logo the user chose is replaced too.
    if (w.Tessara) immer("USER", "logo", "4");
    leer("USER", "bestellung", "1");
    leer("USER", "editor", "1");
    leer("USER", "adm", "0");
    leer("USER", "matchcode", "1");
    leer("USER", "bauteil", "1");
    leer("USER", "mwst", "19");
    leer("User", "Gaeb90", "1");
    leer("User", "Wiedervorlage", "1");
    leer("User", "Skizzendruck", "1");
    immer("User", "EN13384", "Ofenix");

    for (int i = 0; i <= 30; ++i)
        leer("WG", "W" + std::to_string(i), "0");
}

bool EinstellungsdateiSchreiben(const TEinstellungsWerte& w) {
    const std::string datei = EinstellungsdateiPfad(w.Ziel);
    if (rtl::FileExists(datei)) {
        EinstellungsdateiErgaenzen(datei, w);
        // False means that an existing file was completed, not that something failed; failures
        // leave as exceptions.
        return false;
    }
    if (!rtl::SafeWriteFile(datei, NeueEinstellungsdatei(w)))
        throw EInstallation("Datei nicht geschrieben: " + datei);
    return true;
}

void PreistoolEinstellungenSchreiben(const std::string& datei) {
    win::TIniFile ini(datei);
    // The alloy surcharge is the user's, set with the price tool's surcharge command and
    // priced into every quotation: an update that put its own figure over it would change
    // the user's prices without a word. Only a file without one gets the setup's.
    if (ini.ReadString("USER", "LZKG", "").empty()) ini.WriteString("USER", "LZKG", "1600");
    // Unlike the surcharge, this key is set back to "0" on every call, whatever the file held.
    ini.WriteString("USER", "VEZA", "0");
}

// Both keys are overwritten without looking at their old values, so calling this turns an existing
// file over to the Swedish settings.
void SchwedenEinstellungenSchreiben(const std::string& datei) {
    win::TIniFile ini(datei);
    ini.WriteString("GENERAL", "country", "Sweden");
    ini.WriteString("GENERAL", "LZRechnen", "0");
}

namespace {

// The inner quotes belong to the stored value. The test below compares the whole string, so the
// value must come back with them.
const std::string kMyApp = "\"Kalkulation\"";

} // namespace

// Proves the rights by doing: it writes a value, opens the key anew and reads the value back.
// Success needs both the flag and the matching text. If the second OpenKey fails, for example,
// geschrieben is already true but gelesen is still empty, and the result is false.
bool AdminRechtePruefen() {
    bool geschrieben = false;
    std::string gelesen;
    try {
        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        // The second argument lets the key be created, so a first installation on the machine
        // passes as well.
        if (!reg.OpenKey(kPreistoolSchluessel, true)) throw win::ERegistryException("OpenKey");
        reg.WriteString("MyApp", kMyApp);
        geschrieben = true;
        reg.CloseKey();
        if (!reg.OpenKey(kPreistoolSchluessel, true)) throw win::ERegistryException("OpenKey");
        gelesen = reg.ReadString("MyApp");
    } catch (const win::ERegistryException&) {
        // After an exception the user sees two messages, this one and the one below; a mere
        // mismatch of the value shows only the second.
        SetupDienste().Meldung("No Admin rights");
    }
    // A value left by an earlier run proves nothing: only this run's write counts.
    if (geschrieben && gelesen == kMyApp) return true;
    SetupDienste().Meldung(
        "Sie haben keine Administrator-Rechte\r\nBitte in diesen Modus umschalten !\r\n\r\n"
        "Das Setup wird jetzt abgebrochen");
    return false;
}

namespace {

// Turns the false of the registry function into an exception, so that RegistryWerteSchreiben stops
// at the first value that cannot be written.
void RegistrySchreiben(const char* key, const char* name, const std::string& wert) {
    if (!ofenix::f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, key, name, wert))
        throw EInstallation(std::string("Registrierung nicht geschrieben: ") + name);
}

} // namespace

void RegistryWerteSchreiben(const std::string& ziel) {
    {
        // The inner block ends the registry object, and with it the open key, before the functions
        // below access the registry themselves.
        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        if (!reg.OpenKey(kPreistoolSchluessel, true))
            throw EInstallation(std::string("Registrierung nicht geschrieben: ") + kPreistoolSchluessel);
        reg.WriteString("Ort", ziel);
        reg.WriteString("VaroMivo", ziel + "varomivo.ini");
    }
    // Every program of the suite ends at its start without the shared ini file.
    if (ofenix::f_RegistryLesen(win::HKEY_LOCAL_MACHINE, ofenix::MivoSchluessel, "MivoIni").empty())
        RegistrySchreiben(ofenix::MivoSchluessel, "MivoIni", win::WindowsFolder() + "/MIVO.INI");
    // The main program installed with the suite: its folder as its own setup would
    // register it, in the shared ini file too, which its readers ask first.
    const std::string programm = Eintrag(ziel, win::ExecutableName("ofenix.exe"));
    // Without the main program in the target nothing more is written, and "ProgDir" and "ProgExe"
    // from an earlier installation keep their values.
    if (!rtl::FileExists(programm)) return;
    // For the target "/varo/" the value "ProgDir" becomes "/varo", without the slash, while
    // "ProgExe" is the full path of the executable.
    const std::string ordner = rtl::ExcludeTrailingPathDelimiter(ziel);
    for (const auto& [name, wert] :
         {std::pair<const char*, std::string>{"ProgDir", ordner}, {"ProgExe", programm}}) {
        // The registry comes first, so when the settings write fails, the registry already holds
        // the new value.
        RegistrySchreiben(ofenix::OfenixSchluessel, name, wert);
        if (!ofenix::f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, ofenix::OfenixSchluessel, name, wert))
            throw EInstallation(std::string("Einstellung nicht geschrieben: ") + name);
    }
}

} // namespace montano
