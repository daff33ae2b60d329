/*
 * Gives access to single records of the indexed data files and loads whole text files into lists.
 * f_DatenDateiOeffnen opens the stream, notes its size and parses the index file into a map;
 * f_DatenSatzLesen looks up the byte range there and reads it from the open stream. Stream, index
 * lines and map of a file stand in global arrays under the same number, and Offen tells whether
 * they may be used. A file therefore has to be opened before its records are read.
 */
#include "common/data_files.h"

#include "common/common_services.h"
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/text_helpers.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"

#include <charconv>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ofenix {

rtl::Array<TDateiRec, 1, 11> DatenDateien;
rtl::Array<rtl::TStringList, 1, 11> Indexliste;
std::string RtfKopf1;
std::string RtfKopf2;
std::string RtfEnde;

namespace {

constexpr int OeffnenVersuche = 10;

struct TSatzLage {
    std::int64_t Start = 0;
    std::int64_t Laenge = 0;
};

// The index of each open file parsed once, so a record is found without walking the lines.
struct TDateiIndex {
    std::unordered_map<std::int32_t, TSatzLage> Saetze;
    std::int64_t Groesse = 0; // of the data file when it was opened
};
rtl::Array<TDateiIndex, 1, 11> Indizes;

// The whole text must be a number: from_chars takes no leading blank or "+", and the end check
// turns down "12 " or "12x".
template <typename T> bool Ganzzahl(std::string_view s, T& wert) {
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return fehler == std::errc() && ende == s.data() + s.size();
}

// The first line of a record number counts; lines that are not three decimal numbers are
// left out, so their records read as missing.
void IndexLesen(const rtl::TStringList& zeilen, TDateiIndex& index) {
    index.Saetze.clear();
    index.Saetze.reserve(static_cast<std::size_t>(zeilen.Count()));
    for (int i = 0; i < zeilen.Count(); ++i) {
        const std::string_view z = zeilen.Strings(i);
        const auto a = z.find(';');
        const auto b = a == std::string_view::npos ? a : z.find(';', a + 1);
        if (b == std::string_view::npos) continue;
        std::int32_t nr;
        TSatzLage lage;
        if (!Ganzzahl(z.substr(0, a), nr) || !Ganzzahl(z.substr(a + 1, b - a - 1), lage.Start) ||
            !Ganzzahl(z.substr(b + 1), lage.Laenge))
            continue;
        index.Saetze.try_emplace(nr, lage);
    }
}

bool Fehlt(std::string_view text) {
    return text.empty() || text == "#NV" || text == "0";
}

std::string DatenDateiName(int n) {
    std::string name(DatenDateiTabelle[n].Name);
    const auto xxx = name.find("XXX");
    if (xxx == std::string::npos) return name;
    // Only a name with "XXX" gets here. "DEU" is returned even when its file does not exist, so
    // the caller's own check then reports the failure.
    for (const std::string_view code :
         {f_SprachCode(CommonServices().SprachNummer()), std::string_view("ENG"), std::string_view("DEU")}) {
        std::string versuch = name;
        versuch.replace(xxx, 3, code);
        if (rtl::FileExists(f_ProgrammPfad(versuch + ".TX$")) || code == "DEU") return versuch;
    }
    return name;
}

} // namespace

bool f_DatenDateiOeffnen(int n) {
    if (!decltype(DatenDateien)::InRange(n)) return false;
    TDateiRec& rec = DatenDateien[n];
    if (rec.Datei.is_open()) rec.Datei.close();
    const std::string name = DatenDateiName(n);
    rec.DatName = name + ".TX$";
    rec.IdxName = name + ".IDX";
    rec.Offen = false;

    const std::string pfad = f_ProgrammPfad(rec.DatName);
    if (!rtl::FileExists(pfad)) return false;
    // Another opener that keeps everybody out shows as a lock; try again at once.
    for (int versuch = 1; versuch <= OeffnenVersuche && !rec.Datei.is_open(); ++versuch) {
        rtl::FileLock probe;
        // A refused lock uses up a try without waiting. The lock object lives until the end of the
        // pass, so the file is opened before it goes out of scope.
        if (!probe.Acquire(pfad, rtl::FileLock::ShareDenyWrite)) continue;
        rec.Datei.clear();
        rec.Datei.open(rtl::OsName(pfad), std::ios::binary);
    }
    if (!rec.Datei.is_open()) return false;
    rec.Datei.seekg(0, std::ios::end);
    Indizes[n].Groesse = static_cast<std::int64_t>(rec.Datei.tellg());

    rec.Offen = f_TextDateiLaden(f_ProgrammPfad(rec.IdxName), &Indexliste[n], false, false, false);
    // Data without an index cannot be addressed, so the stream is closed again and the file counts
    // as not open.
    if (!rec.Offen) {
        rec.Datei.close();
        return false;
    }
    IndexLesen(Indexliste[n], Indizes[n]);
    if (n == 1 || n == 2) {
        // Works only now that Offen is set and the index is parsed. If record 0 is missing, the
        // head is left empty and the open still succeeds.
        f_DatenSatzLesen(n, 0, n == 1 ? RtfKopf1 : RtfKopf2);
        RtfEnde = "}}";
    }
    return true;
}

