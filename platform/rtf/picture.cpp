/*
 * Recognises PNG, JPEG and BMP data by its leading bytes, reads pixel size and resolution from the
 * headers without decoding pixels, and turns the result into a Picture with a shown size in twips.
 * ProbeImage picks the parser and MakePicture builds on its answer. ReadDib serves the BMP side:
 * it measures a bare bitmap's header and palette, and ProbeImage, BmpFromDib and DibFromBmp rely
 * on its checks. The byte readers test no bounds, so their callers compare sizes first.
 */
#include "platform/rtf/picture.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace rtf {

namespace {

std::uint32_t U16LE(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]) | (static_cast<unsigned char>(s[i + 1]) << 8);
}

std::uint32_t U32LE(std::string_view s, std::size_t i) {
    return U16LE(s, i) | (U16LE(s, i + 2) << 16);
}

std::uint32_t U16BE(std::string_view s, std::size_t i) {
    return (static_cast<unsigned char>(s[i]) << 8) | static_cast<unsigned char>(s[i + 1]);
}

std::uint32_t U32BE(std::string_view s, std::size_t i) { return (U16BE(s, i) << 16) | U16BE(s, i + 2); }

void PutU32LE(std::string& out, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

// Resolutions outside this band are taken as unstated rather than shown absurdly large or small.
int PlausibleDpi(double dpi) {
    // MakePicture divides by this value, so it must not be zero. 3780 pixels per metre times
    // 0.0254 is 96.012 and gives 96; a stated 10 dpi falls outside the band and also gives 96.
    if (!(dpi >= 24.0 && dpi <= 4800.0)) return 96;
    return static_cast<int>(std::lround(dpi));
}

bool SizeFits(std::uint64_t w, std::uint64_t h) {
    constexpr std::uint64_t kMax = std::numeric_limits<int>::max();
    return w > 0 && h > 0 && w <= kMax && h <= kMax;
}

std::optional<ImageInfo> ProbePng(std::string_view s) {
    // 24 bytes reach the end of the height in IHDR, so the fixed reads at 16 and 20 stay inside
    // the data.
    if (s.size() < 24 || s.substr(0, 8) != std::string_view("\x89PNG\r\n\x1A\n", 8) ||
        s.substr(12, 4) != "IHDR")
        return std::nullopt;
    ImageInfo info;
    info.kind = PictureKind::Png;
    const std::uint64_t w = U32BE(s, 16), h = U32BE(s, 20);
    if (!SizeFits(w, h)) return std::nullopt;
    info.width = static_cast<int>(w);
    info.height = static_cast<int>(h);
    std::uint64_t pos = 8;
    while (pos + 8 <= s.size()) {
        const std::uint64_t len = U32BE(s, pos);
        const std::string_view type = s.substr(pos + 4, 4);
        if (type == "IDAT" || type == "IEND") break;
        // The chunk's data starts at pos + 8 with two 32-bit counts; the byte at pos + 16 is the
        // unit, where 1 means per metre. Otherwise the default of 96 stays.
        if (type == "pHYs" && len >= 9 && pos + 8 + 9 <= s.size() && s[pos + 16] == 1) {
            info.dpiX = PlausibleDpi(U32BE(s, pos + 8) * 0.0254);
            info.dpiY = PlausibleDpi(U32BE(s, pos + 12) * 0.0254);
        }
        // Length, type and CRC take 4 bytes each beside the data. pos has 64 bits, so a huge
        // stated length ends the loop instead of wrapping.
        pos += 12 + len;
    }
    return info;
}

std::optional<ImageInfo> ProbeJpeg(std::string_view s) {
    if (s.size() < 4 || static_cast<unsigned char>(s[0]) != 0xFF || static_cast<unsigned char>(s[1]) != 0xD8)
        return std::nullopt;
    ImageInfo info;
    info.kind = PictureKind::Jpeg;
    std::size_t pos = 2;
    while (pos + 1 < s.size()) {
        if (static_cast<unsigned char>(s[pos]) != 0xFF) return std::nullopt;
        while (pos < s.size() && static_cast<unsigned char>(s[pos]) == 0xFF) ++pos;
        if (pos >= s.size()) break;
        const unsigned marker = static_cast<unsigned char>(s[pos++]);
        // These markers stand alone, with no length after them.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        if (marker == 0xD9 || marker == 0xDA || pos + 2 > s.size()) break;
        const std::size_t len = U16BE(s, pos);
        if (len < 2 || pos + len > s.size()) break;
        // Frame headers lie in C0 to CF, but C4, C8 and CC are other segments. A frame header
        // gives the height before the width.
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof && len >= 7) {
            const std::uint64_t h = U16BE(s, pos + 3), w = U16BE(s, pos + 5);
            if (!SizeFits(w, h)) return std::nullopt;
            info.width = static_cast<int>(w);
            info.height = static_cast<int>(h);
            return info;
        }
        if (marker == 0xE0 && len >= 16 && s.substr(pos + 2, 5) == std::string_view("JFIF\0", 5)) {
            const int units = static_cast<unsigned char>(s[pos + 9]);
            // Unit 1 is per inch, 2 per centimetre: 118 times 2.54 is 299.72, shown as 300 dpi.
            const double k = units == 1 ? 1.0 : units == 2 ? 2.54 : 0.0;
            if (k > 0) {
                info.dpiX = PlausibleDpi(U16BE(s, pos + 10) * k);
                info.dpiY = PlausibleDpi(U16BE(s, pos + 12) * k);
            }
        }
        pos += len;
    }
    return std::nullopt;
}

// The parts of a DIB: header size, where the bits begin, size and resolution.
struct DibLayout {
    std::size_t bitsOffset = 0;
    ImageInfo info;
};

