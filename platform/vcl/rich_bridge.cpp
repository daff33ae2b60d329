/*
 * Builds a Qt text document from the blocks of an rtf::Story, reads one back into a story, and
 * converts character positions between the two. DocumentBuilder writes at its cursor; beside the
 * values Qt lays out with, the formats carry the model's own numbers as user properties. Reading
 * prefers those, so twips do not drift through rounding or clamping. Fillers ahead of a table and
 * the pieces after a page break are Qt blocks without a paragraph of their own in the model.
 * ReadItems, PositionMap and ModelCharacters recognise them through IsFillerBlock and
 * ContinuesParagraph, and must go on agreeing for positions to match.
 */
#include "platform/vcl/rich_bridge.h"

#include <QtCore/QByteArray>
#include <QtCore/QUrl>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QTextDocumentFragment>
#include <QtGui/QTextFrame>
#include <QtGui/QTextList>
#include <QtGui/QTextObjectInterface>
#include <QtGui/QTextTable>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/rtf/text.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/graphics.h"

namespace vcl::priv {

namespace {

// The keys start above UserProperty, so they cannot clash with Qt's own. kFontName to kPitch sit
// in character formats, kParaStored to kTabAligns plus kFiller and kContinues in block formats,
// the kPic and kField keys in the formats of object characters, the rest in table cell formats.
enum : int {
    kFontName = QTextFormat::UserProperty + 1,
    kCharset,
    kPitch,
    kParaStored,
    kAlign,
    kFirstIndent,
    kLeftIndent,
    kRightIndent,
    kSpaceBefore,
    kSpaceAfter,
    kTabPositions,
    kTabAligns,
    kFiller,
    kContinues,
    kPicKind,
    kPicBytes,
    kPicWidth,
    kPicHeight,
    kPicGoalWidth,
    kPicGoalHeight,
    kPicScaleX,
    kPicScaleY,
    kFieldKind,
    kFieldText,
    kCellEdge,
    kBorderTop,
    kBorderLeft,
    kBorderBottom,
    kBorderRight,
    kRowGap,
    kRowLeft,
};

constexpr int kFieldObject = QTextFormat::UserObject + 1;
constexpr int kBreakObject = QTextFormat::UserObject + 2;
constexpr char16_t kObjectChar = 0xFFFC;

// The resolution behind RichUnits::scaledPerTwip, 96 when there is no screen to ask. At 96 a twip
// is 96 / 1440, or 1/15 of a pixel.
int LayoutDefaultDpi() {
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) return 96;
    if (const QScreen* s = QGuiApplication::primaryScreen()) return qRound(s->logicalDotsPerInchY());
    return 96;
}

// ---- symbol fonts ------------------------------------------------------------------------

// Wingdings is not installed; the boxes the suite prints with it are drawn from their
// Unicode forms instead. The model keeps the font's own codes (as bytes of the run's
// character set), so the mapping is undone when reading back.
bool IsWingdings(const std::string& fontName) { return rtl::AnsiSameText(fontName, "Wingdings"); }

struct Glyph {
    unsigned code; // the font's code
    char16_t shown;
};
// Searched in both directions, by code when building and by shown character when reading, so
// neither column may hold a value twice.
constexpr Glyph kWingdings[] = {{'o', 0x2610}, {0xFD, 0x2612}, {0xFE, 0x2611}};

// With the symbol character set the codes from 0x80 up lie in the private use area: 0xFE becomes
// 0xF0FE, while 'o' stays 0x6F. With another character set 0xFE stays 0xFE.
char32_t ModelCode(unsigned code, int charset) {
    return code >= 0x80 && charset == rtf::kSymbolCharset ? 0xF000 + code : code;
}

// The family Qt draws with. It may be a substitute that cannot be turned back into the model's
// name, so QtCharFormat stores that name separately.
std::string FamilyFor(const std::string& fontName) {
    if (IsWingdings(fontName)) return "DejaVu Sans";
    return FontFamilyFor(fontName);
}

// ---- page-number fields ------------------------------------------------------------------

// Draws a field's last result in its run's font, and a page break as nothing. Registered
// without moc: the layout finds the interface through qt_metacast.
class FieldHandler : public QObject, public QTextObjectInterface {
public:
    // The name must equal the id Qt gave the interface, or registerHandler finds no interface and
    // drops the handler. The static_cast matters too: the interface is the second base, so its
    // address differs from that of the QObject.
    void* qt_metacast(const char* name) override {
        if (name && std::strcmp(name, "org.qt-project.Qt.QTextObjectInterface") == 0)
            return static_cast<QTextObjectInterface*>(this);
        return QObject::qt_metacast(name);
    }
    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override {
        const QFontMetricsF fm(Font(doc, format), doc->documentLayout()->paintDevice());
        if (format.objectType() == kBreakObject) return {0, fm.ascent()};
        // The object stands on the baseline, so its height is the ascent alone; drawObject adds
        // the same ascent to the top to get back to the baseline. The width is measured for the
        // layout's paint device, which keeps it in the layout's units.
        return {fm.horizontalAdvance(format.stringProperty(kFieldText)), fm.ascent()};
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                    const QTextFormat& format) override {
        if (format.objectType() == kBreakObject) return;
        // Made for the device being painted, so that a size in points comes out right on a printer
        // as well as on the screen.
        const QFont font(Font(doc, format), painter->device());
        painter->save();
        painter->setFont(font);
        const QBrush fg = format.toCharFormat().foreground();
        painter->setPen(fg.style() == Qt::NoBrush ? QColor(Qt::black) : fg.color());
        painter->drawText(QPointF(rect.left(), rect.top() + QFontMetricsF(font).ascent()),
                          format.stringProperty(kFieldText));
        painter->restore();
    }

private:
    // A run's format may leave font attributes open; resolve fills those from the document's
    // default font.
    static QFont Font(QTextDocument* doc, const QTextFormat& format) {
        return format.toCharFormat().font().resolve(doc->defaultFont());
    }
};

// ---- pictures -------------------------------------------------------------------------------

QString NewPictureName() {
    // Names are unique in the whole process, not just in one document, because InsertBlocks moves
    // pictures from a temporary document into another one, where equal names would show the wrong
    // image. The atomic keeps that true across threads.
    static std::atomic<int> counter{0};
    return QStringLiteral("mivo-picture:%1").arg(++counter);
}

// Only the drawn image goes into the resources. The encoded bytes stay in the character format, so
// a picture that fails to decode is still read back unchanged.
void AddPictureResource(QTextDocument& doc, const QString& name, const QByteArray& bytes) {
    QImage image;
    // A picture that does not decode (or would be too large) is drawn as Qt's placeholder.
    if (image.loadFromData(bytes)) doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
}

// Makes the format of a picture's object character: the run's character format, a fresh resource
// name, the shown size and the model's fields for ModelPicture. The shown size is the goal size
// times the scale in percent: 2880 twips at 50 percent are 1440 twips, or 96 pixels at 96 dpi.
QTextCharFormat PictureFormat(QTextDocument& doc, const rtf::Inline& in, const RichUnits& units) {
    const rtf::Picture& pic = *in.picture;
    QTextImageFormat f;
    f.merge(QtCharFormat(in.format));
    const QString name = NewPictureName();
    f.setName(name);
    // Without a shown size the picture keeps its own.
    if (pic.goalWidth > 0 && pic.goalHeight > 0 && pic.scaleX > 0 && pic.scaleY > 0) {
        f.setWidth(pic.goalWidth * (pic.scaleX / 100.0) * units.scaledPerTwip);
        f.setHeight(pic.goalHeight * (pic.scaleY / 100.0) * units.scaledPerTwip);
    }
    const QByteArray bytes(pic.bytes.data(), static_cast<qsizetype>(pic.bytes.size()));
    f.setProperty(kPicKind, static_cast<int>(pic.kind));
    f.setProperty(kPicBytes, bytes);
    f.setProperty(kPicWidth, pic.width);
    f.setProperty(kPicHeight, pic.height);
    f.setProperty(kPicGoalWidth, pic.goalWidth);
    f.setProperty(kPicGoalHeight, pic.goalHeight);
    f.setProperty(kPicScaleX, pic.scaleX);
    f.setProperty(kPicScaleY, pic.scaleY);
    AddPictureResource(doc, name, bytes);
    // Returned as the base class, which loses nothing: image name, size and object type are
    // properties in the shared format data.
    return f;
}

// The reverse of PictureFormat, taken from the stored properties alone. A size the user or Qt gave
// the image is not looked at, so a new picture field needs a key, a line there and a line here.
std::shared_ptr<const rtf::Picture> ModelPicture(const QTextCharFormat& f) {
    auto pic = std::make_shared<rtf::Picture>();
    pic->kind = static_cast<rtf::PictureKind>(f.intProperty(kPicKind));
    const QByteArray bytes = f.property(kPicBytes).toByteArray();
    pic->bytes.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    pic->width = f.intProperty(kPicWidth);
    pic->height = f.intProperty(kPicHeight);
    pic->goalWidth = f.intProperty(kPicGoalWidth);
    pic->goalHeight = f.intProperty(kPicGoalHeight);
    pic->scaleX = f.intProperty(kPicScaleX);
    pic->scaleY = f.intProperty(kPicScaleY);
    return pic;
}

// ---- tab stops ---------------------------------------------------------------------------------

QTextOption::Tab QtTab(double position, rtf::TabAlign align) {
    switch (align) {
    case rtf::TabAlign::Center: return QTextOption::Tab(position, QTextOption::CenterTab);
    case rtf::TabAlign::Right: return QTextOption::Tab(position, QTextOption::RightTab);
    case rtf::TabAlign::Decimal:
        // The delimiter is the decimal separator in force when the paragraph is built; it is fixed
        // in the tab from then on.
        return QTextOption::Tab(position, QTextOption::DelimiterTab, QChar(rtl::FormatSettings().DecimalSeparator));
    case rtf::TabAlign::Left: break;
    }
    return QTextOption::Tab(position, QTextOption::LeftTab);
}

rtf::TabAlign ModelTabAlign(QTextOption::TabType type) {
    switch (type) {
    case QTextOption::CenterTab: return rtf::TabAlign::Center;
    case QTextOption::RightTab: return rtf::TabAlign::Right;
    case QTextOption::DelimiterTab: return rtf::TabAlign::Decimal;
    default: return rtf::TabAlign::Left;
    }
}

// Run text at a cursor; page breaks become break objects.
void InsertRun(QTextCursor& c, std::string_view utf8, const rtf::CharFormat& format) {
    const QTextCharFormat f = QtCharFormat(format);
    size_t s = 0;
    // The bound is inclusive so that an empty rest ends the loop through the break below. "a\fb"
    // gives the text "a", a break object and the text "b"; a closing "\f" gives its object and
    // then an empty rest that inserts nothing.
    while (s <= utf8.size()) {
        const size_t e = std::min(utf8.find('\f', s), utf8.size());
        if (e > s) c.insertText(QtRunText(utf8.substr(s, e - s), format), f);
        if (e >= utf8.size()) break;
        QTextCharFormat b = f;
        b.setObjectType(kBreakObject);
        c.insertText(QString(QChar(kObjectChar)), b);
        s = e + 1;
    }
}

// ---- reading ----------------------------------------------------------------------------------

void FlushRun(rtf::Paragraph& p, const QString& text, const rtf::CharFormat& format) {
    // Empty stretches arise before, between and after neighbouring objects; they must not become
    // empty runs.
    if (text.isEmpty()) return;
    rtf::Inline run;
    run.format = format;
    run.text = ModelRunText(text, format);
    p.items.push_back(std::move(run));
}

rtf::Inline ObjectInline(const QTextCharFormat& cf, const rtf::CharFormat& format) {
    rtf::Inline in;
    in.format = format;
    // An image counts as a picture of the model only with its stored bytes. One without them has
    // nothing to rebuild a picture from and falls through to the plain object character.
    if (cf.isImageFormat() && cf.hasProperty(kPicBytes)) {
        in.kind = rtf::Inline::Kind::Picture;
        in.picture = ModelPicture(cf);
    } else if (cf.objectType() == kBreakObject) {
        in.text = "\f";
    } else if (cf.objectType() == kFieldObject) {
        in.kind = rtf::Inline::Kind::Field;
        in.field = static_cast<rtf::FieldKind>(cf.intProperty(kFieldKind));
        in.text = rtf::CleanRunText(cf.stringProperty(kFieldText).toStdString());
    } else {
        in.text = "\xEF\xBF\xBC"; // an object of another program stays one character
    }
    return in;
}

// Goes through the block's fragments and splits each at its object characters. Qt joins neighbours
// of equal format into one fragment, so two page breaks in a row arrive as one fragment with two
// object characters, and each has to give an item of its own.
rtf::Paragraph ReadParagraph(const QTextBlock& b, const RichUnits& units) {
    rtf::Paragraph p;
    p.format = ModelParaFormat(b, units);
    p.mark = ModelCharFormat(b.charFormat());
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        if (!fr.isValid()) continue;
        const QString t = fr.text();
        const QTextCharFormat cf = fr.charFormat();
        const rtf::CharFormat mf = ModelCharFormat(cf);
        qsizetype s = 0;
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i].unicode() != kObjectChar) continue;
            FlushRun(p, t.mid(s, i - s), mf);
            p.items.push_back(ObjectInline(cf, mf));
            s = i + 1;
        }
        FlushRun(p, t.mid(s), mf);
    }
    return p;
}

