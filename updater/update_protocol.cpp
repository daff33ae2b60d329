#include "updater/update_protocol.h"

#include "common/settings.h"
#include "platform/net/http.h"
#include "platform/net/inflate.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/machine.h"
#include "platform/win/process.h"
#include "updater/checksum.h"
#include "updater/texts.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace fetchora {

namespace {

std::string MitTrenner(std::string ordner) {
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';
    return ordner;
}

// A setting of Ofenix by the suite's rule. Without the registered shared ini file the
// settings access would end the program without a word; the registry alone answers then,
// as it does where no shared ini file is kept.
std::string OfenixEinstellung(const std::string& name) {
    if (ofenix::f_RegistryLesen(win::HKEY_LOCAL_MACHINE, ofenix::MivoSchluessel, "MivoIni").empty())
        return ofenix::f_RegistryLesen(win::HKEY_LOCAL_MACHINE, ofenix::OfenixSchluessel, name);
    return ofenix::f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, ofenix::OfenixSchluessel, name, "");
}

bool OrdnerAnlegen(const std::string& ordner) {
    return !ordner.empty() && (rtl::DirectoryExists(ordner) || rtl::ForceDirectories(ordner));
}

// Hourglass for the whole run, whichever way it ends.
class TSanduhr {
  public:
    explicit TSanduhr(TFortschritt& f) : f_(f) {
        if (f_.Sanduhr) f_.Sanduhr(true);
    }
    ~TSanduhr() {
        if (f_.Sanduhr) f_.Sanduhr(false);
    }
    TSanduhr(const TSanduhr&) = delete;
    TSanduhr& operator=(const TSanduhr&) = delete;

  private:
    TFortschritt& f_;
};

void Schritt(TFortschritt& f, int n) {
    if (f.SchrittZeigen) f.SchrittZeigen(n);
}
void Leeren(TFortschritt& f) {
    if (f.ListeLeeren) f.ListeLeeren();
}
void Zeile(TFortschritt& f, const std::string& name, std::int64_t groesse) {
    if (f.ZeileAnfuegen) f.ZeileAnfuegen(name, groesse);
}
void Ergaenzen(TFortschritt& f, const std::string& text) {
    if (f.ZeileErgaenzen) f.ZeileErgaenzen(text);
}

bool Laden(const std::string& datei, rtl::TStringList& liste) {
    try {
        liste.LoadFromFile(datei);
        return true;
    } catch (const rtl::EFOpenError&) {
        liste.Clear();
        return false;
    }
}

void AusfuehrbarMachen(const std::string& datei) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(rtl::OsName(datei));
    const fs::perms lesbar = fs::status(p, ec).permissions();
    if (ec) return;
    fs::perms dazu = fs::perms::owner_exec;
    if ((lesbar & fs::perms::group_read) != fs::perms::none) dazu |= fs::perms::group_exec;
    if ((lesbar & fs::perms::others_read) != fs::perms::none) dazu |= fs::perms::others_exec;
    fs::permissions(p, dazu, fs::perm_options::add, ec);
}

} // namespace

THauptprogrammTest HauptprogrammLaeuft = OfenixProzessLaeuft;

bool OfenixProzessLaeuft(const TOrte& orte) {
    if (orte.ProgrammOrdner.empty()) return false;
    return !win::ProcessesRunning(ProgrammDateiPfad(orte.ProgrammOrdner, "ofenix.exe")).empty();
}

std::string OfenixProgrammOrdner() {
    const std::string eintrag = rtl::Trim(OfenixEinstellung("ProgDir"));
    if (eintrag.empty()) return {};
    // The setup may have written it the Windows way.
    return MitTrenner(rtl::ResolvePath(eintrag));
}

std::string ServerAdresse() {
    std::string adresse = rtl::Trim(OfenixEinstellung("QuillonServer"));
    if (adresse.empty()) adresse = StandardServer;
    while (!adresse.empty() && adresse.back() == '/')
        adresse.pop_back();
    return adresse;
}

