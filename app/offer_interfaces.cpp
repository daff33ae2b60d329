/*
 * Takes over projects and addresses from outside programs that start Ofenix or that it starts
 * itself. f_SchnittstelleErmitteln derives an interface number from the first parameter, a waiting
 * UNO file or an ini file, and may rewrite the parameters; f_SchnittstelleImportieren then runs
 * the importer for the number in SchnittstellenArt. An importer opens the project first and lays
 * the transferred addresses over it afterwards. Addresses 1 (recipient) and 2 (property) of EDaten
 * are the common target. The remaining functions read the address file of Ruklink and run the
 * offer program, waiting for its answer in the registry.
 */
#include "app/offer_interfaces.h"

#include "app/command_line.h"
#include "app/exchange_reader.h"
#include "app/varo_interface.h"
#include "common/common_services.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/settings.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "model/caption_texts.h"
#include "model/common_data.h"
#include "model/file_dialogs.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/inifile.h"
#include "platform/win/machine.h"
#include "platform/win/shell.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace ofenix {

// The position of a name is its interface number, which the switch in f_SchnittstelleImportieren
// relies on, so the order must not change. Names must be in capitals, because they are compared
// with the parameter in capitals. Entry 0 matches an empty parameter and means no interface.
const rtl::Array<const char*, 0, 11> SchnittstellenNamen{{{"", "UNO", "RUKLINK", "AGZESS", "ANEKA", "KAMIN", "ODAV",
                                                           "SMOKE", "WINCHIM", "VARO", "VAROTES", "EVOLVENTE"}}};
bool TarifoDateiFehlt = false;

namespace {
// Besides answering "not cancelled", the pause of 200 ms paces the registry polling in
// f_AngebotsprogrammStarten. A function installed in its place takes over that pacing too.
bool AbbruchOhneFenster() {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return false;
}
} // namespace

std::function<bool()> AngebotsprogrammAbbruch = AbbruchOhneFenster;

void P_AngebotsSchnittstellenZuruecksetzen() {
    TarifoDateiFehlt = false;
    AngebotsprogrammAbbruch = AbbruchOhneFenster;
}

