/*
 * Treats strings as plain bytes with positions counted from 1 and turns them into zero-based
 * offsets for std::string. Bad positions are clipped or refused first, so the standard calls see
 * no offset beyond the end. Case handling comes in two strengths: an ASCII range check, and lookup
 * tables for code page 1252 that are built once and shared. Folding maps one byte to one byte, so
 * folded text keeps its length and offsets, which comparison and replacement rely on.
 */
#include "platform/rtl/strings.h"

#include <algorithm>
#include <array>

namespace rtl {

std::string Copy(std::string_view s, int index, int count) {
    if (index < 1) index = 1;
    // substr throws when its start lies beyond the end, so index is tested first. A large count
    // needs no test: Copy("abcdef", 5, 10) starts at offset 4 and is cut to "ef".
    if (count <= 0 || index > Length(s)) return {};
    const auto start = static_cast<std::size_t>(index - 1);
    return std::string(s.substr(start, static_cast<std::size_t>(count)));
}

std::string CopyFrom(std::string_view s, int index) {
    if (index < 1) index = 1;
    if (index > Length(s)) return {};
    return std::string(s.substr(static_cast<std::size_t>(index - 1)));
}

int Pos(std::string_view sub, std::string_view s) { return PosEx(sub, s, 1); }

int PosEx(std::string_view sub, std::string_view s, int offset) {
    // An empty sub gives 0, where find would report a match. The result counts from the start of
    // s, not from offset: PosEx("b", "abcb", 3) searches from 2, finds 3 and returns 4.
    if (sub.empty() || offset < 1 || offset > Length(s)) return 0;
    const auto p = s.find(sub, static_cast<std::size_t>(offset - 1));
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

void Delete(std::string& s, int index, int count) {
    // Unlike in Copy, an index below 1 is not moved to 1: nothing is deleted.
    if (index < 1 || index > Length(s) || count <= 0) return;
    s.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

void Insert(std::string_view source, std::string& s, int index) {
    if (source.empty()) return;
    if (index < 1) index = 1;
    if (index > Length(s) + 1) index = Length(s) + 1;
    s.insert(static_cast<std::size_t>(index - 1), source);
}

// Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
// letters would be trimmed.
static inline bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsTrimmed(s[b])) ++b;
    while (e > b && IsTrimmed(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::string TrimLeft(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && IsTrimmed(s[b])) ++b;
    return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && IsTrimmed(s[e - 1])) --e;
    return std::string(s.substr(0, e));
}

std::string StringOfChar(char c, int count) {
    return count > 0 ? std::string(static_cast<std::size_t>(count), c) : std::string();
}

namespace {

struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
    CaseTables() {
        for (int i = 0; i < 256; ++i) upper[i] = lower[i] = static_cast<unsigned char>(i);
        auto pair = [this](int lo, int up) {
            upper[lo] = static_cast<unsigned char>(up);
            lower[up] = static_cast<unsigned char>(lo);
        };
        for (int c = 'a'; c <= 'z'; ++c) pair(c, c - 32);
        // The cases lie 32 apart here too, but 0xF7 is ÷ and 0xD7 is ×, which must not be paired.
        // 0xFF stays out of the range because 0xFF - 32 is 0xDF, the ß.
        for (int c = 0xE0; c <= 0xFE; ++c)
            if (c != 0xF7) pair(c, c - 32);
        pair(0x9A, 0x8A); // š Š
        pair(0x9C, 0x8C); // œ Œ
        pair(0x9E, 0x8E); // ž Ž
        pair(0xFF, 0x9F); // ÿ Ÿ
    }
};

// Built on the first call, so the tables are ready even for another static initialiser.
const CaseTables& Tables() {
    static const CaseTables t;
    return t;
}

inline char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
inline char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

} // namespace

char AnsiUpperChar(char c) { return static_cast<char>(Tables().upper[static_cast<unsigned char>(c)]); }
char AnsiLowerChar(char c) { return static_cast<char>(Tables().lower[static_cast<unsigned char>(c)]); }

std::string UpperCase(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = AsciiUpper(c);
    return r;
}

std::string LowerCase(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = AsciiLower(c);
    return r;
}

std::string AnsiUpperCase(std::string_view s) {
    std::string r(s);
    const auto& t = Tables().upper;
    for (auto& c : r) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
    return r;
}

std::string AnsiLowerCase(std::string_view s) {
    std::string r(s);
    const auto& t = Tables().lower;
    for (auto& c : r) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
    return r;
}

// Returns the difference at the first unequal byte, else the difference in length: with folding,
// "abc" against "ABD" gives 'C' - 'D' = -1, and "ab" against "ABCD" gives -2. Bytes compare as
// unsigned, so accented letters sort after ASCII.
template <typename Fold>
static int CompareFolded(std::string_view a, std::string_view b, Fold fold) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = static_cast<unsigned char>(fold(a[i]));
        const int cb = static_cast<unsigned char>(fold(b[i]));
        if (ca != cb) return ca - cb;
    }
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

int CompareText(std::string_view a, std::string_view b) { return CompareFolded(a, b, AsciiUpper); }
bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }
int AnsiCompareText(std::string_view a, std::string_view b) { return CompareFolded(a, b, AnsiUpperChar); }
bool AnsiSameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && AnsiCompareText(a, b) == 0;
}
int AnsiCompareStr(std::string_view a, std::string_view b) {
    return CompareFolded(a, b, [](char c) { return c; });
}

bool StartsText(std::string_view prefix, std::string_view s) {
    return s.size() >= prefix.size() && AnsiSameText(s.substr(0, prefix.size()), prefix);
}

bool EndsText(std::string_view suffix, std::string_view s) {
    return s.size() >= suffix.size() && AnsiSameText(s.substr(s.size() - suffix.size()), suffix);
}

std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          unsigned flags) {
    // An empty pattern would match without moving from, and rfReplaceAll would never end.
    if (oldPattern.empty()) return std::string(s);
    const bool ignoreCase = flags & rfIgnoreCase;
    // The search runs on the folded copy while the output is cut from s, so the text between
    // matches keeps its case.
    const std::string hay = ignoreCase ? AnsiUpperCase(s) : std::string();
    const std::string pat = ignoreCase ? AnsiUpperCase(oldPattern) : std::string(oldPattern);
    const std::string_view h = ignoreCase ? std::string_view(hay) : s;
    std::string out;
    std::size_t from = 0;
    while (true) {
        const auto p = h.find(pat, from);
        if (p == std::string_view::npos) break;
        out.append(s.substr(from, p - from));
        out.append(newPattern);
        // Going on after the match keeps matches from overlapping: replacing "aa" by "b" in "aaa"
        // gives "ba".
        from = p + pat.size();
        if (!(flags & rfReplaceAll)) break;
    }
    out.append(s.substr(from));
    return out;
}

} // namespace rtl
