/*
 * Keeps a bitmap's pixels in a QImage, reads and writes them as BMP, and hands them to drawing
 * code, on request with one colour cut out. Loading works out the sizes from the header first,
 * checks them against the stream, and only then lets Qt decode. An open canvas painter, the image
 * and a cached transparent copy belong together: the painter has to end before the image is read
 * or replaced, and the cached copy has to be marked stale after the pixels or the transparent
 * colour change.
 */
#include "platform/vcl/bitmap.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QImageReader>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <cstring>

#include "platform/vcl/canvas.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/qt_private.h"

namespace vcl {

// The canvas is created on the first call of Canvas(). The masked copy is built on demand by
// GraphicImage and counts only while maskedValid is true, so code that writes to the image
// directly has to reset that flag.
struct TBitmap::Impl {
    QImage image;
    std::unique_ptr<TCanvas> canvas;
    QImage masked; // the image with its transparent colour cut out
    bool maskedValid = false;
};

// Hands out the image without ending a canvas painter on it, unlike priv::ImageOf.
QImage& BitmapRawImage(TBitmap& b) { return b.impl().image; }

void TGraphic::LoadFromFile(const std::string& fileName) {
    TFileStream f(fileName, fmOpenRead);
    LoadFromStream(f);
}

// The picture is encoded in memory first, so an exception while encoding leaves an existing file
// untouched.
void TGraphic::SaveToFile(const std::string& fileName) {
    TMemoryStream m;
    SaveToStream(m);
    m.SaveToFile(fileName);
}

namespace {

// BMP numbers are little-endian, lowest byte first: the bytes 36 04 (hex) give 0x0436 = 1078.
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// The top byte is widened to unsigned before the shift, as a value of 128 or more shifted by 24
// would not fit a signed int.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }

constexpr uint32_t kMaxDim = 32768;

// Header facts of a BMP: where the pixels start and how many bytes they take.
struct BmpLayout {
    size_t headerEnd = 0;  // file header + info header + masks + colour table
    size_t pixelStart = 0;
    size_t pixelBytes = 0;
    int bpp = 0;
    // The other fields count only when this is true.
    bool ok = false;
};

// Needs the file header and the complete info header (14 + biSize bytes).
BmpLayout Layout(const unsigned char* d, size_t n) {
    // Each early return below leaves ok false, which callers take as "not a usable BMP". The
    // length is checked before each group of fields is read.
    BmpLayout L;
    if (n < 18 || d[0] != 'B' || d[1] != 'M') return L;
    const uint32_t biSize = U32(d + 14);
    if (biSize != 12 && (biSize < 40 || biSize > 124)) return L;
    if (n < 14 + biSize) return L;
    int64_t w, h;
    uint32_t compression = 0, sizeImage = 0, clrUsed = 0;
    size_t paletteEntry = 4;
    // The 12-byte header has 16-bit dimensions and 3-byte colour entries, and no fields for
    // compression or colour count, so those stay 0.
    if (biSize == 12) {
        w = U16(d + 18);
        h = static_cast<int16_t>(U16(d + 20));
        L.bpp = U16(d + 24);
        paletteEntry = 3;
    } else {
        w = static_cast<int32_t>(U32(d + 18));
        h = static_cast<int32_t>(U32(d + 22));
        L.bpp = U16(d + 28);
        compression = U32(d + 30);
        sizeImage = U32(d + 34);
        clrUsed = U32(d + 46);
    }
    // A negative height marks rows stored top-down; only the amount counts here. In 64 bits even
    // -2147483648 can be negated, and the limit below then refuses it.
    if (h < 0) h = -h;
    if (w <= 0 || h <= 0 || w > kMaxDim || h > kMaxDim) return L;
    if (L.bpp != 1 && L.bpp != 4 && L.bpp != 8 && L.bpp != 16 && L.bpp != 24 && L.bpp != 32) return L;
    // A count of 0 stands for the full table: 256 entries at 8 bits per pixel, 2 at 1 bit, none
    // above 8 bits.
    size_t colors = clrUsed ? clrUsed : (L.bpp <= 8 ? (size_t{1} << L.bpp) : 0);
    // No format has more than 256 colours in its table, whatever the header claims; above
    // 8 bits per pixel the table is optional and just as small.
    if (colors > 256) colors = 256;
    // With the 40-byte header, compression 3 puts three 4-byte colour masks behind the header;
    // longer headers hold the masks inside themselves.
    size_t masks = (compression == 3 && biSize == 40) ? 12 : 0;
    // For 8 bits per pixel with a 40-byte header and a full table: 14 + 40 + 0 + 256 * 4 = 1078.
    L.headerEnd = 14 + biSize + masks + colors * paletteEntry;
    const uint32_t offBits = U32(d + 10);
    // The stated pixel offset is taken only when it lies at or less than 1 MiB behind the end of
    // the table; otherwise, as with an offset of 0, the pixels are taken to follow the table
    // directly.
    L.pixelStart = offBits >= L.headerEnd && offBits < L.headerEnd + (1u << 20) ? offBits : L.headerEnd;
    if (compression == 0 || compression == 3) {
        // Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4 words,
        // so 16 bytes.
        const size_t stride = ((static_cast<size_t>(w) * L.bpp + 31) / 32) * 4;
        L.pixelBytes = stride * static_cast<size_t>(h);
    } else if (compression == 1 || compression == 2) {
        // The length of run-length coded pixels does not follow from width and height, so a header
        // that leaves it out is refused.
        if (sizeImage == 0) return L;
        L.pixelBytes = sizeImage;
    } else {
        return L;
    }
    // The dimension limit alone would still allow 32768 x 32768 at 32 bits, which is 4 GiB; pixel
    // data stops at 1 GiB.
    if (L.pixelBytes > (size_t{1} << 30)) return L;
    L.ok = true;
    return L;
}

TPixelFormat FormatOfBpp(int bpp) {
    switch (bpp) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 16: return pf16bit;
    case 24: return pf24bit;
    default: return pf32bit;
    }
}

void Put16(std::string& s, uint16_t v) { s += static_cast<char>(v & 0xFF); s += static_cast<char>(v >> 8); }
void Put32(std::string& s, uint32_t v) { for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF); }

} // namespace

