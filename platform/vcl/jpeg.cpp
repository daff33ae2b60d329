/*
 * Decodes JPEG streams into a bitmap and encodes bitmaps back through libjpeg, keeping the encoded
 * bytes next to the pixels. Loading pulls blocks from the stream through a custom source, fills a
 * QImage row by row and then rereads the same stretch of stream into data_. Saving writes data_
 * and encodes first only when it is empty, so emptying data_ is how a changed setting or a new
 * bitmap forces a fresh encoding. Errors inside libjpeg leave by longjmp to the setjmp in Decode
 * or Encode, which return false, and the class turns that into EInvalidGraphic.
 */
#include "platform/vcl/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "platform/vcl/qt_private.h"

namespace vcl {

namespace {

// pub has to stay the first member: libjpeg only knows a jpeg_error_mgr pointer, and OnError casts
// it back to the whole struct.
struct ErrorMgr {
    jpeg_error_mgr pub;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The text is formatted before the jump because
// the landing branch destroys cinfo.
void OnError(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<ErrorMgr*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->message);
    std::longjmp(e->jump, 1);
}

void OnMessage(j_common_ptr, int) {} // warnings stay quiet

// Source reading the stream in blocks; what libjpeg did not use is given back at the end.
struct StreamSource {
    // First member for the same reason as in ErrorMgr: the callbacks cast cinfo->src back to
    // StreamSource.
    jpeg_source_mgr pub;
    TStream* stream;
    JOCTET buffer[65536];
    // Set once the fake end marker is in the buffer. The stream is not read again after that, and
    // Decode gives nothing back, since those two bytes never came from it.
    bool eof;
};

// Nothing to prepare: Decode zeroes pub, so bytes_in_buffer starts at 0 and the first access goes
// to FillInput.
void InitSource(j_decompress_ptr) {}

boolean FillInput(j_decompress_ptr cinfo) {
    auto* s = reinterpret_cast<StreamSource*>(cinfo->src);
    int64_t n = s->eof ? 0 : s->stream->Read(s->buffer, sizeof s->buffer);
    if (n <= 0) {
        // A cut file ends with a fake end marker; libjpeg warns and keeps what it has.
        s->buffer[0] = 0xFF;
        s->buffer[1] = JPEG_EOI;
        n = 2;
        s->eof = true;
    }
    s->pub.next_input_byte = s->buffer;
    s->pub.bytes_in_buffer = static_cast<size_t>(n);
    return TRUE;
}

// Skips across block borders. With 100 bytes buffered and count 250, the loop uses up the 100,
// refills and then steps 150 into the new block. Past the end of the stream each refill supplies 2
// bytes, so the loop still ends.
void SkipInput(j_decompress_ptr cinfo, long count) {
    auto* s = reinterpret_cast<StreamSource*>(cinfo->src);
    while (count > static_cast<long>(s->pub.bytes_in_buffer)) {
        count -= static_cast<long>(s->pub.bytes_in_buffer);
        FillInput(cinfo);
    }
    s->pub.next_input_byte += count;
    s->pub.bytes_in_buffer -= static_cast<size_t>(count);
}

void TermSource(j_decompress_ptr) {}

// Decodes straight into the picture's pixels (a picture of a start window is a megabyte,
// and a second buffer of its size costs as many page faults again); false with a message
// on a broken image.
bool Decode(TStream& stream, QImage& img, std::string& error) {
    jpeg_decompress_struct cinfo;
    ErrorMgr err;
    std::vector<unsigned char> line; // lives outside the jump
    // Allocated before setjmp and never reassigned, so the pointer is still valid after a jump and
    // both exits can delete it.
    auto* src = new StreamSource;
    std::memset(&src->pub, 0, sizeof src->pub);
    src->stream = &stream;
    src->eof = false;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    // Must be armed before the first libjpeg call, as creating the decompressor can already fail.
    // The size checks below jump here too, with their own text in err.message.
    if (setjmp(err.jump)) {
        error = err.message;
        jpeg_destroy_decompress(&cinfo);
        delete src;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    src->pub.init_source = InitSource;
    src->pub.fill_input_buffer = FillInput;
    src->pub.skip_input_data = SkipInput;
    src->pub.resync_to_restart = jpeg_resync_to_restart;
    src->pub.term_source = TermSource;
    cinfo.src = &src->pub;
    jpeg_read_header(&cinfo, TRUE);
    // Refused by what the header declares: decoding (a progressive image keeps all of its
    // coefficients) would cost time and memory by that size, whatever the file holds.
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > JpegMaxSide ||
        cinfo.image_height > JpegMaxSide ||
        static_cast<long long>(cinfo.image_width) * cinfo.image_height > JpegMaxPixels) {
        // Both limits count: 10000 x 4000 is exactly 40,000,000 pixels and passes, 10000 x 4001 is
        // refused although each side is below 16384.
        std::snprintf(err.message, sizeof err.message, "JPEG image too large (%u x %u)", cinfo.image_width,
                      cinfo.image_height);
        std::longjmp(err.jump, 1);
    }
    // libjpeg turns YCCK into CMYK but neither of them into RGB, so four-component images are
    // fetched as CMYK and converted in the loop below. The choice has to be made before
    // jpeg_start_decompress.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int width = static_cast<int>(cinfo.output_width);
    const int height = static_cast<int>(cinfo.output_height);
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535 ||
        static_cast<int64_t>(width) * height > (int64_t{1} << 28)) {
        std::snprintf(err.message, sizeof err.message, "JPEG image too large");
        std::longjmp(err.jump, 1);
    }
    img = QImage(width, height, QImage::Format_RGB32);
    if (img.isNull()) {
        std::snprintf(err.message, sizeof err.message, "JPEG image too large");
        std::longjmp(err.jump, 1);
    }
    const int comps = static_cast<int>(cinfo.output_components);
    line.resize(static_cast<size_t>(width) * comps);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = line.data();
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const int y = static_cast<int>(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, &row, 1);
        auto* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (cmyk) {
                // Adobe writes CMYK inverted.
                const unsigned k = line[x * 4 + 3];
                // Inverted samples already act as light, so scaling by k gives RGB directly: 200
                // with k = 128 becomes 25600 / 255 = 100; k = 255 leaves the value, k = 0 gives
                // black.
                out[x] = qRgb(static_cast<unsigned char>(line[x * 4] * k / 255),
                              static_cast<unsigned char>(line[x * 4 + 1] * k / 255),
                              static_cast<unsigned char>(line[x * 4 + 2] * k / 255));
            } else if (comps == 1) {
                out[x] = qRgb(line[x], line[x], line[x]);
            } else {
                out[x] = qRgb(line[x * 3], line[x * 3 + 1], line[x * 3 + 2]);
            }
        }
    }
    // Reads on to the end marker, so the bytes still buffered afterwards belong to whatever
    // follows the picture.
    jpeg_finish_decompress(&cinfo);
    // Give back what was read past the end marker.
    const int64_t unused = static_cast<int64_t>(src->pub.bytes_in_buffer);
    // For a picture of 10000 bytes inside a first block of 65536, this seeks back 55536.
    // LoadFromStream relies on the resulting position to measure the picture.
    if (!src->eof && unused > 0) stream.Seek(-unused, soCurrent);
    jpeg_destroy_decompress(&cinfo);
    delete src;
    return true;
}

