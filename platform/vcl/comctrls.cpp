#include "platform/vcl/comctrls.h"

#include <algorithm>

namespace vcl {

TProgressBar::TProgressBar(TComponent* AOwner) : TCustomControl(AOwner) { SetBounds(0, 0, 150, 16); }

void TProgressBar::SetMin(int v) { min_ = v; SetPosition(position_); Invalidate(); }
void TProgressBar::SetMax(int v) { max_ = v; SetPosition(position_); Invalidate(); }

void TProgressBar::SetPosition(int v) {
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == position_) return;
    position_ = v;
    Invalidate();
}

void TProgressBar::Paint() {
    TCanvas& c = Canvas();
    TRect r = ClientRect();
    c.Brush().SetColor(clBtnFace);
    c.FillRect(r);
    Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    if (max_ <= min_) return;
    const bool horizontal = orientation_ == pbHorizontal;
    const int extent = horizontal ? r.Width() : r.Height();
    const int filled = static_cast<int>(static_cast<long long>(extent) * (position_ - min_) / (max_ - min_));
    c.Brush().SetColor(clHighlight);
    if (smooth_) {
        if (horizontal) c.FillRect(Rect(r.Left, r.Top, r.Left + filled, r.Bottom));
        else c.FillRect(Rect(r.Left, r.Bottom - filled, r.Right, r.Bottom));
        return;
    }
    const int block = std::max(2, (horizontal ? r.Height() : r.Width()) * 2 / 3);
    for (int p = 0; p < filled; p += block + 2) {
        const int len = std::min(block, filled - p);
        if (horizontal) c.FillRect(Rect(r.Left + p, r.Top, r.Left + p + len, r.Bottom));
        else c.FillRect(Rect(r.Left, r.Bottom - p - len, r.Right, r.Bottom - p));
    }
}

} // namespace vcl
