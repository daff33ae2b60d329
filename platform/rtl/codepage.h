// Conversion between UTF-8 and the single-byte Windows and DOS code pages the suite
// reads and writes (1252, 1250, 1251, 1254, 850, 437). Tables come from glibc iconv.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// True for the code pages above.
bool CodePageSupported(int codePage);

// Bytes of the code page to UTF-8. A byte the code page leaves undefined becomes the
// control character with the same number (as Windows does), so nothing is lost.
std::string ToUtf8(std::string_view bytes, int codePage = 1252);

// UTF-8 to bytes of the code page. A character the code page cannot hold becomes its plain
// look-alike where Windows' conversion has one (German quotes, dashes, letters with caron),
// else '?', as does a broken UTF-8 sequence.
std::string FromUtf8(std::string_view utf8, int codePage = 1252);

// Direct conversion between two single-byte code pages (through UTF-8).
std::string ConvertCodePage(std::string_view bytes, int fromCodePage, int toCodePage);

} // namespace rtl
