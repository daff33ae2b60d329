#include "app/update_check.h"

#include "app/command_line.h"
#include "common/common_services.h"
#include "common/folders.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "common/update_names.h"
#include "model/user_config.h"
#include "platform/net/http.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/machine.h"

#include <sys/stat.h>

#include <chrono>
#include <exception>

namespace ofenix {

int UpdateStand = UpdateNichtGeprueft;

namespace {

constexpr const char* TagWert = "Quillon";
constexpr const char* ServerWert = "QuillonServer";

// Digits only, after trimming; the lists and the stored day write nothing else.
bool GanzzahlLesen(std::string_view text, std::int64_t& zahl) {
    const std::string t = rtl::Trim(text);
    if (t.empty() || t.size() > 18) return false;
    std::int64_t z = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        z = z * 10 + (c - '0');
    }
    zahl = z;
    return true;
}

// Where a listed file lies in the program folder; the suite's programs have their own
// names here ("Ofenix.exe" is "ofenix").
std::string ProgrammDatei(std::string_view name) {
    std::string relativ(name);
    for (char& c : relativ)
        if (c == '\\') c = '/';
    const std::size_t schnitt = relativ.rfind('/');
    const std::size_t start = schnitt == std::string::npos ? 0 : schnitt + 1;
    const std::string datei = relativ.substr(start);
    if (win::IsSuiteProgram(datei)) relativ = relativ.substr(0, start) + win::ExecutableName(datei);
    return rtl::ResolvePath(f_ProgrammPfad(relativ));
}

bool ListeLaden(const std::string& pfad, rtl::TStringList& liste) {
    try {
        liste.LoadFromFile(pfad);
        return true;
    } catch (const std::exception&) {
        liste.Clear();
        return false;
    }
}

void TagSpeichern(int tag) {
    f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, TagWert, std::to_string(tag));
}

// The updater's copy must stay a program the shell can start.
void Ausfuehrbar(const std::string& datei) {
    struct stat st;
    const std::string os = rtl::OsName(datei);
    if (::stat(os.c_str(), &st) != 0) return;
    mode_t dazu = S_IXUSR;
    if (st.st_mode & S_IRGRP) dazu |= S_IXGRP;
    if (st.st_mode & S_IROTH) dazu |= S_IXOTH;
    ::chmod(os.c_str(), st.st_mode | dazu);
}

// An error page that came as a success (a proxy's, a server's maintenance page) is no list:
// not one of its lines reads as a list line. It is no news that every file is up to date.
// An empty list is one.
bool IstUpdateListe(const rtl::TStringList& server) {
    bool zeilen = false;
    for (int i = 0; i < server.Count(); ++i) {
        if (rtl::Trim(server.Strings(i)).empty()) continue;
        zeilen = true;
        TUpdateZeile z;
        if (f_UpdateZeileLesen(server.Strings(i), z)) return true;
    }
    return !zeilen;
}

} // namespace

bool f_UpdateZeileLesen(std::string_view zeile, TUpdateZeile& z) {
    z = TUpdateZeile{};
    const std::size_t a = zeile.find(';');
    if (a == std::string_view::npos) return false;
    const std::size_t b = zeile.find(';', a + 1);
    const std::string name(zeile.substr(0, a));
    const std::string_view version =
        zeile.substr(a + 1, b == std::string_view::npos ? std::string_view::npos : b - a - 1);
    std::string_view groesse;
    if (b != std::string_view::npos) {
        groesse = zeile.substr(b + 1);
        // A checksum may follow the size as a fourth field.
        groesse = groesse.substr(0, groesse.find(';'));
    }
    std::int64_t v = 0;
    if (!f_UpdateNameZulaessig(name) || !GanzzahlLesen(version, v) || v > 2147483647) return false;
    z.Name = name;
    z.Version = static_cast<int>(v);
    std::int64_t g = 0;
    if (GanzzahlLesen(groesse, g)) z.Groesse = g;
    return true;
}

bool f_ProgrammOrdnerBeschreibbar() {
    return ProgrammOrdnerBeschreibbar;
}

int f_UpdateTagNummer(rtl::TDateTime tag) {
    int jahr = 0, monat = 0, t = 0;
    rtl::DecodeDate(tag, jahr, monat, t);
    return jahr * 365 + monat * 30 + t;
}

bool f_UpdatePruefungFaellig() {
    return f_UpdatePruefungFaellig(rtl::Date());
}

bool f_UpdatePruefungFaellig(rtl::TDateTime heute) {
    if (!f_ProgrammOrdnerBeschreibbar()) return false;
    const int abstand = UserCfg.QuillonAbstand.Nr;
    if (abstand == UpdateJederStart) return true;
    if (abstand == UpdateNie) return false;
    const int tag = f_UpdateTagNummer(heute);
    std::int64_t gespeichert = 0;
    // A stored day that is no whole number counts as none.
    if (!GanzzahlLesen(f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, TagWert, ""),
                       gespeichert)) {
        TagSpeichern(tag);
        return false;
    }
    const std::int64_t vergangen = tag - gespeichert;
    const bool faellig =
        abstand == UpdateSonntags ? vergangen >= 1 && rtl::DayOfWeek(heute) == 1 : vergangen >= abstand;
    if (faellig) TagSpeichern(tag);
    return faellig;
}

