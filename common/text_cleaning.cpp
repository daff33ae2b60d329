/*
 * Strips output tags from texts, masks and unmasks list fields, replaces characters in the name
 * part of a path, and normalises and tests character strings. Tag removal runs through
 * P_MarkupEntfernen, which f_OhneMarkup applies to a copy. Both path functions find their own
 * separator and leave the replacing to NameBereinigt. No state is kept between calls, but
 * functions that take a std::string& change the caller's text, even where they also return it.
 */
#include "common/text_cleaning.h"

#include "common/text_helpers.h"
#include "platform/rtl/strings.h"

#include <algorithm>

namespace ofenix {

const std::array<std::string_view, 30> AusgabeMarkup = {
    "[@\t]",  "[@N]",      "[@T+]",      "[@T-]",         "[@H+]",     "[@H-]",         "[@F+]",  "[@F-]",
    "[@K+]",  "[@K-]",     "[@U+]",      "[@U-]",         "[@G6]",     "[@G7]",         "[@G8]",  "[@G9]",
    "[@G10]", "[@G11]",    "[@G12]",     "[@G13]",        "[@G14]",    "[@G15]",        "[@G16]", "[@G17]",
    "[@G18]", "[@SARIAL]", "[@SSYMBOL]", "[@SWINGDINGS]", "[@STIMES]", "[@SACTIVEFAX]",
};

namespace {

// Every occurrence of each tag, in list order; a tag that removing an earlier one joins up
// is removed when its turn comes.
void Entfernen(std::string& text) {
    // The list order shows in the result: in "[@[@N]K+]" removing "[@N]" leaves "[@K+]", which
    // stands later in the list and so goes too.
    std::string rest;
    for (std::string_view tag : AusgabeMarkup) {
        std::size_t p = text.find(tag);
        if (p == std::string::npos) continue;
        // After the swap below, rest holds the previous text, so it must be emptied before the
        // next tag is collected.
        rest.clear();
        std::size_t von = 0;
        while (p != std::string::npos) {
            rest.append(text, von, p - von);
            von = p + tag.size();
            p = text.find(tag, von);
        }
        rest.append(text, von);
        text.swap(rest);
    }
}

bool IstVerboten(char c, bool mitSemikolon) {
    switch (c) {
    case '\\':
    case '/':
    case ':':
    case '?':
    case '*':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    case ';':
        return mitSemikolon;
    default:
        return false;
    }
}

// The text with every forbidden character after the separator at `trenner` replaced.
std::string NameBereinigt(std::string_view pfad, std::size_t trenner, bool mitSemikolon) {
    std::string s(pfad);
    // Without a separator the whole text is the name. Everything up to the separator stays as it
    // is, so "C:\a?b" becomes "C:\a_b".
    const std::size_t name = trenner == std::string_view::npos ? 0 : trenner + 1;
    for (std::size_t i = name; i < s.size(); ++i)
        if (IstVerboten(s[i], mitSemikolon)) s[i] = '_';
    return s;
}

} // namespace

std::string f_OhneMarkup(std::string_view text) {
    std::string s(text);
    P_MarkupEntfernen(s);
    return s;
}

void P_MarkupEntfernen(std::string& text) {
    // Every tag starts with "[@", so texts without it are left alone.
    if (text.find("[@") == std::string::npos) return;
    Entfernen(text);
}

std::string f_CsvMaskiert(std::string_view text) {
    // An empty field is written as one blank, which f_CsvDemaskiert turns back into an empty text.
    // A field that was a single blank therefore also comes back empty.
    const std::string s = text.empty() ? std::string(" ") : std::string(text);
    return rtl::StringReplace(rtl::StringReplace(s, ";", "[SEMI]", rtl::rfReplaceAll), "\r\n", "[CRLF]",
                              rtl::rfReplaceAll);
}

std::string f_CsvDemaskiert(std::string_view text) {
    if (text == " ") return {};
    // Reading is wider than writing: two spellings of each mark are accepted, in either case,
    // while f_CsvMaskiert produces only the bracketed ones in capitals.
    constexpr unsigned alle = rtl::rfReplaceAll | rtl::rfIgnoreCase;
    std::string s = rtl::StringReplace(text, "/SEMIKOLON/", ";", alle);
    s = rtl::StringReplace(s, "/CRLF/", "\r\n", alle);
    s = rtl::StringReplace(s, "[SEMI]", ";", alle);
    return rtl::StringReplace(s, "[CRLF]", "\r\n", alle);
}

std::string f_DateinameBereinigt(std::string_view pfad, bool mitSemikolon) {
    return NameBereinigt(pfad, pfad.find_last_of("\\:"), mitSemikolon);
}

std::string f_PfadNameBereinigt(std::string_view pfad) {
    return NameBereinigt(pfad, pfad.rfind('/'), false);
}

void P_ZeichenSortieren(std::string& text, int reihenfolge) {
    // Compared as unsigned, since a signed char would sort codes from 128 up before the ASCII
    // characters.
    auto code = [](char c) { return static_cast<unsigned char>(c); };
    if (reihenfolge > 0)
        std::sort(text.begin(), text.end(), [&](char a, char b) { return code(a) < code(b); });
    else if (reihenfolge < 0)
        std::sort(text.begin(), text.end(), [&](char a, char b) { return code(a) > code(b); });
}

std::string f_ZeichenMenge(std::string& menge, std::string_view erlaubt, int reihenfolge) {
    // With menge " b a,b", erlaubt "AB" and ascending order the steps give "ba,b", "ba,", ",ab"
    // and finally "ab". Repeats are found by exact code, so "a" and "A" can both stay; the kept
    // characters keep their case.
    P_OhneLeerzeichen(menge);
    P_OhneDoppelteZeichen(menge);
    if (!menge.empty()) P_ZeichenSortieren(menge, reihenfolge);
    const std::string gross = rtl::AnsiUpperCase(erlaubt);
    std::erase_if(menge, [&](char c) { return gross.find(rtl::AnsiUpperChar(c)) == std::string::npos; });
    return menge;
}

std::string f_ZeichenEntfernt(std::string_view menge, std::string& text) {
    // Each character of the set removes at most one from the text, so the set "AA" turns "abab"
    // into "bb".
    for (char c : menge) {
        const char g = rtl::AnsiUpperChar(c);
        const auto it =
            std::find_if(text.begin(), text.end(), [g](char t) { return rtl::AnsiUpperChar(t) == g; });
        if (it != text.end()) text.erase(it);
    }
    return text;
}

int f_AnzahlVorkommen(std::string_view teil, std::string_view text) {
    if (teil.empty()) return 0;
    const std::string t = rtl::AnsiUpperCase(teil);
    const std::string s = rtl::AnsiUpperCase(text);
    int n = 0;
    // Searching on behind the whole match keeps the hits apart: "aa" occurs once in "aaa" and
    // twice in "aaaa".
    for (std::size_t p = s.find(t); p != std::string::npos; p = s.find(t, p + t.size()))
        ++n;
    return n;
}

bool f_IstWebAdresse(std::string_view text) {
    return rtl::StartsText("www.", text) || rtl::StartsText("http://www.", text) ||
           rtl::StartsText("http:\\www.", text);
}

bool f_IstMailAdresse(std::string_view text) {
    // Only the first "@" is looked at; it needs at least one character on either side, so "a@b"
    // passes and "@b" does not.
    const std::size_t p = text.find('@');
    return p != std::string_view::npos && p >= 1 && p + 1 < text.size();
}

bool f_TextNichtLeer(std::string_view text) {
    // Without the cast, a signed char would make umlauts negative, and a text of nothing but
    // umlauts would count as empty.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 32; });
}

} // namespace ofenix
