// The calculation listing: the lines of the lists of detailed calculation values that a
// string of list codes picks, filtered by detail level, without output markup, and set in
// columns of a fixed-pitch font.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {
class TStringList;
}

namespace ofenix {

// Columns of the listing: positions of a "TAB" line, in characters.
inline constexpr int ListingSpalten = 11;
// Width of a rule line ("-", "*" or "=").
inline constexpr int ListingLinienBreite = 88;

// Each code character selects, by its number in the code alphabet, a list (nullptr: none,
// skipped). A line's first character gives its detail level; the line is taken when `alle`
// is set or its level is at most `hoechsteStufe`.
std::vector<std::string> f_ListingZeilen(std::string_view codes,
                                         const std::function<const rtl::TStringList*(int liste)>& liste,
                                         int hoechsteStufe, bool alle);

} // namespace ofenix