std::string f_UpdaterPfad() {
    return rtl::ResolvePath(f_UpdateOrdnerPfad(win::ExecutableName(UpdaterName)));
}

void P_UpdaterTauschen() {
    const std::string neu = rtl::ResolvePath(f_UpdateOrdnerPfad(UpdaterNeuName));
    if (!rtl::FileExists(neu)) return;
    const std::string ziel = f_UpdaterPfad();
    if (rtl::CopyFile(neu, ziel, false)) Ausfuehrbar(ziel);
}

bool f_UpdaterVorhanden() {
    return rtl::FileExists(f_UpdaterPfad());
}

bool f_DateiHerunterladen(const std::string& adresse, const std::string& ziel) {
    const std::string ordner = rtl::ExtractFileDir(ziel);
    if (!ordner.empty() && !rtl::DirectoryExists(ordner) && !rtl::ForceDirectories(ordner)) {
        P_FehlerMelden(2, 31, ordner);
        return false;
    }
    // The start waits for this: a server that does not answer must not hold it up long.
    net::HttpOptions optionen;
    optionen.connectTimeout = std::chrono::seconds(10);
    optionen.timeout = std::chrono::seconds(30);
    optionen.maxBytes = std::int64_t(4) << 20;
    return static_cast<bool>(net::DownloadToFile(adresse, ziel, optionen));
}

std::string f_UpdateServerAdresse() {
    std::string adresse =
        rtl::Trim(f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, ServerWert, ""));
    if (adresse.empty()) adresse = StandardUpdateServer;
    while (!adresse.empty() && adresse.back() == '/')
        adresse.pop_back();
    return adresse;
}

int f_NeuereDateienZaehlen(const rtl::TStringList& server, const rtl::TStringList& lokal) {
    int neuere = 0;
    for (int i = 0; i < server.Count(); ++i) {
        const std::string& zeile = server.Strings(i);
        if (rtl::Trim(zeile).empty()) continue;
        TUpdateZeile z;
        if (!f_UpdateZeileLesen(zeile, z)) continue;
        const std::string name = rtl::AnsiLowerCase(z.Name);
        if (name.find("qlnfilelist0.txt") != std::string::npos) continue;
        std::int64_t installiert = 0;
        bool geladen = false;
        for (int k = 0; k < lokal.Count(); ++k) {
            const std::string& l = lokal.Strings(k);
            if (rtl::AnsiLowerCase(f_CsvFeld(l, 1)) != name) continue;
            if (!GanzzahlLesen(f_CsvFeld(l, 2), installiert)) installiert = 0;
            geladen = f_CsvFeld(rtl::Trim(l), 3) == LokalGeladenMarke;
            break;
        }
        // A download whose installation failed (a full disk) is marked and keeps the version
        // it would have installed; the program folder still holds an older file, and the
        // updater installs that version still, so it is no update done.
        const bool neuer = geladen ? installiert <= z.Version : installiert < z.Version;
        if (!rtl::FileExists(ProgrammDatei(z.Name)) || neuer) ++neuere;
    }
    return neuere;
}

int f_UpdateStandErmitteln() {
    if (!f_ProgrammOrdnerBeschreibbar()) return UpdateNichtGeprueft;
    const std::string ziel = f_BenutzerDateiPfad(UpdateServerListeName);
    const bool geladen = f_DateiHerunterladen(f_UpdateServerAdresse() + UpdateListeAdresse, ziel);
    if (Interaktiv) CommonServices().NachrichtenVerarbeiten();
    if (!geladen) return UpdateListeFehlt;
    rtl::TStringList server;
    const bool gelesen = ListeLaden(ziel, server);
    rtl::DeleteFile(ziel);
    if (!gelesen || !IstUpdateListe(server)) return UpdateListeFehlt;
    rtl::TStringList lokal;
    const std::string lokalPfad = rtl::ResolvePath(f_UpdateOrdnerPfad(UpdateLokaleListeName));
    if (rtl::FileExists(lokalPfad)) ListeLaden(lokalPfad, lokal);
    return f_NeuereDateienZaehlen(server, lokal) > 0 ? UpdateNeuer : UpdateAktuell;
}

void P_UpdatePruefungStart() {
    UpdateStand = UpdateNichtGeprueft;
    if (!Interaktiv || !ProjektDateiParam.empty() || !AustauschDateiParam.empty() || !StartUpdateErlaubt)
        return;
    if (!f_ProgrammOrdnerBeschreibbar() || !f_UpdatePruefungFaellig()) return;
    P_UpdaterTauschen();
    if (f_UpdaterVorhanden()) UpdateStand = f_UpdateStandErmitteln();
}

} // namespace ofenix
