// Tarifo's own message box and input query: built in code each time, laid out in dialog
// units of the measured font, with the title and button captions taken from the language
// table. The box shows the message as given; callers translate it beforehand.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/vcl/dialogs.h"

namespace vcl {
class TCanvas;
}

namespace tarifo {

// Message kinds 0 to 4 are vcl::mtWarning, mtError, mtInformation, mtConfirmation and
// mtCustom (title of the application, no icon).

// The button set: bits 0 to 8; the others are ignored.
using TMsgKnoepfe = std::uint16_t;
inline constexpr TMsgKnoepfe mbJa = 1u << 0;
inline constexpr TMsgKnoepfe mbNein = 1u << 1;
inline constexpr TMsgKnoepfe mbOk = 1u << 2;
inline constexpr TMsgKnoepfe mbAbbrechen = 1u << 3;
inline constexpr TMsgKnoepfe mbAbbruch = 1u << 4;
inline constexpr TMsgKnoepfe mbWiederholen = 1u << 5;
inline constexpr TMsgKnoepfe mbIgnorieren = 1u << 6;
inline constexpr TMsgKnoepfe mbAlle = 1u << 7;
inline constexpr TMsgKnoepfe mbHilfe = 1u << 8;

struct TZeichenGroesse {
    int Breite = 0;
    int Hoehe = 0;
};

// Average character size of the canvas font: the extent of "A".."Z" and "a".."z", its
// width divided by 52.
TZeichenGroesse MittlereZeichengroesse(vcl::TCanvas& canvas);

// The least client width at which the window manager's title bar shows the title whole.
int TitelleistenBreite(vcl::TCanvas& canvas, const std::string& titel);

// The answer is the modal result of the button (6 Yes, 7 No, 1 OK, 2 Cancel, 3 Abort,
// 4 Retry, 5 Ignore, 8 All); closing the box otherwise answers 2. The box is centred on
// the screen; MsgDlgAnzeigenPos places its top left corner at x, y unless either is
// negative. The controls are named "Image", "Message" and, for the buttons, "Yes", "No",
// "OK", "Cancel", "Abort", "Retry", "Ignore", "All" and "Help".
int MsgDlgAnzeigen(const std::string& meldung, vcl::TMsgDlgType art, TMsgKnoepfe knoepfe, int hilfeKontext);
int MsgDlgAnzeigenPos(const std::string& meldung, vcl::TMsgDlgType art, TMsgKnoepfe knoepfe, int hilfeKontext,
                      int x, int y);

// What the Help button does with the box's help context; it never closes the box.
// Tarifo has no help file, so nothing is installed and the button does nothing.
void SetMsgDlgHilfe(std::function<void(int hilfeKontext)> hilfe);

// One line of text (at most 255 characters, or fewer where the answer is kept in less).
// True on OK, with the entered text in wert; otherwise wert stays as it came. Controls:
// "Prompt", "Edit", "OK", "Cancel".
bool EingabeDialog(const std::string& titel, const std::string& frage, std::string& wert, int maxLaenge = 255);
bool EingabeDialogVorgabe(const std::string& titel, const std::string& frage, const std::string& vorgabe,
                          std::string& wert);
// The same for an access code: what is typed is shown masked.
bool KennwortDialog(const std::string& titel, const std::string& frage, const std::string& vorgabe,
                    std::string& wert);

} // namespace tarifo
