/*
 * Moves text between edit controls by taking one control's content or lines as a string and
 * loading it into another, and tests whether a control has lines or visible characters.
 */
#include "common/rich_text_transfer.h"

#include "common/data_files.h"
#include "common/text_cleaning.h"
#include "common/text_preparation.h"
#include "platform/rtl/strings.h"

namespace ofenix {

bool f_ZeilenNichtLeer(const TTextFeld& feld) {
    for (int i = 0; i < feld.Zeilenanzahl(); ++i) {
        // CR LF goes only as a pair, so a line with a lone CR or LF counts as not empty.
        std::string z = rtl::StringReplace(feld.Zeile(i), "\r\n", "", rtl::rfReplaceAll);
        std::erase_if(z, [](char c) { return c == ' ' || c == '\t'; });
        if (!z.empty()) return true;
    }
    return false;
}

bool f_HatZeilen(const TTextFeld& feld) {
    return feld.Zeilenanzahl() > 0;
}

// The stream of the original routines lives in memory; making it cannot fail here, so
// every transfer succeeds.
bool f_RichTextKopieren(const TTextFeld& quelle, TTextFeld& ziel) {
    ziel.InhaltLaden(quelle.Inhalt());
    return true;
}

bool f_RichTextKopieren2(const TTextFeld& memo, TTextFeld& ziel) {
    // The target gets the joined plain lines, not the memo's stream; the last line ends in CR LF
    // too.
    std::string zeilen;
    for (int i = 0; i < memo.Zeilenanzahl(); ++i) {
        zeilen += memo.Zeile(i);
        zeilen += "\r\n";
    }
    ziel.InhaltLaden(zeilen);
    return true;
}

bool f_RichTextHolen(const TTextFeld& feld, std::string& text) {
    text = feld.Inhalt();
    return true;
}

bool f_RichTextSetzen(std::string text, TTextFeld& feld, int modus) {
    // Must run before the wrapping, so that it sees only the caller's text and not the added head.
    P_MarkupEntfernen(text);
    if (modus == 1)
        text = RtfKopf1 + "\\par " + text + RtfEnde;
    else if (modus == 2)
        text = RtfKopf2 + text + RtfEnde;
    feld.ZeichensatzSetzen(f_SprachZeichensatz());
    feld.Leeren();
    feld.InhaltLaden(text);
    return true;
}

} // namespace ofenix
