// Filling in letter templates: words that begin with ">" or "<" in the output text become
// project, address and user data ("<" with a lower-case first letter), shown in blue; "[]"
// markers become check boxes; ">NEUESEITE" becomes a page-break marker.
#pragma once

#include "platform/rtl/array.h"

#include <string>
#include <string_view>

namespace ofenix {

// The page-break marker in rich text, followed by "0" (the following pages carry no footer)
// or "1".
inline constexpr std::string_view SeitenumbruchMarke = "\\PAGEBREAK";
inline constexpr int SeitenumbruchMarkeLaenge = 11;

// One flag per block pass (1, 2): the next ">NEUESEITE" of that pass gives no page break
// (a letter that starts on a fresh page), which clears the flag.
extern rtl::Array<bool, 1, 2> SeitenumbruchUnterdrueckt;

// The option equals one of the ";"-separated alternatives, ignoring case.
bool f_OptionPasst(std::string_view option, std::string_view alternativen);
// A check box: its glyph (code 253 ticked, "o" empty, in Wingdings), a blank and the label.
void P_KaestchenText(bool angekreuzt, std::string_view label, std::string& text);

// y: where the text starts on the page; durchgang: the caller's block pass.
void P_PlatzhalterErsetzen(int y, int durchgang);
void P_KaestchenErsetzen(int y, int durchgang);

} // namespace ofenix