// Returns the length of the BMP at the start of the buffer, which may hold more behind it, or 0
// when there is no usable header or the pixels are cut short.
size_t BmpImageLength(const unsigned char* data, size_t size) {
    const BmpLayout L = Layout(data, size);
    if (!L.ok || L.pixelStart + L.pixelBytes > size) return 0;
    return L.pixelStart + L.pixelBytes;
}

// An unknown id returns false before the target bitmap is touched.
bool LoadSystemIcon(int id, TBitmap& into) {
    QStyle::StandardPixmap kind;
    switch (id) {
    case IDI_HAND:
        kind = QStyle::SP_MessageBoxCritical;
        break;
    case IDI_QUESTION:
        kind = QStyle::SP_MessageBoxQuestion;
        break;
    case IDI_EXCLAMATION:
        kind = QStyle::SP_MessageBoxWarning;
        break;
    case IDI_ASTERISK:
        kind = QStyle::SP_MessageBoxInformation;
        break;
    default:
        return false;
    }
    priv::EnsureApp();
    constexpr int kSize = 32;
    const QImage icon = QApplication::style()->standardIcon(kind).pixmap(kSize, kSize).toImage();
    // Centred on a clear square: a style may offer only a smaller picture.
    QImage img(kSize, kSize, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        // The inner block ends this painter before img is handed over.
        QPainter p(&img);
        // Only a larger picture is scaled; a 24-pixel one keeps its size and is drawn at (32 - 24)
        // / 2 = 4.
        const QImage fit = icon.width() > kSize || icon.height() > kSize
                               ? icon.scaled(kSize, kSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                               : icon;
        p.drawImage((kSize - fit.width()) / 2, (kSize - fit.height()) / 2, fit);
    }
    priv::ImageOf(into) = img; // ends a painter on it first
    // The image was replaced through a reference, past the methods that would mark the masked copy
    // stale.
    into.impl().maskedValid = false;
    // Also calls Changed, which reports the new picture.
    into.SetPixelFormat(pf32bit);
    return true;
}

TBitmap::TBitmap() : d_(std::make_unique<Impl>()) { priv::EnsureApp(); }
TBitmap::~TBitmap() {
    // The painter has to end while the image it draws on still exists; the members are destroyed
    // only after this body.
    if (d_->canvas) priv::EndCanvasPainter(*d_->canvas);
}

int TBitmap::Width() const { return d_->image.width(); }
int TBitmap::Height() const { return d_->image.height(); }
void TBitmap::SetWidth(int w) { SetSize(w, Height()); }
void TBitmap::SetHeight(int h) { SetSize(Width(), h); }

// Negative sizes count as 0. The old picture stays unscaled at the top left and new area is white:
// going from 10 x 10 to 20 x 5 keeps the top five rows and adds white on the right.
void TBitmap::SetSize(int w, int h) {
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    if (w == Width() && h == Height()) return;
    if (d_->canvas) priv::EndCanvasPainter(*d_->canvas);
    QImage img;
    if (w > 0 && h > 0) {
        img = QImage(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        if (!d_->image.isNull()) {
            QPainter p(&img);
            p.drawImage(0, 0, d_->image);
        }
    }
    d_->image = img;
    d_->maskedValid = false;
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat pf) {
    // Only records the format; the pixels stay as they are until SaveToStream converts them to it.
    pixelFormat_ = pf;
    Changed();
}

// Later calls return the same canvas, so the reference holds as long as the bitmap lives.
TCanvas& TBitmap::Canvas() {
    if (!d_->canvas) {
        d_->canvas = std::make_unique<TCanvas>();
        priv::BindCanvasToBitmap(*d_->canvas, this);
    }
    d_->maskedValid = false; // it may be drawn on
    return *d_->canvas;
}

// A fixed colour wins; otherwise the bottom left pixel decides, and an empty bitmap gives clNone.
TColor TBitmap::TransparentColor() const {
    if (transparentMode_ == tmFixed && transparentColor_ != clDefault) return transparentColor_;
    if (Height() == 0) return clNone;
    return Pixel(0, Height() - 1);
}

void TBitmap::SetTransparentColor(TColor c) {
    transparentColor_ = c;
    // Setting clDefault goes back to the automatic choice by the bottom left pixel.
    transparentMode_ = c == clDefault ? tmAuto : tmFixed;
    d_->maskedValid = false;
    Changed();
}

TColor TBitmap::Pixel(int x, int y) const {
    // Ends the painter even though the method is const, so that finished drawing is what gets
    // read.
    if (d_->canvas) priv::EndCanvasPainter(*d_->canvas);
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return clNone;
    const QRgb c = d_->image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

void TBitmap::SetPixel(int x, int y, TColor c) {
    if (d_->canvas) priv::EndCanvasPainter(*d_->canvas);
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    QImage& img = d_->image;
    // On an image with a colour table, QImage::setPixel takes a table index instead of a colour,
    // so other formats are converted first.
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_RGB32);
    const TColor rgb = ColorToRGB(c);
    img.setPixel(x, y, qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
    d_->maskedValid = false;
}

// The bitmap changes only after the picture has been decoded, so a failed load keeps the old one,
// though the stream has moved on. On success the stream stands directly behind the picture.
void TBitmap::LoadFromStream(TStream& stream) {
    // File header and the size of the info header first, then the rest it announces.
    std::string buf(18, '\0');
    if (stream.Read(buf.data(), 18) != 18) throw EInvalidGraphic("Bitmap image is not valid");
    const auto* u = reinterpret_cast<const unsigned char*>(buf.data());
    const uint32_t biSize = U32(u + 14);
    if (u[0] != 'B' || u[1] != 'M' || biSize < 12 || biSize > 124) throw EInvalidGraphic("Bitmap image is not valid");
    // For a 40-byte info header the buffer grows to 54 bytes; its 4-byte size field is already
    // read, so 36 remain.
    buf.resize(14 + biSize);
    if (stream.Read(buf.data() + 18, biSize - 4) != static_cast<int64_t>(biSize - 4))
        throw EInvalidGraphic("Bitmap image is not valid");
    BmpLayout L = Layout(reinterpret_cast<const unsigned char*>(buf.data()), buf.size());
    if (!L.ok) throw EInvalidGraphic("Bitmap image is not valid");
    const size_t total = L.pixelStart + L.pixelBytes;
    const size_t have = buf.size();
    // The header's sizes against what the stream holds, before anything is allocated.
    const int64_t left = stream.Size() - stream.Position();
    if (total < have || left < 0 || static_cast<uint64_t>(left) < total - have)
        throw EInvalidGraphic("Bitmap image is not valid");
    buf.resize(total);
    if (stream.Read(buf.data() + have, static_cast<int64_t>(total - have)) != static_cast<int64_t>(total - have))
        throw EInvalidGraphic("Bitmap image is not valid");
    // Read by Qt's own BMP reader alone: asked to guess, or even given the format, Qt first
    // asks every image-format plugin whether it reads it, which loads them all.
    QByteArray bytes = QByteArray::fromRawData(buf.data(), static_cast<qsizetype>(buf.size()));
    // The byte array borrows buf's memory without copying it, so buf must stay alive and unresized
    // until the reader is done.
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "BMP");
    reader.setAutoDetectImageFormat(false);
    QImage img = reader.read();
    if (img.isNull()) throw EInvalidGraphic("Bitmap image is not valid");
    if (d_->canvas) priv::EndCanvasPainter(*d_->canvas);
    d_->image = img;
    d_->maskedValid = false;
    // The file's own depth is kept, whatever format Qt decoded into, so that saving returns to it.
    pixelFormat_ = FormatOfBpp(L.bpp);
    Changed();
}

// Writes a 54-byte header, the colour table for up to 8 bits, then the rows. A 16-bit format is
// saved with 24 bits.
void TBitmap::SaveToStream(TStream& stream) {
    if (d_->canvas) priv::EndCanvasPainter(*d_->canvas);
    const int w = Width(), h = Height();
    int bpp = 24;
    switch (pixelFormat_) {
    case pf1bit: bpp = 1; break;
    case pf4bit: bpp = 4; break;
    case pf8bit: bpp = 8; break;
    case pf32bit: bpp = 32; break;
    default: bpp = 24; break;
    }
    QImage src = d_->image;
    QVector<QRgb> table;
    if (bpp <= 8) {
        if (src.format() != QImage::Format_Indexed8)
            src = src.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        table = src.colorTable();
        // Raises the depth until the colours fit: 20 colours in a 1-bit bitmap go to 4 bits (16
        // colours), then to 8. An 8-bit table has at most 256 entries, so the loop ends.
        while (table.size() > (1 << bpp)) { // more colours than the format holds
            bpp = bpp == 1 ? 4 : 8;
        }
        // A colour count of 0 in the header would announce a full table, so an empty one gets a
        // single black entry.
        if (table.isEmpty()) table.append(qRgb(0, 0, 0));
    } else if (!src.isNull()) {
        src = src.convertToFormat(QImage::Format_RGB32);
    }
    // Calculated after the depth is final: 10 pixels at 4 bits are 40 bits, (40 + 31) / 32 = 2
    // words, so 8 bytes.
    const size_t stride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
    const size_t colors = bpp <= 8 ? static_cast<size_t>(table.size()) : 0;
    const uint32_t offBits = static_cast<uint32_t>(14 + 40 + colors * 4);
    const uint32_t imageBytes = static_cast<uint32_t>(stride * static_cast<size_t>(h));
    std::string out;
    out.reserve(offBits + imageBytes);
    out += "BM";
    Put32(out, offBits + imageBytes);
    Put32(out, 0);
    Put32(out, offBits);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(w));
    Put32(out, static_cast<uint32_t>(h));
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(bpp));
    Put32(out, 0);
    Put32(out, imageBytes);
    Put32(out, 3780); // 96 dpi in pixels per metre
    Put32(out, 3780);
    Put32(out, static_cast<uint32_t>(colors));
    Put32(out, 0);
    for (size_t i = 0; i < colors; ++i) {
        const QRgb c = table[static_cast<int>(i)];
        out += static_cast<char>(qBlue(c));
        out += static_cast<char>(qGreen(c));
        out += static_cast<char>(qRed(c));
        out += '\0';
    }
    std::string row(stride, '\0');
    // A positive height in the header means the bottom row comes first.
    for (int y = h - 1; y >= 0; --y) {
        // The indexed branch only sets bits, so the last row's bits have to go; this also keeps
        // the padding zero.
        std::fill(row.begin(), row.end(), '\0');
        const uchar* line = src.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (bpp == 24 || bpp == 32) {
                // Both depths were converted to RGB32 above, so each pixel is one QRgb. At 32 bits
                // the fourth byte stays 0.
                const QRgb c = reinterpret_cast<const QRgb*>(line)[x];
                const size_t o = static_cast<size_t>(x) * (bpp / 8);
                row[o] = static_cast<char>(qBlue(c));
                row[o + 1] = static_cast<char>(qGreen(c));
                row[o + 2] = static_cast<char>(qRed(c));
            } else {
                const unsigned idx = line[x];
                const size_t bit = static_cast<size_t>(x) * bpp;
                // The leftmost pixel takes the highest bits: at 4 bits, pixel 0 shifts by 4 and
                // pixel 1 (bit 4) by 8 - 4 - 4 = 0.
                const unsigned shift = static_cast<unsigned>(8 - bpp - static_cast<int>(bit % 8));
                row[bit / 8] = static_cast<char>(static_cast<unsigned char>(row[bit / 8]) | (idx << shift));
            }
        }
        out += row;
    }
    stream.WriteBuffer(out.data(), static_cast<int64_t>(out.size()));
}

