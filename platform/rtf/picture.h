// Inline pictures: recognising PNG, JPEG and BMP data, their pixel size and resolution, and
// the device-independent bitmap form that RTF's \dibitmap carries.
#pragma once

#include "platform/rtf/document.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rtf {

struct ImageInfo {
    PictureKind kind = PictureKind::Png;
    int width = 0; // pixels
    int height = 0;
    int dpiX = 96; // stated resolution, 96 when the file states none
    int dpiY = 96;
};

// The kind and size of a PNG, JPEG or BMP file; nothing for other or damaged data.
std::optional<ImageInfo> ProbeImage(std::string_view bytes);

// The largest shown size a picture gets (about 4.4 m), whatever a file claims.
constexpr int kMaxPictureTwips = 253440;

// A picture of a PNG, JPEG or BMP file, shown at its stated resolution; null when the
// data is not such a file.
std::shared_ptr<const Picture> MakePicture(std::string bytes);

// A BMP file from a bare DIB (header, palette, bits) and back; empty when damaged.
std::string BmpFromDib(std::string_view dib);
std::string DibFromBmp(std::string_view bmp);

} // namespace rtf
