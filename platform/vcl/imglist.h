// TImageList: equal-sized images kept with their transparency, drawn by index.
#pragma once

#include <functional>
#include <memory>

#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"

namespace vcl {

class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* AOwner);
    ~TImageList() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Changing the size drops the images, as the class library does.
    void SetWidth(int w);
    void SetHeight(int h);
    int Count() const;

    // A bitmap as wide as several images adds each of them; returns the first index, -1
    // when the bitmap is empty. A mask bitmap marks transparent pixels in white.
    int Add(const TBitmap* image, const TBitmap* mask = nullptr);
    // Pixels of maskColor become transparent.
    int AddMasked(const TBitmap* image, TColor maskColor);
    void Delete(int index);
    void Clear();
    // Raises EInvalidOperation for an index out of range.
    void GetBitmap(int index, TBitmap& into) const;
    void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;

    std::function<void()> OnChange;

    struct Impl;
    Impl& impl() const { return *d_; }

private:
    int width_ = 16;
    int height_ = 16;
    std::unique_ptr<Impl> d_;
};

} // namespace vcl