// Takes over another bitmap with its format and transparency settings, or a JPEG's pixels as
// 24-bit, leaving the transparency settings as they were. Another kind of graphic throws before
// anything changes.
void TBitmap::Assign(const TGraphic& source) {
    if (&source == this) return;
    if (const auto* b = dynamic_cast<const TBitmap*>(&source)) {
        if (b->d_->canvas) priv::EndCanvasPainter(*b->d_->canvas);
        if (d_->canvas) priv::EndCanvasPainter(*d_->canvas);
        d_->image = b->d_->image;
        // QImage assignment shares the pixels until one side writes; this makes the separate copy
        // at once.
        d_->image.detach();
        pixelFormat_ = b->pixelFormat_;
        transparentMode_ = b->transparentMode_;
        transparentColor_ = b->transparentColor_;
        SetTransparent(b->Transparent());
    } else if (const auto* j = dynamic_cast<const TJPEGImage*>(&source)) {
        if (d_->canvas) priv::EndCanvasPainter(*d_->canvas);
        d_->image = priv::ImageOf(j->Bitmap());
        pixelFormat_ = pf24bit;
    } else {
        throw EInvalidGraphic("Cannot assign this picture to a bitmap");
    }
    d_->maskedValid = false;
    Changed();
}

// Nothing here keeps the pointer, so the caller owns the copy.
TGraphic* TBitmap::Clone() const {
    auto* b = new TBitmap;
    b->Assign(*this);
    return b;
}

