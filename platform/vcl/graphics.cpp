#include "platform/vcl/graphics.h"

#include <cmath>

#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/qt_private.h"

namespace vcl {

namespace {
// The classic Windows scheme, so colour sets derived from system colours are fixed.
constexpr TColor kSysColors[31] = {
    RGB(212, 208, 200), // scroll bar
    RGB(58, 110, 165),  // desktop
    RGB(10, 36, 106),   // active caption
    RGB(128, 128, 128), // inactive caption
    RGB(212, 208, 200), // menu
    RGB(255, 255, 255), // window
    RGB(0, 0, 0),       // window frame
    RGB(0, 0, 0),       // menu text
    RGB(0, 0, 0),       // window text
    RGB(255, 255, 255), // caption text
    RGB(212, 208, 200), // active border
    RGB(212, 208, 200), // inactive border
    RGB(128, 128, 128), // application workspace
    RGB(10, 36, 106),   // highlight
    RGB(255, 255, 255), // highlight text
    RGB(212, 208, 200), // button face
    RGB(128, 128, 128), // button shadow
    RGB(128, 128, 128), // grey text
    RGB(0, 0, 0),       // button text
    RGB(212, 208, 200), // inactive caption text
    RGB(255, 255, 255), // button highlight
    RGB(64, 64, 64),    // 3-D dark shadow
    RGB(212, 208, 200), // 3-D light
    RGB(0, 0, 0),       // info text
    RGB(255, 255, 225), // info background
    RGB(181, 181, 181), // (unused)
    RGB(0, 0, 128),     // hot light
    RGB(166, 202, 240), // gradient active caption
    RGB(192, 192, 192), // gradient inactive caption
    RGB(10, 36, 106),   // menu highlight
    RGB(212, 208, 200), // menu bar
};
} // namespace

TColor GetSysColor(int index) {
    if (index < 0 || index >= 31) return clBlack;
    return kSysColors[index];
}

TColor ColorToRGB(TColor color) {
    if (color < 0) return GetSysColor(color & 0xFF);
    return color & 0xFFFFFF;
}

TFont::TFont() = default;
TFont::TFont(const TFont& other) { Assign(other); OnChange = nullptr; }
TFont& TFont::operator=(const TFont& other) {
    Assign(other);
    return *this;
}

void TFont::Assign(const TFont& o) {
    if (this == &o) return;
    name_ = o.name_;
    // Keep the point size when the resolutions differ (screen font onto a printer).
    height_ = o.ppi_ == ppi_ ? o.height_ : -static_cast<int>(std::lround(o.Size() * ppi_ / 72.0));
    style_ = o.style_;
    color_ = o.color_;
    charset_ = o.charset_;
    pitch_ = o.pitch_;
    Changed();
}

void TFont::SetName(const std::string& n) { if (n != name_) { name_ = n; Changed(); } }
int TFont::Size() const {
    return -static_cast<int>(std::lround(height_ * 72.0 / ppi_));
}
void TFont::SetSize(int points) { SetHeight(-static_cast<int>(std::lround(points * ppi_ / 72.0))); }
void TFont::SetHeight(int h) { if (h != height_) { height_ = h; Changed(); } }
void TFont::SetStyle(TFontStyles s) { if (!(s == style_)) { style_ = s; Changed(); } }
void TFont::SetColor(TColor c) { if (c != color_) { color_ = c; Changed(); } }
void TFont::SetCharset(TFontCharset cs) { if (cs != charset_) { charset_ = cs; Changed(); } }
void TFont::SetPitch(TFontPitch p) { if (p != pitch_) { pitch_ = p; Changed(); } }
void TFont::Changed() { if (OnChange) OnChange(); }

bool TFont::operator==(const TFont& o) const {
    return name_ == o.name_ && height_ == o.height_ && style_ == o.style_ && color_ == o.color_ &&
           charset_ == o.charset_ && pitch_ == o.pitch_;
}

std::string FontFamilyFor(const std::string& n) {
    struct Map { const char* win; const char* family; };
    static const Map kMap[] = {
        {"Arial", "Liberation Sans"},          {"Helvetica", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},  {"Tahoma", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"}, {"Verdana", "DejaVu Sans"},
        {"Times New Roman", "Liberation Serif"}, {"Times", "Liberation Serif"},
        {"MS Serif", "Liberation Serif"},      {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},        {"Lucida Console", "Liberation Mono"},
    };
    for (const Map& m : kMap)
        if (rtl::AnsiSameText(n, m.win)) return m.family;
    return n.empty() ? "Liberation Sans" : n;
}

namespace priv {

std::string WindowsFontName(const QString& family) {
    if (family == QLatin1String("Liberation Sans")) return "Arial";
    if (family == QLatin1String("Liberation Serif")) return "Times New Roman";
    if (family == QLatin1String("Liberation Mono")) return "Courier New";
    return FromQ(family);
}

QString ToQ(const std::string& s) {
    // Pure ASCII is common; skip the conversion then.
    for (unsigned char c : s)
        if (c >= 0x80) return QString::fromStdString(rtl::ToUtf8(s, 1252));
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

std::string FromQ(const QString& s) {
    bool ascii = true;
    for (QChar c : s)
        if (c.unicode() >= 0x80) { ascii = false; break; }
    if (ascii) return s.toStdString();
    return rtl::FromUtf8(s.toStdString(), 1252);
}

QColor ToQColor(TColor c) {
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QFont ToQFont(const TFont& f) {
    QFont q(QString::fromStdString(FontFamilyFor(f.Name())));
    const int px = std::abs(f.Height());
    q.setPixelSize(px > 0 ? px : 1);
    q.setBold(f.Style().Contains(fsBold));
    q.setItalic(f.Style().Contains(fsItalic));
    q.setUnderline(f.Style().Contains(fsUnderline));
    q.setStrikeOut(f.Style().Contains(fsStrikeOut));
    if (f.Pitch() == fpFixed) q.setFixedPitch(true);
    q.setKerning(false);
    return q;
}

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

} // namespace priv
} // namespace vcl
