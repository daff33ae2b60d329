// Canvas drawing compared on pixels, colours, bitmaps and JPEG round trips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/collation.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/picture.h"
#include "platform/vcl/printers.h"

using namespace vcl;

namespace {

TBitmap* WhiteBitmap(int w, int h) {
    auto* b = new TBitmap;
    b->SetSize(w, h);
    b->Canvas().Brush().SetColor(clWhite);
    b->Canvas().FillRect(Rect(0, 0, w, h));
    return b;
}

std::string Root() { return std::getenv("MIVO_ROOT") ? std::getenv("MIVO_ROOT") : "/tmp"; }

} // namespace

TEST(Colors, SystemColoursComeFromTheFixedClassicTable) {
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(212, 208, 200));
    EXPECT_EQ(ColorToRGB(clWindow), RGB(255, 255, 255));
    EXPECT_EQ(ColorToRGB(clInfoBk), RGB(255, 255, 225));
    EXPECT_EQ(ColorToRGB(clHighlight), RGB(10, 36, 106));
    EXPECT_EQ(ColorToRGB(clRed), RGB(255, 0, 0));
    EXPECT_EQ(GetRValue(RGB(1, 2, 3)), 1);
    EXPECT_EQ(GetBValue(RGB(1, 2, 3)), 3);
}

