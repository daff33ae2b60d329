/*
 * Keeps one owned graphic and reports its changes. A new graphic passes through Adopt, which links
 * the graphic's OnChange to the picture's own, so edits inside the graphic reach the picture's
 * listener too.
 */
#include "platform/vcl/picture.h"

#include "platform/rtl/strings.h"
#include "platform/vcl/jpeg.h"

namespace vcl {

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Adopt(TGraphic* g) {
    graphic_.reset(g);
    if (graphic_) graphic_->OnChange = [this] { Changed(); };
    Changed();
}

void TPicture::SetGraphic(const TGraphic* g) { Adopt(g ? g->Clone() : nullptr); }

TBitmap& TPicture::Bitmap() {
    auto* b = dynamic_cast<TBitmap*>(graphic_.get());
    if (!b) {
        b = new TBitmap;
        Adopt(b);
    }
    return *b;
}

void TPicture::LoadFromFile(const std::string& fileName) {
    const std::string lower = rtl::AnsiLowerCase(fileName);
    std::unique_ptr<TGraphic> g;
    if (rtl::EndsText(".bmp", lower)) g = std::make_unique<TBitmap>();
    else if (rtl::EndsText(".jpg", lower) || rtl::EndsText(".jpeg", lower)) g = std::make_unique<TJPEGImage>();
    else throw EInvalidGraphic("Unknown picture file extension");
    // Loads before adopting, so a load that throws leaves the old graphic in place.
    g->LoadFromFile(fileName);
    Adopt(g.release());
}

void TPicture::SaveToFile(const std::string& fileName) {
    if (graphic_) graphic_->SaveToFile(fileName);
}

void TPicture::Assign(const TPicture* source) {
    // Assigning a picture to itself fires no OnChange.
    if (source == this) return;
    SetGraphic(source ? source->Graphic() : nullptr);
}

} // namespace vcl
