/*
 * Builds the output text as a rich-text document, one paragraph per appended line, and gives it
 * back as RTF or as plain lines. Callers pass and receive bytes of a code page while the document
 * keeps UTF-8, so text is converted on the way in and again on the way out, both times by the
 * default format's character set. An emptied document still holds one paragraph, and leer_ tells
 * that placeholder from a line that was written empty.
 */
#include "output/engine/output_text.h"

#include "platform/rtf/reader.h"
#include "platform/rtf/text.h"
#include "platform/rtf/writer.h"

#include <algorithm>

namespace ofenix {

namespace {

// Plain text of the model (UTF-8) in a code page; symbol-font glyphs, which the model
// keeps at U+F0xx, become their bytes again.
std::string InCodePage(std::string_view utf8, int codePage) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    std::size_t stueck = 0;
    // stueck marks the first byte not yet written. Text between glyphs is converted in one piece,
    // and a glyph bypasses the conversion: U+F0B7 becomes byte 0xB7.
    while (i < utf8.size()) {
        const std::size_t vor = i;
        const char32_t c = rtf::NextChar(utf8, i);
        if (c >= 0xF080 && c <= 0xF0FF) {
            out += rtf::ToAnsi(utf8.substr(stueck, vor - stueck), codePage);
            out += static_cast<char>(c - 0xF000);
            stueck = i;
        }
    }
    out += rtf::ToAnsi(utf8.substr(stueck), codePage);
    return out;
}

} // namespace

TAusgabeRichEdit::TAusgabeRichEdit() {
    Leeren();
}

// Lines already written keep their attributes; only the placeholder paragraph follows the new
// default.
void TAusgabeRichEdit::StandardFormatSetzen(const rtf::CharFormat& format) {
    standard_ = format;
    if (leer_) std::get<rtf::Paragraph>(doc_.body.front()).mark = standard_;
}

int TAusgabeRichEdit::CodePage() const {
    const int cp = rtf::CharsetCodePage(standard_.charset);
    return cp ? cp : 1252;
}

// Start and Laenge count bytes of the code-page text, so the line is cut into stretches first and
// each is converted to UTF-8 afterwards.
void TAusgabeRichEdit::ZeileAnfuegen(std::string_view text, const std::vector<int>& tabsPunkte,
                                     const std::vector<TAusgabeFormat>& formate) {
    rtf::Paragraph absatz;
    absatz.mark = standard_;
    // The document measures tabs in twentieths of a point: 36 points become 720.
    for (int punkte : tabsPunkte)
        if (punkte > 0) absatz.format.tabs.push_back({punkte * 20, rtf::TabAlign::Left});
    const int cp = CodePage();
    const int laenge = static_cast<int>(text.size());
    const auto lauf = [&](int von, int bis, const rtf::CharFormat& format) {
        if (bis <= von) return;
        const std::string_view quelle =
            text.substr(static_cast<std::size_t>(von), static_cast<std::size_t>(bis - von));
        // A line is one paragraph; a line break inside it stays a line break.
        std::string stueck;
        stueck.reserve(quelle.size());
        for (std::size_t i = 0; i < quelle.size(); ++i) {
            if (quelle[i] == '\r' && i + 1 < quelle.size() && quelle[i + 1] == '\n') {
                stueck += '\v';
                ++i;
            } else {
                stueck += quelle[i];
            }
        }
        rtf::Inline run;
        run.format = format;
        run.text = rtf::CleanRunText(rtf::FromAnsi(stueck, cp));
        if (!run.text.empty()) absatz.items.push_back(std::move(run));
    };
    int pos = 0;
    for (const TAusgabeFormat& f : formate) {
        // Stretches must come in ascending order; an overlap goes to the earlier one. In a line of
        // 10, {2,3} and {4,4} give 2-5 and 5-8, and the default format fills 0-2 and 8-10.
        const int von = std::clamp(f.Start, pos, laenge);
        const int bis = std::clamp(f.Start + f.Laenge, von, laenge);
        lauf(pos, von, standard_);
        lauf(von, bis, f.Format);
        pos = bis;
    }
    lauf(pos, laenge, standard_);
    // The first line takes the placeholder's place; appending it would leave a blank line on top.
    if (leer_)
        doc_.body.front() = std::move(absatz);
    else
        doc_.body.emplace_back(std::move(absatz));
    leer_ = false;
}

std::string TAusgabeRichEdit::Rtf() const {
    return rtf::WriteRtf(doc_);
}

std::vector<std::string> TAusgabeRichEdit::Zeilen() const {
    std::vector<std::string> zeilen;
    if (leer_) return zeilen;
    // Converted afresh on each call, so changes made directly through Dokument() show up without a
    // cache to invalidate.
    const std::string text = InCodePage(rtf::PlainText(doc_.body), CodePage());
    std::size_t von = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", von)) {
        zeilen.push_back(text.substr(von, p - von));
        von = p + 2;
    }
    // A final empty paragraph starts no further line.
    if (von < text.size()) zeilen.push_back(text.substr(von));
    return zeilen;
}

std::string TAusgabeRichEdit::Klartext() const {
    std::string out;
    for (const std::string& z : Zeilen())
        out.append(z).append("\r\n");
    return out;
}

int TAusgabeRichEdit::Zeilenanzahl() const {
    return static_cast<int>(Zeilen().size());
}

// An index out of range gives the same empty string as an empty line.
std::string TAusgabeRichEdit::Zeile(int i) const {
    const std::vector<std::string> zeilen = Zeilen();
    return i >= 0 && i < static_cast<int>(zeilen.size()) ? zeilen[static_cast<std::size_t>(i)]
                                                         : std::string();
}

std::string TAusgabeRichEdit::Inhalt() const {
    return Rtf();
}

// RTF that the reader rejects is loaded as plain text, markup included, instead of being dropped.
rtf::Document TAusgabeRichEdit::Geladen(std::string_view text) const {
    if (rtf::IsRtf(text))
        if (std::optional<rtf::Document> doc = rtf::ReadRtf(text)) return std::move(*doc);
    return rtf::DocumentFromPlainText(rtf::FromAnsi(text, CodePage()), standard_);
}

void TAusgabeRichEdit::InhaltLaden(std::string_view inhalt) {
    doc_ = Geladen(inhalt);
    // One paragraph without content counts as no line, so the next appended line replaces it.
    leer_ = doc_.body.size() == 1 && std::holds_alternative<rtf::Paragraph>(doc_.body.front()) &&
            std::get<rtf::Paragraph>(doc_.body.front()).items.empty();
}

void TAusgabeRichEdit::SeiteEinrichten(const rtf::PageSetup& seite) {
    seite_ = seite;
    doc_.page = seite;
}

void TAusgabeRichEdit::Leeren() {
    doc_ = rtf::Document{};
    doc_.page = seite_;
    std::get<rtf::Paragraph>(doc_.body.front()).mark = standard_;
    leer_ = true;
}

// Text already in the document is not converted, but from now on it is read back in the new code
// page.
void TAusgabeRichEdit::ZeichensatzSetzen(int zeichensatz) {
    standard_.charset = zeichensatz;
}

TAusgabeRichEdit& AusgabeRichEdit() {
    static TAusgabeRichEdit edit;
    return edit;
}

} // namespace ofenix
