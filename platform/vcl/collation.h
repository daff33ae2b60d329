// Comparing texts in the order of the machine's locale, as Windows' CompareString does for
// AnsiCompareText: letter case ignored, letters with accents and umlauts beside their base
// letters (rtl::AnsiCompareText compares code points instead). Texts are code page 1252.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// <0, 0 or >0; the locale is rtl::FormatSettings().LocaleName.
int AnsiCompareTextLocale(std::string_view a, std::string_view b);

// Sorts texts in the order the platform's sorted lists hold them (AnsiCompareTextLocale);
// texts that compare equal there follow their code points, so the order is always the same.
void SortTextsLocale(std::vector<std::string>& texte);

} // namespace vcl