void ReadItems(QTextFrame::iterator it, const RichUnits& units, std::vector<rtf::Block>& out, bool inCell);

// Rebuilds rows and cells from the grid. AddTableRows merges columns for cells that span several
// edges, so the column count of the Qt table says nothing about the number of cells in a row.
rtf::Table ReadTable(QTextTable* t, const RichUnits& units) {
    rtf::Table out;
    const QList<QTextLength> widths = t->format().columnWidthConstraints();
    for (int r = 0; r < t->rows(); ++r) {
        rtf::Row row;
        bool first = true;
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            // cellAt gives the same merged cell for each grid place it covers; it is taken just at
            // its top-left place, or it would be read several times.
            if (!cell.isValid() || cell.row() != r || cell.column() != c) continue;
            const QTextTableCellFormat cf = cell.format().toTableCellFormat();
            if (first) {
                // Gap and left edge belong to the row but are stored on its first cell. A table
                // not made by FillRows has no stored gap, so the left padding is turned back into
                // twips.
                row.gap = cf.hasProperty(kRowGap)
                              ? cf.intProperty(kRowGap)
                              : static_cast<int>(std::lround(cf.leftPadding() / units.scaledPerTwip));
                row.left = cf.intProperty(kRowLeft);
                first = false;
            }
            rtf::Cell mc;
            if (cf.hasProperty(kCellEdge)) {
                mc.rightEdge = cf.intProperty(kCellEdge);
            } else {
                // Without a stored edge the column widths are summed up to the end of the cell's
                // span; a column without a fixed width counts as 1440 twips, an inch. Three such
                // columns from left 0 put the third edge at 4320.
                double edge = row.left;
                for (int k = 0; k < c + cell.columnSpan(); ++k)
                    edge += k < widths.size() && widths[k].type() == QTextLength::FixedLength
                                ? widths[k].rawValue() / units.scaledPerTwip
                                : 1440.0;
                mc.rightEdge = static_cast<int>(std::lround(edge));
            }
            mc.borderTop = cf.intProperty(kBorderTop);
            mc.borderLeft = cf.intProperty(kBorderLeft);
            mc.borderBottom = cf.intProperty(kBorderBottom);
            mc.borderRight = cf.intProperty(kBorderRight);
            std::vector<rtf::Block> content;
            ReadItems(cell.begin(), units, content, true);
            for (rtf::Block& b : content)
                if (auto* p = std::get_if<rtf::Paragraph>(&b)) mc.paragraphs.push_back(std::move(*p));
            // A cell of the model gets at least one paragraph, also when reading its content gave
            // none.
            if (mc.paragraphs.empty()) mc.paragraphs.emplace_back();
            row.cells.push_back(std::move(mc));
        }
        if (!row.cells.empty()) out.rows.push_back(std::move(row));
    }
    return out;
}

