/*
 * Carries out VCL canvas operations with a QPainter and follows GDI's pixel rules where Qt's
 * differ. A drawing method typically logs itself, asks Impl::Require for a painter, applies pen
 * and brush, draws, and puts the composition mode back. The painter is either lent through
 * BindCanvas or opened on the bound bitmap when first needed; End closes only the second kind, and
 * has to run before the bitmap's pixels are read directly. Since logging comes before the device
 * check, a recording canvas needs no device.
 */
#include "platform/vcl/canvas.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/vcl/bitmap.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/qt_private.h"

namespace vcl {

// Drawing state behind a canvas. painter is the one in use; owned is set only when the canvas
// opened that painter itself on bitmap, so a lent painter is never ended here.
struct TCanvas::Impl {
    std::vector<std::string>* log = nullptr; // the recording device's operation log
    std::vector<priv::InkText>* texts = nullptr; // and the ink of its text runs
    // A counter, so nested operations can each raise and lower it; Log writes only at zero.
    int quiet = 0;                           // inside an operation already logged
    void Log(std::string line) {
        if (log && quiet == 0) log->push_back(std::move(line));
    }
    QPainter* painter = nullptr;
    std::unique_ptr<QPainter> owned;
    TBitmap* bitmap = nullptr;
    bool clipSet = false;
    // The clip that a lent painter arrived with. SetClipRect stays inside it and RemoveClipRect
    // goes back to it.
    bool baseHasClip = false;
    QRegion baseClip;

    QPainter* Require();
    // Closes a painter opened by Require and leaves a lent one alone. Clip and shift set on the
    // closed painter are gone; the next Require starts with a fresh one.
    void End() {
        if (owned) {
            owned->end();
            owned.reset();
            painter = nullptr;
            clipSet = false;
        }
    }
};

QImage& BitmapRawImage(TBitmap& b); // bitmap.cpp

// Gives the painter to draw with, or null when there is none. A painter already present wins;
// otherwise one is opened on the bitmap and kept until End, so a run of operations shares it.
QPainter* TCanvas::Impl::Require() {
    if (painter) return painter;
    if (!bitmap) return nullptr;
    QImage& img = BitmapRawImage(*bitmap);
    if (img.isNull()) return nullptr;
    // Converted in place before the painter opens, because QPainter cannot draw on indexed images.
    // ARGB32 is kept as it is, so alpha is not lost.
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_RGB32);
    owned = std::make_unique<QPainter>(&img);
    painter = owned.get();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    baseHasClip = false;
    return painter;
}

namespace priv {
// Lends a painter to the canvas, or takes it away with null. The caller keeps ownership and must
// unbind it before destroying it. Any painter opened on a bitmap is closed first.
void BindCanvas(TCanvas& canvas, QPainter* painter) {
    auto& d = canvas.impl();
    d.End();
    d.painter = painter;
    d.clipSet = false;
    if (painter) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Noted now, before SetClipRect can change it, as this is the state RemoveClipRect has to
        // restore.
        d.baseHasClip = painter->hasClipping();
        d.baseClip = d.baseHasClip ? painter->clipRegion() : QRegion();
    }
}
// Only stores the pointer; the painter is opened by the first operation that calls Require.
void BindCanvasToBitmap(TCanvas& canvas, TBitmap* bitmap) { canvas.impl().bitmap = bitmap; }
void SetCanvasLog(TCanvas& canvas, std::vector<std::string>* log) { canvas.impl().log = log; }
void SetCanvasTexts(TCanvas& canvas, std::vector<InkText>* texts) { canvas.impl().texts = texts; }
void LogCanvas(TCanvas& canvas, const std::string& line) { canvas.impl().Log(line); }
void EndCanvasPainter(TCanvas& canvas) { canvas.impl().End(); }
void DrawImage(TCanvas& canvas, int x, int y, const QImage& image) {
    canvas.impl().Log("DrawImage " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(image.width()) +
                      "x" + std::to_string(image.height()));
    if (QPainter* p = canvas.impl().Require()) p->drawImage(QPoint(x, y), image);
}
// The shift adds to the ones before it, and on a painter opened by the canvas it lasts only until
// End.
void ShiftCanvas(TCanvas& canvas, int dx, int dy) {
    if (QPainter* p = canvas.impl().Require()) p->translate(dx, dy);
}
QPainter* CanvasPainter(TCanvas& canvas) { return canvas.impl().Require(); }
} // namespace priv