namespace {

constexpr const char* AngebotsSchluessel = "Software\\VB and VBA Program Settings\\Dravune_Angebotsprogramm\\Mivo";
constexpr const char* UnoDatei = "ofe_UNO.dat";

void Fehler(const std::string& text) {
    CommonServices().SystemMeldung(text, "");
}

std::string OhneOrdner(const std::string& pfad) {
    const std::size_t p = pfad.find_last_of("/\\");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

// Only the last extension goes: "Haus.alt.dat" becomes "Haus.alt".
std::string OhneEndung(const std::string& name) {
    const std::size_t p = name.find_last_of('.');
    return p == std::string::npos ? name : name.substr(0, p);
}

// The separator itself is dropped, and a bare file name gives an empty folder.
std::string Ordner(const std::string& pfad) {
    const std::size_t p = pfad.find_last_of("/\\");
    return p == std::string::npos ? std::string() : pfad.substr(0, p);
}

// Address fields hold one line: a line break left inside a value (a lone CR) would split
// the field wherever the project is written line by line, so it becomes a blank.
std::string Einzeilig(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

// An unreadable file and an empty one both give an empty list. A last line without a line feed
// still counts, and a line feed at the very end adds no extra empty line: "A", CR LF, "B" gives
// two lines with or without a final line end.
std::vector<std::string> Zeilen(const std::string& datei) {
    std::vector<std::string> zeilen;
    std::string inhalt;
    if (!rtl::ReadFileBytes(datei, inhalt)) return zeilen;
    std::size_t a = 0;
    while (a < inhalt.size()) {
        std::size_t e = inhalt.find('\n', a);
        if (e == std::string::npos) e = inhalt.size();
        std::string z = inhalt.substr(a, e - a);
        // The CR of the line end must go before Einzeilig, which would turn it into a trailing
        // blank.
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(Einzeilig(std::move(z)));
        a = e + 1;
    }
    return zeilen;
}

// An index past the end reads as an empty line, so short files need no length check by the
// callers.
std::string Zeile(const std::vector<std::string>& z, std::size_t i) {
    return i < z.size() ? z[i] : std::string();
}

TAdresse& Adresse(int n) {
    return EDaten->AdrE.SubAdresse[n];
}

void AdresseLeeren(int n) {
    for (int i = 1; i <= 20; ++i) Adresse(n).Item[i].Text.clear();
}

// The initial folder of the project dialogs.
void DialogOrdnerMerken(const std::string& ordner) {
    UserCfg.LastDialog[f_DateiArtGruppe('&')].InitialDir.Text = ordner;
}

// A file that lies there but cannot be opened (damaged, of another program) is told to the
// user, who would otherwise work on a new project under its name.
bool ProjektOeffnen(const std::string& pfad) {
    if (pfad.empty()) return false;
    // A file that does not exist is no error here, since the project may only be written at the
    // end; it just returns false. The flag for an unreadable project is set with or without a
    // user, the message needs one.
    const bool vorhanden = rtl::FileExists(rtl::ResolvePath(pfad));
    const bool melden = vorhanden && Interaktiv;
    if (f_DateiLaden(pfad, '&', melden)) return true;
    if (vorhanden) {
        SchnittstellenProjektUnlesbar = true;
        if (melden) f_ZeigeMeldungOK();
    }
    return false;
}

// The program that started Ofenix names the project by its file: the caption and the start
// page show that name whether the file was opened or is still to be written at the end.
// Without a file name the project keeps the name it has.
void AnzeigeNameAusDatei(const std::string& pfad) {
    const std::string name = OhneEndung(OhneOrdner(pfad));
    if (name.empty()) return;
    ProjektBez.Text = name;
    P_HauptfensterTitelErneuern();
}

std::string Parameter1Gross() {
    return ParameterAnzahl > 0 ? rtl::UpperCase(Parameter[1]) : std::string();
}

bool UnoDateiImportieren() {
    SchnittstellenDatei = f_BenutzerDateiPfad(UnoDatei);
    if (!rtl::FileExists(SchnittstellenDatei)) return false;
    std::vector<std::string> z = Zeilen(SchnittstellenDatei);
    // The layout is folder, file name, seven lines for address 2 and seven for address 1, 16 in
    // all. Filling up to that length makes the direct access to the first two lines and the erase
    // below valid for a short file.
    z.resize(std::max<std::size_t>(z.size(), 16));
    for (std::string& s : z) s = rtl::Trim(s);
    const std::string ordner = z[0], name = z[1];
    z.erase(z.begin(), z.begin() + 2);
    SchnittstellenProjektDatei = f_DateiInOrdner(ordner, name);
    DialogOrdnerMerken(ordner);
    // Must come before the addresses are set, because the transferred lines are meant to replace
    // those of the opened project.
    ProjektOeffnen(SchnittstellenProjektDatei);
    f_AdresseAusZeilen(2, z, 0);
    // After the erase, address 2 starts at index 0 and address 1 at index 7. If the second block
    // is blank throughout, the recipient becomes a copy of the property's address.
    if (!f_AdresseAusZeilen(1, z, 7)) Adresse(1) = Adresse(2);
    ProjektDateiParam = OhneOrdner(name);
    AnzeigeNameAusDatei(name);
    // The mere presence of this file selects the UNO interface in f_SchnittstelleErmitteln, so a
    // file left behind would start the import again at the next program start.
    rtl::DeleteFile(SchnittstellenDatei);
    AktComData0.BetreiberBez.Nr = 3;
    return true;
}

void AdressIniLesen(const std::string& datei) {
    win::TIniFile ini(datei);
    for (const auto& [name, n] : {std::pair<const char*, int>{"Empfaenger", 1}, {"Liegenschaft", 2}}) {
        const char* abschnitt = name; // a lambda may not capture a structured binding (clang)
        // All items are cleared first, so nothing of the opened project's address remains beside
        // the values of the ini file; a missing key reads as empty.
        AdresseLeeren(n);
        TAdresse& a = Adresse(n);
        auto lies = [&](const char* key) { return Einzeilig(ini.ReadString(abschnitt, key, "")); };
        a.Item[1].Text = lies("Anrede");
        a.Item[2].Text = lies("Name");
        a.Item[3].Text = lies("Zusatz");
        a.Item[4].Text = lies("Strasse");
        a.Item[5].Text = f_Verkette({lies("PLZ"), " ", lies("Ort")});
        a.Item[11].Text = lies("Telefon");
        a.Item[12].Text = lies("Telefax");
        a.Item[15].Text = lies("eMail");
    }
}

bool RuklinkImportieren() {
    // Needs the installed Ruklink.ini, three parameters and an existing address file in the second
    // one. Otherwise the run goes on without an interface.
    if (!rtl::FileExists(f_RuklinkIniPfad()) || ParameterAnzahl < 3 || !rtl::FileExists(rtl::ResolvePath(Parameter[2]))) {
        SchnittstellenArt = 0;
        return false;
    }
    SchnittstellenDatei = Parameter[2];
    const std::string ordner = Ordner(Parameter[3]);
    SchnittstellenProjektDatei = f_DateiInOrdner(ordner, OhneOrdner(Parameter[3]));
    DialogOrdnerMerken(ordner);
    ProjektOeffnen(SchnittstellenProjektDatei);
    const std::string ini = rtl::ResolvePath(SchnittstellenDatei);
    if (rtl::FileExists(ini)) AdressIniLesen(ini);
    ProjektDateiParam = OhneOrdner(SchnittstellenProjektDatei);
    AnzeigeNameAusDatei(SchnittstellenProjektDatei);
    // The address file is used up by the import; the project file named in parameter 3 is left
    // alone.
    rtl::DeleteFile(ini);
    AktComData0.BetreiberBez.Nr = 5;
    return true;
}

bool TarifoSchnittstelleImportieren() {
    if (SchnittstellenArt == 0) return false;
    // Parameters 2 and 3 may have been set from the ini file by f_SchnittstelleErmitteln. The
    // project path is used as given, without being joined to a folder and without changing the
    // folder of the dialogs.
    SchnittstellenDatei = Parameter[2];
    SchnittstellenProjektDatei = Parameter[3];
    ProjektOeffnen(SchnittstellenProjektDatei);
    const std::string ini = rtl::ResolvePath(SchnittstellenDatei);
    if (rtl::FileExists(ini)) {
        // The price tool sends the postal lines (1 to 5) of an address whole, each even when
        // empty; the reader skips empty values, so the lines of the project opened above would
        // stay: an earlier customer's second name under the new one, or the new town behind
        // the old postcode. Telephone and mail lines are not sent and stay.
        const win::TIniFile datei(ini);
        for (const auto& [abschnitt, n] : {std::pair{"EMPF", 1}, std::pair{"Standort", 2}})
            if (datei.SectionExists(abschnitt))
                for (int i = 1; i <= 5; ++i) Adresse(n).Item[i].Text.clear();
        f_AustauschDateiEinlesen(ini, "", "");
    }
    ProjektDateiParam = SchnittstellenProjektDatei;
    AnzeigeNameAusDatei(SchnittstellenProjektDatei);
    AktComData0.BetreiberBez.Nr = 3;
    return true;
}

bool AustauschImportieren() {
    if (SchnittstellenArt == 0) return false;
    SchnittstellenDatei = Parameter[2];
    SchnittstellenProjektDatei = Parameter[3];
    // Without a project name nothing is opened, and the exchange file is read into the project
    // already in memory.
    if (!SchnittstellenProjektDatei.empty()) {
        const std::string ordner = Ordner(SchnittstellenProjektDatei);
        SchnittstellenProjektDatei = f_DateiInOrdner(ordner, OhneOrdner(SchnittstellenProjektDatei));
        DialogOrdnerMerken(ordner);
        ProjektOeffnen(SchnittstellenProjektDatei);
    }
    if (rtl::FileExists(rtl::ResolvePath(SchnittstellenDatei)))
        f_AustauschDateiEinlesen(rtl::ResolvePath(SchnittstellenDatei), "", "");
    ProjektDateiParam = OhneOrdner(SchnittstellenProjektDatei);
    AnzeigeNameAusDatei(SchnittstellenProjektDatei);
    AktComData0.BetreiberBez.Nr = 5;
    // The import counts as done even if the exchange file was not there; the project settings
    // above apply either way.
    return true;
}

} // namespace

std::string f_RuklinkIniPfad() {
    return rtl::ResolvePath(f_PfadVerbinden(f_WindowsOrdner(), "Ruklink.ini"));
}

int f_SchnittstelleErmitteln() {
    int art = 0;
    if (ParameterAnzahl > 0) {
        const std::string p1 = Parameter1Gross();
        for (int k = 0; k <= 11; ++k)
            if (p1 == SchnittstellenNamen[k]) {
                art = k;
                break;
            }
    }
    // A waiting UNO file counts only if the first parameter names no known interface.
    if (art == 0 && rtl::FileExists(f_BenutzerDateiPfad(UnoDatei)) && Parameter1Gross() != "UNO") {
        // Runs from the top down so each value is moved before its place is overwritten; what
        // stood in place 15 is lost. A call with the single parameter "Haus" becomes "UNO", "Haus"
        // with a count of 2.
        for (int i = 15; i >= 2; --i) Parameter[i] = Parameter[i - 1];
        Parameter[1] = "UNO";
        ParameterAnzahl = std::min(ParameterAnzahl + 1, 15);
        art = 1;
    }
    // Interfaces 9 and 10 are decided anew from the ini file, and a call without a known name may
    // still turn into one of them.
    if (art == 0 || art == 9 || art == 10) {
        std::string kandidat;
        if (ParameterAnzahl >= 2 && rtl::EndsText(".ini", Parameter[2])) kandidat = Parameter[2];
        // The registry is asked only if the second parameter is no ini file, and its path is used
        // only if "Ort" is set as well.
        if (kandidat.empty() &&
            !f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, "SOFTWARE\\VaroKalk", "Ort", "").empty())
            kandidat = f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, "SOFTWARE\\VaroKalk", "VaroMivo", "");
        const std::string pfad = kandidat.empty() ? std::string() : rtl::ResolvePath(kandidat);
        if (!kandidat.empty() && rtl::FileExists(pfad)) {
            // Once the ini file exists, it alone decides: a name on the command line falls back to
            // 0 unless "Aktiv" says "Ja", in either case, and "Schnittstelle" holds "VARO" or
            // "VAROTES" in capitals.
            art = 0;
            win::TIniFile ini(pfad);
            if (rtl::UpperCase(ini.ReadString("Interface", "Aktiv", "Nein")) == "JA") {
                // Puts the ini values where TarifoSchnittstelleImportieren looks for them: the ini
                // file in parameter 2, the project file in parameter 3.
                Parameter[1] = ini.ReadString("Interface", "Schnittstelle", "");
                Parameter[2] = kandidat;
                Parameter[3] = ini.ReadString("Interface", "Projektdatei", "");
                if (Parameter[1] == "VARO") art = 9;
                if (Parameter[1] == "VAROTES") art = 10;
            }
        } else if (ParameterAnzahl > 0 && Parameter[1] == "VARO") {
            // The call named "VARO" but no ini file was found. The number stays 9, and the flag
            // records the missing file.
            TarifoDateiFehlt = true;
        }
    }
    return art;
}

