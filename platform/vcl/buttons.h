// TSpeedButton: a windowless, never focused button with a glyph, a flat hot look and
// grouping (GroupIndex, Down, AllowAllUp).
#pragma once

#include <memory>

#include "platform/vcl/bitmap.h"
#include "platform/vcl/controls.h"

namespace vcl {

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;

    // The glyph's bottom-left pixel is its transparent colour; the disabled look is
    // made from it (greyed), as with one glyph image.
    TBitmap& Glyph() { return *glyph_; }
    void SetGlyph(const TBitmap* b);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int n) { numGlyphs_ = n < 1 ? 1 : n > 4 ? 4 : n; Invalidate(); }
    bool Flat() const { return flat_; }
    void SetFlat(bool v) { flat_ = v; Invalidate(); }
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout l) { layout_ = l; Invalidate(); }
    int Margin() const { return margin_; }
    void SetMargin(int m) { margin_ = m; Invalidate(); }
    int Spacing() const { return spacing_; }
    void SetSpacing(int s) { spacing_ = s; Invalidate(); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { transparent_ = v; Invalidate(); }
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int g) { groupIndex_ = g; }
    bool Down() const { return down_; }
    void SetDown(bool v);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool v);
    TButtonState State() const { return state_; }
    // The flat hot look is on (the mouse is over the button).
    bool Hot() const { return mouseIn_; }

    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    // Fires OnMouseUp, then clicks when released over the button.
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void CMMouseEnter(TMessage& message) override;
    void CMMouseLeave(TMessage& message) override;

protected:
    void TextChanged() override { Invalidate(); }
    void EnabledChanged() override;

private:
    void UpdateExclusive();
    std::unique_ptr<TBitmap> glyph_;
    int numGlyphs_ = 1;
    bool flat_ = false;
    TButtonLayout layout_ = blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
    bool transparent_ = true;
    int groupIndex_ = 0;
    bool down_ = false;
    bool allowAllUp_ = false;
    bool dragging_ = false;
    bool mouseIn_ = false;
    TButtonState state_ = bsUp;
};

} // namespace vcl
