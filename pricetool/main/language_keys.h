// Translation keys: every visible text of Tarifo is written in the source as a key
// "#unit.context:German text#" and shown through the language table. This unit has no
// window layer in it, so the build tool that writes the language table uses it too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarifo {

// A key as the source writes it (UTF-8) in the program's code page 1252.
std::string Key(std::string_view utf8);

// "#...#" with a lower-case letter after the first "#" and no "#" inside.
bool IstSchluessel(std::string_view text);

// The German text a key carries: what follows the first colon, or for a key without
// colon what follows the first point ("#form9.Suchen#" gives "Suchen"), else the inner
// text. A text that is no key comes back unchanged.
std::string DeutscherText(std::string_view key);

// The keys in a C++ source text (UTF-8), in order of appearance, duplicates included:
// every string literal outside comments that is a key as a whole. Escapes in the literal
// are decoded.
std::vector<std::string> SchluesselImQuelltext(std::string_view source);

} // namespace tarifo
