/*
 * Turns folder settings, path macros and file names into full paths, and copies manufacturer files
 * into the data folder. A request for a configuration, data or user file reads its setting, falls
 * back on a default folder, replaces macros, creates a missing folder and joins the name; an empty
 * result goes to P_OrdnerFehler, which closes the program. Creating sub-folders starts the
 * deployment, and the deployment asks for paths that may create folders, so the flag OemLaeuft
 * breaks that circle. ProgrammOrdner is shared by the program paths and the $$PROG$$ macro.
 */
#include "common/folders.h"

#include "common/common_services.h"
#include "common/data_file_format.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/win/machine.h"

#include <algorithm>
#include <exception>

namespace ofenix {

// Empty means not read yet: f_ProgrammPfad and f_PfadMakrosErsetzen then call
// P_SetzeProgrammOrdner themselves.
std::string ProgrammOrdner;

namespace {

bool IstTrenner(char c) {
    return c == '/' || c == '\\';
}

// One table drives both the macro replacement and the sub-folder creation, so $$FIRMA$$ in a path
// gives the same name that f_StandardUnterordnerAnlegen uses. Names must be upper case, because
// they are searched for in an upper-cased copy of the path.
struct TMakro {
    std::string_view Name;
    int Text; // index in the text table
};

// In the order of replacement, which is also the order the sub-folders are created in.
constexpr TMakro UnterordnerMakros[] = {
    {"$$FIRMA$$", 529}, {"$$NOTIZ$$", 530},  {"$$PROJEKT$$", 531}, {"$$SCHORN$$", 532},
    {"$$TEXT$$", 534},  {"$$VERBST$$", 535}, {"$$WERZ$$", 536},    {"$$RUB$$", 533},
};

// Value of $$DATEN$$. The deployment tests text 528 itself and does nothing when it is empty, so
// the substitute DATA serves paths only.
std::string DatenName() {
    const std::string text = CommonServices().TextEinzahl(528);
    return text.empty() ? std::string("DATA") : text;
}

// A folder as the file system knows it: macros replaced, no trailing separator, written
// natively and in the letter case found on disk.
std::string OrdnerAufPlatte(std::string_view ordner) {
    // Macros go first, so that a separator at the end of a macro's value is stripped as well.
    return rtl::ResolvePath(f_OhneEndBackslash(f_PfadMakrosErsetzen(ordner)));
}

struct TOrdnerEinstellung {
    const char* Wert;             // value name of the setting
    std::string (*Standard)();    // default folder, in the machine root's user folders
    int Fehler;                   // start-up error number
};

// Configuration and user files share one default folder and part only when their settings differ.
constexpr TOrdnerEinstellung KonfigOrdner{"CommonCfg", f_VorgabeBenutzerOrdner, 11};
constexpr TOrdnerEinstellung DatenOrdner{"CommonData", f_VorgabeDatenOrdner, 12};
constexpr TOrdnerEinstellung BenutzerOrdner{"CommonUser", f_VorgabeBenutzerOrdner, 13};

// The configured folder, or its default when none is set or the set one is missing.
std::string EingestellterOrdner(const TOrdnerEinstellung& e) {
    std::string ordner = f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, e.Wert, "");
    bool vorhanden = false;
    if (!ordner.empty()) {
        const std::string aufPlatte = OrdnerAufPlatte(ordner);
        vorhanden = rtl::DirectoryExists(aufPlatte);
        // Reported for a folder that was set but is gone; an empty setting takes the default
        // without a report.
        if (!vorhanden) P_FehlerMelden(3, e.Fehler, aufPlatte);
    }
    if (!vorhanden) {
        // The default is written back, so the next call reads it as the setting. It need not exist
        // yet: f_DateiInOrdner or f_DateiInDatenOrdner creates it when the path is built.
        ordner = e.Standard();
        f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, e.Wert, ordner);
    }
    return ordner;
}

std::string OrdnerDateiPfad(const TOrdnerEinstellung& e, std::string_view name, bool daten) {
    const std::string ordner = EingestellterOrdner(e);
    std::string pfad = daten ? f_DateiInDatenOrdner(ordner, name) : f_DateiInOrdner(ordner, name);
    P_OrdnerFehler(pfad, ordner, name);
    return pfad;
}

bool IstAbsolut(std::string_view name) {
    return (!name.empty() && IstTrenner(name.front())) ||
           (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])));
}

