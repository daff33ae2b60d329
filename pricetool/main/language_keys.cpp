/*
 * Works with language keys, texts such as "#form24:Ordneroptionen#" that carry a context and the
 * German wording between two number signs. It converts them to code page 1252, recognises them,
 * extracts the German text and collects them from C++ source. The source scanner steps over
 * comments, character literals and raw strings and puts every other string literal through the
 * same test that DeutscherText uses.
 */
#include "pricetool/main/language_keys.h"

#include "platform/rtl/codepage.h"

#include <cctype>

namespace tarifo {

std::string Key(std::string_view utf8) {
    return rtl::FromUtf8(utf8, 1252);
}

// The lower case letter after the first sign and the ban on further signs inside keep ordinary
// text out: "#12#" and "#a#b#" are no keys.
bool IstSchluessel(std::string_view text) {
    if (text.size() < 3 || text.front() != '#' || text.back() != '#') return false;
    if (text[1] < 'a' || text[1] > 'z') return false;
    return text.substr(1, text.size() - 2).find('#') == std::string_view::npos;
}

// Text that is no key comes back unchanged. A dot separates only when there is no colon, so
// "#form10.button:&Ok#" gives "&Ok".
std::string DeutscherText(std::string_view key) {
    if (!IstSchluessel(key)) return std::string(key);
    const std::string_view inner = key.substr(1, key.size() - 2);
    std::size_t at = inner.find(':');
    if (at == std::string_view::npos) at = inner.find('.');
    if (at == std::string_view::npos) return std::string(inner);
    // A context may be written after a colon too ("#prog:button2:&Steuerzeichen#"): a word
    // in lower case with letters, digits or "_" and a colon, with the text after it.
    const std::string_view rest = inner.substr(at + 1);
    std::size_t n = 0;
    if (!rest.empty() && rest[0] >= 'a' && rest[0] <= 'z')
        while (n < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[n])) || rest[n] == '_'))
            ++n;
    // In "#prog:button2:&Steuerzeichen#" the first colon is at 4 and the word has 7 characters, so
    // the position moves to 12 and the text starts at 13. If nothing follows the second colon, the
    // word itself remains the text.
    if (n > 0 && n + 1 < rest.size() && rest[n] == ':') at += n + 1;
    return std::string(inner.substr(at + 1));
}

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IdentifierChar(char c) {
    // The cast is needed because isalnum is undefined for negative values, which bytes above 127
    // can have as char.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Reads the literal whose opening quote is at pos; returns the position after the closing
// quote and the decoded bytes.
std::size_t ReadLiteral(std::string_view s, std::size_t pos, std::string& out) {
    out.clear();
    std::size_t i = pos + 1;
    // A literal left open ends at the line break, so the rest of the source is still scanned.
    while (i < s.size() && s[i] != '"' && s[i] != '\n') {
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i++];
            continue;
        }
        const char e = s[i + 1];
        i += 2;
        switch (e) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7': {
            int v = e - '0';
            // An octal escape has at most three digits: "\344" gives 3 * 64 + 4 * 8 + 4 = 228.
            for (int k = 0; k < 2 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++k)
                v = v * 8 + (s[i++] - '0');
            out += static_cast<char>(v);
            break;
        }
        case 'x': {
            int v = 0;
            // A hex escape takes all hex digits that follow, as in C++.
            while (i < s.size() && HexValue(s[i]) >= 0)
                v = v * 16 + HexValue(s[i++]);
            out += static_cast<char>(v);
            break;
        }
        default:
            out += e;
            break; // \" \\ \' \?
        }
    }
    return i < s.size() ? i + 1 : i;
}

} // namespace

// Returns the keys in source order with repeats kept. A key must stand whole in one literal, since
// adjacent literals are tested separately.
std::vector<std::string> SchluesselImQuelltext(std::string_view s) {
    std::vector<std::string> keys;
    std::string literal;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            i = s.find('\n', i);
            if (i == std::string_view::npos) break;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            i = s.find("*/", i + 2);
            if (i == std::string_view::npos) break;
            i += 2;
        } else if (c == '\'') {
            // A digit separator (1'000) or a character literal.
            if (i > 0 && IdentifierChar(s[i - 1])) {
                ++i;
                continue;
            }
            ++i;
            while (i < s.size() && s[i] != '\'' && s[i] != '\n')
                i += s[i] == '\\' ? 2 : 1;
            ++i;
        } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' &&
                   (i == 0 || !IdentifierChar(s[i - 1]) || s[i - 1] == '8' || s[i - 1] == 'L' ||
                    s[i - 1] == 'u' || s[i - 1] == 'U')) {
            const std::size_t open = s.find('(', i + 2);
            if (open == std::string_view::npos) break;
            // The raw string ends only at its own delimiter: R"x( is closed by )x" and not by a
            // plain quote.
            const std::string close = ")" + std::string(s.substr(i + 2, open - i - 2)) + "\"";
            i = s.find(close, open);
            if (i == std::string_view::npos) break;
            i += close.size();
        } else if (c == '"') {
            i = ReadLiteral(s, i, literal);
            if (IstSchluessel(literal)) keys.push_back(literal);
        } else {
            ++i;
        }
    }
    return keys;
}

} // namespace tarifo