TOrte OrteErmitteln(const std::string& arbeitsOrdner) {
    TOrte orte;
    orte.UpdaterOrdner = MitTrenner(arbeitsOrdner);
    orte.Entwicklung = rtl::FileExists(DateiPfad(orte.UpdaterOrdner, EntwicklungsMarke));
    if (orte.Entwicklung) {
        orte.ProgrammOrdner = DateiPfad(orte.UpdaterOrdner, "OfenixFiles/");
    } else {
        orte.ProgrammOrdner = OfenixProgrammOrdner();
        // Ofenix starts the updater in its "Quillon" folder and reads the local list there;
        // started from anywhere else, the lists and downloads still belong there, not into
        // whatever folder the user happened to be in.
        if (!orte.ProgrammOrdner.empty())
            orte.UpdaterOrdner = MitTrenner(rtl::ResolvePath(DateiPfad(orte.ProgrammOrdner, UpdaterOrdnerName)));
    }
    orte.DownloadOrdner = DateiPfad(orte.UpdaterOrdner, "QLN/");
    return orte;
}

bool DateiHerunterladen(const std::string& adresse, const std::string& ziel) {
    const std::string ordner = rtl::ExtractFileDir(ziel);
    if (!ordner.empty() && !OrdnerAnlegen(ordner)) return false;
    return static_cast<bool>(net::DownloadToFile(adresse, ziel));
}

bool DateiEntpacken(const std::string& quelle, const std::string& ziel, const std::string& pruefsumme) {
    std::string gepackt;
    if (pruefsumme.empty() || !rtl::ReadFileBytes(quelle, gepackt)) return false;
    const std::string ordner = rtl::ExtractFileDir(ziel);
    if (!ordner.empty() && !OrdnerAnlegen(ordner)) return false;
    // Inflated in pieces straight into the target's temporary file, which replaces the
    // target only when the whole file has the listed checksum.
    rtl::SafeFileWriter datei(ziel);
    TSha256 summe;
    const auto stueck = [&](std::string_view bytes) { return summe.Add(bytes) && datei.Write(bytes); };
    if (!datei.Ok() || !net::InflateEach(gepackt, stueck, PaketDateiMax)) return false;
    if (summe.Hex() != pruefsumme || !datei.Commit()) return false;
    if (win::IsSuiteProgram(rtl::ExtractFileName(ziel))) AusfuehrbarMachen(ziel);
    return true;
}

TUpdate::TUpdate(TOrte orte, std::string serverAdresse, int sprache)
    : orte_(std::move(orte)), adresse_(std::move(serverAdresse)), sprache_(sprache) {}

