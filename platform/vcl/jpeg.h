// JPEG pictures, decoded and encoded with libjpeg.
#pragma once

#include <memory>
#include <string>

#include "platform/vcl/bitmap.h"

namespace vcl {

// The largest picture read: more than any page, photo or picture archive shows, and far
// less than a few hundred bytes can make the decoder hold by declaring a huge size. Larger
// ones are refused from their header, before anything is decoded.
inline constexpr int JpegMaxSide = 16384;
inline constexpr long long JpegMaxPixels = 40'000'000;

class TJPEGImage : public TGraphic {
public:
    TJPEGImage();
    ~TJPEGImage() override;

    int Width() const override;
    int Height() const override;
    // Reads one JPEG image from the stream's position; the stream is left after its end
    // marker, so an archive of several pictures can be read at an offset.
    void LoadFromStream(TStream& stream) override;
    // Writes the image as read when it was not changed since, else encodes it.
    void SaveToStream(TStream& stream) override;
    void Assign(const TGraphic& source) override;
    TGraphic* Clone() const override;

    int CompressionQuality() const { return quality_; }
    void SetCompressionQuality(int q);
    bool Grayscale() const { return grayscale_; }
    void SetGrayscale(bool g);

    // The decoded picture (empty bitmap when nothing is loaded).
    const TBitmap& Bitmap() const;

private:
    std::unique_ptr<TBitmap> bitmap_;
    std::string data_; // the encoded image, empty when it has to be encoded again
    int quality_ = 90;
    bool grayscale_ = false;
};

} // namespace vcl
