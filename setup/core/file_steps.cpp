/*
 * Does the file work of an installation: finding names, creating folders, copying, backing up and
 * converting list files. The folder copies take their names from Dateien and pass them one by one
 * to GefundeneDateiKopieren, either directly or after a look at what the target already holds.
 * Every file handled by the copier ends in Zeigen, which counts it and may stop the run there. A
 * file that fails in the copier is noted and the listing goes on, while DateiBlockKopieren and
 * OrdnerAnlegen throw.
 */
#include "setup/core/file_steps.h"

#include "platform/rtl/binrec.h"
#include "platform/rtl/end_request.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/registry.h"
#include "setup/core/setup_services.h"

#include <filesystem>
#include <system_error>

namespace montano {

// EInstallationBeendet does not derive from EInstallation, so a handler for failed steps lets it
// pass.
void EndePruefen() {
    if (rtl::EndRequested()) throw EInstallationBeendet();
}

// An empty folder becomes "/", the root, not the current folder.
std::string MitTrenner(std::string_view ordner) {
    std::string s(ordner);
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

// An empty name gives the folder itself with its delimiter. If several spellings exist and none is
// exact, the first one listed wins.
std::string Eintrag(const std::string& ordner, std::string_view name) {
    const std::string basis = MitTrenner(ordner);
    if (name.empty()) return basis;
    const std::string genau = basis + std::string(name);
    if (rtl::FileExists(genau) || rtl::DirectoryExists(genau)) return genau;
    // Fixed names hold no wildcard, so the listing's mask matches them by letter case only.
    for (const std::string& n : rtl::FindFiles(basis, name, rtl::faDirectory | rtl::faHidden))
        return basis + n;
    return genau;
}

// Walks the parts from left to right, each looked up in the folder found so far. "a/b" gives a
// path without a final delimiter, "a/b/" one with it. Empty parts, as in "a//b", are skipped, and
// an empty relativ gives basis with its delimiter.
std::string Unterpfad(const std::string& basis, std::string_view relativ) {
    std::string pfad = MitTrenner(basis);
    std::size_t start = 0;
    while (start <= relativ.size()) {
        // find gives npos for the last part; min turns that into the end of the text.
        const std::size_t ende = std::min(relativ.find('/', start), relativ.size());
        const std::string_view teil = relativ.substr(start, ende - start);
        if (!teil.empty()) {
            pfad = Eintrag(pfad, teil);
            if (ende < relativ.size()) pfad = MitTrenner(pfad);
        }
        start = ende + 1;
    }
    if (!relativ.empty() && relativ.back() == '/') pfad = MitTrenner(pfad);
    return pfad;
}

// The lookup comes before the creation, so an existing "DATEN" is used for "Daten" instead of a
// second folder being made beside it.
std::string OrdnerAnlegen(const std::string& basis, std::string_view relativ) {
    const std::string pfad = MitTrenner(Unterpfad(basis, relativ));
    if (!rtl::ForceDirectories(rtl::ExcludeTrailingPathDelimiter(pfad)))
        throw EInstallation("Ordner nicht erstellt: " + pfad);
    return pfad;
}

bool EinfacherName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

// All parts are checked before the first folder is created. "/opt/a:b" is refused at its second
// part, and "/opt" is not created either.
bool ZielordnerAnlegen(const std::string& pfad) {
    if (pfad.empty() || pfad.front() != '/') return false;
    std::size_t start = 1;
    while (start < pfad.size()) {
        const std::size_t ende = std::min(pfad.find('/', start), pfad.size());
        const std::string_view teil = std::string_view(pfad).substr(start, ende - start);
        if (teil == "." || teil == "..") return false;
        if (teil.find_first_of("#%,:;\\") != std::string_view::npos) return false;
        start = ende + 1;
    }
    // False from here means that the folder could not be created, which the caller cannot tell
    // from a refused path.
    return rtl::ForceDirectories(rtl::ExcludeTrailingPathDelimiter(pfad));
}

// The division rounds down: 419430400 bytes are exactly 400 MiB and pass, one byte less counts as
// 399 and does not.
bool PlatzReicht(std::uintmax_t freieBytes) {
    return freieBytes / 1024 / 1024 >= kMindestPlatzMiB;
}

// Climbs one level at a time. For "/opt/x/y" with only "/opt" present the result is "/opt"; when
// nothing is left of the path, it is "/".
std::string VorhandenerOrdner(const std::string& pfad) {
    if (pfad.empty() || pfad.front() != '/') return {};
    std::string ordner = rtl::ExcludeTrailingPathDelimiter(pfad);
    while (!ordner.empty() && !rtl::DirectoryExists(ordner))
        ordner = rtl::ExtractFileDir(ordner);
    return ordner.empty() ? "/" : ordner;
}

namespace {

// The copy is the user's to change, whatever marks the medium's file had; its run bits stay.
void Beschreibbar(const std::string& datei) {
    std::error_code ec;
    // With the error code a failure does not throw, and it is not looked at: the copy still counts
    // as made.
    std::filesystem::permissions(rtl::OsName(datei), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
}

// The listing is complete before the first file is copied, so files added during the copying do
// not lengthen it. An empty result means that nothing matched, since a missing folder throws.
std::vector<std::string> Dateien(const std::string& ordner, std::string_view maske) {
    if (!rtl::DirectoryExists(ordner)) throw EInstallation("Ordner nicht gefunden: " + ordner);
    return rtl::FindFiles(ordner, maske, rtl::faHidden);
}

} // namespace

// Stored before it is shown, so the list has the error even if showing it throws.
void TDateiKopierer::Vermerken(const std::string& text) {
    fehler_.push_back(text);
    SetupDienste().Meldung(text);
}

// The message names the folders only. The file's name follows in the status line, because the
// callers go on to Zeigen.
bool TDateiKopierer::Melden(const std::string& quelle, const std::string& ziel) {
    Vermerken("Fehler Kopiere von :\r\n" + quelle + "\r\nnach :\r\n" + ziel);
    return false;
}

// Counts files dealt with, including failed and skipped ones. Call it last for a file: when it
// throws, that file is done, but the list of names the caller was collecting is lost.
void TDateiKopierer::Zeigen(const std::string& name) {
    ++zaehler_;
    SetupDienste().Statuszeile(std::to_string(zaehler_) + "  " + name);
    // Each file is shown once it is done: an end from outside stops before the next one.
    EndePruefen();
}

bool TDateiKopierer::GefundeneDateiKopieren(const std::string& quelle, const std::string& ziel,
                                            const std::string& name) {
    const std::string von = MitTrenner(quelle);
    const std::string nach = MitTrenner(ziel);
    // The name is tested first, so one with a delimiter never reaches CopyFile and is reported
    // like a failed copy.
    bool ok = EinfacherName(name) && rtl::CopyFile(von + name, nach + name, false);
    if (ok)
        Beschreibbar(nach + name);
    else
        Melden(von, nach);
    Zeigen(name);
    return ok;
}

std::vector<std::string> TDateiKopierer::MaskeKopieren(const std::string& quelle, const std::string& ziel,
                                                       std::string_view maske) {
    std::vector<std::string> kopiert;
    for (const std::string& name : Dateien(quelle, maske))
        if (GefundeneDateiKopieren(quelle, ziel, name)) kopiert.push_back(name);
    return kopiert;
}

std::vector<std::string> TDateiKopierer::OhneUeberschreiben(const std::string& quelle, const std::string& ziel,
                                                            std::string_view maske, bool vergleichen) {
    std::vector<std::string> kopiert;
    for (const std::string& name : Dateien(quelle, maske)) {
        // Eintrag also finds the name in another letter case, so "LISTE.DBF" in the target keeps
        // "liste.dbf" from being copied beside it.
        const std::string vorhanden = Eintrag(ziel, name);
        if (rtl::FileExists(vorhanden)) {
            // Without vergleichen an existing file is passed over and does not appear in the
            // returned names.
            if (vergleichen) {
                if (GleicherInhalt(MitTrenner(quelle) + name, vorhanden))
                    kopiert.push_back(name);
                else
                    Melden(MitTrenner(quelle), MitTrenner(ziel));
            }
            Zeigen(name);
            continue;
        }
        if (GefundeneDateiKopieren(quelle, ziel, name)) kopiert.push_back(name);
    }
    return kopiert;
}

std::vector<std::string> TDateiKopierer::MaskeKopierenOhneUeberschreiben(const std::string& quelle,
                                                                         const std::string& ziel,
                                                                         std::string_view maske) {
    return OhneUeberschreiben(quelle, ziel, maske, true);
}

std::vector<std::string> TDateiKopierer::FehlendeKopieren(const std::string& quelle, const std::string& ziel,
                                                          std::string_view maske) {
    return OhneUeberschreiben(quelle, ziel, maske, false);
}

bool TDateiKopierer::SicherungKopieren(const std::string& quelle, const std::string& ziel,
                                       const std::string& name) {
    const std::string frueher = MitTrenner(ziel) + name;
    if (EinfacherName(name) && rtl::FileExists(frueher)) {
        // An unchanged file needs no new backup; without this test each repeated run would add
        // another numbered copy.
        if (GleicherInhalt(MitTrenner(quelle) + name, frueher)) {
            Zeigen(name);
            return true;
        }
        // With "x.dbf.1" and "x.dbf.2" taken, the earlier backup moves to "x.dbf.3". Folders of
        // that name count as taken too.
        int n = 1;
        while (rtl::FileExists(frueher + "." + std::to_string(n)) ||
               rtl::DirectoryExists(frueher + "." + std::to_string(n)))
            ++n;
        // The earlier backup must be out of the way before the copy, which overwrites. If it
        // cannot be renamed, nothing is copied and it stays as it was.
        if (!rtl::RenameFile(frueher, frueher + "." + std::to_string(n))) {
            Melden(MitTrenner(quelle), MitTrenner(ziel));
            Zeigen(name);
            return false;
        }
    }
    return GefundeneDateiKopieren(quelle, ziel, name);
}

std::vector<std::string> TDateiKopierer::MaskeSichern(const std::string& quelle, const std::string& ziel,
                                                      std::string_view maske) {
    std::vector<std::string> gesichert;
    for (const std::string& name : Dateien(quelle, maske))
        if (SicherungKopieren(quelle, ziel, name)) gesichert.push_back(name);
    return gesichert;
}

// Unlike the copier's methods this one stops at the first failure, and its messages do not enter
// the list that Fehler returns.
void DateiBlockKopieren(const std::string& quelle, const std::string& ziel) {
    EndePruefen();
    if (!rtl::FileExists(quelle)) {
        SetupDienste().Meldung(quelle);
        throw EInstallation("Datei nicht gefunden: " + quelle);
    }
    if (!rtl::CopyFile(quelle, ziel, false)) {
        SetupDienste().Meldung(ziel);
        throw EInstallation("Datei nicht geschrieben: " + ziel);
    }
    Beschreibbar(ziel);
}

// Takes the listing directly and not through Dateien, so it does not check that the folder exists.
void MaskeLoeschen(const std::string& ordner, std::string_view maske) {
    for (const std::string& name : rtl::FindFiles(ordner, maske, rtl::faHidden))
        rtl::DeleteFile(MitTrenner(ordner) + name);
}

// Differing sizes settle it without reading. A file that cannot be read counts as different, so
// callers keep what they have. Both files are held in memory whole.
bool GleicherInhalt(const std::string& a, const std::string& b) {
    if (rtl::FileSize(a) != rtl::FileSize(b)) return false;
    std::string x, y;
    return rtl::ReadFileBytes(a, x) && rtl::ReadFileBytes(b, y) && x == y;
}

namespace {

// Each field has one length byte before its text: 1 + 60 + 1 + 12 makes the 74 bytes of an old
// record, 1 + 254 + 1 + 12 the 268 of a new one.
constexpr std::size_t kAlteBeschreibung = 60;
constexpr std::size_t kBeschreibung = 254;
constexpr std::size_t kPreis = 12;

// Every record's length bytes within their fields' capacities.
bool Passt(std::string_view daten, std::size_t satz, std::size_t beschreibung) {
    if (daten.empty() || daten.size() % satz != 0) return false;
    for (std::size_t p = 0; p < daten.size(); p += satz) {
        const auto laenge = [&](std::size_t o) { return static_cast<unsigned char>(daten[p + o]); };
        if (laenge(0) > beschreibung || laenge(beschreibung + 1) > kPreis) return false;
    }
    return true;
}

} // namespace

void MbfUmstellen(const std::string& ordner) {
    for (const char* name : {"zubehoer.mbf", "sonder.mbf", "montage.mbf"}) {
        const std::string datei = Eintrag(ordner, name);
        std::string alt;
        if (!rtl::FileExists(datei)) continue;
        if (!rtl::ReadFileBytes(datei, alt)) return;
        // The new layout is tested first, so a second run leaves converted files alone.
        if (alt.empty() || Passt(alt, kListensatz, kBeschreibung)) continue;
        // Files converted earlier in the loop stay converted when it ends here.
        if (!Passt(alt, kAlterListensatz, kAlteBeschreibung)) return;
        const std::size_t saetze = alt.size() / kAlterListensatz;
        // Filled with zeros, so bytes that no field text covers have a fixed value.
        std::string neu(saetze * kListensatz, '\0');
        for (std::size_t i = 0; i < saetze; ++i) {
            std::string beschreibung, preis;
            rtl::ReadShortString(alt, i * kAlterListensatz, kAlteBeschreibung, beschreibung);
            // For the second record (i = 1) the old price starts at 74 + 61 = 135 and the new one
            // at 268 + 255 = 523.
            rtl::ReadShortString(alt, i * kAlterListensatz + kAlteBeschreibung + 1, kPreis, preis);
            rtl::WriteShortString(neu, i * kListensatz, kBeschreibung, beschreibung);
            rtl::WriteShortString(neu, i * kListensatz + kBeschreibung + 1, kPreis, preis);
        }
        if (!rtl::SafeWriteFile(datei, neu)) throw EInstallation("Datei nicht geschrieben: " + datei);
    }
}

// A key that cannot be opened and a value that cannot be read give the same empty answer, so the
// caller needs no handler for registry errors from ReadString.
std::string OfenixOrdnerLesen() {
    win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly("\\software\\mivo\\ofenix")) return {};
    try {
        return reg.ReadString("progdir");
    } catch (const win::ERegistryException&) {
        return {};
    }
}

} // namespace montano