int TUpdate::UpdatePruefen(TFortschritt& anzeige) {
    TSanduhr sanduhr(anzeige);
    Anzahl = 0;
    Gesamt = 0;
    FehlerZeile = 0;
    FaelligListe.Clear();

    if (!OrdnerAnlegen(orte_.ProgrammOrdner)) return Pruefung_ProgrammOrdner;
    if (!OrdnerAnlegen(orte_.DownloadOrdner)) return Pruefung_DownloadOrdner;
    if (!orte_.Entwicklung && !rtl::FileExists(ProgrammDateiPfad(orte_.ProgrammOrdner, "ofenix.exe")))
        return Pruefung_KeinOfenix;
    const std::string test = DateiPfad(orte_.UpdaterOrdner, "test.tmp");
    if (!rtl::WriteFileBytes(test, "")) return Pruefung_NichtSchreibbar;
    rtl::DeleteFile(test);

    Schritt(anzeige, 1);
    Leeren(anzeige);
    // Nothing is fetched over an address that is not https; said as such, since the server
    // itself may well be reachable.
    if (!rtl::StartsText("https://", adresse_)) return Pruefung_AdresseUnsicher;
    const std::string serverDatei = DateiPfad(orte_.UpdaterOrdner, ServerListeName);
    if (!DateiHerunterladen(adresse_ + "/QLNFiles/" + ServerListeName, serverDatei)) {
        const std::string probe = DateiPfad(orte_.UpdaterOrdner, HandshakeName);
        if (net::DownloadToFile(adresse_ + "/" + HandshakeName, probe)) {
            rtl::DeleteFile(probe);
            return Pruefung_ServerBeschaeftigt;
        }
        return Pruefung_KeineVerbindung;
    }

    Schritt(anzeige, 2);
    Leeren(anzeige);
    if (!Laden(serverDatei, ServerListe)) return Pruefung_KeineVerbindung;
    LokaleListe.Clear();
    const std::string lokaleDatei = DateiPfad(orte_.UpdaterOrdner, LokaleListeName);
    if (rtl::FileExists(lokaleDatei) && !Laden(lokaleDatei, LokaleListe))
        return Pruefung_LokaleListeFehlerhaft;

    for (int i = 0; i < ServerListe.Count(); ++i) {
        const std::string zeile = rtl::Trim(ServerListe.Strings(i));
        if (zeile.empty()) continue;
        TServerEintrag e;
        if (ServerZeileLesen(zeile, e) != TZeilenFehler::Keiner) {
            FehlerZeile = i + 1;
            return Pruefung_ServerListeFehlerhaft;
        }
        int lokaleVersion = 0;
        bool geladen = false;
        const int l = LokaleZeileSuchen(LokaleListe, e.Name);
        if (l >= 0) {
            const TLokalEintrag lokal = LokaleZeileLesen(LokaleListe.Strings(l));
            if (!VersionLesen(lokal.Version, lokaleVersion)) {
                FehlerZeile = l + 1;
                return Pruefung_LokaleListeFehlerhaft;
            }
            geladen = lokal.Geladen();
        }
        const bool vorhanden = rtl::FileExists(ProgrammDateiPfad(orte_.ProgrammOrdner, e.Name));
        // Downloaded but not installed: the program folder does not hold that version yet,
        // so the file stays due in it. An older one than that download is never due: the
        // mark took the place of the installed version, which may be newer than the offer.
        if (vorhanden && (geladen ? lokaleVersion > e.Version : lokaleVersion >= e.Version)) continue;
        if (rtl::Pos(rtl::AnsiLowerCase(LokaleListeName), rtl::AnsiLowerCase(e.Name)) > 0) continue;
        Zeile(anzeige, e.Name, e.Groesse);
        FaelligListe.Add(FaelligZeile(e));
        ++Anzahl;
        Gesamt += static_cast<double>(e.Groesse);
    }
    if (FaelligListe.Count() == 0) {
        Schritt(anzeige, 5);
        return Pruefung_NichtsFaellig;
    }
    return Pruefung_Faellig;
}

bool TUpdate::PaketLaden(const TServerEintrag& eintrag, const std::string& ziel) const {
    // Into memory first: a file that is cut, too long or damaged never reaches the
    // download folder, so no "[DLOK]" mark stands for it.
    if (eintrag.Groesse > PaketGepacktMax) return false;
    net::HttpOptions optionen;
    optionen.maxBytes = eintrag.Groesse > 0 ? eintrag.Groesse : 1;
    std::string gepackt;
    if (!net::DownloadToMemory(adresse_ + "/QLNFiles/" + NameInAdresse(eintrag.Name), gepackt, optionen))
        return false;
    if (static_cast<std::int64_t>(gepackt.size()) != eintrag.Groesse) return false;
    // Nothing unchecked gets in: a file without a checksum is refused. The check inflates in
    // pieces and stops at the largest file an update installs: a small package that would
    // inflate to gigabytes costs neither the memory nor the time.
    if (eintrag.Pruefsumme.empty()) return false;
    TSha256 summe;
    if (!net::InflateEach(gepackt, [&summe](std::string_view bytes) { return summe.Add(bytes); }, PaketDateiMax))
        return false;
    if (summe.Hex() != eintrag.Pruefsumme) return false;
    const std::string ordner = rtl::ExtractFileDir(ziel);
    if (!ordner.empty() && !OrdnerAnlegen(ordner)) return false;
    return rtl::SafeWriteFile(ziel, gepackt);
}

