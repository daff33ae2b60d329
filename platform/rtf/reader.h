// RTF reader for the subset that word processors and rich edit controls write: fonts and
// code pages, colours, character and paragraph formatting, tabs, simple tables, pictures
// (PNG, JPEG, DIB; metafiles are skipped), page-number fields, header and footer, page
// margins. Everything else is skipped. The reader takes untrusted files: malformed input
// is read as far as it makes sense, within fixed limits of depth and size.
#pragma once

#include "platform/rtf/document.h"

#include <optional>
#include <string_view>

namespace rtf {

// Larger input is refused.
constexpr std::size_t kMaxRtfInput = 64u << 20;

// True when the text starts like an RTF document ("{\rtf", after blanks).
bool IsRtf(std::string_view text);

// Nothing when the text is not RTF or larger than kMaxRtfInput.
std::optional<Document> ReadRtf(std::string_view rtf);

// What a rich edit control does with text put into it: RTF when it reads as RTF,
// otherwise plain text in code page 1252.
Document DocumentFromText(std::string_view text);

} // namespace rtf