// A target of the OEM list must stay inside the data folder, whatever its ".." or macros say.
bool ImDatenOrdner(std::string_view eintrag, const std::string& ziel, const std::string& datenOrdner) {
    // Joining would hide a leading separator, so the bare entry is tested. Its macros are replaced
    // first, since $$PROG$$ at the start can make it absolute.
    if (IstAbsolut(f_PfadMakrosErsetzen(eintrag))) return false;
    // The trailing separator in the prefix keeps neighbours out: with /daten/ofenix/ as the base,
    // /daten/ofenix2/a.txt fails. The size test refuses the folder itself as a target.
    const std::string basis = rtl::IncludeTrailingPathDelimiter(rtl::ExpandFileName(datenOrdner));
    const std::string voll = rtl::ExpandFileName(ziel);
    return voll.size() > basis.size() && voll.compare(0, basis.size(), basis) == 0;
}

bool OemLaeuft = false;

} // namespace

std::string f_OhneEndBackslash(std::string_view s) {
    while (!s.empty() && IstTrenner(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

std::string f_MitEndBackslash(std::string_view s) {
    std::string r = f_OhneEndBackslash(s);
    if (!s.empty()) r += '/';
    return r;
}

std::string f_PfadVerbinden(std::string_view ordner, std::string_view name) {
    std::string pfad = f_MitEndBackslash(rtl::Trim(ordner));
    pfad += name;
    pfad = rtl::NativePath(pfad);
    // The root would lose its only character to the stripping below.
    if (pfad == "/") return pfad;
    return f_OhneEndBackslash(pfad);
}

void P_SetzeProgrammOrdner() {
    ProgrammOrdner = rtl::IncludeTrailingPathDelimiter(win::ProgramFolder());
}

std::string f_ProgrammPfad(std::string_view name) {
    if (ProgrammOrdner.empty()) P_SetzeProgrammOrdner();
    return f_PfadVerbinden(ProgrammOrdner, name);
}

std::string f_SprachDateiname(const std::string& name) {
    // The search starts behind the last separator, so a folder name stays as it is: in
    // "DEU/Hilfe_DEU.txt" it begins at index 4 and finds the "DEU" at index 10.
    const std::size_t trenner = name.find_last_of("/\\");
    const std::size_t anfang = trenner == std::string::npos ? 0 : trenner + 1;
    const std::size_t deu = name.find("DEU", anfang);
    if (deu == std::string::npos) return name;
    std::string sprachlich = name;
    sprachlich.replace(deu, 3, f_SprachCode(CommonServices().SprachNummer()));
    return rtl::FileExists(rtl::ResolvePath(sprachlich)) ? sprachlich : name;
}

std::string f_UpdateOrdnerPfad(std::string_view name) {
    return f_PfadVerbinden(f_ProgrammPfad("Quillon"), name);
}

std::string f_OemDateiPfad(std::string_view name) {
    // Only read from: the program folder may be read-only, so the folder is not made.
    return f_PfadVerbinden(f_ProgrammPfad("ofenix OEM"), name);
}

std::string f_PfadMakrosErsetzen(std::string_view text) {
    std::string s(text);
    if (s.find("$$") == std::string::npos) return s;
    // The macros are upper case; the value is asked for only when its macro is there.
    const auto ersetze = [&s](std::string_view makro, const auto& wert) {
        // The macro is looked for in the text as it stands now, so a value put in by an earlier
        // step may itself hold a macro that comes later in the order.
        if (rtl::AnsiUpperCase(s).find(makro) != std::string::npos)
            s = rtl::StringReplace(s, makro, wert(), rtl::rfIgnoreCase);
    };
    ersetze("$$PROG$$", [] {
        if (ProgrammOrdner.empty()) P_SetzeProgrammOrdner();
        return f_OhneEndBackslash(ProgrammOrdner);
    });
    ersetze("$$DATEN$$", DatenName);
    for (const TMakro& m : UnterordnerMakros)
        ersetze(m.Name, [&m] { return CommonServices().TextEinzahl(m.Text); });
    return s;
}

std::string f_DateiInOrdner(std::string_view ordner, std::string_view name) {
    try {
        const std::string o = OrdnerAufPlatte(ordner);
        if (o.empty() || !(rtl::DirectoryExists(o) || rtl::ForceDirectories(o))) return {};
        return f_PfadVerbinden(o, name);
    } catch (const std::exception&) {
        return {};
    }
}

std::string f_DateiInDatenOrdner(std::string_view ordner, std::string_view name) {
    const std::string o = OrdnerAufPlatte(ordner);
    // ForceDirectories runs inside the condition: a missing folder is created here even when no
    // sub-folders are wanted, because that question comes last.
    if (!o.empty() && !rtl::DirectoryExists(o) && rtl::ForceDirectories(o) &&
        CommonServices().DatenUnterordnerErzwingen())
        f_StandardUnterordnerAnlegen(o);
    return f_PfadVerbinden(o, name);
}

bool f_StandardUnterordnerAnlegen(std::string_view ordner) {
    bool angelegt = false;
    try {
        const std::string o = OrdnerAufPlatte(ordner);
        if (!rtl::DirectoryExists(o)) return false;
        for (const TMakro& m : UnterordnerMakros) {
            const std::string name = CommonServices().TextEinzahl(m.Text);
            // Joining an empty name would give the parent folder itself.
            if (name.empty()) continue;
            const std::string unter = f_PfadVerbinden(o, name);
            if (!rtl::DirectoryExists(unter) && rtl::ForceDirectories(unter)) angelegt = true;
        }
        // Deployment runs once, after the loop, so that its targets find the sub-folders in place.
        // An exception skips it, but the result still tells whether a folder was created before.
        if (angelegt) P_OemDateienVerteilen();
    } catch (const std::exception&) {
    }
    return angelegt;
}

std::string f_VorgabeDatenOrdner() {
    return win::DocumentsFolder() + "/Mivo-Ofenix";
}

std::string f_VorgabeBenutzerOrdner() {
    return win::AppDataFolder() + "/Mivo-Ofenix/User";
}

std::string f_KonfigDateiPfad(std::string_view name) {
    return OrdnerDateiPfad(KonfigOrdner, name, false);
}
std::string f_DatenDateiPfad(std::string_view name) {
    return OrdnerDateiPfad(DatenOrdner, name, true);
}
std::string f_BenutzerDateiPfad(std::string_view name) {
    return OrdnerDateiPfad(BenutzerOrdner, name, false);
}

std::string f_NutzerDateiPfad(std::string_view name) {
    // The user folder comes from the setting, and User_n below it is created by f_DateiInOrdner. A
    // negative user number counts as 0.
    const std::string eigener = f_BenutzerDateiPfad("User_" + std::to_string(std::max(AktuellerBenutzer, 0)));
    return f_DateiInOrdner(eigener, name);
}

std::string f_FirmenDateiPfad(std::string_view name) {
    // The macro passes through f_DatenDateiPfad unchanged, as that resolves the folder part only;
    // f_DateiInOrdner then replaces it and creates the folder.
    return f_DateiInOrdner(f_DatenDateiPfad("$$FIRMA$$"), name);
}

// For n = 3 the name is text 768, a blank and "3.ofp"; with an empty text it is just "3.ofp".
std::string f_NummerierteProjektDatei(int n) {
    std::string name = CommonServices().TextEinzahl(768);
    if (!name.empty()) name += ' ';
    name += std::to_string(n) + ".ofp";
    return f_NutzerDateiPfad(name);
}

std::string f_AdressImportDatei() {
    return f_PfadVerbinden(CommonServices().AdressImportOrdner(), CommonServices().AdressImportName());
}

std::string f_TestCsvPfad() {
    return f_BenutzerDateiPfad("ofe_test.csv");
}

bool f_OrdnerBeschreibbar(std::string_view ordner) {
    if (rtl::Trim(ordner).empty()) return false;
    try {
        // Macros are not replaced here, so the caller has to pass a folder without them.
        const std::string test = f_PfadVerbinden(rtl::ResolvePath(rtl::NativePath(ordner)), "ofe_test.txt");
        return rtl::WriteFileBytes(test, "") && rtl::DeleteFile(test);
    } catch (const std::exception&) {
        return false;
    }
}

void P_OrdnerFehler(std::string_view pfad, std::string_view ordner, std::string_view name) {
    if (!pfad.empty()) return;
    auto& dienste = CommonServices();
    if (InteraktiverModus) {
        const std::string t = dienste.ProgrammTitel();
        const std::string n(name);
        const std::string z = "\r\n";
        const std::string text =
            std::string(ordner) + z + std::string(44, '_') + z + z + t +
            " kann diesen Ordner nicht anlegen bzw." + z + "die Datei " + n + " nicht dort speichern." + z +
            rtl::FromUtf8("Bitte überprüfen Sie, ob Sie über ausreichende Rechte", 1252) + z +
            rtl::FromUtf8("verfügen und setzen Sie sich gegebenenfalls mit Ihrem", 1252) + z +
            "System-Administrator in Verbindung." + z + z + t + " cannot create this directory or" + z +
            "cannot save the file " + n + " there." + z +
            "Please check if you have permission to create the" + z +
            "directory and contact your system administrator.";
        dienste.OrdnerFehlerDialog(text);
    }
    // The main form gets the first chance to close; when the call returns false, the process is
    // ended with exit code 1. This also holds when no dialog was shown.
    if (!dienste.HauptFormSchliessen()) dienste.ProzessBeenden(1);
}

void P_OemDateienVerteilen() {
    // Creating a sub-folder deploys too; a deployment that does so must not start another.
    if (OemLaeuft) return;
    auto& dienste = CommonServices();
    if (dienste.TextEinzahl(528).empty() || OemDateiListe.Count() == 0) return;
    // Set before the first path is asked for, because f_NutzerDateiPfad and f_DatenDateiPfad can
    // create folders and so lead back here. The destructor of Ende clears it on every way out,
    // exceptions included.
    OemLaeuft = true;
    struct Ende {
        ~Ende() { OemLaeuft = false; }
    } ende;

    const std::string protokollDatei = f_NutzerDateiPfad("OEM_FileListDone.csv");
    rtl::TStringList protokoll;
    std::string inhalt;
    if (!protokollDatei.empty() && rtl::ReadFileBytes(protokollDatei, inhalt)) protokoll.SetText(inhalt);

    const char* ausgabe = dienste.IstKundenversion40() ? "DVN" : dienste.IstVaroVersion() ? "VARO" : "STD";
    const std::string sprache = "/" + std::string(f_SprachCode(dienste.SprachNummer()));
    const std::string datenOrdner = f_DatenDateiPfad("");

    for (int i = 0; i < OemDateiListe.Count(); ++i) {
        const std::string& zeile = OemDateiListe.Strings(i);
        // Rows with something in their first field are passed over.
        if (!f_CsvFeld(zeile, 1).empty()) continue;
        const std::string zielEintrag = f_CsvFeld(zeile, 3);
        const std::string quelle = f_OemDateiPfad(f_CsvFeld(zeile, 2));
        // f_DatenDateiPfad resolves macros in the folder only, so those of the entry are replaced
        // here, before the target is checked and looked up in the log.
        const std::string ziel = f_PfadMakrosErsetzen(f_DatenDateiPfad(zielEintrag));
        const std::string sprachen = rtl::AnsiUpperCase(f_CsvFeld(zeile, 4));
        const std::string ausgaben = rtl::AnsiUpperCase(f_CsvFeld(zeile, 5));
        const int version = rtl::StrToIntDef(rtl::Trim(f_CsvFeld(zeile, 8)), 0);
        if (!ImDatenOrdner(zielEintrag, ziel, datenOrdner)) continue;

        int gefunden = -1;
        for (int k = 0; k < protokoll.Count() && gefunden < 0; ++k)
            if (rtl::AnsiSameText(f_CsvFeld(protokoll.Strings(k), 1), ziel)) gefunden = k;
        // A target without a log line counts as version 0. With 2 logged, version 3 is due; with 3
        // logged, version 3 is due only when the file is missing on disk.
        const int verteilt =
            gefunden < 0 ? 0 : rtl::StrToIntDef(rtl::Trim(f_CsvFeld(protokoll.Strings(gefunden), 2)), 0);

        const std::string zielAufPlatte = rtl::ResolvePath(ziel);
        if (!(verteilt < version || !rtl::FileExists(zielAufPlatte))) continue;
        // The slash belongs to the search text, so a code matches only at the start of a "/"-led
        // item. "/ALL" admits every language.
        if (rtl::Pos("/ALL", sprachen) == 0 && rtl::Pos(sprache, sprachen) == 0) continue;
        // The edition column has no such general entry: the running edition must be named, as in
        // "/STD/VARO".
        if (rtl::Pos("/" + std::string(ausgabe), ausgaben) == 0) continue;

        rtl::CopyFile(rtl::ResolvePath(quelle), zielAufPlatte, false);
        // The old line goes before the new one is added, so the target gains no second entry. The
        // new line keeps the order the lookup above reads: target in field 1, version in field 2.
        if (gefunden >= 0) protokoll.Delete(gefunden);
        protokoll.Add(ziel + ";" + std::to_string(version));
    }

    if (protokoll.Count() > 0 && !protokollDatei.empty())
        rtl::SafeWriteFile(protokollDatei, protokoll.Text());
}

void P_Warten(std::uint64_t ms) {
    auto& dienste = CommonServices();
    std::uint32_t letzte = dienste.Ticks();
    std::uint64_t vergangen = 0;
    while (vergangen < ms) {
        if (InteraktiverModus) dienste.NachrichtenVerarbeiten();
        // Sleeps at most 10 ms at a time, so that messages are handled in between; with 25 ms left
        // it asks for 10, with 4 left for 4. Elapsed time is taken from the tick counter, so time
        // spent on messages counts too.
        dienste.Ruhen(static_cast<std::uint32_t>(std::min<std::uint64_t>(ms - vergangen, 10)));
        const std::uint32_t jetzt = dienste.Ticks();
        // The difference of two readings stays right when the 32-bit counter wraps.
        vergangen += static_cast<std::uint32_t>(jetzt - letzte);
        letzte = jetzt;
    }
}

void P_KeineAktion() {}

} // namespace ofenix
