/*
 * Converts between code page bytes, UTF-8 and single characters, and folds case for searching.
 * NextChar decodes and AppendChar encodes, both putting U+FFFD in place of what is no character,
 * so CleanRunText can pass text through the two and get valid UTF-8. No state is kept here: a loop
 * over text carries its own byte index, which NextChar moves on by at least one.
 */
#include "platform/rtf/text.h"

#include "platform/rtl/codepage.h"

namespace rtf {

std::string FromAnsi(std::string_view bytes, int codePage) { return rtl::ToUtf8(bytes, codePage); }

std::string ToAnsi(std::string_view utf8, int codePage) { return rtl::FromUtf8(utf8, codePage); }

int CharsetCodePage(int charset) {
    int cp = 0;
    switch (charset) {
    case 0: cp = 1252; break;
    case 162: cp = 1254; break;
    case 204: cp = 1251; break;
    case 238: cp = 1250; break;
    case 255: cp = 437; break;
    default: return 0;
    }
    return rtl::CodePageSupported(cp) ? cp : 0;
}

// Not a full inverse of CharsetCodePage: 850 gives charset 255, which leads back to 437. Code
// pages not listed get 0, the charset of 1252.
int CodePageCharset(int codePage) {
    switch (codePage) {
    case 1250: return 238;
    case 1251: return 204;
    case 1254: return 162;
    case 437:
    case 850: return 255;
    default: return 0;
    }
}

// i must be less than s.size(). For E2 82 AC, extra is 2 and u goes from 2 to 0x82 to 0x20AC; i
// then moves on by three.
char32_t NextChar(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra;
    char32_t u;
    char32_t min;
    if ((c & 0xE0) == 0xC0) {
        extra = 1, u = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2, u = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3, u = c & 0x07, min = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // Tested before the loop below, which would otherwise read behind the end when a sequence is
    // cut off.
    if (i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        u = (u << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (u < min || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += extra + 1;
    return u;
}

void AppendChar(std::string& out, char32_t u) {
    if (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) u = 0xFFFD;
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

int CharCount(std::string_view s) {
    int n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Each round steps over one character's first byte and its continuation bytes. In "aéb" character
// 2 is at byte 3, since é takes two; n of zero or less gives 0.
std::size_t ByteOffset(std::string_view s, int n) {
    std::size_t i = 0;
    while (n > 0 && i < s.size()) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --n;
    }
    return i;
}

std::string CleanRunText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = NextChar(utf8, i);
        if ((c < 0x20 && c != '\t' && c != '\v' && c != '\f') || c == 0x7F) continue;
        AppendChar(out, c);
    }
    return out;
}

char32_t FoldCase(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    if (c < 0x100) {
        if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
        if (c == 0xFF) return 0x178;
        return c;
    }
    if (c < 0x180) {
        if (c == 0x131) return 'I';
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x178 || c == 0x17F) return c;
        // Pairs in this block have the capital on the even code, except in these two ranges, where
        // it is on the odd one: 0x142 gives 0x141, but 0x11F gives 0x11E.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    // Final sigma folds with the ordinary one; subtracting 0x20 from it would give 0x3A2, which is
    // no letter.
    if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? 0x3A3 : c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (c == 0x491) return 0x490;
    return c;
}

} // namespace rtf