// A cell holds only paragraphs, so a table inside one gives its cells' paragraphs in order.
void ReadItems(QTextFrame::iterator it, const RichUnits& units, std::vector<rtf::Block>& out, bool inCell) {
    for (; !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            auto* t = qobject_cast<QTextTable*>(f);
            if (t && !inCell) {
                out.emplace_back(ReadTable(t, units));
            } else if (t) {
                for (int r = 0; r < t->rows(); ++r)
                    for (int c = 0; c < t->columns(); ++c) {
                        const QTextTableCell cell = t->cellAt(r, c);
                        if (cell.isValid() && cell.row() == r && cell.column() == c)
                            ReadItems(cell.begin(), units, out, true);
                    }
            } else {
                ReadItems(f->begin(), units, out, inCell);
            }
            continue;
        }
        const QTextBlock b = it.currentBlock();
        if (!b.isValid() || IsFillerBlock(b)) continue;
        rtf::Paragraph p = ReadParagraph(b, units);
        // A continuing block joins the paragraph read just before it. After a table, or at the
        // start of a cell's content, there is none to join and the block becomes a paragraph of
        // its own.
        auto* prev = out.empty() ? nullptr : std::get_if<rtf::Paragraph>(&out.back());
        if (prev && ContinuesParagraph(b)) {
            rtf::Inline brk;
            // AddParagraph stored the break's character format as the block format of the piece
            // before the break, so that is where it is fetched from.
            brk.format = ModelCharFormat(b.previous().charFormat());
            brk.text = "\f";
            prev->items.push_back(std::move(brk));
            for (rtf::Inline& in : p.items) prev->items.push_back(std::move(in));
            // The last piece carries the paragraph's real mark; the earlier ones carry break
            // formats.
            prev->mark = p.mark;
            continue;
        }
        out.emplace_back(std::move(p));
    }
}

// The innermost frame around the block: the table itself for a block in a cell, which is why
// SameCell has to compare cells as well.
QTextFrame* Container(const QTextBlock& b) { return QTextCursor(b).currentFrame(); }

bool SameCell(const QTextBlock& a, const QTextBlock& b) {
    QTextFrame* f = Container(a);
    if (f != Container(b)) return false;
    if (auto* t = qobject_cast<QTextTable*>(f)) return t->cellAt(a.position()) == t->cellAt(b.position());
    return true;
}

} // namespace

// ---- units and formats -------------------------------------------------------------------------

RichUnits RichUnits::Screen() {
    const double f = LayoutDefaultDpi() / 1440.0;
    return {f, f};
}

// Two factors, because Qt's layout takes some lengths as device pixels and scales others to the
// device itself. On a 600 dpi device with a 96 dpi default, 720 twips of left indent are written
// as 300, but 720 twips of space before as 48. A length must use the same factor in
// SetQtParaFormat and ModelParaFormat.
RichUnits RichUnits::ForDevice(const QPaintDevice* device) {
    if (!device) return Screen();
    RichUnits u;
    u.fixedPerTwip = device->logicalDpiX() / 1440.0;
    u.scaledPerTwip = LayoutDefaultDpi() / 1440.0;
    return u;
}

QTextCharFormat QtCharFormat(const rtf::CharFormat& m) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{QString::fromStdString(FamilyFor(m.fontName))});
    // Qt refuses a point size of zero or less, so the least is one half point.
    f.setFontPointSize(std::max(1, m.halfPoints) / 2.0);
    f.setFontWeight(m.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(m.italic);
    f.setFontUnderline(m.underline);
    f.setFontStrikeOut(m.strikeOut);
    f.setFontKerning(false);
    // The model's colour has red in the lowest byte: 0x0000FF is pure red. The automatic colour
    // sets no foreground at all, a state that ModelCharFormat and Reformatted both rely on.
    if (m.color != rtf::kAutoColor)
        f.setForeground(QColor(m.color & 0xFF, (m.color >> 8) & 0xFF, (m.color >> 16) & 0xFF));
    f.setProperty(kFontName, QString::fromUtf8(m.fontName.data(), static_cast<qsizetype>(m.fontName.size())));
    f.setProperty(kCharset, m.charset);
    f.setProperty(kPitch, m.pitch);
    return f;
}

