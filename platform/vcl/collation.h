// Comparing texts in the order of the machine's locale, as Windows' CompareString does for
// AnsiCompareText: letter case ignored, letters with accents and umlauts beside their base
// letters (rtl::AnsiCompareText compares code points instead). Texts are code page 1252.
#pragma once

#include <string_view>

namespace vcl {

// <0, 0 or >0; the locale is rtl::FormatSettings().LocaleName.
int AnsiCompareTextLocale(std::string_view a, std::string_view b);

} // namespace vcl