std::optional<DibLayout> ReadDib(std::string_view d) {
    if (d.size() < 12) return std::nullopt;
    const std::uint32_t hdr = U32LE(d, 0);
    DibLayout layout;
    layout.info.kind = PictureKind::Bmp;
    std::uint64_t colors = 0, entry = 4, masks = 0;
    std::uint32_t bpp = 0;
    std::uint32_t compression = 0;
    if (hdr == 12) {
        layout.info.width = static_cast<int>(U16LE(d, 4));
        layout.info.height = static_cast<int>(U16LE(d, 6));
        bpp = U16LE(d, 10);
        colors = bpp <= 8 ? (1u << bpp) : 0;
        entry = 3;
    } else if (hdr >= 40 && hdr <= 124 && d.size() >= 40) {
        const auto w = static_cast<std::int32_t>(U32LE(d, 4));
        const auto h = static_cast<std::int32_t>(U32LE(d, 8));
        // A negative height means rows stored top down, and only its size is kept. The smallest
        // 32-bit value is refused because it cannot be negated.
        if (w <= 0 || h == 0 || h == std::numeric_limits<std::int32_t>::min()) return std::nullopt;
        layout.info.width = w;
        layout.info.height = h < 0 ? -h : h;
        bpp = U16LE(d, 14);
        compression = U32LE(d, 16);
        const std::uint32_t used = U32LE(d, 32);
        colors = used ? used : (bpp <= 8 ? (1u << bpp) : 0);
        // Behind a 40-byte header the colour masks are separate and push the palette and bits
        // back; longer headers contain them.
        if (hdr == 40 && compression == 3) masks = 12;
        if (hdr == 40 && compression == 6) masks = 16;
        const auto ppmX = static_cast<std::int32_t>(U32LE(d, 24));
        const auto ppmY = static_cast<std::int32_t>(U32LE(d, 28));
        if (ppmX > 0) layout.info.dpiX = PlausibleDpi(ppmX * 0.0254);
        if (ppmY > 0) layout.info.dpiY = PlausibleDpi(ppmY * 0.0254);
    } else {
        return std::nullopt;
    }
    if (bpp == 0 || bpp > 32 || colors > 65536 || layout.info.width <= 0 || layout.info.height <= 0)
        return std::nullopt;
    // An 8-bit picture with a 40-byte header and no stated colour count has 256 entries: 40 + 0 +
    // 256 * 4 = 1064.
    const std::uint64_t offset = hdr + masks + colors * entry;
    if (offset > d.size()) return std::nullopt;
    // Uncompressed bits must all be there; a header claiming more is damaged.
    if (compression == 0 || compression == 3 || compression == 6) {
        // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, and (240 + 31) / 32 * 4 =
        // 32 bytes.
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(layout.info.width) * bpp + 31) / 32 * 4;
        if (offset + rowBytes * static_cast<std::uint64_t>(layout.info.height) > d.size()) return std::nullopt;
    }
    layout.bitsOffset = static_cast<std::size_t>(offset);
    return layout;
}

} // namespace

std::optional<ImageInfo> ProbeImage(std::string_view bytes) {
    if (bytes.size() >= 8 && bytes[0] == '\x89' && bytes.substr(1, 3) == "PNG") return ProbePng(bytes);
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF) return ProbeJpeg(bytes);
    if (bytes.size() >= 14 && bytes.substr(0, 2) == "BM") {
        auto dib = ReadDib(bytes.substr(14));
        if (dib) return dib->info;
    }
    return std::nullopt;
}

std::shared_ptr<const Picture> MakePicture(std::string bytes) {
    const auto info = ProbeImage(bytes);
    if (!info) return nullptr;
    auto pic = std::make_shared<Picture>();
    pic->kind = info->kind;
    pic->width = info->width;
    pic->height = info->height;
    // 300 pixels at 300 dpi give 1440 twips, one inch. The product needs long long, and the cap
    // applies before narrowing to int.
    const auto twips = [](int px, int dpi) {
        return static_cast<int>(std::min<long long>(static_cast<long long>(px) * 1440 / dpi, kMaxPictureTwips));
    };
    pic->goalWidth = twips(info->width, info->dpiX);
    pic->goalHeight = twips(info->height, info->dpiY);
    pic->bytes = std::move(bytes);
    return pic;
}

std::string BmpFromDib(std::string_view dib) {
    const auto layout = ReadDib(dib);
    if (!layout || dib.size() > 0xFFFFFFFFu - 14) return {};
    std::string out = "BM";
    PutU32LE(out, static_cast<std::uint32_t>(14 + dib.size()));
    PutU32LE(out, 0);
    // The file states where its bits begin from the file's start, so the 14 header bytes are
    // added.
    PutU32LE(out, static_cast<std::uint32_t>(14 + layout->bitsOffset));
    out.append(dib);
    return out;
}

std::string DibFromBmp(std::string_view bmp) {
    if (bmp.size() < 14 || bmp.substr(0, 2) != "BM") return {};
    const std::string_view dib = bmp.substr(14);
    const auto layout = ReadDib(dib);
    if (!layout) return {};
    const std::uint64_t bits = U32LE(bmp, 10);
    // The stated start must lie neither inside the header or palette nor past the end of the file.
    if (bits < 14 + layout->bitsOffset || bits > bmp.size()) return {};
    // A DIB has its bits right after the palette; a file may leave a gap there.
    std::string out(dib.substr(0, layout->bitsOffset));
    // A 24-bit file whose bits start at 64 instead of 54 loses the 10 bytes between.
    out.append(bmp.substr(static_cast<std::size_t>(bits)));
    return out;
}

} // namespace rtf