// Prefers the stored font name over the family, which may be a substitute. Formats that did not
// come from QtCharFormat are read from Qt's own properties as far as they are set; what is not set
// keeps the default of the model.
rtf::CharFormat ModelCharFormat(const QTextCharFormat& f) {
    rtf::CharFormat m;
    if (f.hasProperty(kFontName)) {
        m.fontName = f.stringProperty(kFontName).toStdString();
    } else {
        const QStringList families = f.fontFamilies().toStringList();
        if (!families.isEmpty() && !families.front().isEmpty()) m.fontName = families.front().toStdString();
    }
    m.charset = f.intProperty(kCharset);
    m.pitch = f.intProperty(kPitch);
    // Points win over pixels. A pixel size is taken at 96 dpi, where 16 pixels are 12 points, that
    // is 24 half points or 16 * 1.5.
    if (f.hasProperty(QTextFormat::FontPointSize)) m.halfPoints = std::max(1, qRound(f.fontPointSize() * 2));
    else if (f.hasProperty(QTextFormat::FontPixelSize))
        m.halfPoints = std::max(1, qRound(f.intProperty(QTextFormat::FontPixelSize) * 1.5));
    m.bold = f.fontWeight() >= QFont::DemiBold;
    m.italic = f.fontItalic();
    m.underline = f.fontUnderline();
    m.strikeOut = f.fontStrikeOut();
    const QBrush fg = f.foreground();
    if (fg.style() != Qt::NoBrush) {
        const QColor c = fg.color();
        m.color = rtf::Rgb(c.red(), c.green(), c.blue());
    }
    return m;
}

// Writes a paragraph format twice: as the model's numbers, which ModelParaFormat reads back, and
// as Qt's values for the layout. Code that changes only Qt's margins or alignment later has no
// effect on what is read, as the stored numbers win.
void SetQtParaFormat(QTextBlockFormat& b, const rtf::ParaFormat& p, const RichUnits& u) {
    b.setProperty(kParaStored, true);
    b.setProperty(kAlign, static_cast<int>(p.alignment));
    b.setProperty(kFirstIndent, p.firstIndent);
    b.setProperty(kLeftIndent, p.leftIndent);
    b.setProperty(kRightIndent, p.rightIndent);
    b.setProperty(kSpaceBefore, p.spaceBefore);
    b.setProperty(kSpaceAfter, p.spaceAfter);
    // Two parallel lists, the position and the alignment of one stop at the same index.
    QList<int> positions, aligns;
    for (const rtf::TabStop& t : p.tabs) {
        positions.append(t.position);
        aligns.append(static_cast<int>(t.align));
    }
    b.setProperty(kTabPositions, QVariant::fromValue(positions));
    b.setProperty(kTabAligns, QVariant::fromValue(aligns));

    switch (p.alignment) {
    case rtf::Alignment::Left: b.setAlignment(Qt::AlignLeft); break;
    case rtf::Alignment::Center: b.setAlignment(Qt::AlignHCenter); break;
    case rtf::Alignment::Right: b.setAlignment(Qt::AlignRight); break;
    case rtf::Alignment::Justify: b.setAlignment(Qt::AlignJustify); break;
    }
    b.setLeftMargin(p.leftIndent * u.fixedPerTwip);
    b.setRightMargin(p.rightIndent * u.fixedPerTwip);
    b.setTextIndent(p.firstIndent * u.fixedPerTwip);
    // Negative spacing is laid out as none, while the stored property keeps the negative number.
    b.setTopMargin(std::max(0, p.spaceBefore) * u.scaledPerTwip);
    b.setBottomMargin(std::max(0, p.spaceAfter) * u.scaledPerTwip);

    // The model measures stops from the text column's left edge, Qt from where a line
    // starts; the first line is the one tabs are typed in, so stops count from its start.
    // A hanging indent is a stop of its own, as word processors treat it.
    const int base = p.leftIndent + p.firstIndent;
    // With a left indent of 720, a first indent of -360 and a stop at 1440, the first line starts
    // at 360. The stops are then the hanging indent at 720 and the one at 1440, which Qt gets as
    // 360 and 1080 twips from the line start, or 24 and 72 pixels at 96 dpi.
    std::vector<rtf::TabStop> stops;
    for (const rtf::TabStop& t : p.tabs)
        if (t.position > base) stops.push_back(t);
    if (p.firstIndent < 0) stops.push_back({p.leftIndent, rtf::TabAlign::Left});
    std::stable_sort(stops.begin(), stops.end(),
                     [](const rtf::TabStop& a, const rtf::TabStop& b) { return a.position < b.position; });
    QList<QTextOption::Tab> tabs;
    int last = base;
    for (const rtf::TabStop& t : stops) {
        // Drops repeated positions, such as a stop the paragraph already has at its hanging
        // indent. The stable sort puts the paragraph's own stop first, so its alignment is the one
        // kept.
        if (t.position <= last) continue;
        tabs.append(QtTab((t.position - base) * u.scaledPerTwip, t.align));
        last = t.position;
    }
    b.setTabPositions(tabs);
}

// Returns the stored numbers when the block has them, else converts Qt's values with the factors
// SetQtParaFormat used. The bullet comes from the block's list in both cases, since it is not
// stored as a property.
rtf::ParaFormat ModelParaFormat(const QTextBlock& block, const RichUnits& u) {
    const QTextBlockFormat b = block.blockFormat();
    rtf::ParaFormat p;
    if (b.hasProperty(kParaStored)) {
        p.alignment = static_cast<rtf::Alignment>(b.intProperty(kAlign));
        p.firstIndent = b.intProperty(kFirstIndent);
        p.leftIndent = b.intProperty(kLeftIndent);
        p.rightIndent = b.intProperty(kRightIndent);
        p.spaceBefore = b.intProperty(kSpaceBefore);
        p.spaceAfter = b.intProperty(kSpaceAfter);
        const QList<int> positions = b.property(kTabPositions).value<QList<int>>();
        const QList<int> aligns = b.property(kTabAligns).value<QList<int>>();
        for (qsizetype i = 0; i < positions.size(); ++i)
            p.tabs.push_back({positions[i], i < aligns.size() ? static_cast<rtf::TabAlign>(aligns[i])
                                                              : rtf::TabAlign::Left});
    } else {
        const Qt::Alignment a = b.alignment() & Qt::AlignHorizontal_Mask;
        p.alignment = a & Qt::AlignHCenter   ? rtf::Alignment::Center
                      : a & Qt::AlignRight   ? rtf::Alignment::Right
                      : a & Qt::AlignJustify ? rtf::Alignment::Justify
                                             : rtf::Alignment::Left;
        p.leftIndent = static_cast<int>(std::lround(b.leftMargin() / u.fixedPerTwip));
        p.rightIndent = static_cast<int>(std::lround(b.rightMargin() / u.fixedPerTwip));
        p.firstIndent = static_cast<int>(std::lround(b.textIndent() / u.fixedPerTwip));
        p.spaceBefore = static_cast<int>(std::lround(b.topMargin() / u.scaledPerTwip));
        p.spaceAfter = static_cast<int>(std::lround(b.bottomMargin() / u.scaledPerTwip));
        // Adds the line start back to Qt's positions, so the indents must have been read before
        // this loop.
        for (const QTextOption::Tab& t : b.tabPositions())
            p.tabs.push_back(
                {static_cast<int>(std::lround(t.position / u.scaledPerTwip)) + p.leftIndent + p.firstIndent,
                 ModelTabAlign(t.type)});
    }
    p.bullet = block.textList() != nullptr;
    return p;
}

