/*
 * Turns a document into RTF text in two passes. The first walks body, header and footer and
 * numbers each font and colour in the order met; the second writes these tables, the page setup
 * and then the stories, which refer to fonts and colours by number. The order matters: a font or
 * colour first met while the stories are written would have no table entry. needDelim_ and
 * haveFormat_ carry the state of the output from one write to the next: whether a control word is
 * still open, and whether the character format in force is known.
 */
#include "platform/rtf/writer.h"

#include "platform/rtf/picture.h"
#include "platform/rtf/text.h"

#include <map>
#include <tuple>
#include <unordered_map>

namespace rtf {

namespace {

constexpr char kHex[] = "0123456789abcdef";

struct FontKey {
    std::string name;
    int charset = 0;
    int pitch = 0;
    auto operator<=>(const FontKey&) const = default;
};

class Writer {
public:
    explicit Writer(const Document& doc) : doc_(doc) {}

    std::string Run() {
        Collect(doc_.body);
        Collect(doc_.header);
        Collect(doc_.footer);
        out_ = "{\\rtf1\\ansi\\ansicpg1252\\deff0";
        out_ += "{\\fonttbl";
        for (std::size_t i = 0; i < fontList_.size(); ++i) {
            const FontKey& f = fontList_[i];
            out_ += "{\\f" + std::to_string(i) + "\\fnil\\fcharset" + std::to_string(f.charset);
            if (f.pitch) out_ += "\\fprq" + std::to_string(f.pitch);
            needDelim_ = true;
            WriteText(f.name, CodePageOf(f.charset == kSymbolCharset ? 0 : f.charset), true);
            out_ += ";}";
        }
        // The lone semicolon is entry 0, the automatic colour, so the collected colours start at
        // 1.
        out_ += "}\r\n{\\colortbl ;";
        for (std::int32_t c : colorList_) {
            // Colours hold red in the low byte, then green, then blue: 0x0000FF is written as
            // \red255\green0\blue0.
            out_ += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
                    std::to_string((c >> 16) & 0xFF) + ";";
        }
        out_ += "}\r\n{\\*\\generator Mivo;}";
        const PageSetup& p = doc_.page;
        Word("paperw", p.paperWidth);
        Word("paperh", p.paperHeight);
        Word("margl", p.marginLeft);
        Word("margr", p.marginRight);
        Word("margt", p.marginTop);
        Word("margb", p.marginBottom);
        Word("headery", p.headerDistance);
        Word("footery", p.footerDistance);
        out_ += "\\uc1\r\n";
        needDelim_ = false;
        if (!doc_.header.empty()) WriteStoryGroup("header", doc_.header);
        if (!doc_.footer.empty()) WriteStoryGroup("footer", doc_.footer);
        WriteStory(doc_.body);
        out_ += "}\r\n";
        return std::move(out_);
    }

private:
    // --- tables of the header -----------------------------------------------------------------

    void AddFormat(const CharFormat& f) {
        FontIndex(f);
        if (f.color != kAutoColor && !colors_.count(f.color)) {
            colors_[f.color] = static_cast<int>(colorList_.size()) + 1;
            colorList_.push_back(f.color);
        }
    }

    int FontIndex(const CharFormat& f) { return FontIndex(FontKey{f.fontName, f.charset, f.pitch}); }

    // The font table names the charset of the bytes written for the font: the default
    // charset (1) is written in Windows-1252, so the table says 0; a reader that does not
    // share the writer's locale would otherwise decode every byte past ASCII wrongly.
    int FontIndex(FontKey key) {
        if (key.charset == 1) key.charset = 0;
        const auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        // Reached only while Collect runs. Later each key is known, because Collect has been
        // through the same items, marks and bullets that the output uses.
        const int n = static_cast<int>(fontList_.size());
        fonts_.emplace(key, n);
        fontList_.push_back(key);
        return n;
    }

    // The paragraph mark has a format of its own, and a bullet needs the Symbol font even when no
    // text uses it.
    void Collect(const Paragraph& p) {
        for (const Inline& in : p.items) AddFormat(in.format);
        AddFormat(p.mark);
        if (p.format.bullet) FontIndex(FontKey{"Symbol", kSymbolCharset, 0});
    }

