/*
 * Keeps an index file per project folder in step with the files in it, so that unchanged projects
 * need not be read again. P_ProjektIndexAufbauen does the work: it loads the stored lines, drops
 * those whose name and time no longer match a file, has lines built for the remaining files, saves
 * the result and numbers the lines in memory. How a line is read and built comes in as two
 * functions, which for projects are P_ProjektIndexZeileLesen and P_ProjektIndexZeile; the two must
 * agree on the field order. Whether an index is kept at all is decided by the replaceable
 * functions in ProjektIndexDienste.
 */
#include "ui/pages/project_index.h"

#include "common/folders.h"
#include "common/text_helpers.h"
#include "model/file_access.h"
#include "model/file_services.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "ui/framework/progress.h"

namespace ofenix {

namespace {

// The one installation whose projects keep no index.
constexpr std::string_view OhneIndexKunde = "*900001";
constexpr std::string_view StandardKunde = "000000";
// Number of bytes before the summary line; the summary starts at offset 79 of a project file.
constexpr std::size_t KennungLaenge = 79;
constexpr std::size_t SuchzeileLaenge = 1000;
constexpr std::string_view SuchzeileKennung = "/TD/";

// A local static is created on first use, so it exists even when another file's static
// initialisation asks for it first.
TProjektIndexDienste& Dienste() {
    static TProjektIndexDienste d;
    return d;
}

// Cuts the next field off the front of rest, so repeated calls walk through a line from left to
// right.
std::string Feld(std::string& rest) {
    std::string f;
    P_SchneideFeldAb(rest, ";", f);
    return f;
}

} // namespace

TProjektIndexDienste& ProjektIndexDienste() {
    return Dienste();
}

void P_ProjektIndexDiensteStandard() {
    TProjektIndexDienste& d = Dienste();
    d.AutomatModus = [] { return 0; };
    d.KundenNummer = [] { return std::string(StandardKunde); };
}

namespace {
// The initialiser runs at program start and fills both functions; calling them while empty would
// throw.
const bool StandardGesetzt = (P_ProjektIndexDiensteStandard(), true);
}

bool f_ProjektIndexAktiv() {
    if (Dienste().AutomatModus() == 9) return false;
    // The star in both texts ties the match to the start of the customer number.
    return f_GrossKleinPos("*" + Dienste().KundenNummer(), OhneIndexKunde) == 0;
}

bool f_IstProjektIndexDatei(std::string_view pfad) {
    // Both kinds of slash end the folder part, and only the bare name is compared, without regard
    // to case.
    const std::size_t p = pfad.find_last_of("/\\");
    const std::string_view name = p == std::string_view::npos ? pfad : pfad.substr(p + 1);
    return rtl::UpperCase(name) == rtl::UpperCase(ProjektIndexDateiName);
}

std::int32_t f_DateiZeit(const std::string& pfad) {
    rtl::TDateTime zeit{};
    if (!rtl::FileAge(pfad, zeit)) return 0;
    try {
        return rtl::DateTimeToFileDate(zeit);
    } catch (...) {
        // A time that cannot be converted counts as 0, like a missing file.
        return 0;
    }
}

std::vector<std::pair<std::string, std::int32_t>> f_DateiListeMitZeit(const std::string& muster) {
    // "C:\A\*.ofp" splits into "C:\A\" and "*.ofp"; a mask without a folder searches the current
    // one.
    const std::size_t p = muster.find_last_of("/\\");
    const std::string ordner = p == std::string::npos ? std::string(".") : muster.substr(0, p + 1);
    const std::string maske = p == std::string::npos ? muster : muster.substr(p + 1);
    std::vector<std::pair<std::string, std::int32_t>> liste;
    for (const std::string& name : rtl::FindFiles(ordner, maske, rtl::faAnyFile))
        liste.emplace_back(name, f_DateiZeit(f_PfadVerbinden(ordner, name)));
    return liste;
}

bool f_NichtDiskettenLaufwerk(const std::string& ordner) {
    const std::string kopf = rtl::UpperCase(ordner.substr(0, 2));
    return kopf != "A:" && kopf != "B:";
}

std::string P_ProjektIndexZeile(const std::string& ordner, const std::string& name, std::int32_t zeit) {
    if (name.empty()) return std::string(ProjektIndexKopf);
    // A semicolon in the name would shift the fields behind it when the line is read back.
    if (name.find(';') != std::string::npos) return {};
    std::string kopf;
    const std::size_t laenge = KennungLaenge + SuchzeileLaenge;
    // A file that cannot be read is left out of the index unannounced: it is not the file the
    // user saves or opens.
    if (!f_DateiEinlesen(f_PfadVerbinden(ordner, name), kopf, false, static_cast<std::int64_t>(laenge)) ||
        kopf.size() < laenge)
        return {};
    // A file that only carries the extension has no summary line: its bytes would stand in the
    // search list as names and texts, and the next update would drop the line again.
    if (kopf.compare(KennungLaenge, SuchzeileKennung.size(), SuchzeileKennung) != 0) return {};
    // For a.ofp with time 77 this gives ";00;;;;a.ofp;;;;a.ofp;77;/TD/...": the name is field 6
    // and field 10, the time field 11, as ProjektIndexKopf lays them out.
    return ";00;;;;" + name + ";;;;" + name + ";" + std::to_string(zeit) + ";" + kopf.substr(KennungLaenge);
}

void P_ProjektIndexZeileLesen(const std::string& zeile, std::string& name, std::int32_t& zeit) {
    name.clear();
    zeit = 0;
    std::string rest = zeile;
    // The in-memory prefix such as ";0;" adds two fields, so the stored fields 10, 11 and 12
    // arrive here as 12, 13 and 14.
    for (int i = 1; i <= 11; ++i) Feld(rest);
    const std::string n = Feld(rest);
    const std::string z = Feld(rest);
    // name and zeit are still empty and 0 here, which the caller takes as a line to be dropped.
    if (Feld(rest) != SuchzeileKennung) return;
    // A time that is no number makes the line unusable: it is read again from the file.
    if (!z.empty() && rtl::StrToInt64Def(z, INT64_MIN) == INT64_MIN) return;
    name = n;
    zeit = z.empty() ? 0 : static_cast<std::int32_t>(rtl::StrToInt64Def(z, 0));
}

void P_ProjektIndexAktualisieren(rtl::TStringList& liste, const std::string& ordnerEingabe, bool ankuendigen,
                                 const TIndexSchritt& schritt) {
    if (!f_ProjektIndexAktiv()) return;
    // The closing backslash is needed because file name and mask are simply appended to the
    // folder.
    const std::string ordner = f_MitEndBackslash(f_PfadVerbinden(ordnerEingabe, ""));
    if (rtl::FileExists(ordner + std::string(ProjektIndexDateiName))) {
        // An update of an existing index is announced on request only; a first build, which reads
        // every project, is announced in any case unless the folder has none.
        if (ankuendigen) P_ProzessText(21014, "", "", "");
    } else if (!rtl::FindFiles(ordner, "*.ofp").empty()) {
        P_ProzessText(21012, "", "", "");
    }
    P_ProjektIndexAufbauen(liste, ordner, "ofp", schritt, true, P_ProjektIndexZeileLesen, P_ProjektIndexZeile);
}

void P_ProjektIndexAufbauen(rtl::TStringList& liste, const std::string& ordner, const std::string& endung,
                            const TIndexSchritt& schritt, bool vorhandeneLesen, const TIndexZeileLesen& lesen,
                            const TIndexZeileBauen& bauen) {
    // The progress step may be empty. A full run calls it five times, whatever the number of
    // files.
    auto schrittEins = [&schritt] {
        if (schritt) schritt();
    };
    schrittEins();
    const std::string index = ordner + std::string(ProjektIndexDateiName);
    liste.Clear();
    // Stays true unless an index was loaded, so a new or unreadable one is written afresh.
    bool geaendert = true;
    if (vorhandeneLesen && rtl::FileExists(index)) {
        try {
            liste.LoadFromFile(index);
            geaendert = false;
        } catch (...) {
            liste.Clear();
        }
    }
    if (liste.Count() == 0) {
        liste.Add(bauen(ordner, "", 0));
        geaendert = true;
    }
    std::vector<std::pair<std::string, std::int32_t>> dateien = f_DateiListeMitZeit(ordner + "*." + endung);
    std::vector<std::string> grossNamen;
    grossNamen.reserve(dateien.size());
    for (const auto& d : dateien) grossNamen.push_back(rtl::UpperCase(d.first));
    // Marks files that already have a line. Each file can be claimed once, so a second line for
    // the same file is dropped.
    std::vector<bool> erledigt(dateien.size(), false);
    schrittEins();

    // Runs backwards because Delete moves the later lines up, and stops before the header.
    for (int i = liste.Count() - 1; i >= 1; --i) {
        std::string name;
        std::int32_t zeit = 0;
        // Stored lines lack the running number; the prefix brings them into the shape the reader
        // expects.
        lesen(";0;" + liste.Strings(i), name, zeit);
        bool gefunden = false;
        if (!name.empty()) {
            const std::string gross = rtl::UpperCase(name);
            for (std::size_t k = dateien.size(); k-- > 0;) {
                // A changed file time is no match: the old line goes and the file gets a new one
                // below.
                if (!erledigt[k] && grossNamen[k] == gross && dateien[k].second == zeit) {
                    erledigt[k] = true;
                    gefunden = true;
                    break;
                }
            }
        }
        if (!gefunden) {
            liste.Delete(i);
            geaendert = true;
        }
    }
    schrittEins();
    for (std::size_t k = 0; k < dateien.size(); ++k) {
        if (erledigt[k]) continue;
        const std::string zeile = bauen(ordner, dateien[k].first, dateien[k].second);
        // A file without a usable line does not count as a change and is tried again at the next
        // update.
        if (zeile.empty()) continue;
        liste.Add(zeile);
        geaendert = true;
    }
    schrittEins();
    if (geaendert) {
        // With nothing but the header left, the index file is removed instead of written.
        if (liste.Count() <= 1) {
            if (rtl::FileExists(index)) rtl::DeleteFile(index);
        } else if ((rtl::FileExists(index) || f_NichtDiskettenLaufwerk(ordner)) &&
                   f_MitEndBackslash(ordner) != f_MitEndBackslash(ProgrammOrdner)) {
            // The program folder may be read-only and holds no user files.
            try {
                liste.SaveToFile(index);
            } catch (...) {
                // An index that cannot be written stays as it was on disk.
            }
        }
    }
    schrittEins();
    // The header belongs to the file only. After saving, the list holds project lines numbered
    // from 1, as in ";1;" + line.
    if (liste.Count() > 0) liste.Delete(0);
    for (int i = 0; i < liste.Count(); ++i) liste.SetStrings(i, ";" + std::to_string(i + 1) + ";" + liste.Strings(i));
}

void P_ProjektIndexInstallieren() {
    DateiServices().ProjektIndexAktualisieren = [](const std::string& ordner, bool fortschritt) {
        // The list is only needed while updating; what remains of the call is the index file on
        // disk.
        rtl::TStringList liste;
        P_ProjektIndexAktualisieren(liste, ordner, fortschritt,
                                    fortschritt ? TIndexSchritt(P_ProzessSchrittEins) : TIndexSchritt());
    };
    DateiServices().IstProjektIndexDatei = f_IstProjektIndexDatei;
}

} // namespace ofenix