// Replacements here are one character for one, which lets the offsets of the model and of Qt
// differ by surrogate pairs alone.
QString QtRunText(std::string_view utf8, const rtf::CharFormat& format) {
    QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    s.replace(QChar('\v'), QChar(QChar::LineSeparator));
    if (IsWingdings(format.fontName)) {
        for (QChar& c : s)
            for (const Glyph& g : kWingdings)
                if (c.unicode() == ModelCode(g.code, format.charset)) c = QChar(g.shown);
    }
    return s;
}

// The reverse of QtRunText, giving one model character for each character or surrogate pair. A
// lone surrogate or a control character becomes U+FFFD instead of being dropped, because
// ModelOffset counts it. The object character passes unchanged, and ModelCharacters looks for it.
std::string ModelRunText(const QString& text, const rtf::CharFormat& format) {
    const bool wingdings = IsWingdings(format.fontName);
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        char32_t c = u;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(u, text[++i].unicode());
        } else if (QChar::isSurrogate(u)) {
            c = 0xFFFD;
        } else if (u == QChar::LineSeparator) {
            c = '\v';
        } else if ((u < 0x20 && u != '\t') || u == 0x7F) {
            c = 0xFFFD; // one character either way, so positions stay
        } else if (wingdings) {
            for (const Glyph& g : kWingdings)
                if (u == g.shown) c = ModelCode(g.code, format.charset);
        }
        rtf::AppendChar(out, c);
    }
    return out;
}

// ---- building ------------------------------------------------------------------------------------

DocumentBuilder::DocumentBuilder(QTextDocument& doc, const RichUnits& units, Breaks breaks)
    : doc_(doc), units_(units), breaks_(breaks), cursor_(&doc) {
    // Needed before fields go in, as the layout asks the handler for their size.
    InstallFieldHandler(doc);
    QTextOption option = doc.defaultTextOption();
    option.setTabStopDistance(720 * units.scaledPerTwip); // default stops every half inch
    doc.setDefaultTextOption(option);
    cursor_.movePosition(QTextCursor::End);
}

void DocumentBuilder::Add(const rtf::Block& block) {
    // One edit: the layout hears of the block once, not of every cell of a table.
    cursor_.beginEditBlock();
    if (const auto* p = std::get_if<rtf::Paragraph>(&block)) {
        AddParagraph(cursor_, fresh_, *p, list_);
        fresh_ = false;
    } else {
        const auto& t = std::get<rtf::Table>(block);
        // Builds the whole table at once, so a following AddMoreRows finds nothing left to add. A
        // caller that wants a long table in portions calls AddTableRows with a smaller count
        // instead.
        AddTableRows(t, t.rows.size());
    }
    cursor_.endEditBlock();
}

// Writes one paragraph at the cursor. When fresh, the cursor stands in an empty block that is used
// instead of starting a new one. The caller keeps list between calls: neighbouring bulleted
// paragraphs join it, and one without a bullet ends it.
void DocumentBuilder::AddParagraph(QTextCursor& c, bool fresh, const rtf::Paragraph& p, QTextList*& list) {
    // Laid out on pages, a page break ends a Qt block; the pieces after it continue the
    // paragraph.
    std::vector<std::vector<rtf::Inline>> pieces(1);
    // One entry for each break, so there is always one piece more than breaks. "ab\fcd" gives the
    // pieces "ab" and "cd" and one break; a "\f" at the end gives an empty last piece, which still
    // becomes a block.
    std::vector<rtf::CharFormat> breaks;
    for (const rtf::Inline& in : p.items) {
        if (breaks_ == Breaks::Objects || in.kind != rtf::Inline::Kind::Text ||
            in.text.find('\f') == std::string::npos) {
            pieces.back().push_back(in);
            continue;
        }
        size_t s = 0;
        while (true) {
            const size_t e = in.text.find('\f', s);
            rtf::Inline part;
            part.format = in.format;
            part.text = in.text.substr(s, e == std::string::npos ? std::string::npos : e - s);
            if (!part.text.empty()) pieces.back().push_back(std::move(part));
            if (e == std::string::npos) break;
            breaks.push_back(in.format);
            pieces.emplace_back();
            s = e + 1;
        }
    }
    for (size_t k = 0; k < pieces.size(); ++k) {
        QTextBlockFormat bf;
        SetQtParaFormat(bf, p.format, units_);
        if (k > 0) {
            bf.setProperty(kContinues, true);
            bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        }
        // The separator after a piece stands for the "\f" and takes the break's format; the last
        // piece takes the paragraph's mark. ReadItems undoes exactly this.
        const rtf::CharFormat& mark = k + 1 < pieces.size() ? breaks[k] : p.mark;
        if (k == 0 && fresh) {
            c.setBlockFormat(bf);
            // Qt keeps a block's character format on the character before it, which in a
            // cell's first block is the cell's own format: keep what that holds.
            c.setBlockCharFormat(Reformatted(c.blockCharFormat(), mark));
        } else {
            c.insertBlock(bf, QtCharFormat(mark));
        }
        // Only the first piece joins the list, so the paragraph shows one bullet, not another on
        // each page.
        if (k == 0) {
            if (!p.format.bullet) {
                list = nullptr;
            } else if (list) {
                list->add(c.block());
            } else {
                QTextListFormat lf;
                lf.setStyle(QTextListFormat::ListDisc);
                // The paragraph's own indents place the text; a list indent would be added on top
                // of them.
                lf.setIndent(0);
                list = c.createList(lf);
            }
        }
        for (const rtf::Inline& in : pieces[k]) AddInline(c, in);
    }
}