namespace priv {

// Ends the painter, then gives a writable reference even for a const bitmap. A caller that changes
// the pixels has to reset maskedValid itself, as LoadSystemIcon does.
QImage& ImageOf(const TBitmap& b) {
    auto& d = b.impl();
    if (d.canvas) EndCanvasPainter(*d.canvas);
    return d.image;
}

// A JPEG comes back without a colour cut out, and a graphic that is neither JPEG nor bitmap gives
// a null image.
QImage GraphicImage(const TGraphic& g, bool applyTransparency) {
    if (const auto* j = dynamic_cast<const TJPEGImage*>(&g)) return ImageOf(j->Bitmap());
    const auto* b = dynamic_cast<const TBitmap*>(&g);
    if (!b) return QImage();
    auto& d = b->impl();
    const QImage& img = ImageOf(*b);
    if (!applyTransparency || img.isNull()) return img;
    // Built once and reused until a change to the bitmap resets the flag.
    if (!d.maskedValid) {
        const TColor key = ColorToRGB(b->TransparentColor());
        // The alpha byte is left out of the comparison, so only red, green and blue have to match;
        // matching pixels become 0, fully transparent.
        const QRgb k = qRgb(GetRValue(key), GetGValue(key), GetBValue(key)) & 0xFFFFFF;
        QImage m = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < m.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m.scanLine(y));
            for (int x = 0; x < m.width(); ++x)
                if ((line[x] & 0xFFFFFF) == k) line[x] = 0;
        }
        d.masked = m;
        d.maskedValid = true;
    }
    return d.masked;
}

} // namespace priv
} // namespace vcl
