// Moving rich text between edit controls, and the emptiness tests of their line lists.
#pragma once

#include <string>
#include <string_view>

namespace ofenix {

// What these routines read and do of an edit control. The window layer gives its memo and
// rich-edit controls this face, so the base layer names no control class.
class TTextFeld {
  public:
    virtual ~TTextFeld() = default;
    // The line list, lines counted from 0.
    virtual int Zeilenanzahl() const = 0;
    virtual std::string Zeile(int i) const = 0;
    // The content as the control writes it to a stream: rich text from a rich-edit control.
    virtual std::string Inhalt() const = 0;
    // Loads a stream as a rich-edit control does: rich text, or else plain text.
    virtual void InhaltLaden(std::string_view inhalt) = 0;
    virtual void Leeren() = 0;
    // Font character set (Windows charset number).
    virtual void ZeichensatzSetzen(int zeichensatz) = 0;
};

// A line keeps a character once blanks, tabs and CR LF pairs are removed.
bool f_ZeilenNichtLeer(const TTextFeld& feld);
// The line list has a line.
bool f_HatZeilen(const TTextFeld& feld);

// The source's rich text into the target.
bool f_RichTextKopieren(const TTextFeld& quelle, TTextFeld& ziel);
// The lines of a memo into a rich-edit control.
bool f_RichTextKopieren2(const TTextFeld& memo, TTextFeld& ziel);
bool f_RichTextHolen(const TTextFeld& feld, std::string& text);
// Puts a text without its output markup into the control, in the font character set of the
// user's language. Mode 1 wraps it as a paragraph of the first rich-text head, mode 2 into
// the second head; other modes take it as it is (rich or plain text).
bool f_RichTextSetzen(std::string text, TTextFeld& feld, int modus);

} // namespace ofenix
