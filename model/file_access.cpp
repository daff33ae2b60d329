/*
 * Reads, writes, finds and deletes files for the model and takes file names apart. Writing,
 * deleting and the readability test repeat a failed attempt after a pause, since another program
 * may hold the file briefly. Failures come back as a return value; reading and writing also
 * prepare a message if the caller asks for one.
 */
#include "model/file_access.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>

namespace ofenix {

namespace {

// Accepts both kinds of separator. A name ending in one gives an empty string.
std::string OhneOrdner(std::string_view name) {
    const auto p = name.find_last_of("/\\");
    return std::string(p == std::string_view::npos ? name : name.substr(p + 1));
}

void Melden(bool melden, int nr, const std::string& name) {
    if (!melden) return;
    const std::string kurz = OhneOrdner(name);
    CommonServices().MeldungNrVorbereiten(nr, 3, kurz, kurz);
}

// Succeeds only if the full number of bytes is there. Reading goes into a buffer of its own, so
// out keeps its old content on every failure.
bool LiesAnfang(const std::string& name, std::string& out, std::int64_t anzahl) {
    // A shared lock keeps writers out while the file is read, as a deny-write open does.
    rtl::FileLock sperre;
    if (!sperre.Acquire(name, rtl::FileLock::ShareDenyWrite)) return false;
    if (rtl::FileSize(name) < anzahl) return false;
    std::ifstream datei(rtl::OsName(name), std::ios::binary);
    if (!datei) return false;
    std::string puffer(static_cast<std::size_t>(anzahl), '\0');
    datei.read(puffer.data(), anzahl);
    // The size was taken before the file was opened, so the count actually read is what decides.
    if (datei.gcount() < anzahl) return false;
    out = std::move(puffer);
    return true;
}

std::string SysText(const std::string& pfad) {
    std::ifstream f(pfad);
    std::string s;
    std::getline(f, s);
    return s;
}

} // namespace

// A negative anzahl means the whole file, otherwise exactly that many bytes from the start. out
// changes only on success.
bool f_DateiEinlesen(const std::string& name, std::string& out, bool melden, std::int64_t anzahl) {
    bool ok;
    if (anzahl < 0) {
        std::string text;
        ok = rtl::ReadFileBytes(name, text);
        if (ok) out = std::move(text);
    } else {
        ok = LiesAnfang(name, out, anzahl);
    }
    if (!ok) Melden(melden, 20040, name);
    return ok;
}

// The message is prepared once, after the last attempt, not for each failed one.
bool f_DateiSchreiben(const std::string& name, std::string_view text, bool melden, rtl::WriteSync sync) {
    for (int versuch = 1; versuch <= SchreibVersuche; ++versuch) {
        if (rtl::SafeWriteFile(name, text, sync)) return true;
        // The tries wait for a file another program holds for a moment; a folder stays one.
        if (rtl::DirectoryExists(name)) break;
        P_Warten(SchreibPause);
    }
    Melden(melden, 20050, name);
    return false;
}

bool f_DateiVorhanden(const std::string& name) {
    if (name.empty()) return false;
    const std::string teil = OhneOrdner(name);
    if (teil.find_first_of("*?") == std::string::npos) return rtl::FileExists(name);
    const std::string ordner = name.substr(0, name.size() - teil.size());
    return !rtl::FindFiles(ordner.empty() ? std::string(".") : ordner, teil, rtl::faAnyFile).empty();
}

// False for a file that was not there at the start. If it disappears during the attempts by other
// means, the final test still reports success.
bool f_DateiLoeschen(const std::string& name) {
    if (!rtl::FileExists(name)) return false;
    for (int versuch = 1; versuch <= LoeschVersuche; ++versuch) {
        if (rtl::DeleteFile(name)) return true;
        P_Warten(LoeschPause);
    }
    return !rtl::FileExists(name);
}

// Reads the whole content as proof and discards it. A folder can never be read this way, so it
// ends the attempts at once.
bool f_DateiLesbar(const std::string& name) {
    std::string text;
    for (int versuch = 1; versuch <= LeseVersuche; ++versuch) {
        if (rtl::ReadFileBytes(name, text)) return true;
        if (rtl::DirectoryExists(name)) return false;
        P_Warten(LesePause);
    }
    return false;
}

bool f_DateiKopieren(const std::string& quelle, const std::string& ziel) {
    return rtl::CopyFile(quelle, ziel, false);
}

// Searches from the end and gives up at a separator, '+' or ':', so a dot in a folder name is no
// ending: "a.b/c" gives an empty string, "a.tar.gz" gives "gz". endung is emptied first, so name
// must not be a view of it.
void P_Dateiendung(std::string_view name, std::string& endung) {
    endung.clear();
    for (std::size_t i = name.size(); i-- > 0;) {
        const char c = name[i];
        if (c == '.') {
            endung.assign(name.substr(i + 1));
            return;
        }
        if (c == '/' || c == '\\' || c == '+' || c == ':') return;
    }
}

void P_DateiNameOhneEndung(std::string_view name, std::string& aus) {
    aus = OhneOrdner(name);
    const auto punkt = aus.rfind('.');
    if (punkt != std::string::npos) aus.erase(punkt);
}

// Removes only ".ofp", in lower case, and leaves other dots alone: "haus.v2" stays whole here,
// while P_DateiNameOhneEndung makes it "haus".
void P_ProjektNameAusDatei(std::string_view name, std::string& aus) {
    aus = OhneOrdner(name);
    const auto p = aus.find(".ofp");
    if (p != std::string::npos) aus.erase(p, 4);
}

// The file must exist, since its device number comes from stat; otherwise the answer is false.
bool f_WechselLaufwerk(const std::string& name) {
    // The block device under the file's file system, as the kernel describes it.
    struct stat st;
    if (name.empty() || ::stat(rtl::OsName(name).c_str(), &st) != 0) return false;
    const unsigned haupt = major(st.st_dev), neben = minor(st.st_dev);
    if (haupt == 1) return true;  // RAM disk
    if (haupt == 0) return false; // no block device
    // This path is a link into the device tree. A partition's directory lies inside that of its
    // disk, so ".." behind the link reaches the disk's own "removable" entry.
    const std::string geraet = "/sys/dev/block/" + std::to_string(haupt) + ":" + std::to_string(neben);
    if (SysText(geraet + "/removable") == "1") return true;
    // A partition: the disk it belongs to says it.
    return rtl::FileExists(geraet + "/partition") && SysText(geraet + "/../removable") == "1";
}

// Gives the first match in the order FindFiles delivers, with its folder put back in front, or an
// empty string. The "." used for an empty folder does not appear in the result.
void P_ErsteDatei(std::string_view ordner, std::string_view muster, std::string& aus) {
    aus.clear();
    const std::string voll = rtl::NativePath(f_MitEndBackslash(ordner) + std::string(muster));
    const std::string pfad = rtl::ExtractFilePath(voll);
    const std::vector<std::string> namen =
        rtl::FindFiles(pfad.empty() ? std::string(".") : pfad, rtl::ExtractFileName(voll), rtl::faAnyFile);
    if (!namen.empty()) aus = pfad + namen.front();
}

bool f_MapDateiVorhanden() {
    return rtl::FileExists(f_ProgrammPfad("ofenix.map"));
}

} // namespace ofenix