TCanvas::TCanvas() : d_(std::make_unique<Impl>()) { priv::EnsureApp(); }
TCanvas::~TCanvas() { d_->End(); }

// Asking may open the painter on the bitmap and convert its image, as a drawing call would.
bool TCanvas::HasDevice() { return d_->Require() != nullptr; }

namespace {

// ---- operation log text ----------------------------------------------------------

std::string Hex(TColor c) {
    static const char* digits = "0123456789ABCDEF";
    // Resolves system colours first, so the log shows the colour really used.
    const TColor rgb = ColorToRGB(c);
    const int v[3] = {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
    std::string s = "#";
    // Two hex digits a channel, high half first: 202 is 12 * 16 + 10 and gives CA.
    for (int x : v) {
        s += digits[x >> 4];
        s += digits[x & 15];
    }
    return s;
}

std::string Pt(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
std::string Box(const TRect& r) { return Pt(r.Left, r.Top) + " " + Pt(r.Right, r.Bottom); }

std::string PenText(TPen& p) {
    if (p.Style() == psClear) return "pen none";
    // Indexed by the pen style's number, so the order must follow TPenStyle. The empty sixth entry
    // holds the place of psClear, which has returned above.
    static const char* const kStyles[] = {"", " dash", " dot", " dashdot", " dashdotdot", "", " inside"};
    return "pen " + Hex(p.Color()) + " w" + std::to_string(p.Width()) + kStyles[p.Style()];
}

std::string BrushText(TBrush& b) {
    if (b.Style() == bsClear) return "brush none";
    if (b.Style() == bsSolid) return "brush " + Hex(b.Color());
    return "brush " + Hex(b.Color()) + " hatch" + std::to_string(static_cast<int>(b.Style()));
}

std::string FontText(TFont& f) {
    std::string s = "font \"" + f.Name() + "\" " + std::to_string(f.Size()) + "pt";
    if (f.Style().Contains(fsBold)) s += " bold";
    if (f.Style().Contains(fsItalic)) s += " italic";
    if (f.Style().Contains(fsUnderline)) s += " underline";
    if (f.Style().Contains(fsStrikeOut)) s += " strikeout";
    return s + " " + Hex(f.Color());
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

Qt::PenStyle QtPenStyle(TPenStyle s) {
    switch (s) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// Sets pen and composition mode on the painter. The mode stays after the call and would affect
// later drawing, so callers set it back to SourceOver. A clear pen returns before the mode is
// touched.
void ApplyPen(QPainter* p, TPen& pen) {
    if (pen.Style() == psClear) {
        p->setPen(Qt::NoPen);
        return;
    }
    QPen q(priv::ToQColor(pen.Color()));
    q.setWidth(pen.Width());
    q.setStyle(QtPenStyle(pen.Style()));
    // Wide pens end and join round, as geometric GDI pens do.
    q.setCapStyle(pen.Width() > 1 ? Qt::RoundCap : Qt::FlatCap);
    q.setJoinStyle(pen.Width() > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    p->setPen(q);
    switch (pen.Mode()) {
    case pmXor: p->setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case pmNotXor: p->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination); break;
    case pmNot: p->setCompositionMode(QPainter::RasterOp_NotDestination); break;
    default: p->setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    }
}

QBrush QtBrush(TBrush& b) {
    const QColor c = priv::ToQColor(b.Color());
    switch (b.Style()) {
    case bsClear: return QBrush(Qt::NoBrush);
    case bsHorizontal: return QBrush(c, Qt::HorPattern);
    case bsVertical: return QBrush(c, Qt::VerPattern);
    case bsFDiagonal: return QBrush(c, Qt::BDiagPattern);
    case bsBDiagonal: return QBrush(c, Qt::FDiagPattern);
    case bsCross: return QBrush(c, Qt::CrossPattern);
    case bsDiagCross: return QBrush(c, Qt::DiagCrossPattern);
    default: return QBrush(c);
    }
}

void ApplyBrush(QPainter* p, TBrush& b) {
    p->setBrush(QtBrush(b));
    p->setBackgroundMode(Qt::TransparentMode); // hatches leave the background alone
}

// Normalises to Left <= Right, Top <= Bottom.
TRect Ordered(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The outline rectangle GDI strokes for an end-exclusive box.
QRect OutlineRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1); }

// A one-pixel line from a to b without the end pixel (Bresenham).
void ThinLine(QPainter* p, int x0, int y0, int x1, int y1) {
    // err tracks the distance from the ideal line, with dy kept negative. From (0,0) to (3,1) it
    // starts at 2 and yields (0,0), (1,0) and (2,1); the end (3,1) is left out.
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    QVector<QPoint> pts;
    pts.reserve(std::max(dx, -dy) + 1);
    while (!(x0 == x1 && y0 == y1)) {
        pts.append(QPoint(x0, y0));
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
    // Equal end points give no pixels. Leaving out the end also means joined segments do not paint
    // their shared pixel twice, which would cancel out with an xor pen.
    if (!pts.isEmpty()) p->drawPoints(pts.constData(), static_cast<int>(pts.size()));
}

} // namespace

void TCanvas::LineTo(int x, int y) {
    // Copied because penPos_ moves on before the drawing, and it moves even when there is no
    // device or the pen is clear.
    const TPoint from = penPos_;
    d_->Log("LineTo " + Pt(from.X, from.Y) + " " + Pt(x, y) + " " + PenText(pen_));
    penPos_ = {x, y};
    QPainter* p = d_->Require();
    if (!p || pen_.Style() == psClear) return;
    ApplyPen(p, pen_);
    // Only thin solid lines take the exact pixel path; dashes and wide pens need Qt's own
    // stroking.
    if (pen_.Width() <= 1 && (pen_.Style() == psSolid || pen_.Style() == psInsideFrame)) {
        ThinLine(p, from.X, from.Y, x, y);
    } else {
        p->drawLine(from.X, from.Y, x, y);
    }
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Corners may come in any order, and the right and bottom edges are exclusive. A box without width
// or height is logged but draws nothing.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    d_->Log("Rectangle " + Box({x1, y1, x2, y2}) + " " + PenText(pen_) + " " + BrushText(brush_));
    QPainter* p = d_->Require();
    if (!p) return;
    const TRect r = Ordered(x1, y1, x2, y2);
    if (r.Width() <= 0 || r.Height() <= 0) return;
    ApplyBrush(p, brush_);
    if (pen_.Style() == psClear) {
        // Without a pen GDI fills one pixel less in each direction.
        if (brush_.Style() != bsClear) p->fillRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1), QtBrush(brush_));
        return;
    }
    ApplyPen(p, pen_);
    if (pen_.Width() <= 1) {
        // With a thin pen the fill covers the whole box and the outline is drawn over it without a
        // brush. Wide pens leave both to drawRect.
        if (brush_.Style() != bsClear) p->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), QtBrush(brush_));
        p->setBrush(Qt::NoBrush);
    }
    // Qt's outline reaches one pixel past the given size, hence the smaller rectangle: for edges
    // 10 and 20 the width is 9 and columns 10 to 19 are painted.
    p->drawRect(OutlineRect(r));
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Fills up to but not including Right and Bottom, using the brush alone; swapped corners are put
// in order first.
void TCanvas::FillRect(const TRect& r0) {
    d_->Log("FillRect " + Box(r0) + " " + BrushText(brush_));
    QPainter* p = d_->Require();
    if (!p || brush_.Style() == bsClear) return;
    const TRect r = Ordered(r0.Left, r0.Top, r0.Right, r0.Bottom);
    p->fillRect(priv::ToQRect(r), QtBrush(brush_));
}

// Draws a one-pixel frame inside the box with the brush, not the pen. For (0,0) to (4,3) that is
// rows 0 and 2 and columns 0 and 3.
void TCanvas::FrameRect(const TRect& r0) {
    d_->Log("FrameRect " + Box(r0) + " " + BrushText(brush_));
    QPainter* p = d_->Require();
    if (!p || brush_.Style() == bsClear) return;
    const TRect r = Ordered(r0.Left, r0.Top, r0.Right, r0.Bottom);
    if (r.Width() <= 0 || r.Height() <= 0) return;
    const QBrush b = QtBrush(brush_);
    p->fillRect(QRect(r.Left, r.Top, r.Width(), 1), b);
    p->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), b);
    p->fillRect(QRect(r.Left, r.Top, 1, r.Height()), b);
    p->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), b);
}

