// The clipboard: plain text (code page 1252 here, UTF-8 with LF line ends outside),
// rich text as the bytes of an RTF document given by the caller, and bitmaps. Between
// Open and Close the formats set collect and go to the clipboard together, so text and
// rich text of one copy stay side by side.
#pragma once

#include <string>

#include "platform/vcl/bitmap.h"

namespace vcl {

constexpr unsigned CF_TEXT = 1;
constexpr unsigned CF_BITMAP = 2;
// Rich text ("Rich Text Format" on the platform); a number of this layer.
constexpr unsigned CF_RTF = 0xC0A1;

class TClipboard {
public:
    std::string AsText() const;
    void SetAsText(const std::string& text);
    // The RTF bytes on the clipboard; empty when it holds none.
    std::string AsRtf() const;
    // Puts an RTF document beside its plain text.
    void SetTextAndRtf(const std::string& text, const std::string& rtf);
    void SetBitmap(const TBitmap& bitmap);
    // False when the clipboard holds no picture.
    bool GetBitmap(TBitmap& into) const;
    bool HasFormat(unsigned format) const;
    void Clear();
    void Open();
    void Close();

private:
    int openCount_ = 0;
};

TClipboard* Clipboard();

} // namespace vcl
