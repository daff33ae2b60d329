// Private to the layer: the rich-text model (platform/rtf) in Qt's text document and back,
// and the map between the two position spaces.
//
// Qt's document differs from the model in three ways the bridge hides:
// - a character outside the BMP is two positions in Qt and one in the model;
// - a table must follow a block in Qt, so a table that starts a story or follows another
//   table gets an empty "filler" block before it that the model does not have;
// - a page break is a character of a run in the model; Qt has no such character, so it
//   is an invisible object in an editor's document and, in a document laid out on
//   pages, a block boundary whose following block is marked as continuing its paragraph.
// Paragraph ends count one in both, and Qt's cell markers stand exactly where the model's
// cell ends are, so every other position lines up.
#pragma once

#include <QtGui/QTextBlock>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include <string>
#include <vector>

#include "platform/rtf/document.h"

class QMimeData;
class QPaintDevice;
class QTextList;
class QTextTable;

namespace vcl::priv {

// The model's lengths (twips) in the units Qt's layout takes. Qt takes margins and the
// first-line indent as device units but scales spacing, tab stops, pictures and tables by
// the device's resolution over the screen's, so on a printer the two factors differ.
struct RichUnits {
    double fixedPerTwip = 96.0 / 1440.0;
    double scaledPerTwip = 96.0 / 1440.0;
    static RichUnits Screen();
    // Lengths for a document laid out on device (nullptr: the screen).
    static RichUnits ForDevice(const QPaintDevice* device);
};

// Qt character format of a model format and back; the Windows font name, character set and
// pitch ride along as properties.
QTextCharFormat QtCharFormat(const rtf::CharFormat& format);
rtf::CharFormat ModelCharFormat(const QTextCharFormat& format);
// Stores a model paragraph format in a block format and sets what Qt draws from it.
void SetQtParaFormat(QTextBlockFormat& block, const rtf::ParaFormat& format, const RichUnits& units);
rtf::ParaFormat ModelParaFormat(const QTextBlock& block, const RichUnits& units);

// Run text for Qt (line breaks, symbol-font glyphs) and back.
QString QtRunText(std::string_view utf8, const rtf::CharFormat& format);
std::string ModelRunText(const QString& text, const rtf::CharFormat& format);

// Appends model blocks to an empty document, in order.
class DocumentBuilder {
public:
    enum class Breaks { Objects, Blocks };
    DocumentBuilder(QTextDocument& doc, const RichUnits& units, Breaks breaks = Breaks::Objects);
    void Add(const rtf::Block& block);
    void AddStory(const rtf::Story& story) {
        for (const rtf::Block& b : story) Add(b);
    }
    // A table a few rows at a time (the layout of a page wants only what fits): the first
    // rows, then more of the same table until it returns false. The table must live until
    // the next block is added.
    QTextTable* AddTableRows(const rtf::Table& table, size_t rows);
    bool AddMoreRows(size_t rows);

private:
    void AddParagraph(QTextCursor& cursor, bool fresh, const rtf::Paragraph& p, QTextList*& list);
    void FillRows(size_t from, size_t to);
    void AddInline(QTextCursor& cursor, const rtf::Inline& in);

    // The table being added.
    struct TableGrid {
        const rtf::Table* model = nullptr;
        QTextTable* qt = nullptr;
        std::vector<int> edges;                  // every cell edge of the table, ascending
        std::vector<std::vector<int>> rowEdges;  // each row's edges, made to grow
        size_t added = 0;
    };
    TableGrid grid_;

    QTextDocument& doc_;
    RichUnits units_;
    Breaks breaks_;
    QTextCursor cursor_;
    bool fresh_ = true; // the last block holds nothing yet
    QTextList* list_ = nullptr;
};

// Rebuilds a document from a story.
void BuildDocument(QTextDocument& doc, const rtf::Story& story, const RichUnits& units);
// The story a document holds (normalised as the model keeps stories).
rtf::Story ReadStory(const QTextDocument& doc, const RichUnits& units);

// How a Qt block counts in the model.
bool IsFillerBlock(const QTextBlock& block);
bool ContinuesParagraph(const QTextBlock& block); // the block after a page break
// Model characters of a block's text (a surrogate pair counts one).
int ModelLength(const QString& text);
int ModelOffset(const QString& text, int qtOffset);
int QtOffset(const QString& text, int modelOffset);

// Positions of a document in both spaces, kept per block and brought up to date lazily:
// an edit drops what follows it.
class PositionMap {
public:
    explicit PositionMap(const QTextDocument& doc) : doc_(doc) {}
    void Changed(int qtPosition);
    void Reset() { blocks_.clear(); }
    int ToModel(int qtPosition);
    int ToQt(int modelPosition);
    // Model positions of the story, its last paragraph end included.
    int ModelLength();

    struct Block {
        int qtStart = 0;
        int modelStart = 0;
        int modelLength = 0;
        bool counted = true; // false for a filler block
        bool continues = false;
    };
    const std::vector<Block>& Blocks();

private:
    void Ensure();
    const QTextDocument& doc_;
    std::vector<Block> blocks_; // by block number; a valid prefix
};

// The characters of a document in model positions: '\r' per paragraph end, '\f' where a
// paragraph continues after a page break, '\v' per line break, U+FFFC per object.
std::u32string ModelCharacters(const QTextDocument& doc);

// Decodes pictures of image formats in [from, to) that the document lacks a resource for
// (content pasted from another document).
void RegisterImages(QTextDocument& doc, int from, int to);
// Draws page-number fields in a document's layout.
void InstallFieldHandler(QTextDocument& doc);
// Characters [start, start + length) of a block as drawn: a field as its result.
QString DrawnText(const QTextBlock& block, int start, int length);

// Inserts blocks at a cursor as pasted content: the last paragraph joins the text after
// the cursor.
void InsertBlocks(QTextCursor& cursor, const rtf::Story& blocks);
// Inserts text (UTF-8; CR LF, CR or LF end paragraphs) at a cursor in one format; new
// paragraphs take the format of the one they split.
void InsertText(QTextCursor& cursor, std::string_view utf8, const rtf::CharFormat& format);
// A character format changed to a model format, keeping what else it holds (a picture).
QTextCharFormat Reformatted(const QTextCharFormat& original, const rtf::CharFormat& format);

} // namespace vcl::priv