bool f_SchnittstelleImportieren() {
    bool ok = false;
    switch (SchnittstellenArt) {
    case 1: ok = UnoDateiImportieren(); break;
    case 2: ok = RuklinkImportieren(); break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 11: ok = AustauschImportieren(); break;
    case 9:
    case 10: ok = TarifoSchnittstelleImportieren(); break;
    default: ok = false;
    }
    // A failed import clears the number, so later code that asks SchnittstellenArt sees a run
    // without an interface.
    if (!ok) SchnittstellenArt = 0;
    return ok;
}

void P_RuklinkInstallationEintragen() {
    if (!f_EinstellungLesen(win::HKEY_CURRENT_USER, AngebotsSchluessel, "Programm_Ort", "").empty())
        UserCfg.AdrUeNaArt.Nr = 8;
    const std::string ini = f_RuklinkIniPfad();
    // The ini file is only added to, never created, so a computer without Ruklink gets none.
    if (!rtl::FileExists(ini)) return;
    win::TIniFile datei(ini);
    datei.WriteString("Installation", "MivoOfenix", win::ProgramFileName());
}

// Reads seven lines from index b: five for names, then items 4 and 5. Blank name lines are closed
// up, so "A", "", "B" fills items 1 and 2. Only the first three filled lines find a place. The
// result is true if at least one of the seven lines holds text.
bool f_AdresseAusZeilen(int n, const std::vector<std::string>& zeilen, std::size_t b) {
    TAdresse& a = Adresse(n);
    bool text = false;
    int ziel = 1;
    for (std::size_t i = b; i < b + 5; ++i) {
        const std::string z = rtl::Trim(Zeile(zeilen, i));
        if (z.empty()) continue;
        text = true;
        if (ziel <= 3) a.Item[ziel++].Text = z;
    }
    a.Item[4].Text = rtl::Trim(Zeile(zeilen, b + 5));
    a.Item[5].Text = rtl::Trim(Zeile(zeilen, b + 6));
    return text || !a.Item[4].Text.empty() || !a.Item[5].Text.empty();
}

