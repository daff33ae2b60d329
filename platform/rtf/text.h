// Text helpers of the rich-text layer. The document model holds its text as UTF-8; the
// rest of the suite passes code page 1252 strings, so FromAnsi/ToAnsi convert at the
// model's edge. Positions in the model count characters (code points), not bytes.
#pragma once

#include <string>
#include <string_view>

namespace rtf {

// Code page bytes (1252 unless told) to UTF-8 and back; a character the code page
// cannot hold becomes '?'.
std::string FromAnsi(std::string_view bytes, int codePage = 1252);
std::string ToAnsi(std::string_view utf8, int codePage = 1252);

// Windows font character sets (\fcharset) and their code pages. Code page 0 means
// none we can convert (symbol fonts, multi-byte and unsupported sets).
constexpr int kSymbolCharset = 2;
int CharsetCodePage(int charset);
int CodePageCharset(int codePage);

// Decodes the UTF-8 sequence at s[i] and advances i; a broken sequence gives U+FFFD
// and consumes one byte.
char32_t NextChar(std::string_view s, std::size_t& i);
void AppendChar(std::string& out, char32_t c);
// Number of characters of valid UTF-8 (the model's text is always valid).
int CharCount(std::string_view s);
// Byte offset of character n (clipped to the end).
std::size_t ByteOffset(std::string_view s, int n);

// Makes text fit for a run: broken UTF-8 becomes U+FFFD, control characters other
// than tab, line break (\v) and page break (\f) are dropped. Line ends are the
// caller's business and are dropped here too.
std::string CleanRunText(std::string_view utf8);

// Upper-case form for caseless comparison: ASCII, Latin-1, Latin Extended-A, Greek
// and Cyrillic, the scripts of the suite's code pages; ß stays.
char32_t FoldCase(char32_t c);

} // namespace rtf