void DocumentBuilder::AddInline(QTextCursor& c, const rtf::Inline& in) {
    switch (in.kind) {
    case rtf::Inline::Kind::Text: InsertRun(c, in.text, in.format); return;
    case rtf::Inline::Kind::Picture:
        // A picture item without a picture still inserts an object character, so the positions
        // after it hold. It has no stored bytes and reads back as a text character.
        if (in.picture) c.insertText(QString(QChar(kObjectChar)), PictureFormat(doc_, in, units_));
        else c.insertText(QString(QChar(kObjectChar)), QtCharFormat(in.format));
        return;
    case rtf::Inline::Kind::Field: {
        QTextCharFormat f = QtCharFormat(in.format);
        // The object type sends the character to FieldHandler, which draws the text stored here;
        // the document's own text holds just the one object character.
        f.setObjectType(kFieldObject);
        f.setProperty(kFieldKind, static_cast<int>(in.field));
        f.setProperty(kFieldText, QString::fromUtf8(in.text.data(), static_cast<qsizetype>(in.text.size())));
        c.insertText(QString(QChar(kObjectChar)), f);
        return;
    }
    }
}

// Builds the first rows of a table and leaves the rest to AddMoreRows. The grid keeps a pointer to
// t, so t must stay alive and unchanged until the last of those calls. Returns null when there are
// no rows to build.
QTextTable* DocumentBuilder::AddTableRows(const rtf::Table& t, size_t rows) {
    grid_ = {};
    rows = std::min(rows, t.rows.size());
    if (rows == 0) return nullptr;
    cursor_.beginEditBlock();
    // A table cannot be the first thing in a document, nor touch another table: Qt keeps an empty
    // block there. It is marked so that reading and position counting can pass over it. After a
    // paragraph no such block arises.
    if (fresh_) {
        QTextBlockFormat bf = cursor_.blockFormat();
        bf.setProperty(kFiller, true);
        cursor_.setBlockFormat(bf);
    }
    list_ = nullptr;

    // One grid for all rows: the union of their cell edges, each cell spanning up to its
    // own edge and a row's last cell to the grid's end. Edges that do not grow are moved
    // on by a twip so that every cell keeps a column.
    grid_.model = &t;
    // Covers the rows to be added later too, since the columns are fixed once the table exists.
    // With edges 2000 and 4000 in one row and 3000 and 4000 in another, the grid is 2000, 3000,
    // 4000: the first row's second cell spans two columns, as does the second row's first cell.
    for (const rtf::Row& row : t.rows) {
        std::vector<int> e;
        int prev = row.left;
        for (const rtf::Cell& c : row.cells) {
            // Edges 1000 and 900 become 1000 and 1001. The moved edges serve the grid only;
            // FillRows stores the original 900 for reading.
            prev = std::max(c.rightEdge, prev + 1);
            e.push_back(prev);
        }
        grid_.edges.insert(grid_.edges.end(), e.begin(), e.end());
        grid_.rowEdges.push_back(std::move(e));
    }
    std::sort(grid_.edges.begin(), grid_.edges.end());
    grid_.edges.erase(std::unique(grid_.edges.begin(), grid_.edges.end()), grid_.edges.end());
    // The first row places the table. Another row's different left edge does not move its cells on
    // the grid, but it is stored and read back.
    const int left = t.rows.front().left;
    QList<QTextLength> widths;
    int prevEdge = left;
    for (int e : grid_.edges) {
        widths.append(QTextLength(QTextLength::FixedLength, std::max(1, e - prevEdge) * units_.scaledPerTwip));
        prevEdge = e;
    }
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setBorderCollapse(true);
    tf.setCellSpacing(0);
    tf.setCellPadding(0);
    tf.setMargin(0);
    tf.setLeftMargin(std::max(0, left) * units_.scaledPerTwip);
    tf.setColumnWidthConstraints(widths);
    grid_.qt = cursor_.insertTable(static_cast<int>(rows), static_cast<int>(grid_.edges.size()), tf);
    FillRows(0, rows);
    cursor_.movePosition(QTextCursor::End);
    cursor_.endEditBlock();
    // Qt leaves an empty block after the table; the next paragraph goes into it, or a following
    // table marks it as filler.
    fresh_ = true;
    return grid_.qt;
}

// Appends up to the given number of rows to the last table and returns false once none are left.
// The number must be at least 1 for a caller that loops until false, since 0 adds nothing and
// still returns true.
bool DocumentBuilder::AddMoreRows(size_t rows) {
    if (!grid_.qt || !grid_.model || grid_.added >= grid_.model->rows.size()) return false;
    const size_t to = std::min(grid_.model->rows.size(), grid_.added + rows);
    cursor_.beginEditBlock();
    grid_.qt->appendRows(static_cast<int>(to - grid_.added));
    FillRows(grid_.added, to);
    cursor_.movePosition(QTextCursor::End);
    cursor_.endEditBlock();
    return true;
}

// Merges, formats and fills the grid rows from up to, but not including, to. These rows must
// already exist in the Qt table.
void DocumentBuilder::FillRows(size_t from, size_t to) {
    const int columns = static_cast<int>(grid_.edges.size());
    QTextTable* table = grid_.qt;
    for (size_t r = from; r < to; ++r) {
        const rtf::Row& row = grid_.model->rows[r];
        int startCol = 0;
        for (size_t i = 0; i < row.cells.size() && startCol < columns; ++i) {
            const rtf::Cell& cell = row.cells[i];
            // The cell's moved edge is in the grid, so the search finds its exact index, which is
            // the last column the cell covers.
            int endCol = static_cast<int>(
                std::lower_bound(grid_.edges.begin(), grid_.edges.end(), grid_.rowEdges[r][i]) -
                grid_.edges.begin());
            // A row that ends short of the grid has its last cell stretched, so no unused columns
            // stay behind it; the stored edge still tells its real width.
            if (i + 1 == row.cells.size()) endCol = columns - 1;
            endCol = std::clamp(endCol, startCol, columns - 1);
            if (endCol > startCol) table->mergeCells(static_cast<int>(r), startCol, 1, endCol - startCol + 1);
            QTextTableCell qc = table->cellAt(static_cast<int>(r), startCol);
            QTextTableCellFormat cf = qc.format().toTableCellFormat();
            cf.setLeftPadding(std::max(0, row.gap) * units_.scaledPerTwip);
            cf.setRightPadding(std::max(0, row.gap) * units_.scaledPerTwip);
            cf.setTopPadding(0);
            cf.setBottomPadding(0);
            cf.setTopBorder(std::max(0, cell.borderTop) * units_.scaledPerTwip);
            cf.setLeftBorder(std::max(0, cell.borderLeft) * units_.scaledPerTwip);
            cf.setBottomBorder(std::max(0, cell.borderBottom) * units_.scaledPerTwip);
            cf.setRightBorder(std::max(0, cell.borderRight) * units_.scaledPerTwip);
            cf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cf.setBorderBrush(QBrush(Qt::black));
            // The unclamped numbers, which ReadTable takes instead of the padding and border
            // widths above.
            cf.setProperty(kCellEdge, cell.rightEdge);
            cf.setProperty(kBorderTop, cell.borderTop);
            cf.setProperty(kBorderLeft, cell.borderLeft);
            cf.setProperty(kBorderBottom, cell.borderBottom);
            cf.setProperty(kBorderRight, cell.borderRight);
            if (i == 0) {
                cf.setProperty(kRowGap, row.gap);
                cf.setProperty(kRowLeft, row.left);
            }
            // Must come before the paragraphs: the first one merges its mark's format into the
            // cell's format, and setting the cell format afterwards would wipe that out.
            qc.setFormat(cf);
            QTextCursor cc = qc.firstCursorPosition();
            // Lists do not run from one cell into the next.
            QTextList* cellList = nullptr;
            for (size_t k = 0; k < cell.paragraphs.size(); ++k)
                AddParagraph(cc, k == 0, cell.paragraphs[k], cellList);
            startCol = endCol + 1;
        }
    }
    grid_.added = to;
}