    void Collect(const Story& story) {
        for (const Block& b : story) {
            if (const auto* p = std::get_if<Paragraph>(&b)) {
                Collect(*p);
                continue;
            }
            for (const Row& r : std::get<Table>(b).rows)
                for (const Cell& c : r.cells)
                    for (const Paragraph& p : c.paragraphs) Collect(p);
        }
    }

    // --- output ------------------------------------------------------------------------------

    void Word(const char* word) {
        out_ += '\\';
        out_ += word;
        needDelim_ = true;
    }

    void Word(const char* word, int value) {
        Word(word);
        out_ += std::to_string(value);
    }

    // The space ends the control word and is swallowed by the reader. Text that begins with a
    // blank after \b is thus written with two, and one survives.
    void Delimit() {
        if (needDelim_) out_ += ' ';
        needDelim_ = false;
    }

    // Code page of a charset for writing: 0 for none (everything past ASCII as \u), -1 for
    // symbol fonts.
    static int CodePageOf(int charset) {
        if (charset == kSymbolCharset) return -1;
        if (charset == 1) return 1252;
        return CharsetCodePage(charset);
    }

    // The reverse table of a code page is built on first use. It is filled from 255 down so that,
    // where two bytes decode to the same character, the lower one is stored last and wins. Bytes
    // below 0x80 are left out, as WriteText writes ASCII directly.
    int ByteIn(char32_t c, int cp) {
        auto& table = encode_[cp];
        if (table.empty()) {
            for (int b = 255; b >= 0x80; --b) {
                const std::string u = FromAnsi(std::string(1, static_cast<char>(b)), cp);
                std::size_t i = 0;
                table[NextChar(u, i)] = b;
            }
        }
        const auto it = table.find(c);
        return it == table.end() ? -1 : it->second;
    }

    void Hex(int b) {
        out_ += "\\'";
        out_ += kHex[(b >> 4) & 0xF];
        out_ += kHex[b & 0xF];
        needDelim_ = false;
    }

    void Unicode(char32_t c) {
        if (c > 0xFFFF) {
            c -= 0x10000;
            Unicode(0xD800 + (c >> 10));
            Unicode(0xDC00 + (c & 0x3FF));
            return;
        }
        Word("u", c > 0x7FFF ? static_cast<int>(c) - 0x10000 : static_cast<int>(c));
        out_ += '?';
        needDelim_ = false;
    }

    void WriteText(std::string_view utf8, int cp, bool fontName = false) {
        std::size_t i = 0;
        while (i < utf8.size()) {
            const char32_t c = NextChar(utf8, i);
            if (fontName && (c < 0x20 || c == ';')) continue;
            switch (c) {
            case '\\':
            case '{':
            case '}':
                out_ += '\\';
                out_ += static_cast<char>(c);
                needDelim_ = false;
                continue;
            case '\t': Word("tab"); continue;
            case '\v': Word("line"); continue;
            case '\f': Word("page"); continue;
            default: break;
            }
            if (c < 0x20) continue;
            if (c < 0x80) {
                Delimit();
                out_ += static_cast<char>(c);
                continue;
            }
            if (cp < 0) {
                // Symbol characters are held as 0xF000 plus their byte: U+F0B7 goes out as \'b7.
                if (c >= 0xF080 && c <= 0xF0FF) Hex(static_cast<int>(c - 0xF000));
                else Unicode(c);
                continue;
            }
            const int b = cp > 0 ? ByteIn(c, cp) : -1;
            if (b >= 0) Hex(b);
            else Unicode(c);
        }
    }

