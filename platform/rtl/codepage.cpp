/*
 * Converts text by table lookup between UTF-8 and single-byte code pages. Table builds a page's
 * table through iconv on first use and keeps it in a mutex-guarded cache; ToUtf8 indexes it by
 * byte and FromUtf8 searches it by character. ASCII bytes bypass the tables in both directions. An
 * unsupported code page is not an error in the conversions, which fall back to 1252, so a caller
 * who needs to know asks CodePageSupported first.
 */
#include "platform/rtl/codepage.h"

#include <iconv.h>

#include <array>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace rtl {

namespace {

struct CodePageTable {
    std::array<char32_t, 256> toUnicode{};
    std::unordered_map<char32_t, unsigned char> fromUnicode;
};

const char* IconvName(int codePage) {
    switch (codePage) {
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 1252: return "CP1252";
    case 1254: return "CP1254";
    case 850: return "CP850";
    case 437: return "CP437";
    default: return nullptr;
    }
}

CodePageTable BuildTable(const char* name) {
    CodePageTable t;
    // The explicit byte order keeps iconv from putting a byte order mark before the character,
    // which would upset the length test below.
    iconv_t cd = iconv_open("UTF-32LE", name);
    for (int b = 0; b < 256; ++b) {
        // This default stands when iconv cannot open the page or rejects the byte, as with 0x81 in
        // 1252, which becomes U+0081.
        char32_t u = static_cast<char32_t>(b);
        if (cd != reinterpret_cast<iconv_t>(-1)) {
            char in = static_cast<char>(b);
            unsigned char out[8] = {};
            char* pin = &in;
            char* pout = reinterpret_cast<char*>(out);
            size_t inLeft = 1, outLeft = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // One character takes 4 of the 8 output bytes, so exactly 4 must be left.
            if (iconv(cd, &pin, &inLeft, &pout, &outLeft) != static_cast<size_t>(-1) && outLeft == 4)
                u = static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) | (out[3] << 24));
        }
        t.toUnicode[b] = u;
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    // Lowest byte wins where two bytes map to one character.
    for (int b = 255; b >= 0; --b) t.fromUnicode[t.toUnicode[b]] = static_cast<unsigned char>(b);
    return t;
}

const CodePageTable* Table(int codePage) {
    static std::mutex m;
    static std::unordered_map<int, CodePageTable> tables;
    const char* name = IconvName(codePage);
    if (!name) return nullptr;
    // The lock covers both search and build, so two threads cannot change the map at once. The
    // returned pointer stays good after the lock is released because entries are not removed and
    // unordered_map keeps their addresses when it grows.
    std::lock_guard<std::mutex> lock(m);
    auto it = tables.find(codePage);
    if (it == tables.end()) it = tables.emplace(codePage, BuildTable(name)).first;
    return &it->second;
}

void AppendUtf8(std::string& out, char32_t u) {
    // Six bits go into each trailing byte: U+00E9 becomes C3 A9, U+20AC becomes E2 82 AC.
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// Decodes one UTF-8 sequence at s[i]; advances i. Returns 0xFFFFFFFF for a broken one.
char32_t NextUtf8(std::string_view s, std::size_t& i) {
    // Advances before anything can fail, so a caller's loop moves on with every call. The caller
    // must make sure that i is inside s.
    const auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra;
    char32_t u;
    if ((c & 0xE0) == 0xC0) { extra = 1; u = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; u = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; u = c & 0x07; }
    else return 0xFFFFFFFF;
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed and is read again as a new start: C3 41 gives one
        // broken sequence and then the letter A.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFFFFFF;
        u = (u << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return u;
}

} // namespace

bool CodePageSupported(int codePage) { return IconvName(codePage) != nullptr; }

std::string ToUtf8(std::string_view bytes, int codePage) {
    const CodePageTable* t = Table(codePage);
    if (!t) t = Table(1252);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) out += c;
        else AppendUtf8(out, t->toUnicode[b]);
    }
    return out;
}

namespace {

// What Windows' conversion gives for a character the target code page lacks: the plain
// look-alike of German quotes, dashes and the letters with caron (best fit, so an OEM file
// still reads right), else '?'.
char Aehnlich(char32_t u) {
    switch (u) {
    case 0x201A: return ',';
    case 0x201E: case 0x201C: case 0x201D: return '"';
    case 0x2018: case 0x2019: return '\'';
    case 0x2013: case 0x2014: return '-';
    case 0x2039: return '<';
    case 0x203A: return '>';
    case 0x02C6: return '^';
    case 0x02DC: return '~';
    case 0x0160: return 'S';
    case 0x0161: return 's';
    case 0x017D: return 'Z';
    case 0x017E: return 'z';
    case 0x0178: return 'Y';
    default: return '?';
    }
}

} // namespace

std::string FromUtf8(std::string_view utf8, int codePage) {
    const CodePageTable* t = Table(codePage);
    if (!t) t = Table(1252);
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        const char32_t u = NextUtf8(utf8, i);
        // The broken-sequence mark is in no table, so it ends as '?'. U+201E is byte 0x84 in 1252,
        // but 850 lacks it and gets a plain quote.
        const auto it = t->fromUnicode.find(u);
        out += (it == t->fromUnicode.end()) ? Aehnlich(u) : static_cast<char>(it->second);
    }
    return out;
}

std::string ConvertCodePage(std::string_view bytes, int fromCodePage, int toCodePage) {
    // Equal pages return the bytes untouched, even for a page without a table. Otherwise 0xFC in
    // 1252 becomes C3 BC and then 0x81 in 850.
    if (fromCodePage == toCodePage) return std::string(bytes);
    return FromUtf8(ToUtf8(bytes, fromCodePage), toCodePage);
}

} // namespace rtl