// Replaces the whole content of doc. The outer edit block must be opened after clear and closed
// after the builder's last insertion, or the layout would run in between.
void BuildDocument(QTextDocument& doc, const rtf::Story& story, const RichUnits& units) {
    doc.clear();
    QTextCursor all(&doc);
    all.beginEditBlock(); // one layout for the whole document
    DocumentBuilder b(doc, units);
    b.AddStory(story);
    all.endEditBlock();
}

// Takes the units the document was built with: blocks and cells without stored numbers are
// converted back through them.
rtf::Story ReadStory(const QTextDocument& doc, const RichUnits& units) {
    std::vector<rtf::Block> out;
    ReadItems(doc.rootFrame()->begin(), units, out, false);
    rtf::NormalizeStory(out, false);
    return out;
}

// ---- positions --------------------------------------------------------------------------------------

bool IsFillerBlock(const QTextBlock& b) {
    // The mark alone is not enough, because InsertText copies block formats to new blocks and a
    // user can type into a filler. It must also be empty and stand right before a table.
    if (b.length() != 1 || !b.blockFormat().boolProperty(kFiller)) return false;
    const QTextBlock next = b.next();
    if (!next.isValid()) return false;
    QTextTable* t = QTextCursor(next).currentTable();
    // Not at the table's very first position means that the next block is merely somewhere inside
    // a table.
    if (!t || t->firstPosition() != next.position()) return false;
    QTextFrame* container = Container(b);
    if (t->parentFrame() != container) return false;
    int first = container->firstPosition();
    // In a cell the container is the table, whose first position is that of its first cell; the
    // start of this block's own cell is what counts.
    if (auto* ct = qobject_cast<QTextTable*>(container)) first = ct->cellAt(b.position()).firstPosition();
    // A filler stands at the start of its container or right after another table. After an
    // ordinary paragraph, an empty block before a table is a real empty paragraph and counts.
    if (b.position() == first) return true;
    const QTextBlock prev = b.previous();
    return prev.isValid() && Container(prev) != container;
}

// The property can outlive its place through copying or deleting, so the block before must be a
// counted one in the same cell. Otherwise the block is read as a paragraph of its own.
bool ContinuesParagraph(const QTextBlock& b) {
    if (!b.blockFormat().boolProperty(kContinues)) return false;
    const QTextBlock prev = b.previous();
    return prev.isValid() && !IsFillerBlock(prev) && SameCell(prev, b);
}

int ModelLength(const QString& text) { return ModelOffset(text, static_cast<int>(text.size())); }

// Counts characters where Qt counts UTF-16 units. For "a", an emoji and "b" the Qt offset 3 gives
// 2; offset 2, in the middle of the pair, gives 1, the emoji's start. Offsets past the end count
// as the end.
int ModelOffset(const QString& text, int qtOffset) {
    const int n = std::min(qtOffset, static_cast<int>(text.size()));
    int m = 0;
    for (int i = 0; i < n; ++i, ++m) {
        if (QChar::isHighSurrogate(text[i].unicode()) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            if (i + 1 >= n) break; // inside the pair: where it starts
            ++i;
        }
    }
    return m;
}

// The reverse of ModelOffset; it steps over whole surrogate pairs, so the result never splits one.
// In the example there, 2 gives 3.
int QtOffset(const QString& text, int modelOffset) {
    int i = 0;
    for (int k = 0; k < modelOffset && i < text.size(); ++k) {
        if (QChar::isHighSurrogate(text[i].unicode()) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;
        ++i;
    }
    return i;
}

// To be called after each change of the document with the earliest position it touched. An edit in
// block 5 keeps the entries 0 to 3 and lets Ensure count anew from block 4. Entries before that
// stay valid because a start depends only on the blocks ahead of it.
void PositionMap::Changed(int qtPosition) {
    const QTextBlock b = doc_.findBlock(std::max(0, qtPosition));
    // The block before an edit may become or stop being a filler.
    const int n = b.isValid() ? std::max(0, b.blockNumber() - 1) : std::max(0, doc_.blockCount() - 2);
    if (n < static_cast<int>(blocks_.size())) blocks_.resize(static_cast<size_t>(n));
}

// Extends the map from its last valid entry to the end of the document, and does nothing when it
// is complete. An edit not reported to Changed is noticed here only if fewer blocks are left than
// the map holds.
void PositionMap::Ensure() {
    if (static_cast<int>(blocks_.size()) > doc_.blockCount()) blocks_.clear();
    QTextBlock b = blocks_.empty() ? doc_.begin() : doc_.findBlockByNumber(static_cast<int>(blocks_.size()));
    int model = 0;
    if (!blocks_.empty()) {
        const Block& l = blocks_.back();
        model = l.modelStart + (l.counted ? l.modelLength + 1 : 0);
    }
    for (; b.isValid(); b = b.next()) {
        Block e;
        e.qtStart = b.position();
        // A filler gets the start of the block after it, as it adds nothing to the count.
        e.modelStart = model;
        e.counted = !IsFillerBlock(b);
        if (e.counted) {
            // Qualified because the member function of that name would hide the free one.
            e.modelLength = priv::ModelLength(b.text());
            e.continues = ContinuesParagraph(b);
            model += e.modelLength + 1;
        }
        blocks_.push_back(e);
    }
}

const std::vector<PositionMap::Block>& PositionMap::Blocks() {
    Ensure();
    return blocks_;
}

// The number of model characters with one mark for each counted block, the last included. Two
// paragraphs "ab" and "c" give 3 + 2 = 5.
int PositionMap::ModelLength() {
    Ensure();
    if (blocks_.empty()) return 1;
    const Block& l = blocks_.back();
    return l.modelStart + (l.counted ? l.modelLength + 1 : 0);
}

// A position in a filler becomes the first one of the table behind it. The clamp ends at the place
// before the document's last mark, the furthest a cursor can go.
int PositionMap::ToModel(int qtPosition) {
    Ensure();
    if (blocks_.empty()) return 0;
    qtPosition = std::clamp(qtPosition, 0, std::max(0, doc_.characterCount() - 1));
    const QTextBlock b = doc_.findBlock(qtPosition);
    if (!b.isValid()) return 0;
    const Block& e = blocks_[static_cast<size_t>(b.blockNumber())];
    if (!e.counted) return e.modelStart;
    return e.modelStart + ModelOffset(b.text(), qtPosition - e.qtStart);
}

int PositionMap::ToQt(int modelPosition) {
    const int total = ModelLength();
    if (blocks_.empty()) return 0;
    modelPosition = std::clamp(modelPosition, 0, std::max(0, total - 1));
    // Finds the last block that starts at or before the position. A filler and the first cell
    // after it share a start, so this picks the cell, and a cursor does not land in the filler.
    auto it = std::upper_bound(blocks_.begin(), blocks_.end(), modelPosition,
                               [](int m, const Block& e) { return m < e.modelStart; });
    size_t idx = static_cast<size_t>(std::max<std::ptrdiff_t>(0, it - blocks_.begin() - 1));
    while (idx > 0 && !blocks_[idx].counted) --idx;
    const Block& e = blocks_[idx];
    const QTextBlock b = doc_.findBlockByNumber(static_cast<int>(idx));
    return e.qtStart + QtOffset(b.text(), modelPosition - e.modelStart);
}

// The document as one string, indexed by the positions PositionMap counts: a "\r" ends a
// paragraph, a "\f" stands for a page break, and pictures and fields are one object character.
std::u32string ModelCharacters(const QTextDocument& doc) {
    std::u32string out;
    out.reserve(static_cast<size_t>(doc.characterCount()));
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (IsFillerBlock(b)) continue;
        // The block before has already ended with "\r"; since it is just a piece of the same
        // paragraph, that mark is the page break. The length does not change.
        if (!out.empty() && ContinuesParagraph(b)) out.back() = U'\f';
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.isValid()) continue;
            const rtf::CharFormat mf = ModelCharFormat(fr.charFormat());
            const std::string u8 = ModelRunText(fr.text(), mf);
            const bool isBreak = fr.charFormat().objectType() == kBreakObject;
            size_t i = 0;
            while (i < u8.size()) {
                const char32_t c = rtf::NextChar(u8, i);
                out += isBreak && c == kObjectChar ? U'\f' : c;
            }
        }
        out += U'\r';
    }
    return out;
}