bool f_DatenDateienOeffnen() {
    bool alle = true;
    // The call stands left of &&, so the remaining files are opened even after one has failed.
    for (int n = 1; n <= IndexDateiZeilen; ++n)
        alle = f_DatenDateiOeffnen(n) && alle;
    return alle;
}

bool f_DatenDateiSchliessen(int n) {
    if (!decltype(DatenDateien)::InRange(n)) return false;
    TDateiRec& rec = DatenDateien[n];
    if (rec.Datei.is_open()) rec.Datei.close();
    rec.Offen = false;
    return true;
}

bool f_DatenDateienAbmelden() {
    bool alle = true;
    for (int n = 1; n <= IndexDateiZeilen; ++n)
        alle = f_DatenDateiSchliessen(n) && alle;
    return alle;
}

bool f_DatenSatzLesen(int n, std::int32_t satz, std::string& text) {
    text.clear();
    if (!decltype(DatenDateien)::InRange(n) || !DatenDateien[n].Offen) return false;
    const TDateiIndex& index = Indizes[n];
    const auto it = index.Saetze.find(satz);
    if (it == index.Saetze.end()) return false;
    // The range test below subtracts instead of adding, so large index values cannot overflow:
    // with 100 bytes and start 90, a length of 10 passes and 11 does not.
    const TSatzLage& lage = it->second;
    // A record without content is a hit with empty text, unlike an unknown number.
    if (lage.Laenge == 0) return true;
    // A damaged index must not read outside the data file.
    if (lage.Start < 0 || lage.Laenge < 0 || lage.Start > index.Groesse ||
        lage.Laenge > index.Groesse - lage.Start)
        return false;
    std::ifstream& datei = DatenDateien[n].Datei;
    // An earlier short read leaves the fail bit set, which would make seekg and read do nothing.
    datei.clear();
    datei.seekg(lage.Start);
    std::string puffer(static_cast<std::size_t>(lage.Laenge), '\0');
    datei.read(puffer.data(), lage.Laenge);
    if (datei.gcount() != lage.Laenge) return false;
    text = std::move(puffer);
    return true;
}

bool f_TextDateiLaden(const std::string& name, rtl::TStringList* liste, bool entschleiern, bool makros,
                      bool begriffe) {
    std::string inhalt;
    if (!liste || !rtl::FileExists(name) || !rtl::ReadFileBytes(name, inhalt)) return false;
    // Cleared only after the file was read, so a failed load leaves the old list as it was.
    liste->Clear();
    auto& dienste = CommonServices();
    std::string z;
    P_JedeTextzeile(inhalt, [&](std::string_view zeile) {
        z.assign(zeile);
        // Comes before the macros, since their replacement has to see plain text.
        if (entschleiern) P_Entschleiern(z);
        if (makros) dienste.TextMakrosErsetzen(z, 1, begriffe);
        liste->Add(z);
    });
    return true;
}

bool f_SprachListeLaden(const std::string& name, rtl::TStringList* liste, bool entschleiern) {
    std::string inhalt;
    if (!liste || !rtl::FileExists(name) || !rtl::ReadFileBytes(name, inhalt)) return false;
    liste->Clear();
    const int sprache = CommonServices().SprachNummer();
    std::string z, id, schluessel, text1, text2, text;
    P_JedeTextzeile(inhalt, [&](std::string_view zeile) {
        z.assign(zeile);
        if (entschleiern) P_Entschleiern(z);
        if (z.empty() || z.front() != ';') return;
        z.erase(0, 1);
        if (z.empty()) return;
        P_SchneideFeldAb(z, ";", id);
        P_SchneideFeldAb(z, ";", schluessel);
        P_SchneideFeldAb(z, ";", text1);
        id = rtl::Trim(id);
        schluessel = rtl::Trim(schluessel);
        text1 = rtl::Trim(text1);
        const std::string* gewaehlt = &text1;
        if (sprache > 1 && !z.empty()) {
            P_SchneideFeldAb(z, ";", text2);
            text2 = rtl::Trim(text2);
            text = text2;
            // text already holds text 2; for language 5 the loop cuts texts 3, 4 and 5, and the
            // last one stays.
            for (int k = 3; k <= sprache; ++k) {
                P_SchneideFeldAb(z, ";", text);
                text = rtl::Trim(text);
            }
            // Text 1 is the last resort and is taken without a test, so it may itself be empty or
            // "#NV".
            gewaehlt = !Fehlt(text) ? &text : !Fehlt(text2) ? &text2 : &text1;
        }
        liste->Add(id + ";" + schluessel + ";" + *gewaehlt);
    });
    return true;
}

} // namespace ofenix
