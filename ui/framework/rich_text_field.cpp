/*
 * Passes each text-field call on to a rich edit control that it refers to but does not own, so the
 * control must outlive it.
 */
#include "ui/framework/rich_text_field.h"

#include "platform/rtf/writer.h"
#include "platform/vcl/richedit.h"

namespace ofenix {

int TRichEditFeld::Zeilenanzahl() const {
    return edit_.Lines().Count();
}

std::string TRichEditFeld::Zeile(int i) const {
    // An index outside the lines gives an empty string.
    return i >= 0 && i < edit_.Lines().Count() ? edit_.Lines().Strings(i) : std::string();
}

std::string TRichEditFeld::Inhalt() const {
    return rtf::WriteRtf(edit_.Document());
}

void TRichEditFeld::InhaltLaden(std::string_view inhalt) {
    edit_.SetText(std::string(inhalt));
}

void TRichEditFeld::Leeren() {
    edit_.Clear();
}

void TRichEditFeld::ZeichensatzSetzen(int zeichensatz) {
    edit_.DefAttributes().SetCharset(static_cast<vcl::TFontCharset>(zeichensatz));
}

} // namespace ofenix
