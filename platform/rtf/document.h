// The rich-text document model shared by the RTF reader and writer, the word-processor
// selection and (later) the rich edit control and the paged layout.
//
// A document is three stories (body, header, footer), each a list of blocks; a block is
// a paragraph or a simple table (rows of cells, each cell a list of paragraphs). A
// paragraph holds inline items: text runs with one character format each, pictures and
// page-number fields.
//
// Text is UTF-8 (see text.h for the conversion from and to code page 1252). Inside a
// run, '\t' is a tab, '\v' a line break and '\f' a page break; paragraph ends are not
// characters of a run. Fonts of the symbol character set keep bytes 0x80..0xFF as
// U+F080..U+F0FF, as Windows does.
//
// Positions: like a rich edit control, a story is a sequence of characters where every
// character of a run counts one, a picture or field counts one and every paragraph end
// counts one (in a table the end of a cell's last paragraph is the cell's end). Lengths
// are in twips (1/1440 inch) unless a name says otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rtf {

// Colours are TColor values (0x00BBGGRR); kAutoColor is the reader's text colour.
constexpr std::int32_t kAutoColor = -1;
constexpr std::int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The default is what RTF's \plain gives (12 pt), with Arial for the unnamed font.
struct CharFormat {
    std::string fontName = "Arial";
    int charset = 0; // \fcharset of the font
    int pitch = 0;   // 0 default, 1 fixed, 2 variable
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::int32_t color = kAutoColor;
    bool operator==(const CharFormat&) const = default;
};

enum class Alignment { Left, Center, Right, Justify };
enum class TabAlign { Left, Center, Right, Decimal };

struct TabStop {
    int position = 0;
    TabAlign align = TabAlign::Left;
    bool operator==(const TabStop&) const = default;
};

struct ParaFormat {
    Alignment alignment = Alignment::Left;
    int firstIndent = 0; // relative to the left indent, as RTF's \fi
    int leftIndent = 0;
    int rightIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::vector<TabStop> tabs;
    bool bullet = false;
    bool keepWithNext = false; // \keepn: on the page of the paragraph or row after it
    bool operator==(const ParaFormat&) const = default;
};

enum class PictureKind { Png, Jpeg, Bmp };

struct Picture {
    PictureKind kind = PictureKind::Png;
    std::string bytes; // the whole file; a BMP with its file header
    int width = 0;     // pixels
    int height = 0;
    int goalWidth = 0; // shown size at 100 %
    int goalHeight = 0;
    int scaleX = 100; // percent
    int scaleY = 100;
};

enum class FieldKind { Page, NumPages };

struct Inline {
    enum class Kind { Text, Picture, Field };
    Kind kind = Kind::Text;
    CharFormat format;
    std::string text; // a run's characters; a field's last shown result
    FieldKind field = FieldKind::Page;
    std::shared_ptr<const Picture> picture;

    int Length() const;
};

struct Paragraph {
    ParaFormat format;
    CharFormat mark; // format of the paragraph end; text typed into an empty paragraph takes it
    std::vector<Inline> items;

    int Length() const; // without the paragraph end
};

struct Cell {
    int rightEdge = 0; // \cellx, from the left margin
    int borderTop = 0; // line widths, 0 = none
    int borderLeft = 0;
    int borderBottom = 0;
    int borderRight = 0;
    bool alignBottom = false; // \clvertalb: the text stands at the foot of a taller row
    std::vector<Paragraph> paragraphs; // never empty
};

struct Row {
    int gap = 108; // half the space between cells (\trgaph)
    int left = 0;  // \trleft
    bool keepTogether = false; // \trkeep: a page break never splits the row
    bool header = false;       // \trhdr: repeated at the top of every page the table runs on
    std::vector<Cell> cells; // never empty
};

struct Table {
    std::vector<Row> rows; // never empty
};

using Block = std::variant<Paragraph, Table>;
using Story = std::vector<Block>;

