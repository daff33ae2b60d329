/*
 * Keeps the pressed, grouped and hot state of a windowless button and paints it. Mouse events move
 * state_ and dragging_ along; a release over the button toggles Down if it belongs to a group, and
 * then calls Click. Buttons with one parent and the same nonzero group number form a group, where
 * pressing one raises the others by writing their fields directly. Paint works out frame, glyph
 * and caption afresh from state_, mouseIn_ and the layout fields, so a change needs no more than
 * Invalidate to show.
 */
#include "platform/vcl/buttons.h"

#include "platform/vcl/qt_private.h"

namespace vcl {

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), glyph_(std::make_unique<TBitmap>()) {
    glyph_->OnChange = [this] { Invalidate(); };
    SetControlStyle(TControlStyle{csCaptureMouse, csDoubleClicks}); // clicks come from MouseUp
    SetBounds(0, 0, 23, 22);
}

// The callback holds this, so it is cut before the members and the base class go; a late change of
// the glyph must not reach a half-destroyed button.
TSpeedButton::~TSpeedButton() { glyph_->OnChange = nullptr; }

// Null empties the glyph by giving it size 0 x 0, which Paint then takes as no glyph at all.
void TSpeedButton::SetGlyph(const TBitmap* b) {
    if (b) glyph_->Assign(*b);
    else glyph_->SetSize(0, 0);
    Invalidate();
}

void TSpeedButton::EnabledChanged() {
    // down_ survives being disabled, so enabling the button again brings back bsExclusive instead
    // of bsUp.
    state_ = Enabled() ? (down_ ? bsExclusive : bsUp) : bsDisabled;
    if (!Enabled()) mouseIn_ = false;
    TGraphicControl::EnabledChanged();
}

void TSpeedButton::SetDown(bool v) {
    // Outside a group there is no lasting pressed state: with group 0 any request becomes false.
    if (groupIndex_ == 0) v = false;
    if (v == down_) return;
    // Without allowAllUp_ a pressed button cannot be raised from here. It comes up only when
    // another one in the group goes down, through UpdateExclusive.
    if (down_ && !allowAllUp_) return;
    down_ = v;
    state_ = v ? bsExclusive : bsUp;
    Invalidate();
    if (v) UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool v) {
    if (v == allowAllUp_) return;
    allowAllUp_ = v;
    UpdateExclusive();
}

// Brings the siblings of the same group in line with this button. It writes their down_ directly,
// because SetDown would refuse to raise a button while allowAllUp_ is false. allowAllUp_ is copied
// as well, so the whole group shares one value.
void TSpeedButton::UpdateExclusive() {
    if (groupIndex_ == 0 || !Parent()) return;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* b = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
        if (!b || b == this || b->groupIndex_ != groupIndex_) continue;
        if (down_ && b->down_) {
            b->down_ = false;
            b->state_ = b->Enabled() ? bsUp : bsDisabled;
            b->Invalidate();
        }
        b->allowAllUp_ = allowAllUp_;
    }
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button == mbLeft && Enabled()) {
        if (!down_) {
            state_ = bsDown;
            Invalidate();
        }
        // Set for a button that is already down too, so that its release reaches the toggle in
        // MouseUp.
        dragging_ = true;
    }
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    if (!dragging_) return;
    const bool inside = x >= 0 && x < Width() && y >= 0 && y <= Height();
    // Dragging off the button shows its resting look again, and coming back shows it pressed;
    // down_ itself waits for the release.
    const TButtonState s = inside ? bsDown : (down_ ? bsExclusive : bsUp);
    if (s != state_) {
        state_ = s;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    if (!dragging_) return;
    dragging_ = false;
    const bool doClick = x >= 0 && x < Width() && y >= 0 && y <= Height();
    if (groupIndex_ == 0) {
        state_ = bsUp;
        mouseIn_ = false;
        Invalidate();
    } else if (doClick) {
        // SetDown does nothing for the pressed button of a group without allowAllUp_, but Click
        // still follows.
        SetDown(!down_);
        Invalidate();
    } else {
        if (down_) state_ = bsExclusive;
        Invalidate();
    }
    // Comes after the state change, so a click handler already sees the new Down. The button must
    // outlive the handler, as its fields are read again below.
    if (doClick) Click();
    // The hot look follows where the mouse is now.
    if (flat_ && Enabled()) {
        const bool over = MouseInControl();
        if (over != mouseIn_) {
            mouseIn_ = over;
            Invalidate();
        }
    }
}

void TSpeedButton::CMMouseEnter(TMessage& m) {
    TGraphicControl::CMMouseEnter(m);
    if (flat_ && !mouseIn_ && Enabled()) {
        mouseIn_ = true;
        Invalidate();
    }
}

void TSpeedButton::CMMouseLeave(TMessage& m) {
    TGraphicControl::CMMouseLeave(m);
    // While the mouse button is held the hot look stays; MouseUp then settles it from the real
    // mouse position.
    if (flat_ && mouseIn_ && Enabled() && !dragging_) {
        mouseIn_ = false;
        Invalidate();
    }
}

