// The paged layout of rich text: one range at a time into a rectangle of a canvas.
//
// Each call builds a Qt document from the range only, block by block, and stops adding
// once a line no longer fits, so a page costs about what it holds however long the text.
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtGui/QTextTable>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/vcl/qt_private.h"
#include "platform/vcl/rich_bridge.h"
#include "platform/vcl/richedit.h"

namespace vcl {

namespace {

constexpr double kEpsilon = 1e-6;

struct PlacedLine {
    QPointF at;
    QString text;
};

class RangeLayout {
public:
    RangeLayout(QPaintDevice* device, const TRect& rect) : height_(rect.Height()) {
        doc_.setUndoRedoEnabled(false);
        doc_.setDocumentMargin(0);
        if (device) doc_.documentLayout()->setPaintDevice(device);
        doc_.setTextWidth(rect.Width());
        builder_.emplace(doc_, priv::RichUnits::ForDevice(device), priv::DocumentBuilder::Breaks::Blocks);
    }

    // Lays out the blocks of a range starting at model position start; returns the
    // position where it stopped.
    int Run(const std::vector<rtf::Block>& blocks, bool openEnd, int start) {
        pos_ = start;
        for (size_t i = 0; i < blocks.size() && !stopped_; ++i) {
            if (const auto* t = std::get_if<rtf::Table>(&blocks[i])) {
                PlaceTable(*t);
                continue;
            }
            builder_->Add(blocks[i]);
            PlaceParagraph();
            if (!stopped_ && openEnd && i + 1 == blocks.size()) --pos_; // its end is not in the range
        }
        return pos_;
    }

    bool Placed() const { return placed_; }
    double Bottom() const { return bottom_; }
    const std::vector<PlacedLine>& Lines() const { return lines_; }

    void Draw(QPainter& painter, const TRect& rect) {
        painter.save();
        painter.translate(rect.Left, rect.Top - top_);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(-1e6, top_, 2e6, bottom_);
        ctx.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(ctx.clip, Qt::IntersectClip);
        doc_.documentLayout()->draw(&painter, ctx);
        painter.restore();
    }

private:
    // Document coordinates from the rectangle's top.
    double Local(double y) const { return y - top_; }
    bool Fits(double lineBottom) const { return Local(lineBottom) <= height_ + kEpsilon; }

    // Records a placed line; a line clipped away below the rectangle is not drawn.
    void Note(const QTextBlock& b, const QRectF& box, const QTextLine& line) {
        const double top = Local(box.top() + line.y());
        if (top >= height_) return;
        QString text = b.text().mid(line.textStart(), line.textLength());
        if (text.contains(QChar(QChar::ObjectReplacementCharacter)))
            text = priv::DrawnText(b, line.textStart(), line.textLength()); // fields as drawn
        text.remove(QChar(QChar::LineSeparator));
        lines_.push_back({QPointF(box.left() + line.x(), top), text});
    }

    // The first Qt block not yet placed (blocks are added after the walk reached its end).
    QTextBlock Next() const { return last_.isValid() ? last_.next() : doc_.begin(); }

    void PlaceParagraph() {
        for (QTextBlock b = Next(); b.isValid(); b = b.next()) {
            // A page break ends the range; the character it stands for is used up.
            if (placed_ && priv::ContinuesParagraph(b)) {
                stopped_ = true;
                return;
            }
            const QRectF box = doc_.documentLayout()->blockBoundingRect(b);
            const QString text = b.text();
            // Nothing before a page break at the top of the range: the break is used up
            // here, or the range would hold an empty line and nothing else.
            if (!placed_ && text.isEmpty() && b.next().isValid() && priv::ContinuesParagraph(b.next())) {
                pos_ += 1;
                last_ = b;
                top_ = box.bottom();
                continue;
            }
            const QTextLayout* tl = b.layout();
            for (int i = 0; i < tl->lineCount(); ++i) {
                const QTextLine line = tl->lineAt(i);
                const double lineBottom = box.top() + line.y() + line.height();
                if (!Fits(lineBottom) && placed_) {
                    pos_ += priv::ModelOffset(text, line.textStart());
                    stopped_ = true;
                    return;
                }
                // The first line goes even when the rectangle cannot hold it, clipped, so
                // that a caller breaking pages moves on.
                placed_ = true;
                bottom_ = std::min(Local(lineBottom), height_);
                Note(b, box, line);
            }
            pos_ += priv::ModelLength(text) + 1;
            last_ = b;
        }
    }