// RTF's defaults: US Letter, 1.25" side and 1" top and bottom margins.
struct PageSetup {
    int paperWidth = 12240;
    int paperHeight = 15840;
    int marginLeft = 1800;
    int marginRight = 1800;
    int marginTop = 1440;
    int marginBottom = 1440;
    int headerDistance = 720;
    int footerDistance = 720;
};

constexpr int CmToTwips(double cm) { return static_cast<int>(cm * 1440.0 / 2.54 + (cm < 0 ? -0.5 : 0.5)); }

enum class StoryKind { Body, Header, Footer };

struct Document {
    Story body{Paragraph{}}; // never empty, ends with a paragraph
    Story header;            // empty: the document has none
    Story footer;
    PageSetup page;

    Story& StoryOf(StoryKind kind);
    const Story& StoryOf(StoryKind kind) const;
};

// A piece of a story, as copied or inserted. openEnd: the last paragraph's end is not
// part of it, so on insertion its text joins the text after the insertion point.
struct Fragment {
    std::vector<Block> blocks;
    bool openEnd = false;
};

// Where a position lies: a top-level paragraph (row < 0) or a paragraph of a cell.
struct Location {
    int block = 0;
    int row = -1;
    int cell = -1;
    int paragraph = 0;
    int offset = 0; // characters into the paragraph; its length = at the paragraph end
    bool InTable() const { return row >= 0; }
};

int StoryLength(const Story& story);
// Clips pos to the story; the end of the last paragraph is the last position.
Location Locate(const Story& story, int pos);
int PositionOf(const Story& story, const Location& loc);
// First position of a cell and the position of its end.
int BlockStart(const Story& story, int block);
int CellStart(const Story& story, int block, int row, int cell);
int CellEnd(const Story& story, int block, int row, int cell);

// The range operations below treat a range that leaves a cell as covering whole table
// rows, as a word processor does; a range inside one cell stays inside it.
Fragment CopyRange(const Story& story, int start, int end);
// Returns the position where the range collapsed. The last paragraph end of the story and
// a cell's end are never deleted.
int DeleteRange(Story& story, int start, int end);
// Returns the position just after the inserted content. Tables inserted into a cell are
// flattened to paragraphs with their cells separated by tabs.
int InsertFragment(Story& story, int pos, const Fragment& fragment);
// Text with CR LF, CR or LF as paragraph ends; tab, \v and \f as in runs.
int InsertText(Story& story, int pos, std::string_view utf8, const CharFormat& format);
Fragment TextFragment(std::string_view utf8, const CharFormat& format, const ParaFormat& para);
// The format text typed at pos takes: that of the character before it in its paragraph,
// else of the character after it, else of the paragraph end.
CharFormat FormatAt(const Story& story, int pos);
void FormatChars(Story& story, int start, int end, const std::function<void(CharFormat&)>& change);
// Every paragraph the range touches (the one at start even when the range is empty).
void FormatParagraphs(Story& story, int start, int end, const std::function<void(ParaFormat&)>& change);

// The characters of a range: '\r' per paragraph end, U+FFFC per picture or field; so
// text offsets and positions agree.
std::string TextRange(const Story& story, int start, int end);
// Text for the clipboard and searches: paragraphs and line breaks end with CR LF (not the
// last paragraph), cells are separated by tabs, fields give their result, pictures nothing.
std::string PlainText(const Story& story);
inline std::string PlainText(const Document& doc) { return PlainText(doc.body); }
// A document of the lines of a text (CR LF, CR or LF), all in one format.
Document DocumentFromPlainText(std::string_view utf8, const CharFormat& format = {});

// Restores a story's invariants after an edit: equal neighbouring runs merged, empty runs
// and tables dropped, neighbouring tables joined, and (unless it is empty and allowEmpty)
// a paragraph at its end.
void NormalizeStory(Story& story, bool allowEmpty);

} // namespace rtf
