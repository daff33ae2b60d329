// What the message service computes for the one message window and what it needs to know of
// it. The window itself belongs to the page framework; it takes a finished layout.
#pragma once

#include <optional>
#include <string>

namespace ofenix {

// Sizes of the message window as it stands, in pixels.
struct TMeldFensterMasse {
    int Breite = 360;       // window width; the text wraps at Breite div 7 characters
    int ClientBreite = 360;
    int SchriftGroesse = 8; // font size of the text label
    int KnopfHoehe = 24;
    // Height of the picture control once the named picture is set; none when setting it failed.
    std::optional<int> BildHoehe = 25;
};

struct TMeldKnopf {
    bool Sichtbar = false;
    int Links = 0;
    int Oben = 0;
    std::string Text;
};

// Everything the window sets before it is shown, top to bottom.
struct TMeldLayout {
    bool Modal = false;
    // Window caption and picture by kind; left as they are when the flag is off.
    bool FensterTitelSetzen = false;
    std::string FensterTitel;
    bool BildSetzen = false;
    std::string Bild; // archive name in upper case; empty clears the picture
    int BildOben = 5;
    std::string Titel; // caption line, bold; empty hides it
    int TitelOben = 0;
    int TitelHoehe = 0;
    std::string Text; // wrapped, with CR LF line breaks
    int TextOben = 0;
    int TextHoehe = 0;
    TMeldKnopf LinkerKnopf;  // OK or yes: answer true
    TMeldKnopf RechterKnopf; // no: answer false
    int KnopfZeichensatz = 1; // font character set of the buttons
    int ClientHoehe = 0;
    // Auto-close tick limit of the window (`MeldSchliessTakte`): 0 for a modal message.
    int MeldSchliessTakte = 0;
    // Sound segment to play before showing: 7 modal, 6 not modal, 0 while texts are spoken.
    int Ton = 0;
    // Spoken clips; a modal message speaks them before it is shown, any other after.
    std::string Sprachliste;
};

} // namespace ofenix