    // Rows never split: a row that does not fit whole ends the range before it, unless it
    // comes first; then it goes clipped, as a line taller than the rectangle. Rows are
    // added in doubling batches (Qt lays a table out whole on every change), so a long
    // table costs a page about what the page holds.
    void PlaceTable(const rtf::Table& model) {
        QTextTable* table = builder_->AddTableRows(model, 8);
        if (!table) return;
        for (int r = 0;; ++r) {
            if (r >= table->rows() && !builder_->AddMoreRows(static_cast<size_t>(table->rows()))) break;
            std::vector<QTextBlock> blocks;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (!cell.isValid() || cell.row() != r || cell.column() != c) continue;
                const QTextBlock last = cell.lastCursorPosition().block();
                for (QTextBlock b = cell.firstCursorPosition().block(); b.isValid(); b = b.next()) {
                    blocks.push_back(b);
                    if (b == last) break;
                }
            }
            double rowBottom = 0;
            int length = 0;
            for (const QTextBlock& b : blocks) {
                const QRectF box = doc_.documentLayout()->blockBoundingRect(b);
                rowBottom = std::max(rowBottom, box.bottom());
                length += priv::ModelLength(b.text()) + 1;
            }
            if (!Fits(rowBottom) && placed_) {
                stopped_ = true;
                return;
            }
            placed_ = true;
            bottom_ = std::min(std::max(bottom_, Local(rowBottom)), height_);
            for (const QTextBlock& b : blocks) {
                const QRectF box = doc_.documentLayout()->blockBoundingRect(b);
                const QTextLayout* tl = b.layout();
                for (int i = 0; i < tl->lineCount(); ++i) Note(b, box, tl->lineAt(i));
            }
            pos_ += length;
        }
        last_ = doc_.findBlock(table->lastPosition());
    }

    QTextDocument doc_;
    std::optional<priv::DocumentBuilder> builder_;
    double height_;
    double top_ = 0;  // where the rectangle's top is in the document
    QTextBlock last_; // the last Qt block placed
    int pos_ = 0;
    bool placed_ = false;
    bool stopped_ = false;
    double bottom_ = 0;
    std::vector<PlacedLine> lines_;
};

// Page-number fields show the numbers of the page being laid out.
void SetPageFields(std::vector<rtf::Block>& blocks, const TPageNumbers& numbers) {
    auto para = [&](rtf::Paragraph& p) {
        for (rtf::Inline& in : p.items) {
            if (in.kind != rtf::Inline::Kind::Field) continue;
            const int n = in.field == rtf::FieldKind::Page ? numbers.Page : numbers.PageCount;
            if (n > 0) in.text = std::to_string(n);
        }
    };
    for (rtf::Block& b : blocks) {
        if (auto* p = std::get_if<rtf::Paragraph>(&b))
            para(*p);
        else
            for (rtf::Row& r : std::get<rtf::Table>(b).rows)
                for (rtf::Cell& c : r.cells)
                    for (rtf::Paragraph& p : c.paragraphs)
                        para(p);
    }
}

} // namespace

TFormatRange FormatRange(TCanvas& canvas, const rtf::Document& doc, const TRect& rect, int start, int end,
                         bool render, const TPageNumbers& numbers) {
    const rtf::Story& story = doc.body;
    const int total = rtf::StoryLength(story);
    start = std::clamp(start, 0, total);
    end = end < 0 ? total : std::clamp(end, start, total);
    if (start >= end || rect.Width() <= 0 || rect.Height() <= 0) return {start, rect.Top};

    // A row is laid out whole, so a range starting inside one starts at the row.
    const rtf::Location loc = rtf::Locate(story, start);
    if (loc.InTable()) start = rtf::CellStart(story, loc.block, loc.row, 0);
    rtf::Fragment frag = rtf::CopyRange(story, start, end);
    if (frag.blocks.empty()) return {start, rect.Top};
    // The rest of a paragraph begun in an earlier range continues its lines.
    if (!loc.InTable() && loc.offset > 0)
        if (auto* p = std::get_if<rtf::Paragraph>(&frag.blocks.front())) {
            p->format.firstIndent = 0;
            p->format.spaceBefore = 0;
            p->format.bullet = false;
        }
    if (numbers.Page > 0 || numbers.PageCount > 0) SetPageFields(frag.blocks, numbers);

    QPainter* painter = priv::CanvasPainter(canvas);
    RangeLayout layout(painter ? painter->device() : nullptr, rect);
    const int next = std::clamp(layout.Run(frag.blocks, frag.openEnd, start), start, total);
    if (!layout.Placed()) return {start, rect.Top};
    const TFormatRange result{next, rect.Top + static_cast<int>(std::ceil(layout.Bottom() - kEpsilon))};
    if (!render || !painter) return result;

    layout.Draw(*painter, rect);
    for (const PlacedLine& l : layout.Lines())
        priv::LogCanvas(canvas, "RichText " + std::to_string(rect.Left + qRound(l.at.x())) + "," +
                                    std::to_string(rect.Top + qRound(l.at.y())) + " \"" + priv::FromQ(l.text) + "\"");
    return result;
}

} // namespace vcl