std::string f_RuklinkOrdner() {
    win::TIniFile ini(f_RuklinkIniPfad());
    // A quoted blank names no folder either.
    std::string ordner =
        rtl::Trim(rtl::FileExists(f_RuklinkIniPfad()) ? ini.ReadString("Installation", "Ruklink", "") : "");
    if (ordner.empty()) {
        Fehler("Datei \xBBruklink.ini\xAB nicht gefunden.");
        return {};
    }
    // Callers append the file name directly, so the folder must end in a separator.
    if (ordner.back() != '\\' && ordner.back() != '/') ordner += '\\';
    return rtl::UpperCase(ordner);
}

bool f_AdressdateiUebernehmen() {
    const std::string ordner = f_RuklinkOrdner();
    if (ordner.empty()) return false;
    // The outside export library is a Windows library: it cannot be loaded here, and a
    // library is never loaded by its plain name from a folder an ini file names.
    if (rtl::FileExists(rtl::ResolvePath(ordner + "SC_BfV.DLL"))) Fehler("BfV-DLL konnte nicht geladen werden!");
    const std::string exp = rtl::ResolvePath(ordner + "mivo.exp");
    std::vector<std::string> z;
    if (rtl::FileExists(exp))
        z = Zeilen(exp);
    else
        Fehler("Adressdatei \xBBmivo.exp\xAB nicht gefunden.");
    // Stops for a missing and for an empty file alike, before any address is touched.
    if (z.empty()) return false;
    // One address takes nine lines from index b: four for items 1 to 4, two joined into item 5,
    // then telephone, fax and mail. The recipient therefore lies at 0 to 8 and the property at 9
    // to 17.
    auto fuellen = [&z](int n, std::size_t b) {
        AdresseLeeren(n);
        TAdresse& a = Adresse(n);
        for (int i = 0; i < 4; ++i) a.Item[i + 1].Text = Zeile(z, b + static_cast<std::size_t>(i));
        a.Item[5].Text = f_Verkette({Zeile(z, b + 4), " ", Zeile(z, b + 5)});
        a.Item[11].Text = f_DosNachAnsi(Zeile(z, b + 6));
        a.Item[12].Text = f_DosNachAnsi(Zeile(z, b + 7));
        a.Item[15].Text = f_DosNachAnsi(Zeile(z, b + 8));
    };
    // The second line of a block, index 10 or 1, decides whether the address is there. Address 2
    // is filled first because address 1 may be copied from it.
    if (!rtl::Trim(Zeile(z, 10)).empty()) fuellen(2, 9);
    if (rtl::Trim(Zeile(z, 1)).empty())
        Adresse(1) = Adresse(2);
    else
        fuellen(1, 0);
    return true;
}

