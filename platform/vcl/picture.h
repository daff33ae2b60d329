// TPicture: holds one graphic (bitmap or JPEG) and loads it by file extension.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/vcl/bitmap.h"

namespace vcl {

class TPicture : public TObject {
public:
    TPicture();
    ~TPicture() override;

    TGraphic* Graphic() const { return graphic_.get(); }
    // Takes a copy of the graphic (nullptr clears the picture).
    void SetGraphic(const TGraphic* g);
    // The picture as a bitmap; a picture holding something else is replaced by an
    // empty bitmap, as the class library does.
    TBitmap& Bitmap();
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // ".bmp", ".jpg", ".jpeg"; any other extension raises EInvalidGraphic.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);
    void Assign(const TPicture* source);
    void Assign(const TGraphic* source) { SetGraphic(source); }

    std::function<void()> OnChange;

private:
    void Adopt(TGraphic* g);
    void Changed() { if (OnChange) OnChange(); }
    std::unique_ptr<TGraphic> graphic_;
};

} // namespace vcl