namespace {
// The greyed look of a disabled glyph: its dark pixels embossed in highlight and shadow.
QImage DisabledGlyph(const QImage& src, QRgb key) {
    // One pixel larger each way, for the highlight that is shifted right and down.
    QImage out(src.width() + 1, src.height() + 1, QImage::Format_ARGB32);
    out.fill(0);
    const QColor hi = priv::ToQColor(clBtnHighlight), sh = priv::ToQColor(clBtnShadow);
    // The highlight goes first and the shadow over it: a dark pixel at (3,3) gives highlight at
    // (4,4) and shadow at (3,3).
    for (int pass = 0; pass < 2; ++pass) {
        const int off = pass == 0 ? 1 : 0;
        const QRgb col = (pass == 0 ? hi : sh).rgba();
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x) {
                const QRgb p = src.pixel(x, y);
                if ((p & 0xFFFFFF) == (key & 0xFFFFFF)) continue;
                // Light pixels stay see-through like those in the key colour; only darker ones
                // form the relief.
                if (qGray(p) >= 192) continue;
                out.setPixel(x + off, y + off, col);
            }
    }
    return out;
}
} // namespace

void TSpeedButton::Paint() {
    TCanvas& c = Canvas();
    const TRect all = ClientRect();
    const bool pressed = state_ == bsDown || state_ == bsExclusive;
    if (!flat_) {
        c.Brush().SetColor(clBtnFace);
        c.FillRect(all);
        TRect r = all;
        if (pressed) Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
        else Frame3D(c, r, clBtnHighlight, cl3DDkShadow, 1);
    } else {
        if (!transparent_) {
            c.Brush().SetColor(Color());
            c.FillRect(all);
        }
        TRect r = all;
        if (pressed) Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
        else if (mouseIn_ && Enabled()) Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
    }
    const std::string caption = StripHotkey(Caption());
    // The glyph may hold several images side by side, and the first is shown: 64 pixels wide with
    // numGlyphs_ 4 gives gw 16.
    const int gw = glyph_->Empty() ? 0 : glyph_->Width() / numGlyphs_;
    const int gh = glyph_->Empty() ? 0 : glyph_->Height();
    c.Font().Assign(Font());
    const TSize ts = caption.empty() ? TSize{} : c.TextExtent(caption);
    const int gap = (gw && !caption.empty()) ? spacing_ : 0;
    const bool horizontal = layout_ == blGlyphLeft || layout_ == blGlyphRight;
    const int total = horizontal ? gw + gap + ts.cx : gh + gap + ts.cy;
    const int extent = horizontal ? Width() : Height();
    // A negative margin centres glyph, gap and text as one block. Width 80 with glyph 16, gap 4
    // and text 30 gives total 50 and start 15, so the text begins at 35.
    int start = margin_ < 0 ? (extent - total) / 2 : margin_;
    // For these layouts the margin counts from the far edge: with margin 5 the block above starts
    // at 25 and ends at 75.
    if (layout_ == blGlyphRight || layout_ == blGlyphBottom) start = margin_ < 0 ? (extent - total) / 2 : extent - margin_ - total;
    int gx, gy, tx, ty;
    if (horizontal) {
        const bool glyphFirst = layout_ == blGlyphLeft;
        gx = glyphFirst ? start : start + ts.cx + gap;
        tx = glyphFirst ? start + gw + gap : start;
        gy = (Height() - gh) / 2;
        ty = (Height() - ts.cy) / 2;
    } else {
        const bool glyphFirst = layout_ == blGlyphTop;
        gy = glyphFirst ? start : start + ts.cy + gap;
        ty = glyphFirst ? start + gh + gap : start;
        gx = (Width() - gw) / 2;
        tx = (Width() - ts.cx) / 2;
    }
    if (pressed) {
        ++gx; ++gy; ++tx; ++ty;
    }
    if (gw > 0) {
        QImage img = priv::ImageOf(*glyph_).copy(0, 0, gw, gh);
        const TColor key = ColorToRGB(glyph_->TransparentColor());
        const QRgb k = qRgb(GetRValue(key), GetGValue(key), GetBValue(key));
        TBitmap shown;
        if (Enabled()) {
            QImage m = img.convertToFormat(QImage::Format_ARGB32);
            // Key-coloured pixels become fully transparent; the comparison masks off alpha, so
            // only the colour counts.
            for (int y = 0; y < m.height(); ++y)
                for (int x = 0; x < m.width(); ++x)
                    if ((m.pixel(x, y) & 0xFFFFFF) == (k & 0xFFFFFF)) m.setPixel(x, y, 0);
            priv::ImageOf(shown) = m;
        } else {
            priv::ImageOf(shown) = DisabledGlyph(img, k);
        }
        c.Draw(gx, gy, &shown);
    }
    if (!caption.empty()) {
        // With a clear brush TextOut lays no background box over the face or glyph.
        c.Brush().SetStyle(bsClear);
        if (Enabled()) {
            c.TextOut(tx, ty, caption);
        } else {
            // The same relief as the disabled glyph: highlight one pixel off, then the shadow on
            // top.
            c.Font().SetColor(clBtnHighlight);
            c.TextOut(tx + 1, ty + 1, caption);
            c.Font().SetColor(clBtnShadow);
            c.TextOut(tx, ty, caption);
        }
    }
}

} // namespace vcl