bool f_AngebotsprogrammStarten(int) {
    const std::string programm = f_EinstellungLesen(win::HKEY_CURRENT_USER, AngebotsSchluessel, "Programm_Ort", "");
    if (programm.empty()) return false;
    // Must be written before the start: the loop below waits for "False", and a value left from an
    // earlier run would end it at once.
    f_EinstellungSchreiben(win::HKEY_CURRENT_USER, AngebotsSchluessel, "Start", "True");
    if (win::ShellExecute("open", rtl::ResolvePath(programm)) <= 32) return false;
    std::string start;
    while (true) {
        start = rtl::UpperCase(f_RegistryLesen(win::HKEY_CURRENT_USER, AngebotsSchluessel, "Start"));
        if (start == "FALSE") break;
        // Asked only while the answer is still open, so a "False" that has arrived wins over a
        // cancellation.
        if (AngebotsprogrammAbbruch()) break;
    }
    // Reached without "False" only after a cancellation; the exchange file is then not read.
    if (start != "FALSE") return false;
    const std::string ini = f_EinstellungLesen(win::HKEY_CURRENT_USER, AngebotsSchluessel, "Austausch_Ini", "");
    f_AustauschDateiEinlesen(rtl::ResolvePath(ini), "", "");
    return true;
}

bool f_SchnittstelleMitZusatzwahl() {
    return UserCfg.AdrUeNaArt.Nr == 4 || UserCfg.AdrUeNaArt.Nr == 6;
}

} // namespace ofenix