// Inverts a dotted frame, so drawing the same rectangle a second time removes it.
void TCanvas::DrawFocusRect(const TRect& r0) {
    d_->Log("DrawFocusRect " + Box(r0));
    QPainter* p = d_->Require();
    if (!p) return;
    const TRect r = Ordered(r0.Left, r0.Top, r0.Right, r0.Bottom);
    if (r.Width() <= 0 || r.Height() <= 0) return;
    QVector<QPoint> pts;
    // Every other pixel along the frame, as the platform's dotted pattern.
    for (int x = r.Left; x < r.Right; x += 2) {
        pts.append(QPoint(x, r.Top));
        // The checks for a height or width of one pixel keep a point from being listed twice, as a
        // second xor would undo the first.
        if (r.Height() > 1) pts.append(QPoint(x, r.Bottom - 1));
    }
    // Starts two below the corner, which the loop above has drawn, and stops before the bottom
    // row. For a 5 x 5 box the rows have dots at 0, 2 and 4, and the sides one at 2.
    for (int y = r.Top + 2; y < r.Bottom - 1; y += 2) {
        pts.append(QPoint(r.Left, y));
        if (r.Width() > 1) pts.append(QPoint(r.Right - 1, y));
    }
    // save and restore bring back the caller's pen and composition mode.
    p->save();
    p->setPen(QPen(Qt::white, 1));
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p->drawPoints(pts.constData(), static_cast<int>(pts.size()));
    p->restore();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    d_->Log("Ellipse " + Box({x1, y1, x2, y2}) + " " + PenText(pen_) + " " + BrushText(brush_));
    QPainter* p = d_->Require();
    if (!p) return;
    const TRect r = Ordered(x1, y1, x2, y2);
    ApplyPen(p, pen_);
    ApplyBrush(p, brush_);
    // The reduced rectangle keeps a thin outline within the end-exclusive box.
    p->drawEllipse(OutlineRect(r));
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    d_->Log("RoundRect " + Box({x1, y1, x2, y2}) + " " + Pt(x3, y3) + " " + PenText(pen_) + " " + BrushText(brush_));
    QPainter* p = d_->Require();
    if (!p) return;
    const TRect r = Ordered(x1, y1, x2, y2);
    ApplyPen(p, pen_);
    ApplyBrush(p, brush_);
    // x3 and y3 are the full width and height of the corner ellipse, while Qt wants radii: 10 and
    // 6 become 5.0 and 3.0.
    p->drawRoundedRect(OutlineRect(r), x3 / 2.0, y3 / 2.0);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::Polygon(const std::vector<TPoint>& pts) {
    // The point list is turned into text only when somebody records it.
    if (d_->log) {
        std::string s = "Polygon";
        for (const TPoint& t : pts) s += " " + Pt(t.X, t.Y);
        d_->Log(s + " " + PenText(pen_) + " " + BrushText(brush_));
    }
    QPainter* p = d_->Require();
    if (!p || pts.size() < 2) return;
    QPolygon poly;
    for (const TPoint& t : pts) poly << QPoint(t.X, t.Y);
    ApplyPen(p, pen_);
    ApplyBrush(p, brush_);
    // Closes the shape by itself. With the odd-even rule, areas enclosed twice stay unfilled, such
    // as the middle of a five-pointed star drawn in one stroke.
    p->drawPolygon(poly, Qt::OddEvenFill);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::Polyline(const std::vector<TPoint>& pts) {
    if (pts.empty()) return;
    if (d_->log) {
        std::string s = "Polyline";
        for (const TPoint& t : pts) s += " " + Pt(t.X, t.Y);
        d_->Log(s + " " + PenText(pen_));
    }
    QPainter* p = d_->Require();
    if (!p) return;
    if (pen_.Width() <= 1 && pen_.Style() == psSolid) {
        // The segments go through LineTo for its exact pixels, but quiet keeps them out of the
        // log, where the whole polyline is already one entry. The last point's pixel is left out,
        // as with LineTo.
        ++d_->quiet;
        MoveTo(pts[0].X, pts[0].Y);
        for (size_t i = 1; i < pts.size(); ++i) LineTo(pts[i].X, pts[i].Y);
        --d_->quiet;
        return;
    }
    QPolygon poly;
    for (const TPoint& t : pts) poly << QPoint(t.X, t.Y);
    ApplyPen(p, pen_);
    p->drawPolyline(poly);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

int TCanvas::TextWidth(const std::string& text) { return TextExtent(text).cx; }
int TCanvas::TextHeight(const std::string& text) { return TextExtent(text).cy; }

// Uses the painter only if one is present, so measuring does not open one on a bitmap. An empty
// text has width 0 but still the height of a line.
TSize TCanvas::TextExtent(const std::string& text) {
    const QFont f = priv::ToQFont(font_);
    QPainter* p = d_->painter;
    const QFontMetrics fm = p && p->device() ? QFontMetrics(f, p->device()) : QFontMetrics(f);
    return {fm.horizontalAdvance(priv::ToQ(text)), fm.height()};
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    d_->Log("TextOut " + Pt(x, y) + " " + Quoted(text) + " " + FontText(font_) + " " + BrushText(brush_));
    // Comes before the measuring, so that the extent is taken with the metrics of the device being
    // drawn on.
    QPainter* p = d_->Require();
    const TSize ext = TextExtent(text);
    if (p) {
        if (brush_.Style() != bsClear) p->fillRect(QRect(x, y, ext.cx, ext.cy), priv::ToQColor(brush_.Color()));
        p->setFont(priv::ToQFont(font_));
        p->setPen(priv::ToQColor(font_.Color()));
        // y is the top of the text, while Qt places the baseline: with y 5 and ascent 12 the
        // baseline is at 17.
        p->drawText(QPoint(x, y + p->fontMetrics().ascent()), priv::ToQ(text));
        if (d_->texts) {
            const QFontMetrics fm(p->font(), p->device());
            const QRect ink = fm.tightBoundingRect(priv::ToQ(text));
            // Text without visible ink, such as blanks, is not recorded.
            if (!ink.isEmpty()) {
                const int baseline = y + fm.ascent();
                // The recorded box runs from the height of capitals down to the baseline, so
                // descending strokes do not enlarge it. Left and right are where the ink begins
                // and ends, not the advance width.
                d_->texts->push_back({x + ink.left(), x + ink.right(), baseline - fm.capHeight(), baseline, text});
            }
        }
    }
    // The pen position ends up to the right of the text, with or without a device, so LineTo can
    // go on from there.
    penPos_ = {x + ext.cx, y};
}

// Unlike TextOut, this fills the whole rectangle and cuts the text off at its edges.
void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
    d_->Log("TextRect " + Box(r) + " " + Pt(x, y) + " " + Quoted(text) + " " + FontText(font_) + " " + BrushText(brush_));
    QPainter* p = d_->Require();
    if (!p) return;
    p->save();
    // Narrows the clip already in force instead of replacing it; restore brings that one back.
    p->setClipRect(priv::ToQRect(r), Qt::IntersectClip);
    if (brush_.Style() != bsClear) p->fillRect(priv::ToQRect(r), priv::ToQColor(brush_.Color()));
    p->setFont(priv::ToQFont(font_));
    p->setPen(priv::ToQColor(font_.Color()));
    p->drawText(QPoint(x, y + p->fontMetrics().ascent()), priv::ToQ(text));
    p->restore();
}

// Translates the platform's text flags to Qt's and returns the height of the text. With
// DT_CALCRECT it only measures: r is resized, and nothing is drawn or logged.
int TCanvas::DrawText(const std::string& text, TRect& r, unsigned flags) {
    int qf = 0;
    if (flags & DT_CENTER) qf |= Qt::AlignHCenter;
    else if (flags & DT_RIGHT) qf |= Qt::AlignRight;
    else qf |= Qt::AlignLeft;
    // Vertical centring and bottom alignment count only together with DT_SINGLELINE; otherwise the
    // text starts at the top.
    if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER)) qf |= Qt::AlignVCenter;
    else if ((flags & DT_SINGLELINE) && (flags & DT_BOTTOM)) qf |= Qt::AlignBottom;
    else qf |= Qt::AlignTop;
    if (flags & DT_WORDBREAK) qf |= Qt::TextWordWrap;
    if (flags & DT_SINGLELINE) qf |= Qt::TextSingleLine;
    if (flags & DT_EXPANDTABS) qf |= Qt::TextExpandTabs;
    if (flags & DT_NOCLIP) qf |= Qt::TextDontClip;
    std::string shown = text;
    if (!(flags & DT_NOPREFIX)) shown = StripHotkey(text);
    // CR LF is one line break.
    QString q = priv::ToQ(shown);
    // Pairs are replaced first; a lone CR handled earlier would turn each CR LF into two breaks.
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QChar('\r'), QChar('\n'));
    const QFont f = priv::ToQFont(font_);
    if (flags & DT_CALCRECT) {
        QPainter* p = d_->painter;
        const QFontMetrics fm = p && p->device() ? QFontMetrics(f, p->device()) : QFontMetrics(f);
        // The given width limits the text only when wrapping is asked for and r has a width.
        // Otherwise a very large one keeps lines from being broken.
        const int w = (flags & DT_WORDBREAK) && r.Width() > 0 ? r.Width() : 1 << 20;
        QRect br = fm.boundingRect(QRect(r.Left, r.Top, w, 1 << 20), qf & ~(Qt::AlignVCenter | Qt::AlignBottom), q);
        // An empty text still measures one line, so r does not collapse to height 0.
        if (q.isEmpty()) br.setHeight(fm.height());
        r.Right = r.Left + br.width();
        r.Bottom = r.Top + br.height();
        return br.height();
    }
    d_->Log("DrawText " + Box(r) + " flags " + std::to_string(flags) + " " + Quoted(text) + " " + FontText(font_) + " " +
            BrushText(brush_));
    QPainter* p = d_->Require();
    if (!p) return 0;
    p->setFont(f);
    const QRect box = priv::ToQRect(r);
    QRect used;
    if (brush_.Style() != bsClear) {
        used = p->fontMetrics().boundingRect(box, qf, q);
        // The background goes behind the text only, and never outside the box.
        p->fillRect(used.intersected(box), priv::ToQColor(brush_.Color()));
    }
    p->setPen(priv::ToQColor(font_.Color()));
    p->drawText(box, qf, q, &used);
    return used.height();
}