TEST(Font, SizeAndHeightFollowPixelsPerInch) {
    TFont f;
    f.SetSize(9);
    EXPECT_EQ(f.Height(), -12);
    EXPECT_EQ(f.Size(), 9);
    TFont printer;
    printer.SetPixelsPerInch(600);
    printer.Assign(f); // a screen font onto a printer keeps its point size
    EXPECT_EQ(printer.Size(), 9);
    EXPECT_EQ(printer.Height(), -75);
    EXPECT_EQ(FontFamilyFor("arial"), "Liberation Sans");
    EXPECT_EQ(FontFamilyFor("Courier New"), "Liberation Mono");
    EXPECT_EQ(FontFamilyFor("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(FontFamilyFor("Tahoma"), "Liberation Sans");
}

TEST(Canvas, LineToLeavesOutTheEndPixel) {
    std::unique_ptr<TBitmap> b(WhiteBitmap(20, 20));
    TCanvas& c = b->Canvas();
    c.Pen().SetColor(clBlack);
    c.MoveTo(2, 5);
    c.LineTo(10, 5);
    EXPECT_EQ(b->Pixel(2, 5), clBlack);
    EXPECT_EQ(b->Pixel(9, 5), clBlack);
    EXPECT_EQ(b->Pixel(10, 5), clWhite);
    EXPECT_EQ(c.PenPos(), Point(10, 5));
    // A diagonal also stops one short.
    c.MoveTo(0, 10);
    c.LineTo(5, 15);
    EXPECT_EQ(b->Pixel(4, 14), clBlack);
    EXPECT_EQ(b->Pixel(5, 15), clWhite);
}

TEST(Canvas, RectangleAndFillRectAreEndExclusive) {
    std::unique_ptr<TBitmap> b(WhiteBitmap(20, 20));
    TCanvas& c = b->Canvas();
    c.Pen().SetColor(clBlue);
    c.Brush().SetColor(clRed);
    c.Rectangle(2, 2, 8, 8);
    EXPECT_EQ(b->Pixel(2, 2), clBlue);
    EXPECT_EQ(b->Pixel(7, 7), clBlue);
    EXPECT_EQ(b->Pixel(8, 8), clWhite);
    EXPECT_EQ(b->Pixel(5, 5), clRed);
    c.Brush().SetColor(clLime);
    c.FillRect(Rect(10, 10, 12, 12));
    EXPECT_EQ(b->Pixel(11, 11), clLime);
    EXPECT_EQ(b->Pixel(12, 11), clWhite);
    EXPECT_EQ(b->Pixel(11, 12), clWhite);
    // Without a pen the filled area is one pixel smaller each way.
    c.Pen().SetStyle(psClear);
    c.Brush().SetColor(clBlack);
    c.Rectangle(14, 14, 18, 18);
    EXPECT_EQ(b->Pixel(16, 16), clBlack);
    EXPECT_EQ(b->Pixel(17, 17), clWhite);
    // A clear brush fills nothing.
    c.Brush().SetStyle(bsClear);
    c.FillRect(Rect(0, 0, 20, 20));
    EXPECT_EQ(b->Pixel(0, 0), clWhite);
}

TEST(Canvas, TextOutFillsItsBackgroundUnlessTheBrushIsClear) {
    std::unique_ptr<TBitmap> b(WhiteBitmap(120, 40));
    TCanvas& c = b->Canvas();
    c.Font().SetName("Arial");
    c.Font().SetSize(10);
    c.Brush().SetColor(clYellow);
    const int w = c.TextWidth("Wx");
    const int h = c.TextHeight("Wx");
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 10);
    c.TextOut(2, 2, "Wx");
    EXPECT_EQ(b->Pixel(2, 2), clYellow);                 // top-left of the text cell
    EXPECT_EQ(b->Pixel(2 + w - 1, 2 + h - 1), clYellow);  // its far corner
    EXPECT_EQ(b->Pixel(2 + w, 2), clWhite);
    EXPECT_EQ(c.PenPos(), Point(2 + w, 2));
    c.Brush().SetStyle(bsClear);
    c.TextOut(60, 2, "Wx");
    EXPECT_EQ(b->Pixel(60, 2), clWhite);
    bool ink = false;
    for (int y = 2; y < 2 + h; ++y)
        for (int x = 60; x < 60 + w; ++x) ink = ink || b->Pixel(x, y) != clWhite;
    EXPECT_TRUE(ink);
}

TEST(Canvas, EllipsePolygonAndClipRect) {
    std::unique_ptr<TBitmap> b(WhiteBitmap(40, 40));
    TCanvas& c = b->Canvas();
    c.Pen().SetColor(clBlack);
    c.Brush().SetColor(clRed);
    c.Ellipse(0, 0, 20, 20);
    EXPECT_EQ(b->Pixel(10, 10), clRed);
    EXPECT_EQ(b->Pixel(1, 1), clWhite); // corner outside the ellipse
    c.Polygon({{20, 20}, {39, 20}, {20, 39}});
    EXPECT_EQ(b->Pixel(24, 24), clRed);
    EXPECT_EQ(b->Pixel(36, 36), clWhite);
    c.SetClipRect(Rect(0, 30, 10, 40));
    c.Brush().SetColor(clBlue);
    c.FillRect(Rect(0, 25, 15, 40));
    EXPECT_EQ(b->Pixel(5, 35), clBlue);
    EXPECT_EQ(b->Pixel(5, 27), clWhite);
    EXPECT_EQ(b->Pixel(12, 35), clWhite);
    c.RemoveClipRect();
    c.FillRect(Rect(12, 35, 13, 36));
    EXPECT_EQ(b->Pixel(12, 35), clBlue);
}

TEST(Canvas, DrawKeepsTheTransparentColourOut) {
    std::unique_ptr<TBitmap> glyph(WhiteBitmap(4, 4));
    glyph->Canvas().Brush().SetColor(clFuchsia);
    glyph->Canvas().FillRect(Rect(0, 0, 4, 4));
    glyph->SetPixel(1, 1, clBlack);
    EXPECT_EQ(glyph->TransparentColor(), clFuchsia); // bottom-left pixel
    glyph->SetTransparent(true);
    std::unique_ptr<TBitmap> b(WhiteBitmap(10, 10));
    b->Canvas().Draw(2, 2, glyph.get());
    EXPECT_EQ(b->Pixel(3, 3), clBlack);
    EXPECT_EQ(b->Pixel(2, 2), clWhite);
    glyph->SetTransparent(false);
    b->Canvas().Draw(2, 2, glyph.get());
    EXPECT_EQ(b->Pixel(2, 2), clFuchsia);
}

TEST(Canvas, DrawTextWrapsAndMeasures) {
    std::unique_ptr<TBitmap> b(WhiteBitmap(10, 10));
    TCanvas& c = b->Canvas();
    c.Font().SetName("Arial");
    c.Font().SetSize(9);
    TRect one = Rect(0, 0, 60, 0);
    c.DrawText("alpha", one, DT_CALCRECT | DT_WORDBREAK);
    TRect three = Rect(0, 0, 60, 0);
    c.DrawText("alpha beta gamma delta epsilon", three, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(three.Height(), 3 * one.Height());
    TRect lines = Rect(0, 0, 0, 0);
    c.DrawText("a\r\nb", lines, DT_CALCRECT);
    EXPECT_EQ(lines.Height(), 2 * one.Height());
    EXPECT_EQ(StripHotkey("&Datei && mehr"), "Datei & mehr");
}

TEST(Bitmap, BmpRoundTripKeepsPixelsAndFormat) {
    for (TPixelFormat pf : {pf24bit, pf32bit, pf8bit}) {
        std::unique_ptr<TBitmap> b(WhiteBitmap(5, 3));
        b->SetPixel(0, 0, clRed);
        b->SetPixel(4, 2, clBlue);
        b->SetPixelFormat(pf);
        TMemoryStream m;
        b->SaveToStream(m);
        EXPECT_EQ(BmpImageLength(reinterpret_cast<const unsigned char*>(m.Bytes().data()), m.Bytes().size()),
                  m.Bytes().size());
        m.SetPosition(0);
        TBitmap back;
        back.LoadFromStream(m);
        EXPECT_EQ(back.Width(), 5);
        EXPECT_EQ(back.Height(), 3);
        EXPECT_EQ(back.PixelFormat(), pf);
        EXPECT_EQ(back.Pixel(0, 0), clRed) << pf;
        EXPECT_EQ(back.Pixel(4, 2), clBlue) << pf;
        EXPECT_EQ(back.Pixel(2, 1), clWhite) << pf;
    }
}

TEST(Bitmap, ReadsOneImageFromAStreamOfSeveral) {
    TMemoryStream m;
    for (TColor c : {clRed, clLime}) {
        std::unique_ptr<TBitmap> b(WhiteBitmap(3 + (c == clLime), 2));
        b->SetPixel(0, 1, c);
        b->SetPixelFormat(pf24bit);
        b->SaveToStream(m);
        m.WriteBuffer("NEXT", 4);
    }
    m.SetPosition(0);
    TBitmap first, second;
    first.LoadFromStream(m);
    char tag[4];
    m.ReadBuffer(tag, 4);
    EXPECT_EQ(std::string(tag, 4), "NEXT");
    second.LoadFromStream(m);
    EXPECT_EQ(first.Width(), 3);
    EXPECT_EQ(first.Pixel(0, 1), clRed);
    EXPECT_EQ(second.Width(), 4);
    EXPECT_EQ(second.Pixel(0, 1), clLime);
}

TEST(Bitmap, BrokenImagesRaiseAndLeaveNothingHalfRead) {
    std::unique_ptr<TBitmap> b(WhiteBitmap(8, 8));
    TMemoryStream good;
    b->SaveToStream(good);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string full = good.Bytes();
    std::string huge = full;
    huge[18] = static_cast<char>(0xFF); // width far beyond any real picture
    huge[19] = static_cast<char>(0xFF);
    huge[20] = static_cast<char>(0xFF);
    huge[21] = 0x0F;
    const Case cases[] = {
        {"not a bitmap", "GIF89a............................................"},
        {"cut inside the pixels", full.substr(0, full.size() - 5)},
        {"cut inside the header", full.substr(0, 20)},
        {"absurd size", huge},
    };
    for (const Case& c : cases) {
        TMemoryStream m(c.bytes);
        TBitmap target;
        EXPECT_THROW(target.LoadFromStream(m), EInvalidGraphic) << c.what;
        EXPECT_EQ(target.Width(), 0) << c.what;
    }
}

namespace {

// A memory stream that notes the largest read asked of it: a reader that trusts its header
// asks for (and first allocates) far more than the stream holds.
class WatchedStream : public TMemoryStream {
  public:
    using TMemoryStream::TMemoryStream;
    int64_t Read(void* buffer, int64_t count) override {
        largest = std::max(largest, count);
        return TMemoryStream::Read(buffer, count);
    }
    int64_t largest = 0;
};

// A 70-byte bitmap: file header, 40-byte info header, 16 bytes of pixels.
std::string SmallBmp(int32_t width, int32_t height, uint16_t bpp, uint32_t coloursUsed) {
    std::string s = "BM";
    auto put = [&s](uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(70, 4), put(0, 4), put(54, 4);                                 // size, reserved, pixels at
    put(40, 4), put(static_cast<uint32_t>(width), 4), put(static_cast<uint32_t>(height), 4);
    put(1, 2), put(bpp, 2), put(0, 4), put(0, 4), put(2835, 4), put(2835, 4);
    put(coloursUsed, 4), put(0, 4);
    s += std::string(16, '\x7F');
    return s;
}

} // namespace

TEST(Bitmap, HeaderSizesAreCheckedAgainstTheStreamBeforeReading) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        // 4 G colours announced for a 24-bit picture: 17 GB of colour table.
        {"colour count above 8 bits", SmallBmp(1, 1, 24, 0xFFFFFFFFu)},
        {"colour count of an 8-bit picture", SmallBmp(1, 1, 8, 0x10000u)},
        // 20000 x 20000 at 24 bits: 1.2 GB of pixels announced by 70 bytes.
        {"pixels far beyond the stream", SmallBmp(20000, 20000, 24, 0)},
        {"pixels far beyond the stream, 8 bits", SmallBmp(30000, 30000, 8, 0)},
    };
    for (const Case& c : cases) {
        WatchedStream m(c.bytes);
        TBitmap target;
        EXPECT_THROW(target.LoadFromStream(m), EInvalidGraphic) << c.what;
        EXPECT_EQ(target.Width(), 0) << c.what;
        EXPECT_LE(m.largest, static_cast<int64_t>(c.bytes.size())) << c.what;
    }
    // The same header with a colour count the stream holds reads as before.
    std::string two = SmallBmp(2, 1, 24, 1);
    two.replace(10, 1, 1, static_cast<char>(58)); // pixels after the one colour
    two += "\x7F\x7F\x7F\x7F";
    WatchedStream ok(two);
    TBitmap b;
    b.LoadFromStream(ok);
    EXPECT_EQ(b.Width(), 2);
    EXPECT_EQ(b.Pixel(1, 0), RGB(0x7F, 0x7F, 0x7F));
}

TEST(Jpeg, EncodesDecodesAndReadsAtAnOffset) {
    std::unique_ptr<TBitmap> b(WhiteBitmap(32, 16));
    b->Canvas().Brush().SetColor(clRed);
    b->Canvas().FillRect(Rect(0, 0, 16, 16));
    TJPEGImage j;
    j.Assign(*b);
    j.SetCompressionQuality(95);
    TMemoryStream m;
    m.WriteBuffer("HEAD", 4);
    j.SaveToStream(m);
    const int64_t end = m.Position();
    m.WriteBuffer("TAIL", 4);
    m.SetPosition(4);
    TJPEGImage back;
    back.LoadFromStream(m);
    EXPECT_EQ(m.Position(), end); // left right after the picture
    EXPECT_EQ(back.Width(), 32);
    EXPECT_EQ(back.Height(), 16);
    const TColor left = back.Bitmap().Pixel(4, 8), right = back.Bitmap().Pixel(28, 8);
    EXPECT_GT(GetRValue(left), 230);
    EXPECT_LT(GetGValue(left), 30);
    EXPECT_GT(GetGValue(right), 230);
    // An unchanged picture is written back byte for byte.
    TMemoryStream again;
    back.SaveToStream(again);
    EXPECT_EQ(again.Bytes(), m.Bytes().substr(4, static_cast<size_t>(end - 4)));
    TMemoryStream junk(std::string("\xFF\xD8garbage", 9));
    EXPECT_THROW(back.LoadFromStream(junk), EInvalidGraphic);
}

// A grey picture (one component per pixel) reads back with equal red, green and blue: the
// red half as its luminance 0.299 * 255 = 76, the white half as 255.
TEST(Jpeg, AGreyPictureReadsBackGrey) {
    std::unique_ptr<TBitmap> b(WhiteBitmap(32, 16));
    b->Canvas().Brush().SetColor(clRed);
    b->Canvas().FillRect(Rect(0, 0, 16, 16));
    TJPEGImage j;
    j.Assign(*b);
    j.SetGrayscale(true);
    j.SetCompressionQuality(95);
    TMemoryStream m;
    j.SaveToStream(m);
    m.SetPosition(0);
    TJPEGImage back;
    back.LoadFromStream(m);
    for (const auto& [x, grau] : {std::pair{4, 76}, std::pair{28, 255}}) {
        const TColor c = back.Bitmap().Pixel(x, 8);
        EXPECT_EQ(GetRValue(c), GetGValue(c)) << x;
        EXPECT_EQ(GetGValue(c), GetBValue(c)) << x;
        EXPECT_NEAR(GetRValue(c), grau, 4) << x;
    }
}

// A few hundred bytes may declare a picture of billions of bytes: refused by its header,
// before the decoder holds anything of that size.
TEST(Jpeg, APictureLargerThanAnyShownIsRefusedByItsHeader) {
    std::unique_ptr<TBitmap> b(WhiteBitmap(16, 16));
    TJPEGImage j;
    j.Assign(*b);
    TMemoryStream m;
    j.SaveToStream(m);
    const std::string klein = m.Bytes();
    const std::size_t sof = klein.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    const auto mit = [&](unsigned breite, unsigned hoehe) {
        std::string s = klein;
        s[sof + 5] = static_cast<char>(hoehe >> 8);
        s[sof + 6] = static_cast<char>(hoehe & 0xFF);
        s[sof + 7] = static_cast<char>(breite >> 8);
        s[sof + 8] = static_cast<char>(breite & 0xFF);
        return s;
    };
    struct TFall {
        unsigned Breite, Hoehe;
        bool Gelesen;
    } faelle[] = {
        {2049, 55808, false}, // the fuzzed file: 114 million pixels
        {8000, 8000, false},  // each side allowed, but 64 million pixels
        {JpegMaxSide + 1, 16, false},
        {16, 16, true},
        {64, 48, true}, // declares more than it holds: read with what is there
    };
    for (const TFall& f : faelle) {
        TMemoryStream s(mit(f.Breite, f.Hoehe));
        TJPEGImage back;
        if (f.Gelesen) {
            back.LoadFromStream(s);
            EXPECT_EQ(back.Width(), static_cast<int>(f.Breite));
            EXPECT_EQ(back.Height(), static_cast<int>(f.Hoehe));
        } else {
            try {
                back.LoadFromStream(s);
                ADD_FAILURE() << f.Breite << " x " << f.Hoehe << " was read";
            } catch (const EInvalidGraphic& e) {
                EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
            }
            EXPECT_EQ(back.Width(), 0);
        }
    }
}

TEST(Picture, LoadsByExtensionAndRefusesOthers) {
    const std::string dir = Root();
    std::unique_ptr<TBitmap> b(WhiteBitmap(6, 4));
    b->SaveToFile(dir + "/p.bmp");
    TJPEGImage j;
    j.Assign(*b);
    j.SaveToFile(dir + "/p.JPG");
    TPicture p;
    int changes = 0;
    p.OnChange = [&] { ++changes; };
    p.LoadFromFile(dir + "/p.bmp");
    EXPECT_NE(dynamic_cast<TBitmap*>(p.Graphic()), nullptr);
    p.LoadFromFile(dir + "/p.JPG");
    EXPECT_NE(dynamic_cast<TJPEGImage*>(p.Graphic()), nullptr);
    EXPECT_EQ(p.Width(), 6);
    EXPECT_GE(changes, 2);
    EXPECT_THROW(p.LoadFromFile(dir + "/p.gif"), EInvalidGraphic);
    EXPECT_THROW(p.LoadFromFile(dir + "/missing.bmp"), EFOpenError);
    // Asking for the bitmap of a JPEG picture replaces it with an empty bitmap.
    EXPECT_EQ(p.Bitmap().Width(), 0);
}

TEST(Picture, AnImageTakesAssignedPicturesAndPassesOnItsTransparency) {
    auto* form = new TForm(Application);
    auto* image = new TImage(form);
    image->SetAutoSize(true);
    std::unique_ptr<TBitmap> b(WhiteBitmap(7, 5));
    image->Picture().Assign(b.get());
    EXPECT_EQ(image->Picture().Width(), 7);
    EXPECT_EQ(image->Width(), 7);
    EXPECT_FALSE(image->Picture().Graphic()->Transparent());
    image->SetTransparent(true);
    EXPECT_TRUE(image->Picture().Graphic()->Transparent());
    std::unique_ptr<TBitmap> c(WhiteBitmap(3, 9));
    image->Picture().Assign(c.get());
    EXPECT_TRUE(image->Picture().Graphic()->Transparent());
    EXPECT_EQ(image->Height(), 9);
    delete form;
}

// An image tells its picture's graphic whether it is transparent; that must not come back
// to it as another change without end.
TEST(Picture, AnImageTakesAPictureAndAnIcon) {
    const std::string dir = Root();
    std::unique_ptr<TBitmap> b(WhiteBitmap(6, 4));
    TJPEGImage j;
    j.Assign(*b);
    j.SaveToFile(dir + "/bild.jpg");
    TImage image(nullptr);
    image.Picture().LoadFromFile(dir + "/bild.jpg");
    EXPECT_EQ(image.Picture().Width(), 6);
    ASSERT_TRUE(LoadSystemIcon(IDI_ASTERISK, image.Picture().Bitmap()));
    EXPECT_EQ(image.Picture().Width(), 32);
    int changes = 0;
    image.Picture().Graphic()->OnChange = [&] { ++changes; };
    image.Picture().Graphic()->SetTransparent(true);
    image.Picture().Graphic()->SetTransparent(true);
    EXPECT_EQ(changes, 1);
}

TEST(Bitmap, SystemIconsAreDistinctAndLetTheBackgroundShowThrough) {
    std::set<std::string> looks;
    for (int id : {IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
        TBitmap icon;
        ASSERT_TRUE(LoadSystemIcon(id, icon)) << id;
        EXPECT_EQ(icon.Width(), 32);
        EXPECT_EQ(icon.Height(), 32);
        std::unique_ptr<TBitmap> back(WhiteBitmap(32, 32));
        back->Canvas().Brush().SetColor(clLime);
        back->Canvas().FillRect(Rect(0, 0, 32, 32));
        back->Canvas().Draw(0, 0, &icon);
        std::string look;
        int background = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const TColor c = back->Pixel(x, y);
                background += c == clLime;
                look += std::to_string(c) + ",";
            }
        EXPECT_GT(background, 0) << id;           // corners stay the window's colour
        EXPECT_LT(background, 32 * 32 / 2) << id; // the icon itself covers the middle
        looks.insert(look);
    }
    EXPECT_EQ(looks.size(), 4u);
    TBitmap other;
    other.SetSize(5, 5);
    EXPECT_FALSE(LoadSystemIcon(32512, other)); // the application icon is not one of them
    EXPECT_EQ(other.Width(), 5);
}

TEST(Font, ScreenAndPrinterOfferTheSameSortedFontList) {
    const std::vector<std::string>& fonts = Screen->Fonts();
    ASSERT_FALSE(fonts.empty());
    // Sorted as the platform's sorted lists are, by the locale.
    EXPECT_TRUE(std::is_sorted(fonts.begin(), fonts.end(), [](const std::string& a, const std::string& b) {
        return AnsiCompareTextLocale(a, b) < 0;
    }));
    auto has = [&](const char* name) { return std::find(fonts.begin(), fonts.end(), name) != fonts.end(); };
    // The metric twins go by the names settings store; the twins' own names do not appear.
    EXPECT_TRUE(has("Arial"));
    EXPECT_TRUE(has("Courier New"));
    EXPECT_TRUE(has("Times New Roman"));
    EXPECT_FALSE(has("Liberation Sans"));
    EXPECT_EQ(Printer()->Fonts(), fonts);
}

namespace {

// Drawing into an image that holds no picture yet, and a transparent image taking a
// picture: the image's own change handling must come to rest.
TEST(Image, CanvasOfAnEmptyImageAndTransparentPicturesSettle) {
    TForm form(nullptr);
    auto* image = new TImage(&form);
    image->SetParent(&form);
    image->SetBounds(0, 0, 20, 10);
    TCanvas& c = image->Canvas();
    c.Brush().SetColor(clRed);
    c.FillRect(Rect(0, 0, 20, 10));
    EXPECT_EQ(image->Picture().Width(), 20);
    EXPECT_EQ(c.Pixels(5, 5), clRed);

    image->SetTransparent(true);
    std::unique_ptr<TBitmap> b(WhiteBitmap(4, 3));
    image->Picture().SetGraphic(b.get());
    ASSERT_NE(image->Picture().Graphic(), nullptr);
    EXPECT_TRUE(image->Picture().Graphic()->Transparent());
    EXPECT_EQ(image->Picture().Width(), 4);
}

// A page shown smaller than it is (a print preview in a small window) averages the rows it
// drops, so fine lines and text stay visible as grey; at its own size the picture is drawn
// pixel for pixel. Dropping rows would show a fine pattern as one colour.
TEST(Image, AShrunkPictureIsAveragedAndOneAtItsSizeDrawnAsItIs) {
    // One-pixel black and white rows, as thin strokes of text are.
    TBitmap streifen;
    streifen.SetSize(200, 200);
    for (int y = 0; y < 200; ++y) {
        streifen.Canvas().Brush().SetColor(y % 2 ? clWhite : clBlack);
        streifen.Canvas().FillRect(Rect(0, y, 200, y + 1));
    }
    const struct {
        int seite;      // the image's side on the form
        bool gemittelt; // whether every pixel comes out grey
    } faelle[] = {{100, true}, {70, true}, {200, false}, {260, false}};
    for (const auto& f : faelle) {
        TForm form(nullptr);
        form.SetBounds(0, 0, 300, 300);
        auto* image = new TImage(&form);
        image->SetParent(&form);
        image->SetBounds(0, 0, f.seite, f.seite);
        image->SetProportional(true);
        image->Picture().Assign(&streifen);
        form.Show();
        TBitmap shot;
        GetControlImage(&form, shot);
        const int gezeigt = std::min(f.seite, 200);
        int grau = 0, schwarzWeiss = 0;
        for (int y = 2; y < gezeigt - 2; ++y) {
            const TColor c = shot.Pixel(gezeigt / 2, y);
            const int r = c & 0xFF;
            grau += r > 60 && r < 195;
            schwarzWeiss += c == clBlack || c == clWhite;
        }
        if (f.gemittelt) {
            EXPECT_EQ(grau, gezeigt - 4) << f.seite;
        } else {
            EXPECT_EQ(schwarzWeiss, gezeigt - 4) << f.seite;
            EXPECT_EQ(shot.Pixel(10, 0), clBlack) << f.seite;
            EXPECT_EQ(shot.Pixel(10, 1), clWhite) << f.seite;
        }
    }
}

} // namespace
