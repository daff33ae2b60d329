// Reads the text of an RTF file by the rules of an outside word processor, independent of
// the suite's own RTF reader.
#pragma once

#include "platform/rtl/codepage.h"

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace mivo::testing {

// The text of an RTF file as a word processor that follows only the file's own font table
// reads it: \'hh is decoded by the code page of the current font's \fcharset (the standard
// table; a charset without a fixed code page, such as 1, gives U+FFFD), \uN replaces the
// next character, destinations marked \* and the header tables are skipped.
inline std::string ForeignRtfText(const std::string& rtf) {
    std::map<int, int> charsetOf; // font number -> \fcharset
    struct State {
        int font = 0;
        bool skip = false;
        bool fontTable = false;
    };
    std::vector<State> stack{State{}};
    std::string out;
    int tableFont = -1;
    int pendingSkip = 0;
    const auto codePage = [](int charset) {
        switch (charset) {
        case 0: return 1252;
        case 238: return 1250;
        case 204: return 1251;
        case 162: return 1254;
        default: return 0;
        }
    };
    for (std::size_t i = 0; i < rtf.size();) {
        const char c = rtf[i];
        State& st = stack.back();
        if (c == '{') {
            stack.push_back(st);
            ++i;
            continue;
        }
        if (c == '}') {
            if (stack.size() > 1) stack.pop_back();
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            ++i;
            if (pendingSkip > 0) {
                --pendingSkip;
                continue;
            }
            if (!st.skip && !st.fontTable) out += c;
            continue;
        }
        // A control symbol or word.
        const char n = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
        if (n == '\'') {
            const int b = std::stoi(rtf.substr(i + 2, 2), nullptr, 16);
            i += 4;
            if (pendingSkip > 0) {
                --pendingSkip;
                continue;
            }
            if (st.skip || st.fontTable) continue;
            const int cp = codePage(charsetOf.count(st.font) ? charsetOf[st.font] : -1);
            out += cp ? rtl::ToUtf8(std::string(1, static_cast<char>(b)), cp) : "\xEF\xBF\xBD";
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(n))) {
            if (n == '*') st.skip = true;
            else if (!st.skip && !st.fontTable && (n == '\\' || n == '{' || n == '}')) out += n;
            i += 2;
            continue;
        }
        std::size_t j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
        const std::string word = rtf.substr(i + 1, j - i - 1);
        std::size_t k = j;
        if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) ++k;
        while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
        const bool hasParam = k > j;
        const int param = hasParam ? std::stoi(rtf.substr(j, k - j)) : 0;
        if (k < rtf.size() && rtf[k] == ' ') ++k;
        i = k;
        if (word == "fonttbl") st.fontTable = true;
        else if (word == "colortbl" || word == "pict" || word == "header" || word == "footer") st.skip = true;
        else if (word == "f" && st.fontTable) tableFont = param;
        else if (word == "fcharset" && st.fontTable) charsetOf[tableFont] = param;
        else if (word == "f") st.font = param;
        else if (word == "par" && !st.skip) out += "\n";
        else if (word == "tab" && !st.skip && !st.fontTable) out += "\t";
        else if (word == "u" && !st.skip && !st.fontTable) {
            const int u = param < 0 ? param + 0x10000 : param;
            std::string s;
            if (u < 0x80) s += static_cast<char>(u);
            else if (u < 0x800) s += {static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F))};
            else
                s += {static_cast<char>(0xE0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
                      static_cast<char>(0x80 | (u & 0x3F))};
            out += s;
            pendingSkip = 1;
        }
    }
    return out;
}

} // namespace mivo::testing
