// RTF writer for the subset the reader takes; the result opens in Word, LibreOffice and
// rich edit controls. Characters outside a run's code page are written as \uN escapes.
#pragma once

#include "platform/rtf/document.h"

#include <string>

namespace rtf {

std::string WriteRtf(const Document& doc);

} // namespace rtf