// Expects img in Format_RGB32, since the rows are read as QRgb; SaveToStream converts beforehand.
bool Encode(const QImage& img, int quality, bool gray, std::string& out, std::string& error) {
    jpeg_compress_struct cinfo;
    ErrorMgr err;
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    std::vector<unsigned char> line;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    if (setjmp(err.jump)) {
        error = err.message;
        jpeg_destroy_compress(&cinfo);
        std::free(mem);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &mem, &memSize);
    cinfo.image_width = static_cast<JDIMENSION>(img.width());
    cinfo.image_height = static_cast<JDIMENSION>(img.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space and resets the other parameters, so the colour space and quality have
    // to be set after it.
    jpeg_set_defaults(&cinfo);
    // The rows passed in stay RGB triples; libjpeg reduces them to gray itself.
    if (gray) jpeg_set_colorspace(&cinfo, JCS_GRAYSCALE);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    line.resize(static_cast<size_t>(img.width()) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const auto* src = reinterpret_cast<const QRgb*>(img.constScanLine(static_cast<int>(cinfo.next_scanline)));
        for (int x = 0; x < img.width(); ++x) {
            line[x * 3] = static_cast<unsigned char>(qRed(src[x]));
            line[x * 3 + 1] = static_cast<unsigned char>(qGreen(src[x]));
            line[x * 3 + 2] = static_cast<unsigned char>(qBlue(src[x]));
        }
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // mem and memSize are final only after this call. The buffer comes from malloc and belongs to
    // the caller, hence std::free.
    jpeg_finish_compress(&cinfo);
    out.assign(reinterpret_cast<const char*>(mem), memSize);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return true;
}

} // namespace

TJPEGImage::TJPEGImage() : bitmap_(std::make_unique<TBitmap>()) {}
TJPEGImage::~TJPEGImage() = default;

int TJPEGImage::Width() const { return bitmap_->Width(); }
int TJPEGImage::Height() const { return bitmap_->Height(); }
const TBitmap& TJPEGImage::Bitmap() const { return *bitmap_; }

// Decoding goes into a local image, so a broken file leaves the old picture in place and the
// stream back at its start.
void TJPEGImage::LoadFromStream(TStream& stream) {
    const int64_t start = stream.Position();
    QImage img;
    std::string error;
    if (!Decode(stream, img, error)) {
        stream.SetPosition(start);
        throw EInvalidGraphic("JPEG error: " + error);
    }
    priv::ImageOf(*bitmap_) = std::move(img);
    bitmap_->SetPixelFormat(pf24bit);
    // Keep the bytes as read, so saving an unchanged picture writes them unchanged.
    const int64_t end = stream.Position();
    // Reading from 100 to 10100 keeps 10000 bytes, and the second read leaves the stream at 10100
    // again.
    data_.resize(static_cast<size_t>(end - start));
    stream.SetPosition(start);
    if (!data_.empty()) stream.ReadBuffer(data_.data(), static_cast<int64_t>(data_.size()));
    Changed();
}

// The first save after a change keeps its result in data_, so later saves repeat the same bytes.
// Without a picture nothing is written.
void TJPEGImage::SaveToStream(TStream& stream) {
    if (data_.empty()) {
        const QImage& img = priv::ImageOf(*bitmap_);
        if (img.isNull()) return;
        std::string error;
        if (!Encode(img.convertToFormat(QImage::Format_RGB32), quality_, grayscale_, data_, error))
            throw EInvalidGraphic("JPEG error: " + error);
    }
    stream.WriteBuffer(data_.data(), static_cast<int64_t>(data_.size()));
}

// A JPEG source passes on its encoded bytes and settings, so the copy saves identically. A bitmap
// source clears the bytes, and the next save encodes with this object's own quality and grayscale.
// Other types throw before anything is changed.
void TJPEGImage::Assign(const TGraphic& source) {
    if (&source == this) return;
    if (const auto* j = dynamic_cast<const TJPEGImage*>(&source)) {
        bitmap_->Assign(*j->bitmap_);
        data_ = j->data_;
        quality_ = j->quality_;
        grayscale_ = j->grayscale_;
    } else if (const auto* b = dynamic_cast<const TBitmap*>(&source)) {
        bitmap_->Assign(*b);
        bitmap_->SetTransparent(false);
        data_.clear();
    } else {
        throw EInvalidGraphic("Cannot assign this picture to a JPEG image");
    }
    Changed();
}

// The caller owns the returned object.
TGraphic* TJPEGImage::Clone() const {
    auto* j = new TJPEGImage;
    j->Assign(*this);
    return j;
}

// Clamps to 1..100, so 0 becomes 1 and 150 becomes 100. Setting the current value again keeps the
// bytes as read; a real change makes the next save encode anew from the decoded pixels.
void TJPEGImage::SetCompressionQuality(int q) {
    q = q < 1 ? 1 : q > 100 ? 100 : q;
    if (q != quality_) {
        quality_ = q;
        data_.clear();
    }
}

// Affects only the encoding: bitmap_ keeps its colours.
void TJPEGImage::SetGrayscale(bool g) {
    if (g != grayscale_) {
        grayscale_ = g;
        data_.clear();
    }
}

} // namespace vcl