// A null or empty picture is skipped before the log, so it leaves no entry.
void TCanvas::Draw(int x, int y, TGraphic* g) {
    if (!g || g->Empty()) return;
    d_->Log("Draw " + Pt(x, y) + " " + std::to_string(g->Width()) + "x" + std::to_string(g->Height()) +
            (g->Transparent() ? " transparent" : ""));
    QPainter* p = d_->Require();
    if (!p) return;
    p->drawImage(QPoint(x, y), priv::GraphicImage(*g, g->Transparent()));
}

namespace priv {
// Draws a reduced picture with smooth scaling. When neither side shrinks, or the target is empty,
// StretchDraw takes over and writes the log entry itself; the entry below has the same form, so
// the log does not tell the two ways apart.
void StretchDrawSmooth(TCanvas& canvas, const TRect& r, TGraphic* g) {
    if (!g || g->Empty()) return;
    const int w = r.Right - r.Left, h = r.Bottom - r.Top;
    if (w <= 0 || h <= 0 || (w >= g->Width() && h >= g->Height())) {
        canvas.StretchDraw(r, g);
        return;
    }
    canvas.impl().Log("StretchDraw " + Box(r) + " " + std::to_string(g->Width()) + "x" + std::to_string(g->Height()) +
                      (g->Transparent() ? " transparent" : ""));
    QPainter* p = canvas.impl().Require();
    if (!p) return;
    // Scaled to the device's pixels, so a high-density screen gets no second, blurring pass.
    const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    // With w 100 and a pixel ratio of 1.5 the image is made 150 pixels wide and then drawn into
    // the 100 logical units, one image pixel to each device pixel.
    const QImage klein = GraphicImage(*g, g->Transparent())
                             .scaled(static_cast<int>(std::lround(w * dpr)), static_cast<int>(std::lround(h * dpr)),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p->drawImage(ToQRect(r), klein);
}
} // namespace priv

void TCanvas::StretchDraw(const TRect& r, TGraphic* g) {
    if (!g || g->Empty()) return;
    d_->Log("StretchDraw " + Box(r) + " " + std::to_string(g->Width()) + "x" + std::to_string(g->Height()) +
            (g->Transparent() ? " transparent" : ""));
    QPainter* p = d_->Require();
    if (!p) return;
    // Smooth transforms are switched off when the painter is set up, so scaled pixels keep hard
    // edges.
    p->drawImage(priv::ToQRect(r), priv::GraphicImage(*g, g->Transparent()));
}

// Copies only from a canvas bound to a bitmap, and not from itself; in other cases just the log
// entry is made.
void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& src) {
    d_->Log("CopyRect " + Box(dest) + " from " + Box(src));
    QPainter* p = d_->Require();
    if (!p || !source.d_->bitmap || &source == this) return;
    // Finishes the source's open painter before its image is read. This also drops a clip or shift
    // set on that painter.
    source.d_->End();
    const QImage img = BitmapRawImage(*source.d_->bitmap);
    p->drawImage(priv::ToQRect(dest), img, priv::ToQRect(src));
}

