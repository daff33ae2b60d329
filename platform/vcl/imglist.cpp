/*
 * Keeps a list of equally sized images, cut from wider strips, and draws them by index. Add and
 * AddMasked differ only in the test they hand to AddStrip, which turns the pixels it picks out
 * transparent and the rest opaque. Draw relies on that alpha, while GetBitmap flattens it away.
 * Changing the width or height empties the list, so set the size before adding images.
 */
#include "platform/vcl/imglist.h"

#include <vector>

#include "platform/vcl/qt_private.h"

namespace vcl {

struct TImageList::Impl {
    std::vector<QImage> images; // ARGB, transparent where masked
};

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner), d_(std::make_unique<Impl>()) { priv::EnsureApp(); }
TImageList::~TImageList() = default;

void TImageList::SetWidth(int w) {
    if (w < 1 || w == width_) return;
    // Stored images were cut at the old width, so they are dropped, and Clear fires OnChange.
    width_ = w;
    Clear();
}

void TImageList::SetHeight(int h) {
    if (h < 1 || h == height_) return;
    height_ = h;
    Clear();
}

int TImageList::Count() const { return static_cast<int>(d_->images.size()); }

namespace {
// Cuts a strip into images of the list's size; pixels for which cut() holds become clear.
template <typename Cut>
int AddStrip(std::vector<QImage>& out, const QImage& src, int w, int h, Cut cut) {
    if (src.isNull()) return -1;
    const int first = static_cast<int>(out.size());
    // Leftover columns are ignored: a strip 70 wide with w = 16 gives 4 images and loses the last
    // 6 columns. A strip narrower than w still gives one image, clear on the right.
    const int n = std::max(1, src.width() / w);
    for (int k = 0; k < n; ++k) {
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        for (int y = 0; y < h && y < src.height(); ++y)
            for (int x = 0; x < w && k * w + x < src.width(); ++x) {
                const QRgb c = src.pixel(k * w + x, y);
                // The test gets strip coordinates, not image ones, so a mask must be laid out like
                // the whole strip.
                if (!cut(k * w + x, y, c)) img.setPixel(x, y, c | 0xFF000000u);
            }
        out.push_back(img);
    }
    return first;
}
} // namespace

int TImageList::Add(const TBitmap* image, const TBitmap* mask) {
    if (!image || image->Empty()) return -1;
    const QImage src = priv::ImageOf(*image).convertToFormat(QImage::Format_RGB32);
    QImage m;
    if (mask && !mask->Empty()) m = priv::ImageOf(*mask).convertToFormat(QImage::Format_RGB32);
    const int first = AddStrip(d_->images, src, width_, height_, [&](int x, int y, QRgb) {
        // White mask pixels become transparent; pixels beyond the mask's edge stay opaque.
        return !m.isNull() && x < m.width() && y < m.height() && (m.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    });
    if (OnChange) OnChange();
    return first;
}

int TImageList::AddMasked(const TBitmap* image, TColor maskColor) {
    if (!image || image->Empty()) return -1;
    const QImage src = priv::ImageOf(*image).convertToFormat(QImage::Format_RGB32);
    const QRgb key = priv::ToQColor(maskColor).rgb() & 0xFFFFFF;
    const int first = AddStrip(d_->images, src, width_, height_, [&](int, int, QRgb c) { return (c & 0xFFFFFF) == key; });
    if (OnChange) OnChange();
    return first;
}

void TImageList::Delete(int index) {
    if (index < 0 || index >= Count()) throw EInvalidOperation("Image list index out of range");
    // Later images move down by one index.
    d_->images.erase(d_->images.begin() + index);
    if (OnChange) OnChange();
}

void TImageList::Clear() {
    d_->images.clear();
    if (OnChange) OnChange();
}

void TImageList::GetBitmap(int index, TBitmap& into) const {
    if (index < 0 || index >= Count()) throw EInvalidOperation("Image list index out of range");
    into.SetSize(width_, height_);
    priv::ImageOf(into) = d_->images[static_cast<size_t>(index)].convertToFormat(QImage::Format_RGB32);
}

namespace priv {
QImage ImageListImage(const TImageList& list, int index) {
    if (index < 0 || index >= list.Count()) return {};
    return list.impl().images[static_cast<size_t>(index)];
}
} // namespace priv

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const {
    if (index < 0 || index >= Count()) return;
    // QImage shares its data until written, so greying changes only this copy.
    QImage img = d_->images[static_cast<size_t>(index)];
    if (!enabled) {
        // Greyed, keeping the transparency.
        for (int yy = 0; yy < img.height(); ++yy)
            for (int xx = 0; xx < img.width(); ++xx) {
                const QRgb c = img.pixel(xx, yy);
                if (qAlpha(c) == 0) continue;
                // Maps grey 0..255 to 128..255: black becomes 128, white stays 255.
                const int g = 128 + qGray(c) / 2;
                img.setPixel(xx, yy, qRgba(g, g, g, 255));
            }
    }
    priv::DrawImage(canvas, x, y, img);
}

} // namespace vcl
