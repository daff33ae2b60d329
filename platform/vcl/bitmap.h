// Pictures: the abstract TGraphic and the device-independent TBitmap (BMP files).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/vcl/classes.h"
#include "platform/vcl/graphics.h"

namespace vcl {

class TCanvas;

class TGraphic : public TObject {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Empty() const { return Width() == 0 || Height() == 0; }
    bool Transparent() const { return transparent_; }
    virtual void SetTransparent(bool t) {
        if (transparent_ == t) return;
        transparent_ = t;
        Changed();
    }

    virtual void LoadFromStream(TStream& stream) = 0;
    virtual void SaveToStream(TStream& stream) = 0;
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);
    // Takes the picture of another graphic; raises EInvalidGraphic when it cannot.
    virtual void Assign(const TGraphic& source) = 0;
    virtual TGraphic* Clone() const = 0;

    std::function<void()> OnChange;

protected:
    void Changed() { if (OnChange) OnChange(); }

private:
    bool transparent_ = false;
};

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const override;
    int Height() const override;
    void SetWidth(int w);
    void SetHeight(int h);
    void SetSize(int w, int h);
    TPixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TPixelFormat pf);

    // Drawing goes into the bitmap's pixels.
    TCanvas& Canvas();

    // tmAuto: the bottom-left pixel is the transparent colour.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor c);
    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode m) { transparentMode_ = m; Changed(); }

    // Reads exactly one BMP image from the stream's position and leaves the stream
    // right after it, so a stream of several BMP images can be read one by one.
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) override;
    void Assign(const TGraphic& source) override;
    TGraphic* Clone() const override;

    TColor Pixel(int x, int y) const; // clNone outside
    void SetPixel(int x, int y, TColor c);

    struct Impl;
    Impl& impl() const { return *d_; }

private:
    std::unique_ptr<Impl> d_;
    TPixelFormat pixelFormat_ = pfDevice;
    TTransparentMode transparentMode_ = tmAuto;
    TColor transparentColor_ = clDefault;
};

// The platform's message icons, by the numbers LoadIcon takes for them.
constexpr int IDI_HAND = 32513;
constexpr int IDI_QUESTION = 32514;
constexpr int IDI_EXCLAMATION = 32515;
constexpr int IDI_ASTERISK = 32516;
constexpr int IDI_ERROR = IDI_HAND;
constexpr int IDI_WARNING = IDI_EXCLAMATION;
constexpr int IDI_INFORMATION = IDI_ASTERISK;
// Puts the desktop's 32 x 32 icon for one of them into the bitmap (32 bits, its
// see-through parts kept, so it draws over any background); false, with the bitmap
// unchanged, for any other number.
bool LoadSystemIcon(int id, TBitmap& into);

// Length in bytes of the BMP image at the start of data (file header, info header,
// colour table and pixel array); 0 when it is not a readable BMP.
size_t BmpImageLength(const unsigned char* data, size_t size);

} // namespace vcl