TColor TCanvas::Pixels(int x, int y) {
    if (d_->bitmap) {
        // Closes the open painter before the pixels are read; the next drawing call opens another.
        d_->End();
        return d_->bitmap->Pixel(x, y);
    }
    QPainter* p = d_->painter;
    // The device type is what makes the cast below valid. Other devices, such as a window, cannot
    // be read back and give clNone.
    if (p && p->device() && p->device()->devType() == QInternal::Image) {
        const QImage* img = static_cast<const QImage*>(p->device());
        // Brings canvas coordinates to device pixels: after a shift by (10,5), the point (2,3) is
        // read at (12,8).
        const QPoint dp = p->transform().map(QPoint(x, y));
        if (!img->rect().contains(dp)) return clNone;
        const QRgb c = img->pixel(dp);
        return RGB(qRed(c), qGreen(c), qBlue(c));
    }
    return clNone;
}

void TCanvas::SetPixels(int x, int y, TColor c) {
    d_->Log("SetPixel " + Pt(x, y) + " " + Hex(c));
    // Writes straight into the bitmap only while no painter is open on it. Otherwise the point
    // goes through the painter, which also applies its clip and shift.
    if (d_->bitmap && !d_->owned) {
        d_->bitmap->SetPixel(x, y, c);
        return;
    }
    QPainter* p = d_->Require();
    if (!p) return;
    p->setPen(QPen(priv::ToQColor(c), 1));
    p->drawPoint(x, y);
}

