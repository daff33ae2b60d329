/*
 * Cuts, searches, wraps and converts single-byte texts. The cutting functions work with positions
 * from rtl::Pos, where 0 means not found and 1 is the first character, hence the p - 1 before each
 * use as an offset. Trimming goes through Getrimmt, and f_EinerEnthalten builds on
 * f_GrossKleinPos. Apart from constant tables nothing is shared between calls; the P_ functions
 * deliver their results through their reference parameters.
 */
#include "common/text_helpers.h"

#include "platform/rtl/strings.h"

#include <array>

namespace ofenix {

namespace {

// Control characters count as margin like the blank. The cast keeps codes from 128 up, negative in
// a signed char, from being trimmed.
inline bool IstRand(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The result is a view into the argument and is valid only as long as that text is.
std::string_view Getrimmt(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IstRand(s[b])) ++b;
    while (e > b && IstRand(s[e - 1])) --e;
    return s.substr(b, e - b);
}

inline bool IstUmbruchZeichen(char c) { return c == ' ' || c == '\t' || c == '-' || c == '.'; }

// DOS (OEM) code to Windows code; all other bytes map to themselves.
struct DosTabelle {
    std::array<unsigned char, 256> ansi{};
    constexpr DosTabelle() {
        for (int i = 0; i < 256; ++i) ansi[i] = static_cast<unsigned char>(i);
        constexpr unsigned char paare[16][2] = {
            {0x81, 0xFC}, {0x82, 0xE9}, {0x84, 0xE4}, {0x8A, 0xE8}, {0x8E, 0xC4}, {0x94, 0xF6},
            {0x99, 0xD6}, {0x9A, 0xDC}, {0x9B, 0xD8}, {0x9D, 0xD8}, {0xAE, 0xAB}, {0xAF, 0xBB},
            {0xE1, 0xDF}, {0xF8, 0xB0}, {0xFC, 0xB3}, {0xFD, 0xB2}};
        // Runs after the identity fill, so that the listed codes override it.
        for (const auto& p : paare) ansi[p[0]] = p[1];
    }
};

constexpr DosTabelle Dos;

} // namespace

void P_SchneideFeldAb(std::string& text, std::string_view separator, std::string& feld) {
    if (text.empty()) {
        feld.clear();
        return;
    }
    // Meant for repeated calls: "a;b;c" gives the field "a" and leaves "b;c". A text ending in the
    // separator is left empty after its last field, just as one without it, so a loop that runs
    // until text is empty does not see a final empty field.
    const int p = rtl::Pos(separator, text);
    if (p > 0) {
        std::string rest = text.substr(static_cast<std::size_t>(p - 1) + separator.size());
        feld.assign(text, 0, static_cast<std::size_t>(p - 1));
        text = std::move(rest);
    } else {
        feld = std::move(text);
        text.clear();
    }
}

std::string f_CsvFeld(std::string_view line, int n) {
    // Same result as cutting n fields off a copy, without the copies.
    std::size_t anfang = 0;
    // For "a;;c" the second field starts at offset 2, right on a separator, and is empty; the
    // third is "c". An n below 1 skips the loop and gives an empty text.
    for (int i = 1; i <= n; ++i) {
        if (anfang >= line.size()) return {};
        const std::size_t p = line.find(';', anfang);
        if (i == n) return std::string(line.substr(anfang, p == std::string_view::npos ? std::string_view::npos : p - anfang));
        if (p == std::string_view::npos) return {};
        anfang = p + 1;
    }
    return {};
}

std::string f_OhneMarken(std::string_view text) {
    std::string s(text);
    // Just the first mark of each kind is taken out; the text between them stays.
    rtl::Delete(s, rtl::Pos("!<", s), 2);
    rtl::Delete(s, rtl::Pos(">!", s), 2);
    return s;
}

std::string f_TextNachMarke(std::string_view text, std::string_view startMarke,
                            std::span<const std::string_view> endMarken) {
    const int a = rtl::Pos(startMarke, text);
    if (a == 0) return {};
    std::string_view rest = text.substr(static_cast<std::size_t>(a - 1) + startMarke.size());
    // Each end mark is searched in what the earlier ones left over, so the nearest one decides:
    // with start "<" and ends ">" and ";", "<ab;c>d" is cut to "ab;c" and then to "ab".
    for (std::string_view ende : endMarken) {
        const int b = rtl::Pos(ende, rest);
        if (b > 0) rest = rest.substr(0, static_cast<std::size_t>(b - 1));
    }
    return std::string(rest);
}

void P_HoleMarkiertenText(std::string& text, std::string& markiert) {
    if (rtl::Pos("!<", text) == 0) {
        markiert.clear();
        return;
    }
    // The marked part has to be read before the marks are removed. "ab !<cd>! ef" gives "cd" in
    // markiert and "ab cd ef" in text.
    markiert = f_TextNachMarke(text, "!<", {">!"});
    text = f_OhneMarken(text);
}

std::string f_OhneAbschnitt(std::string_view text, std::string_view startMarke, std::string_view endMarke) {
    std::string s(text);
    const int a = rtl::Pos(startMarke, s);
    if (a == 0) return s;
    // Both marks go along with the section: in "a[bc]d" the marks are at 2 and 5, so 5 + 1 - 2 = 4
    // characters are deleted and "ad" remains. Without an end mark the text is cut off at the
    // start mark.
    const int b = rtl::Pos(endMarke, s);
    if (b > 0)
        rtl::Delete(s, a, b + rtl::Length(endMarke) - a);
    else
        s.resize(static_cast<std::size_t>(a - 1));
    return s;
}

std::string f_WertMitEinheit(std::string_view wert, std::string_view einheit) {
    // A value of blanks alone becomes a dash without a unit; any other value is used untrimmed.
    if (Getrimmt(wert).empty()) return "-";
    std::string s(wert);
    if (!einheit.empty()) {
        s += ' ';
        s += einheit;
    }
    return s;
}

int f_GrossKleinPos(std::string_view teil, std::string_view text) {
    // This test must come first, because the unsigned subtraction below would wrap around for a
    // teil longer than the text.
    if (teil.empty() || teil.size() > text.size()) return 0;
    const std::size_t letzte = text.size() - teil.size();
    const char erstes = rtl::AnsiUpperChar(teil[0]);
    for (std::size_t i = 0; i <= letzte; ++i) {
        if (rtl::AnsiUpperChar(text[i]) != erstes) continue;
        std::size_t j = 1;
        while (j < teil.size() && rtl::AnsiUpperChar(text[i + j]) == rtl::AnsiUpperChar(teil[j])) ++j;
        if (j == teil.size()) return static_cast<int>(i) + 1;
    }
    return 0;
}

bool f_TextGleich(std::string_view a, std::string_view b) { return rtl::AnsiSameText(a, b); }

bool f_EinerEnthalten(std::string_view liste, std::string_view text) {
    if (text.empty()) return false;
    const std::string_view t = Getrimmt(text);
    while (!liste.empty()) {
        const std::size_t p = liste.find(',');
        const std::string_view begriff = Getrimmt(liste.substr(0, p));
        liste = p == std::string_view::npos ? std::string_view() : liste.substr(p + 1);
        // An empty term, as between two commas, gives position 0 and never matches. The terms
        // match inside words too: "Gas" is found in "Erdgas".
        if (f_GrossKleinPos(begriff, t) > 0) return true;
    }
    return false;
}

char f_GrossBuchstabe(char c) { return rtl::AnsiUpperChar(c); }

void P_OhneDoppelteZeichen(std::string& text) {
    text = Getrimmt(text);
    std::array<bool, 256> gesehen{};
    // k is the write position and never overtakes the reading, so the text can be packed in place.
    // The first occurrence stays, and case counts: "abAa" becomes "abA".
    std::size_t k = 0;
    for (char c : text) {
        auto& g = gesehen[static_cast<unsigned char>(c)];
        if (g) continue;
        g = true;
        text[k++] = c;
    }
    text.resize(k);
}

void P_OhneLeerzeichen(std::string& text) {
    // Trimming also takes control characters off both ends; inside the text only blanks go, so a
    // tab there stays.
    text = Getrimmt(text);
    std::erase(text, ' ');
}

std::string f_LinksAufgefuellt(std::string_view text, int breite, char fuellZeichen) {
    std::string s = rtl::StringOfChar(fuellZeichen, breite - rtl::Length(text));
    s += text;
    return s;
}

std::string f_Umgebrochen(std::string_view text, int breite) {
    // Quotes become two bytes each, so they neither hold words together nor count as one column.
    std::string s;
    s.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\'')
            s += "\xCC\xCC";
        else if (c == '"')
            s += "\xCD\xCD";
        else
            s += c;
    }

    std::string aus;
    aus.reserve(s.size() + s.size() / 8);
    const std::size_t laenge = s.size();
    std::size_t zeile = 0;       // start of the current line
    std::size_t pos = 0;         // next character to look at
    std::ptrdiff_t bruch = -1;   // last break character of the current line
    // spalte is one more than the number of characters in the current line, so a break is due once
    // the line holds breite of them. "ab cd ef" with breite 5 becomes "ab ", "cd " and "ef"; the
    // break character stays at the end of its line.
    int spalte = 1;
    while (pos < laenge) {
        // A line break already in the text is copied and the count starts afresh.
        if (s[pos] == '\r' && pos + 1 < laenge && s[pos + 1] == '\n') {
            pos += 2;
            aus.append(s, zeile, pos - zeile);
            zeile = pos;
            bruch = -1;
            spalte = 1;
            continue;
        }
        if (IstUmbruchZeichen(s[pos])) bruch = static_cast<std::ptrdiff_t>(pos);
        ++pos;
        ++spalte;
        // Without a break character in the line nothing is cut: a longer word runs past breite
        // until the next break character or line end.
        if (spalte > breite && bruch >= static_cast<std::ptrdiff_t>(zeile)) {
            const auto b = static_cast<std::size_t>(bruch);
            aus.append(s, zeile, b + 1 - zeile);
            std::size_t weiter = b + 1;
            // If the break character was the one just read, the break characters behind it and one
            // line break after them are swallowed, so that no empty line arises.
            if (weiter == pos) {
                while (weiter < laenge && IstUmbruchZeichen(s[weiter])) ++weiter;
                if (weiter + 1 < laenge && s[weiter] == '\r' && s[weiter + 1] == '\n') weiter += 2;
                pos = weiter;
            }
            if (weiter < laenge) aus += "\r\n";
            zeile = weiter;
            bruch = -1;
            // The characters already read beyond the break belong to the new line and are counted
            // there.
            spalte = 1 + static_cast<int>(pos - zeile);
        }
    }
    aus.append(s, zeile, std::string::npos);

    aus = rtl::StringReplace(aus, "\xCD\xCD", "\"", rtl::rfReplaceAll);
    return rtl::StringReplace(aus, "\xCC\xCC", "'", rtl::rfReplaceAll);
}

std::string f_DosNachAnsi(std::string_view text) {
    std::string s(text);
    // The cast is needed for the index: a signed char would be negative from code 128 up.
    for (auto& c : s) c = static_cast<char>(Dos.ansi[static_cast<unsigned char>(c)]);
    return s;
}

std::string f_CsvEntquotet(std::string_view line) {
    std::string s(line);
    // Quotes are removed only next to a separator and at the ends of the line; others stay. The
    // one-sided passes also clear empty quoted fields: a;"";b becomes a;";b and then a;;b.
    if (!s.empty()) s = rtl::StringReplace(s, "\";\"", ";", rtl::rfReplaceAll);
    if (!s.empty()) s = rtl::StringReplace(s, ";\"", ";", rtl::rfReplaceAll);
    if (!s.empty()) s = rtl::StringReplace(s, "\";", ";", rtl::rfReplaceAll);
    if (!s.empty() && s.front() == '"') s.erase(0, 1);
    if (!s.empty() && s.back() == '"') s.pop_back();
    return s;
}

} // namespace ofenix