std::string TUpdate::PruefsummeVon(const std::string& name) const {
    for (int i = 0; i < FaelligListe.Count(); ++i) {
        TServerEintrag e;
        if (ServerZeileLesen(rtl::Trim(FaelligListe.Strings(i)), e) == TZeilenFehler::Keiner &&
            rtl::AnsiSameText(e.Name, name))
            return e.Pruefsumme;
    }
    return {};
}

int TUpdate::UpdateLadenInstallieren(TFortschritt& anzeige) {
    FehlerName.clear();
    if (HauptprogrammLaeuft && HauptprogrammLaeuft(orte_)) return Laden_OfenixAktiv;

    TSanduhr sanduhr(anzeige);
    Schritt(anzeige, 3);
    Leeren(anzeige);
    bool fehler = false;
    for (int i = 0; i < FaelligListe.Count(); ++i) {
        const std::string zeile = rtl::Trim(FaelligListe.Strings(i));
        if (zeile.empty()) continue;
        TServerEintrag e;
        if (ServerZeileLesen(zeile, e) != TZeilenFehler::Keiner) {
            FehlerName = zeile;
            fehler = true;
            break;
        }
        Zeile(anzeige, e.Name, e.Groesse);
        if (!PaketLaden(e, DateiPfad(orte_.DownloadOrdner, e.Name))) {
            FehlerName = e.Name;
            fehler = true;
            break;
        }
        const std::string geladen = e.Name + ";" + std::to_string(e.Version) + ";" + DlokMarke;
        const int l = LokaleZeileSuchen(LokaleListe, e.Name);
        if (l >= 0)
            LokaleListe.SetStrings(l, geladen);
        else
            LokaleListe.Add(geladen);
        Ergaenzen(anzeige, "Download OK");
    }

    if (!fehler) {
        Schritt(anzeige, 4);
        Zeile(anzeige, "-", 0);
        if (anzeige.ZaehlerZuruecksetzen) anzeige.ZaehlerZuruecksetzen();
        for (int i = 0; i < LokaleListe.Count(); ++i) {
            const TLokalEintrag lokal = LokaleZeileLesen(LokaleListe.Strings(i));
            if (!lokal.Geladen()) continue;
            // A download of an earlier run that the server's list no longer offers has no
            // checksum to be installed by: it stays as it is, and does not fail every later
            // update that has nothing to do with it.
            const std::string pruefsumme = PruefsummeVon(lokal.Name);
            if (pruefsumme.empty()) continue;
            Zeile(anzeige, lokal.Name, 0);
            int version = 0;
            // A line the list was given by hand or an older run is checked as a server line is.
            if (!NameZulaessig(lokal.Name) || !VersionLesen(lokal.Version, version) ||
                !DateiEntpacken(DateiPfad(orte_.DownloadOrdner, lokal.Name),
                                ProgrammDateiPfad(orte_.ProgrammOrdner, lokal.Name), pruefsumme)) {
                fehler = true;
                continue;
            }
            LokaleListe.SetStrings(i, lokal.Name + ";" + std::to_string(version));
            Ergaenzen(anzeige, InstalliertText(sprache_));
        }
    }

    LokaleListe.Sort();
    try {
        LokaleListe.SaveToFile(DateiPfad(orte_.UpdaterOrdner, LokaleListeName));
    } catch (const rtl::EFCreateError&) {
        fehler = true; // the files are in, but the next run cannot know it
    }
    Schritt(anzeige, 5);
    return fehler ? Laden_Fehler : Laden_Fertig;
}

} // namespace fetchora