// Gives the area that can be drawn on, in canvas coordinates: the clip's bounds, or else the whole
// device. A 100 x 50 device shifted by (10,5) gives (-10,-5) to (90,45). Without a device the
// result is an empty rectangle.
TRect TCanvas::ClipRect() {
    QPainter* p = d_->Require();
    if (!p) return {};
    QRect r = p->hasClipping() ? p->clipBoundingRect().toAlignedRect()
                               : p->transform().inverted().mapRect(QRect(QPoint(0, 0), QSize(p->device()->width(), p->device()->height())));
    // Adds the width to the left edge because QRect::right() is the last column inside, one less
    // than the exclusive edge wanted here.
    return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

void TCanvas::SetClipRect(const TRect& r) {
    d_->Log("ClipRect " + Box(r));
    QPainter* p = d_->Require();
    if (!p) return;
    if (d_->baseHasClip) {
        // Goes back to the lent painter's clip first, so a new rectangle replaces the previous one
        // instead of narrowing it further, yet cannot reach outside the area lent.
        p->setClipRegion(d_->baseClip);
        p->setClipRect(priv::ToQRect(r), Qt::IntersectClip);
    } else {
        p->setClipRect(priv::ToQRect(r));
    }
    d_->clipSet = true;
}

void TCanvas::RemoveClipRect() {
    d_->Log("RemoveClipRect");
    QPainter* p = d_->painter;
    // Does nothing unless SetClipRect came before, so a clip set by the painter's owner stays in
    // place.
    if (!p || !d_->clipSet) return;
    if (d_->baseHasClip) p->setClipRegion(d_->baseClip);
    else p->setClipping(false);
    d_->clipSet = false;
}

// Draws nested one-pixel frames, left and top in topColor, right and bottom in bottomColor, and
// shrinks r by width on each side so the caller can go on inside it. The canvas pen stays changed
// afterwards.
void Frame3D(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, int width) {
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(psSolid);
    // Right and Bottom become the last pixels inside while the frames are drawn, and are made
    // exclusive again at the end. With width 1, (0,0) to (23,22) becomes (1,1) to (22,21).
    --r.Bottom;
    --r.Right;
    for (int i = 0; i < width; ++i) {
        canvas.Pen().SetColor(topColor);
        canvas.Polyline({{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}});
        canvas.Pen().SetColor(bottomColor);
        // Ends at Left - 1 because the end pixel is not drawn; this way the bottom-left corner is
        // painted, in bottomColor.
        canvas.Polyline({{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left - 1, r.Bottom}});
        ++r.Left;
        ++r.Top;
        --r.Right;
        --r.Bottom;
    }
    ++r.Bottom;
    ++r.Right;
}

// Removes the marks for shortcut letters and turns a doubled one into a plain ampersand: "&Save &&
// Exit" becomes "Save & Exit". A single one at the end is dropped too.
std::string StripHotkey(const std::string& caption) {
    std::string out;
    out.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                // Skips the second of the pair, which would otherwise be taken as a mark of its
                // own.
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

} // namespace vcl