// Puts back images missing from the document's resources, from the bytes in their formats. It
// works on whole blocks, from the one holding from up to those starting before to, and leaves
// names already registered alone.
void RegisterImages(QTextDocument& doc, int from, int to) {
    for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.isValid() || !fr.charFormat().isImageFormat()) continue;
            const QTextImageFormat f = fr.charFormat().toImageFormat();
            const QUrl name(f.name());
            if (!f.hasProperty(kPicBytes) || !doc.resource(QTextDocument::ImageResource, name).isNull()) continue;
            AddPictureResource(doc, f.name(), f.property(kPicBytes).toByteArray());
        }
    }
}

// The text as a reader sees it, with start and length counted in Qt's units within the block. A
// field gives its shown text for its one character, so "Page " and a field showing 12 have length
// 6 but return seven characters.
QString DrawnText(const QTextBlock& block, int start, int length) {
    QString out;
    const int from = block.position() + start, to = from + length;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        if (!fr.isValid() || fr.position() + fr.length() <= from || fr.position() >= to) continue;
        const int a = std::max(from, fr.position()), e = std::min(to, fr.position() + fr.length());
        if (fr.charFormat().objectType() == kFieldObject) {
            for (int i = a; i < e; ++i) out += fr.charFormat().stringProperty(kFieldText);
        } else {
            out += fr.text().mid(a - fr.position(), e - a);
        }
    }
    return out;
}

// The registration belongs to the document's present layout object; a document given another
// layout needs this call again before it can draw fields.
void InstallFieldHandler(QTextDocument& doc) {
    static FieldHandler* handler = new FieldHandler; // shared by every document, never freed
    doc.documentLayout()->registerHandler(kFieldObject, handler);
}

// Inserts plain text, each line end starting a paragraph with the format of the current block.
// "\r\n" counts as one line end, and a lone "\r" or "\n" as one each. A line end at the close of
// the text still makes an empty paragraph, which is why the loop runs once more at the text's end.
void InsertText(QTextCursor& cursor, std::string_view utf8, const rtf::CharFormat& format) {
    size_t s = 0;
    bool first = true;
    while (s <= utf8.size()) {
        size_t e = s;
        while (e < utf8.size() && utf8[e] != '\r' && utf8[e] != '\n') ++e;
        if (!first) cursor.insertBlock(cursor.blockFormat(), QtCharFormat(format));
        first = false;
        InsertRun(cursor, rtf::CleanRunText(utf8.substr(s, e - s)), format);
        if (e >= utf8.size()) break;
        s = e + ((utf8[e] == '\r' && e + 1 < utf8.size() && utf8[e + 1] == '\n') ? 2 : 1);
    }
}

// Applies a model format on top of an existing one. Properties that QtCharFormat does not set
// survive, among them the object type and the stored data of a picture, field or cell, so
// reformatting does not turn objects into plain characters.
QTextCharFormat Reformatted(const QTextCharFormat& original, const rtf::CharFormat& format) {
    QTextCharFormat r = original;
    const QTextCharFormat q = QtCharFormat(format);
    const QMap<int, QVariant> props = q.properties();
    for (auto it = props.cbegin(); it != props.cend(); ++it) r.setProperty(it.key(), it.value());
    // The automatic colour shows as a missing property, which the copying above cannot carry over;
    // the old colour has to be removed by hand.
    if (!q.hasProperty(QTextFormat::ForegroundBrush)) r.clearForeground();
    return r;
}

// Builds the blocks in a temporary document and pastes them as a fragment in place of the cursor's
// selection, which lets Qt join them to the text around.
void InsertBlocks(QTextCursor& cursor, const rtf::Story& blocks) {
    if (blocks.empty()) return;
    QTextDocument temp;
    DocumentBuilder builder(temp, RichUnits::Screen());
    builder.AddStory(blocks);
    QTextCursor all(&temp);
    all.select(QTextCursor::Document);
    const QTextDocumentFragment fragment(all);
    // Taken before the insertion, which replaces the selection and leaves the cursor behind the
    // new text. The two positions bound the range whose images need registering here, as the
    // temporary document takes its own resources with it.
    const int from = cursor.selectionStart();
    cursor.insertFragment(fragment);
    RegisterImages(*cursor.document(), from, cursor.position());
}

} // namespace vcl::priv
