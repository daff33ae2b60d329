// Room texts of the combustion-air calculation: the readable list of room numbers and the
// kind word of a room, as its names and remarks show them.
#pragma once

#include <string>
#include <string_view>

namespace ofenix {

// Room 1 is the installation room itself (its text-table word), room r the number r - 1.
std::string f_LvbRaumNummerText(int r);
// Code characters of rooms: "a, b and c" with the and-word of the text table.
std::string f_LvbRaumListeText(std::string_view raeume);
// Kind word of room r of installation room n by its category; empty for other categories.
std::string f_LvbRaumArtText(int n, int r);

} // namespace ofenix
