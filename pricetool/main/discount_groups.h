// The 30 discount groups of the conditions: the article-group code an article's ARTGRP is
// compared with, by group number. Group 26 is the object discount of the whole project;
// group 30 has the empty code, which an empty ARTGRP matches.
#pragma once

#include <array>
#include <string_view>

namespace tarifo {

inline constexpr int kObjektRabattGruppe = 26;

// Codes of groups 1 to 30 (index 0 is group 1).
inline constexpr std::array<std::string_view, 30> kArtikelgruppen = {
    "10", "22", "88", "31", "23", "45", "44", "39", "29", "21", "77", "62", "61", "84", "86",
    "26", "36", "27", "12", "34", "1",  "14", "8",  "37", "S1", "S2", "S3", "93", "94", ""};

} // namespace tarifo
