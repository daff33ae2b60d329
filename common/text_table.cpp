/*
 * Loads the dialect terms and the fixed texts from two scrambled, semicolon-separated files and
 * serves single entries in the singular. Loading runs in one pass: each file is split into lines,
 * each line unscrambled, and data lines cut into fields from left to right. The dialect terms come
 * first, because preparing a text can need them. The three selection lines come last, because two
 * of them are built from loaded entries.
 */
#include "common/text_table.h"

#include "common/common_services.h"
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_preparation.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"

#include <string_view>

namespace ofenix {

rtl::TStringList TstSchluessel;
rtl::Array<TDialektBegriff, 1, DialektBegriffeMax> DialektBegriffe;
int DialektBegriffAnzahl = 0;
std::string ListenzeileLoeschen;
std::string ListenzeileAndere;
std::string ListenzeileTrenner;

namespace {

// Calls f for each line of a data file (CR LF, CR or LF ended), unscrambled; stops when f
// returns false. A file that cannot be read has no lines.
template <typename F> void JedeDatenZeile(const std::string& pfad, F&& f) {
    std::string inhalt;
    if (!rtl::FileExists(pfad) || !rtl::ReadFileBytes(pfad, inhalt)) return;
    const std::string_view text(inhalt);
    std::string zeile;
    std::size_t anfang = 0;
    // A line end directly after another yields an empty line, while one at the end of the file
    // yields no further line.
    while (anfang < text.size()) {
        std::size_t ende = anfang;
        while (ende < text.size() && text[ende] != '\r' && text[ende] != '\n') ++ende;
        zeile.assign(text.substr(anfang, ende - anfang));
        if (ende < text.size() && text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n') ++ende;
        anfang = ende + 1;
        // Line ends are searched in the raw bytes, so a line is unscrambled only after it has been
        // cut out.
        P_Entschleiern(zeile);
        if (!f(std::string_view(zeile))) return;
    }
}

// Only lines that begin with ";" carry data; headings and comments do not count.
bool Zaehlt(std::string_view zeile) { return !zeile.empty() && zeile.front() == ';'; }

// The field before the next ";" taken off the rest; empty when the rest is used up.
std::string_view Feld(std::string_view& rest) {
    const std::size_t p = rest.find(';');
    const std::string_view feld = rest.substr(0, p);
    rest = p == std::string_view::npos ? std::string_view() : rest.substr(p + 1);
    return feld;
}

// Compared as unsigned, because where char is signed the bytes from 0x80 up would be negative and
// be trimmed like blanks.
std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

bool Fehlt(std::string_view text) { return text.empty() || text == "#NV" || text == "0"; }

void DialektBegriffeLaden(int dialekt) {
    // Emptied first, so a shorter file leaves no terms of an earlier load behind.
    for (TDialektBegriff& b : DialektBegriffe) b = {};
    DialektBegriffAnzahl = 0;
    JedeDatenZeile(f_ProgrammPfad("ofe_DLK.TX$"), [dialekt](std::string_view zeile) {
        if (!Zaehlt(zeile)) return true;
        std::string_view rest = zeile.substr(1);
        TDialektBegriff& b = DialektBegriffe[++DialektBegriffAnzahl];
        b.Schluessel.assign(Feld(rest));
        // Reads on to the wanted column, each field overwriting the one before: dialect 2 ends
        // with the second term. A line with too few fields gives an empty term.
        for (int k = 1; k <= dialekt; ++k) b.Begriff.assign(Feld(rest));
        return DialektBegriffAnzahl < DialektBegriffeMax;
    });
}

} // namespace

bool f_TextTabelleLaden() {
    const TCommonServices& dienste = CommonServices();
    DialektBegriffeLaden(dienste.DialektNummer());

    const int sprache = dienste.SprachNummer();
    TstSchluessel.Clear();
    int i = 0;
    JedeDatenZeile(f_ProgrammPfad("ofe_LNG.TX$"), [&](std::string_view zeile) {
        if (!Zaehlt(zeile)) return true;
        std::string_view rest = zeile.substr(1);
        // One key is added per data line, even without a text, so that keys and entries share
        // their index.
        TstSchluessel.Add(rtl::AnsiUpperCase(Getrimmt(Feld(rest))));
        const std::string_view deutsch = Getrimmt(Feld(rest));
        const std::string_view englisch = Getrimmt(Feld(rest));
        std::string_view text = deutsch;
        if (sprache >= 2) {
            text = englisch;
            // Columns 1 and 2 are already read, so language 4 reads the third and then the fourth.
            // A missing text falls back to English, then to German.
            for (int spalte = 3; spalte <= sprache; ++spalte) text = Getrimmt(Feld(rest));
        }
        if (Fehlt(text)) text = englisch;
        if (Fehlt(text)) text = deutsch;
        std::string& eintrag = Tst[i];
        eintrag.assign(text);
        P_TextAufbereiten(eintrag, 1);
        // Stops after the last index is filled, before a further line could write past the table.
        return ++i <= TextTabelleLetzter;
    });

    const bool vollstaendig = rtl::AnsiUpperCase(Tst[TextTabelleLetzter]) == "ZZZ";
    ListenzeileLoeschen = "-1;;00;Aw_Loe;;;" + f_TextEinzahl(Tst[1227]);
    ListenzeileAndere = "0;;00;Aw_And;;;" + f_TextEinzahl(Tst[780]);
    ListenzeileTrenner = "-2;;00;;;-";
    return vollstaendig;
}

std::string f_TextJa() { return f_TextEinzahl(Tst[1021]); }
std::string f_TextNein() { return f_TextEinzahl(Tst[1415]); }
std::string f_TstText1055() { return f_TextEinzahl(Tst[1055]); }
std::string f_TextKeinWert() { return f_TextEinzahl(Tst[1057]); }
std::string f_TstText150() { return f_TextEinzahl(Tst[150]); }
std::string f_TstText805() { return f_TextEinzahl(Tst[805]); }
std::string f_TstText797() { return f_TextEinzahl(Tst[797]); }
std::string f_TstText2163() { return f_TextEinzahl(Tst[2163]); }
std::string f_TstText411Klein() { return f_ErsterKlein(f_TextEinzahl(Tst[411])); }
std::string f_TstText1379Klein() { return f_ErsterKlein(f_TextEinzahl(Tst[1379])); }

} // namespace ofenix
