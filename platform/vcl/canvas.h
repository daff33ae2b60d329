// Drawing surface with GDI semantics: TextOut at the top-left corner filling the text
// background unless the brush is clear, LineTo leaving out the end pixel, rectangles
// end-exclusive. A canvas draws onto whatever device the layer binds it to: a control
// while it paints, a bitmap, later a printer or a recording device.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"
#include "platform/vcl/types.h"

namespace vcl {

class TGraphic;

enum TCopyMode { cmSrcCopy, cmSrcAnd, cmSrcPaint, cmSrcInvert, cmMergeCopy, cmBlackness, cmWhiteness };

struct TSize {
    int cx = 0;
    int cy = 0;
};

class TCanvas {
public:
    TCanvas();
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont& Font() { return font_; }
    void SetFont(const TFont& f) { font_.Assign(f); }
    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }
    TPoint PenPos() const { return penPos_; }
    void SetPenPos(TPoint p) { penPos_ = p; }
    TCopyMode CopyMode() const { return copyMode_; }
    void SetCopyMode(TCopyMode m) { copyMode_ = m; }

    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    // The dotted focus frame, drawn by inverting pixels (drawing it twice removes it).
    void DrawFocusRect(const TRect& r);
    void Ellipse(int x1, int y1, int x2, int y2);
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    void Polygon(const std::vector<TPoint>& points);
    void Polyline(const std::vector<TPoint>& points);
    void TextOut(int x, int y, const std::string& text);
    void TextRect(const TRect& r, int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);
    TSize TextExtent(const std::string& text);
    // DrawText of the Windows API with the DT_ flags used here. Returns the text height;
    // DT_CALCRECT only measures and widens / heightens r.
    int DrawText(const std::string& text, TRect& r, unsigned flags);
    void Draw(int x, int y, TGraphic* graphic);
    void StretchDraw(const TRect& r, TGraphic* graphic);
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& src);

    TColor Pixels(int x, int y);
    void SetPixels(int x, int y, TColor c);

    TRect ClipRect();
    void SetClipRect(const TRect& r);
    void RemoveClipRect();

    // True while a device is bound (a control's canvas only while it paints).
    bool HasDevice();

    struct Impl;
    Impl& impl() { return *d_; }

private:
    TFont font_;
    TPen pen_;
    TBrush brush_;
    TPoint penPos_;
    TCopyMode copyMode_ = cmSrcCopy;
    std::unique_ptr<Impl> d_;
};

// Draws a 3-D frame width pixels deep and shrinks r by it.
void Frame3D(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, int width);

// Caption text without accelerator marks: "&&" -> "&", a single "&" dropped.
std::string StripHotkey(const std::string& caption);

} // namespace vcl