    void WriteFormat(const CharFormat& f) {
        // Compared as written: two formats the file cannot tell apart (a font it names by the
        // same entry) are one, or a second save would join what the first kept apart.
        const int font = FontIndex(f);
        const int color = f.color != kAutoColor ? colors_.at(f.color) : -1;
        const Written w{font, f.halfPoints, f.bold, f.italic, f.underline, f.strikeOut, color};
        if (haveFormat_ && w == current_) return;
        // \plain clears the character format, so only the attributes that are on need a word
        // below.
        Word("plain");
        Word("f", font);
        Word("fs", f.halfPoints);
        if (f.bold) Word("b");
        if (f.italic) Word("i");
        if (f.underline) Word("ul");
        if (f.strikeOut) Word("strike");
        if (color >= 0) Word("cf", color);
        current_ = w;
        haveFormat_ = true;
    }

    // Inside a group: leaves the format outside it as it was.
    void WriteGroupFormat(const CharFormat& f) {
        haveFormat_ = false;
        WriteFormat(f);
        // The closing brace brings the outer format back in the reader while current_ holds the
        // inner one, so the next item has to write its format in full.
        haveFormat_ = false;
    }

    void WritePicture(const Picture& pic) {
        std::string_view data = pic.bytes;
        std::string dib;
        const char* kind = pic.kind == PictureKind::Png ? "pngblip" : pic.kind == PictureKind::Jpeg ? "jpegblip" : nullptr;
        if (!kind) {
            // RTF holds a bitmap without the BMP file header. data is only a view, so dib must
            // live until the loop below is done; when the conversion yields nothing, the picture
            // is left out.
            dib = DibFromBmp(pic.bytes);
            if (dib.empty()) return;
            data = dib;
        }
        out_ += "{";
        Word("pict");
        if (kind) Word(kind);
        else Word("dibitmap", 0);
        Word("picw", pic.width);
        Word("pich", pic.height);
        Word("picwgoal", pic.goalWidth);
        Word("pichgoal", pic.goalHeight);
        if (pic.scaleX != 100) Word("picscalex", pic.scaleX);
        if (pic.scaleY != 100) Word("picscaley", pic.scaleY);
        // Ends the last number. The digits below bypass Delimit, and \pichgoal1440 followed by 89
        // would read as 144089.
        out_ += "\r\n";
        for (std::size_t i = 0; i < data.size(); ++i) {
            const auto b = static_cast<unsigned char>(data[i]);
            out_ += kHex[b >> 4];
            out_ += kHex[b & 0xF];
            if (i % 64 == 63) out_ += "\r\n";
        }
        out_ += "}";
        needDelim_ = false;
    }

    // The format goes on the field's group, so that an empty result keeps it too.
    void WriteField(const Inline& in) {
        out_ += "{";
        Word("field");
        WriteGroupFormat(in.format);
        out_ += "{\\*";
        Word("fldinst");
        Delimit();
        out_ += in.field == FieldKind::Page ? "PAGE" : "NUMPAGES";
        out_ += "}{";
        Word("fldrslt");
        WriteText(in.text, CodePageOf(in.format.charset));
        out_ += "}}";
        needDelim_ = false;
    }

    // end is the word that closes the paragraph, par or cell. \pard sets the paragraph format back
    // to its defaults, which is why zero values and left alignment can be left out.
    void WriteParagraph(const Paragraph& p, bool inTable, const char* end) {
        const ParaFormat& f = p.format;
        Word("pard");
        if (inTable) Word("intbl");
        switch (f.alignment) {
        case Alignment::Left: break;
        case Alignment::Center: Word("qc"); break;
        case Alignment::Right: Word("qr"); break;
        case Alignment::Justify: Word("qj"); break;
        }
        if (f.firstIndent) Word("fi", f.firstIndent);
        if (f.leftIndent) Word("li", f.leftIndent);
        if (f.rightIndent) Word("ri", f.rightIndent);
        if (f.spaceBefore) Word("sb", f.spaceBefore);
        if (f.spaceAfter) Word("sa", f.spaceAfter);
        if (f.keepWithNext) Word("keepn");
        for (const TabStop& t : f.tabs) {
            // The alignment word applies to the \tx after it, so it has to come first; a left tab
            // has none.
            if (t.align == TabAlign::Center) Word("tqc");
            if (t.align == TabAlign::Right) Word("tqr");
            if (t.align == TabAlign::Decimal) Word("tqdec");
            Word("tx", t.position);
        }
        haveFormat_ = false;
        if (f.bullet) {
            const int sym = FontIndex(FontKey{"Symbol", kSymbolCharset, 0});
            // The bullet is given twice: \pntext holds it as text for readers that know no
            // numbering, and \pn describes it for those that do. The braces keep the Symbol font
            // from spreading to the text.
            out_ += "{\\pntext\\f" + std::to_string(sym) + "\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + std::to_string(sym) +
                    "\\pnindent0{\\pntxtb\\'b7}}";
            needDelim_ = false;
        }
        for (const Inline& in : p.items) {
            switch (in.kind) {
            case Inline::Kind::Text:
                WriteFormat(in.format);
                WriteText(in.text, CodePageOf(in.format.charset));
                break;
            case Inline::Kind::Picture:
                WriteFormat(in.format);
                if (in.picture) WritePicture(*in.picture);
                break;
            case Inline::Kind::Field: WriteField(in); break;
            }
        }
        // Written last so that the paragraph end carries the mark's format, even when the
        // paragraph has no items.
        WriteFormat(p.mark);
        Word(end);
        out_ += "\r\n";
        needDelim_ = false;
    }

    // The row is described in full before its content. Each \cellx closes the description of one
    // cell, so that cell's borders and alignment have to come ahead of it.
    void WriteRow(const Row& row) {
        Word("trowd");
        Word("trgaph", row.gap);
        Word("trleft", row.left);
        if (row.header) Word("trhdr");
        if (row.keepTogether) Word("trkeep");
        for (const Cell& c : row.cells) {
            const std::pair<const char*, int> borders[] = {
                {"clbrdrt", c.borderTop}, {"clbrdrl", c.borderLeft}, {"clbrdrb", c.borderBottom}, {"clbrdrr", c.borderRight}};
            for (const auto& [word, width] : borders) {
                if (width <= 0) continue;
                Word(word);
                Word("brdrs");
                Word("brdrw", width);
            }
            if (c.alignBottom) Word("clvertalb");
            Word("cellx", c.rightEdge);
        }
        out_ += "\r\n";
        needDelim_ = false;
        // The last paragraph of a cell ends with \cell in place of \par. A cell therefore needs at
        // least one paragraph, or the row would hold fewer cells than it describes.
        for (const Cell& c : row.cells)
            for (std::size_t k = 0; k < c.paragraphs.size(); ++k)
                WriteParagraph(c.paragraphs[k], true, k + 1 == c.paragraphs.size() ? "cell" : "par");
        Word("row");
        out_ += "\r\n";
        needDelim_ = false;
    }

    void WriteStory(const Story& story) {
        for (const Block& b : story) {
            if (const auto* p = std::get_if<Paragraph>(&b)) {
                WriteParagraph(*p, false, "par");
                continue;
            }
            for (const Row& r : std::get<Table>(b).rows) WriteRow(r);
        }
    }

    void WriteStoryGroup(const char* word, const Story& story) {
        out_ += "{";
        Word(word);
        out_ += "\r\n";
        needDelim_ = false;
        WriteStory(story);
        out_ += "}\r\n";
        haveFormat_ = false;
    }

    const Document& doc_;
    std::string out_;
    // True while the output ends in a control word that following text could run into. Code that
    // appends to out_ directly has to keep it right.
    bool needDelim_ = false;
    // fonts_ gives the number of a key and fontList_ the key of a number, so they grow together.
    // colors_ and colorList_ work alike, but number from 1.
    std::map<FontKey, int> fonts_;
    std::vector<FontKey> fontList_;
    std::unordered_map<std::int32_t, int> colors_;
    std::vector<std::int32_t> colorList_;
    std::unordered_map<int, std::unordered_map<char32_t, int>> encode_;
    // A character format as the file holds it.
    struct Written {
        int font, halfPoints;
        bool bold, italic, underline, strikeOut;
        int color;
        bool operator==(const Written&) const = default;
    };
    Written current_{};
    bool haveFormat_ = false;
};

} // namespace

std::string WriteRtf(const Document& doc) { return Writer(doc).Run(); }

} // namespace rtf
